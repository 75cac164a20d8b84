/*
 * Plays the falling rules on small text boards and checks where pieces end up, which cells stay
 * reserved and which steps are queued. The geometry tests look at the columns and sources that
 * BuildFallingHelpData derives from the board, so tests that add portals or blockers by hand call
 * it again first. In the movement tests Check queues steps and Run advances them, through lists
 * and maps held by the board. Some tests call the two separately, because a release made in Run is
 * only seen by the next Check.
 */
#include "match/model/rules/FallingSystem.h"

#include "../../../support/LogCapture.h"
#include "RulesTestSupport.h"
#include "match/model/rules/FallingCommands.h"
#include "match/model/rules/FallingTypes.h"
#include "match/model/rules/ItemTempStableSystem.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;

namespace
{
int I(int row, int col)
{
    return row * 9 + col;
}

void Portal(BoardContext& board, int enter, int exit)
{
    board.GetBoard(enter)->AddComponent<PortalEnter>()->PairIndex = exit;
    board.GetBoard(exit)->AddComponent<PortalExit>()->PairIndex = enter;
}

BoardColorType ColorAt(BoardContext& board, int cell)
{
    const Color* c = board.GetItem(cell)->GetComponent<Color>();
    // Random stands for no colour, so comparing an empty cell with a real colour fails instead of
    // reading through a null pointer.
    return c ? c->Value : BoardColorType::Random;
}

FallingSourceType Source(BoardContext& board, int cell)
{
    return board.FallingSourceList[static_cast<size_t>(cell)];
}
} // namespace

TEST(FallingGeometryTest, ColumnsSplitAtBlockersAndPortals)
{
    RuleBoard b(R"(
        . . .
        box1 . .
        . . .
        . . .
        # . .
    )");
    BoardContext& board = b.Board();
    Portal(board, I(1, 1), I(3, 2));
    FallingSystem::BuildFallingHelpData(board);
    // Column 0: rows 0 | 2-3 (split by the box). Column 1: rows 0-1 (ends at the entrance) | 2-4.
    // Column 2: rows 0-2 | 3-4 (the exit starts a column).
    std::vector<std::pair<int, int>> columns;
    for (const auto& fc : board.FallingColumns)
        columns.emplace_back(fc->StartIndex(), fc->Length());
    // Pairs of start cell and length, in ascending order of start cell: 0, 1, 2, 18, 19, 29.
    const std::vector<std::pair<int, int>> expected = {{I(0, 0), 1}, {I(0, 1), 2}, {I(0, 2), 3},
                                                       {I(2, 0), 2}, {I(2, 1), 3}, {I(3, 2), 2}};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(Source(board, I(1, 0)), FallingSourceType::None); // blocked
    // The exit is fed by its portal and by the open upper left cell, row 2, column 1; there is no
    // column to its right.
    EXPECT_EQ(Source(board, I(3, 2)), FallingSourceType::PortalLeft);
    EXPECT_EQ(Source(board, I(2, 1)), FallingSourceType::Right); // below an entrance: only the upper right
    EXPECT_EQ(Source(board, I(2, 0)), FallingSourceType::None);  // upper right is the entrance
    EXPECT_EQ(Source(board, I(1, 2)), FallingSourceType::UpLeft);
}

TEST(FallingGeometryTest, OnlyTopmostProducerOfAColumnProduces)
{
    RuleBoard b(R"(
        .+producer
        .
        .+producer
        .
    )");
    BoardContext& board = b.Board();
    EXPECT_EQ(Source(board, I(0, 0)), FallingSourceType::Product);
    // Row 2 carries a producer too, but it has an open cell above it and is fed from there.
    EXPECT_EQ(Source(board, I(2, 0)), FallingSourceType::Up);
}

TEST(FallingGeometryTest, ProducerOnAnOpenExitIsProductPortal)
{
    RuleBoard b(R"(
        . .
        . .+producer
    )");
    BoardContext& board = b.Board();
    Portal(board, I(0, 0), I(1, 1));
    FallingSystem::BuildFallingHelpData(board);
    EXPECT_EQ(Source(board, I(1, 1)), FallingSourceType::ProductPortal);
    board.GetItem(0, 0)->SetItemType(Constant::ItemType::Box);
    board.GetItem(0, 0)->AddComponent<Blocker>(1);
    // With a box on the entrance the portal brings nothing, so the rebuilt source keeps only the
    // producer.
    FallingSystem::BuildFallingHelpData(board);
    EXPECT_EQ(Source(board, I(1, 1)), FallingSourceType::Product);
}

