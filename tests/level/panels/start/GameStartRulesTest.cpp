/*
 * Checks the start panel's rules as plain functions: multiplier strip, item text, booster slots,
 * the Play decision and the multiplier tips. No panel is opened; each test fills a struct of fake
 * seams or passes values, then compares the returned data. Times are plain milliseconds given by
 * the caller, so a buff is running or over purely by the numbers chosen.
 */
#include "level/panels/start/GameStartRules.h"

#include "level/panels/FakePanelSeams.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

// The base is 1, 3 or 5 for difficulty 0, 1 or 2, and the buff doubles it: difficulty 2 gives 5 *
// 2 = 10. The gold depends on difficulty alone and the clock on the buff alone, while the card
// shows if either applies. The buff also lifts the strip from y 120 to 160.
TEST(GameStartRules, MultiplierStripByDifficultyAndBuff)
{
    struct Case
    {
        int difficulty;
        bool isDouble;
        int showCount;
        bool doubleSpineShown, goldShown, timeClockShown;
        float y;
        const char* animation;
        const char* bone;
        const char* basicKey;
    };
    const Case cases[] = {
        {.difficulty = 0,
         .isDouble = false,
         .showCount = 1,
         .doubleSpineShown = false,
         .goldShown = false,
         .timeClockShown = false,
         .y = 120,
         .animation = "double",
         .bone = "1",
         .basicKey = ""},
        {.difficulty = 0,
         .isDouble = true,
         .showCount = 2,
         .doubleSpineShown = true,
         .goldShown = false,
         .timeClockShown = true,
         .y = 160,
         .animation = "double",
         .bone = "1",
         .basicKey = ""},
        {.difficulty = 1,
         .isDouble = false,
         .showCount = 3,
         .doubleSpineShown = true,
         .goldShown = true,
         .timeClockShown = false,
         .y = 120,
         .animation = "double",
         .bone = "1",
         .basicKey = "level_start_tips_hard"},
        {.difficulty = 2,
         .isDouble = true,
         .showCount = 10,
         .doubleSpineShown = true,
         .goldShown = true,
         .timeClockShown = true,
         .y = 160,
         .animation = "double2",
         .bone = "3",
         .basicKey = "level_start_tips_superhard"},
        {.difficulty = 2,
         .isDouble = false,
         .showCount = 5,
         .doubleSpineShown = true,
         .goldShown = true,
         .timeClockShown = false,
         .y = 120,
         .animation = "double",
         .bone = "1",
         .basicKey = "level_start_tips_superhard"},
    };
    for (const Case& c : cases)
    {
        const MultiplierStrip s = BuildMultiplierStrip(c.difficulty, c.isDouble, false);
        EXPECT_EQ(s.showCount, c.showCount) << c.difficulty << c.isDouble;
        EXPECT_EQ(s.magTxt, "X" + std::to_string(c.showCount));
        EXPECT_EQ(s.doubleSpineShown, c.doubleSpineShown) << c.difficulty << c.isDouble;
        EXPECT_EQ(s.goldShown, c.goldShown);
        EXPECT_EQ(s.timeClockShown, c.timeClockShown);
        EXPECT_FLOAT_EQ(s.y, c.y);
        EXPECT_EQ(s.animation, c.animation);
        EXPECT_EQ(s.bone, c.bone);
        EXPECT_EQ(s.basicKey, c.basicKey);
    }
    // The third argument hides the card even where difficulty and buff would both show it.
    EXPECT_FALSE(BuildMultiplierStrip(2, true, true).doubleSpineShown);
}

// The two parts are read apart from each other: "abc,5" loses the id but keeps 5, and "1001,x"
// keeps the id but gets 0. A third part, as in "3004,2,9", also makes the count 0.
TEST(GameStartRules, BasicItemCountReadsMalformedPartsAsZero)
{
    struct Case
    {
        const char* value;
        int itemId, count;
        const char* countText;
    };
    const Case cases[] = {
        {.value = "1001,50", .itemId = 1001, .count = 50, .countText = "50"},
        {.value = "1001", .itemId = 1001, .count = 0, .countText = "0"},
        {.value = "", .itemId = 0, .count = 0, .countText = "0"},
        {.value = "abc,5", .itemId = 0, .count = 5, .countText = "5"},
        {.value = "1001,x", .itemId = 1001, .count = 0, .countText = "0"},
        {.value = "3004,2,9", .itemId = 3004, .count = 0, .countText = "0"},
    };
    for (const Case& c : cases)
    {
        const BasicItemCount r = ParseBasicItemCount(c.value);
        EXPECT_EQ(r.itemId, c.itemId) << c.value;
        EXPECT_EQ(r.count, c.count) << c.value;
        EXPECT_EQ(r.countText, c.countText) << c.value;
    }
}

