#pragma once
// Gravity: the falling columns and source types computed ahead of time (rebuilt at level
// start and after a blocker change), the per-frame falling check that starts at most one
// fall into every empty cell (portal, straight, producer, diagonal, slide, in that order)
// and the run of the falling commands. Row 0 is the top; pieces fall towards row 10.

#include "match/model/rules/FallingState.h"
#include "match/model/rules/FallingTypes.h"

#include <array>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class BoardData;

namespace FallingSystem
{

// ---- geometry ----
void BuildFallingHelpData(BoardContext& context);
void BuildFallingColumns(BoardContext& context);
void BuildFallingSources(BoardContext& context);
bool IsCoordStartOfColumn(BoardContext& context, int index);
int GetColumnLength(BoardContext& context, int index);
bool IsTopSeparated(BoardContext& context, int row, int col);
bool IsBotSeparated(BoardContext& context, int row, int col);
const FallingColumn* GetFallingColumnByPos(BoardContext& context, int row, int col);
const FallingColumn* GetFallingColumnByPos(BoardContext& context, int index);
FallingSourceType CalcFallingSourceType(BoardContext& context, int row, int col);
// Read for every cell the check's passes look at: inline.
inline FallingSourceType GetSourceType(const BoardContext& context, int index)
{
    return BoardContext::IsCoordInRange(index) ? context.FallingSourceList[static_cast<size_t>(index)]
                                               : FallingSourceType::None;
}
// The source types the portal, straight or producer, and side passes of the check act on.
bool IsPortalSourceType(FallingSourceType type);
bool IsUpOrProducerSourceType(FallingSourceType type);
bool IsSideSourceType(FallingSourceType type);
bool IsProducerValidInFC(BoardContext& context, int row, int col);
bool IsEnterPortalBlocked(BoardContext& context, const BoardData& exitBoard);
bool CanFallingFromTop(BoardContext& context, int row, int col);
bool CanFallingFromLeft(BoardContext& context, int row, int col);
bool CanFallingFromRight(BoardContext& context, int row, int col);

// ---- per-frame bookkeeping ----
// (the falling state and the producer blocks themselves: FallingState.h)
bool IsFallingColumnEmpty(BoardContext& context, const FallingColumn& fc);
bool CheckItemFallingColumnStable(BoardContext& context, int row, int col);

// ---- the falling check and run ----
bool Check(BoardContext& context);
bool Run(BoardContext& context);
bool TryFallingFromPortal(BoardContext& context, int row, int col);
bool TryFallingFromUpAndProducer(BoardContext& context, int row, int col);
bool TryFallingFromSide(BoardContext& context, int row, int col);
bool TryFallingFromSlide(BoardContext& context, const FallingColumn& fc);
void DoFallingFromPortal(BoardContext& context, int row, int col);
void DoFallingFromUp(BoardContext& context, int row, int col);
void DoFallingFromProducer(BoardContext& context, int row, int col);
void DoFallingFromLeftUp(BoardContext& context, int row, int col);
void DoFallingFromRightUp(BoardContext& context, int row, int col);
bool DoFallingFromLeftOrRight(BoardContext& context, int row, int col);
bool IsItemCanFallDown(BoardContext& context, int index);
// Columns a pass picked out of FallingColumns, in its order; held in place (a board has at
// most a column a cell), so a frame's pick allocates nothing.
struct FallingColumnPicks
{
    std::array<const FallingColumn*, BoardCellCount> columns;
    int count = 0;
    void Add(const FallingColumn& fc) { columns[static_cast<size_t>(count++)] = &fc; }
    const FallingColumn& operator[](int i) const { return *columns[static_cast<size_t>(i)]; }
};
FallingColumnPicks GetSlideFallingColumn(BoardContext& context);
FallingColumnPicks GetFCNeedCheckSnowSlide(BoardContext& context);
std::array<bool, 99> GetTilesCanNotFill(BoardContext& context);
bool IsPortalExitNeedSlide(BoardContext& context, int row, int col);

} // namespace FallingSystem
} // namespace Orvik::Match
