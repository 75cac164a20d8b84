// The player's taps reach the blocker views through the swap operation: a press and
// release on one cell plays the tap of what lies there; a drag that swaps stops it.

#include "ViewTestSupport.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/operation/Operations.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class TapDispatchTest : public ViewTest
{
protected:
    void BuildWithPointer(std::string_view grid)
    {
        helper = std::make_unique<LevelHelperBridge>(ReplayExecutor::Instance());
        input = std::make_unique<SessionInputService>(pointer, *helper);
        BoardFixtureOptions options;
        options.input = input.get();
        Build(grid, options);
        swap = std::make_unique<SwapOperation>(OperationEnv{fixture->Board(), *helper, pointer});
        swap->OnEnter();
    }
    void Frame(bool down, bool up, Int2 cell)
    {
        pointer.down = down;
        pointer.up = up;
        pointer.cell = cell;
        pointer.realTime += 1.0;
        swap->OnUpdate();
        pointer.EndFrame();
    }
    void Tap(Int2 cell)
    {
        Frame(true, false, cell);
        Frame(false, true, cell);
    }
    Platform::SkeletonAnimation* FlowerSkeleton()
    {
        return static_cast<BlockerFlowerView*>(view->GetItemView(0, 0)->GetLayer(ViewLayer::Item))->Skeleton();
    }

    SessionPointer pointer;
    std::unique_ptr<LevelHelperBridge> helper;
    std::unique_ptr<SessionInputService> input;
    std::unique_ptr<SwapOperation> swap;
};

TEST_F(TapDispatchTest, PressAndReleaseOnABlockerPlaysItsTap)
{
    BuildWithPointer("flower2 R\nY G");
    // the flower holds its level's look until it is tapped
    EXPECT_EQ(FlowerSkeleton()->CurrentAnimationName(), "click_02");
    EXPECT_EQ(FlowerSkeleton()->TimeScale(), 0.0f);
    Tap(Int2(0, 0));
    EXPECT_EQ(FlowerSkeleton()->CurrentAnimationName(), "click_02");
    EXPECT_EQ(FlowerSkeleton()->TimeScale(), 1.0f);
    EXPECT_FALSE(swap->HasResult()); // feedback only: no operation
}

TEST_F(TapDispatchTest, NoTapWhenReleasedElsewhereOrTapsAreOff)
{
    BuildWithPointer("flower2 R\nY G");
    Frame(true, false, Int2(0, 0));
    Frame(false, true, Int2(1, 1)); // not a neighbour in a row or column: no drag either
    EXPECT_EQ(FlowerSkeleton()->TimeScale(), 0.0f);
    fixture->Board().IsClickChess = false;
    Tap(Int2(0, 0));
    EXPECT_EQ(FlowerSkeleton()->TimeScale(), 0.0f);
}

TEST_F(TapDispatchTest, ASwapStopsTheTapOfALevelledBlocker)
{
    BuildWithPointer("pony2 R\nY G");
    auto* pony = static_cast<BlockerPonyView*>(view->GetItemView(0, 0)->GetLayer(ViewLayer::Item));
    Tap(Int2(0, 0));
    EXPECT_TRUE(pony->IsPlayingClick());
    Frame(true, false, Int2(0, 0));
    Frame(false, false, Int2(0, 1));
    ASSERT_TRUE(swap->HasResult());
    EXPECT_FALSE(pony->IsPlayingClick());
}

} // namespace
} // namespace Testing
