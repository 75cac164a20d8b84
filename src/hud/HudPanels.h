#pragma once
// Registers the town screen's presenters with the panel registry.

namespace Orvik::Hud
{
void RegisterHudPanels();
}
