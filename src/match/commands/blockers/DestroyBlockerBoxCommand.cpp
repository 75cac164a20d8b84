/*
 * Lowers the goal named in the kind row of the piece by one when the last hit starts; earlier
 * hits, and kinds whose row names no goal, change no goal.
 */
#include "match/commands/blockers/DestroyBlockerBoxCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/BlockerKindRules.h"

namespace Orvik::Match
{

DestroyBlockerBoxCommand::DestroyBlockerBoxCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroyBlockerBoxCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (!IsLastHit()) return;
    if (const BlockerKinds::Row* kind = BlockerKinds::OfPiece(item.ItemType());
        kind && kind->goal != Constant::LevelTargetType::None)
        context.ReduceTargetCount(kind->goal, 1);
}

} // namespace Orvik::Match
