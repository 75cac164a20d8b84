// The rocket pair of a row or column special: pooled effect, rockets and trails, apart by a
// third of a cell per frame, all back in the pool when the 60 frames are over.

#include "ViewTestSupport.h"
#include "match/view/effects/BoardEffect.h"
#include "platform/engine/Render.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Follows one rocket pair from its launch until its objects are back in the pool. The effect adds
// a command to the board, and the test advances that command by hand, so no engine time passes.
// Counts are taken relative to the start because the pool is shared.
class RocketFlightTest : public ViewTest
{
};

TEST_F(RocketFlightTest, RocketsFlyApartAndGoBackToThePool)
{
    for (bool isCol : {false, true})
    {
        SCOPED_TRACE(isCol);
        Build("R Y R\nY R Y");
        BoardContext& board = fixture->Board();
        BoardEffectPool& pool = BoardEffectPool::Instance();
        const size_t before = pool.HandedOutCount();
        const Vector3 at = BoardView::CalcViewPos(4);
        // The column version takes the cell and finds the place itself, the row version is given
        // the position; both must end up at the same x.
        if (isCol)
            BoardEffect::PlayColEffect(board, 4);
        else
            BoardEffect::PlayRow(board, view->RootParent(), at);
        ASSERT_EQ(board.GetMatchOtherCommands().size(), 1u);
        // The effect, its two rockets and a trail for each.
        EXPECT_EQ(pool.HandedOutCount(), before + 5);

        Platform::SceneObject* effect = view->RootParent()->Child(view->RootParent()->ChildCount() - 1);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->LocalPosition().x, at.x);
        // A column is the row effect turned by 90 degrees. The rockets still move along the
        // effect's own x axis, so the checks below serve both directions.
        EXPECT_NEAR(effect->LocalEulerAngles().z, isCol ? 90.0f : 0.0f, 1e-3f);
        ASSERT_EQ(effect->ChildCount(), 2);
        Platform::SceneObject* left = effect->Child(0);
        Platform::SceneObject* right = effect->Child(1);
        auto* sprite = left->GetComponent<Platform::SpriteRenderer>();
        EXPECT_EQ(sprite->SortingLayerName(), "Effect");
        EXPECT_EQ(sprite->SortingOrder(), 54);
        EXPECT_EQ(left->ChildCount(), 1); // its trail
        const float y = left->LocalPosition().y;

        for (int frame = 1; frame <= 60; ++frame)
            board.RunMatchOtherCommand();
        // A third of a cell in each of 60 frames makes 20.
        EXPECT_NEAR(left->LocalPosition().x, -20.0f, 1e-4f);
        EXPECT_NEAR(right->LocalPosition().x, 20.0f, 1e-4f);
        EXPECT_FLOAT_EQ(left->LocalPosition().y, y);
        EXPECT_EQ(pool.HandedOutCount(), before + 5);
        // The 61st run hands the objects back, the 62nd takes the finished command off the list.
        board.RunMatchOtherCommand();
        EXPECT_EQ(pool.HandedOutCount(), before);
        board.RunMatchOtherCommand();
        EXPECT_TRUE(board.GetMatchOtherCommands().empty());
        view.reset();
        fixture.reset();
    }
}

} // namespace
} // namespace Testing
