/*
 * Turns the command line into the options of one run, builds the game from them and takes it down
 * again. ParseOptions collects the words into a local GameOptions, copies them to the shared s_Run
 * and then refuses combinations that cannot run together. Compose reads s_Run, does the early
 * wiring at once and hands AppRoot callbacks that finish the job when the start scene builds the
 * framework root. Decompose undoes this through the remembered engine pointer. The order is
 * therefore ParseOptions, Compose, the engine's run, Decompose.
 */
#include "app/GameComposition.h"

#include "app/AdComposition.h"
#include "app/AutoPlay.h"
#include "app/ComposePhases.h"
#include "app/CoreSeams.h"
#include "app/CutsceneEntry.h"
#include "app/DevToolsComposition.h"
#include "app/DriveComposition.h"
#include "app/GuideComposition.h"
#include "app/HudWiring.h"
#include "app/LevelComposition.h"
#include "app/LiveOpsComposition.h"
#include "app/LoginComposition.h"
#include "app/PanelPreview.h"
#include "app/StoreProcess.h"
#include "app/TeamComposition.h"
#include "app/TownEntry.h"
#include "config/BuiltinDataComponent.h"
#include "cutscene/CutsceneServices.h"
#include "frame/app/AppRoot.h"
#include "frame/sound/CustomSoundComponent.h"
#include "hud/setting/LanguageChange.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "quest/QuestServices.h"
#include "shop/ads/OrvikSDKAgentFactory.h"
#include "shop/notices/LocalNoticeComponent.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <imgui.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace
{
// What one pass over the arguments gathers before ParseOptions copies it on. Not every option
// lands here: --notices and the --bot-board family, for example, take effect outside this struct
// while they are being parsed.
struct GameOptions
{
    Orvik::App::PanelPreviewOptions panelPreview;
    Platform::FrameworkSettings framework;
    Orvik::Match::LevelEntryOptions levelEntry;
    // Empty means --env was not given, which differs from any named environment: IsProductionEnv
    // then decides by developer mode and the app config.
    std::optional<std::string> env;
    Orvik::App::LoginOptions login;
    bool town = false;
    int autoplay = 0; // --autoplay N
    Orvik::App::LiveOpsOptions liveOps;
    Orvik::App::CutsceneOptions cutscene;
    bool debugPanel = false; // --debug-panel
};
// Borrowed, never deleted here. Compose sets it so that Decompose, which takes no argument, can
// still reach the engine's GUI passes.
Platform::Engine* g_Engine = nullptr;
// The handle from AddGuiPass. -1 means no pass was added, as in a headless run, and Decompose
// removes a pass only when this is 0 or more.
int g_MusicSliderPass = -1;

// The desktop player's music-volume slider, drawn in the immediate-mode pass.
void DrawMusicSlider()
{
    // The pass can draw while no sound component exists, so it asks again on each call and draws
    // nothing without one.
    Orvik::CustomSoundComponent* sound = Orvik::Framework::HasCustomSoundComponent();
    if (sound == nullptr) return;
    ImGui::SetNextWindowPos(ImVec2(25.0f, 25.0f));
    ImGui::SetNextWindowSize(ImVec2(200.0f, 70.0f));
    ImGui::Begin("MusicVolume", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
    // The slider edits this local copy in place, within 0 to 100. It goes back to the component
    // only when SliderFloat reports a change, so an idle frame writes nothing.
    float value = sound->MusicSliderValue();
    ImGui::SetNextItemWidth(200.0f);
    if (ImGui::SliderFloat("##music", &value, 0.0f, 100.0f, "")) sound->SetMusicSliderValue(value);
    ImGui::SetWindowFontScale(40.0f / 13.0f);
    // Reads the component again instead of printing the local copy, so the number shown is what
    // the component reports after the write.
    ImGui::Text("%s", fmt::format("{0}", sound->MusicSliderValue()).c_str());
    ImGui::End();
}

// The options the engine passes through; false (with the reason) on a bad one.
bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error)
{
    // Each branch must leave i on the last word it used, since the loop adds one more. With "--env
    // qa", i goes from 0 to 1 inside the branch and the loop moves it to 2. The first parser that
    // claims a word wins, so the order of the branches matters. The error string must be empty on
    // entry: several branches read any text in it as a failure of their own option.
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a == "--env")
        {
            static const char* const names[] = {"test", "dev", "qa", "pre", "pro"};
            // The bounds test comes first, so a trailing --env never reads past the end of args.
            if (i + 1 >= args.size() ||
                std::none_of(std::begin(names), std::end(names), [&](const char* n) { return args[i + 1] == n; }))
            {
                error = "--env needs test, dev, qa, pre or pro";
                return false;
            }
            options.env = args[++i];
        }
        else if (a == "--resource-mode")
        {
            if (i + 1 >= args.size() || !Platform::ParseResourceMode(args[i + 1], options.framework))
            {
                error = "--resource-mode needs editor, package or updatable";
                return false;
            }
            // ParseResourceMode was given the value by peeking at i + 1, so the step over it
            // happens here, after it was accepted.
            ++i;
        }
        else if (a == "--notices")
        {
            // The desktop's notification service writes the reminders it is given to FILE.
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                error = "--notices needs a FILE";
                return false;
            }
            // Applied at once, not kept in options, so it stays set even if a later word makes the
            // parse fail.
            Orvik::LocalNoticeComponent::SetRecordFile(args[++i]);
        }
        else if (Orvik::App::ParseLoginOption(args, i, options.login, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseAutoPlayOption(args, i, options.autoplay, error))
        {
            if (!error.empty()) return false;
        }
        else if (OrvikSDK::Runtime::Platforms::ParseFakeAdsOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseTownOption(args, i, options.town))
        {
        }
        else if (Orvik::App::ParseDevToolsOption(args, i, options.debugPanel))
        {
        }
        else if (Orvik::App::ParseDriveOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseLiveOpsOption(args, i, options.liveOps, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseCutsceneOption(args, i, options.cutscene, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseTeamOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::Match::ParseLevelEntryOption(args, i, options.levelEntry, error) ||
                 Orvik::App::ParsePanelOption(args, i, options.panelPreview, error))
        {
            // The parser stepped over the value itself.
            if (!error.empty()) return false;
        }
        else
        {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}
} // namespace

namespace Orvik::App
{
// Has external linkage, unlike s_Run below. Decompose sets it to null without deleting the object.
Orvik::App::CommunicationHost* g_CommunicationHost = nullptr;

namespace
{
// Static storage matters: the callbacks that Compose installs refer to it after Compose has
// returned. Decompose does not reset it, so a second Compose without a new parse sees the same
// options.
RunOptions s_Run;
} // namespace

// Decides in order: an explicit --env, then developer mode (not production), then the "env" entry
// of the shipped config. Every doubt about that file counts as production: it cannot be opened, is
// not valid JSON, is not an object, or has no text under "env".
bool IsProductionEnv(const Platform::Engine& engine, const RunOptions& run)
{
    if (run.env) return *run.env == "pro";
    if (engine.IsDeveloperMode()) return false;
    std::ifstream in(engine.GetFolders().streamingAssets / Orvik::BuiltinDataComponent::AppConfigPath,
                     std::ios::binary);
    if (!in) return true;
    // With the last argument false, broken JSON gives a discarded value instead of an exception,
    // and the next line tests for it.
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (config.is_discarded() || !config.is_object()) return true;
    const auto env = config.find("env");
    // The tests run left to right, so get is reached only for a string. "env": "dev" gives false,
    // while "env": "pro", "env": 3 or no entry gives true.
    return env == config.end() || !env->is_string() || env->get<std::string>() == "pro";
}

bool ParseOptions(const Platform::EngineConfig& config, Platform::FrameworkSettings& settings, std::string& error)
{
    GameOptions options;
    options.framework.developer = config.developerMode;
    if (!ParseGameOptions(config.passThrough, options, error)) return false;
    // Editor paths run only in developer mode.
    if (options.framework.editorResourceMode && !config.developerMode)
        Platform::Log::Warning("--resource-mode editor without --dev: the editor resource mode stays off");
    if (!config.developerMode) options.framework.editorResourceMode = false;
    // Must follow the clearing of editorResourceMode above, or the caller would receive the mode
    // that was just refused. From here on settings and s_Run are being written, so a false return
    // further down does not mean they are unchanged.
    settings = options.framework;
    RunOptions& run = s_Run;
    run.levelEntry = options.levelEntry;
    run.env = options.env;
    run.panelPreview = options.panelPreview;
    run.login = options.login;
    Orvik::App::SetAdsOffline(run.login.offline);
    run.town = options.town;
    run.autoPlay = options.autoplay;
    run.debugPanel = options.debugPanel;
    Orvik::App::ApplyLiveOpsOptions(options.liveOps);
    // The conflict checks go from the most exclusive mode to the least, and the first that matches
    // gives the message. For example, --town with a level passes this one, because autoPlay is 0,
    // and is refused by the town check.
    if (run.autoPlay > 0 && (run.town || run.panelPreview.Any() || run.levelEntry.Any()))
    {
        error = "--autoplay goes alone, without the town, a level or a panel preview";
        return false;
    }
    // The autoplay runs its own boards; a board bot beside it would wait on a Play never tapped.
    if (run.autoPlay > 0 && Orvik::App::BotBoard())
    {
        error = "--autoplay plays its own boards and does not go with --bot-board, --bot-board-lose or --board-by-taps";
        return false;
    }
    run.cutscene = options.cutscene;
    if (run.cutscene.Any() && (run.town || run.autoPlay > 0 || run.panelPreview.Any() || run.levelEntry.Any()))
    {
        error = "--cutscene goes alone, without --town, --autoplay, a level or a panel preview";
        return false;
    }
    if (run.town && (run.panelPreview.Any() || run.levelEntry.Any()))
    {
        error = "--town goes alone, without a level or a panel preview";
        return false;
    }
    if (run.panelPreview.Any() && run.levelEntry.Any())
    {
        error = "a panel preview and a level run do not go together";
        return false;
    }
    // A data file alone selects no panel to show, so it is an error instead of being silently
    // ignored.
    if (!run.panelPreview.dataFile.empty() && !run.panelPreview.Any())
    {
        error = "--panel-data goes with --panel or --panels";
        return false;
    }
    return true;
}

const Orvik::Match::LevelEntryOptions& LevelEntry()
{
    return s_Run.levelEntry;
}

bool RoadRun(const Platform::Engine& engine, const RunOptions& run)
{
    const Orvik::Match::LevelEntryOptions& entry = run.levelEntry;
    // A mini-game run is judged by its own id, any other by levelId. A level file or a replay file
    // is passed only as a yes or no.
    return RunsLevelRoad(engine.IsHeadless(), entry.MiniGame() ? entry.miniLevelId : entry.levelId,
                         !entry.levelFile.empty(), !entry.replayFile.empty());
}

bool RoadRun(const Platform::Engine& engine)
{
    return RoadRun(engine, s_Run);
}

void Compose(Platform::Engine& engine, const Platform::FrameworkSettings& settings)
{
    // Static so that the addComponents callback can use it without capturing it, after Compose has
    // returned. The reset on the next line runs on every call, so a second composition does not
    // start with the pointer of the first.
    static Orvik::BuiltinDataComponent* builtin = nullptr;
    builtin = nullptr;
    const RunOptions& run = s_Run;
    // Now, before main's "start-up" check:
    ComposeStartup(engine, builtin, run);
    ComposeScenes(engine, run);
    ComposeEntry(engine, settings, run);
    ComposeScreens(engine);
    ComposePlayer(engine);
    Orvik::App::WireDevTools(engine);
    Orvik::App::WireCoreSeams(engine, settings.gameVersion);
    ComposeLevelHelpers();
    g_Engine = &engine;
    // The music slider is the Windows player's alone: elsewhere it was a dark strip over the
    // top-left corner that took the taps meant for back buttons.
    if (!engine.IsHeadless() && engine.Device().platform == Platform::RuntimePlatform::WindowsPlayer)
        g_MusicSliderPass = engine.AddGuiPass(DrawMusicSlider);
    // Later, when the start scene builds the framework root (after Compose has returned and after
    // the "start-up" check), in this order: the procedures, the components (checked as
    // "framework components"), the models ("framework set-up"), then the HUD, whose seams read
    // the components and models, and the "start scene" check.
    Orvik::AppExtensions extensions;
    extensions.configureFramework = Platform::StandIn("AppExtensions.configureFramework",
                                                      "the desktop framework root needs nothing beyond its settings",
                                                      [](Platform::FrameworkRoot&) {});
    // The engine is captured by reference and must outlive the installed extensions. The run
    // reference is bound to s_Run, so it stays valid once Compose's own locals are gone.
    extensions.addProcedures = [&engine, &run](std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures)
    { ComposeProcedures(engine, procedures, run); };
    extensions.addComponents =
        [&run](Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom)
    { ComposeComponents(engine, root, custom, builtin, run); };
    extensions.registerModels = [&engine](Orvik::ModelComponent& models)
    {
        ComposeModels(engine, models);
        Orvik::App::WireHud(engine);
        Platform::SeamAudit::Check("start scene");
    };
    Orvik::AppRoot::Install(engine, settings, std::move(extensions));
}

void SetInProcessGameServer(bool enabled)
{
    // ParseOptions copies its fields one by one and leaves this one alone, so the choice holds
    // whether it is made before or after the parse.
    s_Run.inProcessGameServer = enabled;
}

void Decompose()
{
    // Needs the engine still alive, and comes before g_Engine is cleared below.
    if (g_Engine != nullptr && g_MusicSliderPass >= 0) g_Engine->RemoveGuiPass(g_MusicSliderPass);
    g_MusicSliderPass = -1;
    g_Engine = nullptr;
    g_CommunicationHost = nullptr;
    Orvik::App::StopStoreProcess();
    UnwireLevelFlow();
    Orvik::Level::LevelHelperBridge::DestroyInstance();
    Orvik::Level::LevelHelperPool::DestroyInstance();
    DecomposeLevelHelpers();
    Orvik::App::PrintEventsAtExit();
    // Comes before AppRoot is uninstalled, because the guides drop their event handlers through
    // the framework's event component and skip that step when there is none.
    Orvik::App::UnwireGuides();
    Orvik::App::ShutdownTeam();
    Orvik::LanguageChange::Instance().Reset();
    Orvik::AppRoot::Uninstall();
    Drama::UninstallCutsceneServices();
    Orvik::Quest::UninstallQuestServices();
    Orvik::App::UnwireLogin();
    // A composition after this one (a restart) lists its own tables, not these, whose owners are gone.
    Platform::SeamAudit::Clear();
}
} // namespace Orvik::App
