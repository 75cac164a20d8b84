// The colour box (layers in the colour's skin, hidden as they break, the box gone with the
// bottom one) and the exploding box (sprite at level 2, the crack to level 1, the burst).

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;

// Drives the views of two box blockers directly, apart from the views the board makes. A test puts
// the box's data on a cell, constructs the view over that item and calls PlayDestroy with the
// current level and the number of hits. It then runs frames and looks at which parts are active,
// which animation they hold and whether the root still resolves. The colour box keeps one skeleton
// for each layer, while the exploding box switches from a sprite to a skeleton.
class BoxViewTest : public ViewTest
{
protected:
    // The board is built with a plain piece first and the cell is turned into a colour box
    // afterwards, so the view that the test constructs is the one under test. The item belongs to
    // the fixture's board.
    ItemData& ColorBoxItem(int level, BoardColorType color)
    {
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::ColorBox);
        item.AddComponent<ColorBox>(level, color);
        return item;
    }
    static Platform::SkeletonAnimation* Skeleton(Platform::SceneObject* o) { return ViewAssets::SkeletonOf(o); }
};

TEST_F(BoxViewTest, ColorBoxLayersWearTheColourAndStackTheirOrders)
{
    ItemData& item = ColorBoxItem(3, BoardColorType::Blue);
    BlockerColorBoxView box(item, view->RootParent());
    EXPECT_EQ(box.Color(), "blue");
    ASSERT_EQ(box.LayerCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(box.Layer(i)->ActiveSelf());
        EXPECT_EQ(Skeleton(box.Layer(i))->Skin(), "box_blue");
        // Layers are indexed from the bottom, so 0, 1 and 2 draw at orders 3, 4 and 5 and an upper
        // layer covers the one below.
        EXPECT_EQ(Skeleton(box.Layer(i))->SortingOrder(), static_cast<int>(i) + 3);
        // Animation names count from 1: layer 0 plays "box1_click".
        EXPECT_EQ(Skeleton(box.Layer(i))->CurrentAnimationName(), "box" + std::to_string(i + 1) + "_click");
    }
    // On the cell's centre, as the sprites are.
    EXPECT_FLOAT_EQ(box.GetView()->LocalPosition().y, BoardView::CalcViewPos(0.0f, 0.0f).y);
    EXPECT_EQ(BlockerColorBoxView::ColorName(BoardColorType::Purple), "purple");
    EXPECT_EQ(BlockerColorBoxView::ColorName(BoardColorType::Brown), ""); // no colour box of that colour
}

TEST_F(BoxViewTest, ColorBoxHitHidesTheLayersItTakesAndTapsShakeOnlyTheRest)
{
    ItemData& item = ColorBoxItem(3, BoardColorType::Red);
    BlockerColorBoxView box(item, view->RootParent());
    // One hit at level 3 takes only the top layer, index 2, which plays "box3".
    box.PlayDestroy(3, 1);
    EXPECT_EQ(Skeleton(box.Layer(2))->CurrentAnimationName(), "box3");
    EXPECT_EQ(Skeleton(box.Layer(1))->CurrentAnimationName(), "box2_click"); // untouched
    Run(40);
    EXPECT_FALSE(box.Layer(2)->ActiveSelf());
    EXPECT_EQ(box.LayerCount(), 3u); // hidden, not removed
    box.PlayClickAnim();
    EXPECT_EQ(Skeleton(box.Layer(0))->CurrentAnimationName(), "box1_click");
    EXPECT_EQ(Skeleton(box.Layer(1))->CurrentAnimationName(), "box2_click");
    EXPECT_EQ(Skeleton(box.Layer(2))->CurrentAnimationName(), "box3"); // hidden: not replayed
    EXPECT_NE(box.GetView(), nullptr);
}

