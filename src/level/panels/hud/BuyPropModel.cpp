/*
 * Builds the data of the buy-booster panel from the goods rows and settles, without touching a
 * widget, what a press does and which tip a failure shows. Make maps the item to its goods id and
 * takes price and count from that one row. DecideBuyProp relies on the valid flag that Make sets,
 * so a model that was not filled is refused.
 */
#include "level/panels/hud/BuyPropModel.h"

#include "config/Constant.h"
#include "platform/core/Log.h"

namespace Orvik::Level
{

BuyPropModel BuyPropModel::Make(int itemId, const std::vector<PanelGoodsRow>& goods)
{
    BuyPropModel model;
    model.m_ItemID = itemId;
    model.m_GoodId = Constant::GetGoodIdByItemID(itemId);
    const PanelGoodsRow* row = nullptr;
    for (const PanelGoodsRow& g : goods)
        if (g.Id == model.m_GoodId)
        {
            row = &g;
            break;
        }
    // Another row standing in would show another item's count at price 0.
    if (!row)
    {
        Platform::Log::Error("BuyPropPanel: no goods for item {}", itemId);
        return model;
    }
    model.valid = true;
    model.m_Cost = row->Coin;
    // A row can hold several items. Only the count of the requested one is taken, the last match
    // wins, and without a match m_BuyNum stays 1.
    for (const auto& [id, num] : row->Item)
        if (id == itemId) model.m_BuyNum = num;
    return model;
}

CoinCounterText CoinCounter(int64_t coins)
{
    CoinCounterText counter;
    counter.autoSize = coins > 9999 && coins < 100000000;
    counter.text = coins >= 100000000 ? std::string("100M+") : std::to_string(coins);
    return counter;
}

BuyPropDecision DecideBuyProp(const BuyPropModel& model, bool isGameScene, int64_t coins)
{
    if (!model.valid) return BuyPropDecision::Refused;
    // Having exactly the price is enough: 90 coins against a cost of 90 leaves 0 and buys. Outside
    // the Game scene type the coins are not looked at.
    if (isGameScene && coins - model.m_Cost < 0) return BuyPropDecision::OpenShop;
    return BuyPropDecision::Buy;
}

std::string BuyPropFailureTip(int code)
{
    if (code == 20112) return "No.Coins";
    return "error_code_" + std::to_string(code);
}

} // namespace Orvik::Level
