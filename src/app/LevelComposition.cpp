/*
 * Connects the level screens, fail chain, mini-game panels and live-event queries to
 * LevelHelperBridge and the player models, and drives a headless run of one level, the road.
 * WireLevelFlow fills the service tables; a panel's press then goes through them to the bridge,
 * and the outcome returns by callback or event. For a road, login calls StartRoad, which prepares
 * the player and opens the start panel; RoadFrame presses buttons until the town, a refusal or the
 * frame limit leads to FinishRoad. The road's state lives in g_Road, and UnwireLevelFlow lets it
 * go.
 */
#include "app/LevelComposition.h"

#include "app/LevelRoadPanels.h"
#include "app/LevelSeamList.h"
#include "app/RankedComposition.h"
#include "config/ErrorCodeDesc.h"
#include "config/constants/ConstantsMgr.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/sound/SoundExtension.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "gameserver/GameServer.h"
#include "gameserver/InProcessGameServer.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelServiceDefaults.h"
#include "level/minigame/MiniGameModel.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenDefaults.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/CrabModel.h"
#include "level/panels/start/GameStartPanelPresenter.h"
#include "level/result/FailPanelSeams.h"
#include "liveops/collect/CollectInstall.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SaveFailures.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SoundComponent.h"
#include "player/ItemModel.h"
#include "player/LivesClock.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginServices.h"
#include "ui/ViewHelp.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace Orvik::App
{
namespace
{
using Level::LevelHelperBridge;

LevelHelperBridge& Bridge()
{
    return LevelHelperBridge::Instance();
}

// A test match has another scene type, so it does not count as being in the game here.
bool InGame()
{
    return Bridge().MatchGameType == Match::MatchSceneType::Game;
}

// The wall clock the town reads, so the level screens' countdowns follow --clock too.
int64_t NowMs()
{
    return WallClock::UnixMillisecondsNow();
}

// Can be null; callers test it on each use and drop the event when it is.
Platform::EventComponent* Events()
{
    return Framework::HasEvent();
}

// Runs `answer` once with the next StartLevelEventArgs' outcome.
class StartLevelWatch
{
public:
    // Without an event component, or with an empty answer, this returns at once and nothing is
    // ever called back.
    static void Once(std::function<void(bool)> answer)
    {
        Platform::EventComponent* events = Events();
        if (!events || !answer) return;
        auto watch = std::make_shared<StartLevelWatch>();
        watch->m_Answer = std::move(answer);
        // The list takes ownership before the subscription is made, because the event component is
        // handed a bare pointer to the watch.
        Pending().push_back(watch);
        events->Subscribe(StartLevelEventArgs::EventId, watch.get(), &StartLevelWatch::OnStart);
    }

private:
    void OnStart(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const bool ok = static_cast<const StartLevelEventArgs&>(e).isSuccess;
        std::shared_ptr<StartLevelWatch> keep; // lives until this call ends
        auto& pending = Pending();
        // Finds itself by address, so several watches can wait at the same time and each removes
        // just its own entry.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->get() == this)
            {
                // Erasing the entry could otherwise drop the last reference and destroy this
                // object in the middle of its own method.
                keep = std::move(*it);
                pending.erase(it);
                break;
            }
        if (Platform::EventComponent* events = Events())
            events->Unsubscribe(StartLevelEventArgs::EventId, this, &StartLevelWatch::OnStart);
        // Runs last, when the watch is off both the list and the event, so the answer may call
        // Once again, as WatchBeginRefusal does.
        if (m_Answer) m_Answer(ok);
    }
    // Watches still waiting are held here, not by themselves, so one that never fires
    // before the run ends is not a leak.
    static std::vector<std::shared_ptr<StartLevelWatch>>& Pending()
    {
        static std::vector<std::shared_ptr<StartLevelWatch>> pending;
        return pending;
    }
    std::function<void(bool)> m_Answer;
};

// The mini-game whose start panel's Play was pressed last.
std::optional<MiniGameRow> g_PlayedMiniGame;

void FillPanelServices()
{
    Level::LevelPanelServices& panels = Level::GetLevelPanelServices();
    panels.isGameScene = [] { return InGame(); };
    panels.difficulty = [] { return static_cast<int>(LevelConfigModel::GetDifficultyByGameType()); };
    panels.buyPropItem = [](int itemId, int goodId, int num, Level::PanelPress::Done done)
    {
        // Both the success and the failure callback need the one Done, so it is moved into a
        // shared holder that each of them keeps alive.
        auto shared = std::make_shared<Level::PanelPress::Done>(std::move(done));
        Bridge().BuyPropItem(
            itemId, goodId, num,
            [shared]
            {
                if (*shared) (*shared)(true, 0);
            },
            // A coin shortage is the one failure the panel tells apart.
            [shared](bool noCoins)
            {
                // Example: a refusal for lack of coins reaches the panel as (false, 20112), any
                // other failure as (false, -1).
                if (*shared) (*shared)(false, noCoins ? 20112 : -1);
            });
    };
    panels.openBuyCoinPanel = [] { Bridge().OpenBuyCoinPanel(); };
    panels.buySuccessSelect = &Level::PublishBuySuccessSelect;
}

// "g_level_setting": the action and the quit flag, and on closing whether music and sound play.
void TrackLevelSetting(const std::string& action, bool clickQuit, bool closing, bool music, bool sound)
{
    // An exception while the event is built or sent ends as a warning, so tracking cannot break
    // the panel that called it.
    try
    {
        AnalyticsProperties values = AnalyticsProperties::object();
        values["action"] = action;
        values["clickQuit"] = clickQuit;
        // The two sound values are sent just for a closing panel; for other actions the keys are
        // absent rather than 0.
        if (closing)
        {
            values["music"] = music ? 1 : 0;
            values["sound"] = sound ? 1 : 0;
        }
        Analytics::Track("g_level_setting", values);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

void FillScreenServices()
{
    // A reference to the live table: each assignment takes effect at once, with no install step at
    // the end as the fail seams have.
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    // Keeps the address of the object LevelPanelSeams creates on first use; that object lives
    // until UnwireLevelFlow releases it.
    s.seams = &LevelPanelSeams();
    s.nowMs = [] { return NowMs(); };
    // Reads as "no guide" when nothing has filled the bridge's slot.
    s.guideRunning = [] { return SEAM(Bridge(), guideRunning).Or(false); };
    s.openQuitLevelPanel = [] { Bridge().OpenQuitLevelPanel(); };
    s.openBuyPropPanel = [](int itemId) { Bridge().OpenBuyPropPanel(itemId); };
    s.setGamePropId = [](int itemId) { Bridge().GamePropId = itemId; };
    s.gamePropId = [] { return Bridge().GamePropId; };
    s.isMuted = [](const std::string& group)
    {
        Platform::SoundComponent* sound = Framework::HasSound();
        // Without a sound component a group reads as not muted, and the setters below do nothing.
        return sound != nullptr && SoundExtension::IsMuted(*sound, group);
    };
    s.setMuted = [](const std::string& group, bool muted)
    {
        if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::Mute(*sound, group, muted);
    };
    s.playMusic = [](int musicId)
    {
        if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlayMusic(*sound, musicId);
    };
    s.trackLevelSetting = &TrackLevelSetting;
    s.stopMusic = []
    {
        if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::StopMusic(*sound);
    };
    s.openBalanceFail = [] { Bridge().OpenBalanceFail(); };
    // Two reports leave this call: `success` is handed to the helper, while `done` hears the
    // outcome from the next StartLevelEventArgs, as 0 for a start and -1 for a refusal.
    s.sendEnterGame = [](bool isChangeScene, std::function<void()> success, Level::PanelPress::Done done)
    {
        // The helper reports a refused begin request only through StartLevelEventArgs.
        StartLevelWatch::Once(
            [done](bool ok)
            {
                if (done) done(ok, ok ? 0 : -1);
            });
        // Sent after the watch is in place, so an answer raised during this very call is not
        // missed.
        Bridge().SendEnterGameToService(nullptr, isChangeScene, std::move(success));
    };
    s.refreshMatchGame = []
    {
        if (Platform::EventComponent* events = Events()) events->Fire(nullptr, RefreshMatchGameEventArgs::Create());
    };
    s.loadingToTown = [] { SceneLoadingUtility::LoadingToTown(); };
    s.changeSceneToMenu = []
    {
        if (Platform::EventComponent* events = Events())
            events->Fire(nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Menu));
    };
    // The panels pass a number where the bridge takes a flag: 0 is false, anything else true.
    s.setLevelADState = [](int value) { Bridge().SetLevelADState(value != 0); };
    s.displayedDifficulty = [] { return static_cast<int>(LevelConfigModel::GetDifficultyByGameType()); };
    s.levelTargets = [] { return Level::DataTableLevelTables().CurrentLevel().Targets; };
    s.energyCap = [] { return static_cast<int>(UserInfoModel::Instance().GetEnergyMax()); };
    s.nextLifeRemainingMs = []
    {
        const int64_t anchor = UserInfoModel::Instance().UEnergyTime;
        // With no start time recorded (0 or less) a full life period is shown, instead of a
        // countdown reckoned from the clock's zero.
        return anchor > 0 ? NextLifeRemainingMs(NowMs(), anchor) : LifePeriodMs;
    };
    s.sendChangeEnergy = [](int kind) { UserInfoModel::Instance().SendChangeEnergy(kind); };
    s.openShop = [] { Bridge().OpenBuyCoinPanel(); };
    // Builds the text key from the number: code 20112 shows the tip "error_code_20112".
    s.showError = [](int code) { ErrorCodeDesc::Instance().ShowTip("error_code_" + std::to_string(code)); };
    s.bonusCoin = [] { return Bridge().BonusCoin(); };
    s.bonusTaskCoin = [] { return Bridge().BonusTaskCoin(); };
    s.taskCoin = [] { return int64_t{UserInfoModel::Instance().TaskCoin}; };
    s.configsCount = [] { return static_cast<int>(LevelConfigModel::ConfigsCount()); };
    s.clearTemp = [] { UserInfoModel::Instance().ClearTemp(); };
    s.levelDifficulty = []() -> std::optional<int>
    {
        const LevelDetailPtr level = LevelConfigModel::GetCurrentGameConfig();
        // Having no level config stays apart from difficulty 0 here, unlike the plain int that
        // displayedDifficulty gives.
        return level ? std::optional<int>(level->difficulty) : std::nullopt;
    };
    s.miniGameReward = []() -> std::optional<int>
    {
        // The mini-game just played (the win has already made the next one current).
        std::optional<MiniGameRow> row = g_PlayedMiniGame;
        // Before any Play has been recorded, the current mini-game stands in.
        if (!row) row = MiniGameModel::Instance().GetCurMiniGame();
        // An empty reward list is answered as "no reward" before FirstRewardNum asks for its first
        // entry.
        if (!row || row->Reward.empty()) return std::nullopt;
        return row->FirstRewardNum();
    };
    // A constant that is not in the table reads as an empty string.
    s.constValue = [](const std::string& key) { return ConstantsMgr::Instance().GetConstValue(key).value_or(""); };
    s.basicValue = [](const std::string& key) { return UIHelp::GetValueFromBasic(key); };
    // The store and advert slots: the wallet and the refill against the game server, and
    // "no advert" until the shop and the adverts wire their own.
    static Level::ProtocolLevelServer server;
    // The server, player, tables and clock are static because their addresses are passed on below,
    // and callbacks that hold them can be called long after this function has returned.
    static Level::ModelLevelPlayer player;
    static Level::DataTableLevelTables tables;
    static Level::WallLevelClock clock;
    Level::FillLevelScreenDefaults(s, {&server, &player, &tables, &clock});
}

// The pointers belong to the data table and must not be kept beyond it. A missing store or table
// gives an empty list, so callers can loop without a test of their own.
template <typename T> std::vector<const T*> TableRows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

// The goods rows of the add-moves offers: Type 1 to 5, in table order.
std::vector<Level::AddMovesGoods> AddMovesGoodsRows()
{
    std::vector<Level::AddMovesGoods> goods;
    for (const DRGoods* row : TableRows<DRGoods>())
    {
        // The type doubles as the offer's index, so rows outside 1 to MaxOfferIndex are other
        // goods and are left out.
        if (row->Type() < 1 || row->Type() > Level::FailChainRules::MaxOfferIndex) continue;
        Level::AddMovesGoods entry{row->Id(), row->Coin(), row->Type(), {}};
        // A row may have no item list; its entry then keeps the empty one it was built with.
        if (row->Item()) entry.Item = *row->Item();
        goods.push_back(std::move(entry));
    }
    return goods;
}

std::vector<Level::GiftItemRow> ItemRows()
{
    std::vector<Level::GiftItemRow> items;
    for (const DRItem* row : TableRows<DRItem>())
        items.push_back({row->Id(), row->Icon()});
    return items;
}

void FillFailSeams()
{
    // Built as a local table and installed in one piece at the end, so no panel sees it half
    // filled.
    Level::FailPanelSeams seams;
    seams.GetDifficultyByGameType = [] { return static_cast<int>(LevelConfigModel::GetDifficultyByGameType()); };
    seams.OpenAddStepPanel = [] { Bridge().OpenAddStepPanel(); };
    seams.InGame = [] { return InGame(); };
    seams.QuitAndSuccessGame = [](int state, int coin, std::function<void()> success)
    { Bridge().QuitAndSuccessGame(state, coin, std::move(success)); };
    seams.PublishEndLevelTrack = [](int result)
    {
        if (Platform::EventComponent* events = Events())
            events->FireNow(nullptr, EndLevelTrackEventArgs::Create(result));
    };
    seams.OpenStartLevelPanel = [] { Bridge().OpenStartLevelPanel(Level::LevelHelperType::Level); };
    seams.LoadingToTown = [] { SceneLoadingUtility::LoadingToTown(); };
    seams.ChangeSceneToMenu = []
    {
        if (Platform::EventComponent* events = Events())
            events->Fire(nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Menu));
    };
    seams.FireFailLevel = []
    {
        // The operation type tells the match what to do; the two zeros fill arguments that this
        // operation does not set. AddStep and AddVideoStep below are sent in the same form.
        if (Platform::EventComponent* events = Events())
            events->Fire(nullptr, MatchGameEventArgs::Create(
                                      static_cast<int>(MatchGameEventArgs::OperationType::FailLevel), 0, 0));
    };
    seams.Purchase.InGame = [] { return InGame(); };
    seams.Purchase.Coins = [] { return int64_t{UserInfoModel::Instance().Coin}; };
    seams.Purchase.OpenBuyCoinPanel = [] { Bridge().OpenBuyCoinPanel(); };
    seams.Purchase.BuyPropItem =
        [](int propId, int goodId, int num, std::function<void()> success, std::function<void(bool)> failed)
    { Bridge().BuyPropItem(propId, goodId, num, std::move(success), std::move(failed)); };
    seams.Purchase.UsePropItem =
        [](const std::vector<int>& items, std::function<void()> success, std::function<void()> failed)
    { Bridge().UsePropItem(items, std::move(success), std::move(failed)); };
    seams.Purchase.AddStepNum = [](int n) { Bridge().AddStepNum(n); };
    seams.Purchase.FireAddStep = []
    {
        if (Platform::EventComponent* events = Events())
            events->Fire(nullptr, MatchGameEventArgs::Create(
                                      static_cast<int>(MatchGameEventArgs::OperationType::AddStep), 0, 0));
    };
    seams.GetAddMovesGoods = [] { return AddMovesGoodsRows(); };
    seams.GetItemRows = [] { return ItemRows(); };
    // The panels set it as a sprite: the asset path, not the goal's bare name.
    seams.GoalIcon = [](int goalType)
    {
        const std::string name = Constant::GetTargetImg(static_cast<Constant::LevelTargetType>(goalType));
        // An empty name is returned as it is, so a goal without a picture does not turn into a
        // path to nothing.
        return name.empty() ? name : AssetUtility::GetMatchSpriteAsset(name);
    };
    seams.OwnedFiveMoves = []
    { return static_cast<int>(ItemModel::Instance().GetItemNumByID(Level::FailChainRules::PropId)); };
    seams.OpenTryAgainPanel = [] { Bridge().OpenTryAgainPanel(); };
    seams.TryAgainCount = [] { return Bridge().TryAgainCount(); };
    seams.GetConditionData = []
    {
        // Without a running level helper the list stays empty. Goal types go out as plain ints
        // because the seam's type knows no enum.
        std::vector<std::pair<int, int>> goals;
        if (Level::LevelHelperBase* helper = Bridge().Current())
            for (const auto& [type, count] : helper->GetConditionData())
                goals.emplace_back(static_cast<int>(type), count);
        return goals;
    };
    seams.SetTryAgainADState = [](bool flag) { Bridge().SetTryAgainADState(flag); };
    seams.FireAddVideoStep = []
    {
        if (Platform::EventComponent* events = Events())
            events->Fire(nullptr, MatchGameEventArgs::Create(
                                      static_cast<int>(MatchGameEventArgs::OperationType::AddVideoStep), 0, 0));
    };
    seams.ShowTip = [](const std::string& key) { ErrorCodeDesc::Instance().ShowTip(key); };
    // The level shown is the player's TopLevel, the same value the reward window reads.
    seams.GetLevelShowUI = [] { return static_cast<int>(UserInfoModel::Instance().TopLevel); };
    seams.Energy = [] { return static_cast<int>(UserInfoModel::Instance().Energy); };
    seams.HasUnlimitedLives = []
    { return ItemModel::Instance().GetItemById(Level::ItemId::UnlimitedLives).has_value(); };
    seams.OpenBalanceFail = [] { Bridge().OpenBalanceFail(); };
    seams.SendEnterGameToService = [](std::function<void()> success, std::function<void()> failed)
    {
        // The helper reports a refused begin request only through StartLevelEventArgs.
        StartLevelWatch::Once(
            [failed](bool ok)
            {
                // A good outcome is ignored here because the helper is given `success` itself;
                // acting on it as well would report it twice.
                if (!ok && failed) failed();
            });
        Bridge().SendEnterGameToService(nullptr, false, std::move(success));
    };
    seams.UseFirstProp = []
    {
        if (Level::LevelHelperBase* helper = Bridge().Current()) helper->UseFirstPropForMatch();
    };
    seams.FireRefreshMatchGame = []
    {
        if (Platform::EventComponent* events = Events()) events->Fire(nullptr, RefreshMatchGameEventArgs::Create());
    };
    seams.SetLevelADState = [](int value) { Bridge().SetLevelADState(value != 0); };
    // Adds the offer slots to the local table, so it has to come before Set moves that table away.
    FillFailChainOffers(seams);
    Level::FailPanelSeams::Set(std::move(seams));
}

// Created by LevelPanelSeams when first asked for and released by UnwireLevelFlow.
std::unique_ptr<BridgePanelSeams> g_PanelSeams;

// ---------------------------------------------------------------- the level road
struct Road
{
    LevelRoadOptions options;
    // Set by LevelRoadBoardResult. Once it holds a value the road stops watching for refusals,
    // starts counting panel frames and takes the next town scene as its end.
    std::optional<Match::LevelRunResult> board;
    // 0 means that no frame loop is running.
    RoutineHandle loop = 0;
    // Guards against login entering the game a second time.
    bool started = false;
    // Set by whichever end comes first; later ends see it and return, so the first exit code and
    // reason stand.
    bool done = false;
    int exitCode = 0;
    int frames = 0;
    int panelFrames = 0; // frames since the board's result
};
// Null until InstallLevelRoad makes one, so the road's functions test it before they use it.
std::unique_ptr<Road> g_Road;

// Ends the road once and reports in one of three ways: a played level whose saves failed goes to
// stderr, a played level prints its JSON line on stdout, and a road without a played level says
// why on stderr.
void FinishRoad(int exitCode, const char* why)
{
    if (!g_Road || g_Road->done) return;
    g_Road->done = true;
    g_Road->exitCode = exitCode;
    Platform::Log::Info("level road: ends: {0}", why);
    // Checked before the result is printed. A failed save matters here just when a level was
    // played; without a board the exit code passed in is kept.
    if (const auto failed = Platform::SaveFailures::First(); failed && g_Road->board)
    {
        // The player's figures are only what the models hold: nothing claims them as stored.
        std::fprintf(
            stderr, "orvik: level %d was played but %zu saves failed (the first: %s: %s); its result is not stored\n",
            g_Road->board->levelId, Platform::SaveFailures::Count(), failed->path.c_str(), failed->reason.c_str());
        // Overrides the caller's code: a road that came back to the town with 0 still exits with 1
        // when a save failed.
        g_Road->exitCode = 1;
    }
    else if (g_Road->board)
    {
        const UserInfoModel& user = UserInfoModel::Instance();
        // Read at the end of the road, so the figures include what the level and its panels
        // changed.
        RoadFigures figures{user.Energy, user.Coin, user.TopLevel};
        std::fprintf(stdout, "%s\n", RoadResultJson(*g_Road->board, figures).c_str());
        // Flushed at once, so that a program reading stdout through a pipe has the line before the
        // run quits.
        std::fflush(stdout);
    }
    else
        std::fprintf(stderr, "orvik: level road ended without a played level: %s\n", why);
    // Stopped and set to 0, so UnwireLevelFlow does not stop the same timer again.
    if (g_Road->loop != 0) TimerMgr::Stop(g_Road->loop);
    g_Road->loop = 0;
    // Comes last, when the result is out and the loop has stopped, since it asks the whole run to
    // end.
    if (g_Road->options.quit) g_Road->options.quit();
}

// A road that never reaches the town ends instead of running for ever: a level is given
// 40 minutes of frames, the panels after it one minute.
constexpr int MaxRoadFrames = 60 * 60 * 40;
// Frames, not seconds: 60 * 60 * 40 is 144,000 for the whole road and 60 * 60 is 3,600 for the
// panels. The minutes hold at 60 frames a second.
constexpr int MaxPanelFrames = 60 * 60;

// The road's heartbeat: counts the frame, checks both limits, then presses what is open. It goes
// by which panels are showing, so the road needs no fixed script.
void RoadFrame()
{
    if (!g_Road || g_Road->done) return;
    ++g_Road->frames;
    // Starts with the board's result, while `frames` runs from the start of the road, so the panel
    // frames count towards both limits.
    if (g_Road->board) ++g_Road->panelFrames;
    // Both tests are strict: the road ends on frame 144,001, or on the 3,601st frame after the
    // result, whichever comes first.
    if (g_Road->frames > MaxRoadFrames || g_Road->panelFrames > MaxPanelFrames)
    {
        Platform::Log::Error("level road: stalled after {0} frames; the run ends", g_Road->frames);
        FinishRoad(1, "the road stalled");
        return;
    }
    PressRoadButtons();
}

class TownWatch
{
public:
    void OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        if (static_cast<const ChangeSceneEventArgs&>(e).SceneId != ChangeSceneEventArgs::ChangeSceneId::Town) return;
        if (!g_Road || !g_Road->board) return; // the town before the level is not the road's end
        FinishRoad(0, "back in the town");
    }
};
// A global, because the event component holds its address from StartRoad until UnwireLevelFlow
// unsubscribes it.
TownWatch g_TownWatch;

// Until the board has a result, a refused begin request ends the road.
void WatchBeginRefusal()
{
    StartLevelWatch::Once(
        [](bool ok)
        {
            // Once the level has been played or the road has ended, the chain of watches stops
            // here by not setting a new one.
            if (!g_Road || g_Road->done || g_Road->board) return;
            if (!ok) return FinishRoad(1, "the begin request was refused");
            // A watch hears a single outcome, so a start that went well sets the next one for any
            // later begin request.
            WatchBeginRefusal();
        });
}

void StartRoad()
{
    // Login may enter the game more than once; a second round would subscribe again and start a
    // second loop.
    if (!g_Road || g_Road->started) return;
    g_Road->started = true;
    // A mini-game run leaves the main level's progress and the lives alone.
    if (!g_Road->options.miniGame)
    {
        GameServer::InProcessGameServer* host =
            g_Road->options.inProcessServer ? g_Road->options.inProcessServer() : nullptr;
        PrepareDeveloperRun(g_Road->options.levelId, host ? host->Server() : nullptr);
    }
    if (Platform::EventComponent* events = Events())
        events->Subscribe(ChangeSceneEventArgs::EventId, &g_TownWatch, &TownWatch::OnChangeScene);
    // The loop and the refusal watch are running before a panel opens, so a start that gets no
    // answer still meets the frame limit.
    g_Road->loop = TimerMgr::LoopFrames([] { RoadFrame(); });
    // Set before the start panel opens, because InGame, which the panels ask, compares this value.
    Bridge().MatchGameType = Match::MatchSceneType::Game;
    WatchBeginRefusal();
    if (g_Road->options.miniGame)
    {
        // The cooking helper's start panel; the road presses its Play once it is open. A
        // developer run of a mini-game that is not current yet makes it current first.
        MiniGameModel& model = MiniGameModel::Instance();
        const int levelId = g_Road->options.levelId;
        // The level is already the current mini-game, so its panel can open without a request.
        if (auto current = model.GetCurMiniGame(); current && current->LevelId == levelId)
        {
            Bridge().OpenStartLevelPanel(Level::LevelHelperType::Cooking);
            return;
        }
        const std::optional<MiniGameRow> row = model.GetMiniDataByLevelID(levelId);
        if (!row)
        {
            Platform::Log::Error("level road: no mini-game plays level {0}", levelId);
            FinishRoad(1, "no such mini-game level");
            return;
        }
        // The answer comes through the callback, so the panel opens there and not after this call.
        // A refusal ends the road with exit code 1.
        model.MiniGame(row->Id, static_cast<int>(MiniGameModel::MiniGameState::Default), {},
                       [](bool ok)
                       {
                           if (!ok) return FinishRoad(1, "the mini-game was not made current");
                           Bridge().OpenStartLevelPanel(Level::LevelHelperType::Cooking);
                       });
        return;
    }
    // The start panel's Play is pressed once the panel is open (RoadFrame).
    Bridge().OpenStartLevelPanel(Level::LevelHelperType::Level);
}
} // namespace