TEST(FallingGeometryTest, ColumnStabilityForSwaps)
{
    RuleBoard b(R"(
        R
        Y
        B
        .
    )");
    BoardContext& board = b.Board();
    EXPECT_FALSE(FallingSystem::CheckItemFallingColumnStable(board, 0, 0)); // empty cell below
    // Fills the gap by hand, so no fall takes part and the next checks depend only on the statuses
    // set below.
    board.GetItem(3, 0)->SetItemType(Constant::ItemType::Base);
    board.GetItem(3, 0)->AddComponent<Color>(BoardColorType::Green);
    board.GetItem(2, 0)->AddStatus(ItemStatusType::WaitFalling);
    EXPECT_TRUE(FallingSystem::CheckItemFallingColumnStable(board, 0, 0));
    // WaitFalling on row 2 left the column stable; TempStable on row 1, a piece still settling,
    // does not.
    board.GetItem(1, 0)->AddStatus(ItemStatusType::TempStable);
    EXPECT_FALSE(FallingSystem::CheckItemFallingColumnStable(board, 0, 0));
}

TEST(FallingTest, PieceFallsToTheBottomAndBecomesACheckPoint)
{
    RuleBoard b(R"(
        R
        .
        .
    )");
    BoardContext& board = b.Board();
    RunFallingUntilStable(board);
    EXPECT_TRUE(board.GetItem(0, 0)->IsEmpty());
    EXPECT_EQ(ColorAt(board, I(2, 0)), BoardColorType::Red);
    // Settling is over too, not just the fall: the status is back to None, the Falling component
    // is gone and no reservation is left, while the landed cell is listed once for matching.
    EXPECT_EQ(board.GetItem(2, 0)->GetStatus(), ItemStatusType::None);
    EXPECT_FALSE(board.GetItem(2, 0)->HasComponent<Falling>());
    EXPECT_EQ(board.MatchCheckPoints, std::vector<int>{I(2, 0)});
    EXPECT_EQ(board.FallingItemIndex, std::vector<int>{I(2, 0)});
    EXPECT_EQ(board.FallingStateMap.Count(), 0u);
}

TEST(FallingTest, EachSettledCellIsListedOnceWhateverClearedTheList)
{
    RuleBoard b(R"(
        R Y
        G B
    )");
    BoardContext& board = b.Board();
    ItemTempStableSystem::SetFallingItemIndex(board, I(1, 0));
    ItemTempStableSystem::SetFallingItemIndex(board, I(0, 1));
    // Listing row 1, column 0 a second time adds nothing, and its place from the first call stays.
    ItemTempStableSystem::SetFallingItemIndex(board, I(1, 0));
    EXPECT_EQ(board.FallingItemIndex, (std::vector<int>{I(1, 0), I(0, 1)}));
    // Cleared from outside, as a fresh cycle's set-up does: the cells come back once each.
    board.FallingItemIndex.clear();
    // A duplicate mark kept apart from the list would outlive the clear and keep row 0, column 1
    // from being listed again.
    ItemTempStableSystem::SetFallingItemIndex(board, I(0, 1));
    ItemTempStableSystem::SetFallingItemIndex(board, I(0, 1));
    ItemTempStableSystem::SetFallingItemIndex(board, I(1, 1));
    ItemTempStableSystem::SetFallingItemIndex(board, I(1, 1));
    EXPECT_EQ(board.FallingItemIndex, (std::vector<int>{I(0, 1), I(1, 1)}));
}

