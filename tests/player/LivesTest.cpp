/*
 * Pins how lives refill with time, are spent, won and refilled, and what is announced on the way.
 * A test writes a life count and a clock start straight into the shared UserInfoModel, runs buffs
 * through ItemModel where the case needs them, and moves the fixture's nowMs instead of waiting.
 * It then calls SendChangeEnergy or a query such as GetFullTime. Results are read back from the
 * model, or from the event recorder once Dispatch has delivered the queued events. The last test
 * checks the countdown helpers without any model.
 */
#include "player/LivesClock.h"
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

// Both members refer to shared instances that outlive the test. Values written through them are
// removed by PlayerFixture, which clears the models in SetUp and TearDown, so a derived class that
// overrides either must still call the base.
class LivesTest : public PlayerFixture
{
protected:
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
};

// One row of the rule table: the fields up to capRaiseSeconds set the scene, the last two are
// expected. Times are in seconds here, while the model and nowMs count milliseconds, hence the Sec
// calls in the test.
struct LivesCase
{
    const char* name;
    int32_t energy;
    int64_t clockAgoSeconds; // negative: a clock in the future
    // As the rows show, -1 only brings the count up to date, 1 gives a life, 2 fills the bar, 3
    // spends a life, and 5 keeps the count but restarts the clock.
    int32_t changeType;
    bool unlimitedLives;     // buff 2001 runs
    int32_t capRaiseSeconds; // 2006: > 0 running for that long, < 0 ended that long ago, 0 none
    int32_t energyAfter;
    // Measured against the same now as clockAgoSeconds. An equal value means the clock was left
    // alone, 0 that it was set to now, and a smaller rest that whole periods were taken off it:
    // 2000 becomes 200 after one period of 1800.
    int64_t clockAgoAfterSeconds;
};

// Uses WithParamInterface instead of TestWithParam because the fixture already brings in the gtest
// Test base, and a second copy of it would be ambiguous.
class LivesRuleTest : public LivesTest, public ::testing::WithParamInterface<LivesCase>
{
};

// Buffs first, then the jump in time, then count and clock, then the one call under test. The
// order matters because adding a buff can publish a change, and because the clock start is
// computed from the final nowMs.
TEST_P(LivesRuleTest, RegenerationAndChange)
{
    const LivesCase& c = GetParam();
    if (c.unlimitedLives) items.AddBuff(2001, 3600);
    if (c.capRaiseSeconds > 0) items.AddBuff(2006, c.capRaiseSeconds);
    if (c.capRaiseSeconds < 0)
    {
        // An ended raise can't be added directly, so a running one of 60 seconds is added and time
        // is moved past its end.
        items.AddBuff(2006, 60);
        // For -3600 this moves time by 60 + 3600 = 3660 seconds, which leaves the buff ended
        // exactly 3600 seconds ago.
        nowMs += Sec(60 - c.capRaiseSeconds);
    }
    user.Energy = c.energy;
    // Subtracting a negative value puts the clock start after now: -500 gives a start 500 seconds
    // ahead.
    user.UEnergyTime = nowMs - Sec(c.clockAgoSeconds);
    user.SendChangeEnergy(c.changeType);
    EXPECT_EQ(user.Energy, c.energyAfter);
    // Compared to the millisecond, which works because wall time stands still unless a test moves
    // nowMs.
    EXPECT_EQ(nowMs - user.UEnergyTime, Sec(c.clockAgoAfterSeconds));
}

