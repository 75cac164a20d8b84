// Wish bottle: the stage animations of its hits, the glow 23 frames after the hit that
// leaves one level, the removal when the last stage ends, and idles that do not restart.

#include "ViewTestSupport.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::ItemType;

// Places one bottle on a small board and drives its view directly with hits, taps and idle
// requests. The board's own level changes only where a test writes it.
class WishBottleViewTest : public ViewTest
{
protected:
    BlockerWishBottle& BuildBottle(int level)
    {
        fixture = std::make_unique<BoardFixture>("R Y R\nY . Y");
        ItemData* item = fixture->Board().GetItem(1, 1);
        // The type and the Blocker level are set before InitView, which builds the item views from
        // the board's data.
        item->SetItemType(ItemType::WishBottle);
        item->AddComponent<Blocker>(level);
        view = std::make_unique<BoardView>(fixture->Board());
        fixture->Board().SetView(view.get());
        view->InitView();
        auto* bottle = view->GetItemView(1, 1)->GetLayer(ViewLayer::Item);
        EXPECT_NE(bottle, nullptr);
        // The class is compared because the static_cast below checks nothing at run time.
        EXPECT_EQ(bottle->Class(), ViewClass::BlockerWishBottle);
        return *static_cast<BlockerWishBottle*>(bottle);
    }
};

TEST_F(WishBottleViewTest, StagesGlowAndRemoval)
{
    BlockerWishBottle& bottle = BuildBottle(3);
    // The arguments are the level before the hit and the levels taken. 3 - 1 leaves 2, which plays
    // the first stage.
    bottle.PlayDestroy(3, 1);
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "1level");
    EXPECT_EQ(bottle.Skeleton()->TimeScale(), 1.0f);
    ASSERT_NE(bottle.Light(), nullptr);
    EXPECT_FALSE(bottle.Light()->ActiveSelf());

    bottle.PlayDestroy(2, 1);
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "2level");
    // The glow is due on frame 23, so 22 frames must leave it off and one more must turn it on.
    Run(22);
    EXPECT_FALSE(bottle.Light()->ActiveSelf());
    Run(1);
    EXPECT_TRUE(bottle.Light()->ActiveSelf());
    auto* follower = bottle.Light()->GetComponent<Platform::BoneFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Bone(), "sha_q4");

    // The id is kept because the view removes its own root; resolving the id later gives null,
    // where a kept pointer would dangle.
    const Platform::SceneObjectId root = bottle.GetView()->Id();
    bottle.PlayDestroy(1, 1);
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "3level");
    EXPECT_EQ(bottle.Skeleton()->SortingLayerName(), "Effect");
    EXPECT_EQ(bottle.Skeleton()->SortingOrder(), 170);
    EXPECT_EQ(bottle.Light(), nullptr);
    EXPECT_NE(view->RootParent()->Find("Effect_xuyuanping_shazi"), nullptr);
    // The cast drops any part frame, so the checks leave a margin on both sides. A one-second
    // animation gives 60: the root is present after 58 frames and gone after 61.
    const int frames = static_cast<int>(bottle.Skeleton()->AnimationDuration("3level") * 60.0f);
    Run(frames - 2);
    EXPECT_NE(ViewAssets::Resolve(root), nullptr);
    Run(3);
    EXPECT_EQ(ViewAssets::Resolve(root), nullptr);
}

TEST_F(WishBottleViewTest, HitStraightToEmptyPlaysTheLastStage)
{
    // The argument is the level left after the hit, and a hit that takes more than remains, such
    // as -2, still gives the last stage.
    EXPECT_EQ(BlockerWishBottle::HitAnimation(2), "1level");
    EXPECT_EQ(BlockerWishBottle::HitAnimation(1), "2level");
    EXPECT_EQ(BlockerWishBottle::HitAnimation(0), "3level");
    EXPECT_EQ(BlockerWishBottle::HitAnimation(-2), "3level");
}

TEST_F(WishBottleViewTest, IdleRequestsDoNotRestartTheLoop)
{
    BlockerWishBottle& bottle = BuildBottle(1);
    bottle.PlayIdleAnim();
    Platform::TrackEntry* loop = bottle.Skeleton()->GetCurrent(0);
    ASSERT_NE(loop, nullptr);
    // Animation numbers run against the level: level 3 uses the 1level names and level 1 the
    // 3level names.
    EXPECT_EQ(loop->AnimationName(), "3level_loop");
    EXPECT_TRUE(loop->Loop());
    Run(10);
    const float time = loop->TrackTime();
    bottle.PlayIdleAnim();
    EXPECT_EQ(bottle.Skeleton()->GetCurrent(0), loop);
    // No frame runs between the two readings, so an unchanged track time shows that the second
    // request left the loop alone.
    EXPECT_FLOAT_EQ(loop->TrackTime(), time);
}

TEST_F(WishBottleViewTest, TapFollowsTheLevelNow)
{
    BlockerWishBottle& bottle = BuildBottle(3);
    bottle.PlayClickAnim();
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "1level_click");
    // The level is written straight into the component with no hit played, so the view must read
    // it at each tap rather than remember the one it was built with.
    fixture->Board().GetItem(1, 1)->GetComponent<Blocker>()->Level = 1;
    bottle.PlayClickAnim();
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "3level_click");
    fixture->Board().GetItem(1, 1)->GetComponent<Blocker>()->Level = 2;
    bottle.PlayClickAnim();
    EXPECT_EQ(bottle.Skeleton()->CurrentAnimationName(), "2level_click");
}

} // namespace
} // namespace Testing
