// Jam: jars wear their colour's skin by value, a hit sends one jar to the goal, counted
// after its flight and wobble, while the others wobble; the last hit ends the basket and
// the view removes itself 2 s later.

#include "SoundRecorder.h"
#include "ViewTestSupport.h"
#include "match/commands/CommandView.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <set>

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::MatchGameEventArgs;
using Orvik::Constant::BoardColorType;
using Platform::SceneObject;

// Drives a jam basket of four jar slots through hits and taps, and reads its skeletons, sounds and
// goal count frame by frame. MakeItem turns cell (0, 0) into a jam and listens for goal events;
// Make puts a view on it. A hit takes two steps in a fixed order: TakeJar changes the board's
// data, then PlayDestroy tells the view the slot and how many jars are left. Frames passes on
// queued events as it steps, so the count follows the animation.
class JamViewTest : public ViewTest
{
protected:
    ItemData& MakeItem(std::vector<BoardColorType> colors)
    {
        Build("R Y\nG B");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::Jam);
        std::vector<int32_t> exist;
        // Random marks an empty slot, so only the indices of the other colours are listed: {Red,
        // Random, Blue, Purple} gives {0, 2, 3}. The list is made before colors is moved into the
        // component.
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i] != BoardColorType::Random) exist.push_back(static_cast<int32_t>(i));
        item.AddComponent<Jam>(std::move(colors), std::move(exist));
        // The handler is registered under this, the key TearDown uses to take it off. It adds up
        // MatchCount for the jam goal alone.
        fixture->Events().Subscribe(MatchGameEventArgs::EventId, this, 0,
                                    [this](const void*, const Orvik::BoardEventArgs& e)
                                    {
                                        const auto& args = static_cast<const MatchGameEventArgs&>(e);
                                        if (args.TargetType == Orvik::Constant::LevelTargetType::Jam)
                                            counted += args.MatchCount;
                                    });
        return item;
    }
    std::unique_ptr<BlockerJamView> Make(std::vector<BoardColorType> colors)
    {
        ItemData& item = MakeItem(std::move(colors));
        return std::make_unique<BlockerJamView>(item, view->RootParent(), &fixture->Board());
    }
    // The board takes the jar before the view hears of it.
    void TakeJar(int slot) { fixture->Board().GetItem(0, 0)->GetComponent<Jam>()->DecreaseRandom(slot); }
    // Queued events are handed out before each frame, so one queued during the last frame waits
    // until the next call.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            fixture->Events().DispatchQueued();
            Run(1);
        }
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it comes off the events before the base class
        // tears down. A test that never built a board has no events to leave.
        if (fixture) fixture->Events().UnsubscribeAll(this);
        ViewTest::TearDown();
    }
    SoundRecorder sounds;
    int counted = 0;
};

// The wobble played may be any of these four, so tests check for membership and not for one name.
const std::set<std::string> kWobbles = {"click", "click2", "click3", "click4"};

// Purple and Brown are crossed: a Purple jar wears the skin "Brown", and Brown gives "Purple".
// Matching skins by colour name would swap the two.
TEST_F(JamViewTest, JarsWearTheSkinOfTheirColourValue)
{
    auto jam = Make({BoardColorType::Red, BoardColorType::Random, BoardColorType::Blue, BoardColorType::Purple});
    EXPECT_TRUE(jam->Jar(0)->ActiveSelf());
    EXPECT_FALSE(jam->Jar(1)->ActiveSelf());
    EXPECT_EQ(jam->JarSkeleton(0)->Skin(), "Red");
    EXPECT_EQ(jam->JarSkeleton(2)->Skin(), "Blue");
    EXPECT_EQ(jam->JarSkeleton(3)->Skin(), "Brown");
    // The jars take orders 91 to 94, between the basket's back at 90 and its front at 95.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(jam->JarSkeleton(i)->SortingOrder(), 91 + i);
    EXPECT_EQ(jam->Bg()->SortingOrder(), 90);
    EXPECT_EQ(jam->Front()->SortingOrder(), 95);
    EXPECT_EQ(BlockerJamView::SkinOf(BoardColorType::Brown), "Purple");
}

