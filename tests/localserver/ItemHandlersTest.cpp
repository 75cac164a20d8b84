// "buy", "useItems", "rebackItems", "refreshBuff", "exchangeEnergy", "advertReward", "giftReward".

#include "LocalServerTestWorld.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

// Runs the item requests against a local model and checks both the answer and what is left in the
// wallet, the item stacks and the timed windows. Most tests go through LocalServerRig, whose model
// carries over from one request to the next, so the order of steps within a test matters. Tables
// of cases drive the larger groups, either as gtest parameters with a fresh rig per case or as
// loops over one shared rig. The last tests swap in a world that keeps a bag of lives, to follow a
// life from the bag into the player's energy.
struct BuyCase
{
    // Becomes part of the gtest name through the lambda at the end of the suite, so it must be
    // unique and hold no spaces or punctuation.
    const char* name;
    int32_t goodsId;
    int32_t num;
    int32_t coin;
    int expectCode; // -1 success
    int32_t expectCoin;
    int32_t expectEnergy;
    // Pairs of item id and count. A count of -1 means that no stack of the item exists, which is
    // what rig.Count answers for it, and not a debt.
    std::vector<std::pair<int32_t, int32_t>> expectHeld;
};

class BuyTest : public testing::TestWithParam<BuyCase>
{
};

TEST_P(BuyTest, ChecksAndChargesTheLocalWallet)
{
    const BuyCase& c = GetParam();
    LocalServerRig rig;
    rig.User().Coin = c.coin;
    rig.User().Energy = 1;
    const MessageAnswer answer = rig.Run("buy", Comm::BuyRequestBean{{}, c.goodsId, c.num, 0, 0});
    EXPECT_EQ(answer.success, c.expectCode < 0);
    // The code is compared only after a refusal, because -1 in the table is a marker for success
    // and not a code the server sends.
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.User().Energy, c.expectEnergy);
    for (auto [id, n] : c.expectHeld)
        EXPECT_EQ(rig.Count(id), n) << "item " << id;
}