TEST_F(BoxViewTest, ColorBoxGoesWhenItsBottomLayerHasBroken)
{
    ItemData& item = ColorBoxItem(2, BoardColorType::Green);
    BlockerColorBoxView box(item, view->RootParent());
    // The id is kept because the view's root will be destroyed, and a pointer to it could not be
    // checked afterwards.
    const Platform::SceneObjectId root = box.GetView()->Id();
    box.PlayDestroy(2, 5); // more than it has: both layers
    // Hits beyond the level are cut off at the bottom layer, and both layers break at the same
    // time instead of one after the other.
    EXPECT_EQ(Skeleton(box.Layer(1))->CurrentAnimationName(), "box2");
    EXPECT_EQ(Skeleton(box.Layer(0))->CurrentAnimationName(), "box1");
    Run(40);
    EXPECT_EQ(engine->Resolve(root), nullptr);
}

TEST_F(BoxViewTest, ExplodingBoxCracksFromTwoToOneAndBurstsOnTheLastHit)
{
    Build("boom2 R");
    BoomBoxView box(*fixture->Board().GetItem(0, 0), view->RootParent());
    const Platform::SceneObjectId root = box.GetView()->Id();
    ASSERT_NE(box.StaticView(), nullptr);
    EXPECT_EQ(ViewAssets::SpriteOf(box.StaticView())->SortingOrder(), 30);
    ASSERT_NE(box.ChangeView(), nullptr);
    EXPECT_FALSE(box.ChangeView()->ActiveSelf());
    // The crack skeleton waits hidden, one order above the sprite's 30, so it is drawn in front of
    // it.
    EXPECT_EQ(Skeleton(box.ChangeView())->SortingOrder(), 31);

    box.PlayDestroy(2, 1);
    // Sprite and skeleton change places in the same call, leaving no frame in which both or
    // neither are shown.
    EXPECT_EQ(box.StaticView()->ActiveSelf(), false);
    EXPECT_TRUE(box.ChangeView()->ActiveSelf());
    EXPECT_EQ(Skeleton(box.ChangeView())->CurrentAnimationName(), "02_01");
    // Two seconds, twice as long as the root survives a last hit, so a removal started by mistake
    // would show.
    Run(120);
    EXPECT_NE(engine->Resolve(root), nullptr); // level 1 left: the box stays

    box.PlayDestroy(1, 1);
    EXPECT_EQ(box.ChangeView(), nullptr); // the skeleton goes at once
    EXPECT_NE(engine->Resolve(root), nullptr);
    Run(61);
    EXPECT_EQ(engine->Resolve(root), nullptr); // the root 1 s later
}

// Two hits at level 2 leave nothing to crack to, so the skeleton is dropped at once and the root
// follows after the same second.
TEST_F(BoxViewTest, ExplodingBoxHitTwiceAtOnceGoesWithoutTheCrack)
{
    Build("boom2 R");
    BoomBoxView box(*fixture->Board().GetItem(0, 0), view->RootParent());
    const Platform::SceneObjectId root = box.GetView()->Id();
    box.PlayDestroy(2, 2);
    EXPECT_EQ(box.ChangeView(), nullptr);
    EXPECT_EQ(box.BlockerLevel(), 0);
    Run(61);
    EXPECT_EQ(engine->Resolve(root), nullptr);
}

// A box that starts at level 1 never had the whole look, so it has no sprite and its skeleton is
// active from the start.
TEST_F(BoxViewTest, ExplodingBoxAtLevelOneRestsOnItsSkeleton)
{
    Build("boom1 R");
    BoomBoxView box(*fixture->Board().GetItem(0, 0), view->RootParent());
    EXPECT_EQ(box.StaticView(), nullptr);
    ASSERT_NE(box.ChangeView(), nullptr);
    EXPECT_TRUE(box.ChangeView()->ActiveSelf());
    EXPECT_EQ(Skeleton(box.ChangeView())->CurrentAnimationName(), "xiangzi_01");
    // Time scale 0 holds the animation still, so the box rests in a fixed pose until it is hit.
    EXPECT_FLOAT_EQ(Skeleton(box.ChangeView())->TimeScale(), 0.0f);
    // drawn around its origin, as the level-2 sprite: on the cell's centre
    EXPECT_FLOAT_EQ(box.ChangeView()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(box.ChangeView()->LocalPosition().y, 0.0f);
}

} // namespace
} // namespace Testing
