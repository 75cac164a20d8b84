/*
 * Drives a gift pack purchase from the button press to the pay result and checks which services
 * run, and in what order. Recorder() supplies services that append a line to a Log, which the
 * tests compare or count. A result counts only while a Buy() is pending; success uses the purchase
 * up, while the other codes tried here free the button again.
 */
#include "level/result/GiftPackPurchase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvik::Level
{
namespace
{

using Log = std::vector<std::string>;

// The callbacks hold a reference to the log, so the log must outlive the services and any purchase
// built from them. That is why the tests declare it first.
GiftPackPurchaseServices Recorder(Log& log)
{
    GiftPackPurchaseServices s;
    s.SendBuyRequestById = [&log](int id) { log.push_back("buy " + std::to_string(id)); };
    s.TrackClickProduct = [](int) { throw std::runtime_error("no analytics"); }; // logged, never stops the buy
    s.FireBuyIceBags = [&log] { log.push_back("BuyIceBags"); };
    s.FireAddStep = [&log] { log.push_back("AddStep"); };
    s.OpenLevelGetRewardPanel = [&log](const std::vector<SingleArrayItemInfoRef>& items)
    { log.push_back("rewards " + std::to_string(items.size())); };
    s.CloseAddStepPanel = [&log] { log.push_back("close"); };
    s.OpenPayFailedPanel = [&log] { log.push_back("pay failed"); };
    s.OpenPurchaseFailedPanel = [&log] { log.push_back("purchase failed"); };
    return s;
}

TEST(GiftPackPurchaseTest, ResultsByPayCode)
{
    // The whole log is compared, so order and extra calls matter as well. "rewards 2" is the
    // number of items given to the constructor, passed on after the moves are granted and before
    // the panel closes.
    struct Case
    {
        PayResult result;
        Log expected;
        bool buyAgain; // the button works again afterwards
    } cases[] = {
        {.result = PayResult::Success,
         .expected = {"buy 11", "BuyIceBags", "AddStep", "rewards 2", "close"},
         .buyAgain = false},
        {.result = PayResult::Failed, .expected = {"buy 11", "pay failed"}, .buyAgain = true},
        {.result = PayResult::Canceled, .expected = {"buy 11", "purchase failed"}, .buyAgain = true},
        {.result = PayResult::Unknown, .expected = {"buy 11"}, .buyAgain = true},
    };
    for (const auto& c : cases)
    {
        Log log;
        GiftPackPurchase purchase(Recorder(log), 11,
                                  {SingleArrayItemInfoRef("1001,500"), SingleArrayItemInfoRef("3001,1")});
        EXPECT_TRUE(purchase.Buy());
        EXPECT_TRUE(purchase.BuyOver(11, c.result));
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.result);
        // Runs after the log comparison because a Buy() that works again adds a second "buy 11".
        EXPECT_EQ(purchase.Buy(), c.buyAgain) << static_cast<int>(c.result);
    }
}

TEST(GiftPackPurchaseTest, OnlyItsOwnPendingPurchaseGrantsMoves)
{
    Log log;
    GiftPackPurchase purchase(Recorder(log), 11, {});
    EXPECT_FALSE(purchase.BuyOver(11, PayResult::Success)); // nothing asked yet
    EXPECT_TRUE(purchase.Buy());
    EXPECT_FALSE(purchase.Buy());                           // a second press while waiting
    EXPECT_FALSE(purchase.BuyOver(12, PayResult::Success)); // another panel's purchase
    EXPECT_TRUE(purchase.BuyOver(11, PayResult::Success));
    EXPECT_FALSE(purchase.BuyOver(11, PayResult::Success)); // a repeated result: no second +5
    // Of the four BuyOver calls only the one for shop 11 during the wait is accepted, so the moves
    // are granted once; the second press sends no request either.
    EXPECT_EQ(std::count(log.begin(), log.end(), "AddStep"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "buy 11"), 1);
}

} // namespace
} // namespace Orvik::Level
