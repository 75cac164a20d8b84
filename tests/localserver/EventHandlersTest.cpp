// Live-event handlers: battle pass, chests, leaderboard, wheel, collection tiers, one-hour match.

#include "LocalServerTestWorld.h"
#include "localserver/ServerActivity.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

struct EventRig : LocalServerRig
{
    EventRig()
    {
        world.open = {1, 2, 3, 4};
        ServerActivity::InitLocalServerActivities(model, world, Now);
    }
};

struct PassEndCase
{
    const char* name;
    int32_t activityId;
    int32_t cycle;
    int32_t storedCycle;
    bool expectSuccess;
};

class BattlePassEndTest : public testing::TestWithParam<PassEndCase>
{
};

TEST_P(BattlePassEndTest, PaysOnlyTheOpenPassOfItsCycle)
{
    const PassEndCase& c = GetParam();
    EventRig rig;
    ServerActivity::setActById(rig.model, 3, c.storedCycle, Comm::BattlePassRef{40, {}, {}, true});
    const MessageAnswer answer =
        rig.Run("battlePassEnd",
                Comm::BattlePassEndRequestBean{{}, c.activityId, c.cycle, 0, Rewards({{1001, 70, 0}, {2002, 1, 60}})});
    EXPECT_EQ(answer.success, c.expectSuccess);
    if (!answer.success) EXPECT_EQ(answer.code, 110);
    EXPECT_EQ(rig.User().Coin, c.expectSuccess ? 70 : 0);
    const auto pass = ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Num, c.expectSuccess ? 0 : 40);
    if (c.expectSuccess)
    {
        EXPECT_EQ(*pass->RewardState, std::vector<int32_t>(81, 0));
        EXPECT_EQ(ServerActivity::getActById(rig.model, 3)->Cycle, 4); // the table's cycle now
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattlePassEndTest,
                         testing::Values(PassEndCase{"StoredCycle", 3, 3, 3, true},
                                         PassEndCase{"StaleCycle", 3, 2, 3, false},
                                         PassEndCase{"CycleZero", 3, 0, 0, false},
                                         PassEndCase{"NotTheOpenPass", 1, 3, 3, false}),
                         [](const testing::TestParamInfo<PassEndCase>& info) { return std::string(info.param.name); });

TEST(BattlePassRewardTest, MarksTheFirstIndexAndGrants)
{
    EventRig rig;
    ASSERT_TRUE(rig.Run("battlePassReward", Comm::BattlePassRewardRequestBean{{},
                                                                              3,
                                                                              4,
                                                                              0,
                                                                              std::vector<int32_t>{5, 6},
                                                                              std::vector<int32_t>{},
                                                                              Rewards({{5003, 1, 3600}, {3001, 2, 0}})})
                    .success);
    const auto pass = ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3);
    ASSERT_TRUE(pass);
    EXPECT_EQ((*pass->RewardState)[4], 1);
    EXPECT_EQ((*pass->RewardState)[5], 0);
    EXPECT_EQ(*pass->VipRewardState, std::vector<int32_t>(81, 0));
    EXPECT_TRUE(rig.model.GetSpecialItemByID(5003, Now)); // a name-style item is timed here
    EXPECT_EQ(rig.Count(5003), -1);
    EXPECT_EQ(rig.Count(3001), 2);

    const MessageAnswer outside =
        rig.Run("battlePassReward",
                Comm::BattlePassRewardRequestBean{{}, 3, 4, 0, std::vector<int32_t>{82}, {}, Rewards({{3001, 2, 0}})});
    ASSERT_FALSE(outside.success);
    EXPECT_EQ(outside.code, 110);
    EXPECT_EQ(rig.Count(3001), 2); // nothing granted before the index is checked
}

TEST(EndlessTreasureTest, StoresTheIndexAndRefusesAStaleCycle)
{
    EventRig rig;
    ASSERT_TRUE(
        rig.Run("endlessTreasure",
                Comm::EndlessTreasureRequestBean{{}, {}, 4, Rewards({{3004, 1, 0}, {1001, 5, 0}, {4001, 1, 0}}), 0, 2})
            .success);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 4);
    EXPECT_EQ(rig.Count(3004), 1);
    EXPECT_EQ(rig.Count(4001), -1);
    EXPECT_EQ(rig.User().Coin, 5);
    ASSERT_TRUE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 5, {}, 4, 2}).success);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 5);
    const MessageAnswer stale =
        rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 6, Rewards({{1001, 5, 0}}), 3, 2});
    ASSERT_FALSE(stale.success);
    EXPECT_EQ(stale.code, 110);
    EXPECT_EQ(rig.User().Coin, 5);
}