// A life takes 1800 seconds and the bar holds 5, or 8 while buff 2006 runs. From 3 lives, 4000
// seconds give two lives; the bar is then full, so the spare 400 seconds are dropped and the clock
// reads 0. With the raised cap, 5 lives and 3700 seconds give 7 and keep 100. A clock 500 seconds
// ahead gives nothing and is not pulled back, yet a life can still be spent. The lambda turns name
// into the test's suffix, so names must be unique and hold only characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Table, LivesRuleTest,
                         ::testing::Values(LivesCase{.name = "TwoPeriodsFillTheBar",
                                                     .energy = 3,
                                                     .clockAgoSeconds = 4000,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 5,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "OnePeriodKeepsTheRest",
                                                     .energy = 3,
                                                     .clockAgoSeconds = 2000,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 4,
                                                     .clockAgoAfterSeconds = 200},
                                           LivesCase{.name = "NothingYet",
                                                     .energy = 3,
                                                     .clockAgoSeconds = 1799,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 3,
                                                     .clockAgoAfterSeconds = 1799},
                                           LivesCase{.name = "SpendFromFullStartsTheClock",
                                                     .energy = 5,
                                                     .clockAgoSeconds = 5000,
                                                     .changeType = 3,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 4,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "SpendWithUnlimitedLivesSpendsNothing",
                                                     .energy = 5,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = 3,
                                                     .unlimitedLives = true,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 5,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "SpendNeverBelowZero",
                                                     .energy = 0,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = 3,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 0,
                                                     .clockAgoAfterSeconds = 100},
                                           LivesCase{.name = "WinGivesOne",
                                                     .energy = 2,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = 1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 3,
                                                     .clockAgoAfterSeconds = 100},
                                           LivesCase{.name = "WinWithUnlimitedLivesGivesNone",
                                                     .energy = 2,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = 1,
                                                     .unlimitedLives = true,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 2,
                                                     .clockAgoAfterSeconds = 100},
                                           LivesCase{.name = "RefillRestartsTheClock",
                                                     .energy = 1,
                                                     .clockAgoSeconds = 900,
                                                     .changeType = 2,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 5,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "NatureRestartsTheClock",
                                                     .energy = 2,
                                                     .clockAgoSeconds = 900,
                                                     .changeType = 5,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 2,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "RaisedCapHoldsEight",
                                                     .energy = 8,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 3600,
                                                     .energyAfter = 8,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "RaisedCapRegeneratesToEight",
                                                     .energy = 5,
                                                     .clockAgoSeconds = 3700,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 3600,
                                                     .energyAfter = 7,
                                                     .clockAgoAfterSeconds = 100},
                                           LivesCase{.name = "EndedRaiseBringsEightDownToFive",
                                                     .energy = 8,
                                                     .clockAgoSeconds = 100,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = -3600,
                                                     .energyAfter = 5,
                                                     .clockAgoAfterSeconds = 0},
                                           LivesCase{.name = "ClockInTheFutureWaits",
                                                     .energy = 3,
                                                     .clockAgoSeconds = -500,
                                                     .changeType = -1,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 3,
                                                     .clockAgoAfterSeconds = -500},
                                           LivesCase{.name = "ClockInTheFutureStillSpends",
                                                     .energy = 3,
                                                     .clockAgoSeconds = -500,
                                                     .changeType = 3,
                                                     .unlimitedLives = false,
                                                     .capRaiseSeconds = 0,
                                                     .energyAfter = 2,
                                                     .clockAgoAfterSeconds = -500}),
                         [](const auto& info) { return std::string(info.param.name); });

// One refill call queues two events, and listeners see them in order: first a count of 0, then 2,
// the count that was set before the call. No buff was added, so the second carries no window.
TEST_F(LivesTest, ARefillPublishesTwoChangesTheFirstWithNoLives)
{
    user.Energy = 2;
    user.UEnergyTime = nowMs;
    user.SendChangeEnergy(EnergyChangeType::AddFull);
    Dispatch();
    const auto changes = recorder->All<ChangeEnergyEventArgs>();
    // ASSERT, not EXPECT: the lines below index into the list and would read past its end if fewer
    // changes arrived.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0]->Energy, 0);
    EXPECT_EQ(changes[1]->Energy, 2);
    EXPECT_FALSE(changes[1]->Buff.has_value());
}

// Checks that a change event carries the end of the unlimited-lives buff, so that a listener can
// get the window from the event alone.
TEST_F(LivesTest, TheChangeCarriesTheRunningUnlimitedLivesWindow)
{
    items.AddBuff(2001, 600); // publishes a change of its own
    Dispatch();
    // Dropping the buff's own change here is what lets the size check below expect exactly one
    // event. Without the Dispatch before it, that change would still be queued and arrive later.
    recorder->Clear();
    user.Energy = 3;
    user.UEnergyTime = nowMs;
    user.SendChangeEnergy(-1);
    Dispatch();
    const auto changes = recorder->All<ChangeEnergyEventArgs>();
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_TRUE(changes[0]->Buff.has_value());
    // EndTime is an absolute time in milliseconds, not a remaining duration. nowMs hasn't moved
    // since AddBuff, so the match is exact.
    EXPECT_EQ(changes[0]->Buff->EndTime, nowMs + Sec(600));
}

