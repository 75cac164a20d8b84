/*
 * Checks the plain decision rules behind the fail panels: price lookup, gift icons, counter text,
 * shop and video conditions, the next panel, the streak bar and the lives check. The rules are
 * called directly with values, so no UI world or seams are needed. Most tests walk a table of
 * cases and print the case's input or name on failure, which tells the rows apart.
 */
#include "level/result/FailChainRules.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{
using namespace FailChainRules;

// Sets the id and the amount directly instead of parsing text, which also allows a negative
// amount.
SingleArrayItemInfoRef Item(int id, int num)
{
    SingleArrayItemInfoRef item;
    item.itemId = id;
    item.num = num;
    return item;
}

// Type 2 appears twice on purpose: the price lookup takes one row, while the gift list gathers
// items from both.
std::vector<AddMovesGoods> PriceRows()
{
    return {
        {.Id = 201, .Coin = 900, .Type = 1, .Item = {Item(3008, 1), Item(3001, 1)}},
        {.Id = 202, .Coin = 1900, .Type = 2, .Item = {Item(3008, 1), Item(3002, 2)}},
        {.Id = 299, .Coin = 5, .Type = 2, .Item = {Item(3003, 1)}}, // a later row of the same type: never the price
        {.Id = 205, .Coin = 4900, .Type = 5, .Item = {Item(3008, 1)}},
    };
}

TEST(FailChainRulesTest, PriceRowByOfferIndex)
{
    struct Case
    {
        int offerIndex;
        int goodId;
        int price;
    } cases[] = {
        {.offerIndex = 1, .goodId = 201, .price = 900},
        {.offerIndex = 2, .goodId = 202, .price = 1900},
        {.offerIndex = 5, .goodId = 205, .price = 4900},
        {.offerIndex = 7, .goodId = 205, .price = 4900}, // index above 5 uses row 5
        {.offerIndex = 3, .goodId = 0, .price = -1},     // no row: start values
        {.offerIndex = 0, .goodId = 0, .price = -1},
    };
    for (const auto& c : cases)
    {
        // The first row whose Type equals the index wins, so index 2 gives good 202 at 1900 and
        // not 299 at 5. An index without a row, such as 3 or 0, gives good 0 and price -1.
        const auto price = LookUpPrice(PriceRows(), c.offerIndex);
        EXPECT_EQ(price.GoodId, c.goodId) << c.offerIndex;
        EXPECT_EQ(price.Price, c.price) << c.offerIndex;
    }
}

TEST(FailChainRulesTest, GiftItemsAndTokenIcons)
{
    // Item 3002 is listed twice with different icons, so the test can tell a search for the first
    // match from one for the last.
    const std::vector<GiftItemRow> items{
        {3001, "icon_row"}, {3002, "icon_square"}, {3003, "icon_magnet"}, {3002, "icon_square_late"}};
    struct Case
    {
        int offerIndex;
        std::vector<int> gifts;
        bool shown;
        std::optional<std::string> icon1, icon2, icon3;
    } cases[] = {
        {.offerIndex = 1, .gifts = {3001}, .shown = true, .icon3 = "icon_row"},
        // every row of type 2 counts; one item twice shows first and last matching rows
        {.offerIndex = 2, .gifts = {3002, 3002, 3003}, .shown = true},
        {.offerIndex = 5, .gifts = {}, .shown = false}, // only 3008: token and plus sign hidden
    };
    for (const auto& c : cases)
    {
        // An item is repeated as often as its amount says and 3008 is left out. For index 2, two
        // of 3002 from row 202 and one of 3003 from row 299 give {3002, 3002, 3003}.
        EXPECT_EQ(GiftItems(PriceRows(), c.offerIndex), c.gifts) << c.offerIndex;
        // The number of gifts decides the slots: one gift fills Icon3 alone, none hides the token,
        // and the three of index 2 show the token with all three icons unset.
        const auto icons = ChooseGiftIcons(c.gifts, items);
        EXPECT_EQ(icons.Shown, c.shown) << c.offerIndex;
        EXPECT_EQ(icons.Icon1, c.icon1) << c.offerIndex;
        EXPECT_EQ(icons.Icon2, c.icon2) << c.offerIndex;
        EXPECT_EQ(icons.Icon3, c.icon3) << c.offerIndex;
    }
    // Two gifts fill Icon1 and Icon2. Icon1 takes the first matching row and Icon2 the last, so
    // the same id yields two different names here.
    const auto twice = ChooseGiftIcons({3002, 3002}, items);
    EXPECT_EQ(twice.Icon1, "icon_square");
    EXPECT_EQ(twice.Icon2, "icon_square_late");
    // A negative count in the table gives no gift.
    EXPECT_TRUE(GiftItems({{.Id = 1, .Coin = 1, .Type = 1, .Item = {Item(3001, -4)}}}, 1).empty());
}

