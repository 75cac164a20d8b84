/*
 * Checks the rules that decide what the shop lists, when an offer's window ends, and which coin
 * picture and countdown text appear, by calling them directly with hand-made inputs and no open
 * panel. The larger tests are tables: a local Case struct pairs the inputs with the expected
 * result, and a loop runs each row through the function under test. Row makes the catalogue
 * entries, Build turns a set of them into a list, and LocalMs supplies the timestamps for the
 * dated windows. Unreadable window texts are checked both by their empty result and by the
 * captured log message.
 */
#include "shop/ShopListRules.h"

#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "shop/PurchasePanels.h"
#include "support/LogCapture.h"
#include "ui/util/UIUtils.h"

#include <gtest/gtest.h>

using namespace Orvik;
using ShopConstantsHelp::ShopConstantData;

namespace
{
// The defaults describe a product that gets listed: visibility 0 and shopSwitch 1. An
// activeCondition of -1 ties the row to no level, so a test that needs a level sets it afterwards.
ShopConstantData Row(int32_t shopId, int32_t type, int32_t visibility = 0, int32_t shopSwitch = 1)
{
    ShopConstantData p;
    p.shopId = shopId;
    p.type = type;
    p.visibility = visibility;
    p.shopSwitch = shopSwitch;
    p.activeCondition = -1;
    return p;
}

// The facts arrive by value, so filling in missing callbacks leaves the caller's Case unchanged.
// The pointers refer to elements of rows, which must stay alive and must not be resized during the
// call.
std::vector<ShopEntry> Build(const std::vector<ShopConstantData>& rows, ShopListFacts facts)
{
    std::vector<const ShopConstantData*> ptrs;
    for (const auto& r : rows)
        ptrs.push_back(&r);
    // Callbacks a test leaves unset get a neutral answer: nothing is bought, and a limited window
    // ends at zero, which keeps the row listed without an end.
    if (!facts.isBought) facts.isBought = [](int32_t) { return false; };
    if (!facts.limitedWindowEnd) facts.limitedWindowEnd = [](const ShopConstantData&) { return int64_t{0}; };
    return BuildShopList(ptrs, facts);
}

using K = ShopEntryKind;

// Subtracts the offset in force at that local moment, then the Unix epoch, and scales ticks down
// to milliseconds. Looking the offset up per date keeps expectations right in any time zone and
// across daylight-saving changes: at UTC+2, 12:00 local becomes 10:00 UTC.
int64_t LocalMs(int y, int mo, int d, int h = 0)
{
    const DateTime local = DateTime::FromParts(y, mo, d, h, 0, 0, 0, DateTimeKind::Local);
    return (local.Ticks - WallClock::LocalOffsetTicksAtLocal(local.Ticks) - DateTime::UnixEpochTicks) /
           DateTime::TicksPerMillisecond;
}
} // namespace

TEST(ShopListRulesTest, WhichProductsAreListedAndWithWhichEnterIndex)
{
    // The last three rows must stay out of every expected list: 127 has visibility 1, 131 is
    // switched off and 199 has type 7. Row order matters too, since in the full list enterIndex
    // runs along it, from 1 for 121 to 7 for 103.
    const std::vector<ShopConstantData> rows = {Row(121, 1),       Row(114, 2), Row(111, 3), Row(112, 3),
                                                Row(101, 0),       Row(102, 0), Row(103, 0), Row(127, 3, 1),
                                                Row(131, 3, 0, 0), Row(199, 7)};
    struct Case
    {
        const char* name;
        ShopListFacts facts;
        std::vector<ShopEntry> expect;
    };
    ShopListFacts newPlayer;
    // A buyer's enterIndex is not the position in the list. It starts at 0 and jumps from 1 for
    // pack 114 to 3 for coin pack 101, leaving 5 for the more-offers entry.
    ShopListFacts buyer;
    buyer.haveBuy = true;
    // Setting haveBuy as well proves that review takes precedence: the coin packs keep their
    // full-list numbers 5 to 7 and are not cut to two.
    ShopListFacts review;
    review.review = true;
    review.haveBuy = true;
    ShopListFacts boughtOnce = newPlayer;
    boughtOnce.isBought = [](int32_t id) { return id == 114; };
    // Built from buyer, so haveBuy is still set while showAll lifts the shortening. Its expected
    // list is computed by Build for newPlayer, which means it relies on the first case to pin that
    // list literally.
    ShopListFacts showAll = buyer;
    showAll.showAll = true;
    const Case cases[] = {
        {.name = "no purchase yet: every switched-on, visible product",
         .facts = newPlayer,
         .expect = {{.kind = K::Limited, .shopId = 121, .enterIndex = 1},
                    {.kind = K::OneTime, .shopId = 114, .enterIndex = 2},
                    {.kind = K::Regular, .shopId = 111, .enterIndex = 3},
                    {.kind = K::Regular, .shopId = 112, .enterIndex = 4},
                    {.kind = K::Coin, .shopId = 101, .enterIndex = 5},
                    {.kind = K::Coin, .shopId = 102, .enterIndex = 6},
                    {.kind = K::Coin, .shopId = 103, .enterIndex = 7}}},
        {.name = "a buyer: two packs, two coin packs, then more offers",
         .facts = buyer,
         .expect = {{.kind = K::Limited, .shopId = 121, .enterIndex = 0},
                    {.kind = K::OneTime, .shopId = 114, .enterIndex = 1},
                    {.kind = K::Coin, .shopId = 101, .enterIndex = 3},
                    {.kind = K::Coin, .shopId = 102, .enterIndex = 4},
                    {.kind = K::MoreOffers, .shopId = 0, .enterIndex = 5}}},
        {.name = "review: coin packs only, full list",
         .facts = review,
         .expect = {{.kind = K::Coin, .shopId = 101, .enterIndex = 5},
                    {.kind = K::Coin, .shopId = 102, .enterIndex = 6},
                    {.kind = K::Coin, .shopId = 103, .enterIndex = 7}}},
        {.name = "a bought one-time pack is gone, its row still counts",
         .facts = boughtOnce,
         .expect = {{.kind = K::Limited, .shopId = 121, .enterIndex = 1},
                    {.kind = K::Regular, .shopId = 111, .enterIndex = 3},
                    {.kind = K::Regular, .shopId = 112, .enterIndex = 4},
                    {.kind = K::Coin, .shopId = 101, .enterIndex = 5},
                    {.kind = K::Coin, .shopId = 102, .enterIndex = 6},
                    {.kind = K::Coin, .shopId = 103, .enterIndex = 7}}},
        {.name = "more offers asked: the full list", .facts = showAll, .expect = Build(rows, newPlayer)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Build(rows, c.facts), c.expect);
    }
}