// The refill costs 900 and lifts energy from 1 to 5, and no 3004 comes with it. Asking for three
// of 11010 still costs 150 and yields two 3004, the same as one. The refusals leave coins and
// energy untouched: 20112 for too few coins, 111 for goods that are not known, and 110 for a
// request with no goods id or a number below one.
INSTANTIATE_TEST_SUITE_P(Cases, BuyTest,
                         testing::Values(BuyCase{.name = "RefillEndsTheWalk",
                                                 .goodsId = 11001,
                                                 .num = 1,
                                                 .coin = 1000,
                                                 .expectCode = -1,
                                                 .expectCoin = 100,
                                                 .expectEnergy = 5,
                                                 .expectHeld = {{3004, -1}}},
                                         BuyCase{.name = "NumMultipliesNothing",
                                                 .goodsId = 11010,
                                                 .num = 3,
                                                 .coin = 1000,
                                                 .expectCode = -1,
                                                 .expectCoin = 850,
                                                 .expectEnergy = 1,
                                                 .expectHeld = {{3004, 2}}},
                                         BuyCase{.name = "LocalCoinsShort",
                                                 .goodsId = 11002,
                                                 .num = 1,
                                                 .coin = 199,
                                                 .expectCode = 20112,
                                                 .expectCoin = 199,
                                                 .expectEnergy = 1,
                                                 .expectHeld = {{3001, -1}}},
                                         BuyCase{.name = "UnknownGoodsRefused",
                                                 .goodsId = 4242,
                                                 .num = 1,
                                                 .coin = 1000,
                                                 .expectCode = 111,
                                                 .expectCoin = 1000,
                                                 .expectEnergy = 1,
                                                 .expectHeld = {}},
                                         BuyCase{.name = "NoGoodsRefused",
                                                 .goodsId = 0,
                                                 .num = 1,
                                                 .coin = 1000,
                                                 .expectCode = 110,
                                                 .expectCoin = 1000,
                                                 .expectEnergy = 1,
                                                 .expectHeld = {}},
                                         BuyCase{.name = "NumBelowOneRefused",
                                                 .goodsId = 11002,
                                                 .num = 0,
                                                 .coin = 1000,
                                                 .expectCode = 110,
                                                 .expectCoin = 1000,
                                                 .expectEnergy = 1,
                                                 .expectHeld = {}}),
                         [](const testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

// The continues of one open level are priced by their count there, whichever offer the client
// names: 300, then 1200, then 1500 from then on; with no level open the named offer is sold.
TEST(ContinuePriceTest, EachContinueOfOneAttemptCostsMoreThanTheLast)
{
    struct Case
    {
        const char* name;
        bool open;
        // The offers named by the client, one per purchase. The list runs parallel to paid, which
        // is read with the same index and so needs at least as many entries.
        std::vector<int32_t> asked;
        std::vector<int32_t> paid;
        int32_t heldRow; // the +5 moves and gifts come from the rows charged
        // Total of 3001 after the whole run, with 0 standing for no stack.
        int32_t held3001;
    };
    // The gifts show which row was really charged. The 1200 row brings two 3001 and the 300 and
    // 1500 rows bring none, so "rising" ends with 2, and so does "past the last row" after two
    // charges of 1500. With no level open, 11022 is sold twice at its own 1200 and leaves 4.
    const Case cases[] = {
        {.name = "one", .open = true, .asked = {11021}, .paid = {300}, .heldRow = 1, .held3001 = 0},
        {.name = "rising",
         .open = true,
         .asked = {11021, 11022, 11023},
         .paid = {300, 1200, 1500},
         .heldRow = 3,
         .held3001 = 2},
        {.name = "the first offer named again",
         .open = true,
         .asked = {11021, 11021},
         .paid = {300, 1200},
         .heldRow = 2,
         .held3001 = 2},
        {.name = "a dearer offer named first",
         .open = true,
         .asked = {11023},
         .paid = {300},
         .heldRow = 1,
         .held3001 = 0},
        {.name = "past the last row",
         .open = true,
         .asked = {11021, 11022, 11023, 11023},
         .paid = {300, 1200, 1500, 1500},
         .heldRow = 4,
         .held3001 = 2},
        {.name = "no level open",
         .open = false,
         .asked = {11022, 11022},
         .paid = {1200, 1200},
         .heldRow = 2,
         .held3001 = 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        // Covers the dearest run in the table, 300 + 1200 + 1500 + 1500 = 4500, so no case fails
        // for want of coins.
        rig.User().Coin = 10000;
        // The part is optional and has to exist before OpenLevel can be set on it or read from it.
        if (!rig.model.ServerUserActionInfo) rig.model.ServerUserActionInfo.emplace();
        if (c.open) rig.model.ServerUserActionInfo->OpenLevel = ServerOpenLevel{12, {}};
        for (size_t i = 0; i < c.asked.size(); ++i)
        {
            // Taken before each purchase so that every price is checked by itself. A total at the
            // end could hide two prices in the wrong order.
            const int32_t before = rig.User().Coin;
            ASSERT_TRUE(rig.Run("buy", Comm::BuyRequestBean{{}, c.asked[i], 1, 0, 0}).success);
            EXPECT_EQ(before - rig.User().Coin, c.paid[i]) << "continue " << i + 1;
        }
        EXPECT_EQ(rig.Count(3008), c.heldRow);
        // rig.Count gives -1 when there is no stack, and the table writes that as 0.
        EXPECT_EQ(std::max(rig.Count(3001), 0), c.held3001);
        // Each purchase counts once, even when the same offer is named again, and this count is
        // what moves the price on.
        if (c.open)
            EXPECT_EQ(rig.model.ServerUserActionInfo->OpenLevel->Continues, static_cast<int32_t>(c.asked.size()));
    }
}

// The count starts again with the next attempt's begin, and a wallet short of the due price buys
// nothing and counts nothing.
TEST(ContinuePriceTest, TheNextAttemptStartsAtTheFirstPriceAndAShortWalletCountsNothing)
{
    LocalServerRig rig;
    rig.world.levelFacts = LevelBonusFacts{.difficulty = 0, .numStep = 20};
    // Pays the first continue and leaves 1100, which is 100 short of the 1200 due for the second.
    rig.User().Coin = 1400;
    rig.User().Energy = 3;
    rig.User().UTime = Now;
    rig.model.ServerBaseInfoValue->TopLevel = 11;
    Comm::BeginLevelRequestBean begin;
    begin.LevelId = 12;
    ASSERT_TRUE(rig.Run("beginLevel", begin).success);
    ASSERT_TRUE(rig.Run("buy", Comm::BuyRequestBean{{}, 11021, 1, 0, 0}).success);
    EXPECT_EQ(rig.User().Coin, 1100);
    const MessageAnswer short_ = rig.Run("buy", Comm::BuyRequestBean{{}, 11021, 1, 0, 0});
    EXPECT_FALSE(short_.success) << "the second costs 1200";
    EXPECT_EQ(rig.User().Coin, 1100);
    // The refused purchase must not raise the count, or the player would face the third price
    // without having paid the second.
    EXPECT_EQ(rig.model.ServerUserActionInfo->OpenLevel->Continues, 1);
    Comm::EndLevelRequestBean lost;
    lost.LevelId = 12;
    // State 1 ends the attempt without a win, so level 12 can be begun again below.
    lost.State = 1;
    ASSERT_TRUE(rig.Run("endLevel", lost).success);
    ASSERT_TRUE(rig.Run("beginLevel", begin).success);
    ASSERT_TRUE(rig.Run("buy", Comm::BuyRequestBean{{}, 11021, 1, 0, 0}).success);
    EXPECT_EQ(rig.User().Coin, 800) << "a new attempt's first continue is the cheapest again";
}

// One "useItems" request: the stacks held before it, the ids sent, and the stacks expected
// afterwards. Items holds one id per unit, so two units of a stack are sent as the same id twice.
// In expectHeld, -1 means that the stack is gone.
struct UseCase
{
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> held;
    std::vector<int32_t> items;
    int expectCode;
    std::vector<std::pair<int32_t, int32_t>> expectHeld;
};

class UseItemsTest : public testing::TestWithParam<UseCase>
{
};

TEST_P(UseItemsTest, CountsUnits)
{
    const UseCase& c = GetParam();
    LocalServerRig rig;
    // The starting stock goes straight into the model, so a case does not depend on any purchase.
    for (auto [id, n] : c.held)
        rig.model.AddCommonItem({id, n});
    Comm::UseItemsRequestBean request;
    request.Items = c.items;
    const MessageAnswer answer = rig.Run("useItems", request);
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    for (auto [id, n] : c.expectHeld)
        EXPECT_EQ(rig.Count(id), n) << "item " << id;
}

// The whole list is checked before anything is taken: with 3004 held and 3005 missing, the 3004
// stays. Repeats are added up first, so one unit listed twice is refused with 20107 and kept. The
// goods id 11010 uses up a single 3004 here, although buying it brings two. An empty list succeeds
// and changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, UseItemsTest,
                         testing::Values(UseCase{.name = "MissingPropRemovesNothing",
                                                 .held = {{3004, 1}},
                                                 .items = {3004, 3005},
                                                 .expectCode = 20107,
                                                 .expectHeld = {{3004, 1}}},
                                         UseCase{.name = "TwoUnitsOfOneStack",
                                                 .held = {{3004, 2}},
                                                 .items = {3004, 3004},
                                                 .expectCode = -1,
                                                 .expectHeld = {{3004, -1}}},
                                         UseCase{.name = "OneUnitListedTwice",
                                                 .held = {{3004, 1}},
                                                 .items = {3004, 3004},
                                                 .expectCode = 20107,
                                                 .expectHeld = {{3004, 1}}},
                                         UseCase{.name = "GoodsIdsCountAsTheirItem",
                                                 .held = {{3004, 1}},
                                                 .items = {11010},
                                                 .expectCode = -1,
                                                 .expectHeld = {{3004, -1}}},
                                         UseCase{.name = "NothingListed",
                                                 .held = {{3004, 1}},
                                                 .items = {},
                                                 .expectCode = -1,
                                                 .expectHeld = {{3004, 1}}}),
                         [](const testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

// Level 12 takes two 3001 at its begin and one 3004 on the board: only those come back, each
// unit once, and only while the level is open.
TEST(ItemHandlersTest, OnlyBoostersTakenForTheOpenLevelComeBack)
{
    LocalServerRig rig;
    rig.model.ServerBaseInfoValue->TopLevel = 11;
    rig.User().Energy = 3;
    rig.model.AddCommonItem({3001, 2});
    rig.model.AddCommonItem({3004, 1});
    Comm::BeginLevelRequestBean begin;
    begin.LevelId = 12;
    // Both units leave the stock at the begin. Together with the 3004 used next, they are what the
    // open level can give back.
    begin.Items = std::vector<int32_t>{3001, 3001};
    ASSERT_TRUE(rig.Run("beginLevel", begin).success);
    Comm::UseItemsRequestBean use;
    use.Items = std::vector<int32_t>{3004};
    ASSERT_TRUE(rig.Run("useItems", use).success);
    // The steps share one rig and run in order, each starting from the stock the one before it
    // left. A request succeeds when at least one listed unit can come back, and the rest of its
    // list is ignored: three 3001 asked for return the two that were taken. If nothing listed can
    // come back the answer is a refusal, but an empty list is accepted.
    const struct
    {
        const char* name;
        int32_t levelId;
        std::vector<int32_t> items;
        bool success;
        int32_t held3001;
        int32_t held3004;
    } steps[] = {
        {.name = "another level's", .levelId = 13, .items = {3001}, .success = false, .held3001 = -1, .held3004 = -1},
        {.name = "ids no table holds",
         .levelId = 12,
         .items = {999999, -5},
         .success = false,
         .held3001 = -1,
         .held3004 = -1},
        {.name = "more than was taken",
         .levelId = 12,
         .items = {3001, 3001, 3001},
         .success = true,
         .held3001 = 2,
         .held3004 = -1},
        {.name = "given back once", .levelId = 12, .items = {3001}, .success = false, .held3001 = 2, .held3004 = -1},
        {.name = "a booster used on the board",
         .levelId = 12,
         .items = {3004, 999999},
         .success = true,
         .held3001 = 2,
         .held3004 = 1},
        {.name = "nothing asked", .levelId = 12, .items = {}, .success = true, .held3001 = 2, .held3004 = 1},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        Comm::RebackItemsRequestBean request;
        request.LevelId = step.levelId;
        request.Items = step.items;
        const MessageAnswer answer = rig.Run("rebackItems", request);
        EXPECT_EQ(answer.success, step.success);
        if (!step.success) EXPECT_EQ(answer.code, 110);
        EXPECT_EQ(rig.Count(3001), step.held3001);
        EXPECT_EQ(rig.Count(3004), step.held3004);
        // Unknown ids must not appear as stacks, even in the step where 999999 travels with a
        // valid 3004 and the request succeeds.
        EXPECT_EQ(rig.Count(999999), -1);
        EXPECT_EQ(rig.Count(-5), -1);
    }
    Comm::EndLevelRequestBean end;
    end.LevelId = 12;
    end.State = 1;
    ASSERT_TRUE(rig.Run("endLevel", end).success);
    // Removes the unit returned in the loop, so the count is back at -1 and a unit given back
    // after the end would show.
    rig.model.RemoveCommonItem({3004, 1});
    Comm::RebackItemsRequestBean afterEnd;
    afterEnd.LevelId = 12;
    afterEnd.Items = std::vector<int32_t>{3004};
    EXPECT_FALSE(rig.Run("rebackItems", afterEnd).success) << "an ended level gives nothing back";
    EXPECT_EQ(rig.Count(3004), -1);
}

TEST(ItemHandlersTest, AdvertRewardGrantsServerRowsOnly)
{
    LocalServerRig rig;
    rig.User().Energy = 1;
    // The client names 500 coins for offer 1, yet the wallet stays at 0: the request is accepted
    // but the amount in it is not believed.
    EXPECT_TRUE(rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, 1, Rewards({{1001, 500, 0}})}).success);
    EXPECT_EQ(rig.User().Coin, 0);
    // Offer 77 is answered with success too, and the 50 coins checked below come from offer 2
    // alone.
    EXPECT_TRUE(rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, 77, {}}).success);
    EXPECT_TRUE(rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, 2, {}}).success);
    EXPECT_EQ(rig.User().Coin, 50);
    EXPECT_EQ(rig.Count(3004), 1);
    EXPECT_EQ(rig.User().Energy, 1); // 1004 grants nothing here
    // Offer 2 also opens a timed window for 2005. It is asked for at the same moment the request
    // ran, and it must end 900 seconds later.
    const auto window = rig.model.GetSpecialItemByID(2005, Now);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->EndTime, Now + 900 * Second);
}