// A developer run of level N: the player's progress is set so that N is next, and a player
// without lives gets them back, on the on-device server (which answers the level requests),
// on the stand-in (for the synchronisation that follows) and in the player model.
void PrepareDeveloperRun(int levelId, GameServer::GameServer* server)
{
    UserInfoModel& user = UserInfoModel::Instance();
    // The player model's TopLevel is the next level to play, so it is compared with levelId
    // itself.
    const bool jump = user.TopLevel != levelId;
    // A player with unlimited lives needs no refill, even at 0 energy.
    const bool refill = user.Energy < 1 && !ItemModel::Instance().GetItemById(Level::ItemId::UnlimitedLives);
    // With nothing to change, neither store is read or written.
    if (!jump && !refill) return;
    LocalServer::ServerModel& local = LocalServer::ServerModel::Instance();
    if (!local.ServerBaseInfoValue || !local.ServerUserInfoValue)
    {
        Platform::Log::Error("level road: the on-device server has no player; level {0} is played as it stands",
                             levelId);
        return;
    }
    // At least one life, even if the player's maximum reads as 0.
    const int lives = std::max<int>(1, user.GetEnergyMax());
    // The stores count levels passed, the player model names the next one: for level 12 they get
    // 11 and the model gets 12.
    const int passed = levelId - 1;
    const auto saveDevice = [&]
    {
        // Each part is written just when it is needed, so a refill alone does not touch the
        // progress, nor a jump the lives.
        if (jump) local.ServerBaseInfoValue->TopLevel = passed;
        if (refill)
        {
            Platform::Log::Warning("level road: the player has no lives; the developer run gives back {0}", lives);
            local.ServerUserInfoValue->Energy = lives;
        }
        if (local.Save(false)) return true;
        Platform::Log::Error("level road: the on-device server's state was not saved; level {0} is played as it stands",
                             levelId);
        return false;
    };
    const auto saveServer = [&]
    {
        if (!server) return true;
        GameServer::GameServerStore& store = server->Store();
        std::optional<std::string> state = store.LoadState(user.PlayerId);
        // Parsing with exceptions off turns broken text into a discarded value, and a missing
        // state becomes null; neither is an object, so both end in the error below.
        nlohmann::json json = state ? nlohmann::json::parse(*state, nullptr, false) : nlohmann::json();
        // The object test has to come first, because looking up a key in a value of another kind
        // throws. A missing key is created as null, which then fails its own test.
        if (!json.is_object() || !json["ServerBaseInfo"].is_object() || !json["ServerUserInfo"].is_object())
        {
            Platform::Log::Error("level road: the stand-in's state has no player parts for level {0}", levelId);
            return false;
        }
        if (jump) json["ServerBaseInfo"]["TopLevel"] = passed;
        if (refill) json["ServerUserInfo"]["Energy"] = lives;
        if (store.SaveState(user.PlayerId, json.dump())) return true;
        Platform::Log::Error("level road: the stand-in's state was not saved for level {0}", levelId);
        return false;
    };
    // Two stores, one after the other: a kill between them leaves only the first one changed.
    // A stand-in at no level under a device that has passed some answers the next login as a
    // server that lost the player, so the side that passes no level goes first: progress taken
    // back to none on the device first, any other on the stand-in first. A first write that
    // fails leaves the second unmade; the player model follows the device.
    const bool deviceFirst = jump && passed <= 0;
    if (!deviceFirst && !saveServer()) return;
    if (!saveDevice()) return;
    if (deviceFirst) saveServer();
    // The model in memory changes after the device's store has been saved, so a failed save leaves
    // it as it was.
    if (jump) user.SetTopLevel(levelId);
    if (refill) user.Energy = lives;
}

