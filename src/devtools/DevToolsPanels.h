#pragma once
// Registers the developer panels' presenters (the replay list and the level picker).

namespace Orvik
{
void RegisterDevToolsPanels();
}
