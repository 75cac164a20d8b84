// Elephant and crab: rest and transition animations, the collect that lifts the elephant
// above the HUD at its event and back before the flight, and the crab's hits and chain.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <cmath>

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class AnimalBlockerViewTest : public ViewTest
{
};

TEST_F(AnimalBlockerViewTest, ElephantRestsOnItsLevelAndPlaysTheBoardsChange)
{
    Build("elephant3 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    BlockerBabyElephantView elephant(item, view->RootParent(), &fixture->Board());
    EXPECT_EQ(elephant.Skeleton()->CurrentAnimationName(), "0click");
    EXPECT_FLOAT_EQ(elephant.Skeleton()->TimeScale(), 0.0f);
    elephant.RefreshView(3, 2);
    EXPECT_EQ(elephant.Skeleton()->CurrentAnimationName(), "2_3");
    elephant.PlayClickAnim();
    EXPECT_EQ(elephant.Skeleton()->CurrentAnimationName(), "1click");
}

TEST_F(AnimalBlockerViewTest, ElephantCollectLiftsAtItsEventAndFliesAfterTheAnimation)
{
    Build("elephant1 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    BlockerBabyElephantView elephant(item, view->RootParent(), &fixture->Board());
    const Platform::SceneObjectId root = elephant.GetView()->Id();
    elephant.PlayDestroy();
    Run(30); // past "changePos" (0.4 s), before the end of "collect" (0.8 s)
    ASSERT_NE(elephant.Skeleton(), nullptr);
    EXPECT_EQ(elephant.Skeleton()->SortingLayerName(), "UIEffect");
    EXPECT_EQ(elephant.Skeleton()->SortingOrder(), -3);
    Run(25); // "collect" ends: the skeleton goes, the goal icon flies
    EXPECT_EQ(elephant.Skeleton(), nullptr);
    EXPECT_NE(engine->Resolve(root)->Find("ElephantFly"), nullptr);
    Run(60);
    EXPECT_EQ(engine->Resolve(root), nullptr);
}

// The goal flight is reckoned from where the fly object stands on the board: it lands
// after distance / 12 seconds of flight and the arrival wobble that ends it.
TEST_F(AnimalBlockerViewTest, ElephantFlightLastsWithItsDistanceFromTheGoal)
{
    Build("R\nR\nR\nR\nR\nR\nR\nR\nR\nR\nelephant1");
    BlockerBabyElephantView elephant(*fixture->Board().GetItem(10, 0), view->RootParent(), &fixture->Board());
    const Platform::SceneObjectId root = elephant.GetView()->Id();
    const Platform::Vector3 goal =
        ViewAssets::ToEngine(fixture->Board().Host().GetTargetUIPos(Orvik::Constant::LevelTargetType::BabyElephant));
    elephant.PlayDestroy();
    Platform::SceneObject* fly = nullptr;
    for (int frame = 0; frame < 120 && !fly; ++frame)
    {
        Run(1);
        fly = engine->Resolve(root) ? engine->Resolve(root)->Find("ElephantFly") : nullptr;
    }
    ASSERT_NE(fly, nullptr);
    const Platform::Vector3 from = fly->Position();
    const float move = std::hypot(goal.x - from.x, goal.y - from.y) / 12.0f;
    ASSERT_GT(move, 0.4f);
    const int landing = static_cast<int>((move + 0.25f) * 60.0f); // wobble: 0.1 s before arrival, 0.35 s long
    Run(landing - 3);
    EXPECT_NE(engine->Resolve(root), nullptr);
    Run(6);
    EXPECT_EQ(engine->Resolve(root), nullptr);
}

TEST_F(AnimalBlockerViewTest, CrabHitsPlayTheirTransitionsThenFly)
{
    Build("crab2 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    BlockerCrabView crab(item, view->RootParent(), &fixture->Board());
    crab.PlayDestroy(2, 1);
    EXPECT_EQ(crab.Skeleton()->CurrentAnimationName(), "1_2");
    EXPECT_FLOAT_EQ(crab.Skeleton()->TimeScale(), 1.3f);
    EXPECT_FALSE(crab.CheckBlood());
    crab.PlayDestroy(1, 1);
    EXPECT_TRUE(crab.CheckBlood());
    EXPECT_EQ(crab.Skeleton()->CurrentAnimationName(), "2_0");
    Run(31);
    EXPECT_EQ(crab.Skeleton()->SortingLayerName(), "Effect");
    // The shadow plays once the collect move's first part has ended, then the move
    // removes the skeleton.
    bool sawShadow = false;
    for (int frame = 0; frame < 600 && crab.Skeleton(); ++frame)
    {
        sawShadow = sawShadow || crab.Skeleton()->CurrentAnimationName() == "2_0_shadow";
        Run(1);
    }
    EXPECT_TRUE(sawShadow);
    EXPECT_EQ(crab.Skeleton(), nullptr);
    EXPECT_NE(crab.GetView(), nullptr); // the container stays until the board is cleared
}

// The first idle starts 1 to 30 frames after the crab is laid: a hit before it plays its own
// change to the end, not the rest the idle start would lay over it.
TEST_F(AnimalBlockerViewTest, AHitBeforeTheFirstIdleKeepsItsAnimation)
{
    Build("crab2 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    BlockerCrabView crab(item, view->RootParent(), &fixture->Board());
    crab.PlayDestroy(2, 1);
    const Platform::TrackEntry* hit = crab.Skeleton()->GetCurrent(0);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->AnimationName(), "1_2");
    const float length = hit->AnimationDuration();
    float played = 0;
    for (int frame = 0; frame < 40; ++frame)
    {
        const Platform::TrackEntry* now = crab.Skeleton()->GetCurrent(0);
        if (now == nullptr || now->AnimationName() != "1_2") break;
        played = now->TrackTime();
        Run(1);
    }
    EXPECT_GE(played, length - 0.05f) << "the change was cut off after " << played << " of " << length << " s";
}

TEST_F(AnimalBlockerViewTest, CrabWithoutIdleRoomOnlyRestsAndTapAtZeroDoesNothing)
{
    Build("crab2 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    BlockerCrabView crab(item, view->RootParent(), &fixture->Board());
    Run(40); // the idle start has run; the board allows no winks (limit 0)
    EXPECT_EQ(crab.Skeleton()->CurrentAnimationName(), "1_idle_static");
    EXPECT_EQ(fixture->Board().GetIdleCount(), 0);
    crab.PlayDestroy(2, 1);
    crab.PlayDestroy(1, 1);
    const std::string before = crab.Skeleton()->CurrentAnimationName();
    crab.PlayClickAnim();
    EXPECT_EQ(crab.Skeleton()->CurrentAnimationName(), before);
}

} // namespace
} // namespace Testing
