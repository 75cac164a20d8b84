// Shell blockers: the coconut's level animations and removal, the conch's delayed removal
// and tap skeleton placement, the double conch's two shells and sorting orders.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Render.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Each test puts one shell blocker on a small board, drives its view by hand through hits, taps,
// fall steps or sorting calls, and reads back the scene objects it left. Most go through Make,
// which sets up the item before the view is built from it. The last test lays out four blockers on
// one board and runs them through the same mask steps. Hits pass the standing level first and the
// amount taken second, so the level left is their difference.
class ShellBlockerViewTest : public ViewTest
{
protected:
    // A shell view built straight on a cell's item, under the board's item root.
    template <typename View, typename Component> std::unique_ptr<View> Make(Orvik::Constant::ItemType type, int level)
    {
        // The board has to come first, since the item and the root parent are both taken from it.
        // Another Make in the same test would build the board again.
        Build("R");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(type);
        // The level is set before the view is constructed, because the view's starting state
        // depends on it: a coconut made at level 2 starts on Yezi01_Click.
        item.template AddComponent<Component>()->ItemLevel = level;
        return std::make_unique<View>(item, view->RootParent());
    }
};

TEST_F(ShellBlockerViewTest, CoconutHitFromTwoPlaysTheLevelOneAnimationAtDoubleSpeed)
{
    auto coconut = Make<BlockerCoconutView, Level>(Orvik::Constant::ItemType::Coconut, 2);
    ASSERT_EQ(coconut->Skeleton()->StartingAnimation(), "Yezi01_Click");
    // Two less one leaves level 1. The animation numbers run against the levels: level 2 starts on
    // Yezi01, level 1 plays Yezi02.
    coconut->PlayDestroy(2, 1, {0, 0});
    EXPECT_EQ(coconut->Level(), 1);
    EXPECT_EQ(coconut->Skeleton()->CurrentAnimationName(), "Yezi02_Click");
    EXPECT_FLOAT_EQ(coconut->Skeleton()->TimeScale(), 2.0f);
    EXPECT_NE(coconut->GetView(), nullptr);
}

TEST_F(ShellBlockerViewTest, CoconutLastHitRemovesTheRootAtOnce)
{
    auto coconut = Make<BlockerCoconutView, Level>(Orvik::Constant::ItemType::Coconut, 1);
    coconut->PlayDestroy(1, 1, {0, 0});
    EXPECT_EQ(coconut->GetView(), nullptr);
    EXPECT_TRUE(coconut->IsGone());
}

TEST_F(ShellBlockerViewTest, ConchGoesOneTenthOfASecondAfterItsLastHit)
{
    auto conch = Make<BlockerConchView, Level>(Orvik::Constant::ItemType::Conch, 1);
    // The id is kept instead of the pointer, because the object is expected to be gone by the time
    // it is looked up.
    const Platform::SceneObjectId click = conch->ClickObject()->Id();
    conch->PlayDestroy(1, 1, {0, 0});
    // Checked before any time runs: the last hit alone must not take the conch away.
    EXPECT_NE(conch->GetView(), nullptr);
    Run(8);
    EXPECT_EQ(conch->GetView(), nullptr);
    EXPECT_EQ(engine->Resolve(click), nullptr);
}

TEST_F(ShellBlockerViewTest, ConchFallStepSnapsBackToItsSprite)
{
    auto conch = Make<BlockerConchView, Level>(Orvik::Constant::ItemType::Conch, 1);
    conch->PlayClickAnim();
    EXPECT_TRUE(conch->ClickObject()->ActiveSelf());
    EXPECT_FALSE(conch->GetView()->ActiveSelf());
    // A fall step ends the tap without waiting for its animation. The tap object takes the given
    // position unchanged, so 2 - 0.53 = 1.47 goes in and 1.47 is expected back.
    conch->UpdateAnimationPos(Vector3{1.0f - 0.04f, 2.0f - 0.53f, 0});
    EXPECT_FALSE(conch->ClickObject()->ActiveSelf());
    EXPECT_TRUE(conch->GetView()->ActiveSelf());
    EXPECT_FLOAT_EQ(conch->ClickObject()->LocalPosition().y, 2.0f - 0.53f);
}