TEST(ItemHandlersTest, AnOfferPaysItsCountOfViewsAServerDay)
{
    LocalServerRig rig;
    constexpr int64_t Day = 24 * Hour;
    // Rounds Now down to a multiple of 24 hours. The server's day turns over on these multiples,
    // so adding Day - 1 gives its last millisecond and adding Day gives the first of the next.
    const int64_t startOfDay = Now - Now % Day;
    // The views run in order on one rig. Offer 2 pays 50 coins twice, is refused up to the last
    // millisecond of the day, and pays again on the next, for 150 in all. Offer 1 still succeeds
    // after offer 2 has run out, so one offer's limit does not block another.
    const struct
    {
        const char* name;
        int32_t advertId;
        int64_t at;
        bool success;
        int32_t heldCoins;
    } views[] = {
        {.name = "first view", .advertId = 2, .at = Now, .success = true, .heldCoins = 50},
        {.name = "second view, the row's count", .advertId = 2, .at = Now + 1, .success = true, .heldCoins = 100},
        {.name = "a third view the same day",
         .advertId = 2,
         .at = startOfDay + Day - 1,
         .success = false,
         .heldCoins = 100},
        {.name = "a row without a count", .advertId = 1, .at = Now + 2, .success = true, .heldCoins = 100},
        {.name = "next day", .advertId = 2, .at = startOfDay + Day, .success = true, .heldCoins = 150},
    };
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.name);
        // The last argument sets the clock for this one request, which lets the loop cross into
        // the next day without changing Now.
        const MessageAnswer answer =
            rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, view.advertId, {}}, view.at);
        EXPECT_EQ(answer.success, view.success);
        if (!view.success) EXPECT_EQ(answer.code, 110);
        EXPECT_EQ(rig.User().Coin, view.heldCoins);
    }
}

