#pragma once
// Wires the debug layer (devtools/) into the game when the build has it (ORVIK_DEVTOOLS):
// the debugger component on the framework root, the option container's reach into the
// engine, the account SDK, the ad layer and the chat webhook, the GM seam of the player
// layer, and the developer panels. Without the layer every entry does nothing.

#include <string>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{
struct CustomComponents;
}

namespace Orvik::App
{
// "--debug-panel": the console and option panel open at start.
bool ParseDevToolsOption(const std::vector<std::string>& args, size_t& i, bool& debugPanel);
void AddDebugger(Platform::Engine& engine, Platform::SceneObject& root, CustomComponents& custom, bool openAtStart);
// Presenters of the replay list and the level picker, and the player layer's GM seam.
void WireDevTools(Platform::Engine& engine);
} // namespace Orvik::App
