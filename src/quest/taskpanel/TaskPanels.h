#pragma once
// Registers the presenters of the task panel and its not-enough-coins pop-up.

namespace Orvik::Quest
{
void RegisterTaskPanels();
} // namespace Orvik::Quest
