#include "app/RankedComposition.h"

#include "level/panels/LevelScreenServices.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/RankedServices.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "localserver/LocalServerComponent.h"
#include "match/session/level/LevelConfigModel.h"
#include "quest/guide/GuideMgr.h"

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

MasterChefModel* Leaderboard()
{
    return ActivityMgr::Instance().GetActivityModelByType<MasterChefModel>(ActivityEnum::MasterChef);
}

const char* StateName(LevelType s)
{
    switch (s)
    {
    case LevelType::None: return "None";
    case LevelType::Open: return "Open";
    case LevelType::Gaming: return "Gaming";
    case LevelType::Reward: return "Reward";
    case LevelType::Finish: return "Finish";
    }
    return "None";
}
} // namespace

void WireRankedEvents()
{
    Ranked::InstallFullLevelServices();
    Ranked::InstallMasterChefServices();
    if (Leaderboard() == nullptr) ActivityMgr::Instance().InstallModel(std::make_unique<MasterChefModel>());

    // The on-device server applies a league level's cups and accepts the league level's id.
    LeagueListener().onWin = [](int64_t, int32_t addNum) { League().OnLocalServerWin(addNum); };
    LeagueListener().leagueLevel = [] { return League().LeagueLevelForServer(); };

    // The level-won panel of league levels.
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    s.leagueGaming = [] { return League().OpenStartLevelState == LevelType::Gaming; };
    s.leagueLevel = [] { return League().Level(); };
    s.leagueLevelDifficulty = [](int poolIndex) -> std::optional<int>
    {
        const LevelDetailPtr level = LevelConfigModel::GetMaxLevelCurrentGameConfig(poolIndex);
        if (!level) return std::nullopt;
        return level->difficulty;
    };
    s.leagueDouble = [] { return ActivityHelper::IsDouble; };
    s.enableGuides = [] { GuideMgr::DisableGuide = false; };
}

std::vector<std::string> RankedEventLines()
{
    std::vector<std::string> lines;
    FullLevelModel& league = League();
    const LevelType state = league.CurrentState();
    const std::optional<int64_t> left = league.ShowSeconds();
    nlohmann::ordered_json l = {{"event", "island_league"},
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
        const char* phase = id == 0 ? "Closed" : finished ? "Finished" : board->IsMainFlagSet(id) ? "Result" : "Running";
        nlohmann::ordered_json b = {{"event", "weekly_leaderboard"},
                                    {"id", id},
                                    {"state", phase},
                                    {"score", board->GetPlayerCollectPlane()},
                                    {"rank", id == 0 ? nlohmann::ordered_json(nullptr)
                                                     : nlohmann::ordered_json(board->RankOnStoredBoard())}};
        lines.push_back(b.dump());
    }
    return lines;
}

namespace RankedLevel
{
bool LeagueHasRound()
{
    return League().Id != -1;
}
bool LeagueGaming()
{
    return League().OpenStartLevelState == LevelType::Gaming;
}
int LeagueTopLevel()
{
    return League().TopLevel();
}
int LeagueLevelTimes(int difficulty, bool isDouble)
{
    return League().GetCurrentLevelTimes(difficulty, isDouble);
}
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
