/*
 * Turns one press on the season-end screen into a claim and, once that is paid, into the town's
 * reward flight. Continue locks the screen, copies the reward list and asks the model to claim;
 * the answer either reaches OnSeasonPaid, which closes the panel, or unlocks the button for
 * another try. The answer is dropped if OnClose has replaced m_Alive in the meantime.
 */
#include "liveops/pass/MatchPassFinishUIPresenter.h"

#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassModel.h"
#include "platform/core/Log.h"
#include "player/UserInfoModel.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;

// Takes the lower of the saved and the current cycle. With 4 saved and 5 current it gives 4, the
// season still to be paid; with 6 saved and 5 current it gives 5. Without a saved entry the
// current cycle stands.
int MatchPassFinishUIPresenter::SeasonCycle(int activityId)
{
    const int current = ActivityHelper::GetCycleById(activityId);
    const Communication::ActivityInfoRef* entry =
        UserInfoActivity::Instance().GetActivityInfoRefById(MatchPassModel::PassActivityId);
    return entry != nullptr ? std::min(entry->Cycle, current) : current;
}

void MatchPassFinishUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassFinishUI*>(view);
}

// A missing model is logged but the screen still opens; Continue then only closes it.
void MatchPassFinishUIPresenter::Init(const std::any& data)
{
    _activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    _matchPassModel = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    if (_matchPassModel == nullptr)
        Platform::Log::Error("MatchPassFinishUI: the event registry holds no battle-pass model; nothing to claim");
    if (uiView != nullptr)
    {
        // The close button claims too, so leaving by it does not skip the rewards.
        OnClick(uiView->CloseBtn, [this] { Continue(); });
        OnClick(uiView->BuyBtn, [this] { Continue(); });
        SetText(uiView->Title, Localized("battle_pass_10"));
        SetText(uiView->Time, Localized("General.Event.Finish"));
        SetText(uiView->Content, Localized("battle_pass_8"));
        SetText(uiView->BuyTxt, Localized("General.Button.Continue"));
    }
    PresenterBase::Init(data);
}

void MatchPassFinishUIPresenter::OnClose()
{
    m_Alive = std::make_shared<bool>(true); // a late answer finds no panel
    PresenterBase::OnClose();
}

void MatchPassFinishUIPresenter::Continue()
{
    if (m_Claiming) return;
    PlaySound(ClickSound);
    // Without a model or an open activity there is nothing to claim, so the press just closes the
    // screen.
    if (_matchPassModel == nullptr || _activityId == 0)
    {
        Close();
        return;
    }
    m_Claiming = true;
    if (uiView != nullptr && uiView->BuyBtn != nullptr) uiView->BuyBtn->SetInteractable(false);
    std::weak_ptr<bool> alive = m_Alive;
    // Fixed once, so the reward list, the request and the finished mark all speak of the same
    // season even if the answer comes late.
    const int cycle = SeasonCycle(_activityId);
    // The list as the claim builds it, before the season resets: the town flies these in.
    const std::vector<Communication::RewardRef> rewards = _matchPassModel->SeasonEndList(cycle).rewards;
    // Read before the claim goes out, because a paid claim starts a new season. An empty bank is
    // not tracked.
    if (const int bank = _matchPassModel->GetBattleGoldNum(0); bank > 0)
    {
        _matchPassModel->TrackPerDay("pass_bonus_get");
        _matchPassModel->Track("g_pass_bank", {{"g_pass_get_bank", bank}});
    }
    // The rewards are captured by value, since Continue has long returned when the answer arrives.
    _matchPassModel->BattlePass(_activityId, cycle,
                                [this, alive, cycle, rewards](bool ok)
                                {
                                    if (alive.expired()) return;
                                    m_Claiming = false;
                                    if (ok)
                                    {
                                        OnSeasonPaid(cycle, rewards);
                                        return;
                                    }
                                    // Nothing was paid: the season stays to be claimed again.
                                    if (uiView == nullptr) return;
                                    SetText(uiView->Content, Localized("General.Tip.Connection_Lost"));
                                    if (uiView->BuyBtn != nullptr) uiView->BuyBtn->SetInteractable(true);
                                });
}

// Runs only after a successful claim. A reward with Num 50 and Expire 0 is staged as 50; one with
// Num 1 and Expire 1800 is staged as 1800.
void MatchPassFinishUIPresenter::OnSeasonPaid(int cycle, const std::vector<Communication::RewardRef>& rewards)
{
    MatchPassModel::SetSetting(MatchPassModel::CycleFinishedKey, cycle);
    // Staged for the town's reward flight; a timed reward shows its seconds.
    for (const Communication::RewardRef& r : rewards)
        UserInfoModel::Instance().AddTemp(r.ItemId, r.Expire < 1 ? r.Num : r.Expire);
    // Queued after the staging above, so the flight finds its amounts ready.
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(UIName::TownMainAnim, UIConfig::UILayer::Panel, {}, std::any(), false,
                           PanelConfig::TownGroup);
    // Tells the town button to start its countdown again for the new season.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ResetMatchPassTimeEventArgs::Create(_activityId));
    Close();
}
} // namespace Orvik