TEST(ItemHandlersTest, GiftRewardByRow)
{
    LocalServerRig rig;
    EXPECT_TRUE(rig.Run("giftReward", Comm::GiftRewardRequestBean{{}, 2}).success);
    const auto window = rig.model.GetSpecialItemByID(2001, Now);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->EndTime, Now + Hour);
    EXPECT_EQ(rig.Count(1004), 1); // a counted item, not lives
    EXPECT_EQ(rig.Count(3004), 1);
    // A gift row that does not exist is refused with 110, whereas an unknown advert offer is
    // answered with success.
    const MessageAnswer unknown = rig.Run("giftReward", Comm::GiftRewardRequestBean{{}, 9});
    ASSERT_FALSE(unknown.success);
    EXPECT_EQ(unknown.code, 110);
}

TEST(ItemHandlersTest, AGiftIsGrantedOncePerServerDay)
{
    LocalServerRig rig;
    constexpr int64_t Day = 24 * Hour;
    // Found the same way as for adverts, so the limit is tied to the calendar day and not to 24
    // hours since the last press.
    const int64_t startOfDay = Now - Now % Day;
    const struct
    {
        const char* name;
        int64_t at;
        bool success;
        int32_t held3004;
    } presses[] = {
        {.name = "first press", .at = Now, .success = true, .held3004 = 1},
        {.name = "second press", .at = Now + 1, .success = false, .held3004 = 1},
        {.name = "last moment of the day", .at = startOfDay + Day - 1, .success = false, .held3004 = 1},
        {.name = "next day", .at = startOfDay + Day, .success = true, .held3004 = 2},
    };
    // A refused press must leave the count of 3004 as it was. It therefore stays at 1 until the
    // day turns, and the press at the first millisecond of the next day makes it 2.
    for (const auto& press : presses)
    {
        SCOPED_TRACE(press.name);
        const MessageAnswer answer = rig.Run("giftReward", Comm::GiftRewardRequestBean{{}, 2}, press.at);
        EXPECT_EQ(answer.success, press.success);
        if (!press.success) EXPECT_EQ(answer.code, 110);
        EXPECT_EQ(rig.Count(3004), press.held3004);
    }
}

