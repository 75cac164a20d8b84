/*
 * Lowers the effigy goal by one from the start hook, and only for the hit that IsLastHit reports
 * as the last.
 */
#include "match/commands/blockers/DestroyEffigyCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyEffigyCommand::DestroyEffigyCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroyEffigyCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (IsLastHit()) context.ReduceTargetCount(LevelTargetType::Effigy, 1);
}

} // namespace Orvik::Match
