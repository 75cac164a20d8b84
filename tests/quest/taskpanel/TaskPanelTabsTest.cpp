// The tabs' locks, red points, orders and the dramas tab's progress over the shipped tables.
#include "quest/taskpanel/TaskPanelTabs.h"

#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
namespace Tabs = TaskPanelTabs;

class TaskPanelTabsTest : public Testing::QuestFixture
{
};

TEST_F(TaskPanelTabsTest, TabsUnlockWithTheirSystemConditionAndShowNewContent)
{
    Login(1, 0, {});
    UserInfoModel::Instance().Bot.RoleBot = std::vector<int32_t>{1};
    for (int tab : {1, 2, 3})
    {
        EXPECT_TRUE(Tabs::IsLocked(tab)) << tab;
        EXPECT_FALSE(Tabs::RedPoint(tab)) << tab; // a locked tab shows no red point
    }
    EXPECT_FALSE(Tabs::IsLocked(0));
    Login(1, 0, {101}); // the System rows' list 10 is task 101
    for (int tab : {1, 2, 3})
        EXPECT_FALSE(Tabs::IsLocked(tab)) << tab;
    EXPECT_TRUE(Tabs::RedPoint(1));
    EXPECT_FALSE(Tabs::RedPoint(2));
    EXPECT_FALSE(Tabs::RedPoint(3));
}

TEST_F(TaskPanelTabsTest, RolesAndPhotosInTheirOrderUnlockWithTheirTask)
{
    Login(1, 0, {101});
    const auto roles = Tabs::RoleRows();
    ASSERT_EQ(roles.size(), 6u); // a card for every speaker
    EXPECT_EQ(roles[0]->Id(), 1);
    EXPECT_TRUE(Tabs::IsUnlockedByTask(roles[0]->TaskId()));
    EXPECT_FALSE(Tabs::IsUnlockedByTask(roles[1]->TaskId()));
    const auto photos = Tabs::PhotoRows();
    ASSERT_EQ(photos.size(), 5u); // a story photo for every chapter
    EXPECT_EQ(photos[2]->PhotoOrder(), 3);
    EXPECT_EQ(photos[4]->PhotoOrder(), 5);
}

TEST_F(TaskPanelTabsTest, DramaBarCountsTowardsTheNextCutscene)
{
    struct Case
    {
        int chapter, split;
        std::vector<int> finished;
        int done, next, prev, page, position; // tasks done, the next and previous cutscene thresholds
    };
    // thresholds of the shipped rows: 1, 3, 5 (chapter 1), 9, 11 (chapter 2: eight earlier tasks)
    // , 16, 25 (chapter 3: fifteen earlier tasks) and 26, 30 (chapter 4: twenty-five earlier tasks)
    const Case cases[] = {
        {.chapter = 1, .split = 0, .done = 0, .next = 1, .prev = 0, .page = 0, .position = 0},
        {.chapter = 1,
         .split = 1,
         .finished = {101, 102, 103, 104},
         .done = 4,
         .next = 5,
         .prev = 3,
         .page = 0,
         .position = 2},
        {.chapter = 2, .split = 0, .finished = {201, 202}, .done = 10, .next = 11, .prev = 9, .page = 1, .position = 1},
        {.chapter = 3, .split = 0, .done = 15, .next = 16, .prev = 11, .page = 2, .position = 0},
        {.chapter = 4, .split = 0, .done = 25, .next = 26, .prev = 25, .page = 3, .position = 0},
        // all unlocked: a full bar
        {.chapter = 5, .split = 0, .done = 30, .next = 0, .prev = 26, .page = 0, .position = 1},
    };
    for (const Case& c : cases)
    {
        Login(c.chapter, c.split, c.finished);
        const Tabs::DramaProgress p = Tabs::GetDramaProgress();
        EXPECT_EQ(p.done, c.done) << c.chapter;
        EXPECT_EQ(p.next, c.next) << c.chapter;
        EXPECT_EQ(p.prev, c.prev) << c.chapter;
        EXPECT_EQ(p.page, c.page) << c.chapter;
        EXPECT_EQ(p.position, c.position) << c.chapter;
    }
    Login(1, 1, {101, 102, 103, 104});
    EXPECT_EQ(Tabs::GetDramaProgress().BarMax(), 2);
    EXPECT_EQ(Tabs::GetDramaProgress().BarValue(), 1);
    Login(5, 0, {});
    EXPECT_EQ(Tabs::GetDramaProgress().BarMax(), Tabs::GetDramaProgress().BarValue());
}
} // namespace
} // namespace Orvik
