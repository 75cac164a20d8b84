#pragma once
// Wiring of the level tables to the app frame: level files load through the resource
// component (as text assets, copied and released at once), the ready event goes through
// the event pool, and the developer level variant comes from the base component. The
// hooks of higher layers (progress, league, patch store, scene type) are set by them.

#include "match/session/level/LevelConfigModel.h"

namespace Orvik::LevelFrameServices
{
// Fills LoadAsset, PublishReady and LocalConfigName of `services`; leaves the rest.
void AddFrameServices(LevelConfigServices& services);
// The resource loader for MiniLevelConfigModel.
void InstallMiniLevelLoader();
} // namespace Orvik::LevelFrameServices
