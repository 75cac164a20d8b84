/*
 * Connects the league and the leaderboard to the rest of the game by filling hook tables: the
 * on-device server's listener, the level-won panel's services, the town's pop-up checks and the
 * town screen's hooks. The league is reached as a singleton, the leaderboard through the activity
 * manager, where it can be absent, so its callers test for null. Two pieces of state steer the
 * flow. The leaderboard's main flag decides between the result panel and the piece animation, and
 * the league's OpenStartLevelState, copied from the current state on request and cleared by the
 * town's refresh, marks a league level in play.
 */
#include "app/RankedComposition.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "hud/town/TownHudHooks.h"
#include "level/panels/LevelScreenServices.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/RankedServices.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/leaderboard/MasterChefBtn.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "localserver/LocalServerComponent.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/UserInfoModel.h"
#include "quest/guide/GuideMgr.h"
#include "ui/core/UGUIComponent.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <nlohmann/json.hpp>

namespace Orvik::App
{
namespace
{
using FullLevel::FullLevelModel;
using LevelType = FullLevelModel::LevelType;

FullLevelModel& League()
{
    return FullLevelModel::Instance();
}

// Looked up afresh on each call and never stored, because the manager may hold no such model;
// callers must handle null.
MasterChefModel* Leaderboard()
{
    return ActivityMgr::Instance().GetActivityModelByType<MasterChefModel>(ActivityEnum::MasterChef);
}

// Without a UI component the request is dropped silently, and shown then never runs. Anything that
// must happen regardless of the panel does not belong in that callback.
void Queue(UIName name, std::any data, std::function<void()> shown = {})
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(name, UIConfig::UILayer::Panel, std::move(shown), std::move(data), false,
                           PanelConfig::TownGroup);
}

// Gives 0 while there is no user model, so the threshold test below still has a number to work
// with.
int PlayerTopLevel()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().TopLevel : 0;
}

// An earlier cycle still open on the device raises the result flag; with the flag up, the
// result panel is queued for players past the leaderboard's one top-level threshold.
void CheckMasterChefMain()
{
    MasterChefModel* m = Leaderboard();
    const int id = m ? m->GetId() : 0;
    if (id == 0) return;
    const MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
    // The fallbacks 1 and 0 make server < client false, so with neither slot filled no earlier
    // cycle is assumed and the flag is left as it was.
    const int server = SEAM(s, serverCycle).Or(1, id);
    const int client = SEAM(s, clientCycle).Or(0, id);
    // With server cycle 4 and client cycle 5 the stored record is looked up, and only a record
    // whose Reward is still 0 raises the flag. A record with another Reward changes nothing and
    // logs nothing.
    if (server < client)
    {
        const auto record = SEAM(s, serverRecord).Or(std::nullopt, id);
        if (record && record->Reward == 0)
        {
            Platform::Log::Info("have localData");
            m->SetMainFlag(id, true);
        }
        else if (!record)
            Platform::Log::Info("localData is null");
    }
    // The flag may also have been up before this call, so it is read back from the model instead
    // of being inferred from the branch above.
    if (!m->IsMainFlagSet(id)) return;
    // Clearing the flag here matters to CheckMasterChefAni, which stays silent as long as it is
    // up. Without this, a player below the threshold would never get the animation.
    if (!MasterChefModel::PastThreshold(PlayerTopLevel()))
    {
        m->SetMainFlag(id, false);
        return;
    }
    // The rank is read once and captured, so the panel and the analytics event report the same
    // number even if the board changes while the panel waits in the queue.
    const int rank = m->GetPlayerRank();
    Queue(UIName::MasterChefMain, rank,
          [id, rank]
          {
              // The panel may appear much later than it was queued, so the model is looked up
              // again instead of capturing m, which could have been removed by then.
              MasterChefModel* shown = Leaderboard();
              if (shown == nullptr) return;
              shown->SetMainFlag(id, false);
              // Tracking is secondary to the panel: an exception derived from std::exception is
              // logged here and does not reach the UI code that runs the callback.
              try
              {
                  AnalyticsProperties p = {{"g_action", "openLeaderboard"},
                                           {"g_leader_open", 2},
                                           {"g_leader_ranking", rank},
                                           {"g_leader_top", shown->GetPlayerCollectPlane()}};
                  Analytics::Track("g_leaderboard", p);
              }
              catch (const std::exception& e)
              {
                  Platform::Log::Warning("Track {0}", e.what());
              }
          });
}