TEST(FallingTest, SourceOfAFallFromRestIsNotRefilledAtOnce)
{
    RuleBoard b(R"(
        Y
        R
        .
    )");
    BoardContext& board = b.Board();
    StepFalling(board); // R starts to fall into row 2; row 1 is reserved
    // The piece's data moves to the target cell at the start of the fall, so row 1 is empty by
    // now; only the reservation keeps Y from entering it.
    EXPECT_TRUE(FallingSystem::IsFallingState(board, I(1, 0)));
    EXPECT_FALSE(board.GetItem(0, 0)->IsEmpty());
    StepFalling(board); // the second step of R's command releases row 1, after this frame's check
    EXPECT_FALSE(FallingSystem::IsFallingState(board, I(1, 0)));
    EXPECT_FALSE(board.GetItem(0, 0)->IsEmpty());
    StepFalling(board); // now Y follows
    EXPECT_TRUE(board.GetItem(0, 0)->IsEmpty());
}

TEST(FallingTest, ProducerFillsItsColumnFromTheSeed)
{
    auto run = [](int seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        RuleBoard b(R"(
            .+producer
            .
            .
        )",
                    options);
        RunFallingUntilStable(b.Board());
        return b.Describe();
    };
    const std::string first = run(7);
    EXPECT_EQ(first, run(7));
    // Two empty boards would also compare equal, so a separate board shows that all three cells
    // really get pieces.
    RuleBoard check(".+producer\n.\n.");
    RunFallingUntilStable(check.Board());
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(check.Board().GetItem(row, 0)->IsEmpty()) << row;
}

TEST(FallingTest, ProducerWaitsAFrameAfterItsPieceLanded)
{
    RuleBoard b(".+producer");
    BoardContext& board = b.Board();
    int frames = 0;
    // The new piece starts in the producer's own cell, so the loop runs while that cell is still
    // empty or its piece is falling; the frame cap keeps a stuck fall from hanging the test.
    while (board.GetItem(0, 0)->IsEmpty() || board.GetItem(0, 0)->GetStatus() == ItemStatusType::Falling)
    {
        StepFalling(board);
        ASSERT_LT(++frames, 200);
    }
    // Landed: the producer is blocked until its command's End step in the next run.
    EXPECT_TRUE(FallingSystem::IsProducerBlock(board, I(0, 0)));
    // Emptying the cell by hand leaves the producer block as the only thing in the way: Check
    // queues nothing until Run has worked off the End step and lifted it.
    board.GetItem(0, 0)->CleanItemData();
    EXPECT_FALSE(FallingSystem::Check(board));
    FallingSystem::Run(board);
    EXPECT_FALSE(FallingSystem::IsProducerBlock(board, I(0, 0)));
    EXPECT_TRUE(FallingSystem::Check(board));
}

TEST(FallingTest, DiagonalSlideIntoACellUnderABlocker)
{
    RuleBoard b(R"(
        box1 R
        .    Y
    )");
    BoardContext& board = b.Board();
    // The box above closes the straight way, and Y under R keeps R from dropping down its own
    // column, so R slides to the lower left.
    EXPECT_EQ(Source(board, I(1, 0)), FallingSourceType::Right);
    RunFallingUntilStable(board);
    EXPECT_EQ(ColorAt(board, I(1, 0)), BoardColorType::Red);
    EXPECT_TRUE(board.GetItem(0, 1)->IsEmpty());
}

TEST(FallingTest, FallingBlockerNeverSlides)
{
    RuleBoard b(R"(
        box1 coconut1
        .    Y
    )");
    BoardContext& board = b.Board();
    RunFallingUntilStable(board);
    // The same layout as the slide test, but with a coconut in place of R: the gap under the box
    // stays open.
    EXPECT_TRUE(board.GetItem(1, 0)->IsEmpty());
    EXPECT_EQ(board.GetItem(0, 1)->ItemType(), Constant::ItemType::Coconut);
}

TEST(FallingTest, PortalCarriesThePieceToTheExit)
{
    RuleBoard b(R"(
        R .
        . .
    )");
    BoardContext& board = b.Board();
    Portal(board, I(0, 0), I(1, 1));
    FallingSystem::BuildFallingHelpData(board);
    // Plain Portal, with no diagonal part: the upper left cell is the entrance itself, which
    // passes its pieces through the portal only.
    EXPECT_EQ(Source(board, I(1, 1)), FallingSourceType::Portal);
    RunFallingUntilStable(board);
    EXPECT_EQ(ColorAt(board, I(1, 1)), BoardColorType::Red);
    EXPECT_TRUE(board.GetItem(1, 0)->IsEmpty());
    EXPECT_TRUE(board.GetItem(0, 0)->IsEmpty());
}

