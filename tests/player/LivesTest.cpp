#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

class LivesTest : public PlayerFixture
{
protected:
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
};

struct LivesCase
{
    const char* name;
    int32_t energy;
    int64_t clockAgoSeconds; // negative: a clock in the future
    int32_t changeType;
    bool unlimitedLives;     // buff 2001 runs
    int32_t capRaiseSeconds; // 2006: > 0 running for that long, < 0 ended that long ago, 0 none
    int32_t energyAfter;
    int64_t clockAgoAfterSeconds;
};

class LivesRuleTest : public LivesTest, public ::testing::WithParamInterface<LivesCase>
{
};

TEST_P(LivesRuleTest, RegenerationAndChange)
{
    const LivesCase& c = GetParam();
    if (c.unlimitedLives) items.AddBuff(2001, 3600);
    if (c.capRaiseSeconds > 0) items.AddBuff(2006, c.capRaiseSeconds);
    if (c.capRaiseSeconds < 0)
    {
        items.AddBuff(2006, 60);
        nowMs += Sec(60 - c.capRaiseSeconds);
    }
    user.Energy = c.energy;
    user.UEnergyTime = nowMs - Sec(c.clockAgoSeconds);
    user.SendChangeEnergy(c.changeType);
    EXPECT_EQ(user.Energy, c.energyAfter);
    EXPECT_EQ(nowMs - user.UEnergyTime, Sec(c.clockAgoAfterSeconds));
}

INSTANTIATE_TEST_SUITE_P(Table, LivesRuleTest,
                         ::testing::Values(LivesCase{"TwoPeriodsFillTheBar", 3, 4000, -1, false, 0, 5, 0},
                                           LivesCase{"OnePeriodKeepsTheRest", 3, 2000, -1, false, 0, 4, 200},
                                           LivesCase{"NothingYet", 3, 1799, -1, false, 0, 3, 1799},
                                           LivesCase{"SpendFromFullStartsTheClock", 5, 5000, 3, false, 0, 4, 0},
                                           LivesCase{"SpendWithUnlimitedLivesSpendsNothing", 5, 100, 3, true, 0, 5, 0},
                                           LivesCase{"SpendNeverBelowZero", 0, 100, 3, false, 0, 0, 100},
                                           LivesCase{"WinGivesOne", 2, 100, 1, false, 0, 3, 100},
                                           LivesCase{"WinWithUnlimitedLivesGivesNone", 2, 100, 1, true, 0, 2, 100},
                                           LivesCase{"RefillRestartsTheClock", 1, 900, 2, false, 0, 5, 0},
                                           LivesCase{"NatureRestartsTheClock", 2, 900, 5, false, 0, 2, 0},
                                           LivesCase{"RaisedCapHoldsEight", 8, 100, -1, false, 3600, 8, 0},
                                           LivesCase{"RaisedCapRegeneratesToEight", 5, 3700, -1, false, 3600, 7, 100},
                                           LivesCase{"EndedRaiseBringsEightDownToFive", 8, 100, -1, false, -3600, 5, 0},
                                           LivesCase{"ClockInTheFutureWaits", 3, -500, -1, false, 0, 3, -500},
                                           LivesCase{"ClockInTheFutureStillSpends", 3, -500, 3, false, 0, 2, -500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesTest, ARefillPublishesTwoChangesTheFirstWithNoLives)
{
    user.Energy = 2;
    user.UEnergyTime = nowMs;
    user.SendChangeEnergy(EnergyChangeType::AddFull);
    Dispatch();
    const auto changes = recorder->All<ChangeEnergyEventArgs>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0]->Energy, 0);
    EXPECT_EQ(changes[1]->Energy, 2);
    EXPECT_FALSE(changes[1]->Buff.has_value());
}

TEST_F(LivesTest, TheChangeCarriesTheRunningUnlimitedLivesWindow)
{
    items.AddBuff(2001, 600); // publishes a change of its own
    Dispatch();
    recorder->Clear();
    user.Energy = 3;
    user.UEnergyTime = nowMs;
    user.SendChangeEnergy(-1);
    Dispatch();
    const auto changes = recorder->All<ChangeEnergyEventArgs>();
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_TRUE(changes[0]->Buff.has_value());
    EXPECT_EQ(changes[0]->Buff->EndTime, nowMs + Sec(600));
}

struct FullTimeCase
{
    int32_t energy;
    int64_t clockAgoSeconds;
    bool unlimitedLives;
    int64_t expectedMs;
};

class FullTimeTest : public LivesTest, public ::testing::WithParamInterface<FullTimeCase>
{
};

TEST_P(FullTimeTest, MillisecondsUntilTheBarIsFull)
{
    const FullTimeCase& c = GetParam();
    if (c.unlimitedLives) items.AddBuff(2001, 3600);
    user.Energy = c.energy;
    user.UEnergyTime = nowMs - Sec(c.clockAgoSeconds);
    EXPECT_EQ(user.GetFullTime(), c.expectedMs);
}

INSTANTIATE_TEST_SUITE_P(Table, FullTimeTest,
                         ::testing::Values(FullTimeCase{5, 600, false, 0}, FullTimeCase{2, 600, false, 4'800'000},
                                           FullTimeCase{4, 0, false, 1'800'000}, FullTimeCase{2, 600, true, 0},
                                           // not brought up to date: already full once it is
                                           FullTimeCase{1, 90000, false, 0}));

TEST_F(LivesTest, CanPlayWithALifeOrUnlimitedLives)
{
    user.Energy = 0;
    EXPECT_FALSE(user.CanPlayLevel());
    items.AddBuff(2001, 60);
    EXPECT_TRUE(user.CanPlayLevel());
    nowMs += Sec(61);
    EXPECT_FALSE(user.CanPlayLevel());
    user.Energy = 1;
    EXPECT_TRUE(user.CanPlayLevel());
}

TEST_F(LivesTest, TheRefillPriceComesFromTheGoodsRow)
{
    LoadTable("Orvik.DRGoods", "Goods.txt", "\t11001\t1\t1005,1\t900\t0\t0\t0\t\t\t\t\t\t0\n");
    user.SendChangeEnergy(-1);
    EXPECT_EQ(EnergyConstant::BUY_FULL, 900);
}
} // namespace
} // namespace Orvik
