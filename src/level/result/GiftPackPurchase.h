#pragma once
// The store purchase of the pack beside the add-moves offer. One purchase at a time, and a
// result counts only when it is for the pack this panel asked for while it waits: another
// panel's purchase, a second result or one arriving after the panel closed grants nothing.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/core/Lifetime.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <vector>

namespace Orvik::Level
{

enum class PayResult
{
    Success = 0,
    Failed = 1,
    Canceled = 2,
    Unknown = 3,
};

#define GIFT_PACK_PURCHASE_SERVICES(X)                                                                                 \
    X(SendBuyRequestById, void(int shopId))                                                                            \
    X(TrackClickProduct, void(int shopId)) /* "g_shop" "clickProduct"; may throw */                                    \
    X(FireBuyIceBags, void())                                                                                          \
    X(FireAddStep, void())                                                                                             \
    X(OpenLevelGetRewardPanel, void(const std::vector<SingleArrayItemInfoRef>&))                                       \
    X(CloseAddStepPanel, void())                                                                                       \
    X(OpenPayFailedPanel, void())      /* with "Shop.Board_7" and "Shop.Board_8" */                                    \
    X(OpenPurchaseFailedPanel, void()) /* without data */

struct GiftPackPurchaseServices
{
    SEAM_TABLE(GiftPackPurchaseServices, GIFT_PACK_PURCHASE_SERVICES)
};

class GiftPackPurchase
{
public:
    GiftPackPurchase(GiftPackPurchaseServices services, int shopId, std::vector<SingleArrayItemInfoRef> claimItems);

    bool Buy(); // false while a purchase is out or after the pack was bought
    // The handler of the store's result; answers whether it was this panel's.
    bool BuyOver(int resultShopId, PayResult result);
    bool Pending() const { return m_Pending; }

private:
    GiftPackPurchaseServices m_Services;
    Platform::SeamInstance<GiftPackPurchaseServices> m_Listed{m_Services, "GiftPackPurchase"};
    int _shopId;
    std::vector<SingleArrayItemInfoRef> m_ClaimItems;
    bool m_Pending = false;
    bool m_Bought = false;
};

} // namespace Orvik::Level
