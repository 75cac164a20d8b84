/*
 * Checks the town HUD's rules as plain functions, without a fixture, a screen or an engine frame.
 * Most tests walk a table of inputs and expected results, with rows placed on both sides of a
 * threshold so that a shifted comparison fails. One test goes further and feeds the same instant
 * to the town's lives button and to the lives panel, which must agree on the text and on the end
 * of the countdown.
 */
#include "hud/town/TownHudRules.h"

#include "level/panels/start/BalanceFailRules.h"
#include "player/LivesClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Orvik::Hud
{
namespace
{
TEST(TownHudRules, CounterTextsAtTheirThresholds)
{
    struct Case
    {
        int64_t n;
        const char* gold;
        bool goldSized;
        const char* task;
        bool taskSized;
    };
    // Auto sizing starts at 10000 and stops at 100000000, where the short fixed text takes over. A
    // negative amount is printed as it is and does not count as large.
    const Case cases[] = {
        {.n = 0, .gold = "0", .goldSized = false, .task = "0", .taskSized = false},
        {.n = 9999, .gold = "9999", .goldSized = false, .task = "9999", .taskSized = false},
        {.n = 10000, .gold = "10000", .goldSized = true, .task = "10000", .taskSized = true},
        {.n = 99999999, .gold = "99999999", .goldSized = true, .task = "99999999", .taskSized = true},
        {.n = 100000000, .gold = "100M+", .goldSized = false, .task = "100M+", .taskSized = false},
        {.n = 250000000, .gold = "100M+", .goldSized = false, .task = "100M+", .taskSized = false},
        {.n = -5, .gold = "-5", .goldSized = false, .task = "-5", .taskSized = false},
    };
    for (const Case& c : cases)
    {
        const CounterText gold = GoldShowRule(c.n);
        const CounterText task = TaskCoinRule(c.n);
        EXPECT_EQ(gold.text, c.gold) << c.n;
        EXPECT_EQ(gold.autoSize, c.goldSized) << c.n;
        EXPECT_EQ(task.text, c.task) << c.n;
        EXPECT_EQ(task.autoSize, c.taskSized) << c.n;
    }
}

TEST(TownHudRules, LivesCountdownTextsAtTheirThresholds)
{
    struct Case
    {
        int64_t seconds;
        const char* text;
        int fontSize;
    };
    // The hour form starts at 3600 and needs the smaller font for its eight characters. 359999 is
    // 99 * 3600 + 59 * 60 + 59, the last value it can show; one second more gives the short text
    // and the larger font again. Negative seconds read as zero.
    const Case cases[] = {
        {.seconds = 0, .text = "00:00", .fontSize = 26},       {.seconds = 59, .text = "00:59", .fontSize = 26},
        {.seconds = 1799, .text = "29:59", .fontSize = 26},    {.seconds = 3599, .text = "59:59", .fontSize = 26},
        {.seconds = 3600, .text = "01:00:00", .fontSize = 22}, {.seconds = 359999, .text = "99:59:59", .fontSize = 22},
        {.seconds = 360000, .text = "100h+", .fontSize = 26},  {.seconds = -3, .text = "00:00", .fontSize = 26},
    };
    for (const Case& c : cases)
    {
        const CountdownText t = LivesCountdownText(c.seconds);
        EXPECT_EQ(t.text, c.text) << c.seconds;
        EXPECT_EQ(t.fontSize, c.fontSize) << c.seconds;
    }
}

TEST(TownHudRules, LivesRemainingCountsRegenerationAndBuffs)
{
    // Regeneration: 1800 s from the anchor.
    EXPECT_EQ(LivesRemainingMs(true, 1000000, 1000000, 0), 1800000);
    // For regeneration the third argument is the anchor and the result is anchor + 1800000 - now.
    // It is 0 at the very end and turns negative one millisecond later.
    EXPECT_EQ(LivesRemainingMs(true, 1000000 + 1800000, 1000000, 0), 0);
    EXPECT_LT(LivesRemainingMs(true, 1000000 + 1800001, 1000000, 0), 0);
    // Buff: to its end; before its start the countdown is over at once.
    EXPECT_EQ(LivesRemainingMs(false, 5000, 65000, 1000), 60000);
    // For a buff the third argument is its end and the fourth its start. Here now is 500 and the
    // start 1000, so the result is -1 and not the 64500 ms left to the end.
    EXPECT_EQ(LivesRemainingMs(false, 500, 65000, 1000), -1);
}

TEST(TownHudRules, TheLivesButtonAndTheLivesPanelShowTheSameSecond)
{
    constexpr int64_t anchor = 1800251400000;
    // Instants on and between whole seconds, at the period's start, its last second and past it.
    const struct
    {
        // Milliseconds since the anchor. The remaining time is rounded down to whole seconds:
        // 613400 leaves 1186600 ms, so 1186 s, which is 19:46. One millisecond after the anchor
        // the text already drops from 30:00 to 29:59.
        int64_t sinceMs;
        const char* text;
    } cases[] = {{0, "30:00"},       {1, "29:59"},       {999, "29:59"},    {1000, "29:59"},
                 {1001, "29:58"},    {613400, "19:46"},  {611999, "19:48"}, {1799000, "00:01"},
                 {1799001, "00:00"}, {1800000, "00:00"}, {1800001, "00:00"}};
    for (const auto& c : cases)
    {
        const int64_t now = anchor + c.sinceMs;
        // the town's lives button, as its frame tick draws it
        const int64_t r = LivesRemainingMs(true, now, anchor, 0);
        const std::string button = LivesCountdownText(CountdownSecondsShown(r)).text;
        // the lives panel, as its frame tick draws it
        std::string panel;
        // SetAnim writes its text into the second argument and returns whether the countdown is
        // over.
        const bool due = Level::BalanceFailView().SetAnim(NextLifeRemainingMs(now, anchor), panel);
        EXPECT_EQ(button, c.text) << c.sinceMs;
        EXPECT_EQ(panel, button) << c.sinceMs;
        // The text alone cannot tell the end: at 1799001 and at 1800000 both show 00:00 while r is
        // 999 and 0, and neither is due. The first due instant is 1800001, where r is -1.
        EXPECT_EQ(due, r < 0) << c.sinceMs << ": both end the countdown in the same millisecond";
    }
}

TEST(TownHudRules, OnlyTallScreensMoveTheTopBarBelowTheNotch)
{
    struct Case
    {
        int width, height;
        float localX;
        bool moved;
        float x, y; // where the bar goes, when moved
    };
    // The bar goes to half the width plus local x, and to the height minus the offset. For
    // 720x1600 the offset is 120 * 720 / 1080 = 80, so y is 1520 and x is 360 + 10 = 370.
    const Case cases[] = {
        // 9:16 and a little wider: the layout's place
        {.width = 640, .height = 1136, .localX = 0.0f, .moved = false, .x = 0, .y = 0},
        // exactly 9:16
        {.width = 1080, .height = 1920, .localX = 0.0f, .moved = false, .x = 0, .y = 0},
        // 9:20: offset 120 at 1080 wide
        {.width = 1080, .height = 2400, .localX = 0.0f, .moved = true, .x = 540, .y = 2280},
        // offset scales with the width; local x added
        {.width = 720, .height = 1600, .localX = 10.0f, .moved = true, .x = 370, .y = 1520},
        // no height: nothing to place
        {.width = 640, .height = 0, .localX = 0.0f, .moved = false, .x = 0, .y = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto point = TallTopBarScreenPoint(c.width, c.height, c.localX);
        ASSERT_EQ(point.has_value(), c.moved);
        // A screen that keeps the layout's place yields no point, so there are no coordinates to
        // compare.
        if (!point) continue;
        EXPECT_FLOAT_EQ(point->x, c.x);
        EXPECT_FLOAT_EQ(point->y, c.y);
    }
}

TEST(TownHudRules, PlayChainTakesItsBranchesInOrder)
{
    struct Case
    {
        PlayInputs in;
        PlayAction out;
    };
    // Several rows also meet the condition of a later branch, which pins the order. The second has
    // a level past the last and a pending download, yet the league start wins. Level 10 of 10 can
    // still be played; 11 of 10 counts as done, even with a download pending.
    const Case cases[] = {
        {.in = {.canClick = false, .leagueState = 1, .topLevel = 3, .configsCount = 10, .needWaitingLevel = true},
         .out = PlayAction::Locked},
        {.in = {.canClick = true, .leagueState = 1, .topLevel = 30, .configsCount = 10, .needWaitingLevel = true},
         .out = PlayAction::LeagueStart},
        {.in = {.canClick = true, .leagueState = 2, .topLevel = 3, .configsCount = 10, .needWaitingLevel = false},
         .out = PlayAction::LeaguePanel},
        {.in = {.canClick = true, .leagueState = 3, .topLevel = 3, .configsCount = 10, .needWaitingLevel = false},
         .out = PlayAction::LeaguePanel},
        {.in = {.canClick = true, .leagueState = 4, .topLevel = 11, .configsCount = 10, .needWaitingLevel = true},
         .out = PlayAction::AllLevelsDone}, // a finished league is no league
        {.in = {.canClick = true, .leagueState = 0, .topLevel = 11, .configsCount = 10, .needWaitingLevel = false},
         .out = PlayAction::AllLevelsDone},
        {.in = {.canClick = true, .leagueState = 0, .topLevel = 10, .configsCount = 10, .needWaitingLevel = true},
         .out = PlayAction::WaitForDownload},
        {.in = {.canClick = true, .leagueState = 0, .topLevel = 10, .configsCount = 10, .needWaitingLevel = false},
         .out = PlayAction::StartLevel},
        {.in = {.canClick = true, .leagueState = 4, .topLevel = 1, .configsCount = 10, .needWaitingLevel = false},
         .out = PlayAction::StartLevel},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ChoosePlayAction(cases[i].in), cases[i].out) << "case " << i;
}

TEST(TownHudRules, PlayFaceByDifficulty)
{
    EXPECT_EQ(PlayFaceOf(0), PlayFace::Green);
    EXPECT_EQ(PlayFaceOf(1), PlayFace::Purple);
    EXPECT_EQ(PlayFaceOf(2), PlayFace::Red);
    // A difficulty outside the known 0 to 2 still gets a face.
    EXPECT_EQ(PlayFaceOf(-1), PlayFace::Red);
}

TEST(TownHudRules, MenuGoesToTheComicOnlyForANewPlayer)
{
    struct Case
    {
        bool needComic;
        int32_t topLevel;
        int scene; // 6 the comic, 3 the town
    };
    // The comic needs both the flag and a top level of at most 1, so with the flag set level 1
    // gives scene 6 and level 2 gives scene 3.
    const Case cases[] = {
        {.needComic = true, .topLevel = 0, .scene = 6},  {.needComic = true, .topLevel = 1, .scene = 6},
        {.needComic = true, .topLevel = 2, .scene = 3},  {.needComic = false, .topLevel = 0, .scene = 3},
        {.needComic = false, .topLevel = 1, .scene = 3}, {.needComic = false, .topLevel = 7, .scene = 3}};
    for (const Case& c : cases)
        EXPECT_EQ(MenuSceneChoice(c.needComic, c.topLevel), c.scene) << c.needComic << " " << c.topLevel;
}

TEST(TownHudRules, PercentTextsHaveOneForm)
{
    EXPECT_EQ(PercentText(0.0), "0%");
    EXPECT_EQ(PercentText(0.454), "45%");
    EXPECT_EQ(PercentText(0.455), "46%"); // rounded to the nearest whole percent
    EXPECT_EQ(PercentText(1.0), "100%");
    EXPECT_EQ(PercentText(1.7), "100%");
    EXPECT_EQ(PercentText(-0.2), "0%");
    // NaN compares false with any bound, so clamping by comparison would let it through; it needs
    // its own answer.
    EXPECT_EQ(PercentText(std::numeric_limits<double>::quiet_NaN()), "0%");
    EXPECT_EQ(SliderPercentText(0.999f), "99%"); // the menu's slider rounds down
    EXPECT_EQ(SliderPercentText(1.0f), "100%");
    EXPECT_EQ(SliderPercentText(0.5f), "50%");
}

TEST(TownHudRules, FlyItemsSitThreeToARow)
{
    struct Case
    {
        int index;
        float x, y;
    };
    // The index modulo 3 picks the place in the row: x is 0, -60 or 60, with the first piece 60
    // higher than the other two. Each further row is 120 lower: index 5 is the third piece of the
    // second row, so y is -230 - 120 = -350.
    const Case cases[] = {{.index = 0, .x = 0, .y = -170},
                          {.index = 1, .x = -60, .y = -230},
                          {.index = 2, .x = 60, .y = -230},
                          {.index = 3, .x = 0, .y = -290},
                          {.index = 5, .x = 60, .y = -350}};
    for (const Case& c : cases)
    {
        const GridPos p = FlyItemGridPos(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.index;
    }
    // The counter shows the balance without the coins still to fly, 500 - 120 = 380. When more fly
    // than the balance holds, it stops at 0 and does not go negative.
    EXPECT_EQ(CoinsBeforeFly(100, 120), 0);
    EXPECT_EQ(CoinsBeforeFly(500, 120), 380);
}
} // namespace
} // namespace Orvik::Hud
