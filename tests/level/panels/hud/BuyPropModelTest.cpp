/*
 * Checks the rules behind the purchase panel without opening it. BuyPropModel::Make looks for the
 * goods row that sells an item and marks the model invalid when there is none; DecideBuyProp then
 * turns that model, the scene and the coins into one decision. The goods list is built here, so
 * its prices do not depend on the shipped table.
 */
#include "level/panels/hud/BuyPropModel.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

const std::vector<PanelGoodsRow> kGoods = {
    {.Id = 11001, .Coin = 900, .Item = {{1005, 1}}},
    {.Id = 11010, .Coin = 200, .Item = {{3004, 3}}},
    {.Id = 11011, .Coin = 250, .Item = {{3005, 1}}},
};

TEST(BuyPropModel, PriceAndItemsPerPurchaseFromTheGoodsRow)
{
    const BuyPropModel hammer = BuyPropModel::Make(3004, kGoods);
    EXPECT_TRUE(hammer.valid);
    EXPECT_EQ(hammer.m_GoodId, 11010);
    EXPECT_EQ(hammer.m_Cost, 200);
    EXPECT_EQ(hammer.m_BuyNum, 3);
}

TEST(BuyPropModel, BoosterWithoutGoodsIsRefused)
{
    // None of these ids is sold by a row of kGoods. The amount still reads 1 and the cost 0, so
    // valid has to be consulted: going by the cost alone, a million coins would seem to be enough.
    for (int item : {3006, 1001, 0})
    {
        const BuyPropModel model = BuyPropModel::Make(item, kGoods);
        EXPECT_FALSE(model.valid) << item;
        EXPECT_EQ(model.m_Cost, 0) << item;
        EXPECT_EQ(model.m_BuyNum, 1) << item;
        EXPECT_EQ(DecideBuyProp(model, true, 1000000), BuyPropDecision::Refused) << item;
    }
}

TEST(BuyPropModel, BuyDecision)
{
    const BuyPropModel row = BuyPropModel::Make(3005, kGoods);
    struct Case
    {
        bool game;
        int64_t coins;
        BuyPropDecision expected;
    };
    // The price is 250: exactly that many coins buy, and 249 open the shop. Outside the game scene
    // the coins are not compared, so even 0 goes on to buy.
    const Case cases[] = {
        {.game = true, .coins = 250, .expected = BuyPropDecision::Buy},
        {.game = true, .coins = 249, .expected = BuyPropDecision::OpenShop},
        {.game = false, .coins = 0, .expected = BuyPropDecision::Buy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideBuyProp(row, c.game, c.coins), c.expected) << c.coins;
}

TEST(BuyPropModel, CoinCounterAndFailureTips)
{
    // Automatic sizing covers five to eight digits, 10000 to 99999999. From 100000000 the text is
    // shortened to 100M+ and needs no sizing.
    const std::tuple<int64_t, const char*, bool> cases[] = {
        {9999, "9999", false}, {10000, "10000", true}, {99999999, "99999999", true}, {100000000, "100M+", false}};
    for (const auto& [coins, text, autoSize] : cases)
    {
        EXPECT_EQ(CoinCounter(coins).text, text);
        EXPECT_EQ(CoinCounter(coins).autoSize, autoSize) << coins;
    }
    EXPECT_EQ(BuyPropFailureTip(20112), "No.Coins");
    EXPECT_EQ(BuyPropFailureTip(110), "error_code_110");
    EXPECT_EQ(BuyPropTipIndex(1), 1);
    EXPECT_EQ(BuyPropTipIndex(4), 2);
}

} // namespace
} // namespace Orvik::Level
