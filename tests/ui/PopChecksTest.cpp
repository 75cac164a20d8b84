/*
 * Checks which pop-ups a town visit queues, with the clock, the open activities and the conditions
 * all set by the test. The seams are callbacks that answer the pop manager's questions about the
 * game, and Visit plays one visit from the checks to the last closed panel. What a pop leaves in
 * the player settings or in Analytics lasts from one visit to the next within a test. The tests
 * therefore move the fixed clock, visit again and see whether a once-only, daily or timed rule
 * lets the panel back in.
 */
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/UIFixture.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Layer = UIConfig::UILayer;

class PopChecksTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        At(2026, 12, 27, 12, 0);
        // An activity type missing from the map reads as id 0, which means not open. The lambda
        // looks at the map on each call, so a test can add an activity after SetUp without setting
        // the seams again.
        seams.activityOpenId = [this](int type) { return open.count(type) ? open[type] : 0; };
        seams.turnPlateOpen = [] { return true; };
        seams.turnPlateCanAutoPop = [] { return false; };
        CheckPanelPopMgr::SetSeams(seams);
    }
    void TearDown() override
    {
        // The fixed clock is set through static calls, so it would outlive this test if it were
        // not reset.
        WallClock::ResetSource();
        UIFixture::TearDown();
    }
    static void At(int y, int mo, int d, int h, int mi)
    {
        WallClock::SetFixed(DateTime::FromParts(y, mo, d, h, mi, 0), 0);
    }
    // Names in queue order; a group without a list gives an empty result.
    std::vector<UIName> Queued()
    {
        std::vector<UIName> out;
        if (const auto* list = UI().QueueOf(1))
            for (const PanelInfo& p : *list)
                out.push_back(p.ComponentName);
        return out;
    }
    // One town visit: the checks, then every queued panel popped and closed.
    std::vector<UIName> Visit()
    {
        // Entries left from an earlier visit would otherwise be mistaken for what this visit's
        // checks queued.
        UI().ClearQueuePanel();
        CheckPanelPopMgr::Instance().CheckOneGroupIsNeedPop({});
        std::vector<UIName> queued = Queued();
        for (size_t i = 0; i < queued.size(); ++i)
        {
            // A run pops at most two counted panels, so the count is reset before each pop;
            // closing the panel afterwards matters too, since an open one holds the next back.
            UI().ResetQueueData();
            CheckPanelPopMgr::Instance().PopPanel(1);
            Settle();
            UI().CloseAllUI(Layer::Panel);
        }
        return queued;
    }
    PopCheckSeams seams;
    std::map<int, int> open;
};

TEST_F(PopChecksTest, ATutorialQueuesNothing)
{
    // Activity 1 alone would queue PushOffDetailsPanel, so the empty queue is the tutorial's
    // doing.
    open[1] = 7;
    seams.isGuide = [] { return true; };
    CheckPanelPopMgr::SetSeams(seams);
    CheckPanelPopMgr::Instance().CheckOneGroupIsNeedPop({});
    EXPECT_EQ(UI().QueuePanelCount(), 0);
    EXPECT_EQ(UI().GetCurrentState(), PanelState::None);
}

TEST_F(PopChecksTest, EmptySeamsMeanNothingToPop)
{
    // These seams hold no callbacks, and the checks must take a missing one as a no.
    CheckPanelPopMgr::SetSeams({});
    CheckPanelPopMgr::Instance().CheckOneGroupIsNeedPop({});
    EXPECT_EQ(UI().QueuePanelCount(), 0);
}

TEST_F(PopChecksTest, TheCollectionEventDetailsPopOnceAndOnlyWhenShown)
{
    // Id 7 gives the key Active_7. The key is written when the panel pops, not when it is queued,
    // so an entry removed unseen is queued again at the next visit, and a popped one is not.
    open[1] = 7;
    CheckPanelPopMgr::Instance().CheckOneGroupIsNeedPop({});
    EXPECT_EQ(Queued(), std::vector<UIName>{UIName::PushOffDetailsPanel});
    EXPECT_FALSE(PlayerSetting().HasSetting("Active_7")) << "not marked while only queued";
    UI().RemovePanel(1, UIName::PushOffDetailsPanel);
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::PushOffDetailsPanel}) << "a dropped entry comes back";
    EXPECT_TRUE(PlayerSetting().HasSetting("Active_7"));
    EXPECT_TRUE(Visit().empty());
}

TEST_F(PopChecksTest, TheChestChainPopsOncePerCalendarDay)
{
    // The date decides, not the time passed: eight hours later on the same day nothing pops, while
    // 00:05 the next day does, only about four hours after that.
    open[2] = 3;
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::ContinuousBoxesPanel});
    At(2026, 12, 27, 20, 0);
    EXPECT_TRUE(Visit().empty());
    At(2026, 12, 28, 0, 5);
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::ContinuousBoxesPanel});
}

