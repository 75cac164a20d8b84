#include "level/result/FailChainRules.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{
using namespace FailChainRules;

SingleArrayItemInfoRef Item(int id, int num)
{
    SingleArrayItemInfoRef item;
    item.itemId = id;
    item.num = num;
    return item;
}

std::vector<AddMovesGoods> PriceRows()
{
    return {
        {201, 900, 1, {Item(3008, 1), Item(3001, 1)}},
        {202, 1900, 2, {Item(3008, 1), Item(3002, 2)}},
        {299, 5, 2, {Item(3003, 1)}}, // a later row of the same type: never the price
        {205, 4900, 5, {Item(3008, 1)}},
    };
}

TEST(FailChainRulesTest, PriceRowByOfferIndex)
{
    struct Case
    {
        int index;
        int goodId;
        int price;
    } cases[] = {
        {1, 201, 900}, {2, 202, 1900}, {5, 205, 4900}, {7, 205, 4900}, // index above 5 uses row 5
        {3, 0, -1},                                                    // no row: start values
        {0, 0, -1},
    };
    for (const auto& c : cases)
    {
        const auto price = LookUpPrice(PriceRows(), c.index);
        EXPECT_EQ(price.GoodId, c.goodId) << c.index;
        EXPECT_EQ(price.Price, c.price) << c.index;
    }
}

TEST(FailChainRulesTest, GiftItemsAndTokenIcons)
{
    const std::vector<GiftItemRow> items{
        {3001, "icon_row"}, {3002, "icon_square"}, {3003, "icon_magnet"}, {3002, "icon_square_late"}};
    struct Case
    {
        int index;
        std::vector<int> gifts;
        bool shown;
        std::optional<std::string> icon1, icon2, icon3;
    } cases[] = {
        {1, {3001}, true, {}, {}, "icon_row"},
        // every row of type 2 counts; one item twice shows first and last matching rows
        {2, {3002, 3002, 3003}, true, {}, {}, {}},
        {5, {}, false, {}, {}, {}}, // only 3008: token and plus sign hidden
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GiftItems(PriceRows(), c.index), c.gifts) << c.index;
        const auto icons = ChooseGiftIcons(c.gifts, items);
        EXPECT_EQ(icons.Shown, c.shown) << c.index;
        EXPECT_EQ(icons.Icon1, c.icon1) << c.index;
        EXPECT_EQ(icons.Icon2, c.icon2) << c.index;
        EXPECT_EQ(icons.Icon3, c.icon3) << c.index;
    }
    const auto twice = ChooseGiftIcons({3002, 3002}, items);
    EXPECT_EQ(twice.Icon1, "icon_square");
    EXPECT_EQ(twice.Icon2, "icon_square_late");
    // A negative count in the table gives no gift.
    EXPECT_TRUE(GiftItems({{1, 1, 1, {Item(3001, -4)}}}, 1).empty());
}

TEST(FailChainRulesTest, CounterText)
{
    struct Case
    {
        int64_t value;
        const char* text;
        bool autoSize;
    } cases[] = {
        {0, "0", false},
        {9999, "9999", false},
        {10000, "10000", true},
        {99999999, "99999999", true},
        {100000000, "100M+", false},
        {123456789, "100M+", false},
        {-5, "-5", false},
    };
    for (const auto& c : cases)
    {
        const auto text = FormatCounter(c.value);
        EXPECT_EQ(text.Text, c.text) << c.value;
        EXPECT_EQ(text.AutoSize, c.autoSize) << c.value;
    }
}

TEST(FailChainRulesTest, ShopOnlyOnShortageInTheGame)
{
    EXPECT_FALSE(NeedsShop(true, 900, 900)); // coins equal to the price: go ahead
    EXPECT_TRUE(NeedsShop(true, 899, 900));
    EXPECT_FALSE(NeedsShop(false, 0, 900)); // no coin check outside the game
}

TEST(FailChainRulesTest, VideoGate)
{
    const VideoGate open{false, 1, true, 3, 0, 20, 10};
    struct Case
    {
        const char* name;
        int tryAgainCount;
        VideoGate gate;
        bool allowed;
    } cases[] = {
        {"open", 1, open, true},
        {"second time out of moves", 2, open, false},
        {"review", 1, {true, 1, true, 3, 0, 20, 10}, false},
        {"switch off", 1, {false, 0, true, 3, 0, 20, 10}, false},
        {"no switch value", 1, {false, std::nullopt, true, 3, 0, 20, 10}, false},
        {"no video ready", 1, {false, 1, false, 3, 0, 20, 10}, false},
        {"daily cap reached", 1, {false, 1, true, 3, 3, 20, 10}, false},
        {"no daily cap value", 1, {false, 1, true, std::nullopt, 0, 20, 10}, false},
        {"below the level", 1, {false, 1, true, 3, 0, 9, 10}, false},
        {"no level value", 1, {false, 1, true, 3, 0, 20, std::nullopt}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddMovesVideoAllowed(c.tryAgainCount, c.gate), c.allowed) << c.name;
}

TEST(FailChainRulesTest, ChainOrderAfterTheOfferIsDeclined)
{
    struct Case
    {
        int crab;
        int pushOff;
        DeclineNext next;
    } cases[] = {
        {0, 0, DeclineNext::TryAgainPanel},
        {1, 0, DeclineNext::ContinuePanel},
        {0, 3, DeclineNext::ContinuePanel},
        {4, 2, DeclineNext::ContinuePanel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfterOfferDeclined(c.crab, c.pushOff), c.next) << c.crab << "," << c.pushOff;
}

TEST(FailChainRulesTest, StreakBar)
{
    struct Case
    {
        int n;
        int v1, v2;
        bool shown1, shown2;
        const char* percent;
        const char* anim;
    } cases[] = {
        {1, 1, 1, false, true, "1/3", "idle_green"},
        {2, 2, 2, false, true, "2/3", "idle_purple"},
        {3, 3, 2, true, false, "3/3", "idle_red"},
        {5, 3, 2, true, false, "3/3", "idle_red"},
    };
    for (const auto& c : cases)
    {
        const auto bar = ComputeStreakBar(c.n);
        EXPECT_EQ(bar.Slider1Value, c.v1) << c.n;
        EXPECT_EQ(bar.Slider2Value, c.v2) << c.n;
        EXPECT_EQ(bar.Slider1Shown, c.shown1) << c.n;
        EXPECT_EQ(bar.Slider2Shown, c.shown2) << c.n;
        EXPECT_EQ(bar.Percent, c.percent) << c.n;
        EXPECT_EQ(bar.BoxIdleAnim, c.anim) << c.n;
    }
}

TEST(FailChainRulesTest, RetryNeedsLives)
{
    EXPECT_TRUE(RetryNeedsLives(0, false));
    EXPECT_FALSE(RetryNeedsLives(0, true)); // unlimited lives: the begin request goes out
    EXPECT_FALSE(RetryNeedsLives(1, false));
}

} // namespace
} // namespace Orvik::Level
