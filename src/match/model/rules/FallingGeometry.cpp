// Falling geometry and bookkeeping of FallingSystem: columns, source types, the falling
// state map and the producer block set (see FallingSystem.h).
#include "match/model/BoardContext.h"
#include "match/model/rules/FallingSystem.h"

namespace Orvik::Match::FallingSystem
{
namespace
{
// The column is tested as well as the row because an index alone cannot tell: row 2, column -1
// would give 2 * 9 - 1 = 17, which is the last cell of row 1.
bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}
int Index(int row, int col)
{
    return IndexOf(row, col);
}

// Enabled and not blocked.
bool IsOpen(BoardContext& context, int row, int col)
{
    return OnBoard(row, col) && context.IsTileEnable(row, col) && !context.IsBlock(row, col);
}

// The cell must be on the board, since its data is read at once. An exit counts only while its
// paired entrance exists and is not blocked.
bool HasValidExitPortal(BoardContext& context, int row, int col)
{
    const BoardData* board = context.GetBoard(row, col);
    return board->HasExitPortal() && !IsEnterPortalBlocked(context, *board);
}
} // namespace

// ---------------------------------------------------------------- geometry

bool IsTopSeparated(BoardContext& context, int row, int col)
{
    // Any exit cuts its cell off from the one above, even while its portal is closed; whether it
    // can deliver a piece is asked by HasValidExitPortal.
    return context.GetBoard(row, col)->HasExitPortal();
}

// The cell with the entrance still belongs to the column above it; the cut lies below.
bool IsBotSeparated(BoardContext& context, int row, int col)
{
    return context.GetBoard(row, col)->HasEnterPortal();
}

// A column is a vertical run of open cells with no portal cut inside it. Ropes do not split it;
// they are looked at only when the source types are worked out.
bool IsCoordStartOfColumn(BoardContext& context, int index)
{
    if (!BoardContext::IsCoordInRange(index)) return false;
    const int row = RowOf(index);
    const int col = ColOf(index);
    if (!IsOpen(context, row, col)) return false;
    // The row 0 test comes first so that nothing above the board is read, and IsOpen on the cell
    // above guards the entrance test after it.
    return row == 0 || !IsOpen(context, row - 1, col) || IsTopSeparated(context, row, col) ||
           IsBotSeparated(context, row - 1, col);
}

// Counts down from a start cell. From row 2, an entrance in row 5 gives 4 (rows 2 to 5), while an
// exit in row 5 gives 3, as that cell starts the next column.
int GetColumnLength(BoardContext& context, int index)
{
    const int startRow = RowOf(index);
    const int col = ColOf(index);
    int length = 0;
    for (int row = startRow; row < BoardRows; ++row)
    {
        if (!IsOpen(context, row, col)) break;
        // The start cell may itself hold an exit; without the row test such a column would get
        // length 0.
        if (row != startRow && IsTopSeparated(context, row, col)) break;
        ++length;
        if (IsBotSeparated(context, row, col)) break;
    }
    return length;
}

// The columns are made in ascending start index, an order GetFCNeedCheckSnowSlide relies on.
// FallingColumnAt keeps plain pointers into them, so a pointer from an earlier build must not be
// kept across this call.
void BuildFallingColumns(BoardContext& context)
{
    context.FallingColumns.clear();
    context.FallingColumnStarts.Clear();
    context.FallingColumnCoordMap.Clear();
    for (int index = 0; index < BoardCellCount; ++index)
        if (IsCoordStartOfColumn(context, index))
        {
            context.FallingColumns.push_back(std::make_shared<FallingColumn>(index, GetColumnLength(context, index)));
            context.FallingColumnStarts.Set(ItemCellMasks::ByColumn(index), true);
        }
    // Clearing the lists above let go of the old columns, so the pointers to them have to go
    // before new ones are set.
    context.FallingColumnAt.fill(nullptr);
    for (const auto& fc : context.FallingColumns)
        for (int i = 0; i < fc->length; ++i)
        {
            // One row down is 9 cells on: start 12 with length 3 covers 12, 21 and 30.
            const int cell = fc->startIndex + i * 9;
            context.FallingColumnCoordMap.Set(cell, fc);
            // The first column holding a cell answers for it, as a walk of the columns would.
            if (BoardContext::IsCoordInRange(cell) && context.FallingColumnAt[static_cast<size_t>(cell)] == nullptr)
                context.FallingColumnAt[static_cast<size_t>(cell)] = fc.get();
        }
}