TEST(GameStartRules, SlotsTakeTheFirstThreeRowsAndThePlaneFromRowNine)
{
    PanelTest::FakePanelSeams seams;
    seams.limits = PanelTest::NineLimits();
    seams.topLevel = 7;
    // The slots are filled at time 1000, inside this window and past the next one, so slot 0 is
    // infinite and slot 1 is not.
    seams.buffs[2002] = {0, 5000}; // running
    seams.buffs[2003] = {0, 500};  // over
    const auto slots = FillStartSlots(seams, 1000, DefaultBoosterBind);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].id, 3001);
    EXPECT_TRUE(slots[0].m_Unlock && slots[0].m_IsInfinite);
    EXPECT_TRUE(slots[1].m_Unlock);
    EXPECT_FALSE(slots[1].m_IsInfinite);
    EXPECT_FALSE(slots[2].m_Unlock);
    // The last slot has a fixed id but takes its unlock level from row index 8, not from the
    // fourth row.
    EXPECT_EQ(slots[3].id, 3009);
    EXPECT_FALSE(slots[3].m_Unlock); // row 8 asks for level 12
    // The limit is inclusive: level 12 is enough for a row that asks for 12.
    seams.topLevel = 12;
    EXPECT_TRUE(FillStartSlots(seams, 1000, DefaultBoosterBind)[3].m_Unlock);
}

TEST(GameStartRules, ShortLevelLimitTableLocksWhatItLacks)
{
    PanelTest::FakePanelSeams seams;
    // Two rows give two ordinary slots, and the plane is still appended, making three. Its row is
    // absent, so it stays locked even at level 50.
    seams.limits = {{3001, "a", 1}, {3002, "b", 1}};
    seams.topLevel = 50;
    const auto slots = FillStartSlots(seams, 0, DefaultBoosterBind);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots.back().id, 3009);
    EXPECT_FALSE(slots.back().m_Unlock);
    seams.gameScene = false; // outside the Game scene type every slot stays unlocked
    EXPECT_TRUE(FillStartSlots(seams, 0, DefaultBoosterBind).back().m_Unlock);
}

// Lives matter only in the Game scene, where 0 lives stops the start unless the unlimited buff
// runs. A pending resource wait holds the start back even with 5 lives.
TEST(GameStartRules, PlayWithoutLivesOpensTheNoLivesPanel)
{
    struct Case
    {
        bool game;
        int energy;
        bool unlimited;
        bool waiting;
        StartPlayDecision expected;
    };
    const Case cases[] = {
        {.game = true, .energy = 0, .unlimited = false, .waiting = false, .expected = StartPlayDecision::NoLives},
        {.game = true, .energy = 0, .unlimited = true, .waiting = false, .expected = StartPlayDecision::Send},
        {.game = true, .energy = 1, .unlimited = false, .waiting = false, .expected = StartPlayDecision::Send},
        {.game = false, .energy = 0, .unlimited = false, .waiting = false, .expected = StartPlayDecision::Send},
        {.game = true, .energy = 5, .unlimited = false, .waiting = true, .expected = StartPlayDecision::ResourceWait},
    };
    for (const Case& c : cases)
    {
        PanelTest::FakePanelSeams seams;
        seams.gameScene = c.game;
        seams.energy = c.energy;
        // Window 0 to 10000 is running at the time 100 passed below.
        if (c.unlimited) seams.buffs[2001] = {0, 10000};
        EXPECT_EQ(DecideStartPlay(seams, c.waiting, 100), c.expected) << c.energy << c.unlimited;
    }
    // A start from inside a level keeps the scene, so the request goes out without a change.
    PanelTest::FakePanelSeams inLevel;
    inLevel.enterGame = true;
    EXPECT_FALSE(StartPlayChangesScene(inLevel));
}

} // namespace
} // namespace Orvik::Level

namespace Orvik::Level
{
namespace
{

TEST(GameStartRules, MultiplierTipsStartWithTheLeagueCup)
{
    // The flag puts the cup first with id -1, which no item uses here. "oops" is no number and is
    // dropped, so three inputs give two items after the cup, all with the count 5.
    const auto items = MultiplierTips(true, {"4001", "oops", "4002"}, 5);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, -1);
    EXPECT_EQ(items[0].icon, "Assets/GameMain/UI/UguiSprite/CommonIcons/smallCup.png");
    EXPECT_EQ(items[1].id, 4001);
    EXPECT_EQ(items[2].id, 4002);
    for (const auto& item : items)
        EXPECT_EQ(item.count, 5);
    // Without the cup and without ids there is nothing to list.
    EXPECT_TRUE(MultiplierTips(false, {}, 1).empty());
}

} // namespace
} // namespace Orvik::Level
