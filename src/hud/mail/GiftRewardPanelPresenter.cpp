/*
 * Offers one row of the gift table and claims it. Init reads the row and either fills in the texts
 * or disables the button; a press then sends the claim, and its success starts a chain of a frame
 * wait, an energy request and a timed close. That chain can outlive the panel, so it carries a
 * weak token that OnClose expires.
 */
#include "hud/mail/GiftRewardPanelPresenter.h"

#include "config/datatable/rows/DRGiftreward.h"
#include "frame/analytics/Analytics.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
using namespace HudPanels;

namespace
{
// A function-local static is built at its first use, so a sender can be set at any point of
// start-up.
std::function<void(int, std::function<void()>)>& ClaimSender()
{
    static std::function<void(int, std::function<void()>)> send;
    return send;
}

const DRGiftreward* GiftRow()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRGiftreward>() : nullptr;
    return table != nullptr ? table->GetDataRow(GiftRewardPanelPresenter::GiftId) : nullptr;
}
} // namespace

void GiftRewardPanelPresenter::SetClaimSender(std::function<void(int, std::function<void()>)> send)
{
    ClaimSender() = std::move(send);
}

void GiftRewardPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::GiftRewardPanel*>(view);
}

void GiftRewardPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    OnClick(uiView->PlayOnBtn, [this] { PlayOnBtnClick(); });
    const DRGiftreward* row = GiftRow();
    // The order matters: the optional is tested before empty(), and both before front() is read
    // for the duration below.
    if (row == nullptr || !row->Reward() || row->Reward()->empty())
    {
        Platform::Log::Error("GiftRewardPanel: gift row {0} is missing or has no reward; nothing is offered", GiftId);
        if (uiView->PlayOnBtn != nullptr) uiView->PlayOnBtn->SetInteractable(false);
        return;
    }
    SetText(uiView->Time, ViewHelp::GetTimeBySecondToHOrM(row->Reward()->front().second));
    SetText(uiView->Title, Localized(row->Title()));
}

void GiftRewardPanelPresenter::PlayOnBtnClick()
{
    // Covers direct calls too, which the disabled button would not stop.
    if (m_Claiming) return;
    m_Claiming = true;
    if (uiView != nullptr && uiView->PlayOnBtn != nullptr) uiView->PlayOnBtn->SetInteractable(false);
    std::weak_ptr<bool> alive = m_Alive;
    auto onSuccess = [this, alive]
    {
        // The count mark and the later steps run even when the panel closed meanwhile.
        Analytics::Set("Giftreward_" + std::to_string(GiftId) + "_Count", "1");
        TimerMgr::WaitFrames(
            [this, alive]
            {
                UserInfoModel::Instance().SendChangeEnergy(-1);
                TimerMgr::SetTimeout(
                    [this, alive]
                    {
                        // The timers hold a bare this, so the token is tested before Close touches
                        // the panel.
                        if (alive.expired())
                        {
                            Platform::Log::Info("GiftRewardPanel closed before its claim ended");
                            return;
                        }
                        Close();
                    },
                    0.5f);
            },
            30);
    };
    if (ClaimSender())
        ClaimSender()(GiftId, std::move(onSuccess));
    else
        UserInfoModel::Instance().SendGiftReward(GiftId, std::move(onSuccess));
}

void GiftRewardPanelPresenter::OnClose()
{
    // Expires the token first, so a claim step still waiting sees the panel as closed.
    m_Alive.reset();
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}
} // namespace Orvik