TEST(ItemHandlersTest, RefreshBuffDropsEndedWindowsOnly)
{
    LocalServerRig rig;
    // One window ended an hour ago and the other has not begun yet. The second must stay, so the
    // test is on the end of a window and not on whether it is running now.
    rig.Items().SpecialItemList = {{2002, std::vector<Comm::BuffDataRef>{{Now - 2 * Hour, Now - Hour}}},
                                   {2003, std::vector<Comm::BuffDataRef>{{Now + Hour, Now + 2 * Hour}}}};
    EXPECT_TRUE(rig.Run("refreshBuff", Comm::RefreshBuffRequestBean{}).success);
    // An item whose windows have all ended disappears from the list, rather than staying with an
    // empty one.
    ASSERT_EQ(rig.Items().SpecialItemList.size(), 1u);
    EXPECT_EQ(rig.Items().SpecialItemList[0].ItemId, 2003);
}
} // namespace

namespace
{
using namespace Testing;

// The won level's doubling (offer row 7) after a win that booked 40 coins.
struct DoublingCase
{
    const char* name;
    // What the client claims for the doubling. It is checked against the coins booked by the last
    // win.
    std::vector<Comm::RewardRef> rewards;
    bool lostLevelBetween; // a later level ended without a win
    bool expectSuccess;
    int32_t expectCoin; // after the win's 40
};

class DoublingTest : public testing::TestWithParam<DoublingCase>
{
};

TEST_P(DoublingTest, OnlyTheLastWinsCoinsAreDoubledOnce)
{
    const DoublingCase& c = GetParam();
    LocalServerRig rig;
    // The world's bonus matches the 40 coins the won request reports, and the assertion after the
    // win confirms that 40 were booked before any doubling is tried.
    rig.world.bonusCoin = 40;
    rig.model.ServerBaseInfoValue->TopLevel = 11;
    rig.User().Energy = 3;
    rig.User().UTime = Now;
    Comm::EndLevelRequestBean won;
    won.LevelId = 12;
    won.State = 0;
    won.Coin = 40;
    ASSERT_TRUE(rig.EndOpenLevel(won).success);
    ASSERT_EQ(rig.User().Coin, 40);
    if (c.lostLevelBetween)
    {
        // Losing level 13 replaces the last result, so the win on level 12 can no longer be
        // doubled.
        Comm::EndLevelRequestBean lost;
        lost.LevelId = 13;
        lost.State = 1;
        ASSERT_TRUE(rig.EndOpenLevel(lost).success);
    }
    const MessageAnswer answer = rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, 7, Rewards(c.rewards)});
    EXPECT_EQ(answer.success, c.expectSuccess);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    // A granted doubling is spent: a second claim for the same win is refused. A refused
    // claim spends nothing, so the win's own doubling is still there (unless a later level ended).
    const bool stillOpen = !c.expectSuccess && !c.lostLevelBetween;
    // After a claim of 25 the wallet holds 65 and the remaining 15 are forfeited, so this claim
    // fails. After a refused claim of 41 the wallet still holds 40, and this one succeeds and
    // brings it to 80.
    EXPECT_EQ(rig.Run("advertReward", Comm::AdvertRewardRequestBean{{}, 7, Rewards({{1001, 40, 0}})}).success,
              stillOpen);
    EXPECT_EQ(rig.User().Coin, c.expectCoin + (stillOpen ? 40 : 0));
}

