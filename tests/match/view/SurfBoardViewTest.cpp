// Surf board: boards go front first, the rope of a tall stack breaks on its first hit,
// the last hit breaks the box and the view removes itself when that animation ends.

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

class SurfBoardViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerSurfBoardView> Make(int level)
    {
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::SurfBoard);
        item.AddComponent<Blocker>(level);
        return std::make_unique<BlockerSurfBoardView>(item, view->RootParent());
    }
};

TEST_F(SurfBoardViewTest, BoardsGoFrontFirst)
{
    auto surf = Make(3);
    ASSERT_EQ(surf->BoardCount(), 3u);
    EXPECT_EQ(surf->NextBoardOrder(), 63);
    surf->PlayDestroy(3, 1);
    EXPECT_EQ(surf->NextBoardOrder(), 62);
    surf->PlayDestroy(2, 1);
    EXPECT_EQ(surf->NextBoardOrder(), 61);
}

TEST_F(SurfBoardViewTest, RopeBreaksAloneOnAHitWithoutBoards)
{
    auto surf = Make(11);
    ASSERT_TRUE(surf->Rope()->ActiveSelf());
    surf->PlayDestroy(11, 0);
    EXPECT_EQ(surf->BoardCount(), 10u);
    Run(40);
    EXPECT_FALSE(surf->Rope()->ActiveSelf());
    surf->PlayDestroy(10, 2);
    EXPECT_EQ(surf->BoardCount(), 8u);
}

TEST_F(SurfBoardViewTest, LastHitTakesEveryBoardAndTheBoxThenTheView)
{
    auto surf = Make(4);
    surf->PlayDestroy(4, 4);
    EXPECT_EQ(surf->BoardCount(), 0u);
    EXPECT_NE(surf->GetView(), nullptr);
    Run(40); // the box-break animation ends
    EXPECT_EQ(surf->GetView(), nullptr);
}

TEST_F(SurfBoardViewTest, TapsWithinASecondPlayOneAnimation)
{
    auto surf = Make(3);
    surf->PlayClickAnim();
    EXPECT_TRUE(surf->IsClick());
    Run(30);
    EXPECT_TRUE(surf->IsClick());
    Run(32);
    EXPECT_FALSE(surf->IsClick());
}

} // namespace
} // namespace Testing
