// Mail box: every hit opens the box and sends its cans to the goal (the cans of one
// hit after the first leave together; hits in one frame stagger theirs), and once the
// goal is complete the board switches the boxes off on the same frame with or without a
// drawn board.

#include "ViewTestSupport.h"
#include "match/commands/blockers/DestroyMailBoxCommand.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::ItemType;
using Orvik::Constant::LevelTargetType;

class MailBoxViewTest : public ViewTest
{
protected:
    // A mail box at (0, 0); goalLeft < 0: the level has no mail-box goal.
    void BuildBox(int goalLeft, bool drawn = true)
    {
        BoardFixtureOptions options;
        options.withView = !drawn;
        fixture = std::make_unique<BoardFixture>(". . .", options);
        BoardContext& board = fixture->Board();
        ItemData& item = *board.GetItem(0, 0);
        item.SetItemType(ItemType::MailBox);
        item.AddComponent<Blocker>(1);
        item.AddComponent<MailBox>(true);
        if (goalLeft >= 0) board.GetTargets().Set(LevelTargetType::MailBox, goalLeft);
        if (drawn)
        {
            view = std::make_unique<BoardView>(board);
            board.SetView(view.get());
            view->InitView();
        }
        fixture->Events().Subscribe(Orvik::MatchGameEventArgs::EventId, this, 0,
                                    [this](const void*, const Orvik::BoardEventArgs& e)
                                    { goals.push_back(static_cast<const Orvik::MatchGameEventArgs&>(e).TargetType); });
    }
    void TearDown() override
    {
        if (fixture) fixture->Events().UnsubscribeAll(this);
        ViewTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            fixture->Events().DispatchQueued();
            Run(1);
        }
    }
    BlockerMailBoxView* Box()
    {
        ViewController* c = view->GetItemView(0, 0)->GetLayer(ViewLayer::Item);
        return c && c->Class() == ViewClass::BlockerMailBoxView ? static_cast<BlockerMailBoxView*>(c) : nullptr;
    }
    // (made, shown) cans on the board.
    std::pair<int, int> Cans()
    {
        int made = 0, shown = 0;
        for (Platform::SceneObject* child : view->RootParent()->Children())
        {
            if (child->Name() != "CokeFly" || child->IsDestroyRequested()) continue;
            ++made;
            if (child->ActiveSelf()) ++shown;
        }
        return {made, shown};
    }
    // Frames until the cans shown first reach `shown`, from now; -1 past `limit`.
    int FramesUntilShown(int shown, int limit = 60)
    {
        for (int f = 0; f <= limit; ++f)
        {
            if (Cans().second >= shown) return f;
            Frames(1);
        }
        return -1;
    }
    bool Enabled() { return fixture->Board().GetItem(0, 0)->GetComponent<MailBox>()->Enable; }

    std::vector<LevelTargetType> goals;
};

TEST_F(MailBoxViewTest, ConstructionPlacesTheClosedBox)
{
    BuildBox(5);
    BlockerMailBoxView* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetView()->Name(), "0_0");
    Platform::SceneObject* ice = box->GetView()->Child(0);
    // drawn around its origin, on the cell's centre
    EXPECT_NEAR(ice->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ice->LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(box->Skeleton()->SortingOrder(), 50);
    EXPECT_EQ(box->Skeleton()->TimeScale(), 0.0f);
    box->PlayClickAnim();
    EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "Idle_Click");
}

TEST_F(MailBoxViewTest, CansOfOneHitAfterTheFirstLeaveTogether)
{
    BuildBox(5);
    BlockerMailBoxView* box = Box();
    box->PlayDestroy(3, &fixture->Board());
    EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "Open");
    EXPECT_FALSE(box->IsEnough());
    Frames(13);
    EXPECT_EQ(Cans().first, 0);
    // 0.25 s: all three are made at once, the first shown at once, the others 5 frames on.
    EXPECT_LE(FramesUntilShown(1), 3);
    EXPECT_EQ(Cans(), std::make_pair(3, 1));
    EXPECT_EQ(FramesUntilShown(3), 5);
    EXPECT_TRUE(goals.empty());
    Frames(120);
    EXPECT_EQ(goals, std::vector<LevelTargetType>(3, LevelTargetType::MailBox));
    EXPECT_EQ(Cans().first, 0);
}

TEST_F(MailBoxViewTest, HitsWithinOneFrameStaggerTheirCans)
{
    BuildBox(5);
    Frames(1); // the frame clock has a frame time
    BlockerMailBoxView* box = Box();
    box->PlayDestroy(1, &fixture->Board());
    EXPECT_EQ(box->DelayFrame(), 1);
    box->PlayDestroy(1, &fixture->Board());
    EXPECT_EQ(box->DelayFrame(), 6);
    FramesUntilShown(1);
    EXPECT_EQ(Cans(), std::make_pair(2, 1));
    EXPECT_EQ(FramesUntilShown(2), 5);
}

TEST_F(MailBoxViewTest, CompleteGoalSwitchesTheBoxesOffOnTheSameFrameDrawnOrNot)
{
    struct Case
    {
        const char* name;
        bool drawn;
        int goalLeft;
        bool switchesOff;
    } cases[] = {
        {.name = "drawn, goal complete", .drawn = true, .goalLeft = 0, .switchesOff = true},
        {.name = "headless, goal complete", .drawn = false, .goalLeft = 0, .switchesOff = true},
        {.name = "drawn, no mail-box goal", .drawn = true, .goalLeft = -1, .switchesOff = true},
        {.name = "drawn, goal open", .drawn = true, .goalLeft = 2, .switchesOff = false},
    };
    int drawnFrame = -1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BuildBox(c.goalLeft, c.drawn);
        DestroyMailBoxCommand hit(0, 1, 1);
        hit.Run(fixture->Board());
        if (c.drawn) EXPECT_EQ(Box()->IsEnough(), c.switchesOff);
        int frame = -1;
        for (int f = 1; f <= 80 && frame < 0; ++f)
        {
            Frames(1);
            if (!Enabled()) frame = f;
        }
        if (!c.switchesOff)
        {
            EXPECT_EQ(frame, -1);
            continue;
        }
        // The can leaves 0.25 s and a frame after the hit; 30 frames later the boxes go off.
        EXPECT_GE(frame, 46);
        EXPECT_LE(frame, 48);
        if (drawnFrame < 0)
            drawnFrame = frame;
        else
            EXPECT_EQ(frame, drawnFrame);
        if (!c.drawn) continue;
        BlockerMailBoxView* box = Box();
        EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "Close_light");
        Frames(60);
        box->PlayClickAnim(); // switched off: sound only
        EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "Close_light");
        view.reset();
    }
}

} // namespace
} // namespace Testing
