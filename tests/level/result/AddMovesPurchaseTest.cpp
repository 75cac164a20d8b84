/*
 * Follows the purchase of extra moves from the button press through buying, using and the final
 * step event. The fake shop logs each request and stores its callbacks, so a test can answer, fail
 * or delay them. The normal path is buy, use, tag, close, then AddStep, and the tests compare that
 * order exactly. They also cover a second press, a failed use after payment and an answer that
 * arrives once the purchase object is gone.
 */
#include "level/result/AddMovesPurchase.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Orvik::Level
{
namespace
{

// Records what the purchase asked for; the test answers the pending requests by hand.
struct FakeShop
{
    bool inGame = true;
    int64_t coins = 1000;
    std::vector<std::string> log;
    // Empty until the matching request is made, so a test must check them before calling unless it
    // knows the request went out.
    std::function<void()> buyOk, useOk, useFailed;
    std::function<void(bool)> buyFailed;

    // The lambdas capture this shop, so it must outlive the purchase that holds them; the tests
    // declare it first.
    AddMovesServices Services()
    {
        AddMovesServices s;
        s.InGame = [this] { return inGame; };
        s.Coins = [this] { return coins; };
        s.OpenBuyCoinPanel = [this] { log.push_back("shop"); };
        s.BuyPropItem = [this](int prop, int good, int num, std::function<void()> ok, std::function<void(bool)> failed)
        {
            log.push_back("buy " + std::to_string(prop) + " " + std::to_string(good) + " " + std::to_string(num));
            buyOk = std::move(ok);
            buyFailed = std::move(failed);
        };
        s.UsePropItem = [this](const std::vector<int>& items, std::function<void()> ok, std::function<void()> failed)
        {
            log.push_back("use " + std::to_string(items.at(0)));
            useOk = std::move(ok);
            useFailed = std::move(failed);
        };
        s.AddStepNum = [this](int n) { log.push_back("tag " + std::to_string(n)); };
        s.PlaySound = [this](int id) { log.push_back("sound " + std::to_string(id)); };
        s.FireAddStep = [this] { log.push_back("AddStep"); };
        s.Close = [this] { log.push_back("close"); };
        return s;
    }
};

std::vector<AddMovesGoods> Goods()
{
    // Offer index 1 buys row 201 and index 2 buys row 202; index 4 matches nothing.
    return {{.Id = 201, .Coin = 900, .Type = 1}, {.Id = 202, .Coin = 1900, .Type = 2}};
}

using Log = std::vector<std::string>;

// Having exactly the price is enough: 900 coins buy the 900 offer, while 899 lead to the shop.
// Outside the game both the coin check and the use request are skipped, so 0 coins still buy. An
// unknown offer logs nothing at all.
TEST(AddMovesPurchaseTest, RoadsOfACoinPurchase)
{
    struct Case
    {
        const char* name;
        bool inGame;
        int64_t coins;
        int offerIndex;
        int analyticsTag;
        bool successSound;
        Log expected;
    } cases[] = {
        {.name = "offer in the game",
         .inGame = true,
         .coins = 900,
         .offerIndex = 1,
         .analyticsTag = 5,
         .successSound = true,
         .expected = {"buy 3008 201 1", "sound 9", "use 3008", "tag 5", "close", "AddStep"}},
        {.name = "continue panel",
         .inGame = true,
         .coins = 5000,
         .offerIndex = 2,
         .analyticsTag = 51,
         .successSound = false,
         .expected = {"buy 3008 202 1", "use 3008", "tag 51", "close", "AddStep"}},
        {.name = "short of coins",
         .inGame = true,
         .coins = 899,
         .offerIndex = 1,
         .analyticsTag = 5,
         .successSound = true,
         .expected = {"shop"}},
        {.name = "test match: no coin check, no use",
         .inGame = false,
         .coins = 0,
         .offerIndex = 1,
         .analyticsTag = 5,
         .successSound = true,
         .expected = {"buy 3008 201 1", "sound 9", "tag 5", "close", "AddStep"}},
        {.name = "no goods row: nothing is bought",
         .inGame = false,
         .coins = 0,
         .offerIndex = 4,
         .analyticsTag = 5,
         .successSound = true,
         .expected = {}},
    };
    for (const auto& c : cases)
    {
        FakeShop shop;
        shop.inGame = c.inGame;
        shop.coins = c.coins;
        AddMovesPurchase purchase(shop.Services(), Goods(), c.offerIndex, c.analyticsTag, c.successSound);
        purchase.BuyItemAddStep();
        // Rows that stop at the shop or find no goods leave this empty.
        if (shop.buyOk) shop.buyOk();
        // Set only if the buy led on to a use, which a test match skips.
        if (shop.useOk) shop.useOk();
        EXPECT_EQ(shop.log, c.expected) << c.name;
    }
}

TEST(AddMovesPurchaseTest, OneRequestPerPressAndFailuresReenableTheButton)
{
    FakeShop shop;
    AddMovesPurchase purchase(shop.Services(), Goods(), 1, 5, true);
    purchase.BuyItemAddStep();
    purchase.BuyItemAddStep(); // ignored while the buy is out
    EXPECT_EQ(shop.log, (Log{"buy 3008 201 1"}));
    // A failed buy has taken no payment, so the next press starts a whole new buy.
    shop.buyFailed(false);
    EXPECT_FALSE(purchase.IsClick());
    purchase.BuyItemAddStep();
    EXPECT_EQ(shop.log, (Log{"buy 3008 201 1", "buy 3008 201 1"}));
}

TEST(AddMovesPurchaseTest, AFailedUseAfterAPaidPurchaseRetriesOnlyTheUse)
{
    FakeShop shop;
    AddMovesPurchase purchase(shop.Services(), Goods(), 1, 5, true);
    purchase.BuyItemAddStep();
    shop.buyOk();
    // The buy stands but the use failed: the button is free again, and PaidNotUsed makes the next
    // press skip the buying.
    shop.useFailed();
    EXPECT_FALSE(purchase.IsClick());
    EXPECT_TRUE(purchase.PaidNotUsed());
    shop.coins = 0; // already paid: no coin check, no second purchase
    purchase.BuyItemAddStep();
    shop.useOk();
    // One buy and two uses; the sound played once, on payment, and is not repeated for the retry.
    EXPECT_EQ(shop.log, (Log{"buy 3008 201 1", "sound 9", "use 3008", "use 3008", "tag 5", "close", "AddStep"}));
    purchase.BuyItemAddStep(); // the panel is done
    EXPECT_EQ(shop.log.size(), 7u);
}

// The inner scopes end each purchase while the shop lives on, still holding its callbacks.
TEST(AddMovesPurchaseTest, OwnedItemAndAnswersAfterThePanelIsGone)
{
    FakeShop shop;
    {
        AddMovesPurchase purchase(shop.Services(), Goods(), 1, 5, true);
        // Uses an item already owned, so no buy is requested and the flow starts at the use.
        purchase.AddStep();
        shop.useOk();
        EXPECT_EQ(shop.log, (Log{"sound 9", "use 3008", "close", "AddStep"})); // no tag for an owned +5
        // Emptied so that the last check sees only the second purchase.
        shop.log.clear();
    }
    {
        AddMovesPurchase purchase(shop.Services(), Goods(), 1, 5, true);
        purchase.BuyItemAddStep();
    }
    // The stored callback is called after its purchase was destroyed; the log must not gain a
    // sound or a use.
    shop.buyOk(); // the panel was destroyed: nothing runs
    EXPECT_EQ(shop.log, (Log{"buy 3008 201 1"}));
}

} // namespace
} // namespace Orvik::Level
