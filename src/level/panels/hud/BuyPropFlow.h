#pragma once
// The buy-booster panel's buy button: the coin check, one purchase at a time, and on success
// the panel closed before the bought booster is announced (its button then arms it).

#include "level/panels/PanelPress.h"
#include "level/panels/hud/BuyPropModel.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>

namespace Orvik::Level
{

#define BUY_PROP_HOOKS(X)                                                                                              \
    X(buyPropItem,                                                                                                     \
      void(int itemId, int goodId, int num,                                                                            \
           PanelPress::Done done)) /* LevelHelperBridge.BuyPropItem for one unit: done(ok, failure code). */           \
    X(openBuyCoinPanel, void())                                                                                        \
    X(showTip, void(const std::string& key))                                                                           \
    X(closePanel, void())                                                                                              \
    X(buySuccessSelect, void(int itemId)) /* BuySuccessSelectEventArgs */

struct BuyPropHooks
{
    SEAM_TABLE(BuyPropHooks, BUY_PROP_HOOKS)
};

class BuyPropFlow
{
public:
    BuyPropFlow(BuyPropModel model, BuyPropHooks hooks) : m_Model(std::move(model)), m_Hooks(std::move(hooks)) {}

    // The buy button; returns what it did.
    BuyPropDecision CheckMoneyEnough(bool isGameScene, int64_t coins);
    void OnClose() { m_Press.Cancel(); }
    bool pending() const { return m_Press.pending(); }

private:
    BuyPropModel m_Model;
    BuyPropHooks m_Hooks;
    Platform::SeamInstance<BuyPropHooks> m_Listed{m_Hooks, "BuyPropFlow"};
    PanelPress m_Press;
};

} // namespace Orvik::Level
