#pragma once
// The phases of the composition, each in its own file, in the order they run, and the run's
// options they read, handed to each as one value.

#include "app/CutsceneEntry.h"
#include "app/LoginComposition.h"
#include "app/PanelPreview.h"
#include "match/session/procedure/LevelEntry.h"
#include "platform/framework/ProcedureComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;
struct FrameworkSettings;
} // namespace Platform

namespace Orvik
{
class BuiltinDataComponent;
class ModelComponent;
struct CustomComponents;
namespace Level
{
class ILevelClock;
}
} // namespace Orvik

namespace Orvik::App
{
class CommunicationHost;

// This run's options, set once by ParseOptions (and SetInProcessGameServer) before Compose.
struct RunOptions
{
    bool debugPanel = false; // --debug-panel
    Orvik::Match::LevelEntryOptions levelEntry;
    // "--env NAME" for this run; none keeps the shipped environment ("dev" under --dev).
    std::optional<std::string> env;
    // The game server answered in-process; off with --server URL or --offline.
    bool inProcessGameServer = true;
    PanelPreviewOptions panelPreview;
    LoginOptions login;
    bool town = false;        // --town: straight into the town from the start menu
    int autoPlay = 0;         // --autoplay N: levels to play, each followed by the town's tasks
    CutsceneOptions cutscene; // --cutscene ID: one story in the town
};

extern Orvik::App::CommunicationHost* g_CommunicationHost; // owned by the framework root object

// The environment of this run is "pro": "--env NAME", else "dev" under --dev, else the shipped
// app configuration's "env"; a missing or broken file counts as production.
bool IsProductionEnv(const Platform::Engine& engine, const RunOptions& run);
// --level ID or --mini-level ID headless: the level road through the start-up chain and the flow.
bool RoadRun(const Platform::Engine& engine, const RunOptions& run);

// The data rows and the start-up chain's hooks (tables, configuration, sound, hot update).
void ComposeStartup(Platform::Engine& engine, Orvik::BuiltinDataComponent*& builtin, const RunOptions& run);
// The scenes (level, town, comic, start menu), the town's, quests' and cutscene's services,
// and the developer entry a --level, --mini-level or --panel run takes from the start menu.
void ComposeScenes(Platform::Engine& engine, const RunOptions& run);
// Analytics, the login and the guides, and what the login enters for this run's options.
void ComposeEntry(Platform::Engine& engine, const Platform::FrameworkSettings& settings, const RunOptions& run);
// The level, HUD, team and cutscene screens and the module hooks.
void ComposeScreens(Platform::Engine& engine);
// The player layer's seams: the account SDK, the shop catalogue and the paid orders.
void ComposePlayer(Platform::Engine& engine);
// The level helpers' services; the clock is null outside Compose..Decompose.
void ComposeLevelHelpers();
const Orvik::Level::ILevelClock* LevelHelperClock();
void DecomposeLevelHelpers();

// Run later, by the framework root the start scene builds (after the "start-up" check), in this
// order, then the HUD (WireHud) and the "start scene" check.
//
// The procedures beyond the app frame's own: start menu, town, cutscene and the levels.
void ComposeProcedures(Platform::Engine& engine, std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures,
                       const RunOptions& run);
// The framework's own components and the tables they fill; audits "framework components".
void ComposeComponents(Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom,
                       Orvik::BuiltinDataComponent*& builtin, const RunOptions& run);
// The thirteen models in their fixed order; audits "framework set-up".
void ComposeModels(Platform::Engine& engine, Orvik::ModelComponent& models);
} // namespace Orvik::App
