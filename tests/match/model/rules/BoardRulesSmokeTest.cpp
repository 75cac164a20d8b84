/*
 * Builds a small board from text and checks that its description is not empty.
 */
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Testing;

TEST(BoardRulesTest, FixtureDescribesItsBoard)
{
    RuleBoard b(R"(
        R Y
        . B
    )");
    EXPECT_FALSE(b.Describe().empty());
}
