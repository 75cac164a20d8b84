/*
 * Connects the sailing race to the rest of the game and can stage one race for a preview.
 * Installation puts the model into the activity registry, then registers the panels, the town
 * button and two pop checks, which reach the model through that registry. The preview runs the
 * installation first, then fills the model's win-streak record from a list of scores, so the
 * panels read it just as they read a real race.
 */
#include "config/RivalHeads.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "liveops/ranked/sailing/SailingRaceBtn.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <algorithm>

namespace Orvik
{
namespace
{
SailingMatchModel* Race()
{
    return ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(ActivityEnum::SailingMatch);
}
} // namespace

void InstallSailingRace()
{
    // A repeated call keeps the installed model and its record; only the registrations below run
    // again.
    if (Race() == nullptr) ActivityMgr::Instance().InstallModel(std::make_unique<SailingMatchModel>());
    PresenterRegistry::Register(UIName::SailingRacePanel, [] { return std::make_unique<SailingRacePanelPresenter>(); });
    PresenterRegistry::Register(UIName::SailingRacePreparePanel,
                                [] { return std::make_unique<SailingRacePreparePanelPresenter>(); });
    PresenterRegistry::Register(UIName::SailingRaceGuidePanel,
                                [] { return std::make_unique<SailingRaceGuidePanelPresenter>(); });
    Hud::TownHostedButtons::Register("SailingRaceBtn", [] { return std::make_unique<SailingRaceBtn>(); });
    // The join panel once per cycle, then the streak gain of the last level.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    // The seams are edited as a local copy and handed back whole, so the other checks stay as they
    // were.
    pop.checks[15] = []
    {
        // The model is looked up when the check runs, not captured at installation, and a missing
        // model makes the check do nothing.
        if (SailingMatchModel* race = Race()) race->CheckSailingMatchCycleOpen();
    };
    pop.checks[16] = []
    {
        if (SailingMatchModel* race = Race()) race->PlayCollectAnim();
    };
    CheckPanelPopMgr::SetSeams(std::move(pop));
}

// The first score is the player's and the rest are rivals'. Without joining, the scores, over and
// stage are ignored.
void PrepareSailingRacePreview(const std::vector<int>& scores, bool over, bool joined, int stage)
{
    InstallSailingRace();
    ActivityHelper::OpenForPreview(ActivityEnum::SailingMatch);
    // The remote switch comes with a login, which a preview has not had.
    SailingMatchModel::CurrentSeams().raceSwitch = [] { return std::optional<bool>(true); };
    SailingMatchModel* race = Race();
    if (race == nullptr) return;
    Communication::WinStreakDataRef record;
    record.Level = 1;
    if (!joined)
    {
        race->GetWinStreakData() = record; // no lineup yet: the race waits for its start
        return;
    }
    record.Level = std::max(stage, 1);
    race->GetWinStreakData() = record;
    // The stage must be in the model before its row can be asked for; a stage without a row falls
    // back to level 1.
    if (race->GetCurLevelData() == nullptr)
    {
        Platform::Log::Error("Race preview: no race stage {0}; the first stage races", record.Level);
        record.Level = 1;
        race->GetWinStreakData() = record;
    }
    record.Reward = 0;
    record.Over = over ? 1 : 0;
    const SailingLevelRow* row = race->GetCurLevelData();
    record.MaxScore = row != nullptr ? row->Level : 3;
    Communication::RankDataRef lineup;
    lineup.Data.emplace();
    const int64_t uid = UserInfoModel::Instance().Uid;
    std::vector<Communication::RankUserDataRef> rows;
    const std::string own = GameMain::UGUI::OwnDisplayName();
    // One name per rival. The empty case is tested because size() - 1 would wrap round on an
    // unsigned zero.
    const std::vector<std::string> rivals =
        Ranked::PreviewRivalNames(scores.empty() ? 0 : scores.size() - 1, own, "Rank.Racer");
    for (size_t i = 0; i < scores.size(); ++i)
    {
        Communication::RankUserDataRef r;
        // Rivals get the ids 1001, 1002 and so on, which lets the panel tell the lanes apart.
        r.PlayerId = i == 0 ? uid : 1000 + static_cast<int64_t>(i);
        r.Name = i == 0 ? own : rivals[i - 1];
        // rivals wear the heads the game server gives them
        if (i > 0) r.Head = RivalHeads::Of(static_cast<int>(i) - 1, UserInfoModel::Instance().Head);
        r.Score = scores[i];
        r.UpdateTime = 1;
        rows.push_back(r);
    }
    // The line-up in the server's order: the best streak first, equal streaks as they came.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
    lineup.Data->assign(rows.begin(), rows.end());
    // Only the rows were sorted, so the front score is still the player's: scores 3, 5, 2 give
    // rows 5, 3, 2 and a record score of 3.
    record.Score = scores.empty() ? 0 : scores.front();
    record.Data = lineup;
    // The record is a local copy, so what was filled in since the last assignment reaches the
    // model only here.
    race->GetWinStreakData() = record;
    // Joined twenty minutes ago in this cycle.
    constexpr int64_t MinutesRaced = 20;
    // Now() is divided down to seconds, and 20 * 60 = 1200 of them are taken off.
    race->SetSailingMatchServerTime(ActivitySeams::Now() / 1000 - MinutesRaced * 60);
    if (PlayerSettingComponent* s = Framework::HasPlayerSetting())
        s->SetInt(SailingMatchModel::CycleKey, race->Cycle());
    race->SynchronizeTimeFail();
}
} // namespace Orvik
