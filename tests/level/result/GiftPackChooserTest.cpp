/*
 * Tests which gift pack, if any, is offered after a failed try and how many seconds of its offer
 * remain. World holds the products, stored texts, test switches and purchases in plain maps, and
 * Inputs() wraps them in the callbacks the chooser reads. The table test takes a new Base() world
 * per case, tweaks it, runs CheckIceGiftOrBattlePass and compares shop id and countdown; the other
 * tests cover the overall refusals, the countdown text and the matching of purchase results.
 */
#include "level/result/GiftPackChooser.h"

#include <gtest/gtest.h>
#include <map>

namespace Orvik::Level
{
namespace
{
using GiftPackChooser::CheckIceGiftOrBattlePass;

// A fixed clock, passed in as NowMs, so the expected seconds are exact and don't depend on when
// the test runs.
constexpr int64_t Now = 1'800'000'000'000; // Unix milliseconds

struct World
{
    std::map<int, GiftPackProduct> products;
    std::map<std::string, std::string> stored;
    std::map<std::string, bool> abtests;
    // Shop ids, not row ids: the case that fills it uses 11 and 13, which are Shopid values.
    std::vector<int> bought;

    // The defaults allow an offer: first try, in the game, vip active, and top level 30, above
    // both activeCondition values in Base(). The callbacks capture this, so the result must not
    // outlive its World, and a change to the World after the call is still seen through them.
    GiftPackInputs Inputs(int tryAgainCount = 1, bool vip = true, int topLevel = 30)
    {
        GiftPackInputs in;
        in.TryAgainCount = tryAgainCount;
        in.InGame = true;
        in.IsActVip = vip;
        in.TopLevel = topLevel;
        in.NowMs = Now;
        // An unknown test gives nullopt and a switched off one gives false, so the table can try
        // both; neither leads to an offer.
        in.AbtestOn = [this](const std::string& key) -> std::optional<bool>
        {
            auto it = abtests.find(key);
            return it == abtests.end() ? std::nullopt : std::optional<bool>(it->second);
        };
        in.Product = [this](int id) -> std::optional<GiftPackProduct>
        {
            auto it = products.find(id);
            return it == products.end() ? std::nullopt : std::optional<GiftPackProduct>(it->second);
        };
        in.IsBought = [this](int id) { return std::find(bought.begin(), bought.end(), id) != bought.end(); };
        // The count check comes first because operator[] would insert an empty entry for a missing
        // key. A missing key therefore reads as an empty string and leaves the map as it was.
        in.StoredText = [this](const std::string& key) { return stored.count(key) ? stored[key] : std::string(); };
        return in;
    }
};

// Two packs with open windows. Product time is in seconds while the stored starts are in
// milliseconds: 100'000 ms of 3600 s are used up for shop 11, and 300'500 ms of 600 s for shop 13.
// The key for shop 11 ends in its activeCondition, 20.
World Base()
{
    World w;
    w.products[11] = {.shopId = 11, .shopSwitch = 1, .activeCondition = 20, .time = 3600};
    w.products[13] = {.shopId = 13, .shopSwitch = 1, .activeCondition = 5, .time = 600};
    w.stored["PassLevelTime_20"] = std::to_string(Now - 100'000);    // 3500 s left
    // The half second checks the rounding: 299.5 s left must be reported as 299.
    w.stored["BuyMatchPassVipTime"] = std::to_string(Now - 300'500); // 299.5 s left
    return w;
}

// Order decides, not the position in the list: "lower order first" lists Order 2 ahead of Order 1
// and still expects shop 13. A row that can't be offered is normally passed over, but a battle
// pass row without vip ends the search, so shop 11 behind it is not offered. The top level must
// exceed activeCondition (20 against 20 fails), and a window with 0 s left is closed. The two
// extreme start times lie so near the int64 limits that a plain sum or difference with the clock
// or window would overflow.
TEST(GiftPackChooserTest, ChoiceTable)
{
    struct Case
    {
        const char* name;
        std::vector<GiftBoxRow> rows;
        // Left empty when the case uses Base() unchanged.
        std::function<void(World&)> tweak;
        bool vip = true;
        int topLevel = 30;
        std::optional<int> shop; // none: no pack is offered
        // Whole seconds, compared only when a pack is offered.
        int64_t seconds = 0;
    } cases[] = {
        {.name = "level pack",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .shop = 11,
         .seconds = 3500},
        {.name = "lower order first",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 2, .ConditionType = 1},
                  {.Id = 2, .Shopid = 13, .Order = 1, .ConditionType = 3}},
         .shop = 13,
         .seconds = 299},
        {.name = "bought level pack is skipped",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1},
                  {.Id = 2, .Shopid = 13, .Order = 2, .ConditionType = 3}},
         .tweak =
             [](World& w) {
                 // Marking both as bought shows the two outcomes in one case: shop 11 is passed
                 // over and shop 13 still comes out.
                 w.bought = {11, 13};
             },
         .shop = 13,
         .seconds = 299}, // type 3 has no bought check
        {.name = "battle pass row without vip ends the search",
         .rows = {{.Id = 1, .Shopid = 0, .Order = 1, .ConditionType = 2},
                  {.Id = 2, .Shopid = 11, .Order = 2, .ConditionType = 1}},
         .vip = false},
        {.name = "battle pass row with vip is skipped",
         .rows = {{.Id = 1, .Shopid = 0, .Order = 1, .ConditionType = 2},
                  {.Id = 2, .Shopid = 11, .Order = 2, .ConditionType = 1}},
         .shop = 11,
         .seconds = 3500},
        {.name = "active level equal to the top level",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .topLevel = 20},
        {.name = "switched off product",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.products[11].shopSwitch = 0; }},
        {.name = "unknown product",
         .rows = {{.Id = 1, .Shopid = 99, .Order = 1, .ConditionType = 1},
                  {.Id = 2, .Shopid = 11, .Order = 2, .ConditionType = 1}},
         .shop = 11,
         .seconds = 3500},
        {.name = "window ends exactly now",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.stored["PassLevelTime_20"] = std::to_string(Now - 3'600'000); }},
        {.name = "no start time stored",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.stored.clear(); }},
        {.name = "malformed start time",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.stored["PassLevelTime_20"] = "soon"; }},
        {.name = "start time beyond any window",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.stored["PassLevelTime_20"] = "9223372036852775807"; }},
        {.name = "start time far in the past",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}},
         .tweak = [](World& w) { w.stored["PassLevelTime_20"] = "-9223372036854775807"; }},
        {.name = "other condition type never has a start",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 4}}},
        {.name = "ab test off",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .Abtest = "pack_ab", .ConditionType = 1}},
         .tweak = [](World& w) { w.abtests["pack_ab"] = false; }},
        {.name = "ab test missing",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .Abtest = "pack_ab", .ConditionType = 1}}},
        {.name = "ab test on",
         .rows = {{.Id = 1, .Shopid = 11, .Order = 1, .Abtest = "pack_ab", .ConditionType = 1}},
         .tweak = [](World& w) { w.abtests["pack_ab"] = true; },
         .shop = 11,
         .seconds = 3500},
    };
    for (const auto& c : cases)
    {
        // A new world for each case, so one tweak can't leak into the next.
        World w = Base();
        // Calling an empty std::function throws, hence the test first.
        if (c.tweak) c.tweak(w);
        const auto choice = CheckIceGiftOrBattlePass(c.rows, w.Inputs(1, c.vip, c.topLevel));
        // ASSERT, because *c.shop is read below: once both sides agree, a present choice means
        // that the expected shop is present too.
        ASSERT_EQ(choice.has_value(), c.shop.has_value()) << c.name;
        if (choice)
        {
            EXPECT_EQ(choice->_shopId, *c.shop) << c.name;
            EXPECT_EQ(choice->IceCountDownTime, c.seconds) << c.name;
        }
    }
}

