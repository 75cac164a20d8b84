// Flower pot: its own level count through taps and hits, the break, and the grass the
// destroy command lays around it.

#include "ViewTestSupport.h"
#include "match/commands/CommandView.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Drives the flower's view directly, without commands, to follow its own level from two hits to
// the break, then its sorting order. The last test goes through CommandView instead and watches
// the grass objects appear and move under their parent. Click and break effects are looked up by
// name under the board root.
class FlowerViewTest : public ViewTest
{
protected:
    // Ask only for a cell that holds a flower. The class is compared because the layer comes back
    // as a general view, but a failed expectation does not stop the method, so the cast still
    // follows.
    BlockerFlowerView& Flower(int row, int col)
    {
        auto* flower = view->GetItemView(row, col)->GetLayer(ViewLayer::Item);
        EXPECT_NE(flower, nullptr);
        EXPECT_EQ(flower->Class(), ViewClass::BlockerFlowerView);
        return *static_cast<BlockerFlowerView*>(flower);
    }
};

TEST_F(FlowerViewTest, CracksThenBreaksCountingItsOwnLevel)
{
    Build("R Y R\nY flower2 Y");
    BlockerFlowerView& flower = Flower(1, 1);
    Platform::SceneObject* root = view->RootParent();
    // laid, it holds its level's look: the second bloom of a flower that takes two hits
    EXPECT_EQ(flower.Skeleton()->CurrentAnimationName(), "click_02");
    // A time scale of 0 freezes the pose; the click below keeps the same animation and only sets
    // it running.
    EXPECT_EQ(flower.Skeleton()->TimeScale(), 0.0f);
    flower.PlayClickAnim(Int2(1, 1));
    EXPECT_EQ(flower.Skeleton()->CurrentAnimationName(), "click_02");
    EXPECT_EQ(flower.Skeleton()->TimeScale(), 1.0f);
    ASSERT_NE(root->Find("Effect_huapen_dianji_02"), nullptr);

    // The click took nothing off the level, so this first hit brings it from 2 to 1.
    flower.PlayDestroy(2, 1, Int2(1, 1));
    EXPECT_EQ(flower.Level(), 1);
    EXPECT_EQ(flower.Skeleton()->CurrentAnimationName(), "click_01");
    EXPECT_EQ(flower.Skeleton()->TimeScale(), 0.0f); // the new level's first frame
    EXPECT_EQ(flower.HitAnimator()->CurrentState().name, "Ani_diaoxiang_dianji");
    EXPECT_EQ(flower.HitAnimator()->Speed(), 1.0f);
    Platform::SceneObject* crack = root->Find("Effect_huapen_posui_02");
    ASSERT_NE(crack, nullptr);
    EXPECT_FLOAT_EQ(crack->LocalPosition().x, BoardView::CalcViewPos(Int2(1, 1)).x);

    flower.PlayClickAnim(Int2(1, 1));
    EXPECT_EQ(flower.Skeleton()->CurrentAnimationName(), "click_01");
    // The level passed in is not read: the view's own count decides the break.
    flower.PlayDestroy(5, 1, Int2(1, 1));
    // Only the drawn object is dropped; the blocker view itself remains, which is why it can still
    // be called below.
    EXPECT_EQ(flower.GetView(), nullptr);
    EXPECT_NE(root->Find("Effect_huapen_posui_01"), nullptr);

    // Nothing more once broken.
    const int children = root->ChildCount();
    flower.PlayDestroy(1, 1, Int2(1, 1));
    flower.PlayClickAnim(Int2(1, 1));
    EXPECT_EQ(root->ChildCount(), children);
}

TEST_F(FlowerViewTest, OrderAndMasksMoveTheSkeleton)
{
    Build("flower2");
    BlockerFlowerView& flower = Flower(0, 0);
    EXPECT_EQ(flower.Skeleton()->SortingOrder(), 110);
    flower.SetBaseViewIntoMask(7);
    EXPECT_EQ(flower.Skeleton()->SortingOrder(), 21);
    flower.SetBaseViewOutMask();
    EXPECT_EQ(flower.Skeleton()->SortingOrder(), 110);
    flower.ChangeSortingOrder(40);
    EXPECT_EQ(flower.Skeleton()->SortingOrder(), 40);
    // -1 is not used as an order: it restores the flower's own 110, as leaving the mask does.
    flower.ChangeSortingOrder(-1);
    EXPECT_EQ(flower.Skeleton()->SortingOrder(), 110);
}

TEST_F(FlowerViewTest, GrassGrowsAtTheFlowerAndMovesToItsCell)
{
    Build("R Y R\nY flower1 Y\nR Y R");
    Platform::SceneObject* grass = view->GrassParent();
    ASSERT_NE(grass, nullptr);
    // New grass is appended, so the two pieces sit at before and before + 1 whatever the parent
    // held earlier.
    const int before = grass->ChildCount();
    CommandView::Get().BuildGrassView(10, 10);
    // Starts at cell 10, the flower at row 1, column 1, and ends at cell 0, the top left corner.
    // The call above has the same start and end, so its grass should stay put.
    CommandView::Get().BuildGrassView(10, 0);
    ASSERT_EQ(grass->ChildCount(), before + 2);
    Platform::SceneObject* own = grass->Child(before);
    Platform::SceneObject* moving = grass->Child(before + 1);
    const Vector3 flower = BoardView::CalcViewPos(10), corner = BoardView::CalcViewPos(0);
    // Checked before a frame has run, so it proves the start is the flower and not the target.
    EXPECT_FLOAT_EQ(moving->LocalPosition().x, flower.x);
    // 0.3 s is 18 frames at 60 a second, which leaves two to spare.
    Run(20); // 0.3 s
    EXPECT_FLOAT_EQ(own->LocalPosition().x, flower.x);
    EXPECT_NEAR(moving->LocalPosition().x, corner.x, 1e-4f);
    EXPECT_NEAR(moving->LocalPosition().y, corner.y, 1e-4f);
}

} // namespace
} // namespace Testing
