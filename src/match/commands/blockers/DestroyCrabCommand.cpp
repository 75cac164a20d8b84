/*
 * The last hit on a crab lowers its goal at the start; at the end the cell is taken out of the
 * board's random animations before ClearOnLastHit runs.
 */
#include "match/commands/blockers/DestroyCrabCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyCrabCommand::DestroyCrabCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration, 30)
{
}

void DestroyCrabCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (IsLastHit()) context.ReduceTargetCount(LevelTargetType::Crab, 1);
}

void DestroyCrabCommand::OnEnd(BoardContext& context, ItemData& item)
{
    if (IsLastHit()) context.RemoveRandomAnimBlock(itemIndex);
    ClearOnLastHit(context, item);
}

} // namespace Orvik::Match
