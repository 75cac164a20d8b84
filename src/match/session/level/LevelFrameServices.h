#pragma once
// Wiring of the level tables to the app frame: level files load through the resource
// component (as text assets, copied and released at once), the ready event goes through
// the event pool, the developer level variant comes from the base component and the
// remote one from the remote values (key "level"). The hooks of higher layers
// (progress, league, patch store, scene type) are set by those layers.

#include "match/session/level/LevelConfigModel.h"

#include <filesystem>

namespace Orvik::LevelFrameServices
{
// Fills LoadAsset, PublishReady, LocalConfigName and RemoteLevelVariant; leaves the rest.
void AddFrameServices(LevelConfigServices& services);
// Fills ReadTestFile: the bytes of "level_test.bytes" in the persistent data folder (the
// desktop player is the one build that reads it), none when it is missing or too large.
void AddTestFileReader(LevelConfigServices& services, const std::filesystem::path& persistentFolder);
// The resource loader for MiniLevelConfigModel.
void InstallMiniLevelLoader();
} // namespace Orvik::LevelFrameServices
