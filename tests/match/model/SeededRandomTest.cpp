#include "match/model/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Orvik::Match::SeededRandom;

TEST(SeededRandomTest, SeedZeroGivesTheKnownRawDraws)
{
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 1559595546);
    EXPECT_EQ(random.Next(), 1755192844);
    EXPECT_EQ(random.Next(), 1649316166);
}

TEST(SeededRandomTest, BoundedDrawsReproduceTheKnownSequences)
{
    struct Case
    {
        int seed;
        int max;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 100, {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}},
        {1, 6, {1, 0, 2, 4, 3, 2, 2, 5, 0, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seed);
        SeededRandom random(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(random.Next(c.max));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(SeededRandomTest, NegatedSeedGivesTheSameSequenceAndMinimumDiffers)
{
    SeededRandom a(12345), b(-12345), zero(0), min(INT_MIN);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(), b.Next());
    bool differs = false;
    for (int i = 0; i < 5; ++i) differs |= zero.Next() != min.Next();
    EXPECT_TRUE(differs);
}

TEST(SeededRandomTest, ZeroAndOneBoundsAnswerZeroAndStillDraw)
{
    SeededRandom a(7), b(7);
    EXPECT_EQ(a.Next(1), 0);
    EXPECT_EQ(a.Next(0), 0);
    b.Next();
    b.Next();
    EXPECT_EQ(a.Next(), b.Next()); // both bounded calls consumed one raw draw each
}
