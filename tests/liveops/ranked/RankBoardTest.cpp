/*
 * Checks the ordering and place rules of a ranked board, and the countdown arithmetic, on plain
 * values. The board test sorts its rows in place and then asks for places in the sorted vector, so
 * the sort has to come first. The countdown test feeds one fixed anchor a series of clock
 * readings.
 */
#include "liveops/ranked/RankBoard.h"

#include "liveops/ranked/CountdownAnchor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct Row
{
    std::string name;
    int score = 0;
    bool player = false;
};

TEST(RankBoardTest, HigherScoresFirstAndThePlayerAfterRivalsOfEqualScore)
{
    std::vector<Row> rows = {{.name = "a", .score = 5},
                             {.name = "me", .score = 7, .player = true},
                             {.name = "b", .score = 7},
                             {.name = "c", .score = 0},
                             {.name = "d", .score = 7}};
    // On the shared score of 7, b and d keep their input order, while me drops behind both
    // although it was listed first.
    Orvik::Ranked::SortBoard(
        rows, [](const Row& r) { return r.score; }, [](const Row& r) { return r.player; });
    std::vector<std::string> order;
    for (const Row& r : rows)
        order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "me", "a", "c"}));
    // Places count from one: me sits at index 2 and is 3rd, even though its score ties with the
    // leader's.
    EXPECT_EQ(Orvik::Ranked::RankOf(rows, [](const Row& r) { return r.player; }), 3);
    EXPECT_EQ(Orvik::Ranked::RankOf(rows, [](const Row&) { return false; }), std::nullopt);
}

TEST(CountdownAnchorTest, CountsDownOnTheDeviceClockAndClosesWhenTheClockGoesBack)
{
    // 100 left, as read at clock 1000, so 1040 gives 100 - 40 = 60.
    const Orvik::Ranked::CountdownAnchor anchor{100, 1000};
    struct Case
    {
        const char* name;
        int64_t now;
        std::optional<int64_t> left;
    };
    const Case cases[] = {{.name = "at the anchor", .now = 1000, .left = 100},
                          {.name = "midway", .now = 1040, .left = 60},
                          {.name = "exact end", .now = 1100, .left = 0},
                          {.name = "one past", .now = 1101, .left = -1},
                          {.name = "clock set back", .now = 999, .left = std::nullopt}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(anchor.Left(c.now), c.left);
    }
}
} // namespace
