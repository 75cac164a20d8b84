/*
 * Checks the decisions behind the lives panel without building any UI: which pack to sell, what a
 * refill press leads to, how a purchase moves from press to end, and what the view should draw.
 * Most tests run a table of cases through one function. The refill and purchase tests instead step
 * through a sequence, because there the order of press, answer and closing is the rule being kept.
 */
#include "level/panels/start/BalanceFailRules.h"

#include "player/LivesClock.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

TEST(BalanceFail, DiscountTexts)
{
    // The number in the text key is 100 minus the tag: tag 40 gives 60 and tag 70 gives 30.
    const std::pair<int, const char*> tags[] = {
        {40, "Refill.Package.60"}, {50, "Refill.Package.50"}, {70, "Refill.Package.30"}, {10, ""}};
    for (const auto& [tag, text] : tags)
        EXPECT_EQ(LifePackDiscountText(tag), text);
}

TEST(BalanceFail, PackChoiceByOrderSkippingBoughtOnes)
{
    // Listed out of order on purpose of the check: by the Order field the ids run 2, 3, 1, so
    // taking the first row in the list would fail.
    const std::vector<LifePackRow> rows = {{.Id = 1, .ShopId = 503, .DiscountTag = 50, .Order = 3},
                                           {.Id = 2, .ShopId = 501, .DiscountTag = 40, .Order = 1},
                                           {.Id = 3, .ShopId = 502, .DiscountTag = 70, .Order = 2}};
    struct Case
    {
        std::set<int> bought;
        int expectedId;
    };
    // Each bought shop moves the choice on to the next order. With all three bought a pack is
    // still chosen, row 1, so the call reports success there too.
    const Case cases[] = {{{}, 2}, {{501}, 3}, {{501, 502}, 1}, {{501, 502, 503}, 1}};
    for (const Case& c : cases)
    {
        LifePackRow chosen;
        ASSERT_TRUE(ChooseLifePack(
            rows, [&](int shop) { return c.bought.count(shop) != 0; }, chosen));
        EXPECT_EQ(chosen.Id, c.expectedId);
    }
    LifePackRow none;
    // An empty list is the case that returns false. The bought check is empty as well, so it must
    // not be called.
    EXPECT_FALSE(ChooseLifePack({}, {}, none));
    EXPECT_TRUE(LifePackOffered(true, 0, false));
    EXPECT_FALSE(LifePackOffered(true, 1, false));
    // The kept ids stay in their given order. 3008 is dropped although it lies close to the two
    // that remain, so a plain range from 3000 up would be wrong.
    EXPECT_EQ(LifePackPropIds({1001, 3004, 1005, 3007, 3008}), (std::vector<int>{3004, 3007}));
}

TEST(BalanceFail, RefillDecision)
{
    struct Case
    {
        int energy, cap;
        int64_t coins;
        RefillDecision expected;
    };
    // Fullness is decided before coins, so five of five lives is Full even with no coins. Five of
    // eight is not full and may buy. At the price of 900, 899 coins open the shop and 900 suffice.
    const Case cases[] = {{.energy = 5, .cap = 5, .coins = 0, .expected = RefillDecision::Full},
                          {.energy = 5, .cap = 8, .coins = 900, .expected = RefillDecision::Buy},
                          {.energy = 0, .cap = 5, .coins = 899, .expected = RefillDecision::OpenShop},
                          {.energy = 0, .cap = 5, .coins = 900, .expected = RefillDecision::Buy}};
    for (const Case& c : cases)
        EXPECT_EQ(DecideRefill(c.energy, c.cap, c.coins, 900), c.expected) << c.energy << " " << c.coins;
}

TEST(BalanceFail, RefillReportsTheAnswerNotThePress)
{
    for (bool ok : {true, false})
    {
        std::vector<std::string> log;
        std::function<void()> success;
        std::function<void(int)> failed;
        LifeRefillHooks hooks;
        // The callbacks are stored, not run, which leaves a gap between press and answer in which
        // the log can be checked.
        hooks.buy = [&](std::function<void()> s, std::function<void(int)> f)
        {
            success = std::move(s);
            failed = std::move(f);
        };
        hooks.trackBuyLife = [&](int r) { log.push_back("track " + std::to_string(r)); };
        hooks.closePanel = [&] { log.push_back("close"); };
        hooks.granted = [&] { log.push_back("granted"); };
        hooks.showError = [&](int code) { log.push_back("error " + std::to_string(code)); };
        SendLifeRefill(hooks);
        // Before the answer only the closing may have happened. A tracked result at this point
        // would report the press as a purchase.
        EXPECT_EQ(log, std::vector<std::string>{"close"});
        ok ? success() : failed(20112);
        const std::vector<std::string> expected = ok ? std::vector<std::string>{"close", "track 1", "granted"}
                                                     : std::vector<std::string>{"close", "track 0", "error 20112"};
        EXPECT_EQ(log, expected);
    }
}

