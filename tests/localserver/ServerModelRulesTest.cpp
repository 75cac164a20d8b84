// The state rules: lives maximum, grants of every item kind, timed windows.

#include "LocalServerTestWorld.h"
#include "config/datatable/SingleArrayItemRef.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;
using Windows = std::vector<Comm::BuffDataRef>;

// Puts lives, items and timed windows straight into a fresh model, calls one ServerModel method
// with the fixed time Now, and reads the user and item lists back. The state has to be in place
// before the call, because the results depend on what was already held and on which windows
// contain Now. The later tests build on the same window rules: adding stacks time, refreshing
// drops what has expired, and a completed order grants a whole list of cells at once.
TEST(ServerModelRulesTest, MaxEnergyFollowsTheCurrentPremiumWindow)
{
    // A window holding Now gives 8 lives. With no window, or one that ended a single tick before
    // Now, the maximum is 5.
    const struct
    {
        Windows windows;
        int32_t max;
    } cases[] = {{{}, 5}, {{{Now - 600 * Second, Now + 600 * Second}}, 8}, {{{Now - Hour, Now - 1}}, 5}};
    for (const auto& c : cases)
    {
        LocalServerRig rig;
        // The case without windows leaves item 2006 out of the list altogether, instead of storing
        // it with an empty window list.
        if (!c.windows.empty()) rig.Items().SpecialItemList = {{2006, c.windows}};
        EXPECT_EQ(rig.model.GetMaxEnergy(Now), c.max);
    }
}

TEST(ServerModelRulesTest, AddItemByKind)
{
    // A cell reads as id and count, with a third number for the timed kinds. For 1004 the maximum
    // of 5 decides: 3 + 1 = 4 stays below it and UTime is left alone, 3 + 2 = 5 reaches it and
    // UTime becomes Now, and 7 + 1 is brought down to 5, again with UTime at Now.
    const struct
    {
        const char* cell;
        int32_t energy;
        int32_t expectEnergy;
        bool expectUTimeNow;
        int32_t expectCoin;
        // A case that leaves this out gets {0, 0}, and the zero id switches the count check off. A
        // count of -1 means no entry is held, so "1003,5" must leave none.
        std::pair<int32_t, int32_t> expectHeld;
        int32_t expectTimed;
    } cases[] = {
        {.cell = "1004,1", .energy = 3, .expectEnergy = 4, .expectUTimeNow = false, .expectCoin = 0},
        {.cell = "1004,2", .energy = 3, .expectEnergy = 5, .expectUTimeNow = true, .expectCoin = 0},
        {.cell = "1004,1", .energy = 7, .expectEnergy = 5, .expectUTimeNow = true, .expectCoin = 0},
        {.cell = "1001,30", .energy = 3, .expectEnergy = 3, .expectUTimeNow = false, .expectCoin = 30},
        {.cell = "2003,1,600",
         .energy = 3,
         .expectEnergy = 3,
         .expectUTimeNow = false,
         .expectCoin = 0,
         .expectTimed = 2003},
        {.cell = "5002,1,600",
         .energy = 3,
         .expectEnergy = 3,
         .expectUTimeNow = false,
         .expectCoin = 0,
         .expectTimed = 5002},
        {.cell = "3002,4",
         .energy = 3,
         .expectEnergy = 3,
         .expectUTimeNow = false,
         .expectCoin = 0,
         .expectHeld = {3002, 4}},
        {.cell = "1003,5",
         .energy = 3,
         .expectEnergy = 3,
         .expectUTimeNow = false,
         .expectCoin = 0,
         .expectHeld = {1003, -1}},
    };
    for (const auto& c : cases)
    {
        LocalServerRig rig;
        rig.User().Energy = c.energy;
        // A mark that differs from Now, so the comparison below shows whether AddItem moved the
        // time.
        rig.User().UTime = 1;
        rig.model.AddItem(Orvik::SingleArrayItemInfoRef(c.cell), Now);
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(rig.User().Energy, c.expectEnergy);
        EXPECT_EQ(rig.User().UTime == Now, c.expectUTimeNow);
        EXPECT_EQ(rig.User().Coin, c.expectCoin);
        if (c.expectHeld.first) EXPECT_EQ(rig.Count(c.expectHeld.first), c.expectHeld.second);
        if (c.expectTimed) EXPECT_TRUE(rig.model.GetSpecialItemByID(c.expectTimed, Now));
    }
}

TEST(ServerModelRulesTest, AddItemText)
{
    LocalServerRig rig;
    // Only this text grants anything. A cell with no count, or with a count that is not a number,
    // leaves the four as they are.
    rig.model.AddItem(std::string_view("3002,4"), Now);
    rig.model.AddItem(std::string_view("3002"), Now);
    rig.model.AddItem(std::string_view("3002,x"), Now);
    EXPECT_EQ(rig.Count(3002), 4);
}

TEST(ServerModelRulesTest, CountedItemsStackAndGo)
{
    LocalServerRig rig;
    rig.model.AddCommonItem({3001, 1});
    rig.model.AddCommonItem({3001, 2});
    EXPECT_EQ(rig.Count(3001), 3);
    // Replaces the stacked three by a single piece, so that the removal of five asks for more than
    // is held.
    rig.Items().CommonItemList = {{3001, 1}};
    // Taking five from one succeeds and drops the entry, so the count reads -1 and not 0 or -4.
    // The second removal finds no entry and returns false.
    EXPECT_TRUE(rig.model.RemoveCommonItem({3001, 5}));
    EXPECT_EQ(rig.Count(3001), -1);
    EXPECT_FALSE(rig.model.RemoveCommonItem({3001, 1}));
}

