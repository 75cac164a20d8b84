// Lucky egg: the tap copy shown until 50 frames after the last tap; cracks, then removal.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Render.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class LuckyEggViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerLuckyEggView> Make(int level)
    {
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::LuckyEgg);
        item.AddComponent<Level>(level);
        return std::make_unique<BlockerLuckyEggView>(item, view->RootParent());
    }
};

TEST_F(LuckyEggViewTest, SpriteComesBackFiftyFramesAfterTheLastTap)
{
    auto egg = Make(3);
    egg->PlayClickAnim();
    EXPECT_TRUE(egg->ClickCopy()->ActiveSelf());
    EXPECT_FALSE(egg->SpriteShown());
    Run(30);
    egg->PlayClickAnim();
    Run(30); // the first tap's finish is dropped
    EXPECT_FALSE(egg->SpriteShown());
    Run(25);
    EXPECT_TRUE(egg->SpriteShown());
    EXPECT_FALSE(egg->ClickCopy()->ActiveSelf());
}

TEST_F(LuckyEggViewTest, HitsCrackThenTheBreakRemovesTheRoot)
{
    auto egg = Make(2);
    egg->PlayDestroy(2, 1);
    EXPECT_EQ(egg->Level(), 1);
    EXPECT_NE(egg->GetView(), nullptr);
    egg->PlayDestroy(1, 3);
    EXPECT_EQ(egg->GetView(), nullptr);
}

// The egg falls through producers and portals: its root carries the egg sprite, which the
// opening's mask clips while it passes.
TEST_F(LuckyEggViewTest, EggSpriteOnTheRootIsMaskedInAnOpening)
{
    auto egg = Make(2);
    auto* sprite = egg->GetView()->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SortingOrder(), 200);
    egg->SetBaseViewIntoMask(4);
    EXPECT_EQ(sprite->MaskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sprite->SortingOrder(), 12);
    egg->SetBaseViewOutMask();
    EXPECT_EQ(sprite->MaskInteraction(), Platform::SpriteMaskInteraction::None);
}

} // namespace
} // namespace Testing