TEST(FallingTest, PortalChainsThatLoopEndTheWalk)
{
    LogCapture log;
    RuleBoard b(R"(
        . .
        . .
    )");
    BoardContext& board = b.Board();
    // The two portals close a ring: column 0 leaves at row 1 for the top of column 1, and column 1
    // leaves at row 1 for the top of column 0. With every cell empty no piece ends the upward
    // walk, so it has to notice the loop itself and log it.
    Portal(board, I(1, 1), I(0, 0));
    Portal(board, I(1, 0), I(0, 1));
    FallingSystem::BuildFallingHelpData(board);
    EXPECT_FALSE(FallingSystem::IsPortalExitNeedSlide(board, 0, 0));
    EXPECT_FALSE(FallingSystem::Check(board));
    EXPECT_TRUE(log.Contains("loops"));
}

TEST(FallingTest, ExitWithoutEntranceStaysClosed)
{
    LogCapture log;
    RuleBoard b(R"(
        R .
        . .
    )");
    BoardContext& board = b.Board();
    board.GetBoard(I(1, 1))->AddComponent<PortalExit>()->PairIndex = 40; // no entrance there
    FallingSystem::BuildFallingHelpData(board);
    EXPECT_NE(Source(board, I(1, 1)), FallingSourceType::Portal);
    EXPECT_TRUE(log.Contains("no entrance"));
    RunFallingUntilStable(board);
    EXPECT_EQ(ColorAt(board, I(1, 0)), BoardColorType::Red); // straight down; nothing comes out of the exit
    EXPECT_TRUE(board.GetItem(1, 1)->IsEmpty());
}

TEST(FallingTest, TieBetweenTwoDiagonalSourcesIsOneSeededDraw)
{
    auto run = [](int seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        // The middle cell lies under a box, and R and Y rest on B and G, so both can only slide
        // and neither side has precedence.
        RuleBoard b(R"(
            R box1 Y
            B .    G
        )",
                    options);
        RunFallingUntilStable(b.Board());
        return ColorAt(b.Board(), I(1, 1));
    };
    const BoardColorType first = run(3);
    EXPECT_TRUE(first == BoardColorType::Red || first == BoardColorType::Yellow);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run(3), first);
    // Repeats with one seed would also pass with a fixed side, so some seed from 1 to 19 has to
    // pick the other one.
    bool bothSides = false;
    for (int seed = 1; seed < 20 && !bothSides; ++seed)
        bothSides = run(seed) != first;
    EXPECT_TRUE(bothSides);
}

TEST(FallingTest, FollowerStaysOneCellBehind)
{
    RuleBoard b(R"(
        Y
        R
        .
        .
        .
        .
    )");
    BoardContext& board = b.Board();
    for (int frame = 0; frame < 80; ++frame)
    {
        StepFalling(board);
        // Whatever the frame, the two pieces never share a cell.
        int pieces = 0;
        for (int row = 0; row < 6; ++row)
            pieces += board.GetItem(row, 0)->IsEmpty() ? 0 : 1;
        // Fewer than two would mean one piece overwrote the other, more that a move left a copy
        // behind.
        ASSERT_EQ(pieces, 2) << frame;
    }
    EXPECT_EQ(ColorAt(board, I(5, 0)), BoardColorType::Red);
    EXPECT_EQ(ColorAt(board, I(4, 0)), BoardColorType::Yellow);
}

