/*
 * Carries a coin purchase through a chain of callbacks: a press checks the coins, requests the
 * item, then spends it, and the final step closes the panel and fires the add-moves event.
 * m_IsClick holds off presses while a request is out, m_PaidNotUsed sends the next press straight
 * to the use step, and m_Done blocks presses after success. The callbacks hold a lifetime token
 * and return early once it has expired.
 */
#include "level/result/AddMovesPurchase.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Level
{

// An index above 5 uses the row of 5, so 8 looks up type 5. m_Price is built from m_Goods and
// m_TryAgainCount, so both must stay declared before it in the class.
AddMovesPurchase::AddMovesPurchase(AddMovesServices services, std::vector<AddMovesGoods> goods, int offerIndex,
                                   int analyticsTag, bool successSound)
    : m_Services(std::move(services)), m_Goods(std::move(goods)), m_TryAgainCount(std::min(offerIndex, 5)),
      m_Price(FailChainRules::LookUpPrice(m_Goods, m_TryAgainCount)), m_Tag(analyticsTag), m_SuccessSound(successSound)
{
}

void AddMovesPurchase::BuyItemAddStep()
{
    if (m_IsClick || m_Done) return;
    if (m_PaidNotUsed)
    {
        UseBought();
        return;
    }
    const bool inGame = m_Services.InGame();
    // The price is read again at the press, as the table may have been reloaded.
    const int price = FailChainRules::LookUpPrice(m_Goods, m_TryAgainCount).Price;
    if (FailChainRules::NeedsShop(inGame, m_Services.Coins(), price))
    {
        m_Services.OpenBuyCoinPanel();
        return;
    }
    if (m_Price.GoodId == 0)
    {
        // No goods row for this offer: nothing to buy, and no request for goods 0.
        Platform::Log::Error("AddStep: no goods row of type {}", m_TryAgainCount);
        return;
    }
    m_IsClick = true;
    auto alive = m_Lifetime.Token();
    m_Services.BuyPropItem(
        FailChainRules::PropId, m_Price.GoodId, 1,
        [this, alive]
        {
            if (alive.expired()) return;
            if (m_SuccessSound) m_Services.PlaySound(9);
            if (m_Services.InGame())
            {
                // Set before the use starts and cleared when it succeeds; after a failed use it
                // sends the next press to UseBought without a second charge.
                m_PaidNotUsed = true;
                UseBought();
            }
            else
            {
                Granted(true);
            }
        },
        [this, alive](bool)
        {
            if (alive.expired()) return;
            m_IsClick = false;
        });
}

void AddMovesPurchase::UseBought()
{
    // A retry arrives here with the flag cleared, so it is set again.
    m_IsClick = true;
    auto alive = m_Lifetime.Token();
    m_Services.UsePropItem(
        {FailChainRules::PropId},
        [this, alive]
        {
            if (alive.expired()) return;
            m_PaidNotUsed = false;
            Granted(true);
        },
        [this, alive]
        {
            if (alive.expired()) return;
            Platform::Log::Warning("AddStep: the bought +5 was not used; the next press tries again");
            m_IsClick = false;
        });
}

void AddMovesPurchase::AddStep()
{
    if (m_IsClick || m_Done) return;
    m_Services.PlaySound(9);
    m_IsClick = true;
    auto alive = m_Lifetime.Token();
    m_Services.UsePropItem(
        {FailChainRules::PropId},
        [this, alive]
        {
            if (alive.expired()) return;
            Granted(false);
        },
        [this, alive]
        {
            if (alive.expired()) return;
            m_IsClick = false;
        });
}

void AddMovesPurchase::Granted(bool tag)
{
    // True for a bought item, false for an owned one, which is not reported.
    if (tag) m_Services.AddStepNum(m_Tag);
    m_Done = true;
    m_IsClick = false;
    // Closing the panel may end this object: the last step runs on a copy.
    auto fireAddStep = m_Services.FireAddStep;
    m_Services.Close();
    fireAddStep();
}

} // namespace Orvik::Level
