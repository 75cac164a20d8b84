/*
 * Builds one set of level service objects, points a LevelServices table at them and configures the
 * helper pool with it. The objects stay owned here, so whatever holds those pointers depends on
 * the set living until DecomposeLevelHelpers.
 */
#include "app/ComposePhases.h"
#include "app/LevelComposition.h"
#include "level/LevelHelperPool.h"
#include "level/LevelServiceDefaults.h"
#include "level/UGUILevelScreens.h"
#include "level/minigame/MiniGameLevelHelper.h"

#include <memory>

namespace Orvik::App
{
namespace
{
// What the level helpers reach today; the player models join with their layer.
struct LevelFlowParts
{
    Orvik::Level::ProtocolLevelServer server;
    Orvik::Level::FacadeLevelAnalytics analytics;
    Orvik::Level::WallLevelClock clock;
    Orvik::Level::DataTableLevelTables tables;
    Orvik::Level::UGUILevelScreens screens;
    Orvik::App::AppLevelLiveEvents liveEvents;
    Orvik::Level::ModelLevelPlayer player;
};
// Sole owner of the set; null means not composed, which LevelHelperClock reports as a null clock.
std::unique_ptr<LevelFlowParts> g_LevelFlow;
} // namespace

void ComposeLevelHelpers()
{
    // Must come first: the addresses taken below point into this allocation.
    g_LevelFlow = std::make_unique<LevelFlowParts>();
    Orvik::Level::LevelServices levelServices;
    levelServices.server = &g_LevelFlow->server;
    levelServices.analytics = &g_LevelFlow->analytics;
    levelServices.clock = &g_LevelFlow->clock;
    levelServices.tables = &g_LevelFlow->tables;
    levelServices.screens = &g_LevelFlow->screens;
    levelServices.liveEvents = &g_LevelFlow->liveEvents;
    levelServices.player = &g_LevelFlow->player;
    // The normal levels' helper and the cooking mini-game's.
    Orvik::Level::LevelHelperPool::Instance().Configure(levelServices, Orvik::Level::MiniGameFactories());
}

const Orvik::Level::ILevelClock* LevelHelperClock()
{
    // Borrowed pointer, valid until the reset; SessionLevelHelper creation asks for it anew each
    // time.
    return g_LevelFlow ? &g_LevelFlow->clock : nullptr;
}

void DecomposeLevelHelpers()
{
    // Destroys all the parts together, so no pointer handed out earlier may be used afterwards.
    g_LevelFlow.reset();
}
} // namespace Orvik::App
