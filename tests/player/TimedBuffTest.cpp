/*
 * Drives ItemModel's timed buffs and counted items, and the local prop list, through tables of
 * cases and a few step-by-step tests. Time stands still at the fixture's nowMs until a test moves
 * it, so window ends can be compared exactly. The models are reached through shared instances, and
 * a buff lives as a list of begin and end times that adding, refreshing and reading work on.
 */
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;
using Window = Communication::BuffDataRef;

// Windows relative to the start of the test, in seconds.
struct Span
{
    // Negative values lie before the start of the test, so {-1000, 600} has been running for 1000
    // seconds and has 600 left.
    int64_t begin;
    int64_t end;
};

struct StackCase
{
    const char* name;
    int32_t id;
    std::vector<Span> held;
    int64_t addSeconds;
    // Compared as a whole vector, so the number and the order of the windows count as well as
    // their times.
    std::vector<Span> expected;
};

class BuffStackTest : public PlayerFixture, public ::testing::WithParamInterface<StackCase>
{
};

TEST_P(BuffStackTest, AddBuffStacksOnlyTheTimeLeft)
{
    const StackCase& c = GetParam();
    Communication::InitResponseBean init;
    init.User = Communication::UserRef{};
    init.BaseInfo = Communication::BaseInfoRef{};
    std::vector<std::optional<Window>> windows;
    for (const Span& span : c.held)
        windows.push_back(Window{nowMs + Sec(span.begin), nowMs + Sec(span.end)});
    init.TimeBuff =
        std::vector<std::optional<Communication::TimeBuffNewRef>>{Communication::TimeBuffNewRef{c.id, windows}};
    // Straight into the model: the login's refresh would already cut ordinary buffs.
    ItemModel& items = ItemModel::Instance();
    auto info = MsgGetPlayerInfoEventArgs::Create(init);
    // The windows travel in IconItems alone: Buff is emptied and the list is handed over
    // unchanged, so AddBuff meets them with their past part still in place.
    info->Buff.reset();
    info->IconItems = init.TimeBuff;
    items.TakeItemInfo(*info);
    items.AddBuff(c.id, c.addSeconds);
    std::vector<Window> expected;
    for (const Span& span : c.expected)
        expected.push_back(Window{nowMs + Sec(span.begin), nowMs + Sec(span.end)});
    // Stops here if the add made a second entry for the id or none, since the next line indexes
    // the first one.
    ASSERT_EQ(items.BuffItems().size(), 1u);
    EXPECT_EQ(items.BuffItems()[0].ExpireTime, expected);
}

