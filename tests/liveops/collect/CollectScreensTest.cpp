// The wheel and chest screens over the headless interface, on the frame clock: the manifest's
// states played in order, the result and the next chest gated on their end.

#include "../../ui/UIFixture.h"
#include "CollectFixture.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/collect/CollectInstall.h"
#include "liveops/collect/CollectPanels.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Test
{
namespace
{
SingleArrayItemInfoRef Cell(const char* text)
{
    return SingleArrayItemInfoRef(std::string_view(text));
}

struct World : CollectFixture
{
    void TestBody() override {}
    using CollectFixture::chests;
    using CollectFixture::grants;
    using CollectFixture::now;
    using CollectFixture::SetUp;
    using CollectFixture::TearDown;
};

class CollectScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        world.SetUp();
        Collect::InstallCollectModels();
        RegisterCollectPanels();
    }
    void TearDown() override
    {
        ActivityMgr::DestroyInstance();
        world.TearDown();
        UIFixture::TearDown();
    }
    // One frame of the timers and of the engine (tweens, skeletons, animators).
    void Frame()
    {
        TimerMgr::Tick(1.0 / 60);
        Engine().RunFrames(1);
        EngineFrames(1);
    }
    void Run(float seconds, const std::function<void()>& each = {})
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            Frame();
            if (each) each();
        }
    }
    World world;
};

// ---------------------------------------------------------------- the chest panel

class ChestPanelTest : public CollectScreensTest
{
protected:
    void Chain(int count, int index)
    {
        box = ActivityMgr::Instance().GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox);
        ASSERT_NE(box, nullptr);
        std::vector<TreasureChest> rows;
        for (int order = 1; order <= count; ++order)
            rows.push_back({order, order, 0, 0, 3, {Cell("1001,50")}});
        box->SetRows(rows);
        box->Initial(nullptr);
        UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
            3, Communication::EndlessTreasureDataRef{index});
        Open(UIName::ContinuousBoxesPanel);
        panel = Framework::UGUI().GetUIPresenter<ContinuousBoxesPanelPresenter>(UIName::ContinuousBoxesPanel);
        ASSERT_NE(panel, nullptr);
    }
    // The lock's animations while it shows, each once in the order they played.
    std::vector<std::string> WatchLock(int place, float seconds)
    {
        std::vector<std::string> seen;
        Run(seconds,
            [&]
            {
                Platform::SkeletonAnimation* s = panel->LockSkeleton(place);
                if (s == nullptr || !panel->LockShown(place)) return;
                const Platform::TrackEntry* e = s->GetCurrent(0);
                if (e == nullptr || e->TimeScale() == 0.0f) return; // standing still
                if (seen.empty() || seen.back() != e->AnimationName()) seen.push_back(e->AnimationName());
            });
        return seen;
    }
    ContinuousBoxModel* box = nullptr;
    ContinuousBoxesPanelPresenter* panel = nullptr;
};

TEST_F(ChestPanelTest, ALockStandsStillUntilTheChestBeforeItIsTaken)
{
    Chain(5, 0);
    Run(1.0f);
    for (int place : {1, 2})
    {
        SCOPED_TRACE(place);
        ASSERT_TRUE(panel->LockShown(place));
        const Platform::TrackEntry* e = panel->LockSkeleton(place)->GetCurrent(0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->AnimationName(), "shake");
        EXPECT_EQ(e->TimeScale(), 0.0f);
        EXPECT_EQ(e->TrackTime(), 0.0f);
    }
    EXPECT_FALSE(panel->LockShown(0));
}

TEST_F(ChestPanelTest, TakingAChestBreaksTheNextLockAndSlidesTheColumnBeforeTheNextTap)
{
    Chain(5, 0);
    Run(0.8f);
    panel->ChestClick(0);
    EXPECT_EQ(box->CurrentIndex(), 1);
    EXPECT_FALSE(panel->CanClick());
    EXPECT_EQ(WatchLock(1, 1.9f), (std::vector<std::string>{"shake", "open"}));
    EXPECT_FALSE(panel->LockShown(1)) << "the lock hides when \"open\" ends";
    EXPECT_FALSE(panel->CanClick()) << "the column is still sliding";
    Run(0.2f);
    ASSERT_TRUE(panel->CanClick());
    // The column moved up: the next chest is at the top, open.
    panel->ChestClick(0);
    EXPECT_EQ(box->CurrentIndex(), 2);
}

TEST_F(ChestPanelTest, TheNextChestStaysLockedWhileItsLockIsStillBreaking)
{
    Chain(5, 3); // the last three show: 3 taken, 4 next, 5 locked
    Run(0.8f);
    panel->ChestClick(1);
    EXPECT_EQ(box->CurrentIndex(), 4);
    Run(0.2f);
    ASSERT_TRUE(panel->CanClick()) << "nothing slides with fewer than four chests";
    Run(0.4f); // "shake" plays on the last chest's lock
    ASSERT_TRUE(panel->LockShown(2));
    panel->ChestClick(2);
    EXPECT_EQ(box->CurrentIndex(), 4) << "a lock still playing keeps its chest shut";
    EXPECT_EQ(panel->LockSkeleton(2)->CurrentAnimationName(), "shake");
    Run(1.2f);
    EXPECT_FALSE(panel->LockShown(2));
    panel->ChestClick(2);
    EXPECT_EQ(box->CurrentIndex(), 5);
}
} // namespace
} // namespace Orvik::Test
