/*
 * Pins the generator's exact output, because a seed is only useful if it keeps giving the same
 * draws. Raw draws, bounded draws and draws made after the internal positions wrap are compared
 * with fixed sequences. The other tests hold the rules for negated seeds and for bounds of 0 and
 * 1.
 */
#include "match/model/SeededRandom.h"

#include <climits>
#include <gtest/gtest.h>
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
    // A bounded draw scales the raw one to the bound. The first raw draw for seed 0 is 1559595546,
    // about 0.726 of the range, so a bound of 100 gives 72.
    const Case cases[] = {
        {.seed = 0, .max = 100, .expected = {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}},
        {.seed = 1, .max = 6, .expected = {1, 0, 2, 4, 3, 2, 2, 5, 0, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seed);
        SeededRandom random(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i)
            got.push_back(random.Next(c.max));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(SeededRandomTest, NegatedSeedGivesTheSameSequenceAndMinimumDiffers)
{
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated like the other
    // seeds. It must still not fall together with seed 0.
    SeededRandom a(12345), b(-12345), zero(0), min(INT_MIN);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.Next(), b.Next());
    bool differs = false;
    // Unlike ||, the |= form evaluates both draws in each round, so the two generators stay in
    // step after a difference is found.
    for (int i = 0; i < 5; ++i)
        differs |= zero.Next() != min.Next();
    EXPECT_TRUE(differs);
}

TEST(SeededRandomTest, ZeroAndOneBoundsAnswerZeroAndStillDraw)
{
    SeededRandom a(7), b(7);
    EXPECT_EQ(a.Next(1), 0);
    // Answering 0 without drawing would shift each later value, and a sequence would then depend
    // on which bounds had been asked for.
    EXPECT_EQ(a.Next(0), 0);
    b.Next();
    b.Next();
    EXPECT_EQ(a.Next(), b.Next()); // both bounded calls consumed one raw draw each
}

// Sequences worked out independently of this code from the generator's definition:
// odd and negative seeds, the two seeds that share the largest subtraction, a bound as
// large as the generator's range (the double product must not round up), and draws past
// the table's 55 slots, where both positions wrap round.
TEST(SeededRandomTest, BoundedDrawsMatchTheReferenceForAwkwardSeedsAndBounds)
{
    struct Case
    {
        int seed;
        int max;
        std::vector<int> expected;
    };
    // The INT_MIN row starts from the same raw draws as the INT_MAX row: 1559595546 is about
    // 0.726243 of the range, which a bound of 1000000 turns into 726243.
    const Case cases[] = {
        {.seed = 42, .max = 9, .expected = {6, 1, 1, 4, 1, 2, 6, 4}},
        {.seed = -7, .max = 99, .expected = {37, 86, 65, 5, 36, 66, 4, 94}},
        {.seed = INT_MAX,
         .max = INT_MAX,
         .expected = {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955, 1945678308, 949569752}},
        {.seed = INT_MIN, .max = 1000000, .expected = {726243, 817325, 768022, 558161, 206033, 558884, 906027, 442177}},
        {.seed = 123456789, .max = 2, .expected = {1, 0, 1, 0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " max " << c.max);
        SeededRandom random(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i)
            got.push_back(random.Next(c.max));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(SeededRandomTest, RawDrawsStayOnTheReferenceAfterThePositionsWrap)
{
    SeededRandom random(3);
    // Skipping 54 draws makes the six compared ones draws 55 to 60, which cover the wrap of the 55
    // slots.
    for (int i = 0; i < 54; ++i)
        random.Next();
    const std::vector<int> expected = {1708543199, 1523548029, 426627704, 1684322587, 439226675, 224749624};
    std::vector<int> got;
    for (size_t i = 0; i < expected.size(); ++i)
        got.push_back(random.Next());
    EXPECT_EQ(got, expected);
}