// Needs the columns of the same build, because IsProducerValidInFC looks them up. The types are a
// snapshot: they answer for the blocks, ropes and portals as they stood here.
void BuildFallingSources(BoardContext& context)
{
    context.FallingSourceList.fill(FallingSourceType::None);
    for (int col = 0; col < BoardCols; ++col)
        for (int row = 10; row >= 0; --row)
            context.FallingSourceList[static_cast<size_t>(Index(row, col))] = CalcFallingSourceType(context, row, col);
    context.FallingPortalSources.Clear();
    context.FallingUpSources.Clear();
    context.FallingSideSources.Clear();
    for (int index = 0; index < BoardCellCount; ++index)
    {
        const FallingSourceType type = context.FallingSourceList[static_cast<size_t>(index)];
        // Each mask must use the same cell order as the kindless mask that Check pairs it with: by
        // column for the portal and up passes, by row from the bottom for the side pass.
        context.FallingPortalSources.Set(ItemCellMasks::ByColumn(index), IsPortalSourceType(type));
        context.FallingUpSources.Set(ItemCellMasks::ByColumn(index), IsUpOrProducerSourceType(type));
        context.FallingSideSources.Set(ItemCellMasks::ByRowFromBottom(index), IsSideSourceType(type));
    }
}

namespace
{
// Level data names the portal pairs; report the ones gravity cannot use, once per rebuild.
void ReportBadPortals(BoardContext& context)
{
    // This only logs; the bad portals are kept harmless by IsEnterPortalBlocked and by the bounded
    // walk in IsPortalExitNeedSlide.
    for (int cell = 0; cell < BoardCellCount; ++cell)
    {
        const BoardData* board = context.GetBoard(cell);
        if (!board->HasExitPortal() || !context.IsTileEnable(cell)) continue;
        const int enter = board->GetExitPortalPair();
        if (!BoardContext::IsCoordInRange(enter) || !context.GetBoard(enter)->HasEnterPortal())
        {
            Platform::Log::Error("portal exit {0}: pair {1} is no entrance; the portal stays closed", cell, enter);
            continue;
        }
        // Follow the chain of columns that start with an open exit; a loop never ends.
        int at = cell;
        // Taken as a loop until some column on the way turns out not to start with an open exit.
        bool loops = true;
        // There are no more than 99 cells, so a chain that is still going after 99 hops must have
        // come back to a cell it already passed.
        for (int step = 0; step < 99; ++step)
        {
            const FallingColumn* fc = GetFallingColumnByPos(context, context.GetBoard(at)->GetExitPortalPair());
            if (fc == nullptr || !context.GetBoard(fc->startIndex)->HasExitPortal() ||
                IsEnterPortalBlocked(context, *context.GetBoard(fc->startIndex)))
            {
                loops = false;
                break;
            }
            at = fc->startIndex;
        }
        // An exit that merely leads into a loop is reported too, not just the exits that form it.
        if (loops) Platform::Log::Error("portal exit {0}: its chain of portals loops; no slide refills it", cell);
    }
}
} // namespace

// The order matters: both the source types and the portal report look up the columns built first.
void BuildFallingHelpData(BoardContext& context)
{
    BuildFallingColumns(context);
    BuildFallingSources(context);
    ReportBadPortals(context);
}

// Null for a cell off the board and for one that was disabled or blocked when the columns were
// built, so callers must test the result.
const FallingColumn* GetFallingColumnByPos(BoardContext& context, int row, int col)
{
    return OnBoard(row, col) ? context.FallingColumnAt[static_cast<size_t>(Index(row, col))] : nullptr;
}

// Portal pairs from level data come in here unchecked, so the range is tested before the index is
// split into row and column.
const FallingColumn* GetFallingColumnByPos(BoardContext& context, int index)
{
    if (!BoardContext::IsCoordInRange(index)) return nullptr;
    return GetFallingColumnByPos(context, RowOf(index), ColOf(index));
}

