// Butterfly balloon lines (a balloon's own and those a level lays between balloons) and hits;
// donut hit states and tap wobbles.

#include "ViewTestSupport.h"
#include "match/commands/blockers/DestroyButterflyCommand.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::FishPoleDir;

class GroupBlockerViewTest : public ViewTest
{
};

TEST_F(GroupBlockerViewTest, BalloonLinesSitOnTheirSidesAndGoOneByOne)
{
    Build("balloon3 R");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    auto* lines = item.AddComponent<ButterflyLine>();
    lines->SetDir(FishPoleDir::Top);
    lines->SetDir(FishPoleDir::Right);
    BlockerButterflyView balloon(item, view->RootParent());
    ASSERT_NE(balloon.Line(FishPoleDir::Top), nullptr);
    ASSERT_NE(balloon.Line(FishPoleDir::Right), nullptr);
    // from the balloon on its cell's centre to the cell's edge
    EXPECT_FLOAT_EQ(balloon.Line(FishPoleDir::Top)->LocalPosition().y, 0.48f);
    EXPECT_FLOAT_EQ(balloon.Line(FishPoleDir::Right)->LocalPosition().x, 0.51f);
    EXPECT_EQ(balloon.Line(FishPoleDir::Left), nullptr);
    balloon.DestroyGroupLine(FishPoleDir::Right);
    EXPECT_EQ(balloon.Line(FishPoleDir::Right), nullptr);
    EXPECT_NE(balloon.Line(FishPoleDir::Top), nullptr);
}

TEST_F(GroupBlockerViewTest, BalloonHitPlaysItsLevelStepAndTheLastLeavesAnEmptyRoot)
{
    Build("balloon3 R");
    BlockerButterflyView balloon(*fixture->Board().GetItem(0, 0), view->RootParent());
    balloon.PlayDestroy(3, 1);
    EXPECT_EQ(balloon.Skeleton()->CurrentAnimationName(), "xiaochu03_02");
    balloon.PlayDestroy(2, 2);
    EXPECT_EQ(balloon.Skeleton(), nullptr);
    EXPECT_NE(balloon.GetView(), nullptr);
}

TEST_F(GroupBlockerViewTest, WobblesEndBackAtRest)
{
    Build("R Y");
    ItemData& item = *fixture->Board().GetItem(0, 0);
    item.SetItemType(Orvik::Constant::ItemType::Donut);
    BlockerDonutView donut(item, view->RootParent());
    Platform::SceneObject* go = donut.GetView()->Find("static");
    ASSERT_NE(go, nullptr);
    for (int wobble = 0; wobble < 3; ++wobble)
    {
        donut.PlayWobble(wobble);
        Run(static_cast<int>(donut.WobbleLength(wobble) * 60.0f) + 4);
        EXPECT_NEAR(go->LocalScale().x, 1.0f, 1e-3f) << wobble;
        EXPECT_NEAR(go->LocalPosition().y, 0.0f, 1e-3f) << wobble;
    }
    donut.PlayOtherDestroyAnim();
    const std::string state = go->GetComponent<Platform::Animator>()->CurrentState().name;
    EXPECT_TRUE(state == "hit1" || state == "hit2") << state;
}

// The line a level lays over the cells between two balloons is drawn on the board over those
// cells, each cell's piece on its middle and turned across, and goes when the pair does.
TEST_F(GroupBlockerViewTest, ALineBetweenBalloonsLiesOverItsCellsAndGoesWithThem)
{
    fixture = std::make_unique<BoardFixture>("balloon1 R Y balloon1");
    BoardContext& board = fixture->Board();
    for (int column : {1, 2})
    {
        auto* line = board.GetItem(0, column)->AddComponent<ButterflyLine>();
        line->SetDir(FishPoleDir::Right);
        line->AddGroup({0, 3});
        board.ButterflyGroupList.push_back({0, 3});
    }
    board.SetButterflyGroupDic();
    view = std::make_unique<BoardView>(board);
    board.SetView(view.get());
    view->InitView();
    // the balloons' cells hold no line of the board's: a balloon draws its own
    EXPECT_EQ(view->ButterflyLineAt(0), nullptr);
    EXPECT_EQ(view->ButterflyLineAt(3), nullptr);
    for (int column : {1, 2})
    {
        SCOPED_TRACE(column);
        Platform::SceneObject* line = view->ButterflyLineAt(column);
        ASSERT_NE(line, nullptr);
        const Vector3 centre = BoardView::CalcViewPos(column);
        EXPECT_NEAR(line->LocalPosition().x, centre.x, 1e-5f);
        EXPECT_NEAR(line->LocalPosition().y, centre.y, 1e-5f);
        ASSERT_EQ(line->ChildCount(), 1);
        EXPECT_FLOAT_EQ(line->Child(0)->LocalEulerAngles().z, 90.0f);
    }
    Platform::SceneObject* lines = view->RootParent()->Find("ButterflyLines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->ChildCount(), 4); // the two cells' and an end under each balloon
    DestroyButterflyCommand pop(3, 1, 1);
    pop.Run(board);
    EXPECT_EQ(view->ButterflyLineAt(1), nullptr);
    EXPECT_EQ(view->ButterflyLineAt(2), nullptr);
    Run(1);
    EXPECT_EQ(lines->ChildCount(), 0);
}

} // namespace
} // namespace Testing
