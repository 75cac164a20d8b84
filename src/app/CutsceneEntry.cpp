#include "app/CutsceneEntry.h"

#include "app/SceneCamera.h"
#include "app/TownEntry.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRStory.h"
#include "cutscene/comic/ProcedureCG.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/CinemaRunRootDriver.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "level/LevelHelperBridge.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginServices.h"
#include "quest/guide/GuideMgr.h"
#include "town/ProcedureTown.h"
#include "town/furniture/DramaHelper.h"
#include "town/map/BigMapRoot.h"
#include "ui/core/UGUIComponent.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Orvik::App
{

namespace
{
// One play of --cutscene, watched from the town's entry to the runner's return to None.
struct CutscenePlay
{
    std::string id;
    std::string script;
    bool started = false;
    bool ended = false;
    long long startFrame = 0;
    int townWaitFrames = 0;
    RoutineHandle watch = 0;
};
constexpr int TownScreenWaitFrames = 600;
CutscenePlay g_Play;

void WatchPlay(Platform::Engine& engine)
{
    CinemaRunRoot& runner = CinemaRunRoot::Instance();
    if (!g_Play.started)
    {
        const Platform::ProcedureComponent* procedures = Framework::HasProcedure();
        const auto* town = procedures != nullptr ? procedures->GetProcedure<Town::ProcedureTown>() : nullptr;
        if (town == nullptr || !procedures->IsCurrent<Town::ProcedureTown>() || !town->IsShown()) return;
        if (!Town::BigMapRoot::Instance().IsLoadEntityComplete()) return;
        // A player starts a story from the town's screen, which the story's start closes; begun
        // before that screen opens, the story would play under it.
        const UGUIComponent* ui = Framework::HasUGUI();
        if (ui != nullptr && !ui->IsOpenView(UIName::TownMainUI) && ++g_Play.townWaitFrames < TownScreenWaitFrames)
            return;
        if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI))
            Platform::Log::Warning("--cutscene: the town's screen did not open; the story plays without it");
        g_Play.started = true;
        g_Play.startFrame = Platform::Time::FrameCount();
        Platform::Log::Info("--cutscene: playing {0}", g_Play.script);
        runner.OnPlayInitial(g_Play.script, -1, -1);
        return;
    }
    if (runner.CinemaRunState() != eCinemaRunState::None) return;
    if (g_Play.ended) return;
    g_Play.ended = true;
    TimerMgr::Stop(g_Play.watch);
    g_Play.watch = 0;
    const bool played = runner.DramaData() != nullptr && runner.DramaData()->dramaDataName == g_Play.script;
    if (!played)
    {
        // A name that no script answers is as much a failure as an id that names no story.
        Platform::Log::Error("--cutscene {0}: no story of that name; nothing plays", g_Play.id);
        StartupFailure::Record("--cutscene " + g_Play.id + ": no story of that name");
    }
    const std::string line = CutsceneReportLine(g_Play.script, played && runner.LastEndType() != 0,
                                                played ? Platform::Time::FrameCount() - g_Play.startFrame : 0,
                                                played ? runner.TriggeredCount() : 0);
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
    engine.RequestQuit();
}
} // namespace

bool ParseCutsceneOption(const std::vector<std::string>& args, size_t& i, CutsceneOptions& options, std::string& error)
{
    if (args[i] != "--cutscene") return false;
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-')
    {
        error = "--cutscene needs a story id or a script name";
        return true;
    }
    options.id = args[++i];
    return true;
}

void RegisterCGScene(Platform::Engine& engine)
{
    engine.RegisterSceneBuilder("CG",
                                [](Platform::Engine& e, Platform::SceneHandle)
                                {
                                    // the comic's pictures sit on the panel layer, which the
                                    // panel camera draws
                                    AddMainCamera(e, DramaHelper::CaleCameraDefaultSize());
                                });
}

