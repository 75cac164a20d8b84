/*
 * Extends the shared blocker hit so that the last hit clears the surf board's cells.
 */
#include "match/commands/blockers/DestroySurfBoardCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroySurfBoardCommand::DestroySurfBoardCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroySurfBoardCommand::OnEnd(BoardContext& context, ItemData& item)
{
    if (!IsLastHit()) return;
    // The cells come from the list entry, so they are cleaned before RemoveSurfBoardList drops it.
    CleanCells(context, context.surfBoardItemList.Find(itemIndex));
    context.RemoveSurfBoardList(itemIndex);
    ClearOnLastHit(context, item);
}

} // namespace Orvik::Match
