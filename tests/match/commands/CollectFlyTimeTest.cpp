#include "match/commands/flights/CollectFlyTime.h"

#include <gtest/gtest.h>

using namespace Orvik::Match;

namespace
{

TEST(CollectFlyTimeTest, APlainPieceFliesFasterFromTheBottomRows)
{
    struct Case
    {
        const char* name;
        int row, col;
        float seconds;
    };
    const Case cases[] = {
        {.name = "row 4", .row = 4, .col = 3, .seconds = 0.5f},
        {.name = "row 10, right half", .row = 10, .col = 6, .seconds = 0.4f},
        {.name = "row 10, left half", .row = 10, .col = 2, .seconds = 8.0f / 23.0f},
        {.name = "row 9, column 5", .row = 9, .col = 5, .seconds = 0.4f},
        {.name = "row 8", .row = 8, .col = 8, .seconds = 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CollectFlyTime::NormalChess(c.row, c.col, {1, 2, 0}, {1, 10, 0}), c.seconds);
    }
}

// A collect move of 0.5 s: with the hop it arrives at 0.55 s and its wobble runs from
// 0.45 s to 0.8 s; without the hop it arrives at 0.5 s and is gone at 0.75 s.
TEST(CollectFlyTimeTest, TheCollectMoveReportsWhenItsWobbleEnds)
{
    const float move = CollectFlyTime::Common({0, 0, 0}, {6, 0, 0});
    EXPECT_FLOAT_EQ(move, 0.5f);
    EXPECT_FLOAT_EQ(CollectFlyTime::WobbleStart(move, true), 0.45f);
    EXPECT_FLOAT_EQ(CollectFlyTime::CommonEnd(move, true), 0.8f);
    EXPECT_FLOAT_EQ(CollectFlyTime::WobbleStart(move, false), 0.4f);
    EXPECT_FLOAT_EQ(CollectFlyTime::CommonEnd(move, false), 0.75f);
}

} // namespace
