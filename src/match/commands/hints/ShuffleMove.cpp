/*
 * Moves shuffled pieces in two separate layers: StartViews animates the item views and HandOver
 * passes the cell map on to the command view, while MoveModel rewrites the item data.
 */
#include "match/commands/hints/ShuffleMove.h"

#include "match/commands/CommandUtil.h"

#include <memory>

namespace Orvik::Match
{

void ShuffleMove::StartViews(IBoardView* contextView, const CellMoves& moves, float seconds, bool propShuffle)
{
    for (const auto& [from, to] : moves)
    {
        IItemView* view = CommandUtil::ItemViewOf(contextView, from);
        if (!view) continue;
        if (propShuffle)
            view->RefreshMovePos(from, to, seconds);
        else
            view->MovePos(to, seconds);
    }
}

void ShuffleMove::HandOver(const CellMoves& moves)
{
    CommandView::Get().HandOverItemViews(moves);
}

void ShuffleMove::MoveModel(BoardContext& context, const CellMoves& moves)
{
    // With the pairs (3, 7) and (7, 3), copying directly would put piece 3 into cell 7 and then
    // copy it back, losing piece 7.
    std::vector<std::unique_ptr<ItemData>> snapshots;
    snapshots.reserve(moves.size());
    for (const auto& move : moves)
    {
        const ItemData* source = context.GetItem(move.first);
        auto copy = std::make_unique<ItemData>(source->Coord());
        copy->CopyItemData(*source);
        snapshots.push_back(std::move(copy));
    }
    // snapshots[i] belongs to moves[i], so both loops must walk the list in the same order.
    for (size_t i = 0; i < moves.size(); ++i)
        context.GetItem(moves[i].second)->CopyItemData(*snapshots[i]);
}

} // namespace Orvik::Match
