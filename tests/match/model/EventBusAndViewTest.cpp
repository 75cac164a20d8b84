/*
 * Checks how the board's event bus delivers events and gives them back to their pool, and what the
 * headless view answers for collectors and candle colours. The bus tests subscribe lambdas under
 * an owner pointer, then either deliver at once with FireNow or queue with Fire and FireDelay and
 * drain with DispatchQueued. The view tests place components on a small fixture board and query
 * the view through its cells.
 */
#include "BoardFixture.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;

TEST(LocalBoardEventBusTest, QueuedEventsRaisedDuringDispatchArriveInTheSameLoop)
{
    LocalBoardEventBus bus;
    std::vector<int> order;
    bus.Subscribe(BonusFireEventArgs::EventId, &order, 1,
                  [&](const void*, const BoardEventArgs&)
                  {
                      order.push_back(1);
                      // This event joins the queue while the queue is being drained. The single
                      // DispatchQueued below must still deliver it, so the drain cannot stop at
                      // the number of events it found at the start.
                      bus.Fire(nullptr, MatchTipsCompleteEventArgs::Create());
                  });
    bus.Subscribe(MatchTipsCompleteEventArgs::EventId, &order, 2,
                  [&](const void*, const BoardEventArgs&) { order.push_back(2); });
    bus.Fire(nullptr, BonusFireEventArgs::Create());
    bus.DispatchQueued();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(LocalBoardEventBusTest, AtMostOneDelayedEventPerDispatch)
{
    LocalBoardEventBus bus;
    int delivered = 0;
    bus.Subscribe(SkipBonusAnimationEventArgs::EventId, &delivered, 1,
                  [&](const void*, const BoardEventArgs&) { ++delivered; });
    bus.FireDelay(nullptr, SkipBonusAnimationEventArgs::Create(), 1);
    // Both events carry the same delay, yet each dispatch lets one through. The second is held
    // back for the next dispatch, not lost.
    bus.FireDelay(nullptr, SkipBonusAnimationEventArgs::Create(), 1);
    bus.DispatchQueued();
    EXPECT_EQ(delivered, 1);
    bus.DispatchQueued();
    EXPECT_EQ(delivered, 2);
}

TEST(LocalBoardEventBusTest, HandlerRemovedBeforeItsTurnIsNotCalled)
{
    LocalBoardEventBus bus;
    int second = 0;
    int owner = 0;
    // The first handler removes the second one's owner in the middle of the delivery, so the bus
    // must notice the removal before it makes the next call. The two subscriptions use different
    // owners, which is why one handler remains at the end.
    bus.Subscribe(HidePropsEventArgs::EventId, &bus, 1,
                  [&](const void*, const BoardEventArgs&) { bus.UnsubscribeAll(&owner); });
    bus.Subscribe(HidePropsEventArgs::EventId, &owner, 1, [&](const void*, const BoardEventArgs&) { ++second; });
    bus.FireNow(nullptr, HidePropsEventArgs::Create());
    EXPECT_EQ(second, 0);
    EXPECT_EQ(bus.HandlerCount(HidePropsEventArgs::EventId), 1u);
}

// Every path an event can take ends with it back in its pool.
TEST(LocalBoardEventBusTest, EveryEventGoesBackToItsPool)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
    };
    // Each case lets go of its events before its lambda returns. In the last one nothing is
    // dispatched, so the bus itself has to release both the queued and the delayed event when it
    // is destroyed.
    const Case cases[] = {
        {.name = "created and dropped unpublished", .run = [] { auto e = BoardOnlyDragEventArgs::Create(true); }},
        {.name = "fired now",
         .run = [] { LocalBoardEventBus().FireNow(nullptr, BoardOnlyDragEventArgs::Create(true)); }},
        {.name = "queued and dispatched",
         .run =
             []
         {
             LocalBoardEventBus bus;
             bus.Fire(nullptr, BoardOnlyDragEventArgs::Create(true));
             bus.DispatchQueued();
         }},
        {.name = "queued on a bus that is gone before dispatch",
         .run =
             []
         {
             LocalBoardEventBus bus;
             bus.Fire(nullptr, BoardOnlyDragEventArgs::Create(true));
             bus.FireDelay(nullptr, BoardOnlyDragEventArgs::Create(true), 3);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The count is shared by the whole process and may include events held elsewhere, so the
        // test compares it with its earlier value instead of zero.
        const int32_t outBefore = Platform::ReferencePool::UnreleasedCount();
        c.run();
        EXPECT_EQ(Platform::ReferencePool::UnreleasedCount(), outBefore);
    }
}

TEST(LocalBoardEventBusTest, ADroppedEventIsHandedOutAgainCleared)
{
    const BoardOnlyDragEventArgs* dropped = nullptr;
    {
        auto e = BoardOnlyDragEventArgs::Create(true);
        dropped = e.get();
    }
    // TakeBoardEvent is given no field values, so IsDrag shows the state the pool left behind. The
    // old pointer is used only for its address, since its owner has already let the event go.
    auto next = TakeBoardEvent<BoardOnlyDragEventArgs>();
    EXPECT_EQ(next.get(), dropped);
    EXPECT_FALSE(next->IsDrag);
}

TEST(HeadlessBoardViewTest, CollectorsAnswerLikeTheDrawnViews)
{
    Testing::BoardFixture f("R . . . . . . . .\n R");
    BoardContext& board = f.Board();
    // Rows are nine cells wide, so cell 9 is the first cell of the second row, where the second R
    // stands.
    board.GetItem(9)->AddComponent<CollectBlocker>(3, Constant::BoardColorType::Red, 1, 9, 0);
    board.GetBoard(0)->AddComponent<CurtainBlocker>(2, Constant::BoardColorType::Red, 1, 0, 1, 1);
    IItemView* shovelCell = f.View()->GetView(9);
    ASSERT_NE(shovelCell, nullptr);
    ASSERT_NE(shovelCell->GetBaseController(), nullptr);
    EXPECT_EQ(shovelCell->GetBaseController()->Kind(), ViewControllerKind::BlockerShovelView);
    IViewController* curtain = f.View()->GetView(0)->GetOtherLayerController(ViewLayer::Upper);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->Kind(), ViewControllerKind::BlockerCurtainView);
    // The curtain's icon at rest: below the rope's top (0.4 over the cell centre) by the
    // first segment and the four more of a one-row curtain (0.13 each) and 0.36.
    const Vector3 at = curtain->GetTargetPosition();
    // Cell 0 lies four columns left of the middle of the 9 by 11 board and five rows above it. The
    // height comes to 5 + 0.4 - 0.65 - 0.36 = 4.39 over offsetY.
    EXPECT_FLOAT_EQ(at.x, BoardContext::offsetX - 4.0f);
    EXPECT_NEAR(at.y, BoardContext::offsetY + 5.0f + 0.4f - 5 * 0.13f - 0.36f, 1e-5f);
    // Valid cells end at 98, so 99 has no view at all, whereas an empty cell inside the board has
    // a view without a base controller.
    EXPECT_EQ(f.View()->GetView(99), nullptr);
    EXPECT_EQ(f.View()->GetView(1)->GetBaseController(), nullptr); // empty cell
}

