#include "match/commands/blockers/DestroyBlockerBoxCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyBlockerBoxCommand::DestroyBlockerBoxCommand(int index, int count, int level, int duration)
    : BlockerHitCommand(index, count, level, duration)
{
}

void DestroyBlockerBoxCommand::OnStart(BoardContext& context, ItemData& item)
{
    if (!IsLastHit()) return;
    if (item.ItemType() == Constant::ItemType::ColorBox)
        context.ReduceTargetCount(LevelTargetType::ColorBox, 1);
    else if (item.ItemType() == Constant::ItemType::Box)
        context.ReduceTargetCount(LevelTargetType::BlockerBox, 1);
}

} // namespace Orvik::Match