// Pins both limits. Auto sizing starts at 10000, the first five-digit value, and ends at
// 100000000, where the fixed text "100M+" takes over. Negative values are printed as they are.
TEST(FailChainRulesTest, CounterText)
{
    struct Case
    {
        int64_t value;
        const char* text;
        bool autoSize;
    } cases[] = {
        {.value = 0, .text = "0", .autoSize = false},
        {.value = 9999, .text = "9999", .autoSize = false},
        {.value = 10000, .text = "10000", .autoSize = true},
        {.value = 99999999, .text = "99999999", .autoSize = true},
        {.value = 100000000, .text = "100M+", .autoSize = false},
        {.value = 123456789, .text = "100M+", .autoSize = false},
        {.value = -5, .text = "-5", .autoSize = false},
    };
    for (const auto& c : cases)
    {
        const auto text = FormatCounter(c.value);
        EXPECT_EQ(text.Text, c.text) << c.value;
        EXPECT_EQ(text.AutoSize, c.autoSize) << c.value;
    }
}

// The arguments are whether a level is being played, the coins held and the price. The shop is
// needed when the coins are below the price, so 899 against 900 needs it.
TEST(FailChainRulesTest, ShopOnlyOnShortageInTheGame)
{
    EXPECT_FALSE(NeedsShop(true, 900, 900)); // coins equal to the price: go ahead
    EXPECT_TRUE(NeedsShop(true, 899, 900));
    EXPECT_FALSE(NeedsShop(false, 0, 900)); // no coin check outside the game
}

// Starts from a gate that allows the video and breaks one condition per case, so a refusal can be
// traced to that condition alone.
TEST(FailChainRulesTest, VideoGate)
{
    const VideoGate open{.InReview = false,
                         .Switch = 1,
                         .VideoReady = true,
                         .MaxCount = 3,
                         .TodayCount = 0,
                         .TopLevel = 20,
                         .MinLevel = 10};
    // The open gate with one thing changed.
    const auto openWith = [&open](void (*change)(VideoGate&))
    {
        VideoGate gate = open;
        change(gate);
        return gate;
    };
    struct Case
    {
        const char* name;
        int tryAgainCount;
        VideoGate gate;
        bool allowed;
    } cases[] = {
        {.name = "open", .tryAgainCount = 1, .gate = open, .allowed = true},
        {.name = "second time out of moves", .tryAgainCount = 2, .gate = open, .allowed = false},
        {.name = "review",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.InReview = true; }),
         .allowed = false},
        {.name = "switch off",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.Switch = 0; }),
         .allowed = false},
        {.name = "no switch value",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.Switch = std::nullopt; }),
         .allowed = false},
        {.name = "no video ready",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.VideoReady = false; }),
         .allowed = false},
        {.name = "daily cap reached",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.TodayCount = 3; }),
         .allowed = false},
        {.name = "no daily cap value",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.MaxCount = std::nullopt; }),
         .allowed = false},
        {.name = "below the level",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.TopLevel = 9; }),
         .allowed = false},
        {.name = "no level value",
         .tryAgainCount = 1,
         .gate = openWith([](VideoGate& g) { g.MinLevel = std::nullopt; }),
         .allowed = false},
    };
    // The daily cap is exclusive: 3 videos today with a maximum of 3 refuses. Level 9 under a
    // minimum of 10 refuses too, and a missing switch, cap or level value closes the gate instead
    // of being skipped.
    for (const auto& c : cases)
        EXPECT_EQ(AddMovesVideoAllowed(c.tryAgainCount, c.gate), c.allowed) << c.name;
}