// The added time goes onto what is left now, and a window that the result reaches is joined with
// its full length. In LaterWindowStaysApart 600 + 1800 = 2400 ends before 3600, so two windows
// remain. In LaterWindowJoins 600 + 3600 = 4200 passes 3600, and the later 600 seconds are added
// on top, giving 4800 and not the 4200 of a plain union. FutureWindowJoinsWhole works alike: 300
// reaches the begin at 100, and 300 + 600 = 900.
INSTANTIATE_TEST_SUITE_P(
    Table, BuffStackTest,
    ::testing::Values(
        StackCase{.name = "NewItem", .id = 2002, .held = {}, .addSeconds = 600, .expected = {{0, 600}}},
        StackCase{
            .name = "RunningWindowGrows", .id = 2001, .held = {{0, 600}}, .addSeconds = 1800, .expected = {{0, 2400}}},
        StackCase{.name = "UsedPartIsNotAddedAgain",
                  .id = 2001,
                  .held = {{-1000, 600}},
                  .addSeconds = 1800,
                  .expected = {{0, 2400}}},
        StackCase{.name = "LaterWindowStaysApart",
                  .id = 2001,
                  .held = {{0, 600}, {3600, 4200}},
                  .addSeconds = 1800,
                  .expected = {{0, 2400}, {3600, 4200}}},
        StackCase{.name = "LaterWindowJoins",
                  .id = 2001,
                  .held = {{0, 600}, {3600, 4200}},
                  .addSeconds = 3600,
                  .expected = {{0, 4800}}},
        StackCase{.name = "FutureWindowJoinsWhole",
                  .id = 2003,
                  .held = {{100, 700}},
                  .addSeconds = 300,
                  .expected = {{0, 900}}},
        // The lives-cap raise and the name styles are not cut by the refresh: only what
        // is left of their windows counts, and ended windows add nothing.
        StackCase{.name = "CapRaiseAddsOnlyWhatIsLeft",
                  .id = 2006,
                  .held = {{-7200, 3600}},
                  .addSeconds = 10800,
                  .expected = {{0, 14400}}},
        StackCase{.name = "CapRaiseEndedWindowAddsNothing",
                  .id = 2006,
                  .held = {{-7200, -3600}},
                  .addSeconds = 600,
                  .expected = {{0, 600}}},
        StackCase{.name = "NameStyleAddsOnlyWhatIsLeft",
                  .id = 5001,
                  .held = {{-600, 600}},
                  .addSeconds = 600,
                  .expected = {{0, 1200}}},
        StackCase{.name = "NameStyleEndedWindowDropped",
                  .id = 6001,
                  .held = {{-900, -300}, {-100, 100}},
                  .addSeconds = 100,
                  .expected = {{0, 200}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ItemModelTest : public PlayerFixture
{
protected:
    ItemModel& items = ItemModel::Instance();
};

TEST_F(ItemModelTest, AnEndedBuffIsRemovedAndReportedOnce)
{
    items.AddBuff(2001, 60);
    // One second past the 60 that were granted, so the window has clearly ended.
    nowMs += Sec(61);
    EXPECT_FALSE(items.GetItemById(2001).has_value());
    EXPECT_TRUE(items.BuffItems().empty());
}

TEST_F(ItemModelTest, RefreshCutsRunningWindowsAndKeepsFutureOnes)
{
    // At login the first window has 50 seconds behind it and 600 ahead, while the second has not
    // begun.
    Communication::InitResponseBean init;
    init.TimeBuff = std::vector<std::optional<Communication::TimeBuffNewRef>>{Communication::TimeBuffNewRef{
        2002, std::vector<std::optional<Window>>{Window{nowMs - Sec(50), nowMs + Sec(600)},
                                                 Window{nowMs + Sec(3600), nowMs + Sec(4200)}}}};
    items.TakeItemInfo(*MsgGetPlayerInfoEventArgs::Create(init));
    nowMs += Sec(100);
    items.RefreshBuffList(false);
    ASSERT_EQ(items.BuffItems().size(), 1u);
    // Written against the moved clock. The running window now begins at the present and has 600 -
    // 100 = 500 seconds left. The future one keeps its absolute times, which are 100 seconds
    // nearer: 3600 - 100 = 3500 and 4200 - 100 = 4100.
    const std::vector<Window> expected{{nowMs, nowMs + Sec(500)}, {nowMs + Sec(3500), nowMs + Sec(4100)}};
    EXPECT_EQ(items.BuffItems()[0].ExpireTime, expected);
}

TEST_F(ItemModelTest, EndedNameStylesStayButAreNotShown)
{
    items.AddBuff(5001, 60);
    items.AddBuff(7001, 3600);
    // After 120 seconds the 60-second style has ended and the 3600-second one still runs. Unlike
    // an ordinary buff, the ended style keeps its entry in BuffItems, so code that walks that list
    // must check the time itself, while GetNameStyleList and GetItemById leave it out.
    nowMs += Sec(120);
    EXPECT_EQ(items.GetNameStyleList(), std::vector<int32_t>{7001});
    EXPECT_EQ(items.BuffItems().size(), 2u);
    EXPECT_FALSE(items.GetItemById(5001).has_value());
}

TEST_F(ItemModelTest, IdsOfTheWrongKindAreIgnored)
{
    // A timed id is offered to the counted items, then a counted id and a currency id to the timed
    // buffs, and last a counted id to the parked list. Each call must leave its list empty.
    items.AddItemById(2001, 1);
    items.AddBuff(3005, 60);
    items.AddBuff(1001, 60);
    items.AddTempBuff(3005, 60.0f);
    EXPECT_TRUE(items.GetCommonItemList().empty());
    EXPECT_TRUE(items.BuffItems().empty());
    EXPECT_TRUE(items.TempList().empty());
}

TEST_F(ItemModelTest, ParkedRewardsJoinTheBuffsWhenTheAnimationHasPlayed)
{
    items.AddBuff(2002, 600);
    // A parked buff does not touch the active one: 2002 still ends at 600 until ClearTemp runs.
    // ClearTemp then adds the parked seconds by the usual stacking, 600 + 300 = 900, and starts a
    // fresh 60-second window for 2004, which was not held.
    items.AddTempBuff(2002, 300.0f);
    items.AddTempBuff(2004, 60.0f);
    EXPECT_EQ(items.GetItemById(2002)->EndTime, nowMs + Sec(600));
    items.ClearTemp();
    EXPECT_TRUE(items.TempList().empty());
    EXPECT_EQ(items.GetItemById(2002)->EndTime, nowMs + Sec(900));
    EXPECT_EQ(items.GetItemById(2004)->EndTime, nowMs + Sec(60));
}

struct CountCase
{
    const char* name;
    int32_t held;
    int32_t removed;
    int32_t left; // 0: the entry is gone
};

// Builds on ItemModelTest to get its items reference and adds the case parameter.
class CountedItemTest : public ItemModelTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(CountedItemTest, RemoveCommonItem)
{
    const CountCase& c = GetParam();
    items.AddItemById(3004, c.held);
    items.RemoveCommonItem(3004, c.removed);
    EXPECT_EQ(items.GetItemNumByID(3004), c.left);
    // The pointer must be null exactly when nothing is left, so an entry with a count of zero may
    // not linger.
    EXPECT_EQ(items.GetItemDataByID(3004) != nullptr, c.left > 0);
}

// Removing more than is held stops at zero: 3 - 5 leaves 0, not -2. Removing 0 from a single item
// keeps both the item and its entry.
INSTANTIATE_TEST_SUITE_P(Table, CountedItemTest,
                         ::testing::Values(CountCase{.name = "Some", .held = 5, .removed = 2, .left = 3},
                                           CountCase{.name = "TooMany", .held = 3, .removed = 5, .left = 0},
                                           CountCase{.name = "Exactly", .held = 3, .removed = 3, .left = 0},
                                           CountCase{.name = "LastOne", .held = 1, .removed = 0, .left = 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemModelTest, TheFirstGrantOfAnItemRaisesTheGainTotal)
{
    // Starts from an empty list, so the size check below sees just the grants of this test. The
    // arrow needs UserAction to hold a value already.
    UserInfoModel::Instance().UserAction->TotalGainItem.emplace();
    items.AddItemById(3005, 2);
    items.AddItemById(3005, 3);
    EXPECT_EQ(items.GetItemNumByID(3005), 5);
    const auto& totals = *UserInfoModel::Instance().UserAction->TotalGainItem;
    ASSERT_EQ(totals.size(), 1u);
    // The held count grows with both grants, 2 + 3 = 5, but the total keeps the 2 of the first
    // grant because the id was already held at the second.
    EXPECT_EQ(totals[0]->Num, 2);
}

struct LocalPropCase
{
    const char* name;
    std::vector<Communication::PropRef> held;
    Communication::PropRef set;
    // Decides what happens to an id that is already listed: true overwrites its amount, false adds
    // to it.
    bool isUse;
    std::vector<Communication::PropRef> expected;
};

class LocalPropTest : public PlayerFixture, public ::testing::WithParamInterface<LocalPropCase>
{
};

TEST_P(LocalPropTest, SetPropInfo)
{
    const LocalPropCase& c = GetParam();
    LocalUserInfoModel& local = LocalUserInfoModel::Instance();
    local.Props = c.held;
    local.SetPropInfo(c.set, c.isUse);
    EXPECT_EQ(local.Props, c.expected);
}

// With {3005, 1} held and {3005, 2} passed in, adding gives 3 and setting gives 2. An id that is
// not listed is appended with its amount in either mode, after the existing entries.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalPropTest,
    ::testing::Values(
        LocalPropCase{.name = "EmptyTakesIt", .held = {}, .set = {3005, 2}, .isUse = false, .expected = {{3005, 2}}},
        LocalPropCase{
            .name = "AddGrows", .held = {{3005, 1}}, .set = {3005, 2}, .isUse = false, .expected = {{3005, 3}}},
        LocalPropCase{.name = "UseSets", .held = {{3005, 1}}, .set = {3005, 2}, .isUse = true, .expected = {{3005, 2}}},
        LocalPropCase{.name = "OtherIdAppends",
                      .held = {{3004, 1}},
                      .set = {3005, 2},
                      .isUse = true,
                      .expected = {{3004, 1}, {3005, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
} // namespace Orvik
