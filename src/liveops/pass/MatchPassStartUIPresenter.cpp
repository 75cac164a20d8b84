/*
 * Runs the season-start panel with its countdown, the guide panel, and the check that queues the
 * start panel. A saved flag admits the start panel, and the queue callback clears it. While the
 * panel is open, a frame loop recomputes the time left and closes it when that runs out; OnClose
 * ends the loop. Continue swaps the panel for the main one, while the guide only sets texts and
 * closes.
 */
#include "liveops/pass/MatchPassStartUIPresenter.h"

#include "frame/settings/PlayerSettingComponent.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;

namespace
{
MatchPassModel* PassModel()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}
} // namespace

std::string MatchPassCycleOpenKey(int activityId)
{
    // Id 6 gives "MatchPassCycleOpen_6". The key holds the activity id and no cycle, so seasons
    // under one id share a single flag, which must be set again for each announcement.
    return fmt::format("MatchPassCycleOpen_{0}", activityId);
}

void MatchPassStartUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // Null when the view is of another type, so the methods below test it before touching a
    // widget.
    uiView = dynamic_cast<GameMain::UGUI::MatchPassStartUI*>(view);
}

void MatchPassStartUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    finishTime = ActivityHelper::GetEndTime(activityId, false);
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->ContinueBtn, [this] { ContinueClick(); });
        SetText(uiView->Content, Localized("battle_pass_1"));
        SetText(uiView->Title, Localized("battle_pass_10"));
        SetText(uiView->TitleSG, Localized("battle_pass_10"));
        SetText(uiView->ContinueTxt, Localized("General.Button.Continue"));
    }
    // The loop holds only a weak token, so a frame that comes after OnClose does not touch the
    // presenter.
    std::weak_ptr<bool> alive = m_Alive;
    TimeCoroutine = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) RefreshTime();
        });
    if (MatchPassModel* model = PassModel())
        model->Track("g_pass_window",
                     {{"g_pass_window_type", 0}, {"g_pass_id", ActivityHelper::GetCycleById(activityId)}});
    // Fills the time without waiting for a frame. It stays after the loop's start because it may
    // close the panel at once, and OnClose needs the handle to stop the loop.
    RefreshTime();
}

void MatchPassStartUIPresenter::RefreshTime()
{
    const int64_t ms = finishTime - ActivitySeams::Now();
    // Rounds down to whole seconds, also below zero: 1999 ms gives 1, 999 gives 0 and -1 gives -1.
    // The panel therefore closes as soon as less than a full second is left.
    const int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    if (s <= 0) return Close();
    if (uiView != nullptr) SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

void MatchPassStartUIPresenter::ContinueClick()
{
    // After this call the method uses no member, so it does not depend on the presenter outliving
    // Close.
    Close();
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    ui->OpenUI(
        UIName::MatchPassMainUI, UIConfig::UILayer::Panel,
        []
        {
            if (MatchPassModel* m = PassModel())
            {
                const int open = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
                m->Track("g_pass_ui", {{"g_pass_level", m->GetBattleProgress(0)},
                                       {"g_pass_id", ActivityHelper::GetCycleById(open)},
                                       {"g_pass_reward_num", m->GetUnClaimedNum()},
                                       {"g_pass_ui_jump_from", 3}});
            }
        },
        std::any(), true);
}

void MatchPassStartUIPresenter::OnClose()
{
    // Replacing the token expires the loop's weak copy, and the fresh one serves a later Init.
    m_Alive = std::make_shared<bool>(true);
    if (TimeCoroutine != 0) TimerMgr::Stop(TimeCoroutine);
    TimeCoroutine = 0;
    PresenterBase::OnClose();
}

void MatchPassGuideUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassGuideUI*>(view);
}

void MatchPassGuideUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    OnClick(uiView->GotItBtn, [this] { Close(); });
    SetText(uiView->title, Localized("battle_pass_10"));
    SetText(uiView->titleSG, Localized("battle_pass_10"));
    SetText(uiView->Text1, Localized("battle_pass_2"));
    SetText(uiView->Text2, Localized("battle_pass_3"));
    SetText(uiView->Text3, Localized("battle_pass_4"));
    SetText(uiView->Desc, Localized("battle_pass_5"));
    SetText(uiView->Text, Localized("Task.Guide4"));
}

void CheckMatchPassStartUI()
{
    const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    MatchPassModel* model = PassModel();
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    if (id == 0 || model == nullptr || settings == nullptr || model->GetMatchPassIsFinished()) return;
    // Holds the announcement back while the local cycle trails the one ServerActivity reports: 4
    // against 5 returns, 5 against 5 goes on.
    if (ActivityHelper::GetCycleById(id) <
        LocalServer::ServerActivity::GetServerCurCycleByID(LocalServer::ServerModel::Instance(), id))
        return;
    const std::string key = MatchPassCycleOpenKey(id);
    // The default is false, so a player whose flag was never set gets no start panel.
    if (!settings->GetBool(key, false)) return;
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(
            UIName::MatchPassStartUI, UIConfig::UILayer::Panel,
            [key]
            {
                // Saved at once: an unsaved flag would announce the season again at every launch.
                if (PlayerSettingComponent* s = Framework::HasPlayerSetting())
                {
                    s->SetBool(key, false);
                    s->Save();
                }
            },
            std::any(), false, PanelConfig::TownGroup);
}

void RegisterMatchPassStartPanels()
{
    PresenterRegistry::Register(UIName::MatchPassStartUI, [] { return std::make_unique<MatchPassStartUIPresenter>(); });
    PresenterRegistry::Register(UIName::MatchPassGuideUI, [] { return std::make_unique<MatchPassGuideUIPresenter>(); });
}
} // namespace Orvik
