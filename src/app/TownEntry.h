#pragma once
// The town for the developer command line: `--town` enters it after the automatic login,
// with its map drawn in a window or for `--screenshot` headless. The town scene and its phase are registered for every
// run.

#include "platform/framework/ProcedureComponent.h"
#include "town/TownScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
} // namespace Platform

namespace Orvik::App
{
// Steps over "--town"; false for any other option.
bool ParseTownOption(const std::vector<std::string>& args, size_t& i, bool& town);
// The town scene (its main camera) and the town phase.
void RegisterTownScene(Platform::Engine& engine);
void AddTownProcedure(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures);
// Waits for the three map records, then asks for the town scene; when a record fails the
// game stays in the start menu and says why.
void EnterTownWhenMapReady();
// What the town asks of the layers above it: the cutscene layer's chat bubble, the skins the
// device's server keeps, and the town main screen's slide.
Town::TownSceneHooks MakeTownSceneHooks();
} // namespace Orvik::App