// Each moving piece has one step in the board's list, in the order the check queued them;
// a step that ends leaves the list and the others keep their order.
TEST(FallingTest, EachMovingPieceHasOneStepInQueueOrder)
{
    RuleBoard b(R"(
        . Y
        R .
        . .
        . .
    )");
    BoardContext& board = b.Board();
    // Calls Check alone, so the steps are queued but have not been run yet and their order can be
    // read as queued.
    ASSERT_TRUE(FallingSystem::Check(board));
    auto cells = [&board]
    {
        std::vector<std::pair<int, int>> out;
        for (const FallingStep& step : board.fallingSteps)
            out.emplace_back(step.otherIndex, step.itemIndex);
        return out;
    };
    // Each pair is the cell left and the cell entered: R from row 1 to 2 in column 0, then Y from
    // row 0 to 1 in column 1.
    const std::vector<std::pair<int, int>> queued = {{I(1, 0), I(2, 0)}, {I(0, 1), I(1, 1)}};
    EXPECT_EQ(cells(), queued);
    EXPECT_EQ(board.CountFallingCommand(), 2);
    for (const FallingStep& step : board.fallingSteps)
    {
        EXPECT_EQ(step.kind, FallingStepKind::UpDown);
        EXPECT_STREQ(FallingSteps::Name(step.kind), "FallingUpDownCommand");
    }
    EXPECT_EQ(board.RunFallingCommand(), 2);
    EXPECT_EQ(board.RunFallingCommand(), 2);
    EXPECT_EQ(board.fallingSteps.front().status, CommandStatus::Running);
    int frames = 0;
    while (frames < 200 && StepFalling(board))
    {
        ++frames;
        // Never two steps for one cell: one piece, one step.
        std::set<int> targets;
        for (const FallingStep& step : board.fallingSteps)
            ASSERT_TRUE(targets.insert(step.itemIndex).second) << "frame " << frames << " cell " << step.itemIndex;
    }
    EXPECT_LT(frames, 200);
    EXPECT_EQ(ColorAt(board, I(3, 0)), BoardColorType::Red);
    EXPECT_EQ(ColorAt(board, I(3, 1)), BoardColorType::Yellow);
}

TEST(FallingTest, InterruptedFallReleasesItsCell)
{
    RuleBoard b(R"(
        R
        .
        .
    )");
    BoardContext& board = b.Board();
    StepFalling(board);
    ASSERT_EQ(board.GetItem(1, 0)->GetStatus(), ItemStatusType::Falling);
    // The step is still queued when the explosion marks its piece; Run has to end it and give back
    // the reservation, or the cell would stay closed to later falls.
    board.GetItem(1, 0)->AddStatus(ItemStatusType::BeExploding);
    FallingSystem::Run(board);
    EXPECT_FALSE(FallingSystem::IsFallingState(board, I(1, 0)));
    EXPECT_EQ(board.CountFallingCommand(), 0);
}

