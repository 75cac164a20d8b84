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
    std::vector<Row> rows = {{"a", 5}, {"me", 7, true}, {"b", 7}, {"c", 0}, {"d", 7}};
    Orvik::Ranked::SortBoard(
        rows, [](const Row& r) { return r.score; }, [](const Row& r) { return r.player; });
    std::vector<std::string> order;
    for (const Row& r : rows)
        order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "me", "a", "c"}));
    EXPECT_EQ(Orvik::Ranked::RankOf(rows, [](const Row& r) { return r.player; }), 3);
    EXPECT_EQ(Orvik::Ranked::RankOf(rows, [](const Row&) { return false; }), std::nullopt);
}

TEST(CountdownAnchorTest, CountsDownOnTheDeviceClockAndClosesWhenTheClockGoesBack)
{
    const Orvik::Ranked::CountdownAnchor anchor{100, 1000};
    struct Case
    {
        const char* name;
        int64_t now;
        std::optional<int64_t> left;
    };
    const Case cases[] = {{"at the anchor", 1000, 100},
                          {"midway", 1040, 60},
                          {"exact end", 1100, 0},
                          {"one past", 1101, -1},
                          {"clock set back", 999, std::nullopt}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(anchor.Left(c.now), c.left);
    }
}
} // namespace