// ---------------------------------------------------------------- live events
bool AppLevelLiveEvents::IslandLeagueHasRound() const
{
    return RankedLevel::LeagueHasRound();
}
bool AppLevelLiveEvents::IslandLeagueGaming() const
{
    return RankedLevel::LeagueGaming();
}
int AppLevelLiveEvents::IslandLeagueTopLevel() const
{
    return RankedLevel::LeagueTopLevel();
}
int AppLevelLiveEvents::IslandLeagueLevelTimes(int difficulty, bool isDouble) const
{
    return RankedLevel::LeagueLevelTimes(difficulty, isDouble);
}
void AppLevelLiveEvents::IslandLeagueCopyOpenState()
{
    RankedLevel::LeagueCopyOpenState();
}
bool AppLevelLiveEvents::MasterChefExists() const
{
    return RankedLevel::MasterChefExists();
}
bool AppLevelLiveEvents::MasterChefOpen() const
{
    return RankedLevel::MasterChefOpen();
}
bool AppLevelLiveEvents::MasterChefFinished() const
{
    return RankedLevel::MasterChefFinished();
}
int AppLevelLiveEvents::MasterChefTargetType() const
{
    return RankedLevel::MasterChefTargetType();
}
void AppLevelLiveEvents::MasterChefSetCurData(int count)
{
    RankedLevel::MasterChefSetCurData(count);
}