// An explosion can clear a falling piece in the frame it reaches it, before the fall is stepped:
// the fall ends there as taken; the empty cell does not land (nothing to bounce or settle), does
// not block its producer and is free for the next fall.
TEST(FallingTest, PieceGoneMidFallEndsItsFall)
{
    struct Case
    {
        const char* name;
        const char* board;
        int cell; // where the piece falls
    };
    // A produced piece first falls into the producer's own cell, so that case watches row 0; a
    // resting piece moves down, so the other watches row 1.
    const Case cases[] = {
        {.name = "out of a producer", .board = ".+producer\n.", .cell = I(0, 0)},
        {.name = "straight down", .board = "R\n.\n.", .cell = I(1, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RuleBoard b(c.board);
        BoardContext& board = b.Board();
        StepFalling(board);
        ASSERT_EQ(board.GetItem(c.cell)->GetStatus(), ItemStatusType::Falling);
        board.GetItem(c.cell)->CleanItemData();
        FallingSystem::Run(board);
        EXPECT_EQ(board.CountFallingCommand(), 0);
        EXPECT_FALSE(FallingSystem::IsFallingState(board, c.cell));
        EXPECT_FALSE(FallingSystem::IsProducerBlock(board, c.cell));
        EXPECT_NE(board.GetItem(c.cell)->GetStatus(), ItemStatusType::TempStable);
    }
}

TEST(FallingTest, CascadeReplaysFromItsSeed)
{
    auto run = [](int seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        RuleBoard b(R"(
            .+producer .+producer .+producer .+producer
            .          box1       .          .
            .          .          .          .
            .          .          .          .
        )",
                    options);
        RunFallingUntilStable(b.Board());
        return b.Describe();
    };
    const std::string first = run(11);
    EXPECT_EQ(run(11), first);
    // Equal replays would also come from ignoring the seed, so a second seed must give a different
    // board.
    EXPECT_NE(run(12), first);
    // Every open cell ends up filled: the cells under the box by diagonal slides.
    RuleBoard check(".+producer .+producer .+producer\n. box1 .\n. . .\n. . .");
    RunFallingUntilStable(check.Board());
    for (int cell : {I(2, 1), I(3, 1), I(3, 0), I(3, 2)})
        EXPECT_FALSE(check.Board().GetItem(cell)->IsEmpty()) << cell;
}

// A move takes the piece and sets its Falling status in one write of the masks: the cells'
// statuses and every kind and status mask end as a take followed by the status request.
TEST(FallingTest, TakeWithAStatusEndsAsTakeThenStatus)
{
    using S = ItemStatusType;
    for (const S from : {S::None, S::TempStable, S::WaitFalling, S::BeMatch, S::Falling, S::ExplodingLock})
    {
        // Two equal boards with one empty cell above R: one takes piece and status in a single
        // call, the other in two.
        RuleBoard once(". \n R");
        RuleBoard twice(". \n R");
        for (RuleBoard* b : {&once, &twice})
            b->Board().GetItem(I(1, 0))->AddStatus(from);
        once.Board().GetItem(I(0, 0))->TakeItemData(*once.Board().GetItem(I(1, 0)), S::Falling);
        ItemData& dest = *twice.Board().GetItem(I(0, 0));
        dest.TakeItemData(*twice.Board().GetItem(I(1, 0)));
        dest.AddStatus(S::Falling);
        for (const int cell : {I(0, 0), I(1, 0)})
            EXPECT_EQ(once.Board().GetItem(cell)->GetStatus(), twice.Board().GetItem(cell)->GetStatus())
                << static_cast<int>(from) << " cell " << cell;
        const ItemCellMasks& a = once.Board().ItemMasks;
        const ItemCellMasks& b = twice.Board().ItemMasks;
        // Compares every position of the masks, not just the two cells, so a stray bit elsewhere
        // is caught as well.
        for (int p = 0; p < CellMask::Size; ++p)
        {
            EXPECT_EQ(a.kindlessByColumn.Test(p), b.kindlessByColumn.Test(p)) << static_cast<int>(from) << " " << p;
            EXPECT_EQ(a.kindlessByRowFromBottom.Test(p), b.kindlessByRowFromBottom.Test(p)) << p;
            EXPECT_EQ(a.tempStable.Test(p), b.tempStable.Test(p)) << p;
            EXPECT_EQ(a.settling.Test(p), b.settling.Test(p)) << p;
            EXPECT_EQ(a.taken.Test(p), b.taken.Test(p)) << p;
        }
    }
}

// The producer blocks are kept twice, by cell and in their ordered set (whose order a replay
// reads): every change writes both, a cell off the board only the set.
TEST(FallingTest, ProducerBlocksKeepTheirCellsAndTheirOrderedSetTogether)
{
    RuleBoard b(". .");
    BoardContext& board = b.Board();
    FallingSystem::AddProducerBlock(board, 5);
    FallingSystem::AddProducerBlock(board, 3);
    FallingSystem::AddProducerBlock(board, 3); // already blocked: no second entry
    FallingSystem::AddProducerBlock(board, 120);
    FallingSystem::RemoveProducerBlock(board, 9); // never blocked
    FallingSystem::RemoveProducerBlock(board, 5);
    FallingSystem::AddProducerBlock(board, 7); // takes the slot 5 left
    std::vector<int> order;
    board.FallingProducerBlockMap.ForEach([&](const int& cell) { order.push_back(cell); });
    // The entries go in as 5, 3, 120. Removing 5 frees the first slot without moving the others
    // and 7 fills it, so the walk gives 7, 3, 120 and not the insertion order 3, 120, 7.
    EXPECT_EQ(order, (std::vector<int>{7, 3, 120}));
    for (const auto& [cell, blocked] :
         std::vector<std::pair<int, bool>>{{5, false}, {3, true}, {7, true}, {9, false}, {120, true}})
        EXPECT_EQ(FallingSystem::IsProducerBlock(board, cell), blocked) << cell;
    // Cell 120 lies past the board's 99 cells, so its block exists only in the set and must be
    // removed from there; 7 and 3 remain.
    FallingSystem::RemoveProducerBlock(board, 120);
    EXPECT_FALSE(FallingSystem::IsProducerBlock(board, 120));
    EXPECT_EQ(board.FallingProducerBlockMap.Count(), 2u);
}
