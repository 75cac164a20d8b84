/*
 * Walks through the pages that tell the player what leaving a level will cost. ContinueLossPages
 * starts on its first loss page and Close() returns true when no page is left; QuitLevelStages
 * starts on the life page and Press() returns true at the one press that quits. Both are built
 * from the same LevelLosses flags, and the tests compare selectedIndex and TipKey at every step.
 */
#include "level/result/LossPages.h"

#include <gtest/gtest.h>
#include <vector>

namespace Orvik::Level
{
namespace
{

// One expected page. An index only has meaning within its own class: the tip
// "Sailing.Race.Tip_6_1" belongs to page 4 in ContinueLossPages and to page 5 in QuitLevelStages.
struct Step
{
    int index;
    std::string tip;
};

TEST(LossPagesTest, ContinuePanelPagesAndLeave)
{
    // Some losses share a page and others follow one another. Streak with a push-off event is the
    // single page 1, and ship with chef the single page 3, but push-off with chef gives page 2 and
    // then page 5. When both push-off flags are set, PushOffA picks the tip.
    struct Case
    {
        const char* name;
        LevelLosses losses;
        std::vector<Step> pages; // the page shown, then after each close that stays
    } cases[] = {
        {.name = "streak only", .losses = {.Streak = true}, .pages = {{.index = 0, .tip = "WinBuff_Tip1"}}},
        {.name = "streak, event 1 and ship",
         .losses = {.Streak = true, .PushOffA = true, .Ship = true},
         .pages = {{.index = 1, .tip = "Event_Notice_0001_2"}, {.index = 4, .tip = "Sailing.Race.Tip_6_1"}}},
        {.name = "both push-off events: event 1 wins",
         .losses = {.PushOffA = true, .PushOffB = true},
         .pages = {{.index = 2, .tip = "Event_Notice_0001_1"}}},
        {.name = "event 2 with streak",
         .losses = {.Streak = true, .PushOffB = true},
         .pages = {{.index = 1, .tip = "Event_Notice_0002_2"}}},
        {.name = "chef only opens on page two",
         .losses = {.Chef = true},
         .pages = {{.index = 5, .tip = "Event_Notice_0002_1"}}},
        {.name = "ship and chef",
         .losses = {.Ship = true, .Chef = true},
         .pages = {{.index = 3, .tip = "Sailing.Race.Tip_6_2"}}},
        {.name = "push-off and chef",
         .losses = {.PushOffA = true, .Chef = true},
         .pages = {{.index = 2, .tip = "Event_Notice_0001_1"}, {.index = 5, .tip = "Event_Notice_0002_1"}}},
    };
    for (const auto& c : cases)
    {
        ContinueLossPages pages(c.losses);
        for (size_t i = 0; i < c.pages.size(); ++i)
        {
            EXPECT_EQ(pages.Current().selectedIndex, c.pages[i].index) << c.name << " page " << i;
            EXPECT_EQ(pages.Current().TipKey, c.pages[i].tip) << c.name << " page " << i;
            // Close() moves on to the next page, so the current one is compared first. With two
            // pages it returns false for i = 0 and true for i = 1.
            const bool left = pages.Close();
            EXPECT_EQ(left, i + 1 == c.pages.size()) << c.name << " page " << i;
        }
    }
}

TEST(LossPagesTest, QuitPanelNeedsOnePressPerPageThenQuitsOnce)
{
    // An empty list means that the first press already quits. Three losses can still take two
    // pages: push-off comes first, then ship and chef share page 4.
    struct Case
    {
        const char* name;
        LevelLosses losses;
        std::vector<Step> pages; // after each press that does not quit
    } cases[] = {
        {.name = "a life only", .losses = {}, .pages = {}},
        {.name = "streak 2 only", .losses = {.Streak = true}, .pages = {{.index = 0, .tip = "WinBuff_Tip1"}}},
        {.name = "streak and chef",
         .losses = {.Streak = true, .Chef = true},
         .pages = {{.index = 0, .tip = "WinBuff_Tip1"}, {.index = 6, .tip = "Event_Notice_0002_1"}}},
        {.name = "chef only", .losses = {.Chef = true}, .pages = {{.index = 6, .tip = "Event_Notice_0002_1"}}},
        {.name = "push-off, ship and chef",
         .losses = {.PushOffB = true, .Ship = true, .Chef = true},
         .pages = {{.index = 2, .tip = "Event_Notice_0002_1"}, {.index = 4, .tip = "Sailing.Race.Tip_6_2"}}},
        {.name = "ship only", .losses = {.Ship = true}, .pages = {{.index = 5, .tip = "Sailing.Race.Tip_6_1"}}},
    };
    for (const auto& c : cases)
    {
        QuitLevelStages stages(c.losses);
        // The life page comes up first in every case, even with no losses, which is why it isn't
        // listed in the pages.
        EXPECT_EQ(stages.Current().selectedIndex, QuitLevelStages::LifePage) << c.name;
        for (const auto& page : c.pages)
        {
            EXPECT_FALSE(stages.Press()) << c.name;
            EXPECT_EQ(stages.Current().selectedIndex, page.index) << c.name;
            EXPECT_EQ(stages.Current().TipKey, page.tip) << c.name;
        }
        // The press after the last listed page is the one that quits, so a case with two pages
        // takes three presses.
        EXPECT_TRUE(stages.Press()) << c.name;
        EXPECT_TRUE(stages.HasQuit()) << c.name;
        // Further presses do not fire the quit (and its end request) again.
        EXPECT_FALSE(stages.Press()) << c.name;
        EXPECT_FALSE(stages.Press()) << c.name;
    }
}

// The sound and pop flags describe the latest press only: the sound flag set by the first press is
// false again after the second. Two losses on separate pages make the third press the one that
// quits.
TEST(LossPagesTest, QuitPanelSoundsAndPop)
{
    QuitLevelStages stages({.Streak = true, .Ship = true});
    stages.Press(); // streak page: sound 2
    EXPECT_TRUE(stages.PlayedButtonSound());
    EXPECT_FALSE(stages.PoppedButton());
    stages.Press(); // second page: the quit button pops
    EXPECT_FALSE(stages.PlayedButtonSound());
    EXPECT_TRUE(stages.PoppedButton());
    EXPECT_TRUE(stages.Press());
}

} // namespace
} // namespace Orvik::Level
