// Plate: the plate skeleton first under the view's root (its destroy command and the
// water splash rely on that), two hidden splashes, the tap and the mask orders.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Checks the plate's view through the cell that owns it. A test builds a small board, fetches the
// view from the item layer of cell (0, 0) and reads the scene objects under its root by child
// index, so the order matters: child 0 is the dish, children 1 and 2 are the splashes.
class PlateViewTest : public ViewTest
{
protected:
    BlockerPlateView* Plate()
    {
        // The class tag is compared before the cast, so an empty layer or another kind of view
        // gives null.
        ViewController* c = view->GetItemView(0, 0)->GetLayer(ViewLayer::Item);
        return c && c->Class() == ViewClass::BlockerPlateView ? static_cast<BlockerPlateView*>(c) : nullptr;
    }
};

TEST_F(PlateViewTest, PlateComesFirstThenTheHiddenSplashes)
{
    Build("plate R");
    BlockerPlateView* plate = Plate();
    ASSERT_NE(plate, nullptr);
    Platform::SceneObject* root = plate->GetView();
    ASSERT_EQ(root->ChildCount(), 3);
    Platform::SceneObject* dish = root->Child(0);
    // A null argument selects the dish's skeleton; passing a child object, as the loop below does,
    // selects that child's.
    EXPECT_EQ(plate->GetSkeletonAnimation(nullptr), ViewAssets::SkeletonOf(dish));
    // drawn around its origin, on the cell's centre
    EXPECT_NEAR(dish->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(dish->LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(plate->GetSkeletonAnimation(nullptr)->SortingOrder(), 170);
    const char* splashes[] = {"water_1", "water_2"};
    for (int i = 1; i <= 2; ++i)
    {
        auto* s = plate->GetSkeletonAnimation(root->Child(i));
        EXPECT_FALSE(root->Child(i)->ActiveSelf());
        EXPECT_EQ(s->CurrentAnimationName(), splashes[i - 1]);
        // A time scale of 0 holds the hidden splash on its clip until ShowPlateSplash sets it to
        // 1.
        EXPECT_EQ(s->TimeScale(), 0.0f);
        // One above the dish's 170, so the water is drawn over the plate.
        EXPECT_EQ(s->SortingOrder(), 171);
    }
    plate->PlayClickAnim();
    EXPECT_EQ(plate->GetSkeletonAnimation(nullptr)->CurrentAnimationName(), "click");
}

TEST_F(PlateViewTest, WaterShowsTheSplashAndPlaysTheDisappearance)
{
    Build("plate R");
    ItemView* cell = view->GetItemView(0, 0);
    Platform::SceneObject* root = Plate()->GetView();
    cell->ShowPlateSplash();
    for (int i = 1; i <= 2; ++i)
    {
        EXPECT_TRUE(root->Child(i)->ActiveSelf());
        EXPECT_EQ(ViewAssets::SkeletonOf(root->Child(i))->TimeScale(), 1.0f);
    }
    cell->PlayPlateDisappear();
    auto* dish = ViewAssets::SkeletonOf(root->Child(0));
    EXPECT_EQ(dish->CurrentAnimationName(), "plate_disappear");
    EXPECT_EQ(dish->TimeScale(), 1.0f);
    // Another kind of view on the cell is left alone.
    ItemView* other = view->GetItemView(0, 1);
    // Cell (0, 1) holds the plain piece R. Nothing is asserted here: the test passes if both calls
    // return without touching a plate.
    other->PlayPlateDisappear();
    other->ShowPlateSplash();
}

TEST_F(PlateViewTest, OrderAndMasksActOnThePlate)
{
    Build("plate R");
    BlockerPlateView* plate = Plate();
    auto* s = plate->GetSkeletonAnimation(nullptr);
    plate->ChangeSortingOrder(12);
    EXPECT_EQ(s->SortingOrder(), 12);
    plate->SetBaseViewIntoMask(10);
    EXPECT_EQ(s->SortingOrder(), 30);
    // The order was 12 before the mask, yet leaving it gives 170: the plate returns to its default
    // order, not to the one it had on entering.
    plate->SetBaseViewOutMask();
    EXPECT_EQ(s->SortingOrder(), 170);
}

} // namespace
} // namespace Testing