TEST(ShopListRulesTest, TimeLimitedWindows)
{
    // Two dates joined by a comma give a start and an end, both read as local time; that is why
    // the expected end is LocalMs(2030, 1, 1).
    ShopConstantData dated = Row(121, 1);
    dated.time = "2024-01-01 00:00:00,2030-01-01 00:00:00";
    ShopConstantData levelBased = Row(114, 1);
    // A lone number is a length in seconds counted from the win. With the win one hour before now,
    // 7200 puts the end at won + 7,200,000 ms, one hour after now.
    levelBased.time = "7200";
    levelBased.activeCondition = 8;
    const int64_t now = LocalMs(2026, 12, 28, 12);
    const int64_t won = now - 3600 * 1000;
    struct Case
    {
        const char* name;
        const ShopConstantData* product;
        int64_t now;
        // When the level was won, or nullopt if it was not. Both conditions must hold: top level 9
        // without a win time gives no window, and neither does a win time with top level 7. Top
        // level 8, equal to activeCondition, is enough.
        std::optional<int64_t> passed;
        int32_t topLevel;
        bool bought;
        std::optional<int64_t> expect;
    };
    const Case cases[] = {
        {.name = "inside the dates",
         .product = &dated,
         .now = now,
         .passed = std::nullopt,
         .topLevel = 1,
         .bought = false,
         .expect = LocalMs(2030, 1, 1)},
        {.name = "before the start",
         .product = &dated,
         .now = LocalMs(2023, 6, 1),
         .passed = std::nullopt,
         .topLevel = 1,
         .bought = false,
         .expect = std::nullopt},
        {.name = "after the end",
         .product = &dated,
         .now = LocalMs(2031, 1, 1),
         .passed = std::nullopt,
         .topLevel = 1,
         .bought = false,
         .expect = std::nullopt},
        {.name = "bought",
         .product = &dated,
         .now = now,
         .passed = std::nullopt,
         .topLevel = 1,
         .bought = true,
         .expect = std::nullopt},
        {.name = "level won an hour ago",
         .product = &levelBased,
         .now = now,
         .passed = won,
         .topLevel = 8,
         .bought = false,
         .expect = won + 7200 * 1000},
        {.name = "level not won",
         .product = &levelBased,
         .now = now,
         .passed = std::nullopt,
         .topLevel = 9,
         .bought = false,
         .expect = std::nullopt},
        {.name = "top level below the condition",
         .product = &levelBased,
         .now = now,
         .passed = won,
         .topLevel = 7,
         .bought = false,
         .expect = std::nullopt},
        {.name = "window over",
         .product = &levelBased,
         .now = won + 7201 * 1000,
         .passed = won,
         .topLevel = 8,
         .bought = false,
         .expect = std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LimitedWindowEnd(*c.product, c.now, c.passed, c.topLevel, c.bought), c.expect);
    }
    ShopConstantData bad = Row(9, 1);
    bad.time = "soon,later";
    // The capture has to exist before the call whose message it checks.
    Testing::LogCapture log;
    EXPECT_FALSE(LimitedWindowEnd(bad, now, std::nullopt, 1, false).has_value());
    EXPECT_TRUE(log.Contains("is not a start and an end"));
    bad.time = "";
    // Zero is a real result and differs from nullopt: the product is on offer but has no end to
    // count down to.
    EXPECT_EQ(LimitedWindowEnd(bad, now, std::nullopt, 1, false), int64_t{0}) << "no window, no level: listed";
}