void CheckMasterChefRule()
{
    MasterChefModel* m = Leaderboard();
    if (m == nullptr || !m->CheckMasterChefRule()) return;
    Queue(UIName::MasterChefRule, false,
          []
          {
              try
              {
                  AnalyticsProperties p = {{"g_action", "openRule"}, {"g_leader_open", 2}};
                  Analytics::Track("g_leaderboard", p);
              }
              catch (const std::exception& e)
              {
                  Platform::Log::Warning("Track {0}", e.what());
              }
          });
}

// Queued only when a cycle is there, no result is pending and the temporary count of the collect
// target is not 0. The result panel thus takes precedence over the animation.
void CheckMasterChefAni()
{
    MasterChefModel* m = Leaderboard();
    const int id = m ? m->GetId() : 0;
    if (id == 0 || m->IsMainFlagSet(id)) return;
    if (ActivityHelper::HaveTempNumByType(static_cast<Constant::LevelTargetType>(MasterChefModel::CollectTargetType)) ==
        0)
        return;
    Queue(UIName::MasterChefAni, false);
}

const char* StateName(LevelType s)
{
    switch (s)
    {
    case LevelType::None:
        return "None";
    case LevelType::Open:
        return "Open";
    case LevelType::Gaming:
        return "Gaming";
    case LevelType::Reward:
        return "Reward";
    case LevelType::Finish:
        return "Finish";
    }
    // Reached only by a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new state is not handled.
    return "None";
}
} // namespace

namespace
{
// The check list of the ranked events' tables.
void RegisterRankedSeamChecks()
{
    using Platform::SeamAudit;
    using Platform::SeamSlot;
    // Each table is registered as a function returning a reference, so the audit can look at the
    // live table, not at a copy taken now.
    SeamAudit::RegisterTable([]() -> const OneHourMatchModel::Seams& { return OneHourMatchModel::CurrentSeams(); });
    SeamAudit::RegisterTable([]() -> const SailingMatchModel::Seams& { return SailingMatchModel::CurrentSeams(); });
    SeamAudit::RegisterTable([]() -> const MasterChefModel::Seams& { return MasterChefModel::CurrentSeams(); });
}
} // namespace

void WireRankedEvents()
{
    Ranked::InstallFullLevelServices();
    Ranked::InstallMasterChefServices();
    OneHourMatchModel::CurrentSeams() = OneHourMatchModel::GameSeams();
    SailingMatchModel::CurrentSeams() = SailingMatchModel::GameSeams();
    RegisterRankedSeamChecks();
    // An already installed model is kept, together with its state; a new one is made only when the
    // manager has none.
    if (Leaderboard() == nullptr) ActivityMgr::Instance().InstallModel(std::make_unique<MasterChefModel>());

    // The on-device server applies a league level's cups and accepts the league level's id.
    LeagueListener().onWin = [](int64_t, int32_t addNum) { League().OnLocalServerWin(addNum); };
    LeagueListener().leagueLevel = [] { return League().LeagueLevelForServer(); };

    // The level-won panel of league levels.
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    // Asks the state stored at the level's start, not the current one, so a round that ends during
    // the level does not change the answer for its level-won panel.
    s.leagueGaming = [] { return League().OpenStartLevelState == LevelType::Gaming; };
    s.leagueLevel = [] { return League().Level(); };
    s.leagueLevelDifficulty = [](int poolIndex) -> std::optional<int>
    {
        // No configuration for the pool index gives no value, which the panel can tell apart from
        // a difficulty of 0.
        const LevelDetailPtr level = LevelConfigModel::GetMaxLevelCurrentGameConfig(poolIndex);
        if (!level) return std::nullopt;
        return level->difficulty;
    };
    s.leagueDouble = [] { return ActivityHelper::IsDouble; };
    s.enableGuides = [] { GuideMgr::DisableGuide = false; };

    // The league's and the leaderboard's screens.
    RegisterFullLevelPanels();
    RegisterMasterChefPanels();
    Ranked::RegisterRankedCollectPanels();
    RegisterMasterChefBtn();
    RegisterFullLevelBtn();

    // The town's pop-up checks of the leaderboard's result and pieces and of the league's cups.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    pop.checks[6] = &CheckMasterChefRule;
    pop.checks[7] = &CheckMasterChefMain;
    pop.checks[8] = &CheckMasterChefAni;
    pop.checks[17] = []
    {
        if (League().CheckFullLevelStart()) Queue(UIName::FullLevelStartAnim, {});
    };
    pop.checks[18] = []
    {
        if (League().LastCollectNum > 0) Queue(UIName::FullLevelFlyCup, {});
    };
    CheckPanelPopMgr::SetSeams(std::move(pop));

    // The town's Play button follows the league state; every set-up of the town screen (an
    // entry into the town) ends a league level's "being played" mark.
    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    town.leagueState = [] { return static_cast<int>(League().CurrentState()); };
    // The earlier hook has to be saved before the slot is overwritten. The new hook clears the
    // mark first and then calls the saved one, so that one already sees the state None.
    auto refresh = town.activityClientRefresh;
    town.activityClientRefresh = [refresh]
    {
        League().OpenStartLevelState = LevelType::None;
        if (refresh) refresh();
    };
    Hud::TownHudHooks::Set(std::move(town));
}