bool AppLevelLiveEvents::GetCrabOpen() const
{
    return Level::CrabModel::Instance().GetCrabOpen();
}
int AppLevelLiveEvents::CrabNum() const
{
    return Level::CrabModel::Instance().CrabNum();
}
void AppLevelLiveEvents::CrabStartLevel()
{
    Level::CrabModel::Instance().StartLevel();
}
void AppLevelLiveEvents::CrabPassLevel()
{
    Level::CrabModel::Instance().PassLevel();
}

void AppLevelLiveEvents::UnlockMiniGame()
{
    // The mini-games whose table conditions hold become current; none hold until the
    // condition layer answers.
    MiniGameModel::Instance().UnlockMiniGame();
}

bool AppLevelLiveEvents::TurnPlateOpen() const
{
    return Collect::TurnPlateOpen();
}
void AppLevelLiveEvents::TurnPlateCheckNextRound()
{
    Collect::TurnPlateCheckNextRound();
}
bool AppLevelLiveEvents::TurnPlateCanAddTimes(int passed) const
{
    return Collect::TurnPlateCanAddTimes(passed);
}
void AppLevelLiveEvents::TurnPlateRefreshPassLevel(int incrSpinNum)
{
    Collect::TurnPlateRefreshPassLevel(incrSpinNum);
}
// The wheel's day travels as the whole local date, not the day of the year.
int AppLevelLiveEvents::TodayDayOfYear() const
{
    return Collect::TurnPlateDay();
}
int AppLevelLiveEvents::PushOffTargetType() const
{
    return Collect::PushOffTargetType();
}
int AppLevelLiveEvents::PushOffIdByTargetType(int type) const
{
    return Collect::PushOffIdByTargetType(type);
}
void AppLevelLiveEvents::PushOffSetCurData(int eventId, int count)
{
    Collect::PushOffSetCurData(eventId, count);
}

