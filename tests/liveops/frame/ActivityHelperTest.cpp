/*
 * Checks how activity rows turn into cycle numbers, open windows and end times, against a clock
 * held in the fixture. Tests build rows, hand them to Load and assign now; the clock seam reads
 * that member when called, so moving the time needs no reload. Rows give durations in seconds
 * while the clock counts milliseconds, hence the Sec factor. The rows, the helper and the seams
 * are global state, which SetUp and TearDown put back around a test. The platform test at the end
 * needs none of this and runs without the fixture.
 */
#include "liveops/frame/ActivityHelper.h"

#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "localserver/ServerWorld.h"
#include "localserver/TableServerWorld.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
constexpr int64_t Sec = 1000;
constexpr int64_t Day = 86400 * Sec;
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

// Both durations are in seconds, so 80 and 100 describe an 80 s active part in a 100 s period. The
// default start is the same instant as Start.
ActivityRow Row(int id, ActivityEnum type, int32_t activityTime, int32_t period,
                std::string start = "2024-01-01 00:00:00")
{
    ActivityRow row;
    row.Id = id;
    row.Switch = 1;
    row.Active_condition = 1;
    row.Type = static_cast<int32_t>(type);
    row.Start_time = std::move(start);
    row.Activity_time = activityTime;
    row.Period = period;
    return row;
}

class ActivityHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        seams.condition = [](int) { return true; };
        // No value stands for a key the gate does not know, which differs from false: the gate
        // test expects such a row to stay open.
        seams.abGate = [this](const std::string& key) -> std::optional<bool>
        {
            if (key == "off") return false;
            if (key == "on") return true;
            return std::nullopt;
        };
        ActivitySeams::Install(std::move(seams));
        ActivityHelper::IsInReview = false;
    }
    // The seams hold lambdas that capture this fixture, so they must be gone before it is
    // destroyed. InitData follows the row reset so that the helper starts again from the restored
    // table.
    void TearDown() override
    {
        ActivityMgr::ResetDrActivities();
        ActivityHelper::InitData();
        ActivitySeams::Reset();
        ActivityHelper::IsInReview = false;
    }
    void Load(std::vector<ActivityRow> rows)
    {
        ActivityMgr::SetDrActivities(std::move(rows));
        ActivityHelper::InitData();
    }
    int64_t now = Start;
};

TEST_F(ActivityHelperTest, CyclesAndWindowsAroundTheBoundaries)
{
    // Period 100 s, active 80 s; the battle pass's window is the whole period.
    Load({Row(1, ActivityEnum::PushOff, 80, 100), Row(2, ActivityEnum::MatchPass, 80, 100)});
    struct Case
    {
        int64_t at;
        int cycle;
        bool open;     // the 80 s window
        bool passOpen; // the 100 s window
    };
    // The cycle is the offset divided by the period, rounded up, with negatives cut to 0: 100 s /
    // 100 s gives 1 and one millisecond more gives 2. Windows exclude both their first and last
    // instant, so the plain row is closed at 0 and at exactly 80 s.
    const Case cases[] = {
        // before the start nothing is open and no cycle runs
        {.at = -50 * Sec, .cycle = 0, .open = false, .passOpen = false},
        {.at = -100 * Sec, .cycle = 0, .open = false, .passOpen = false},
        {.at = -100 * Sec + 1, .cycle = 0, .open = false, .passOpen = false},
        // a clock far behind the rows gives no negative cycle
        {.at = -30 * Day, .cycle = 0, .open = false, .passOpen = false},
        // the start itself still belongs to cycle 0
        {.at = 0, .cycle = 0, .open = false, .passOpen = false},
        // first millisecond of cycle 1
        {.at = 1, .cycle = 1, .open = true, .passOpen = true},
        // last millisecond of the active part
        {.at = 80 * Sec - 1, .cycle = 1, .open = true, .passOpen = true},
        // active part over; the pass stays open
        {.at = 80 * Sec, .cycle = 1, .open = false, .passOpen = true},
        {.at = 100 * Sec - 1, .cycle = 1, .open = false, .passOpen = true},
        // cycle end exactly: still cycle 1, closed
        {.at = 100 * Sec, .cycle = 1, .open = false, .passOpen = false},
        {.at = 100 * Sec + 1, .cycle = 2, .open = true, .passOpen = true},
    };
    for (const Case& c : cases)
    {
        now = Start + c.at;
        EXPECT_EQ(ActivityHelper::GetCycleById(1), c.cycle) << c.at;
        EXPECT_EQ(ActivityHelper::GetActivityOpenById(1), c.open) << c.at;
        EXPECT_EQ(ActivityHelper::GetActivityOpenById(1, ActivityEnum::PushOff), c.open) << c.at;
        EXPECT_EQ(ActivityHelper::GetActivityOpenById(2), c.passOpen) << c.at;
        EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), c.passOpen ? 2 : 0) << c.at;
    }
}