// Three jars stand in slots 0, 2 and 3; taking slot 2 leaves two, hence PlayDestroy(2, 2). The jar
// leaves at 0.417 s, flies for 0.9 s and wobbles for 0.25 s, and is counted only at the end of all
// that, about 1.567 s.
TEST_F(JamViewTest, HitSendsOneJarWhileTheOthersWobbleAndCountsItAfterTheWobble)
{
    auto jam = Make({BoardColorType::Red, BoardColorType::Random, BoardColorType::Blue, BoardColorType::Purple});
    TakeJar(2);
    jam->PlayDestroy(2, 2);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{88}));
    EXPECT_EQ(kWobbles.count(jam->JarSkeleton(0)->CurrentAnimationName()), 1u);
    EXPECT_EQ(kWobbles.count(jam->JarSkeleton(3)->CurrentAnimationName()), 1u);
    EXPECT_EQ(jam->Bg()->CurrentAnimationName(), "click_lanzi_back");
    EXPECT_EQ(jam->Front()->CurrentAnimationName(), "click_lanzi_front");
    auto* leaving = jam->JarSkeleton(2);
    EXPECT_EQ(leaving->CurrentAnimationName(), "collect_gjp");
    EXPECT_EQ(leaving->SortingLayerName(), "Effect");
    EXPECT_EQ(leaving->SortingOrder(), 9);

    SceneObject* jar = jam->Jar(2);
    // 24 frames are 0.4 s, just short of the start; two more make 0.433 s, just past it. Only then
    // does the jar move to the board's root and the UI layer.
    Frames(24); // 0.417 s until the flight
    EXPECT_NE(jar->Parent(), view->RootParent());
    Frames(2);
    EXPECT_EQ(jar->Parent(), view->RootParent());
    EXPECT_EQ(jar->Layer(), Orvik::Constant::Layer::UILayerId);
    EXPECT_EQ(leaving->SortingLayerName(), "UIEffect");
    EXPECT_EQ(leaving->SortingOrder(), -3);
    Frames(62); // about 1.47 s after the hit: landed, still wobbling
    EXPECT_EQ(sounds.Count(159), 1);
    EXPECT_EQ(counted, 0);
    // 98 frames in all, 1.633 s, which is past the 1.567 s of the count.
    Frames(10); // 0.417 + 0.9 + 0.25 s
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(jar->ActiveSelf());
    EXPECT_EQ(sounds.Count(87), 0);
}

// With no jars left the front is hidden at once and the back plays its closing animation. 110
// frames are 1.833 s, after the count but before the 2 s removal; 12 more make 2.033 s, after it.
TEST_F(JamViewTest, LastHitEndsTheBasketAndTheViewTwoSecondsLater)
{
    auto jam = Make({BoardColorType::Random, BoardColorType::Green, BoardColorType::Random, BoardColorType::Random});
    TakeJar(1);
    jam->PlayDestroy(1, 0);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{88, 89}));
    EXPECT_FALSE(jam->Front()->Object()->ActiveSelf());
    EXPECT_EQ(jam->Bg()->CurrentAnimationName(), "collect_lanzi_last");
    // The id is taken while the jar still exists; after the view removes itself the pointer can no
    // longer be asked.
    const Platform::SceneObjectId jar = ViewAssets::IdOf(jam->Jar(1));
    Frames(110);
    EXPECT_EQ(counted, 1); // the last jar lands before the basket goes
    ASSERT_NE(jam->GetView(), nullptr);
    Frames(12);
    EXPECT_EQ(jam->GetView(), nullptr);
    EXPECT_EQ(ViewAssets::Resolve(jar), nullptr);
}

// The view is never told that slot 1 was taken, yet that jar stays still: a tap goes by the jars
// the board's data still holds.
TEST_F(JamViewTest, TapWobblesOnlyFullJarsWithItsSound)
{
    auto jam = Make({BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Random, BoardColorType::Green});
    TakeJar(1);
    jam->PlayClickAnim();
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{87}));
    EXPECT_EQ(kWobbles.count(jam->JarSkeleton(0)->CurrentAnimationName()), 1u);
    EXPECT_EQ(jam->JarSkeleton(1)->CurrentAnimationName(), "");
    EXPECT_EQ(kWobbles.count(jam->JarSkeleton(3)->CurrentAnimationName()), 1u);
}

TEST_F(JamViewTest, FlightStartsInsideTheBoardAndEndsBelowTheGoal)
{
    struct Case
    {
        float jarX;
        float startX;
    };
    // Left of 4.5 the flight starts 1.5 to the right of the jar (4.4 gives 5.9); from 4.5 on it
    // starts at 5.0 whatever the jar's place. The start is 1 above the jar, 2 to 3, and the end
    // 1.45 below the goal, 8 to 6.55.
    for (const Case c : {Case{.jarX = 3.0f, .startX = 4.5f}, Case{.jarX = 4.4f, .startX = 5.9f},
                         Case{.jarX = 4.5f, .startX = 5.0f}, Case{.jarX = 7.0f, .startX = 5.0f}})
    {
        SCOPED_TRACE(c.jarX);
        const auto points = BlockerJamView::AddPosToList({c.jarX, 2.0f, 0}, Vector3{1.0f, 8.0f, 0});
        ASSERT_EQ(points.size(), 2u);
        EXPECT_FLOAT_EQ(points[0].x, c.startX);
        EXPECT_FLOAT_EQ(points[0].y, 3.0f);
        EXPECT_FLOAT_EQ(points[1].x, 1.0f);
        EXPECT_FLOAT_EQ(points[1].y, 6.55f);
    }
}

TEST_F(JamViewTest, CommandHitReachesTheJamOfTheCell)
{
    ItemData& item =
        MakeItem({BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green});
    ItemView* cell = view->GetItemView(0);
    // The cell was drawn before its item became a jam, so it is drawn again to put a jam view in
    // the Item layer. The class is checked before the cast below relies on it.
    cell->InitItem(item, &fixture->Board());
    ViewController* drawn = cell->GetLayer(ViewLayer::Item);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Class(), ViewClass::BlockerJamView);
    TakeJar(3);
    CommandView::Get().PlayJamDestroy(0, 3, 3);
    EXPECT_EQ(static_cast<BlockerJamView*>(drawn)->JarSkeleton(3)->CurrentAnimationName(), "collect_gjp");
}

} // namespace
} // namespace Testing