// ProductPortal is in this group and in the producer group, so such a cell is tried by the portal
// pass first and, if still empty, by the producer pass.
bool IsPortalSourceType(FallingSourceType t)
{
    return t == FallingSourceType::Portal || t == FallingSourceType::PortalLeft ||
           t == FallingSourceType::PortalRight || t == FallingSourceType::PortalLR ||
           t == FallingSourceType::ProductPortal;
}

bool IsUpOrProducerSourceType(FallingSourceType t)
{
    switch (t)
    {
    case FallingSourceType::Product:
    case FallingSourceType::ProductPortal:
    case FallingSourceType::Up:
    case FallingSourceType::UpLeft:
    case FallingSourceType::UpRight:
    case FallingSourceType::UpLR:
        return true;
    default:
        return false;
    }
}

// Only cells with no way in from above or through a portal. UpLeft, PortalRight and the like are
// left out, as their sides are used just by the slide pass.
bool IsSideSourceType(FallingSourceType t)
{
    return t == FallingSourceType::LeftRight || t == FallingSourceType::Right || t == FallingSourceType::Left;
}

// Takes the exit's board data and follows its pair to the entrance; true means nothing can come
// through.
bool IsEnterPortalBlocked(BoardContext& context, const BoardData& exitBoard)
{
    const int enter = exitBoard.GetExitPortalPair();
    // A pair that is no entrance on the board (bad level data, or an exit never paired)
    // counts as a closed portal.
    if (!BoardContext::IsCoordInRange(enter) || !context.GetBoard(enter)->HasEnterPortal()) return true;
    return context.IsBlock(enter);
}

// Lets one feed serve a column. With producers in rows 2 and 5 of a column starting at row 2, row
// 2 is valid and row 5 is not.
bool IsProducerValidInFC(BoardContext& context, int row, int col)
{
    const FallingColumn* fc = GetFallingColumnByPos(context, row, col);
    if (fc == nullptr) return false;
    const int s = fc->StartRow();
    // A producer in the start cell wins even over an open exit there, which is how a cell becomes
    // ProductPortal.
    if (s >= row) return true;
    if (HasValidExitPortal(context, s, col)) return false;
    for (int r = s; r < row; ++r)
        if (context.GetBoard(r, col)->IsProducer()) return false;
    return true;
}

// Asks about the way between the two cells, not whether a piece is there to take it. Row 0 fails
// the board test and answers no.
bool CanFallingFromTop(BoardContext& context, int row, int col)
{
    if (!OnBoard(row - 1, col) || !context.IsTileEnable(row - 1, col) || context.IsBlock(row - 1, col)) return false;
    const BoardData* self = context.GetBoard(row, col);
    const BoardData* up = context.GetBoard(row - 1, col);
    return !self->HasTopRope() && !up->HasBottomRope() && !up->HasEnterPortal() && !self->HasExitPortal();
}

// The ropes tested follow a path down from the upper left cell and then across into this one, so a
// rope on either edge shuts it. The left cell need not be enabled or unblocked.
bool CanFallingFromLeft(BoardContext& context, int row, int col)
{
    if (!OnBoard(row - 1, col - 1) || !context.IsTileEnable(row - 1, col - 1) || context.IsBlock(row - 1, col - 1))
        return false;
    const BoardData* upLeft = context.GetBoard(row - 1, col - 1);
    const BoardData* left = context.GetBoard(row, col - 1);
    const BoardData* self = context.GetBoard(row, col);
    return !upLeft->HasBottomRope() && !upLeft->HasEnterPortal() && !left->HasTopRope() && !left->HasRightRope() &&
           !left->HasExitPortal() && !self->HasLeftRope();
}

// The mirror of CanFallingFromLeft; a change to the rules of one belongs in the other.
bool CanFallingFromRight(BoardContext& context, int row, int col)
{
    if (!OnBoard(row - 1, col + 1) || !context.IsTileEnable(row - 1, col + 1) || context.IsBlock(row - 1, col + 1))
        return false;
    const BoardData* upRight = context.GetBoard(row - 1, col + 1);
    const BoardData* right = context.GetBoard(row, col + 1);
    const BoardData* self = context.GetBoard(row, col);
    return !upRight->HasBottomRope() && !upRight->HasEnterPortal() && !right->HasTopRope() && !right->HasLeftRope() &&
           !right->HasExitPortal() && !self->HasRightRope();
}