TEST_F(ActivityHelperTest, LateCyclesAreNumberedExactlyOnBothSides)
{
    // A float quotient gives 100 and 1000 here for a few seconds after the boundary.
    struct Case
    {
        int32_t period;
        int64_t at;
        int cycle;
    };
    // 100 weeks and 2 s over one week is about 100.0000033, but floats near 100 lie about
    // 0.0000076 apart, so the extra would vanish and rounding up would give 100 instead of 101.
    // Rounding up also holds below zero: 1 ms before -1000 days is still -1000.
    const Case cases[] = {
        {.period = 604800, .at = 100 * 604800 * Sec + 2 * Sec, .cycle = 101},
        {.period = 86400, .at = 1000 * Day + 2 * Sec, .cycle = 1001},
        {.period = 86400, .at = 1000 * Day, .cycle = 1000},
        {.period = 86400, .at = -1000 * Day - 1, .cycle = -1000},
    };
    for (const Case& c : cases)
    {
        Load({Row(1, ActivityEnum::PushOff, 3600, c.period)});
        // Before the start the client runs no cycle at all; the server's arithmetic goes on.
        EXPECT_EQ(ActivityHelper::GetCycleByTimeId(Start + c.at, 1), std::max(c.cycle, 0)) << c.at;
        EXPECT_EQ(LocalServer::ActivityCycle({1, 1, Start, c.period}, Start + c.at), c.cycle) << c.at;
    }
}

TEST_F(ActivityHelperTest, BattlePassEndsAndOtherKindsWithTheSameNumbers)
{
    Load(
        {Row(6, ActivityEnum::MatchPass, 7 * 86400, 10 * 86400), Row(1, ActivityEnum::PushOff, 7 * 86400, 10 * 86400)});
    // Day 8 lies past the 7 active days but inside the 10-day period, so the two kinds must give
    // different answers.
    now = Start + 8 * Day;
    EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), 6);
    EXPECT_TRUE(ActivityHelper::GetActivityOpenById(6));
    // For the pass the flag selects the end: true gives the active part's end, day 7, and false
    // the period's end, day 10. Row 1 gives day 7 even with false.
    EXPECT_EQ(ActivityHelper::GetEndTime(6, true), now - Day);
    EXPECT_EQ(ActivityHelper::GetEndTime(6, false), now + 2 * Day);
    EXPECT_FALSE(ActivityHelper::GetActivityOpenById(1));
    EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff), 0);
    EXPECT_EQ(ActivityHelper::GetEndTime(1, false), now - Day);
    // Elapsed time is in hours: 8 days * 24 = 192.
    EXPECT_FLOAT_EQ(ActivityHelper::GetElapsedTime(6), 192.0f);
}

TEST_F(ActivityHelperTest, SwitchesGatesAndReviewKeepRowsClosed)
{
    ActivityRow off = Row(1, ActivityEnum::PushOff, 80, 100);
    off.Switch = 0;
    ActivityRow gated = Row(2, ActivityEnum::PushOff, 80, 100);
    gated.Test_type = "off";
    ActivityRow allowed = Row(3, ActivityEnum::PushOff, 80, 100);
    allowed.Test_type = "unknown-key";
    Load({off, gated, allowed});
    now = Start + 10 * Sec;
    EXPECT_FALSE(ActivityHelper::GetActivityOpenById(1));
    EXPECT_EQ(ActivityHelper::GetCycleById(1), 1); // a switched-off row still has cycles
    EXPECT_FALSE(ActivityHelper::GetActivityOpenById(2));
    // The search by kind passes over the closed rows 1 and 2 instead of stopping at the first row
    // of the kind.
    EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff), 3);

    ActivityHelper::IsInReview = true;
    EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff), 0);
    EXPECT_FALSE(ActivityHelper::GetActivityOpenById(3, ActivityEnum::PushOff));
    EXPECT_TRUE(ActivityHelper::GetActivityOpenById(3)); // the id-only test ignores review
}

