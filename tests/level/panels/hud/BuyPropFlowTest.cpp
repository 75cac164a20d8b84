/*
 * Follows a booster purchase from the button press to its answer. CheckMoneyEnough either sends a
 * request through the hooks or opens the coin shop, and the answer decides between closing the
 * panel and showing a tip. The hooks write to one log and the answer callback is kept, so a case
 * plays the reply itself and then checks the order of everything that happened.
 */
#include "level/panels/hud/BuyPropFlow.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

struct BuyFixture
{
    std::vector<std::string> log;
    PanelPress::Done answer;
    // Goods 11010 sells three of item 3004 for 200 coins. The hooks capture this, so a BuyFixture
    // must stay where it was built and not be copied.
    BuyPropFlow flow{BuyPropModel::Make(3004, {{11010, 200, {{3004, 3}}}}), Hooks()};

    BuyPropHooks Hooks()
    {
        BuyPropHooks h;
        h.buyPropItem = [this](int item, int goods, int num, PanelPress::Done done)
        {
            log.push_back("buy " + std::to_string(item) + " " + std::to_string(goods) + " x" + std::to_string(num));
            answer = std::move(done);
        };
        h.openBuyCoinPanel = [this] { log.push_back("shop"); };
        h.showTip = [this](const std::string& key) { log.push_back("tip " + key); };
        h.closePanel = [this] { log.push_back("close"); };
        h.buySuccessSelect = [this](int item) { log.push_back("select " + std::to_string(item)); };
        return h;
    }
};

TEST(BuyPropFlow, SuccessClosesBeforeTheBoosterIsAnnounced)
{
    BuyFixture f;
    EXPECT_EQ(f.flow.CheckMoneyEnough(true, 200), BuyPropDecision::Buy);
    f.flow.CheckMoneyEnough(true, 200); // a second press while the first is pending
    f.answer(true, 0);
    // The second press left no line. The x1 counts purchases, not items: one purchase of this row
    // brings three boosters.
    EXPECT_EQ(f.log, (std::vector<std::string>{"buy 3004 11010 x1", "close", "select 3004"}));
}

TEST(BuyPropFlow, FailureShowsItsCodeAndTheButtonWorksAgain)
{
    BuyFixture f;
    f.flow.CheckMoneyEnough(true, 500);
    f.answer(false, 110);
    EXPECT_FALSE(f.flow.pending());
    f.flow.CheckMoneyEnough(true, 500);
    f.answer(false, 20112);
    // Code 20112 has a tip of its own, while 110 gets the generic key with the code appended.
    // Neither failure closes the panel, so the player can press again.
    EXPECT_EQ(f.log, (std::vector<std::string>{"buy 3004 11010 x1", "tip error_code_110", "buy 3004 11010 x1",
                                               "tip No.Coins"}));
}

TEST(BuyPropFlow, WithoutTheCoinsTheShopOpens)
{
    BuyFixture f;
    // One coin short of the price of 200, so nothing is sent.
    EXPECT_EQ(f.flow.CheckMoneyEnough(true, 199), BuyPropDecision::OpenShop);
    EXPECT_EQ(f.log, (std::vector<std::string>{"shop", "tip No.Coins"}));
}

} // namespace
} // namespace Orvik::Level