// ---------------------------------------------------------------- panel seams
bool BridgePanelSeams::IsGameScene() const
{
    return InGame();
}
int BridgePanelSeams::TopLevel() const
{
    return UserInfoModel::Instance().TopLevel;
}
int BridgePanelSeams::Energy() const
{
    return UserInfoModel::Instance().Energy;
}
int BridgePanelSeams::Coin() const
{
    return UserInfoModel::Instance().Coin;
}
bool BridgePanelSeams::IsEnterGame() const
{
    return UserInfoModel::Instance().isEnterGame;
}
int BridgePanelSeams::GetItemNumByID(int itemId) const
{
    return ItemModel::Instance().GetItemNumByID(itemId);
}
bool BridgePanelSeams::GetBuffWindow(int itemId, Level::PanelBuffWindow& window) const
{
    // Takes the first entry with this id that has a time window; one without a window is passed
    // over and the search goes on. `window` is written just when the answer is true.
    for (const BuffItem& buff : ItemModel::Instance().BuffItems())
        if (buff.BuffId == itemId && !buff.ExpireTime.empty())
        {
            window.BeginTime = buff.ExpireTime.front().BeginTime;
            window.EndTime = buff.ExpireTime.front().EndTime;
            return true;
        }
    return false;
}
bool BridgePanelSeams::IsGuide() const
{
    return SEAM(Bridge(), guideRunning).Or(false);
}
std::vector<Level::PanelLevelLimit> BridgePanelSeams::ParseLevelLimit() const
{
    Level::LevelHelperBase* helper = Bridge().Current();
    // With no level helper running there are no limits to show.
    return helper ? helper->ParseLevelLimit() : std::vector<Level::PanelLevelLimit>{};
}
void BridgePanelSeams::AddItem(int id, int count)
{
    // The choice is kept twice, in the base class for the panel and in the bridge for the level.
    // Remove and Clear follow the same pattern, so a change to one side has to be made on both.
    IPanelSeams::AddItem(id, count);
    Bridge().AddItem(id, count);
}
void BridgePanelSeams::Remove(int id)
{
    IPanelSeams::Remove(id);
    Bridge().Remove(id);
}
void BridgePanelSeams::Clear()
{
    IPanelSeams::Clear();
    Bridge().Clear();
}

