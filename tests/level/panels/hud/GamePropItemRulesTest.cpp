/*
 * Checks the rules of the booster buttons on the level HUD: the text of the count badge, the state
 * of a button, what a tap leads to, and which button belongs to an id. PropButtonStateFor derives
 * the state from the seams, that is from the level limits, the highest level, the scene and the
 * owned count. PropTap takes that state with a few facts about the moment and picks one result. No
 * UI is opened, so each rule is tested by plain values.
 */
#include "level/panels/hud/GamePropItemRules.h"

#include "level/panels/FakePanelSeams.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

TEST(GamePropItemRules, CountTextSwitchesToNinetyNinePlusAtHundred)
{
    // The badge shows at most two digits: 99 is still exact, and from 100 on it reads 99+.
    const std::pair<int, const char*> cases[] = {{1, "1"}, {99, "99"}, {100, "99+"}, {150, "99+"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(PropCountText(count), text) << count;
}

TEST(GamePropItemRules, StateFollowsLockAndCount)
{
    struct Case
    {
        bool gameScene;
        bool debugUnlock;
        int topLevel;
        int owned;
        PropButtonState expected;
    };
    // Hammer 3004 is row 3 of the shipped rows: unlocked from level 3.
    const Case cases[] = {
        {.gameScene = true, .debugUnlock = false, .topLevel = 2, .owned = 5, .expected = PropButtonState::Locked},
        {.gameScene = true, .debugUnlock = false, .topLevel = 3, .owned = 5, .expected = PropButtonState::Owned},
        {.gameScene = true, .debugUnlock = false, .topLevel = 3, .owned = 0, .expected = PropButtonState::NoneLeft},
        {.gameScene = true, .debugUnlock = true, .topLevel = 1, .owned = 0, .expected = PropButtonState::NoneLeft},
        {.gameScene = false, .debugUnlock = false, .topLevel = 1, .owned = 2, .expected = PropButtonState::Owned},
    };
    for (const Case& c : cases)
    {
        // New seams for each case, so that no count or flag carries over from the one before.
        PanelTest::FakePanelSeams seams;
        seams.limits = PanelTest::NineLimits();
        seams.gameScene = c.gameScene;
        seams.debugUnlock = c.debugUnlock;
        seams.topLevel = c.topLevel;
        seams.items[3004] = c.owned;
        EXPECT_EQ(PropButtonStateFor(seams, 3004), c.expected) << c.topLevel << " " << c.owned;
    }
}

TEST(GamePropItemRules, IdMissingFromTheLimitsUsesTheFirstRow)
{
    PanelTest::FakePanelSeams seams;
    // The only row belongs to 3001 and opens at level 5. Item 3007 has no row of its own, so index
    // 0 is used and its level applies: 4 is locked, 5 is open.
    seams.limits = {{3001, "a", 5}};
    seams.topLevel = 4;
    seams.items[3007] = 1;
    EXPECT_EQ(PropLockIndex(seams.limits, 3007), 0);
    EXPECT_EQ(PropButtonStateFor(seams, 3007), PropButtonState::Locked);
    seams.topLevel = 5;
    EXPECT_EQ(PropButtonStateFor(seams, 3007), PropButtonState::Owned);
}

TEST(GamePropItemRules, TapChecksRunInOrder)
{
    struct Case
    {
        PropTapFacts facts;
        PropTapResult expected;
    };
    // The first check that applies wins. A guided tap is reported even on a locked button; the
    // second flag or a lock then swallows the tap; a false fourth value means the board is busy,
    // whatever the count; only after that does NoneLeft open the purchase and Owned arm the
    // booster.
    const Case cases[] = {
        {{true, true, PropButtonState::Locked, false, 0}, PropTapResult::ReportGuide},
        {{false, true, PropButtonState::Owned, true, 3}, PropTapResult::Ignored},
        {{false, false, PropButtonState::Locked, true, 3}, PropTapResult::Ignored},
        {{false, false, PropButtonState::Owned, false, 3}, PropTapResult::BoardBusy},
        {{false, false, PropButtonState::NoneLeft, false, 0}, PropTapResult::BoardBusy},
        {{false, false, PropButtonState::NoneLeft, true, 0}, PropTapResult::OpenBuy},
        {{false, false, PropButtonState::Owned, true, 1}, PropTapResult::Arm},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(PropTap(cases[i].facts), cases[i].expected) << i;
}

} // namespace
} // namespace Orvik::Level

namespace Orvik::Level
{
namespace
{

TEST(GamePropItemRules, ChildNamesAndPurchaseArming)
{
    // The number in the child name is the id less 3003, so 3004 is _Prop1 and 3007 is _Prop4.
    const std::tuple<int, const char*> cases[] = {{3004, "_Prop1"}, {3005, "_Prop2"}, {3007, "_Prop4"}};
    for (const auto& [id, child] : cases)
    {
        EXPECT_EQ(PropChildName(id), child);
        EXPECT_EQ(GuidePropChildName(id), child);
    }
    EXPECT_EQ(GuidePropChildName(3001), "_Prop1"); // any other id names the first button
    // Arming needs the bought id to match the one asked for, and two zeros do not count as a
    // match.
    EXPECT_TRUE(ArmsAfterPurchase(3005, 3005));
    EXPECT_FALSE(ArmsAfterPurchase(3005, 3006));
    EXPECT_FALSE(ArmsAfterPurchase(0, 0));
    EXPECT_TRUE(IsHudBooster(3007));
    EXPECT_FALSE(IsHudBooster(3008));
}

} // namespace
} // namespace Orvik::Level