// The picture follows the pack's rank among the packs, not its amount: 3000 is second of four and
// gets pile 2. The fifth pack, 50000, stays at pile 4, and with no packs to rank against the
// result is pile 1.
TEST(ShopListRulesTest, ACoinPacksPileGrowsWithThePack)
{
    const std::vector<int64_t> shipped{1000, 3000, 6000, 12000};
    struct Case
    {
        int64_t coins;
        std::vector<int64_t> packs;
        int pile;
    };
    const Case cases[] = {
        {.coins = 1000, .packs = shipped, .pile = 1},
        {.coins = 3000, .packs = shipped, .pile = 2},
        {.coins = 6000, .packs = shipped, .pile = 3},
        {.coins = 12000, .packs = shipped, .pile = 4},
        {.coins = 50000, .packs = {10, 20, 30, 40, 50000}, .pile = 4}, // capped at the largest pile
        {.coins = 500, .packs = {}, .pile = 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinPackPicture(c.coins, c.packs),
                  "Assets/GameMain/UI/UguiSprite/Shop/ShopCoins_" + std::to_string(c.pile) + ".png")
            << c.coins;
}

TEST(ShopListRulesTest, CounterAndCountdownTexts)
{
    EXPECT_EQ(CoinCounterText(0), "0");
    EXPECT_EQ(CoinCounterText(99999999), "99999999");
    EXPECT_EQ(CoinCounterText(100000000), "100M+");
    struct Case
    {
        int64_t seconds;
        // The short form leaves out the hours below one hour, so 3599 gives 59:59 but 3600 gives
        // 01:00:00. The long form keeps them, and hours do not roll over into days: 360061 seconds
        // is 100:01:01.
        bool shortForm;
        const char* expect;
    };
    const Case cases[] = {{.seconds = 59, .shortForm = true, .expect = "00:59"},
                          {.seconds = 3599, .shortForm = true, .expect = "59:59"},
                          {.seconds = 3600, .shortForm = true, .expect = "01:00:00"},
                          {.seconds = 59, .shortForm = false, .expect = "00:00:59"},
                          {.seconds = -5, .shortForm = false, .expect = "00:00:00"},
                          {.seconds = 100 * 3600 + 61, .shortForm = false, .expect = "100:01:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(CountdownText(c.seconds, c.shortForm), c.expect) << c.seconds;
    // A time-limited pack counts whole days from one day on, never thousands of hours.
    EXPECT_EQ(LimitedCountdownText(86399), "23:59:59");
    // The explicit int64_t values give the braced list a single element type, which the range-for
    // needs to deduce it. The middle value is 26389 hours, or 1099 days and 13 hours, plus 23
    // minutes and 59 seconds.
    for (const int64_t seconds : {int64_t{86400}, int64_t{26389} * 3600 + 23 * 60 + 59, int64_t{3} * 86400 + 7200})
    {
        const std::string text = LimitedCountdownText(seconds);
        EXPECT_EQ(text, UIUtils::CountdownRule(seconds)) << seconds;
        EXPECT_EQ(text.find(':'), std::string::npos) << text;
    }
}

// Stricter than LimitedWindowEnd: the top level must exceed the condition, so 9 opens a window for
// level 8 and 8 does not.
TEST(ShopListRulesTest, TheIceBagWindowNeedsAWinPastItsLevel)
{
    const int64_t now = 1'800'000'000'000;
    const std::string won = std::to_string(now - 1000);
    EXPECT_EQ(IceBagsPanelPresenter::WindowEnd(8, "7200", won, 9, now), now - 1000 + 7'200'000);
    EXPECT_FALSE(IceBagsPanelPresenter::WindowEnd(8, "7200", won, 8, now)) << "top level equal to the condition";
    EXPECT_FALSE(IceBagsPanelPresenter::WindowEnd(8, "7200", "", 9, now));
    // The win lies one second before now, so the window ends at now + 7,199,000 ms and this query
    // comes one second late.
    EXPECT_FALSE(IceBagsPanelPresenter::WindowEnd(8, "7200", won, 9, now + 7'200'000));
    Testing::LogCapture log;
    EXPECT_FALSE(IceBagsPanelPresenter::WindowEnd(8, "two hours", won, 9, now));
    EXPECT_TRUE(log.Contains("does not read"));
}