TEST(HeadlessBoardViewTest, CandleColourIsDrawnFromTheBoardLikeTheDrawnView)
{
    Testing::BoardFixture f("R");
    auto& needs = f.Board().CandleHolderColorDic.GetOrAdd(0);
    needs.Add(Constant::BoardColorType::Red, 0);
    needs.Add(Constant::BoardColorType::Blue, 1);
    // Random has to settle on a colour that is still needed. Red needs 0 and Blue needs 1, so Blue
    // is taken and falls to 0; the next request finds nothing needed and gets Random back.
    f.View()->GetView(0)->PlayCollectAnim(f.Board(), 0, Constant::BoardColorType::Random);
    EXPECT_EQ(*needs.Find(Constant::BoardColorType::Blue), 0);
    EXPECT_EQ(f.Board().TakeCandleColor(0, Constant::BoardColorType::Random), Constant::BoardColorType::Random);
}

TEST(BoardEventArgsTest, ClearedCollectEventNamesNoBoard)
{
    Testing::BoardFixture f("R");
    auto e = ActivityCollectEventArgs::Create(3, 4, Constant::BoardColorType::Red, &f.Board());
    // A pooled event can outlive the board it was raised for, so clearing must drop the pointer as
    // well as the numbers.
    e->Clear();
    EXPECT_EQ(e->context, nullptr);
    EXPECT_EQ(e->num, 0);
}
