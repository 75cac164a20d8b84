#pragma once
// The town HUD, the start menu, the reward window, the town's pop-up checks, the panel
// manager, mail grants and the settings: their seams, filled from the layers above them.

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
void WireHud(Platform::Engine& engine);
}
