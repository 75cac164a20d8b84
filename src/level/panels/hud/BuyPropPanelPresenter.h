#pragma once
// The buy-booster panel: one booster's picture, texts, items per purchase and price, the
// player's coins, and the buy button. A booster without goods closes the panel at once.

#include "level/panels/hud/BuyPropFlow.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class BuyPropPanel;
}

namespace Level
{

class BuyPropPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    const BuyPropModel& Model() const { return m_Model; }
    // The coin counter (at set-up and when a purchase of the shop finished).
    void RefreshCoins();

private:
    void InitView();

    GameMain::UGUI::BuyPropPanel* uiView = nullptr;
    BuyPropModel m_Model;
    std::unique_ptr<BuyPropFlow> m_Flow;
};

} // namespace Level
} // namespace Orvik