TEST(BalanceFail, PackPurchaseCountsOnlyItsOwnResult)
{
    using R = LifePackPurchase::PayResult;
    LifePackPurchase purchase;
    ASSERT_TRUE(purchase.Press(501));
    EXPECT_FALSE(purchase.Press(501)); // one request per press
    // A result for another shop is turned down and leaves the purchase waiting for 501.
    EXPECT_FALSE(purchase.OnBuyShopItem(777, R::Success));
    EXPECT_TRUE(purchase.buying());
    EXPECT_TRUE(purchase.OnBuyShopItem(501, R::Success));
    // Other panels closing first do not end the wait for the confirmation.
    EXPECT_FALSE(purchase.OnPanelClosed(3));
    EXPECT_FALSE(purchase.OnPanelClosed(75));
    // Panel 72 is the one that ends the wait, and only once: the same close repeated is no longer
    // taken.
    EXPECT_TRUE(purchase.OnPanelClosed(72));
    EXPECT_FALSE(purchase.OnPanelClosed(72));
    // The last step of a successful purchase, after the press, its own result and the closed
    // confirmation.
    purchase.CountUpDone();
    EXPECT_FALSE(purchase.buying());

    // Each failure is accepted as the purchase's own result, yet ends it at once: there is no
    // confirmation to wait for, and the next press is taken again.
    for (R failure : {R::Failed, R::Canceled, R::Unknown})
    {
        LifePackPurchase again;
        again.Press(501);
        EXPECT_TRUE(again.OnBuyShopItem(501, failure));
        EXPECT_FALSE(again.buying());
        EXPECT_FALSE(again.OnPanelClosed(72));
        EXPECT_TRUE(again.Press(501));
    }
}

} // namespace
} // namespace Orvik::Level

namespace Orvik::Level
{
namespace
{

TEST(BalanceFailView, RedrawByLives)
{
    struct Case
    {
        int before, energy, cap; // lives before the change, now, and the cap
        bool inLevel, buying;
        int64_t nextLifeRemainingMs;
        bool drawn;
        const char* title;
        const char* time;
        bool infoShown;
        // Defaults to off, so only the case with full lives has to name it.
        bool refillOff = false;
    };
    // Five of five lives replaces the countdown with a fixed text and turns the refill off. One
    // second below LifePeriodMs must read 29:59. While a purchase runs nothing is drawn, and the
    // result keeps its empty texts and unset flags.
    const Case cases[] = {
        {.before = 4,
         .energy = 5,
         .cap = 5,
         .inLevel = false,
         .buying = false,
         .nextLifeRemainingMs = LifePeriodMs,
         .drawn = true,
         .title = "Life.Board_1",
         .time = "Life.Board_4",
         .infoShown = false,
         .refillOff = true},
        // cap 8 with buff 2006: not full
        {.before = 5,
         .energy = 5,
         .cap = 8,
         .inLevel = true,
         .buying = false,
         .nextLifeRemainingMs = LifePeriodMs - 1000,
         .drawn = true,
         .title = "Life.Board_3",
         .time = "29:59",
         .infoShown = true},
        // a pack's count-up runs
        {.before = 0,
         .energy = 0,
         .cap = 5,
         .inLevel = true,
         .buying = true,
         .nextLifeRemainingMs = LifePeriodMs,
         .drawn = false,
         .title = "",
         .time = "",
         .infoShown = false},
    };
    for (const Case& c : cases)
    {
        // A new view for each case, since a view remembers the lives it had before the change.
        BalanceFailView view;
        const auto draw = view.InitView(c.before, c.energy, c.cap, c.inLevel, c.buying, c.nextLifeRemainingMs);
        EXPECT_EQ(draw.drawn, c.drawn) << c.energy;
        EXPECT_EQ(draw.title, c.title) << c.energy;
        EXPECT_EQ(draw.time, c.time) << c.energy;
        EXPECT_EQ(draw.infoShown, c.infoShown) << c.energy;
        EXPECT_EQ(draw.refillOff, c.refillOff) << c.energy;
    }
}

TEST(BalanceFailView, CountUpFromTheLivesBeforeTheFill)
{
    BalanceFailView view;
    view.InitView(0, 5, 5, false, true, 0); // lives filled while the purchase ran
    EXPECT_EQ(view.beforeEnergy(), 0);
    // The count-up is the lives now minus the lives before: 5 - 0 gives five steps, and 3 - 3
    // gives none.
    EXPECT_EQ(LifeCountUp(5, view.beforeEnergy()), 5);
    EXPECT_EQ(LifeCountUp(3, 3), 0);
    std::string time;
    // Part seconds are dropped, so 999 ms already shows 00:00 without being over. Zero is not over
    // either; the countdown reports its end only below zero, as with -1.
    EXPECT_FALSE(view.SetAnim(999, time));
    EXPECT_EQ(time, "00:00");
    EXPECT_FALSE(view.SetAnim(0, time));
    EXPECT_TRUE(view.SetAnim(-1, time));
    EXPECT_EQ(time, "00:00");
}

} // namespace
} // namespace Orvik::Level
