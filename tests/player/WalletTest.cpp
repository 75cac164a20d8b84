/*
 * Checks the amounts UserInfoModel holds for a player and the ways rewards reach them. AddResById
 * changes one amount, notes it in the gain or use totals and raises an event, which the recorder
 * can show after Dispatch. The other tests cover the routing of ids to wallet or ItemModel,
 * rewards parked until an animation ends, red points, and the reset at logout. They work on one
 * shared UserInfoModel, so they set or rely on known starting amounts.
 */
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

// Gives the recorded total of an id, or -1 when the list or the id is absent. That keeps "never
// recorded" apart from a recorded 0, which the ZeroCountsAsUse case depends on. Empty entries are
// skipped and the first match is returned.
int32_t TotalOf(const Communication::RecordArray<Communication::PropRef>& list, int32_t id)
{
    if (!list) return -1;
    for (const auto& entry : *list)
        if (entry && entry->ItemId == id) return entry->Num;
    return -1;
}

struct WalletCase
{
    const char* name;
    int32_t resId;
    // Signed: a negative count spends, and its use total is kept as a positive number.
    int32_t count;
    int32_t heldAfter;  // GetResById after the change
    int32_t eventCount; // the amount the event carries
    int32_t gainTotal;  // TotalGainCoin of the id afterwards, -1 absent
    int32_t useTotal;   // TotalUseCoin of the id afterwards, -1 absent
};

class WalletRuleTest : public PlayerFixture, public ::testing::WithParamInterface<WalletCase>
{
};

TEST_P(WalletRuleTest, AddResById)
{
    const WalletCase& c = GetParam();
    UserInfoModel& user = UserInfoModel::Instance();
    user.Coin = 100;
    user.TaskCoin = 10;
    user.Diamond = 3;
    user.Energy = 2;
    // The energy time equals the current clock, so no time has passed since it when the amount
    // changes.
    user.UEnergyTime = nowMs;
    user.AddResById(c.resId, c.count);
    // The event has to be dispatched before the recorder is read; exactly one is expected per
    // change.
    Dispatch();
    EXPECT_EQ(user.GetResById(c.resId), c.heldAfter);
    const auto changes = recorder->All<ResChangeEventArg>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->ResId, c.resId);
    EXPECT_EQ(changes[0]->Count, c.eventCount);
    // ChangeCount carries the amount asked for, not the amount that took effect. With lives at 2,
    // adding 10 stops at 5, yet the event reports a change of 10 and the gain total records 10.
    EXPECT_EQ(changes[0]->ChangeCount, c.count);
    ASSERT_TRUE(user.UserAction.has_value());
    EXPECT_EQ(TotalOf(user.UserAction->TotalGainCoin, c.resId), c.gainTotal);
    EXPECT_EQ(TotalOf(user.UserAction->TotalUseCoin, c.resId), c.useTotal);
}