void WireComic()
{
    ProcedureCG::Seams seams;
    seams.openSkipUI = [](std::function<void()> skip)
    {
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::SkipUI, UIConfig::UILayer::UI, {}, std::any(std::move(skip)));
    };
    seams.closeSkipUI = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(UIName::SkipUI);
    };
    seams.loadingToMatch = []
    {
        // The curtain loads the current level through the level helper; a first run has none
        // yet, and the first level is the player's next normal one.
        Level::LevelHelperBridge& bridge = Level::LevelHelperBridge::Instance();
        if (bridge.Current() == nullptr) bridge.Start(Match::LevelHelperType::Level);
        bridge.MatchGameType = Match::MatchSceneType::Game;
        SceneLoadingUtility::LoadingToMatch();
    };
    seams.sendEnterGame = []
    {
        Level::LevelHelperBridge& bridge = Level::LevelHelperBridge::Instance();
        if (bridge.Current() == nullptr) bridge.Start(Match::LevelHelperType::Level);
        bridge.SendEnterGameToService(&bridge, false, nullptr);
    };
    seams.reportEnterServer = [] { UserInfoModel::Instance().ReportEnterServer(); };
    seams.markComicShown = []
    {
        PlayerSettingComponent* settings = Framework::HasPlayerSetting();
        if (settings == nullptr)
        {
            Platform::Log::Error("Comic: no player settings; \"Setting.CG\" is not stored");
            return;
        }
        settings->SetBool("Setting.CG", false);
        // Stored at once: a player who quits during the comic does not see it again.
        if (!settings->Save()) Platform::Log::Error("Comic: \"Setting.CG\" could not be saved");
    };
    // The start menu here keeps no preload batch of its own: its assets go with its scene.
    seams.releaseMenuAssets = Platform::StandIn("ProcedureCG.Seams.releaseMenuAssets",
                                                "the start menu's assets are released with its scene", [] {});
    seams.track = [](const std::string& name, nlohmann::json& properties) { Analytics::Track(name, properties); };
    ProcedureCG::SetSeams(std::move(seams));
}

void AddCutsceneProcedures(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures)
{
    procedures.push_back(std::make_unique<ProcedureCG>());
}

std::string CutsceneScriptName(const std::string& id)
{
    int storyId = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), storyId);
    if (ec != std::errc() || end != id.data() + id.size()) return id;
    const DRStory* story = DataTableUtility::GetDRStoryById(storyId);
    return story != nullptr ? story->ResID() : std::string();
}

std::string CutsceneReportLine(const std::string& story, bool skipped, long long frames, int actions)
{
    nlohmann::ordered_json line;
    line["story"] = story;
    line["result"] = skipped ? "skip" : "end";
    line["frames"] = frames;
    line["actions"] = actions;
    return line.dump();
}

void WireCutscene(Platform::Engine& engine, const CutsceneOptions& options)
{
    // The runner makes its per-frame driver on first use, once the engine runs.
    if (!options.Any()) return;
    g_Play = {};
    g_Play.id = options.id;
    LoginServices::Current().enterGame = [&engine](bool)
    {
        g_Play.script = CutsceneScriptName(g_Play.id);
        if (g_Play.script.empty())
        {
            Platform::Log::Error("--cutscene {0}: no story of that id; nothing plays", g_Play.id);
            StartupFailure::Record("--cutscene " + g_Play.id + ": no story of that id"); // a failure status
            std::fprintf(stdout, "%s\n", CutsceneReportLine(g_Play.id, false, 0, 0).c_str());
            std::fflush(stdout);
            engine.RequestQuit();
            return;
        }
        // The story alone: the town's guides (a new player's welcome) would show over it.
        GuideMgr::DisableGuide = true;
        EnterTownWhenMapReady();
        g_Play.watch = TimerMgr::LoopFrames([&engine] { WatchPlay(engine); });
    };
}

} // namespace Orvik::App
