#include "level/result/LossPages.h"

#include <gtest/gtest.h>
#include <vector>

namespace Orvik::Level
{
namespace
{

struct Step
{
    int index;
    std::string tip;
};

TEST(LossPagesTest, ContinuePanelPagesAndLeave)
{
    struct Case
    {
        const char* name;
        LevelLosses losses;
        std::vector<Step> pages; // the page shown, then after each close that stays
    } cases[] = {
        {"streak only", {true, false, false, false, false}, {{0, "WinBuff_Tip1"}}},
        {"streak, event 1 and ship",
         {true, true, false, true, false},
         {{1, "Event_Notice_0001_2"}, {4, "Sailing.Race.Tip_6_1"}}},
        {"both push-off events: event 1 wins", {false, true, true, false, false}, {{2, "Event_Notice_0001_1"}}},
        {"event 2 with streak", {true, false, true, false, false}, {{1, "Event_Notice_0002_2"}}},
        {"chef only opens on page two", {false, false, false, false, true}, {{5, "Event_Notice_0002_1"}}},
        {"ship and chef", {false, false, false, true, true}, {{3, "Sailing.Race.Tip_6_2"}}},
        {"push-off and chef",
         {false, true, false, false, true},
         {{2, "Event_Notice_0001_1"}, {5, "Event_Notice_0002_1"}}},
    };
    for (const auto& c : cases)
    {
        ContinueLossPages pages(c.losses);
        for (size_t i = 0; i < c.pages.size(); ++i)
        {
            EXPECT_EQ(pages.Current().selectedIndex, c.pages[i].index) << c.name << " page " << i;
            EXPECT_EQ(pages.Current().TipKey, c.pages[i].tip) << c.name << " page " << i;
            const bool left = pages.Close();
            EXPECT_EQ(left, i + 1 == c.pages.size()) << c.name << " page " << i;
        }
    }
}

TEST(LossPagesTest, QuitPanelNeedsOnePressPerPageThenQuitsOnce)
{
    struct Case
    {
        const char* name;
        LevelLosses losses;
        std::vector<Step> pages; // after each press that does not quit
    } cases[] = {
        {"a life only", {}, {}},
        {"streak 2 only", {true, false, false, false, false}, {{0, "WinBuff_Tip1"}}},
        {"streak and chef", {true, false, false, false, true}, {{0, "WinBuff_Tip1"}, {6, "Event_Notice_0002_1"}}},
        {"chef only", {false, false, false, false, true}, {{6, "Event_Notice_0002_1"}}},
        {"push-off, ship and chef",
         {false, false, true, true, true},
         {{2, "Event_Notice_0002_1"}, {4, "Sailing.Race.Tip_6_2"}}},
        {"ship only", {false, false, false, true, false}, {{5, "Sailing.Race.Tip_6_1"}}},
    };
    for (const auto& c : cases)
    {
        QuitLevelStages stages(c.losses);
        EXPECT_EQ(stages.Current().selectedIndex, QuitLevelStages::LifePage) << c.name;
        for (const auto& page : c.pages)
        {
            EXPECT_FALSE(stages.Press()) << c.name;
            EXPECT_EQ(stages.Current().selectedIndex, page.index) << c.name;
            EXPECT_EQ(stages.Current().TipKey, page.tip) << c.name;
        }
        EXPECT_TRUE(stages.Press()) << c.name;
        EXPECT_TRUE(stages.HasQuit()) << c.name;
        // Further presses do not fire the quit (and its end request) again.
        EXPECT_FALSE(stages.Press()) << c.name;
        EXPECT_FALSE(stages.Press()) << c.name;
    }
}

TEST(LossPagesTest, QuitPanelSoundsAndPop)
{
    QuitLevelStages stages({true, false, false, true, false});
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