// The clock age is in seconds, but the expected wait is in milliseconds, as GetFullTime returns
// it.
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

// GetFullTime is called without a SendChangeEnergy before it, so it has to allow for periods that
// have passed but are not yet in the count.
TEST_P(FullTimeTest, MillisecondsUntilTheBarIsFull)
{
    const FullTimeCase& c = GetParam();
    if (c.unlimitedLives) items.AddBuff(2001, 3600);
    user.Energy = c.energy;
    user.UEnergyTime = nowMs - Sec(c.clockAgoSeconds);
    EXPECT_EQ(user.GetFullTime(), c.expectedMs);
}

// The wait is the missing lives times 1800 seconds, less the time already on the clock, and not
// below 0. With 2 lives and 600 seconds that is 3 * 1800 - 600 = 4800 seconds, or 4'800'000 ms.
// With 1 life and 90000 seconds the 7200 needed have long passed, so it is 0. Unlimited lives give
// 0 whatever the count.
INSTANTIATE_TEST_SUITE_P(
    Table, FullTimeTest,
    ::testing::Values(FullTimeCase{.energy = 5, .clockAgoSeconds = 600, .unlimitedLives = false, .expectedMs = 0},
                      FullTimeCase{
                          .energy = 2, .clockAgoSeconds = 600, .unlimitedLives = false, .expectedMs = 4'800'000},
                      FullTimeCase{.energy = 4, .clockAgoSeconds = 0, .unlimitedLives = false, .expectedMs = 1'800'000},
                      FullTimeCase{.energy = 2, .clockAgoSeconds = 600, .unlimitedLives = true, .expectedMs = 0},
                      // not brought up to date: already full once it is
                      FullTimeCase{.energy = 1, .clockAgoSeconds = 90000, .unlimitedLives = false, .expectedMs = 0}));

// Either condition is enough on its own: the buff lets a player with no lives in, and a life does
// so once the buff has ended.
TEST_F(LivesTest, CanPlayWithALifeOrUnlimitedLives)
{
    user.Energy = 0;
    EXPECT_FALSE(user.CanPlayLevel());
    items.AddBuff(2001, 60);
    EXPECT_TRUE(user.CanPlayLevel());
    // One second past the 60-second window, so the buff no longer counts although nothing removed
    // it explicitly.
    nowMs += Sec(61);
    EXPECT_FALSE(user.CanPlayLevel());
    user.Energy = 1;
    EXPECT_TRUE(user.CanPlayLevel());
}

// The fixture sets BUY_FULL to 0 before the test, so 900 can only have come from the row loaded
// here. The table has to be loaded before SendChangeEnergy, the call after which the price is
// expected to be in place.
TEST_F(LivesTest, TheRefillPriceComesFromTheGoodsRow)
{
    LoadTable("Orvik.DRGoods", "Goods.txt", "\t11001\t1\t1005,1\t900\t0\t0\t0\t\t\t\t\t\t0\n");
    user.SendChangeEnergy(-1);
    EXPECT_EQ(EnergyConstant::BUY_FULL, 900);
}

// The helpers take plain numbers, so no fixture or wall clock is needed. Text is minutes and
// seconds with two digits each: 1799 is 29 * 60 + 59, and negative input reads as 00:00.
TEST(LivesClock, SecondsShownAndTheirText)
{
    const std::pair<int64_t, const char*> times[] = {{1799, "29:59"}, {61, "01:01"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(MinutesSecondsText(seconds), text) << seconds;
    // Milliseconds are cut down to whole seconds, not rounded: 1799999 shows 1799 and 999 shows 0.
    // Negative values also show 0.
    const std::pair<int64_t, int64_t> shown[] = {{1800000, 1800}, {1799999, 1799}, {1000, 1}, {999, 0},
                                                 {0, 0},          {-1, 0},         {-1500, 0}};
    for (const auto& [ms, seconds] : shown)
        EXPECT_EQ(CountdownSecondsShown(ms), seconds) << ms;
    // The first argument is now and the second the clock start, so a clock that has just started
    // has a full period ahead.
    EXPECT_EQ(NextLifeRemainingMs(5000, 5000), LifePeriodMs);
    // One millisecond past the period gives -1: the remaining time is not held at 0 here, and a
    // caller can tell that a life is due.
    EXPECT_EQ(NextLifeRemainingMs(5000 + LifePeriodMs + 1, 5000), -1);
}
} // namespace
} // namespace Orvik
