// Black bag: the glow that replaces the old one 0.2 s after a hit, no glow once closed,
// and taps on a closed bag reaching only its back half.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class BlackBagViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerBlackBagView> Make()
    {
        Build("bag1 R");
        return std::make_unique<BlockerBlackBagView>(*fixture->Board().GetItem(0, 0), view->RootParent());
    }
};

TEST_F(BlackBagViewTest, HitGlowsAfterAFifthOfASecondAndReplacesTheOldGlow)
{
    auto bag = Make();
    bag->PlayChangeState(1);
    EXPECT_EQ(bag->Front()->CurrentAnimationName(), "da_01");
    EXPECT_EQ(bag->Back()->CurrentAnimationName(), "da_01");
    EXPECT_EQ(bag->GlowCount(), 0u);
    Run(14);
    EXPECT_EQ(bag->GlowCount(), 1u);
    bag->PlayChangeState(2);
    Run(14);
    EXPECT_EQ(bag->GlowCount(), 1u); // the old glow went in the same step
    bag->PlayChangeState(3);
    Run(14);
    EXPECT_EQ(bag->GlowCount(), 0u);
}

TEST_F(BlackBagViewTest, BagClosedBeforeTheGlowStepGetsNoGlow)
{
    auto bag = Make();
    bag->PlayChangeState(1);
    bag->PlayDestroy();
    Run(14);
    EXPECT_EQ(bag->GlowCount(), 0u);
    EXPECT_TRUE(bag->IsClose());
}

TEST_F(BlackBagViewTest, TapOnAClosedBagPlaysOnlyTheBackHalf)
{
    auto bag = Make();
    bag->PlayDestroy();
    fixture->Board().GetItem(0, 0)->GetComponent<Blocker>()->Level = 0;
    bag->PlayClickAnim();
    EXPECT_EQ(bag->Back()->CurrentAnimationName(), "Close_Click");
    EXPECT_EQ(bag->Front()->CurrentAnimationName(), "");
    bag->PlayIdleAnim(); // a closed bag ignores idle calls once both halves rest closed
}

} // namespace
} // namespace Testing
