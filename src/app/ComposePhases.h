#pragma once
// The phases of the composition, each in its own file, in the order Compose runs them, and
// the run's options they read (set once by ParseOptions).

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

extern bool g_DebugPanel; // --debug-panel
extern Orvik::Match::LevelEntryOptions g_LevelEntry;
// "--env NAME" for this run; none keeps the shipped environment ("dev" under --dev).
extern std::optional<std::string> g_EnvOverride;
// The game server answered in-process; off with --server URL or --offline.
extern bool g_InProcessGameServer;
extern Orvik::App::CommunicationHost* g_CommunicationHost; // owned by the framework root object
extern Orvik::App::PanelPreviewOptions g_PanelPreview;
extern Orvik::App::LoginOptions g_LoginOptions;
extern bool g_Town;                            // --town: straight into the town from the start menu
extern int g_AutoPlay;                         // --autoplay N: levels to play, each followed by the town's tasks
extern Orvik::App::CutsceneOptions g_Cutscene; // --cutscene ID: one story in the town

// The environment of this run is "pro": "--env NAME", else "dev" under --dev, else the shipped
// app configuration's "env"; a missing or broken file counts as production.
bool IsProductionEnv(const Platform::Engine& engine);

// The data rows and the start-up chain's hooks (tables, configuration, sound, hot update).
void ComposeStartup(Platform::Engine& engine, Orvik::BuiltinDataComponent*& builtin);
// The scenes (level, town, comic, start menu), the town's, quests' and cutscene's services,
// and the developer entry a --level, --mini-level or --panel run takes from the start menu.
void ComposeScenes(Platform::Engine& engine);
// Analytics, the login and the guides, and what the login enters for this run's options.
void ComposeEntry(Platform::Engine& engine, const Platform::FrameworkSettings& settings);
// The procedures beyond the app frame's own: start menu, town, cutscene and the levels.
void ComposeProcedures(Platform::Engine& engine, std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures);
// The framework's own components and the tables they fill; audits "framework components".
void ComposeComponents(Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom,
                       Orvik::BuiltinDataComponent*& builtin);
// The thirteen models in their fixed order; audits "framework set-up".
void ComposeModels(Platform::Engine& engine, Orvik::ModelComponent& models);
// The level, HUD, team and cutscene screens and the module hooks.
void ComposeScreens(Platform::Engine& engine);
// The player layer's seams: the account SDK, the shop catalogue and the paid orders.
void ComposePlayer(Platform::Engine& engine);
// The level helpers' services; the clock is null outside Compose..Decompose.
void ComposeLevelHelpers();
const Orvik::Level::ILevelClock* LevelHelperClock();
void DecomposeLevelHelpers();
} // namespace Orvik::App
