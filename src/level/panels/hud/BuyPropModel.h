#pragma once
// The buy-booster panel's model: the booster's goods, price and items per purchase, the coin
// counter text, and what the buy button does. A booster without goods is refused.

#include <string>
#include <utility>
#include <vector>

namespace Orvik::Level
{

struct PanelGoodsRow
{
    int Id = 0;
    int Coin = 0;
    std::vector<std::pair<int, int>> Item; // (item id, count)
};

struct BuyPropModel
{
    int m_ItemID = 0;
    int m_GoodId = -1;
    int m_Cost = 0;
    int m_BuyNum = 1;
    bool valid = false; // false: no goods row sells this booster; the panel does not open

    // Init and the view's reading of the goods table.
    static BuyPropModel Make(int itemId, const std::vector<PanelGoodsRow>& goods);
};

// The coin counter: "100M+" from 100000000, auto-size only for 9999 < coins < 100000000.
struct CoinCounterText
{
    std::string text;
    bool autoSize = false;
};
CoinCounterText CoinCounter(int64_t coins);

enum class BuyPropDecision : int
{
    Refused = 0,  // unknown goods
    OpenShop = 1, // Game scene type without the coins: the shop and "No.Coins"
    Buy = 2,      // one unit of the goods through the level helpers
};
BuyPropDecision DecideBuyProp(const BuyPropModel& model, bool isGameScene, int64_t coins);

// The tip shown for a failed purchase: "No.Coins" for want of coins (20112), else the error
// key of the code.
std::string BuyPropFailureTip(int code);

// The description shown by difficulty: TipTxt0, TipTxt1, else TipTxt2.
inline int BuyPropTipIndex(int difficulty)
{
    return difficulty == 0 ? 0 : difficulty == 1 ? 1 : 2;
}

} // namespace Orvik::Level
