#include "level/panels/hud/BuyPropFlow.h"

namespace Orvik::Level
{

BuyPropDecision BuyPropFlow::CheckMoneyEnough(bool isGameScene, int64_t coins)
{
    const BuyPropDecision decision = DecideBuyProp(m_Model, isGameScene, coins);
    if (decision == BuyPropDecision::OpenShop)
    {
        if (m_Hooks.openBuyCoinPanel) m_Hooks.openBuyCoinPanel();
        if (m_Hooks.showTip) m_Hooks.showTip("No.Coins");
    }
    if (decision != BuyPropDecision::Buy) return decision;
    const int itemId = m_Model.m_ItemID, goodId = m_Model.m_GoodId;
    BuyPropHooks hooks = m_Hooks;
    m_Press.Press(
        [hooks, itemId, goodId](PanelPress::Done done)
        {
            if (hooks.buyPropItem) hooks.buyPropItem(itemId, goodId, 1, std::move(done));
        },
        [hooks, itemId]
        {
            if (hooks.closePanel) hooks.closePanel();
            if (hooks.buySuccessSelect) hooks.buySuccessSelect(itemId);
        },
        [hooks](int code)
        {
            if (hooks.showTip) hooks.showTip(BuyPropFailureTip(code));
        });
    return decision;
}

} // namespace Orvik::Level
