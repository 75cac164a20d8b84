#pragma once
// What both shuffles share: the map from a piece's cell to its new cell, the view
// hand-over one frame before the end and the model move at the end (all pieces are
// taken first, so cycles lose nothing).

#include <utility>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class IBoardView;

using CellMoves = std::vector<std::pair<int, int>>; // (from, to), in insertion order

namespace ShuffleMove
{
void StartViews(IBoardView* contextView, const CellMoves& moves, float seconds, bool propShuffle);
void HandOver(const CellMoves& moves);
void MoveModel(BoardContext& context, const CellMoves& moves);
} // namespace ShuffleMove

} // namespace Orvik::Match