TEST_F(PopChecksTest, TheWheelWaitsHalfAnHourAcrossMidnightAndKeysByTheFullDate)
{
    // Both rules must hold. At 00:10 the date is new but only 20 minutes have passed since 23:50;
    // at 00:25 it is 35 minutes, so the wheel pops. The last visit falls on the same day and month
    // a year later and would be refused if the key left out the year.
    open[6] = 11;
    At(2026, 12, 31, 23, 50);
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::TurnPlatePanel});
    EXPECT_TRUE(PlayerSetting().HasSetting(CheckPanelPopMgr::TurnPlateDayKey(20261231)));
    At(2027, 1, 1, 0, 10);
    EXPECT_TRUE(Visit().empty()) << "twenty minutes after the last pop";
    At(2027, 1, 1, 0, 25);
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::TurnPlatePanel});
    At(2027, 1, 1, 9, 0);
    EXPECT_TRUE(Visit().empty()) << "once a day unless a stage completes";
    At(2027, 12, 31, 9, 0);
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::TurnPlatePanel}) << "a year later is another day";
}
} // namespace
} // namespace Orvik

#include "frame/analytics/Analytics.h"

namespace Orvik
{
namespace
{
TEST_F(PopChecksTest, TheGiftPopsAfterTwoLevelsWonTheSameDay)
{
    // Analytics keeps its records in this engine's preferences during the test, and the
    // configuration is cleared at the end because it points into them.
    AnalyticsEnvironment environment;
    environment.prefs = &Engine().Prefs();
    Analytics::Configure(std::move(environment), nullptr);
    RegisterDataRowClasses();
    auto* created = Root().DataTable().CreateDataTable("Orvik.DRGiftreward");
    ASSERT_NE(created, nullptr);
    std::string error;
    ASSERT_TRUE(Root().DataTable().ParseData(created, "Giftreward.txt", "\t1\ta\t\t5\t\t\n\t2\tb\t\t6\t\t\n", error))
        << error;
    int top = 10;
    bool firstHolds = false;
    // Only condition 5, carried by the first row, can fail. The lambdas hold references, so
    // changing firstHolds or top takes effect at the next visit.
    seams.checkCondition = [&firstHolds](int condition) { return condition != 5 || firstHolds; };
    seams.topLevel = [&top] { return std::optional<int>(top); };
    CheckPanelPopMgr::SetSeams(seams);
    // While the first gift waits, nothing is recorded for the second one either.
    EXPECT_TRUE(Visit().empty()) << "the first gift's condition does not hold";
    EXPECT_EQ(Analytics::Get("Giftreward_1"), "");
    EXPECT_EQ(Analytics::Get("Giftreward_2_Date"), "");
    firstHolds = true;
    EXPECT_TRUE(Visit().empty()) << "the first gift is recorded, the day's first visit starts the record";
    EXPECT_FALSE(Analytics::Get("Giftreward_1").empty());
    EXPECT_EQ(Analytics::Get("Giftreward_2_Level"), "10");
    // The record began at level 10: 11 is one level won and not enough, 12 is two and pops the
    // gift.
    top = 11;
    EXPECT_TRUE(Visit().empty());
    top = 12;
    EXPECT_EQ(Visit(), std::vector<UIName>{UIName::GiftRewardPanel});
    Analytics::Configure({}, nullptr);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(PopChecksTest, TheShopAdvertOffersItsDailyCount)
{
    AnalyticsEnvironment environment;
    environment.prefs = &Engine().Prefs();
    Analytics::Configure(std::move(environment), nullptr);
    int count = 2;
    seams.advertRow2Count = [&count] { return std::optional<int>(count); };
    seams.advertRow2Show = [] { return true; };
    CheckPanelPopMgr::SetSeams(seams);
    auto queued = [this]
    {
        const auto* list = UI().QueueOf(PanelConfig::ShopGroup);
        return list != nullptr && !list->empty();
    };
    CheckPanelPopMgr::Instance().CheckTwoGroupIsNeedPop({});
    EXPECT_TRUE(queued()) << "the first check of a day";
    EXPECT_EQ(Analytics::Get("AdvertisingTime2"), "2026-12-27");
    UI().ClearQueuePanel();
    // The used count now equals the limit of 2. The queue was cleared first, so the first check's
    // entry cannot be taken for a new one.
    Analytics::Set("Advertising2", "2");
    CheckPanelPopMgr::Instance().CheckTwoGroupIsNeedPop({});
    EXPECT_FALSE(queued()) << "the day's count is used up";
    // A count of -1 lifts the limit although two uses are still recorded.
    count = -1;
    CheckPanelPopMgr::Instance().CheckTwoGroupIsNeedPop({});
    EXPECT_TRUE(queued()) << "no daily limit";
    Analytics::Configure({}, nullptr);
}
} // namespace
} // namespace Orvik
