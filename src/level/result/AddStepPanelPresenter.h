#pragma once
// The add-moves offer after the moves ran out: five moves for coins, two for a rewarded video
// (the first time in an attempt), an owned +5, and at most one side offer (a time-limited
// pack or the battle pass). Declining goes on to the continue panel when a streak or a
// push-off event is at stake, else to the level-failed panel.

#include "frame/timer/CoreCoroutines.h"
#include "level/result/AddMovesPurchase.h"
#include "level/result/FailPanelSeams.h"
#include "level/result/GiftPackPurchase.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/Math.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik::GameMain::UGUI
{
class AddStepPanel;
}

namespace Orvik::Level
{

class AddStepPanelPresenter final : public PresenterBase
{
public:
    static constexpr int PropId = 3008;
    static constexpr const char* AddStepOpenAdTimes = "add_step_open_ad_times";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // The store's purchase result of the pack (BuyShopItemEventArgs, heard from the pack's buy
    // press until its result comes).
    void BuyOver(int shopId, PayResult result);

    bool isShowIce = false;
    bool isShowAdvertising = false;
    int m_TryAgainCount = -1;
    float IceCountDownTime = 0;

private:
    void OnBuyShopItem(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CloseIceGift(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // The coin counter: at opening and at every change of the player's resources.
    void ReflushGold(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ReflushGold();
    void SetIceBagUI();
    void InitItem(const SingleArrayItemInfoRef& item);
    void MoveInGiftIce();
    void MoveOutGiftIce();
    void InitData(const std::any& data);
    void InitClickEvent();
    void InitStaticUI();
    void InitDynamicUI();
    void SetConditionItem();
    void InitGift();
    void SetIceGiftAnim(float delta);
    void StopCountdown();
    void OpenTryAgain();
    void AdvertisingBtnClick();
    void BuyBattlePass();

    GameMain::UGUI::AddStepPanel* uiView = nullptr;
    std::unique_ptr<AddMovesPurchase> m_Purchase;
    std::function<int64_t()> m_Coins;
    std::unique_ptr<GiftPackPurchase> m_Pack;
    bool m_BattlePass = false;
    bool m_Leaving = false;
    int _shopId = 0;
    RoutineHandle IceWaitTimes = 0;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
