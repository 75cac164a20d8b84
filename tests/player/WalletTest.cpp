#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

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
    user.UEnergyTime = nowMs;
    user.AddResById(c.resId, c.count);
    Dispatch();
    EXPECT_EQ(user.GetResById(c.resId), c.heldAfter);
    const auto changes = recorder->All<ResChangeEventArg>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->ResId, c.resId);
    EXPECT_EQ(changes[0]->Count, c.eventCount);
    EXPECT_EQ(changes[0]->ChangeCount, c.count);
    ASSERT_TRUE(user.UserAction.has_value());
    EXPECT_EQ(TotalOf(user.UserAction->TotalGainCoin, c.resId), c.gainTotal);
    EXPECT_EQ(TotalOf(user.UserAction->TotalUseCoin, c.resId), c.useTotal);
}

INSTANTIATE_TEST_SUITE_P(Table, WalletRuleTest,
                         ::testing::Values(WalletCase{"CoinsGrow", 1001, 50, 150, 150, 50, -1},
                                           WalletCase{"CoinsSpent", 1001, -30, 70, 70, -1, 30},
                                           WalletCase{"CoinsMayGoNegative", 1001, -130, -30, -30, -1, 130},
                                           WalletCase{"ZeroCountsAsUse", 1001, 0, 100, 100, -1, 0},
                                           WalletCase{"TaskCoins", 1002, 5, 15, 15, 5, -1},
                                           WalletCase{"Diamonds", 1003, 7, 10, 10, 7, -1},
                                           WalletCase{"LivesStopAtTheCap", 1004, 10, 5, 5, 10, -1},
                                           WalletCase{"OtherIdsChangeNoAmount", 3005, 2, -1, -1, 2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, ResAddByIdSendsEachIdToItsKind)
{
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
    user.ResAddById(3005, 2);
    user.ResAddById(2002, 600);
    user.ResAddById(1001, 40);
    EXPECT_EQ(items.GetItemNumByID(3005), 2);
    const auto window = items.GetItemById(2002);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->EndTime, nowMs + Sec(600));
    EXPECT_EQ(user.Coin, 40);
    EXPECT_EQ(items.GetItemNumByID(1001), 0);
}

TEST_F(PlayerFixture, ParkedCoinsArePaidWhenTheAnimationEnds)
{
    UserInfoModel& user = UserInfoModel::Instance();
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
    user.AddBot(9, 13);
    EXPECT_TRUE(user.GetBotInList(static_cast<int32_t>(BotType::DramaBot), 12));
    EXPECT_FALSE(user.GetBotInList(static_cast<int32_t>(BotType::RoleBot), 12));
    EXPECT_FALSE(user.GetBotInList(9, 13));
    EXPECT_EQ(user.Bot.DramaBot->size(), 2u);
}

TEST_F(PlayerFixture, PendingRewardsAddUpAndALogoutClearsThem)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(1001, 50);
    user.AddTemp(3005, 1);
    user.AddTemp(1001, 25);
    const std::vector<Communication::PropRef> pending{{1001, 75}, {3005, 1}};
    EXPECT_EQ(user.GetTemp(), pending);
    user.SaveBuyShop(120);
    user.SetSignDay(4);
    user.SetSignTime("2026/06/14");
    user.Coin = 9;
    user.Clear();
    EXPECT_TRUE(user.GetTemp().empty());
    EXPECT_FALSE(user.GetHaveBuy());
    EXPECT_EQ(user.SignDay(), 0);
    EXPECT_TRUE(user.SignTime().empty());
    EXPECT_EQ(user.Coin, 0);
    user.Initial();
}
} // namespace
} // namespace Orvik
