/*
 * Carries out a press of the buy button. DecideBuyProp picks the outcome: a shortage of coins
 * opens the shop with a tip, and a purchase is handed to m_Press together with its success and
 * failure steps.
 */
#include "level/panels/hud/BuyPropFlow.h"

#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

BuyPropDecision BuyPropFlow::CheckMoneyEnough(bool isGameScene, int64_t coins)
{
    const BuyPropDecision decision = DecideBuyProp(m_Model, isGameScene, coins);
    if (decision == BuyPropDecision::OpenShop)
    {
        SEAM(m_Hooks, openBuyCoinPanel)();
        SEAM(m_Hooks, showTip)("No.Coins");
    }
    if (decision != BuyPropDecision::Buy) return decision;
    const int itemId = m_Model.m_ItemID, goodId = m_Model.m_GoodId;
    // The callbacks hold copies of the hooks and ids, so buySuccessSelect does not depend on this
    // object after closePanel has run.
    BuyPropHooks hooks = m_Hooks;
    m_Press.Press(
        [hooks, itemId, goodId](PanelPress::Done done)
        {
            SEAM(hooks, buyPropItem)
            (itemId, goodId, 1, std::move(done));
        },
        [hooks, itemId]
        {
            SEAM(hooks, closePanel)();
            SEAM(hooks, buySuccessSelect)(itemId);
        },
        [hooks](int code)
        {
            SEAM(hooks, showTip)
            (BuyPropFailureTip(code));
        });
    // Buy says only that the press was handed over; how the purchase went reaches the player
    // through the callbacks.
    return decision;
}

} // namespace Orvik::Level
