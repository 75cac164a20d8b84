#pragma once
// The coin purchase of five more moves, shared by the add-moves offer and the continue panel:
// the price row, the shop on a shortage, the buy request, then the use of the bought item.
// One request per press: presses while one is out are ignored. A purchase whose use failed
// is kept: the next press only retries the use, so paid coins never go without moves.

#include "level/result/FailChainRules.h"
#include "platform/core/Lifetime.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <vector>

namespace Orvik::Level
{

#define ADD_MOVES_SERVICES(X)                                                                                          \
    X(InGame, bool()) /* the Game scene type: server requests and the coin check */                                    \
    X(Coins, int64_t())                                                                                                \
    X(OpenBuyCoinPanel, void())                                                                                        \
    X(BuyPropItem,                                                                                                     \
      void(int propId, int goodId, int num, std::function<void()> success, std::function<void(bool)> failed))          \
    X(UsePropItem, void(const std::vector<int>& items, std::function<void()> success, std::function<void()> failed))   \
    X(AddStepNum, void(int))                                                                                           \
    X(PlaySound, void(int))                                                                                            \
    X(FireAddStep, void()) /* MatchGameEventArgs operation 5, queued */                                                \
    X(Close, void())
struct AddMovesServices
{
    SEAM_TABLE(AddMovesServices, ADD_MOVES_SERVICES)
};

class AddMovesPurchase
{
public:
    // analyticsTag: 5 on the add-moves offer, 51 on the continue panel; successSound: the
    // offer plays sound 9 when the purchase succeeds, the continue panel plays none.
    AddMovesPurchase(AddMovesServices services, std::vector<AddMovesGoods> goods, int offerIndex, int analyticsTag,
                     bool successSound);

    void BuyItemAddStep(); // PlayOnBtn
    void AddStep();        // PlayBtn: spend an owned +5

    int m_GoodId() const { return m_Price.GoodId; }
    int Price() const { return m_Price.Price; }
    bool IsClick() const { return m_IsClick; }
    bool PaidNotUsed() const { return m_PaidNotUsed; }

private:
    void UseBought();
    void Granted(bool tag);

    AddMovesServices m_Services;
    std::vector<AddMovesGoods> m_Goods;
    int m_TryAgainCount;
    FailChainRules::AddMovesPrice m_Price;
    int m_Tag;
    bool m_SuccessSound;
    bool m_IsClick = false;
    bool m_PaidNotUsed = false;
    bool m_Done = false;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