// Producer goes before portal, and portal before top. A cell with a closed exit gets no top source
// either, so just its sides can feed it.
FallingSourceType CalcFallingSourceType(BoardContext& context, int row, int col)
{
    if (context.IsBlock(row, col) || !context.IsTileEnable(row, col)) return FallingSourceType::None;
    const BoardData* board = context.GetBoard(row, col);
    const bool portal = HasValidExitPortal(context, row, col);
    if (board->IsProducer() && IsProducerValidInFC(context, row, col))
        return portal ? FallingSourceType::ProductPortal : FallingSourceType::Product;
    const bool left = CanFallingFromLeft(context, row, col);
    const bool right = CanFallingFromRight(context, row, col);
    if (portal)
    {
        if (left && right) return FallingSourceType::PortalLR;
        if (left) return FallingSourceType::PortalLeft;
        if (right) return FallingSourceType::PortalRight;
        return FallingSourceType::Portal;
    }
    const bool top = CanFallingFromTop(context, row, col);
    // With top and left open and right shut this gives UpLeft; with all three open, UpLR.
    if (top)
        return left ? (right ? FallingSourceType::UpLR : FallingSourceType::UpLeft)
                    : (right ? FallingSourceType::UpRight : FallingSourceType::Up);
    if (left) return right ? FallingSourceType::LeftRight : FallingSourceType::Left;
    return right ? FallingSourceType::Right : FallingSourceType::None;
}

// ---------------------------------------------------------------- bookkeeping

int InsertFallingState(BoardContext& context, int itemIndex, int fromIndex)
{
    // SetAbsentSlot is for a cell not yet in the map, which AddFallingState makes sure of. Off the
    // board there is no slot to remember, hence -1.
    if (!BoardContext::IsCoordInRange(itemIndex))
    {
        context.FallingStateMap.Set(itemIndex, fromIndex);
        return -1;
    }
    return context.FallingStateMap.SetAbsentSlot(itemIndex, fromIndex);
}

void EraseFallingState(BoardContext& context, int itemIndex, int slot)
{
    if (slot < 0)
        context.FallingStateMap.Remove(itemIndex);
    else
        context.FallingStateMap.RemoveSlot(slot);
}

// Changes the set alone. AddProducerBlock and RemoveProducerBlock keep the per-cell copy in step,
// so go through them.
void WriteProducerBlock(BoardContext& context, int itemIndex, bool blocked)
{
    if (blocked)
        context.FallingProducerBlockMap.Add(itemIndex);
    else
        context.FallingProducerBlockMap.Remove(itemIndex);
}

// A cell still held by a fall counts as occupied even when its piece has already moved on.
bool IsFallingColumnEmpty(BoardContext& context, const FallingColumn& fc)
{
    for (int i = 0; i < fc.length; ++i)
    {
        const int index = fc.startIndex + i * 9;
        if (!context.GetItem(index)->IsEmpty() || IsFallingState(context, index)) return false;
    }
    return true;
}

// Looks from the given row to the bottom of its column. One empty, held or busy cell there is
// enough for no, since the pieces above it may yet drop.
bool CheckItemFallingColumnStable(BoardContext& context, int row, int col)
{
    const FallingColumn* fc = GetFallingColumnByPos(context, row, col);
    if (fc == nullptr)
    {
        Platform::Log::Error("get fc failed {0}, {1}", row, col);
        return false;
    }
    for (int r = row; r <= fc->LastRow(); ++r)
    {
        const int index = Index(r, col);
        const ItemData* item = context.GetItem(index);
        const ItemStatusType status = item->GetStatus();
        if ((status != ItemStatusType::None && status != ItemStatusType::WaitFalling) ||
            IsFallingState(context, index) || item->IsEmpty())
            return false;
    }
    return true;
}

} // namespace Orvik::Match::FallingSystem
