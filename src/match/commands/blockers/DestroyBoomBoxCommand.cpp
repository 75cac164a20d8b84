/*
 * The last hit on a boom box lowers its goal by one and queues the blast for the same cell, both
 * as the hit starts; an earlier hit does neither.
 */
#include "match/commands/blockers/DestroyBoomBoxCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/ExplodingBoomBoxCommand.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBoomBoxCommand::DestroyBoomBoxCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroyBoomBoxCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (!IsLastHit()) return;
    context.ReduceTargetCount(LevelTargetType::BlockerBoomBox, 1);
    context.AddExplodingCommand(std::make_shared<ExplodingBoomBoxCommand>(itemIndex));
}

} // namespace Orvik::Match
