/*
 * Adds goal counting and round-state cleanup to the shared blocker hit. The goal drops at Start of
 * the last hit, before the cell is emptied at End, so the count does not wait for the animation.
 */
#include "match/commands/blockers/DestroyBabyElephantCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/rules/RoundBlockerSystem.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBabyElephantCommand::DestroyBabyElephantCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration, 26)
{
}

void DestroyBabyElephantCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (IsLastHit()) context.ReduceTargetCount(LevelTargetType::BabyElephant, 1);
}

void DestroyBabyElephantCommand::OnEnd(BoardContext& context, ItemData& item)
{
    ClearOnLastHit(context, item);
    // Done after every hit, not just the last one.
    RoundBlockerSystem::RemoveChangeStateBlock(itemIndex);
}

void DestroyBabyElephantCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // Only the last hit shows.
    if (IsLastHit()) BlockerHitCommand::RunningView(context, contextView);
}

} // namespace Orvik::Match
