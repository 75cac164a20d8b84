/*
 * Drives a town button for a timed shop offer: it shows a countdown while the offer's window is
 * open and opens the IceBagsPanel on a click. Init creates UIHelp first, since InitUI adds the
 * timer through it and InitEvent the purchase subscription. InitUI finds the end of the window,
 * and SetIceGiftAnim compares it with the clock every second. Expiry, the purchase event and
 * destruction each end the timer through StopTimer.
 */
#include "shop/IceGiftBtn.h"

#include "config/constants/ConstantsMgr.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/engine/SceneObject.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ShopConstantsMgr.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/util/UIUtils.h"

#include <string>

namespace Orvik
{
namespace
{
constexpr int32_t IceBagShopId = IceBagsPanelPresenter::IceBagShopId;
}

IceGiftBtn::IceGiftBtn() = default;

IceGiftBtn::~IceGiftBtn()
{
    m_Binder = nullptr;
    m_Node = nullptr;
    Release();
}

void IceGiftBtn::Init(Platform::SceneObject* node)
{
    m_Node = node;
    m_Binder = node != nullptr ? node->GetComponent<GameMain::UGUI::IceGiftBtnPrefab>() : nullptr;
    UIHelp = std::make_unique<ViewHelp>();
    InitUI();
    InitEvent();
}

void IceGiftBtn::InitUI()
{
    // Hidden first, so an offer already bought, switched off or without an open window leaves the
    // button hidden.
    if (m_Node != nullptr) m_Node->SetActive(false);
    if (UserInfoModel::Instance().IsBuyPropById(IceBagShopId)) return;
    const ShopConstantsHelp::ShopConstantData* product =
        ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(IceBagShopId) : nullptr;
    if (product != nullptr && product->shopSwitch == 1)
    {
        // The condition is part of the key: a value of 12 reads "PassLevelTime_12".
        const std::string passed = Analytics::Get("PassLevelTime_" + std::to_string(product->activeCondition));
        const auto end =
            IceBagsPanelPresenter::WindowEnd(product->activeCondition, product->time, passed,
                                             UserInfoModel::Instance().TopLevel, WallClock::UnixMillisecondsNow());
        if (end)
        {
            // In review the button stays hidden, though the countdown is still set up.
            const bool review = ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview();
            if (m_Node != nullptr) m_Node->SetActive(!review);
            // Holds the end as Unix time in milliseconds, the unit SetIceGiftAnim subtracts from.
            _addSeconds = *end;
            // Called at once so the text does not wait for the first tick. If the window has
            // already ended, it zeroes _addSeconds and the test below starts no timer.
            SetIceGiftAnim();
            if (_addSeconds != 0)
                _iceWaitTimes = UIHelp->AddIntervalCall([this] { SetIceGiftAnim(); }, 1.0f, -1, true, false);
        }
    }
    if (m_Binder != nullptr) HudPanels::OnClick(m_Binder->Btn, [this] { IceGiftBtnClick(); });
}

void IceGiftBtn::InitEvent()
{
    UIHelp->SubscribeEvent(BuyIceBagsEventArgs::EventId, this, &IceGiftBtn::CloseIceGift);
}

void IceGiftBtn::SetIceGiftAnim()
{
    // With 5500 ms left the field becomes 5.5 and the text is made from 5 whole seconds. In the
    // last second the text gets 0, and the button hides only once the difference is negative.
    const int64_t leftMs = _addSeconds - WallClock::UnixMillisecondsNow();
    _iceCountDownTime = static_cast<float>(leftMs) / 1000.0f;
    if (_iceCountDownTime < 0)
    {
        if (m_Node != nullptr) m_Node->SetActive(false);
        StopTimer();
        // Zero means no running window, which InitUI tests before adding the timer.
        _addSeconds = 0;
        return;
    }
    if (m_Binder != nullptr) HudPanels::SetText(m_Binder->IceGiftTimeTxt, UIUtils::CountdownRule(leftMs / 1000));
}

void IceGiftBtn::IceGiftBtnClick()
{
    if (!Hud::TownMainUIPresenter::isCanClick) return;
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::IceBagsPanel, UIConfig::UILayer::Panel, {}, {}, true); // the panel reads no data
}

void IceGiftBtn::CloseIceGift(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (m_Node != nullptr) m_Node->SetActive(false);
    StopTimer();
}

bool IceGiftBtn::IsShown() const
{
    return m_Node != nullptr && m_Node->ActiveSelf();
}

void IceGiftBtn::StopTimer()
{
    // Zero stands for no timer, so resetting the id lets expiry, purchase and Release call this in
    // any order without stopping the same timer twice.
    if (_iceWaitTimes != 0) TimerMgr::Stop(_iceWaitTimes);
    _iceWaitTimes = 0;
}

void IceGiftBtn::Release()
{
    StopTimer();
    // UIHelp is null until Init has run, and the destructor comes through here even then.
    if (UIHelp) UIHelp->Release();
}

void RegisterIceGiftBtn()
{
    // Registers a factory, not a button: each call of it makes a new instance owned by the caller.
    Hud::TownHostedButtons::Register("IceGiftBtn", [] { return std::make_unique<IceGiftBtn>(); });
}
} // namespace Orvik