// The league's line comes first and is written in every case; the leaderboard's follows only when
// its model exists. The result therefore holds one or two lines.
std::vector<std::string> RankedEventLines()
{
    std::vector<std::string> lines;
    FullLevelModel& league = League();
    const LevelType state = league.CurrentState();
    // An absent remaining time becomes JSON null, so the key is present in every line and a reader
    // can tell "no time" from 0 seconds.
    const std::optional<int64_t> left = league.ShowSeconds();
    nlohmann::ordered_json l = {
        {"event", "island_league"},
        {"id", league.Id},
        {"state", StateName(state)},
        {"level", league.TopLevel()},
        {"score", league.GetCupNum()},
        {"rank", league.GetRank()},
        {"seconds_left", left ? nlohmann::ordered_json(*left) : nlohmann::ordered_json(nullptr)}};
    lines.push_back(l.dump());
    if (MasterChefModel* board = Leaderboard())
    {
        const int id = board->GetId();
        const bool finished = board->MasterChefHasFinished();
        // The order of the tests decides: id 0 is "Closed" whatever the flags say, and a finished
        // board with its main flag up is "Finished", not "Result".
        const char* phase = id == 0                    ? "Closed"
                            : finished                 ? "Finished"
                            : board->IsMainFlagSet(id) ? "Result"
                                                       : "Running";
        // The rank is null while closed, because without a cycle there is no board to rank on.
        nlohmann::ordered_json b = {
            {"event", "weekly_leaderboard"},
            {"id", id},
            {"state", phase},
            {"score", board->GetPlayerCollectPlane()},
            {"rank", id == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(board->RankOnStoredBoard())}};
        lines.push_back(b.dump());
    }
    return lines;
}

namespace RankedLevel
{
// An id of -1 stands for no round; the leaderboard uses 0 for the same purpose.
bool LeagueHasRound()
{
    return League().Id != -1;
}
bool LeagueGaming()
{
    return League().OpenStartLevelState == LevelType::Gaming;
}
bool LeagueCurrentGaming()
{
    return League().CurrentState() == LevelType::Gaming;
}
int LeagueLevel()
{
    return League().Level();
}
int LeagueTopLevel()
{
    return League().TopLevel();
}
int LeagueLevelTimes(int difficulty, bool isDouble)
{
    return League().GetCurrentLevelTimes(difficulty, isDouble);
}
// Takes the snapshot that LeagueGaming and the level-won panel read later. It has to run before
// they ask, and the town's next refresh sets it back to None.
void LeagueCopyOpenState()
{
    League().OpenStartLevelState = League().CurrentState();
}
bool MasterChefExists()
{
    return Leaderboard() != nullptr;
}
bool MasterChefOpen()
{
    MasterChefModel* m = Leaderboard();
    return m && m->GetId() != 0;
}
bool MasterChefFinished()
{
    MasterChefModel* m = Leaderboard();
    return m && m->MasterChefHasFinished();
}
// Returns -1 when there is no leaderboard model, so callers need not test for its existence first.
int MasterChefTargetType()
{
    MasterChefModel* m = Leaderboard();
    return m ? m->GetCollectTargetType() : -1;
}
void MasterChefSetCurData(int count)
{
    if (MasterChefModel* m = Leaderboard()) m->SetCurData(count);
}
} // namespace RankedLevel
} // namespace Orvik::App