// A claim may be lower than the win but not higher, must name coins, and cannot be empty. The
// refused cases end at the 40 coins of the win itself.
INSTANTIATE_TEST_SUITE_P(Cases, DoublingTest,
                         testing::Values(DoublingCase{.name = "TheWinsCoins",
                                                      .rewards = {{1001, 40, 0}},
                                                      .lostLevelBetween = false,
                                                      .expectSuccess = true,
                                                      .expectCoin = 80},
                                         DoublingCase{.name = "FewerThanTheWin",
                                                      .rewards = {{1001, 25, 0}},
                                                      .lostLevelBetween = false,
                                                      .expectSuccess = true,
                                                      .expectCoin = 65},
                                         DoublingCase{.name = "MoreThanTheWin",
                                                      .rewards = {{1001, 41, 0}},
                                                      .lostLevelBetween = false,
                                                      .expectSuccess = false,
                                                      .expectCoin = 40},
                                         DoublingCase{.name = "SomethingOtherThanCoins",
                                                      .rewards = {{3004, 1, 0}},
                                                      .lostLevelBetween = false,
                                                      .expectSuccess = false,
                                                      .expectCoin = 40},
                                         DoublingCase{.name = "NoRewardNamed",
                                                      .rewards = {},
                                                      .lostLevelBetween = false,
                                                      .expectSuccess = false,
                                                      .expectCoin = 40},
                                         DoublingCase{.name = "AfterALaterLevelEnded",
                                                      .rewards = {{1001, 40, 0}},
                                                      .lostLevelBetween = true,
                                                      .expectSuccess = false,
                                                      .expectCoin = 40}),
                         [](const testing::TestParamInfo<DoublingCase>& info) { return std::string(info.param.name); });
} // namespace