Level::IPanelSeams& LevelPanelSeams()
{
    // Created on demand, so it does not matter which wiring step asks first. A call after
    // UnwireLevelFlow would make a new object at a new address.
    if (!g_PanelSeams) g_PanelSeams = std::make_unique<BridgePanelSeams>();
    return *g_PanelSeams;
}

void FillMiniGameSeams()
{
    // Edits the live table in place, so slots not named here keep their content.
    Level::MiniGameScreenSeams& seams = Level::MiniGameScreenSeams::Current();
    seams.PublishEndLevelTrack = [](int result)
    {
        if (Platform::EventComponent* events = Events())
            events->FireNow(nullptr, EndLevelTrackEventArgs::Create(result));
    };
    seams.LoadingToTown = [] { SceneLoadingUtility::LoadingToTown(); };
    seams.ClearLastSceneWindow = [] { CloseRoadPanels(); };
    seams.RefreshMatchGame = []
    {
        if (Platform::EventComponent* events = Events()) events->Fire(nullptr, RefreshMatchGameEventArgs::Create());
    };
    seams.IsGuide = [] { return SEAM(Bridge(), guideRunning).Or(false); };
    seams.PauseContext = []
    {
        if (Platform::EventComponent* events = Events())
            events->FireNow(nullptr, BoardOpenPanelContextPauseEventArgs::Create());
    };
    seams.IsEnterGame = [] { return UserInfoModel::Instance().isEnterGame; };
    // The mini-game is noted before the request goes out, and the latest press replaces an earlier
    // one. The level screens' miniGameReward reads it back.
    seams.SendEnterGame = [](bool isChangeScene, std::function<void()> action)
    {
        // The won panel shows this mini-game's reward after the win has marked it complete.
        g_PlayedMiniGame = MiniGameModel::Instance().GetCurMiniGame();
        Bridge().SendEnterGameToService(nullptr, isChangeScene, std::move(action));
    };
    // A plain value copied once, not a callback like its neighbours.
    seams.CloseGameViewEventId = CloseGameViewEventArgs::EventId;
    seams.SettingClosed = []
    {
        if (Platform::EventComponent* events = Events()) events->FireNow(nullptr, BoardUGUICloseEventArgs::Create(0));
    };
    // Passes closing as true, so the music and sound values are part of this event.
    seams.TrackSettingClosed = [](bool clickQuit, bool music, bool sound)
    { TrackLevelSetting("closeLevelSetting", clickQuit, true, music, sound); };
}

