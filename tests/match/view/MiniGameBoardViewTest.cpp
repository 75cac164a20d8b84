// The mini-game board moves into its screen's free band when that screen opens.

#include "match/view/MiniGameBoardView.h"

#include "ViewTestSupport.h"
#include "match/session/SessionEvents.h"
#include "match/view/BoardAutoScaler.h"

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;

class MiniGameBoardViewTest : public ViewTest
{
};

// The width stays at 640 while the height runs from 960 to 2340, and the centre is 241 each time,
// so the result must not depend on the screen height.
TEST_F(MiniGameBoardViewTest, BandCentreIsTheSameOnEveryScreen)
{
    for (float h : {960.0f, 1136.0f, 1386.0f, 2340.0f})
        EXPECT_FLOAT_EQ(MiniGameBoardView::BandCentreY(640.0f, h), 241.0f) << h;
}

TEST_F(MiniGameBoardViewTest, OnlyTheMiniGameScreenMovesTheBoard)
{
    fixture = std::make_unique<BoardFixture>("R Y");
    MiniGameBoardView board(fixture->Board());
    fixture->Board().SetView(&board);
    board.InitView();
    // InitView leaves the board listening for screens that open, and the move below depends on
    // that.
    ASSERT_TRUE(board.IsListening());
    Platform::SceneObject* root = board.RootParent();

    fixture->Events().FireNow(this, BoardOpenUISuccessEventArgs::Create(BoardUIName::GameView));
    EXPECT_TRUE(board.IsListening());
    EXPECT_FLOAT_EQ(root->Position().y, 0.0f);

    // The matching name moves the root and ends the listening, so the move happens once.
    fixture->Events().FireNow(this, BoardOpenUISuccessEventArgs::Create(MiniGameBoardView::MiniGameViewName));
    EXPECT_FALSE(board.IsListening());
    EXPECT_FLOAT_EQ(root->Position().y, -MiniGameBoardView::CanvasToWorldY(241.0f) - BoardAutoScaler::GetOffsetY());
    // The view is a local that dies before the fixture, so the context must let go of its pointer
    // first.
    fixture->Board().SetView(nullptr);
}

} // namespace
} // namespace Testing
