/*
 * Holds the decisions behind the lives panel, apart from its widgets: which pack to offer, what a
 * refill tap does, how far a pack purchase has come and what a redraw shows. A purchase goes from
 * Press to OnBuyShopItem to OnPanelClosed, each refusing input that does not fit the state so far,
 * and CountUpDone then frees it. BalanceFailView returns its answer as a Draw for the caller to
 * put on screen.
 */
#include "level/panels/start/BalanceFailRules.h"

#include "platform/core/SeamAudit.h"
#include "player/LivesClock.h"

#include <algorithm>

namespace Orvik::Level
{

// The tag and the number in the key add up to 100: tag 40 gives 60, and tag 70 gives 30.
std::string LifePackDiscountText(int discountTag)
{
    switch (discountTag)
    {
    case 40:
        return "Refill.Package.60";
    case 50:
        return "Refill.Package.50";
    case 70:
        return "Refill.Package.30";
    default:
        return {};
    }
}

bool ChooseLifePack(std::vector<LifePackRow> rows, const std::function<bool(int shopId)>& isBought, LifePackRow& chosen)
{
    if (rows.empty()) return false;
    // The sort is stable, so rows with an equal Order keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LifePackRow& x, const LifePackRow& y) { return x.Order < y.Order; });
    for (const LifePackRow& row : rows)
        if (!isBought || !isBought(row.ShopId))
        {
            chosen = row;
            return true;
        }
    chosen = rows.back();
    return true;
}

std::vector<int> LifePackPropIds(const std::vector<int>& rewardItemIds)
{
    std::vector<int> ids;
    for (int id : rewardItemIds)
        if (id >= 3004 && id <= 3007) ids.push_back(id);
    return ids;
}

// With a cap of 5 and a price of 100, 5 lives are Full whatever the coins, 4 lives with 99 coins
// open the shop, and 4 lives with 100 coins buy.
RefillDecision DecideRefill(int energy, int cap, int64_t coins, int price)
{
    if (energy >= cap) return RefillDecision::Full;
    if (coins < price) return RefillDecision::OpenShop;
    return RefillDecision::Buy;
}

bool LifePackPurchase::Press(int shopId)
{
    if (m_Buying) return false;
    m_ShopId = shopId;
    m_Buying = true;
    m_Pending = true;
    return true;
}

bool LifePackPurchase::OnBuyShopItem(int shopId, PayResult result)
{
    if (!m_Pending || shopId != m_ShopId) return false;
    m_Pending = false;
    // Only success keeps the purchase going; another result frees it for a new press.
    m_Buying = result == PayResult::Success;
    m_WaitConfirm = m_Buying;
    return true;
}

bool LifePackPurchase::OnPanelClosed(int uiName)
{
    if (!m_WaitConfirm || uiName != 72) return false;
    m_WaitConfirm = false;
    return true;
}

} // namespace Orvik::Level

namespace Orvik::Level
{

void SendLifeRefill(const LifeRefillHooks& hooks)
{
    const Platform::SeamInstance<LifeRefillHooks> listed(hooks, "SendLifeRefill");
    if (SEAM(hooks, buy).Ready())
    {
        // The hooks are copied: the panel is closed before the answer comes.
        LifeRefillHooks copy = hooks;
        hooks.buy(
            [copy]
            {
                SEAM(copy, trackBuyLife)(1);
                SEAM(copy, granted)();
            },
            [copy](int code)
            {
                SEAM(copy, trackBuyLife)(0);
                SEAM(copy, showError)(code);
            });
    }
    SEAM(hooks, closePanel)();
}

} // namespace Orvik::Level

namespace Orvik::Level
{

BalanceFailView::Draw BalanceFailView::InitView(int before, int energy, int cap, bool inLevel, bool buying,
                                                int64_t nextLifeRemainingMs)
{
    // Noted ahead of the buying check, so lives that fill up during a purchase are recorded
    // although nothing is drawn.
    if (energy >= cap && before != cap) m_BeforeEnergy = before;
    Draw draw;
    if (buying) return draw;
    draw.drawn = true;
    draw.title = inLevel ? "Life.Board_3" : "Life.Board_1";
    draw.num = energy;
    if (energy >= cap)
    {
        draw.time = "Life.Board_4";
        draw.refillOff = true;
        return draw;
    }
    draw.infoShown = true;
    draw.countdown = !SetAnim(nextLifeRemainingMs, draw.time);
    return draw;
}

bool BalanceFailView::SetAnim(int64_t nextLifeRemainingMs, std::string& time) const
{
    time = MinutesSecondsText(CountdownSecondsShown(nextLifeRemainingMs));
    // At 0 ms the life is not yet due; at -1 it is.
    return nextLifeRemainingMs < 0;
}

} // namespace Orvik::Level