void WireLevelFlow(Platform::Engine&)
{
    // The servers of this process book a won level with the bridge's bonus coins and tell a
    // mini-game's level from the main level of the same id by the helper that plays it.
    LocalServer::RunningLevelHooks& running = LocalServer::RunningLevelHooks::Current();
    // The answer may come once the level has been let go: then nothing is known to credit.
    running.bonusCoin = [] { return Bridge().Current() != nullptr ? Bridge().BonusCoin() : 0; };
    // Three answers: true for a mini-game, false for a main level, and nullopt when no helper is
    // left to tell which it was.
    running.miniGame = []() -> std::optional<bool>
    {
        const Level::LevelHelperBase* helper = Bridge().Current();
        if (helper == nullptr) return std::nullopt;
        return helper->GetHelperType() == Match::LevelHelperType::Cooking;
    };
    FillPanelServices();
    FillLevelScreenStore();
    FillScreenServices();
    FillFailSeams();
    FillMiniGameSeams();
    // The panels are registered after their seams are filled, so one that opens at once finds its
    // callbacks in place.
    Level::RegisterFailPanels();
    Level::RegisterMiniGamePanels();
    // The town-to-level curtain preloads through the level helpers, which then ask for the scene.
    SceneLoadingHooks hooks = SceneLoadingHooks::Current();
    // Fills this slot and the next two just when they are empty, so a hook installed earlier wins
    // over these.
    if (!hooks.loadLevelAssets) hooks.loadLevelAssets = [] { Bridge().LoadAssets(); };
    if (!hooks.levelCurtainDifficulty)
        hooks.levelCurtainDifficulty = [] { return static_cast<int>(LevelConfigModel::GetDifficultyByGameType()); };
    if (!hooks.levelTitle)
        hooks.levelTitle = [] { return ViewHelp::LevelTitle(Level::GameStartPanelPresenter::LevelToPlay()); };
    SceneLoadingHooks::Install(std::move(hooks));
}

