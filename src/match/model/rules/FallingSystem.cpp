/*
 * Finds which empty cells can take a piece, moves the piece's data there at once and queues a step
 * that closes the drawn distance later. Check runs four passes over the board: portals, straight
 * falls and producers, plain side falls, and last the slides into columns that nothing can fill
 * from above. The passes read the source types and columns made by BuildFallingHelpData, so that
 * has to run before Check and again when blocks or portals change. The falling state map ties the
 * passes together: a held cell neither gives nor takes a piece until its fall releases it. Run
 * then advances the queued steps.
 */
#include "match/model/rules/FallingSystem.h"

#include "match/model/BlockPool.h"
#include "match/model/BoardContext.h"

namespace Orvik::Match::FallingSystem
{
namespace
{
// Neighbours are asked for by row and column, so a diagonal past the side edge is turned away here
// instead of wrapping into another row.
bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}
int Index(int row, int col)
{
    return IndexOf(row, col);
}

// A piece with a kind is never empty; only kind-less cells need the component count.
bool IsEmptyPiece(const ItemData& item)
{
    return item.ItemType() == Constant::ItemType::None && item.IsEmpty();
}

// A cell a fall still holds is refused even when it is empty, and so is one marked for
// replacement. Blocks are not asked about: a blocked cell gets source type None and so is in none
// of the masks Check walks.
[[gnu::always_inline]] inline bool IsFillableSlow(BoardContext& context, int index)
{
    return IsEmptyPiece(*context.GetItem(index)) && context.IsTileEnable(index) && !IsFallingState(context, index) &&
           !context.IsReplaceIndex(index);
}

// The full-board passes run every frame and nearly every cell holds a piece: the kind
// test alone rejects those without a call.
inline bool IsFillable(BoardContext& context, int index)
{
    return context.GetItem(index)->ItemType() == Constant::ItemType::None && IsFillableSlow(context, index);
}

bool IsMovableAt(BoardContext& context, int row, int col)
{
    return OnBoard(row, col) && IsItemCanFallDown(context, Index(row, col));
}

// A piece with BlockerFall may drop straight down or go through a portal, but it never moves
// diagonally.
bool IsSlidableAt(BoardContext& context, int row, int col)
{
    return IsMovableAt(context, row, col) && !context.GetItem(row, col)->HasComponent<BlockerFall>();
}

// Moves the piece of S into D and starts or continues its motion.
enum class MoveFrom
{
    Up,
    LeftUp,
    RightUp,
    Portal,
};

// The data moves to the new cell immediately and the offset is set one cell back, so the piece is
// drawn where it was and closes the gap over the next frames. Callers must have checked that the
// source can fall and the destination is free.
void MovePiece(BoardContext& context, int fromIndex, int toIndex, MoveFrom from)
{
    AddFallingState(context, toIndex, fromIndex);
    ItemData* source = context.GetItem(fromIndex);
    ItemData* dest = context.GetItem(toIndex);
    dest->TakeItemData(*source, ItemStatusType::Falling);
    // A Falling component after the take means the piece was already moving. Its speed is kept, so
    // a long fall does not restart at each cell.
    if (Falling* falling = dest->GetComponent<Falling>())
    {
        switch (from)
        {
        case MoveFrom::Up:
            falling->SpeedInit = false;
            // Added, not set, so what is left of the last cell's motion carries over: an offset of
            // -0.1 becomes 0.9. Setting 1.0 would make the piece jerk at the cell border.
            falling->PosY += 1.0f;
            break;
        case MoveFrom::Portal:
            falling->PosY += 1.0f;
            break;
        case MoveFrom::LeftUp:
            // A side move sets both offsets: the piece starts one column to the left and one row
            // up.
            falling->PosX = -1.0f;
            falling->PosY = 1.0f;
            break;
        case MoveFrom::RightUp:
            falling->PosX = 1.0f;
            falling->PosY = 1.0f;
            break;
        }
    }
    else
    {
        // A piece that was at rest starts here, at the starting speed and exactly one cell away.
        auto* motion = dest->AddComponent<Falling>(MakePooledShared<Falling>());
        motion->Speed = 0.02f;
        motion->PosY = 1.0f;
        motion->SpeedInit = true;
        motion->PosX = from == MoveFrom::LeftUp ? -1.0f : (from == MoveFrom::RightUp ? 1.0f : 0.0f);
        // The source stays reserved until the command's second step releases it.
        AddFallingState(context, fromIndex, from == MoveFrom::Portal ? fromIndex : -1);
        // The block makes TryFallingFromUpAndProducer wait before this producer drops another
        // piece.
        if (context.FallingSourceList[static_cast<size_t>(fromIndex)] == FallingSourceType::Product)
            AddProducerBlock(context, fromIndex);
    }
    switch (from)
    {
    case MoveFrom::Up:
        context.AddFallingStep(FallingStepKind::UpDown, toIndex, fromIndex,
                               context.GetBoard(toIndex)->HasEnterPortal());
        break;
    case MoveFrom::Portal:
        context.AddFallingStep(FallingStepKind::Portal, toIndex, fromIndex);
        break;
    case MoveFrom::LeftUp:
    case MoveFrom::RightUp:
        context.AddFallingStep(FallingStepKind::Side, toIndex, fromIndex);
        break;
    }
}

// With both sides allowed the choice is left to DoFallingFromLeftOrRight; with one, the slide
// starts only if that neighbour's piece may move diagonally.
bool SlideWithLeftRight(BoardContext& context, int row, int col, bool left, bool right)
{
    if (left && right) return DoFallingFromLeftOrRight(context, row, col);
    if (left && IsSlidableAt(context, row - 1, col - 1))
    {
        DoFallingFromLeftUp(context, row, col);
        return true;
    }
    if (right && IsSlidableAt(context, row - 1, col + 1))
    {
        DoFallingFromRightUp(context, row, col);
        return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- the check

bool IsItemCanFallDown(BoardContext& context, int index)
{
    // The range test lets callers pass a portal pair straight from level data.
    if (!BoardContext::IsCoordInRange(index) || !context.IsTileEnable(index)) return false;
    const ItemData* item = context.GetItem(index);
    // A held cell means its piece is still on the way in, so it cannot leave before that step is
    // over.
    if (IsEmptyPiece(*item) || IsFallingState(context, index) || context.IsBlock(index)) return false;
    const ItemStatusType status = item->GetStatus();
    // Falling and TempStable are allowed so that a piece reaching a cell can go straight on to the
    // next one. Any other status keeps it in place.
    if (status != ItemStatusType::None && status != ItemStatusType::Falling && status != ItemStatusType::TempStable &&
        status != ItemStatusType::WaitFalling)
        return false;
    return !context.IsReplaceIndex(index);
}

// The DoFalling functions for up, left up, right up and portal test nothing themselves; the Try
// functions and the slide helpers check the source first. Calling one unchecked could move an
// empty or busy cell.
void DoFallingFromUp(BoardContext& context, int row, int col)
{
    MovePiece(context, Index(row - 1, col), Index(row, col), MoveFrom::Up);
}

// For row 4, column 3 (index 39) the piece comes from row 3, column 2 (index 29).
void DoFallingFromLeftUp(BoardContext& context, int row, int col)
{
    MovePiece(context, Index(row - 1, col - 1), Index(row, col), MoveFrom::LeftUp);
}

void DoFallingFromRightUp(BoardContext& context, int row, int col)
{
    MovePiece(context, Index(row - 1, col + 1), Index(row, col), MoveFrom::RightUp);
}

// The piece comes from the paired entrance, which may be anywhere on the board, so no offset in
// columns is set for it.
void DoFallingFromPortal(BoardContext& context, int row, int col)
{
    const int enter = context.GetBoard(row, col)->GetExitPortalPair();
    MovePiece(context, enter, Index(row, col), MoveFrom::Portal);
}

// There is no source cell to take from: the piece is made in the destination itself and drawn one
// cell above it, so it seems to enter from outside.
void DoFallingFromProducer(BoardContext& context, int row, int col)
{
    const int dest = Index(row, col);
    AddFallingState(context, dest, Index(row - 1, col));
    std::shared_ptr<ItemData> produced = context.RandomProduceItem(row, col);
    ItemData* item = context.GetItem(dest);
    if (produced) item->CopyItemData(*produced);
    item->AddStatus(ItemStatusType::Falling);
    auto* motion = item->AddComponent<Falling>(MakePooledShared<Falling>());
    motion->Speed = 0.02f;
    motion->PosY = 1.0f;
    motion->PosX = 0.0f;
    motion->SpeedInit = false;
    motion->fallingSourceType = FallingSourceType::Product;
    context.AddFallingStep(FallingStepKind::Producer, dest, Index(row + 1, col));
}

// A random number is drawn only when both sides can give a piece; a draw of 0 takes the left one.
bool DoFallingFromLeftOrRight(BoardContext& context, int row, int col)
{
    const bool left = IsSlidableAt(context, row - 1, col - 1);
    const bool right = IsSlidableAt(context, row - 1, col + 1);
    if (left && right)
    {
        if (context.Random(2) + 1 == 1)
            DoFallingFromLeftUp(context, row, col);
        else
            DoFallingFromRightUp(context, row, col);
        return true;
    }
    if (left)
    {
        DoFallingFromLeftUp(context, row, col);
        return true;
    }
    if (right)
    {
        DoFallingFromRightUp(context, row, col);
        return true;
    }
    return false;
}

// The source type already says the exit was open at the last build, so only the piece waiting in
// the entrance needs asking.
bool TryFallingFromPortal(BoardContext& context, int row, int col)
{
    if (!IsPortalSourceType(GetSourceType(context, Index(row, col)))) return false;
    const int enter = context.GetBoard(row, col)->GetExitPortalPair();
    if (!IsItemCanFallDown(context, enter)) return false;
    DoFallingFromPortal(context, row, col);
    return true;
}

bool TryFallingFromUpAndProducer(BoardContext& context, int row, int col)
{
    const FallingSourceType type = GetSourceType(context, Index(row, col));
    switch (type)
    {
    case FallingSourceType::Product:
    case FallingSourceType::ProductPortal:
    {
        // A producer inside a column waits until all cells above it are empty. With the column
        // starting at row 2 and the producer at row 4, a piece in row 2 or 3 is let down first.
        const FallingColumn* fc = GetFallingColumnByPos(context, row, col);
        bool clearAbove = true;
        if (fc != nullptr)
            for (int r = fc->StartRow(); r < row && clearAbove; ++r)
                clearAbove = context.GetItem(r, col)->IsEmpty();
        if (clearAbove)
        {
            // Nothing is above at this point, so a producer that must wait ends the attempt
            // instead of falling through to the cell above.
            if (IsProducerBlock(context, Index(row, col)) || context.IsProducerRunStopped(Index(row, col)))
                return false;
            DoFallingFromProducer(context, row, col);
            return true;
        }
        [[fallthrough]];
    }
    case FallingSourceType::Up:
    case FallingSourceType::UpLeft:
    case FallingSourceType::UpRight:
    case FallingSourceType::UpLR:
        if (IsMovableAt(context, row - 1, col))
        {
            DoFallingFromUp(context, row, col);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Handles just the types with no other source; cells that also have a top or portal source wait
// for the slide pass.
bool TryFallingFromSide(BoardContext& context, int row, int col)
{
    switch (GetSourceType(context, Index(row, col)))
    {
    case FallingSourceType::LeftRight:
        return DoFallingFromLeftOrRight(context, row, col);
    case FallingSourceType::Right:
        return SlideWithLeftRight(context, row, col, false, true);
    case FallingSourceType::Left:
        return SlideWithLeftRight(context, row, col, true, false);
    default:
        return false;
    }
}

// Follows the portals upstream, from this exit to the column that holds its entrance and on
// through that column's own exit, until a column with another kind of start settles it.
bool IsPortalExitNeedSlide(BoardContext& context, int row, int col)
{
    int cell = Index(row, col);
    // Portal chains come from level data; a loop would never end, so the walk is bounded
    // by the number of cells and a loop answers no.
    for (int step = 0; step < 99; ++step)
    {
        const int enter = context.GetBoard(cell)->GetExitPortalPair();
        const FallingColumn* fc = GetFallingColumnByPos(context, enter);
        if (fc == nullptr) return false;
        switch (GetSourceType(context, fc->startIndex))
        {
        // The chain ends here, and the answer depends on whether this last column has no piece and
        // no fall left to send.
        case FallingSourceType::None:
        case FallingSourceType::Product:
            return IsFallingColumnEmpty(context, *fc);
        case FallingSourceType::Portal:
        case FallingSourceType::PortalLeft:
        case FallingSourceType::PortalRight:
        case FallingSourceType::PortalLR:
            cell = fc->startIndex;
            break;
        // A column start that can still be fed from above or from a side may bring pieces later,
        // so the exit is not given up.
        default:
            return false;
        }
    }
    return false;
}

namespace
{
// Whether a cell can no longer be filled from above, worked out on first need: a cell's
// answer depends only on the cells of the row above it, so a slide pass that asks about a
// few column starts reads a few cells instead of the board.
class DeadTiles
{
public:
    // The answers are kept for the object's lifetime and never reset, so make a new one after
    // anything on the board has moved.
    explicit DeadTiles(BoardContext& context) : m_Context(context) {}

    bool At(int index)
    {
        int8_t& known = m_Known[static_cast<size_t>(index)];
        // Compute may ask At about other cells while this reference is held; that is fine because
        // the array never moves. Each question goes one row up, so it ends at the top row at the
        // latest.
        if (known == 0) known = Compute(index) ? 2 : 1;
        return known == 2;
    }

private:
    bool DeadAt(int r, int c) { return OnBoard(r, c) && At(Index(r, c)); }
    // A piece with BlockerFall cannot slide, so a cell holding one is as useless to its diagonal
    // neighbour as a dead cell.
    bool SideDead(int r, int c)
    {
        return DeadAt(r, c) || (OnBoard(r, c) && m_Context.GetItem(r, c)->HasComponent<BlockerFall>());
    }
    bool Compute(int index)
    {
        if (!m_Context.IsTileEnable(index)) return false;
        const ItemData* item = m_Context.GetItem(index);
        // A piece that may still move, or a fall in progress, can feed the cells below, so the
        // cell is not dead. A blocked cell goes on to its source type even with a piece in it.
        if ((!item->IsEmpty() && !m_Context.IsBlock(index)) || IsFallingState(m_Context, index)) return false;
        const int row = RowOf(index);
        const int col = ColOf(index);
        switch (m_Context.FallingSourceList[static_cast<size_t>(index)])
        {
        case FallingSourceType::None:
            return true;
        case FallingSourceType::Up:
            return DeadAt(row - 1, col);
        case FallingSourceType::Left:
            return SideDead(row - 1, col - 1);
        case FallingSourceType::Right:
            return SideDead(row - 1, col + 1);
        // Every listed source has to be dead; a single live one is enough to keep the cell
        // waiting.
        case FallingSourceType::LeftRight:
            return SideDead(row - 1, col - 1) && SideDead(row - 1, col + 1);
        case FallingSourceType::UpLeft:
            return DeadAt(row - 1, col) && SideDead(row - 1, col - 1);
        case FallingSourceType::UpRight:
            return DeadAt(row - 1, col) && SideDead(row - 1, col + 1);
        case FallingSourceType::UpLR:
            return DeadAt(row - 1, col) && SideDead(row - 1, col - 1) && SideDead(row - 1, col + 1);
        case FallingSourceType::Portal:
        case FallingSourceType::PortalLeft:
        case FallingSourceType::PortalRight:
        case FallingSourceType::PortalLR:
            return IsPortalExitNeedSlide(m_Context, row, col);
        case FallingSourceType::Product:
        // A producer can always be expected to deliver, so its cell never counts as dead.
        case FallingSourceType::ProductPortal:
            return false;
        }
        return false;
    }

    BoardContext& m_Context;
    std::array<int8_t, BoardCellCount> m_Known{}; // 0: not asked yet, 1: can be filled, 2: dead
};
} // namespace

// Answers for the whole board from one DeadTiles, so each cell is worked out once however many
// neighbours ask about it.
std::array<bool, 99> GetTilesCanNotFill(BoardContext& context)
{
    std::array<bool, 99> dead{};
    DeadTiles tiles(context);
    for (int index = 0; index < BoardCellCount; ++index)
        dead[static_cast<size_t>(index)] = tiles.At(index);
    return dead;
}

FallingColumnPicks GetFCNeedCheckSnowSlide(BoardContext& context)
{
    // FallingColumns is in ascending start index: top row first, then left first.
    FallingColumnPicks candidates;
    // An empty start holds a piece of kind None; on a full board there is none to look at.
    if (CellMask::NextCommon(context.ItemMasks.kindlessByColumn, context.FallingColumnStarts, 0) == CellMask::Size)
        return candidates;
    // The picks refer to columns owned by the context and do not outlive the next rebuild. Only
    // the start cell is looked at: while it is filled or held, the column still has something to
    // send down.
    for (const auto& fc : context.FallingColumns)
    {
        const int start = fc->startIndex;
        // An empty piece is of kind None: the mask turns the others away without reading them.
        if (!BoardContext::IsCoordInRange(start) ||
            !context.ItemMasks.kindlessByColumn.Test(ItemCellMasks::PositionsOf(start).byColumn))
            continue;
        if (context.IsTileEnable(start) && context.GetItem(start)->IsEmpty() && !IsFallingState(context, start) &&
            candidates.count < BoardCellCount)
            candidates.Add(*fc);
    }
    return candidates;
}

FallingColumnPicks GetSlideFallingColumn(BoardContext& context)
{
    // The candidates are asked first, then thinned in place to the dead ones.
    FallingColumnPicks picks = GetFCNeedCheckSnowSlide(context);
    if (picks.count == 0) return picks;
    DeadTiles dead(context);
    int kept = 0;
    // The write place never passes the read place, so thinning in place loses nothing: with picks
    // 0 and 2 dead, 2 moves to place 1 and the count becomes 2.
    for (int i = 0; i < picks.count; ++i)
        if (dead.At(picks[i].startIndex)) picks.columns[static_cast<size_t>(kept++)] = &picks[i];
    picks.count = kept;
    return picks;
}

// Goes down from the top of the column and starts at most one slide, at the highest cell a
// neighbour can reach. The piece then falls on through the column by the normal passes.
bool TryFallingFromSlide(BoardContext& context, const FallingColumn& fc)
{
    const int col = fc.Col();
    for (int row = fc.StartRow(); row <= fc.LastRow(); ++row)
    {
        const int index = Index(row, col);
        // The first filled, held or replaced cell ends the search, since a slide below it would go
        // in under something that is itself about to move.
        if (!context.GetItem(index)->IsEmpty() || IsFallingState(context, index) || context.IsReplaceIndex(index))
            return false;
        bool started = false;
        switch (GetSourceType(context, index))
        {
        case FallingSourceType::UpLeft:
        case FallingSourceType::PortalLeft:
            started = SlideWithLeftRight(context, row, col, true, false);
            break;
        case FallingSourceType::UpRight:
        case FallingSourceType::PortalRight:
            started = SlideWithLeftRight(context, row, col, false, true);
            break;
        case FallingSourceType::UpLR:
        case FallingSourceType::PortalLR:
            started = DoFallingFromLeftOrRight(context, row, col);
            break;
        default:
            // The remaining types do not name the sides next to another source, so the sides are
            // asked for afresh.
            started = SlideWithLeftRight(context, row, col, CanFallingFromLeft(context, row, col),
                                         CanFallingFromRight(context, row, col));
            break;
        }
        if (started) return true;
    }
    return false;
}

// Returns whether any fall started. The |= always calls its right side, so an earlier success
// never skips a later cell or pass.
bool Check(BoardContext& context)
{
    context.UpdateBlockerStatus();
    // Each pass acts only on cells of kind None with its source types, so it walks those
    // (the masks are read again after every cell: a fall empties the cell it comes from).
    const ItemCellMasks& masks = context.ItemMasks;
    bool any = false;
    // A cell filled here is held by its new fall, so the later passes leave it alone and no cell
    // gets two pieces in one check.
    for (int p = CellMask::NextCommon(masks.kindlessByColumn, context.FallingPortalSources, 0); p < CellMask::Size;
         p = CellMask::NextCommon(masks.kindlessByColumn, context.FallingPortalSources, p + 1))
    {
        const int index = ItemCellMasks::FromByColumn(p);
        if (IsFillable(context, index)) any |= TryFallingFromPortal(context, RowOf(index), ColOf(index));
    }
    for (int p = CellMask::NextCommon(masks.kindlessByColumn, context.FallingUpSources, 0); p < CellMask::Size;
         p = CellMask::NextCommon(masks.kindlessByColumn, context.FallingUpSources, p + 1))
    {
        const int index = ItemCellMasks::FromByColumn(p);
        if (IsFillable(context, index)) any |= TryFallingFromUpAndProducer(context, RowOf(index), ColOf(index));
    }
    // Side falls come after all straight ones, so a piece that can drop straight has left before a
    // neighbour could draw it sideways.
    for (int p = CellMask::NextCommon(masks.kindlessByRowFromBottom, context.FallingSideSources, 0); p < CellMask::Size;
         p = CellMask::NextCommon(masks.kindlessByRowFromBottom, context.FallingSideSources, p + 1))
    {
        const int index = ItemCellMasks::FromByRowFromBottom(p);
        if (IsFillable(context, index)) any |= TryFallingFromSide(context, RowOf(index), ColOf(index));
    }
    // Every column is picked before any slide starts (a slide changes what the next pick
    // would see); each is handed on as a copy of its place.
    const FallingColumnPicks slides = GetSlideFallingColumn(context);
    // An earlier slide may have taken the piece a later column hoped for, so TryFallingFromSlide
    // checks its cells and neighbours again.
    for (int i = 0; i < slides.count; ++i)
    {
        const FallingColumn fc = slides[i];
        any |= TryFallingFromSlide(context, fc);
    }
    return any;
}

// False means the list had no step to run, so nothing moved in this call.
bool Run(BoardContext& context)
{
    return context.RunFallingCommand() > 0;
}

} // namespace Orvik::Match::FallingSystem
