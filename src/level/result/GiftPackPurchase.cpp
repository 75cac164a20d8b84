/*
 * Runs one pack purchase from the request to the store's answer. Buy raises the pending flag and
 * BuyOver lowers it, and a result is acted on only between the two. A success also marks the pack
 * as bought, which blocks further requests; after the other results Buy can be called again.
 */
#include "level/result/GiftPackPurchase.h"

#include "level/result/GiftPackChooser.h"
#include "platform/core/Log.h"

#include <exception>

namespace Orvik::Level
{

GiftPackPurchase::GiftPackPurchase(GiftPackPurchaseServices services, int shopId,
                                   std::vector<SingleArrayItemInfoRef> claimItems)
    : m_Services(std::move(services)), _shopId(shopId), m_ClaimItems(std::move(claimItems))
{
}

bool GiftPackPurchase::Buy()
{
    if (m_Pending || m_Bought) return false;
    // Raised before the request, so a result that arrives during the call is still accepted.
    m_Pending = true;
    m_Services.SendBuyRequestById(_shopId);
    // The request is already out, so an exception from tracking is logged and Buy still answers
    // true.
    try
    {
        m_Services.TrackClickProduct(_shopId);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {}", e.what());
    }
    return true;
}

bool GiftPackPurchase::BuyOver(int resultShopId, PayResult result)
{
    if (!GiftPackChooser::IsOwnPurchase(m_Pending, _shopId, resultShopId)) return false;
    // Lowered before the services run, so a repeated result is refused even if it arrives from
    // inside one of them.
    m_Pending = false;
    switch (result)
    {
    case PayResult::Success:
        m_Bought = true;
        m_Services.FireBuyIceBags();
        m_Services.FireAddStep();
        m_Services.OpenLevelGetRewardPanel(m_ClaimItems);
        m_Services.CloseAddStepPanel();
        break;
    case PayResult::Failed:
        m_Services.OpenPayFailedPanel();
        break;
    case PayResult::Canceled:
        m_Services.OpenPurchaseFailedPanel();
        break;
    case PayResult::Unknown:
        break;
    }
    return true;
}

} // namespace Orvik::Level