TEST(FailChainRulesTest, ChainOrderAfterTheOfferIsDeclined)
{
    struct Case
    {
        int crabNum;
        int pushOffOpenId;
        DeclineNext next;
    } cases[] = {
        {.crabNum = 0, .pushOffOpenId = 0, .next = DeclineNext::TryAgainPanel},
        {.crabNum = 1, .pushOffOpenId = 0, .next = DeclineNext::ContinuePanel},
        {.crabNum = 0, .pushOffOpenId = 3, .next = DeclineNext::ContinuePanel},
        {.crabNum = 4, .pushOffOpenId = 2, .next = DeclineNext::ContinuePanel},
    };
    // Either value above zero is enough for ContinuePanel; the try again panel comes next when
    // both are 0.
    for (const auto& c : cases)
        EXPECT_EQ(AfterOfferDeclined(c.crabNum, c.pushOffOpenId), c.next) << c.crabNum << "," << c.pushOffOpenId;
}

// The values stop at each bar's size: a count of 5 gives 3 on the first bar, 2 on the second and
// the text "3/3". The second bar shows for counts 1 and 2, and the first takes over from 3, so one
// of them is visible at a time.
TEST(FailChainRulesTest, StreakBar)
{
    struct Case
    {
        int crabNum;
        int slider1Value, slider2Value;
        bool slider1Shown, slider2Shown;
        const char* percent;
        const char* boxIdleAnim;
    } cases[] = {
        {.crabNum = 1,
         .slider1Value = 1,
         .slider2Value = 1,
         .slider1Shown = false,
         .slider2Shown = true,
         .percent = "1/3",
         .boxIdleAnim = "idle_green"},
        {.crabNum = 2,
         .slider1Value = 2,
         .slider2Value = 2,
         .slider1Shown = false,
         .slider2Shown = true,
         .percent = "2/3",
         .boxIdleAnim = "idle_purple"},
        {.crabNum = 3,
         .slider1Value = 3,
         .slider2Value = 2,
         .slider1Shown = true,
         .slider2Shown = false,
         .percent = "3/3",
         .boxIdleAnim = "idle_red"},
        {.crabNum = 5,
         .slider1Value = 3,
         .slider2Value = 2,
         .slider1Shown = true,
         .slider2Shown = false,
         .percent = "3/3",
         .boxIdleAnim = "idle_red"},
    };
    for (const auto& c : cases)
    {
        const auto bar = ComputeStreakBar(c.crabNum);
        EXPECT_EQ(bar.Slider1Value, c.slider1Value) << c.crabNum;
        EXPECT_EQ(bar.Slider2Value, c.slider2Value) << c.crabNum;
        EXPECT_EQ(bar.Slider1Shown, c.slider1Shown) << c.crabNum;
        EXPECT_EQ(bar.Slider2Shown, c.slider2Shown) << c.crabNum;
        EXPECT_EQ(bar.Percent, c.percent) << c.crabNum;
        EXPECT_EQ(bar.BoxIdleAnim, c.boxIdleAnim) << c.crabNum;
    }
}

// The arguments are the lives left and whether lives are unlimited. Having no lives blocks a retry
// unless they are unlimited.
TEST(FailChainRulesTest, RetryNeedsLives)
{
    EXPECT_TRUE(RetryNeedsLives(0, false));
    EXPECT_FALSE(RetryNeedsLives(0, true)); // unlimited lives: the begin request goes out
    EXPECT_FALSE(RetryNeedsLives(1, false));
}

} // namespace
} // namespace Orvik::Level