// The row and the default inputs would give an offer, as the "level pack" case shows. Each check
// changes one input only, so the refusal can come from nothing else.
TEST(GiftPackChooserTest, NoPackAfterTheFirstTimeOrOutsideTheGame)
{
    World w = Base();
    const std::vector<GiftBoxRow> rows{{.Id = 1, .Shopid = 11, .Order = 1, .ConditionType = 1}};
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, w.Inputs(2)));
    auto test = w.Inputs();
    test.InGame = false;
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, test));
    auto review = w.Inputs();
    review.InReview = true;
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, review));
}

// Hours appear only from 3600 s on, fractions are cut off and negative times read as zero. Hours
// don't roll over into days: 90061 s is 25 * 3600 + 61, so "25:01:01".
TEST(GiftPackChooserTest, CountdownTextAndOwnPurchase)
{
    struct Case
    {
        double seconds;
        const char* text;
    } cases[] = {{3600, "01:00:00"}, {3599, "59:59"}, {59.9, "00:59"},
                 {0, "00:00"},       {-3, "00:00"},   {90061, "25:01:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(GiftPackChooser::CountdownText(c.seconds), c.text) << c.seconds;

    EXPECT_TRUE(GiftPackChooser::IsOwnPurchase(true, 11, 11));
    EXPECT_FALSE(GiftPackChooser::IsOwnPurchase(true, 11, 12));  // another panel's purchase
    EXPECT_FALSE(GiftPackChooser::IsOwnPurchase(false, 11, 11)); // a result after this one
}

} // namespace
} // namespace Orvik::Level