TEST_F(ShellBlockerViewTest, DoubleConchLosesItsSecondShellThenGoes)
{
    auto conch = Make<BlockerDoubleConch, DCreateBlocker>(Orvik::Constant::ItemType::DoubleConch, 2);
    ASSERT_TRUE(conch->SecondShell()->ActiveSelf());
    conch->PlayDestroy(2, 1, {0, 0});
    EXPECT_FALSE(conch->SecondShell()->ActiveSelf());
    EXPECT_TRUE(conch->FirstShell()->ActiveSelf());
    // Tapping after the hit matters: the swap back from the tap picture must follow the current
    // level, not the two shells it was built with.
    conch->PlayClickAnim();
    Run(40); // the tap animation ends and the single shell shows again, without the second
    EXPECT_TRUE(conch->FirstShell()->ActiveSelf());
    EXPECT_FALSE(conch->SecondShell()->ActiveSelf());
    conch->PlayDestroy(1, 1, {0, 0});
    // No time is run here, so unlike the single conch this one must go within the hit itself.
    EXPECT_EQ(conch->GetView(), nullptr);
}

TEST_F(ShellBlockerViewTest, DoubleConchWithoutLevelIgnoresTaps)
{
    // At level 0 a tap must neither show the tap object nor hide the first shell.
    auto conch = Make<BlockerDoubleConch, DCreateBlocker>(Orvik::Constant::ItemType::DoubleConch, 0);
    conch->PlayClickAnim();
    EXPECT_FALSE(conch->ClickObject()->ActiveSelf());
    EXPECT_TRUE(conch->FirstShell()->ActiveSelf());
}

TEST_F(ShellBlockerViewTest, DoubleConchSortingOrdersOfBothShells)
{
    auto conch = Make<BlockerDoubleConch, DCreateBlocker>(Orvik::Constant::ItemType::DoubleConch, 2);
    auto order = [](Platform::SceneObject* o) { return o->GetComponent<Platform::SpriteRenderer>()->SortingOrder(); };
    conch->ChangeSortingOrder(0);
    EXPECT_EQ(order(conch->FirstShell()), -1);
    EXPECT_EQ(order(conch->SecondShell()), 0);
    // Only 40 is used as given. Zero puts the first shell at -1, and -1 selects 26. The second
    // shell stays one above the first in each case, and a later call replaces the earlier order
    // instead of adding to it.
    conch->ChangeSortingOrder(-1);
    EXPECT_EQ(order(conch->FirstShell()), 26);
    EXPECT_EQ(order(conch->SecondShell()), 27);
    conch->ChangeSortingOrder(40);
    EXPECT_EQ(order(conch->FirstShell()), 40);
    EXPECT_EQ(order(conch->SecondShell()), 41);
}

// Blockers drawn by a skeleton pass producers and portals clipped to the opening's mask,
// and get their own order back when they leave it.
TEST_F(ShellBlockerViewTest, SkeletonBlockersAreMaskedWhilePassingAnOpening)
{
    using Orvik::Constant::ItemType;
    using Platform::SpriteMaskInteraction;
    Build("coconut2 elephant2 ore2 R");
    std::vector<std::pair<std::unique_ptr<ViewController>, int>> views; // view, its own skeleton order
    views.emplace_back(std::make_unique<BlockerCoconutView>(*fixture->Board().GetItem(0, 0), view->RootParent()), 32);
    views.emplace_back(std::make_unique<BlockerBabyElephantView>(*fixture->Board().GetItem(0, 1), view->RootParent(),
                                                                 &fixture->Board()),
                       131);
    views.emplace_back(std::make_unique<BlockerOreView>(*fixture->Board().GetItem(0, 2), view->RootParent()), 147);
    // The fourth cell is turned into a double conch by hand, as Make would build a new board under
    // the three views already made.
    ItemData& shell = *fixture->Board().GetItem(0, 3);
    shell.SetItemType(ItemType::DoubleConch);
    shell.AddComponent<DCreateBlocker>()->ItemLevel = 2;
    views.emplace_back(std::make_unique<BlockerDoubleConch>(shell, view->RootParent()), 0);
    for (auto& [blocker, order] : views)
    {
        SCOPED_TRACE(static_cast<int>(blocker->Class()));
        std::vector<Platform::SkeletonAnimation*> skeletons;
        blocker->GetView()->GetComponentsInChildren(skeletons, true);
        // This must stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(skeletons.empty());
        Platform::SkeletonAnimation* skeleton = skeletons.front();
        blocker->SetBaseViewIntoMask(7);
        EXPECT_EQ(skeleton->MaskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
        // The same argument gives 21 for all four, whatever their own order.
        EXPECT_EQ(skeleton->SortingOrder(), 21);
        blocker->SetBaseViewOutMask();
        EXPECT_EQ(skeleton->MaskInteraction(), SpriteMaskInteraction::None);
        // Each must return to its own order, such as 32 for the coconut and 131 for the elephant,
        // so one shared default would fail here.
        EXPECT_EQ(skeleton->SortingOrder(), order);
    }
}

} // namespace
} // namespace Testing
