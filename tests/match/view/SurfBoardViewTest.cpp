// Surf board: boards go front first, the rope of a tall stack breaks on its first hit,
// the last hit breaks the box and the view removes itself when that animation ends.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <cmath>
#include <vector>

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

// A short stack stands across the 2x2, its first board over the left column and its last over
// the right, never heaped in one cell.
TEST_F(SurfBoardViewTest, AShortStackStandsAcrossTheBlock)
{
    for (const int level : {2, 3})
    {
        SCOPED_TRACE(level);
        auto surf = Make(level);
        // the root stands on the top-left cell, the block's centre half a cell right and down
        const Platform::Vector3 centre = surf->GetView()->TransformPoint({0.5f, -0.5f, 0.0f});
        std::vector<float> xs;
        for (const Platform::SceneObject* child : surf->GetView()->Children())
            if (child->Name().starts_with("SurfBoard_")) xs.push_back(child->Position().x - centre.x);
        ASSERT_EQ(xs.size(), static_cast<size_t>(level));
        EXPECT_LT(xs.front(), -0.4f); // over the left column
        EXPECT_GT(xs.back(), 0.4f);   // over the right one
        for (const float x : xs)
            EXPECT_LT(std::abs(x), 0.75f); // inside the block
    }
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