TEST_F(ActivityHelperTest, BadRowsLogAndStayClosedWithoutDividing)
{
    Testing::LogCapture log;
    // A period of 0 or -5 cannot serve as a divisor and the third start text cannot be parsed. All
    // three rows take the same fallback even though 10 s would be inside a usable window: closed,
    // cycle 0, an end equal to now and nothing elapsed.
    Load({Row(1, ActivityEnum::PushOff, 80, 0), Row(2, ActivityEnum::PushOff, 80, -5),
          Row(3, ActivityEnum::PushOff, 80, 100, "next tuesday")});
    now = Start + 10 * Sec;
    for (int id : {1, 2, 3})
    {
        EXPECT_FALSE(ActivityHelper::GetActivityOpenById(id)) << id;
        EXPECT_EQ(ActivityHelper::GetCycleById(id), 0) << id;
        EXPECT_EQ(ActivityHelper::GetEndTime(id, false), now) << id;
        EXPECT_EQ(ActivityHelper::GetElapsedTime(id), 0.0f) << id;
    }
    EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff), 0);
    // One error per row, although each was queried several times above.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Period 0 is not positive"));
}

TEST_F(ActivityHelperTest, IdsWithoutRowsAndSmallAnswers)
{
    Load({Row(1, ActivityEnum::PushOff, 80, 86399)});
    // Whole hours, rounded down: 86399 / 3600 = 23.99 gives 23.
    EXPECT_EQ(ActivityHelper::GetActivityPeriod(1), 23);
    EXPECT_EQ(ActivityHelper::GetActivityPeriod(99), 0);
    EXPECT_EQ(ActivityHelper::GetTypeById(1), ActivityEnum::PushOff);
    EXPECT_EQ(ActivityHelper::GetTypeById(99), ActivityEnum::None);
    EXPECT_EQ(ActivityHelper::GetCycleById(99), 0);
    EXPECT_EQ(ActivityHelper::GetEndTime(99, true), now);
    EXPECT_FALSE(ActivityHelper::GetActivityOpenById(99));

    const auto t = Constant::LevelTargetType(3);
    // Amounts for one type add up, 5 + 5 = 10, and RemoveTemp drops the whole sum, not one
    // addition.
    ActivityHelper::AddTemp(t, 5);
    ActivityHelper::AddTemp(t, 5);
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(t), 10);
    ActivityHelper::RemoveTemp(t);
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(t), 0);
}

TEST_F(ActivityHelperTest, APreviewOpensTheKindsRowAndMovesTheClockOnlyFromOutsideItsWindows)
{
    struct Case
    {
        ActivityEnum kind;
        int64_t at;
        int openId;
        int64_t clock; // the live events' clock after the preview
    };
    // The middle of an 80 s window is 40 s after its start. Row 2 starts two days after Start,
    // which gives Start + 2 days + 40 s.
    const Case cases[] = {
        // inside: left alone
        {.kind = ActivityEnum::PushOff, .at = 30 * Sec, .openId = 1, .clock = Start + 30 * Sec},
        // before: the first window's middle
        {.kind = ActivityEnum::PushOff, .at = -Day, .openId = 1, .clock = Start + 40 * Sec},
        // another kind's window
        {.kind = ActivityEnum::OneHourMatch, .at = 30 * Sec, .openId = 2, .clock = Start + 2 * Day + 40 * Sec},
        // no row of the kind: closed
        {.kind = ActivityEnum::SailingMatch, .at = 30 * Sec, .openId = 0, .clock = Start + 30 * Sec},
    };
    for (const Case& c : cases)
    {
        // Reinstalls the clock seam, since the case before may have moved the clock: the third
        // ends two days ahead, yet the fourth expects Start + 30 s.
        SetUp();
        now = Start + c.at;
        Load({Row(1, ActivityEnum::PushOff, 80, 100),
              Row(2, ActivityEnum::OneHourMatch, 80, 100, "2024-01-03 00:00:00")});
        EXPECT_EQ(ActivityHelper::OpenForPreview(c.kind), c.openId) << c.at;
        EXPECT_EQ(ActivitySeams::Now(), c.clock) << c.at;
        EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(c.kind), c.openId) << c.at;
    }
}

TEST(ActivityPlatformTest, PlatTextsChooseThePlatforms)
{
    struct Case
    {
        const char* plat;
        bool ios, android, pc;
    };
    // An empty text allows all three platforms, '|' separates names, and case matters, so "IOS"
    // matches none.
    const Case cases[] = {{.plat = "", .ios = true, .android = true, .pc = true},
                          {.plat = "android|ios", .ios = true, .android = true, .pc = false},
                          {.plat = "pc", .ios = false, .android = false, .pc = true},
                          {.plat = "IOS", .ios = false, .android = false, .pc = false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ActivityMgr::AppliesTo(c.plat, "ios"), c.ios) << c.plat;
        EXPECT_EQ(ActivityMgr::AppliesTo(c.plat, "android"), c.android) << c.plat;
        EXPECT_EQ(ActivityMgr::AppliesTo(c.plat, "pc"), c.pc) << c.plat;
    }
}
} // namespace
} // namespace Orvik
