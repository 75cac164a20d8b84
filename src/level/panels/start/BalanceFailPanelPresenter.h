#pragma once
// The no-lives panel: lives and the next-life countdown, the coin refill (reported from the
// answer), and the way to the shop when the coins do not suffice.

#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/BalanceFailRules.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <optional>

namespace Orvik
{
namespace GameMain::UGUI
{
class BalanceFailPanel;
}

namespace Level
{

class BalanceFailPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;

    void EnergyClick();
    // Redraw after a lives change (the lives before the change).
    void InitView(int before);
    // One countdown step.
    void SetAnim();
    const BalanceFailView::Draw& LastDraw() const { return m_Draw; }
    // The lives pack's buy button.
    void ClickBuyLiftGift();
    bool PackOffered() const { return m_PackOffered; }
    const LifePackPurchase& Purchase() const { return m_Purchase; }

private:
    void OnChangeEnergy(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ReflushGold();
    void InitUI();
    void CheckLifeGift();
    void BuyCallBack(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void UguiCloseAction(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void UpdateUI(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void PlayAnim();

    GameMain::UGUI::BalanceFailPanel* uiView = nullptr;
    BalanceFailView m_View;
    BalanceFailView::Draw m_Draw;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    bool m_Refilling = false;
    bool m_PackOffered = false;
    LifePackRow m_Pack;
    std::optional<LevelScreenServices::LifePackShop> _curShop;
    LifePackPurchase m_Purchase;
};

} // namespace Level
} // namespace Orvik
