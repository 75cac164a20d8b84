#pragma once
// The level road's hands on the open panels (kept apart from the session's events, whose
// screen-name constants share the UI's name).

#include <string>

namespace Orvik::App
{
// Presses, on every open Panel-layer panel, the button the road needs (RoadButtonFor).
void PressRoadButtons();
// Closes every Panel-layer panel.
void CloseRoadPanels();
// Closes an open panel by its UI name; nothing for an unknown name.
void CloseRoadPanel(const std::string& uiName);
} // namespace Orvik::App