namespace
{
// A world beside a team server that keeps the bag: two lives from Ann and Bo wait for player 7.
struct BagWorld : Testing::TestWorld
{
    // The one copy of the waiting lives. TakeLives erases from it, so later requests in the same
    // test see a shorter bag with its indexes moved up.
    std::vector<std::string> bag{"Ann", "Bo"};
    bool KeepsLifeBag() const override { return true; }
    std::vector<std::string> LifeBagNames(int64_t uid) const override
    {
        return uid == 7 ? bag : std::vector<std::string>{};
    }
    // Hands over the lives at the given indexes and returns their names, last index first. Indexes
    // outside the bag are skipped, so the length of the result, not of the request, tells how many
    // lives were really taken.
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) override
    {
        std::vector<std::string> taken;
        if (uid != 7) return taken;
        // Walks from the back so that, with indexes in ascending order, an erase does not shift
        // the ones still to come. For {0, 1, 2} it removes 2, then 1, then 0. Going forwards,
        // removing 0 would move the others down and the last index would miss.
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            if (*it >= 0 && *it < static_cast<int32_t>(bag.size()))
            {
                // The name is copied out first, because the erase on the next line destroys or
                // overwrites that element.
                taken.push_back(bag[static_cast<size_t>(*it)]);
                bag.erase(bag.begin() + *it);
            }
        return taken;
    }
};
} // namespace

