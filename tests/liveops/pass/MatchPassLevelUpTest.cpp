/*
 * Checks the level-up planner on plain data, with no panel or clock behind it. The Input helper
 * turns keys, levels and progress into a planner input, taking both totals from Need, and
 * PlanMatchPassLevelUp returns a plan of timed fills, a moment for the marker bars and the final
 * text, slider and number. The tests read that plan field by field: a plain level-up, the cases
 * where nothing is filled, a VIP beyond level 30, and thresholds of zero.
 */
#include "liveops/pass/MatchPassLevelUp.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// Level n needs 10 + 2 * (n - 5) keys around level 5, 10 at level 1.
int32_t Need(int n)
{
    return n <= 1 ? 10 : 10 + 2 * (n - 5);
}

// Both totals and the per-level lookup come from Need, so they agree. A test that wants them to
// differ must overwrite the fields afterwards.
MatchPassLevelUpInput Input(int32_t k0, int32_t k1, int l0, int l1, int64_t lastNum, int64_t curNum, bool vip)
{
    MatchPassLevelUpInput in;
    in.keysSeen = k0;
    in.keysNow = k1;
    in.levelSeen = l0;
    in.levelNow = l1;
    in.lastNum = lastNum;
    in.lastTotal = Need(l0);
    in.curNum = curNum;
    in.curTotal = Need(l1);
    in.vip = vip;
    in.levelNum = Need;
    return in;
}
} // namespace

TEST(MatchPassLevelUp, TwoFillsFromLevelFiveToSix)
{
    // Level 5 stands at 8 of Need(5) = 10, so the first fill runs from 0.8 to 1. Level 6 ends at 3
    // of Need(6) = 12, so the second stops at 0.25.
    const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(Input(48, 53, 5, 6, 8, 3, false));
    ASSERT_EQ(plan.fills.size(), 2u);
    const auto& a = plan.fills[0];
    EXPECT_FLOAT_EQ(a.start, 0.0f);
    EXPECT_EQ(a.textFrom, 8);
    EXPECT_EQ(a.textTo, 10);
    EXPECT_EQ(a.textTotal, 10);
    EXPECT_FLOAT_EQ(a.sliderFrom, 0.8f);
    EXPECT_FLOAT_EQ(a.sliderTo, 1.0f);
    EXPECT_TRUE(a.levelDone);
    EXPECT_EQ(a.numAfter, 6);
    const auto& b = plan.fills[1];
    EXPECT_FLOAT_EQ(b.start, 0.9f);
    EXPECT_EQ(b.textFrom, 0);
    EXPECT_EQ(b.textTo, 3);
    EXPECT_EQ(b.textTotal, 12);
    EXPECT_FLOAT_EQ(b.sliderFrom, 0.0f);
    EXPECT_FLOAT_EQ(b.sliderTo, 0.25f);
    EXPECT_FALSE(b.levelDone);
    EXPECT_EQ(plan.textFinal, "3/12");
    EXPECT_FLOAT_EQ(plan.sliderFinal, 0.25f);
    EXPECT_FLOAT_EQ(plan.barAt, 1.2f);
    EXPECT_FALSE(plan.barFinish);
}

TEST(MatchPassLevelUp, StillStatesAsTable)
{
    struct Case
    {
        const char* name;
        MatchPassLevelUpInput in;
        float slider;
        const char* text;
        int num;
    };
    // The counts are those of an ordinary standstill, so the flag alone accounts for a final
    // number of 1 where the other cases give -1.
    MatchPassLevelUpInput across = Input(40, 40, 5, 5, 0, 0, false);
    across.acrossCycle = true;
    const Case cases[] = {
        {.name = "more keys in the same level",
         .in = Input(40, 43, 5, 5, 2, 5, false),
         .slider = 0.5f,
         .text = "5/10",
         .num = -1},
        {.name = "nothing new", .in = Input(45, 45, 5, 5, 5, 5, false), .slider = 0.5f, .text = "5/10", .num = -1},
        {.name = "free past the free track, nothing new",
         .in = Input(900, 900, 31, 31, 0, 0, false),
         .slider = 1.0f,
         .text = "62/62",
         .num = -1},
        {.name = "VIP at the top, nothing new",
         .in = Input(2000, 2000, 81, 81, 0, 0, true),
         .slider = 0.0f,
         .text = "0/0",
         .num = -1},
        {.name = "new season not closed", .in = across, .slider = 0.0f, .text = "0/10", .num = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(c.in);
        EXPECT_TRUE(plan.fills.empty());
        EXPECT_FLOAT_EQ(plan.sliderFinal, c.slider);
        EXPECT_EQ(plan.textFinal, c.text);
        EXPECT_EQ(plan.numFinal, c.num);
        EXPECT_LT(plan.barAt, 0.0f);
    }
}

TEST(MatchPassLevelUp, VipPastThirtyFliesCoinsAndKeepsTheBars)
{
    // From level 40 to 41 the first fill carries coins, and a negative barAt means the marker bars
    // are not moved. The step from 30 to 31 below still moves them and sets barFinish.
    const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(Input(1000, 1100, 40, 41, 70, 10, true));
    ASSERT_FALSE(plan.fills.empty());
    EXPECT_TRUE(plan.fills.front().coins);
    EXPECT_EQ(plan.fills.front().numAfter, 41);
    EXPECT_LT(plan.barAt, 0.0f);
    const MatchPassLevelUpPlan at31 = PlanMatchPassLevelUp(Input(800, 900, 30, 31, 50, 10, true));
    EXPECT_EQ(at31.fills.size(), 2u);
    EXPECT_TRUE(at31.barFinish);
    EXPECT_GE(at31.barAt, 0.0f);
}

TEST(MatchPassLevelUp, ZeroThresholdsNeverDivide)
{
    MatchPassLevelUpInput in = Input(0, 5, 0, 1, 0, 5, false);
    // Zero totals and an empty lookup leave the planner no threshold to divide by; the sliders
    // must still stay between 0 and 1.
    in.lastTotal = 0;
    in.curTotal = 0;
    in.levelNum = nullptr;
    const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(in);
    for (const auto& fill : plan.fills)
    {
        EXPECT_GE(fill.sliderTo, 0.0f);
        EXPECT_LE(fill.sliderTo, 1.0f);
    }
    EXPECT_FLOAT_EQ(plan.sliderFinal, 0.0f);
}
} // namespace Orvik
