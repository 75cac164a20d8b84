// Butterfly light box: one butterfly released per hit, the container gone with the last,
// and the recolour that keeps only the butterflies still inside.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;

class ButterflyLightBoxViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerButterflyLightBoxView> Make(int level)
    {
        Build("R Y B");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::ButterflyLightBox);
        auto* c = item.AddComponent<ThreeMult3Blocker>();
        c->ItemLevel = level;
        c->CurrentColor = BoardColorType::Red;
        return std::make_unique<BlockerButterflyLightBoxView>(item, view->RootParent(), &fixture->Board());
    }
};

TEST_F(ButterflyLightBoxViewTest, HitReleasesOneButterflyAndTheOthersReact)
{
    auto box = Make(6);
    ASSERT_EQ(box->ButterflyCount(), 6u);
    EXPECT_EQ(box->Butterfly(0)->InitialSkinName(), "red");
    box->PlayDestroy(1, nullptr);
    EXPECT_EQ(box->ButterflyCount(), 5u);
    EXPECT_EQ(box->Box()->CurrentAnimationName(), "hit_box");
    EXPECT_EQ(box->Butterfly(0)->CurrentAnimationName(), "hit_butterfly");
    EXPECT_NE(box->GetView(), nullptr);
}

TEST_F(ButterflyLightBoxViewTest, LastHitRemovesTheContainerAtOnce)
{
    auto box = Make(1);
    box->PlayDestroy(1, nullptr);
    EXPECT_EQ(box->GetView(), nullptr);
    EXPECT_EQ(box->ButterflyCount(), 0u);
    Run(120); // the released butterfly lands and goes; nothing is left touching the box
    box->PlayClickAnim();
    box->PlayIdleAnim();
}

TEST_F(ButterflyLightBoxViewTest, RecolourChangesTheSkinUnderAFadingCopy)
{
    auto box = Make(3);
    fixture->Board().GetItem(0, 0)->GetComponent<ThreeMult3Blocker>()->CurrentColor = BoardColorType::Blue;
    const size_t before = box->GetView()->ChildCount();
    box->RefreshView();
    EXPECT_EQ(box->Butterfly(0)->InitialSkinName(), "blue");
    EXPECT_EQ(box->GetView()->ChildCount(), before + 3); // one fading copy per butterfly
    Run(30);
    EXPECT_EQ(box->GetView()->ChildCount(), before);
    box->PlayClickAnim();
    EXPECT_EQ(box->Butterfly(2)->CurrentAnimationName(), "click_butterfly_single");
}

} // namespace
} // namespace Testing