TEST(ItemHandlersTest, TheBagOfLivesIsAnsweredOnTheDeviceAndEachLifeIsTakenOnce)
{
    BagWorld world;
    ServerModel model;
    // Creates the parts of the model. The next line dereferences ServerUserInfoValue, so this has
    // to come first.
    model.FillDefaults(world);
    model.ServerUserInfoValue->Uid = 7;
    model.ServerUserInfoValue->Energy = 1;
    // Builds a request by hand for a context with this world. The type id travels beside the
    // untyped pointer and must name the same type as the object, which taking both from Req
    // guarantees.
    auto run = [&](const std::string& method, auto request)
    {
        using Req = decltype(request);
        Orvik::TypedRequest typed{std::make_shared<Req>(request), typeid(Req)};
        MessageContext context{model, world, Testing::Now};
        return HandleMessage(method, typed, context);
    };
    const MessageAnswer bag = run("getEnergyBag", Comm::GetEnergyBagRequestBean{});
    ASSERT_TRUE(bag.success);
    const auto* names = static_cast<const Comm::GetEnergyBagResponseBean*>(bag.response.data.get());
    ASSERT_TRUE(names != nullptr && names->Name);
    EXPECT_EQ(names->Name->size(), 2u);

    Comm::ExchangeEnergyRequestBean twice;
    twice.Index = std::vector<int32_t>{1, 5}; // one life still there, one index that is not
    EXPECT_TRUE(run("exchangeEnergy", twice).success);
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 2);
    Comm::ExchangeEnergyRequestBean again;
    // The index that worked before is sent again. Only one name is left, at index 0, so index 1
    // finds nothing, the request is refused and energy stays at 2.
    again.Index = std::vector<int32_t>{1};
    const MessageAnswer refused = run("exchangeEnergy", again);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 2);
}

TEST(ItemHandlersTest, EnergyBagAddsOneLifePerLifeTakenUpToTheCap)
{
    BagWorld world;
    world.bag = {"Ann", "Bo", "Cy"};
    Testing::LocalServerRig rig;
    rig.User().Uid = 7;
    // One below the cap of 5, so three lives taken would make 7 and have to be cut to 5.
    rig.User().Energy = 4;
    // A request whose Index is never set. It is kept for the last call, where a missing list must
    // be refused with 110.
    Orvik::TypedRequest typed{std::make_shared<Comm::ExchangeEnergyRequestBean>(),
                              typeid(Comm::ExchangeEnergyRequestBean)};
    Comm::ExchangeEnergyRequestBean request;
    request.Index = std::vector<int32_t>{0, 1, 2};
    // Joins the rig's model to the world with the bag. rig.Run is not used here because it would
    // not reach this bag.
    MessageContext context{rig.model, world, Testing::Now};
    EXPECT_TRUE(HandleMessage("exchangeEnergy",
                              {std::make_shared<Comm::ExchangeEnergyRequestBean>(request),
                               typeid(Comm::ExchangeEnergyRequestBean)},
                              context)
                    .success);
    EXPECT_EQ(rig.User().Energy, 5);
    EXPECT_EQ(rig.User().UTime, Testing::Now);
    // All three lives leave the bag although only one fitted under the cap, so the two surplus
    // ones are used up and not kept for later.
    EXPECT_TRUE(world.bag.empty());
    const MessageAnswer absent = HandleMessage("exchangeEnergy", typed, context);
    ASSERT_FALSE(absent.success);
    EXPECT_EQ(absent.code, 110);
}

// Without a bag kept beside the server (a server with no team server behind it) the count a
// request names is no gift: nothing is granted.
TEST(ItemHandlersTest, EnergyBagWithoutAKeptBagGrantsNothing)
{
    Testing::LocalServerRig rig;
    rig.User().Energy = 1;
    Comm::ExchangeEnergyRequestBean request;
    request.Index = std::vector<int32_t>{0, 1, 2};
    // Goes through the rig's own world, which keeps no bag. Three indexes are named, but with no
    // life to take for them the energy stays at 1.
    const MessageAnswer refused = rig.Run("exchangeEnergy", request);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.code, 110);
    EXPECT_EQ(rig.User().Energy, 1);
}