// One addition to a timed item: the windows held before, the length in seconds of the new window
// starting at Now, and the complete window list expected afterwards.
struct StackCase
{
    const char* name;
    int32_t id;
    Windows stored;
    int64_t seconds;
    Windows expect;
};

class AddSpecialItemTest : public testing::TestWithParam<StackCase>
{
};

TEST_P(AddSpecialItemTest, StacksOnlyTheTimeLeft)
{
    const StackCase& c = GetParam();
    LocalServerRig rig;
    if (!c.stored.empty()) rig.Items().SpecialItemList = {{c.id, c.stored}};
    rig.model.AddSpecialItem(c.id, {Now, Now + c.seconds * Second}, Now);
    // Stops the test before the index below is used, and shows that the new time joined the
    // existing entry instead of making a second one.
    ASSERT_EQ(rig.Items().SpecialItemList.size(), 1u);
    EXPECT_EQ(*rig.Items().SpecialItemList[0].BuffDataRefs, c.expect);
}

// Time already used is lost and time left is added: a window with 600 s to go plus 1800 s gives
// 2400 s from Now. A future window from 600 s to 1200 s starts before the new one ends at 1800 s,
// so its full 600 s are added, again 2400 s. One that starts after two hours lies beyond that end
// and stays separate.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddSpecialItemTest,
    testing::Values(
        StackCase{.name = "NewItem", .id = 2003, .stored = {}, .seconds = 1800, .expect = {{Now, Now + 1800 * Second}}},
        StackCase{.name = "OnTopOfTheTimeLeft",
                  .id = 2003,
                  .stored = {{Now - Hour, Now + 600 * Second}},
                  .seconds = 1800,
                  .expect = {{Now, Now + 2400 * Second}}},
        StackCase{.name = "ExpiredWindowDropped",
                  .id = 2003,
                  .stored = {{Now - 2 * Hour, Now - Hour}, {Now - Hour, Now + 60 * Second}},
                  .seconds = 60,
                  .expect = {{Now, Now + 120 * Second}}},
        StackCase{.name = "FutureWindowByTheEndIsAbsorbedWhole",
                  .id = 2003,
                  .stored = {{Now + 600 * Second, Now + 1200 * Second}},
                  .seconds = 1800,
                  .expect = {{Now, Now + 2400 * Second}}},
        StackCase{.name = "LaterFutureWindowStays",
                  .id = 2003,
                  .stored = {{Now + 2 * Hour, Now + 3 * Hour}},
                  .seconds = 1800,
                  .expect = {{Now, Now + 1800 * Second}, {Now + 2 * Hour, Now + 3 * Hour}}},
        StackCase{.name = "PremiumStacksTheTimeLeftOnly",
                  .id = 2006,
                  .stored = {{Now - 2 * Hour, Now + Hour}},
                  .seconds = 3600,
                  .expect = {{Now, Now + 2 * Hour}}},
        StackCase{.name = "NameStyleExpiredWindowAddsNothing",
                  .id = 5001,
                  .stored = {{Now - 2 * Hour, Now - Hour}},
                  .seconds = 3600,
                  .expect = {{Now, Now + Hour}}}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST(ServerModelRulesTest, RefreshKeepsCurrentAndFutureWindows)
{
    LocalServerRig rig;
    // Item 2002 mixes expired windows with a current one, 2004 has only an expired one, 2006 a
    // single current one and 2003 a single future one.
    rig.Items().SpecialItemList = {
        {2002, Windows{{Now - 3 * Hour, Now - 2 * Hour}, {Now - 2 * Hour, Now - Hour}, {Now - Hour, Now + Hour}}},
        {2004, Windows{{Now - 3 * Hour, Now - 2 * Hour}}},
        {2006, Windows{{Now - Hour, Now + Hour}}},
        {2003, Windows{{Now + Hour, Now + 2 * Hour}}}};
    rig.model.RefreshSpecialList(Now);
    const auto& list = rig.Items().SpecialItemList;
    // 2004 loses its only window and its entry goes too, so 2006 and 2003 move up one place and
    // the order is kept. The current window of 2002 now starts at Now, while 2006 keeps its
    // earlier start.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(*list[0].BuffDataRefs, (Windows{{Now, Now + Hour}}));
    EXPECT_EQ(*list[1].BuffDataRefs, (Windows{{Now - Hour, Now + Hour}}));
    EXPECT_EQ(*list[2].BuffDataRefs, (Windows{{Now + Hour, Now + 2 * Hour}}));
}

TEST(ServerModelRulesTest, OrderCompleteGrantsTheClaimList)
{
    struct ShopWorld : TestWorld
    {
        std::optional<ItemCells> ShopClaimItems(int32_t shopId) const override
        {
            // Shop 7 is the only one with a claim list. Its last cell names 60 seconds for item
            // 2006, but the window must end after the 7200 seconds the world reports as left on
            // the pass.
            if (shopId == 7) return Cells("1005,1|1001,500|1003,20|2006,0,60");
            return std::nullopt;
        }
    };
    ShopWorld world;
    world.passSecondsLeft = 7200;
    ServerModel model;
    model.FillDefaults(world);
    model.ServerUserInfoValue->Energy = 1;
    // Shop 9 has no claim list, so completing its order must add no coins.
    model.OrderComplete(9, world, Now);
    EXPECT_EQ(model.ServerUserInfoValue->Coin, 0);
    model.OrderComplete(7, world, Now);
    // Lives go from 1 to 5, not to the 8 that a running 2006 window allows. The 1005 cell stands
    // before the 2006 cell in the list.
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 5);
    EXPECT_EQ(model.ServerUserInfoValue->Coin, 500);
    EXPECT_EQ(model.FindItemCount(1003), 20);
    EXPECT_EQ(model.GetSpecialItemByID(2006, Now)->EndTime, Now + 7200 * Second);
}
} // namespace
