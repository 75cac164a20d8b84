/*
 * Lowers the jewel case goal in the end hook, for the last hit only, and then hands the item to
 * ClearOnLastHit.
 */
#include "match/commands/blockers/DestroyJewelCaseCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyJewelCaseCommand::DestroyJewelCaseCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroyJewelCaseCommand::OnEnd(BoardContext& context, ItemData& item)
{
    if (IsLastHit()) context.ReduceTargetCount(LevelTargetType::JewelCase, 1);
    ClearOnLastHit(context, item);
}

} // namespace Orvik::Match