void UnwireLevelFlow()
{
    // Stops the loop directly instead of through FinishRoad, so tearing down prints no result and
    // asks for no quit.
    if (g_Road && g_Road->loop != 0) TimerMgr::Stop(g_Road->loop);
    if (Platform::EventComponent* events = Events())
        events->Unsubscribe(ChangeSceneEventArgs::EventId, &g_TownWatch, &TownWatch::OnChangeScene);
    // From here on LevelRoadExitCode answers 0, so the code has to be read before this call.
    g_Road.reset();
    LocalServer::RunningLevelHooks::Current() = {};
    Level::FailPanelSeams::Set({});
    g_PanelSeams.reset();
}

std::string RoadResultJson(const Match::LevelRunResult& board, const RoadFigures& figures)
{
    // Reopens the board's JSON by dropping its last brace and adds three fields: {"a":1} with 4
    // lives, 900 coins and top level 6 becomes {"a":1,"lives":4,"coins":900,"topLevel":6}. The
    // added text starts with a comma, so the board must already have a field.
    std::string line = board.ToJson();
    if (!line.empty() && line.back() == '}') line.pop_back();
    line += ",\"lives\":" + std::to_string(figures.lives) + ",\"coins\":" + std::to_string(figures.coins) +
            ",\"topLevel\":" + std::to_string(figures.topLevel) + "}";
    return line;
}

std::string RoadButtonFor(const std::string& uiName)
{
    // Declining each offer walks the fail chain to its end; the notices move on by themselves.
    static const std::map<std::string, std::string> buttons = {
        {"AddStepPanel", "CloseBtn"},   {"ContinuePanel", "CloseBtn"},
        {"TryAgainPanel", "CloseBtn"},  {"NoMatchFailLevelPanel", "CloseBtn"},
        {"QuitLevelPanel", "CloseBtn"}, {"PassLevelPanel", "claim"},
        {"MaxPassLevelPanel", "claim"}, {"NoStepPanel", ""},
        {"MiniGameStart", "Play"},      {"GameStartPanel", "Play"},
        {"PassMiniGame", "claim"},
    };
    auto it = buttons.find(uiName);
    // An empty name means there is nothing to press, both for a panel not in the list and for
    // NoStepPanel, which is listed with one.
    return it == buttons.end() ? std::string() : it->second;
}

bool RunsLevelRoad(bool headless, int levelId, bool levelFile, bool replay)
{
    // A level file or a replay rules the road out, even when a level number is given too.
    return headless && levelId > 0 && !levelFile && !replay;
}

void InstallLevelRoad(Platform::Engine&, LevelRoadOptions options)
{
    // Replaces any earlier road, so the counters, the flags and the result start afresh.
    g_Road = std::make_unique<Road>();
    g_Road->options = std::move(options);
    // Has to be in place before login enters the game, because this callback is what starts the
    // road. The flag it is given is not used.
    LoginServices::Current().enterGame = [](bool) { StartRoad(); };
}

void LevelRoadBoardResult(const Match::LevelRunResult& result)
{
    // The first result stands; a later one does not replace it or restart the panel count.
    if (!g_Road || g_Road->board) return;
    g_Road->board = result;
}

void LevelRoadQuit(int code)
{
    // Nothing is printed and the quit callback is not called: the run is already being stopped by
    // the level phase. Setting `done` turns RoadFrame and FinishRoad into no-ops from here.
    if (!g_Road || g_Road->done) return;
    g_Road->done = true;
    g_Road->exitCode = code;
    Platform::Log::Info("level road: ends: the level phase stopped the run ({0})", code);
}

int LevelRoadExitCode()
{
    // Answers 0 without a road, and also for a road that has not ended yet.
    return g_Road ? g_Road->exitCode : 0;
}

} // namespace Orvik::App
