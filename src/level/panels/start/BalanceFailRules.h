#pragma once
// The no-lives panel's rules: the next-life countdown, the lives pack on offer, the coin
// refill, and a purchase flow that counts only its own pack's result and keeps waiting for
// the confirmation panel to close however many other panels close first.

#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik::Level
{

// The text for a pack's discount tag; the empty text leaves the panel's own.
std::string LifePackDiscountText(int discountTag);

struct LifePackRow
{
    int Id = 0;
    int ShopId = 0;
    int DiscountTag = 0;
    int Order = 0;
};
// The rows by Order; the first whose shop entry is not bought yet, else the last. False with
// no rows.
bool ChooseLifePack(std::vector<LifePackRow> rows, const std::function<bool(int shopId)>& isBought,
                    LifePackRow& chosen);
// Offered only with condition 37, no lives and outside review.
inline bool LifePackOffered(bool condition37, int energy, bool inReview)
{
    return condition37 && energy == 0 && !inReview;
}
// The in-level props (3004 to 3007) of the pack's rewards, in order.
std::vector<int> LifePackPropIds(const std::vector<int>& rewardItemIds);

enum class RefillDecision : int
{
    Full = 0,     // "Life.Tip_1" and sound 8
    OpenShop = 1, // "buyLife" result 0 and the shop
    Buy = 2,      // the buy request for goods 11001
};
RefillDecision DecideRefill(int energy, int cap, int64_t coins, int price);

// The lives pack purchase in flight.
class LifePackPurchase
{
public:
    enum class PayResult : int
    {
        Success = 0,
        Failed = 1,
        Canceled = 2,
        Unknown = 3,
    };
    // A second press while one purchase runs is ignored.
    bool Press(int shopId);
    // A store result; results of other purchases are ignored (returns false).
    bool OnBuyShopItem(int shopId, PayResult result);
    // A panel closed; returns true when it was the confirmation (UIName 72) and the lives
    // count-up should play.
    bool OnPanelClosed(int uiName);
    // The count-up ended.
    void CountUpDone() { m_Buying = false; }

    bool buying() const { return m_Buying; }
    bool waitingConfirm() const { return m_WaitConfirm; }

private:
    int m_ShopId = 0;
    bool m_Buying = false;
    bool m_Pending = false;
    bool m_WaitConfirm = false;
};

} // namespace Orvik::Level

namespace Orvik::Level
{

// The coin refill once the coins suffice: the buy request for goods 11001, the "buyLife"
// result reported by the answer (1 on success, 0 on failure), the panel closed at once.
#define LIFE_REFILL_HOOKS(X)                                                                                           \
    X(buy,                                                                                                             \
      void(std::function<void()> success,                                                                              \
           std::function<void(int code)> failed)) /* Sends the buy request; exactly one of the two callbacks runs. */  \
    X(trackBuyLife, void(int result))                                                                                  \
    X(closePanel, void())                                                                                              \
    X(granted, void()) /* full lives, sound 9, the coins charged */                                                    \
    X(showError, void(int code))

struct LifeRefillHooks
{
    SEAM_TABLE(LifeRefillHooks, LIFE_REFILL_HOOKS)
};
void SendLifeRefill(const LifeRefillHooks& hooks);

} // namespace Orvik::Level

namespace Orvik::Level
{

// What a lives change redraws. `before` is the change event's lives before the change.
class BalanceFailView
{
public:
    struct Draw
    {
        bool drawn = false;     // false while a pack's count-up runs
        std::string title;      // "Life.Board_3" in a level, else "Life.Board_1"
        int num = 0;            // lives shown
        bool infoShown = false; // lives below the cap
        std::string time;       // "Life.Board_4" at full lives, else the countdown
        bool countdown = false;
        bool refillOff = false; // full lives: a refill can only say so, its button greyed
    };

    // ChangeEnergyEventArgs; nextLifeRemainingMs is the lives clock's (player/LivesClock.h).
    Draw InitView(int before, int energy, int cap, bool inLevel, bool buying, int64_t nextLifeRemainingMs);
    // One countdown step, the same second the town's lives button shows; true when the life is due (in a level the
    // panel then asks for the lives earned with SendChangeEnergy(5); in the town the town's timer does it).
    bool SetAnim(int64_t nextLifeRemainingMs, std::string& time) const;
    int beforeEnergy() const { return m_BeforeEnergy; }

private:
    int m_BeforeEnergy = 0;
};

// Lives flying in after a pack: d = lives now - lives before, nothing when below 1.
inline int LifeCountUp(int energyNow, int beforeEnergy)
{
    const int d = energyNow - beforeEnergy;
    return d < 1 ? 0 : d;
}

} // namespace Orvik::Level
