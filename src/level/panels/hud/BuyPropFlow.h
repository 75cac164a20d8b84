#pragma once
// The buy-booster panel's buy button: the coin check, one purchase at a time, and on success
// the panel closed before the bought booster is announced (its button then arms it).

#include "level/panels/PanelPress.h"
#include "level/panels/hud/BuyPropModel.h"

#include <functional>
#include <string>

namespace Orvik::Level
{

struct BuyPropHooks
{
    // LevelHelperBridge.BuyPropItem for one unit: done(ok, failure code).
    std::function<void(int itemId, int goodId, int num, PanelPress::Done done)> buyPropItem;
    std::function<void()> openBuyCoinPanel;
    std::function<void(const std::string& key)> showTip;
    std::function<void()> closePanel;
    std::function<void(int itemId)> buySuccessSelect; // BuySuccessSelectEventArgs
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
    PanelPress m_Press;
};

} // namespace Orvik::Level