// The cases start from 100 coins, 10 task coins, 3 diamonds and 2 lives. Spending has no floor:
// 100 - 130 = -30 with a use total of 130. A count of 0 falls on the use side and leaves an entry
// of 0 there. For 3005, which is not a wallet amount, GetResById and the event both give -1, but
// the gain total still records 2.
INSTANTIATE_TEST_SUITE_P(Table, WalletRuleTest,
                         ::testing::Values(WalletCase{.name = "CoinsGrow",
                                                      .resId = 1001,
                                                      .count = 50,
                                                      .heldAfter = 150,
                                                      .eventCount = 150,
                                                      .gainTotal = 50,
                                                      .useTotal = -1},
                                           WalletCase{.name = "CoinsSpent",
                                                      .resId = 1001,
                                                      .count = -30,
                                                      .heldAfter = 70,
                                                      .eventCount = 70,
                                                      .gainTotal = -1,
                                                      .useTotal = 30},
                                           WalletCase{.name = "CoinsMayGoNegative",
                                                      .resId = 1001,
                                                      .count = -130,
                                                      .heldAfter = -30,
                                                      .eventCount = -30,
                                                      .gainTotal = -1,
                                                      .useTotal = 130},
                                           WalletCase{.name = "ZeroCountsAsUse",
                                                      .resId = 1001,
                                                      .count = 0,
                                                      .heldAfter = 100,
                                                      .eventCount = 100,
                                                      .gainTotal = -1,
                                                      .useTotal = 0},
                                           WalletCase{.name = "TaskCoins",
                                                      .resId = 1002,
                                                      .count = 5,
                                                      .heldAfter = 15,
                                                      .eventCount = 15,
                                                      .gainTotal = 5,
                                                      .useTotal = -1},
                                           WalletCase{.name = "Diamonds",
                                                      .resId = 1003,
                                                      .count = 7,
                                                      .heldAfter = 10,
                                                      .eventCount = 10,
                                                      .gainTotal = 7,
                                                      .useTotal = -1},
                                           WalletCase{.name = "LivesStopAtTheCap",
                                                      .resId = 1004,
                                                      .count = 10,
                                                      .heldAfter = 5,
                                                      .eventCount = 5,
                                                      .gainTotal = 10,
                                                      .useTotal = -1},
                                           WalletCase{.name = "OtherIdsChangeNoAmount",
                                                      .resId = 3005,
                                                      .count = 2,
                                                      .heldAfter = -1,
                                                      .eventCount = -1,
                                                      .gainTotal = 2,
                                                      .useTotal = -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, ResAddByIdSendsEachIdToItsKind)
{
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
    // The meaning of the second argument depends on the id: pieces for 3005, seconds for 2002 and
    // coins for 1001.
    user.ResAddById(3005, 2);
    user.ResAddById(2002, 600);
    user.ResAddById(1001, 40);
    EXPECT_EQ(items.GetItemNumByID(3005), 2);
    const auto window = items.GetItemById(2002);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->EndTime, nowMs + Sec(600));
    EXPECT_EQ(user.Coin, 40);
    // Coins must not also appear as a counted item, or the same reward would be held twice.
    EXPECT_EQ(items.GetItemNumByID(1001), 0);
}

TEST_F(PlayerFixture, ParkedCoinsArePaidWhenTheAnimationEnds)
{
    UserInfoModel& user = UserInfoModel::Instance();
    // Parked amounts add up, 30 + 20 = 50, and Coin does not move until ResetGold pays the sum out
    // and sets the parked amount back to 0.
    user.AddTempGold(30);
    user.AddTempGold(20);
    EXPECT_EQ(user.Coin, 0);
    user.ResetGold();
    EXPECT_EQ(user.Coin, 50);
    EXPECT_EQ(user.TempGold(), 0);
}

TEST_F(PlayerFixture, RedPointListsTakeOnlyTheFourKinds)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddBot(static_cast<int32_t>(BotType::DramaBot), 12);
    user.AddBot(static_cast<int32_t>(BotType::DramaBot), 12);
    // Kind 9 has no list, so the call is ignored and a later lookup finds nothing.
    user.AddBot(9, 13);
    EXPECT_TRUE(user.GetBotInList(static_cast<int32_t>(BotType::DramaBot), 12));
    EXPECT_FALSE(user.GetBotInList(static_cast<int32_t>(BotType::RoleBot), 12));
    EXPECT_FALSE(user.GetBotInList(9, 13));
    // Duplicates are kept: adding 12 twice leaves two entries, so the size is not a count of
    // distinct ids.
    EXPECT_EQ(user.Bot.DramaBot->size(), 2u);
}

TEST_F(PlayerFixture, PendingRewardsAddUpAndALogoutClearsThem)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(1001, 50);
    user.AddTemp(3005, 1);
    user.AddTemp(1001, 25);
    // Amounts of the same id are summed in the place of its first add: 50 + 25 = 75 stays ahead of
    // 3005, although the 25 came last.
    const std::vector<Communication::PropRef> pending{{1001, 75}, {3005, 1}};
    EXPECT_EQ(user.GetTemp(), pending);
    user.SaveBuyShop(120);
    user.SetSignDay(4);
    user.SetSignTime("2026/06/14");
    // The sign-in values and coins are moved off their defaults first, so the checks after Clear
    // would catch a field that was left behind.
    user.Coin = 9;
    user.Clear();
    EXPECT_TRUE(user.GetTemp().empty());
    EXPECT_FALSE(user.GetHaveBuy());
    EXPECT_EQ(user.SignDay(), 0);
    EXPECT_TRUE(user.SignTime().empty());
    EXPECT_EQ(user.Coin, 0);
    // Clear has emptied the shared model, so it is initialised again before the fixture takes
    // over.
    user.Initial();
}
} // namespace
} // namespace Orvik
