/*
 * Queues two battle pass panels on opposite sides of one test: the main panel needs an unfinished
 * season, the end panel a finished one. The flags change only in the callbacks handed to the
 * queue, not when a check runs. The end panel's callback sets the saved flag that
 * CheckMatchPassStartUI reads, so the start announcement depends on it.
 */
#include "liveops/pass/MatchPassPopChecks.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassStartUIPresenter.h"
#include "player/UserInfoModel.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/UGUIComponent.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
MatchPassModel* PassModel()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}

void Queue(UIName name, std::function<void()> shown)
{
    // Without a UI component nothing is queued and the callback is dropped, so the flags it would
    // change keep their values.
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(name, UIConfig::UILayer::Panel, std::move(shown), std::any(), false, PanelConfig::TownGroup);
}
} // namespace

void CheckMatchPassMainUI()
{
    MatchPassModel* model = PassModel();
    const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    if (model == nullptr || id == 0 || model->GetMatchPassIsFinished() || model->GetMatchPassShowState() ||
        !model->CanPopMainUI())
        return;
    Queue(UIName::MatchPassMainUI,
          [id]
          {
              // The model is looked up again because the callback can run well after the check;
              // only the id is carried over, by value.
              MatchPassModel* m = PassModel();
              if (m == nullptr) return;
              m->ResetCanPopMatchState();
              m->Track("g_pass_ui", {{"g_pass_level", m->GetBattleProgress(0)},
                                     {"g_pass_id", ActivityHelper::GetCycleById(id)},
                                     {"g_pass_reward_num", m->GetUnClaimedNum()},
                                     {"g_pass_ui_jump_from", 2}});
          });
}

void CheckMatchPassFinishUI()
{
    MatchPassModel* model = PassModel();
    if (model == nullptr || !model->GetMatchPassIsFinished()) return;
    UserInfoModel::Instance().SendChangeEnergy(-1);
    Queue(UIName::MatchPassFinishUI,
          []
          {
              const int open = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
              if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
              {
                  // Arms the start panel: CheckMatchPassStartUI tests this same key, and its own
                  // callback clears it.
                  settings->SetBool(MatchPassCycleOpenKey(open), true);
                  settings->Save();
              }
              if (MatchPassModel* m = PassModel())
                  m->Track("g_pass_window",
                           {{"g_pass_window_type", 1}, {"g_pass_id", ActivityHelper::GetCycleById(open)}});
          });
}
} // namespace Orvik
