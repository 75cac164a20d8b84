// The servers' own view of which live events are open: switch, period and window at the
// boundaries, the first open row of a kind, and the seconds left of a pass season.

#include "localserver/ServerActivity.h"

#include "localserver/ServerWorld.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::LocalServer;

constexpr int64_t Start = 1704067200000; // 2024-01-01 00:00:00 UTC
// Milliseconds in a second. Row periods and active parts are given in seconds, while starts and
// the times asked about are in milliseconds.
constexpr int64_t S = 1000;

// Builds a row that starts at Start and, by default, is switched on and active for the first 80
// seconds of each 100-second cycle.
ActivityRow Row(int32_t id, ActivityEnum kind, int32_t activeSeconds = 80, int32_t period = 100, int32_t on = 1)
{
    return ActivityRow{id, static_cast<int32_t>(kind), Start, period, on, activeSeconds};
}

TEST(ServerActivityTest, RowsOpenInsideTheirWindowBothBoundsExclusive)
{
    struct Case
    {
        const char* name;
        ActivityRow row;
        int64_t at;
        bool open;
    };
    // The position within the cycle decides: 150 s is 50 s into the second cycle and so open. A
    // time 50 s before the start also counts as 50 s into a cycle, where a plain C++ remainder
    // would give -50. A pass ignores the 80 active seconds and stays open until the cycle ends at
    // 100 s.
    const Case cases[] = {
        {.name = "cycle start itself", .row = Row(1, ActivityEnum::PushOff), .at = Start, .open = false},
        {.name = "just after the start", .row = Row(1, ActivityEnum::PushOff), .at = Start + 1, .open = true},
        {.name = "last ms of the active part",
         .row = Row(1, ActivityEnum::PushOff),
         .at = Start + 80 * S - 1,
         .open = true},
        {.name = "end of the active part", .row = Row(1, ActivityEnum::PushOff), .at = Start + 80 * S, .open = false},
        {.name = "rest of the cycle", .row = Row(1, ActivityEnum::PushOff), .at = Start + 90 * S, .open = false},
        {.name = "next cycle", .row = Row(1, ActivityEnum::PushOff), .at = Start + 150 * S, .open = true},
        {.name = "before the first start repeats backwards",
         .row = Row(1, ActivityEnum::PushOff),
         .at = Start - 50 * S,
         .open = true},
        {.name = "pass open through its season end",
         .row = Row(6, ActivityEnum::MatchPass),
         .at = Start + 90 * S,
         .open = true},
        {.name = "pass closed at the cycle end",
         .row = Row(6, ActivityEnum::MatchPass),
         .at = Start + 100 * S,
         .open = false},
        {.name = "switched off", .row = Row(1, ActivityEnum::PushOff, 80, 100, 0), .at = Start + 10 * S, .open = false},
        {.name = "zero period", .row = Row(1, ActivityEnum::PushOff, 80, 0), .at = Start + 10 * S, .open = false},
        {.name = "negative period", .row = Row(1, ActivityEnum::PushOff, 80, -5), .at = Start + 10 * S, .open = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServerActivity::IsRowOpen(c.row, c.at), c.open);
    }
}

TEST(ServerActivityTest, TheFirstOpenRowOfAKindAndThePassSecondsLeft)
{
    // Row 2 is the later half of the same kind: open when row 1 is not.
    ActivityRow late = Row(2, ActivityEnum::PushOff, 40);
    // Row 2 is therefore active from 50 s to 90 s and row 1 from 0 s to 40 s, which leaves a gap
    // between them.
    late.StartUtcMs = Start + 50 * S;
    const std::vector<ActivityRow> rows = {Row(1, ActivityEnum::PushOff, 40), late, Row(6, ActivityEnum::MatchPass)};
    EXPECT_EQ(ServerActivity::OpenRowId(rows, ActivityEnum::PushOff, Start + 10 * S), 1);
    EXPECT_EQ(ServerActivity::OpenRowId(rows, ActivityEnum::PushOff, Start + 60 * S), 2);
    // 45 s falls into that gap. An id of 0 means that no row is open, and a kind without rows
    // gives the same answer.
    EXPECT_EQ(ServerActivity::OpenRowId(rows, ActivityEnum::PushOff, Start + 45 * S), 0);
    EXPECT_EQ(ServerActivity::OpenRowId(rows, ActivityEnum::TurnPlate, Start + 10 * S), 0);

    // The count runs to the end of the 100-second cycle, not of the active part: 100 - 30.5 leaves
    // 69.5, given as 69. At 130 s the second cycle is 30 s old, so 70 remain.
    EXPECT_EQ(ServerActivity::PassSecondsLeft(rows, Start + 30 * S + 500), 69); // whole seconds, rounded down
    EXPECT_EQ(ServerActivity::PassSecondsLeft(rows, Start + 130 * S), 70);
    EXPECT_FALSE(ServerActivity::PassSecondsLeft(rows, Start + 100 * S)); // the boundary itself is closed
    // An open row of another kind does not count as a pass, so the result is empty rather than a
    // number.
    EXPECT_FALSE(ServerActivity::PassSecondsLeft({Row(1, ActivityEnum::PushOff)}, Start + 10 * S));
}
} // namespace