TEST(LeaderboardTest, StoresTheListAndAnswersWithoutOne)
{
    EventRig rig;
    ASSERT_TRUE(rig.Run("updateLeaderboard",
                        Comm::UpdateLeaderboardRequestBean{
                            {}, 5, 4, Records<Comm::LeaderboardUserRef>({{7, "Ann", 30, {}, {}}})})
                    .success);
    const auto list = ServerActivity::GetLeaderBoardData<Comm::RecordArray<Comm::LeaderboardUserRef>>(rig.model);
    ASSERT_TRUE(list && *list);
    EXPECT_EQ((**list)[0]->Name, "Ann");
    const MessageAnswer board = rig.Run("leaderboard", Comm::LeaderboardRequestBean{{}, 5, 4});
    ASSERT_TRUE(board.success);
    const auto& response = static_cast<const Comm::LeaderboardResponseBean&>(*board.response.data);
    EXPECT_FALSE(response.List);
    EXPECT_TRUE(
        rig.Run("leaderboardReward", Comm::LeaderboardRewardRequestBean{{}, 5, 4, Rewards({{1001, 9, 0}}), 0}).success);
    EXPECT_EQ(rig.User().Coin, 9);
}

struct WheelCase
{
    const char* name;
    bool stored;
    int32_t day;
    int32_t type;
    int32_t shopId;
    std::vector<Comm::RewardRef> rewards;
    int expectCode;
    int32_t expectSpinNum;
    int32_t expectCoin;
};

class WheelSpinTest : public testing::TestWithParam<WheelCase>
{
};

TEST_P(WheelSpinTest, PaysTheSpin)
{
    const WheelCase& c = GetParam();
    EventRig rig;
    if (c.stored) ServerActivity::SetDataById(rig.model, 4, Comm::WheelRef{7, 3, 2, 1, std::vector<int32_t>(8, 0)});
    Comm::WheelSpinRequestBean request{
        {}, c.day, c.type, std::vector<int32_t>{2, 6}, std::vector<int32_t>{1, 3}, Rewards(c.rewards), c.shopId, 4};
    const MessageAnswer answer = rig.Run("wheelSpin", request);
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    if (!c.stored) return;
    const auto wheel = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    EXPECT_EQ(wheel->SpinNum, c.expectSpinNum);
    if (answer.success) EXPECT_EQ(*wheel->PrizeLevel, (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelSpinTest,
    testing::Values(WheelCase{"PaidSpin", true, 7, 0, 0, {{1001, 100, 0}, {2001, 1, 60}}, -1, 2, 100},
                    WheelCase{"VideoSpinNotCounted", true, 7, 1, 0, {}, -1, 1, 0},
                    WheelCase{"ShopPaysThePrize", true, 7, 0, 5, {{1001, 100, 0}}, -1, 2, 0},
                    WheelCase{"OtherDay", true, 8, 0, 0, {{1001, 100, 0}}, 0, 1, 0},
                    WheelCase{"NoRecord", false, 7, 0, 0, {{1001, 100, 0}}, 0, 0, 0},
                    WheelCase{"UnknownItemGrantsNothing", true, 7, 0, 0, {{1001, 100, 0}, {4242, 1, 0}}, 111, 1, 0}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST(RefreshLevelActivityTest, PaysTheTiersDue)
{
    EventRig rig;
    ServerActivity::SetDataById(rig.model, 1, Comm::ActivityLevelDataRef{0, 35, 5});
    ASSERT_TRUE(rig.Run("refreshLevelActivity", Comm::RefreshLevelActivityRequestBean{}).success);
    const auto data = ServerActivity::GetDataById<Comm::ActivityLevelDataRef>(rig.model, 1);
    EXPECT_EQ(data->RewardNum, 35);
    EXPECT_EQ(rig.User().Coin, 50); // tiers at 10 and 30; the one at 60 is not due
    EXPECT_EQ(rig.Count(3004), 1);
    EXPECT_TRUE(rig.model.GetSpecialItemByID(2001, Now));

    rig.world.open.clear();
    ASSERT_TRUE(rig.Run("refreshLevelActivity", Comm::RefreshLevelActivityRequestBean{}).success);
    EXPECT_FALSE(ServerActivity::getActById(rig.model, 1)->Data);
}

TEST(SyncActivityDataTest, ReportsTheMatchScore)
{
    EventRig rig;
    rig.world.oneHourMatch = 5;
    ASSERT_TRUE(rig.Run("syncActivityData", Comm::SyncActivityDataRequestBean{{},
                                                                              Records<Comm::ActivityDataRef>(
                                                                                  {{5, 1, std::vector<int32_t>{12}},
                                                                                   {6, 1, std::vector<int32_t>{99}}})})
                    .success);
    EXPECT_EQ(rig.world.oneHourCounts, std::vector<int32_t>{12});
}
} // namespace
