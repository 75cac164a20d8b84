// Plate maker: five plates, the top one shown; one plate breaks per hit with its own
// animation, the next plate shows when that ends, and the machine goes with its blocker.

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
using Platform::SceneObject;

class PlateMakerViewTest : public ViewTest
{
protected:
    // The level sets the blocker's strength and not the number of plates: a maker of level 3 still
    // has five.
    std::unique_ptr<BlockerPlateMakerView> Make(int level)
    {
        Build("R Y\nG B");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::PlateMaker);
        item.AddComponent<Blocker>(level);
        return std::make_unique<BlockerPlateMakerView>(item, view->RootParent());
    }
    int Children(const std::string& name) const
    {
        int n = 0;
        for (SceneObject* child : view->RootParent()->Children())
            n += child->Name() == name;
        return n;
    }
    static SceneObject* Plate(const std::vector<Platform::SceneObjectId>& list, size_t i)
    {
        return ViewAssets::Resolve(list[i]);
    }
};

TEST_F(PlateMakerViewTest, FivePlatesPausedOnTheirTapWithOnlyTheTopShown)
{
    auto maker = Make(3);
    ASSERT_EQ(maker->Plates().size(), 5u);
    for (size_t k = 0; k < 5; ++k)
    {
        SCOPED_TRACE(k);
        auto* skeleton = BlockerPlateMakerView::PlateSkeleton(maker->Plates()[k]);
        EXPECT_EQ(skeleton->CurrentAnimationName(), std::to_string(k + 1) + "click");
        EXPECT_EQ(skeleton->TimeScale(), 0.0f);
        // The list runs from the bottom up, so the last entry, k = 4, has the highest order, 164,
        // and is the one shown. Animation names count from 1, which gives it "5click".
        EXPECT_EQ(skeleton->SortingOrder(), 160 + static_cast<int>(k));
        EXPECT_EQ(Plate(maker->Plates(), k)->ActiveSelf(), k == 4);
    }
}

// Each of the five shows its own picture: the machine with one plate fewer in its hopper.
TEST_F(PlateMakerViewTest, EachPlateShowsItsOwnPictureOfTheMachine)
{
    auto maker = Make(3);
    for (size_t k = 0; k < 5; ++k)
    {
        SCOPED_TRACE(k);
        std::vector<Platform::MotionPart> parts;
        // Pose fills the list with what the skeleton draws at this moment; a plate is expected to
        // draw a single picture.
        BlockerPlateMakerView::PlateSkeleton(maker->Plates()[k])->Pose(parts);
        ASSERT_EQ(parts.size(), 1u);
        ASSERT_NE(parts[0].art, nullptr);
        EXPECT_EQ(*parts[0].art,
                  "Assets/GameMain/MatchRuntime/Sprites/PlateMaker/platemaker_" + std::to_string(k + 1) + ".png");
    }
}

TEST_F(PlateMakerViewTest, FirstHitBreaksTheTopPlateWithSmokeAndTheNextShowsWhenItEnds)
{
    auto maker = Make(5);
    maker->PlayClickAnim();
    EXPECT_EQ(BlockerPlateMakerView::PlateSkeleton(maker->Plates()[4])->CurrentAnimationName(), "5click");
    // The tap's smoke appears because all five plates are still there.
    EXPECT_EQ(Children("Effect_panzizhizaoji_yan_01"), 1);

    // The ids are copied before the hit, because it shortens the list at once: afterwards index 4
    // is past its end, though the broken plate's object is still playing.
    const Platform::SceneObjectId top = maker->Plates()[4], next = maker->Plates()[3];
    maker->PlayDestroy(5, 1);
    EXPECT_EQ(maker->Blood(), 4);
    EXPECT_EQ(maker->Plates().size(), 4u);
    auto* breaking = BlockerPlateMakerView::PlateSkeleton(top);
    EXPECT_EQ(breaking->CurrentAnimationName(), "5_4");
    EXPECT_EQ(breaking->TimeScale(), 1.0f);
    EXPECT_EQ(Children("Effect_panzizhizaoji_posui_01"), 1);
    EXPECT_EQ(Children("Effect_panzizhizaoji_yan_02"), 1);
    // The next plate stays hidden while the top one breaks; showing it now would put two pictures
    // of the machine over each other.
    EXPECT_FALSE(ViewAssets::Resolve(next)->ActiveSelf());
    // 32 frames are about 0.53 s, just past the end of the break.
    Run(32); // 5_4 lasts 0.5 s
    EXPECT_TRUE(ViewAssets::Resolve(next)->ActiveSelf());
    EXPECT_FALSE(ViewAssets::Resolve(top)->ActiveSelf());

    maker->PlayClickAnim(); // no smoke once a plate is gone
    EXPECT_EQ(BlockerPlateMakerView::PlateSkeleton(next)->CurrentAnimationName(), "4click");
    // This is still the smoke of the first tap; the second tap added none.
    EXPECT_EQ(Children("Effect_panzizhizaoji_yan_01"), 1);
    maker->PlayDestroy(4, 1);
    EXPECT_EQ(BlockerPlateMakerView::PlateSkeleton(next)->CurrentAnimationName(), "4_3");
    // The second break adds no particle of this kind either, so the count stays at the one from
    // the first hit.
    EXPECT_EQ(Children("Effect_panzizhizaoji_posui_01"), 1);
}

TEST_F(PlateMakerViewTest, FifthHitPlaysTheLastBreakAndTakesTheMachine)
{
    auto maker = Make(5);
    // Levels 5, 4, 3 and 2 are hit with no frame in between. The list shrinks with each call and
    // does not wait for the animation, so one plate is left.
    for (int level = 5; level > 1; --level)
        maker->PlayDestroy(level, 1);
    ASSERT_EQ(maker->Plates().size(), 1u);
    const Platform::SceneObjectId last = maker->Plates()[0];
    ASSERT_NE(maker->GetView(), nullptr);
    maker->PlayDestroy(1, 1);
    EXPECT_EQ(maker->Plates().size(), 0u);
    EXPECT_EQ(Children("Effect_panzizhizaoji_posui_02"), 1);
    EXPECT_EQ(maker->GetView(), nullptr);
    // The view lets go of its root during the hit, but the last plate's object is only looked up,
    // and found gone, after a frame has run.
    Run(1);
    EXPECT_EQ(ViewAssets::Resolve(last), nullptr);
}

TEST_F(PlateMakerViewTest, HitThatEndsTheBlockerTakesTheMachineWithPlatesLeft)
{
    auto maker = Make(3);
    // A strength of 3 at level 3 leaves nothing of the blocker, so the machine goes. Blood still
    // drops by one only, from 3 to 2, because a hit breaks one plate whatever its strength.
    maker->PlayDestroy(3, 3);
    EXPECT_EQ(maker->Blood(), 2);
    EXPECT_EQ(maker->GetView(), nullptr);
}

} // namespace
} // namespace Testing
