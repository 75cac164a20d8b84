/*
 * Passes a prop's strike on one cell to ExplodingSystem, with a detour for the BabyElephant, which
 * may lose a level first.
 */
#include "match/commands/props/PropMatchLogic.h"

#include "match/commands/ExplodingSystem.h"
#include "match/model/BoardContext.h"

namespace Orvik::Match
{

void PropMatchLogic::CheckMatchType(BoardContext& context, int itemIndex, const CommandPtr& command,
                                    Constant::PropType propType, const DestroyInfo* destroyInfo)
{
    const ItemData* item = context.GetItem(itemIndex);
    // A cell without an item still goes to TryExplodeItem.
    if (item && item->ItemType() == Constant::ItemType::BabyElephant)
        PropDestroyElephant(context, itemIndex, command);
    else
        ExplodingSystem::TryExplodeItem(context, itemIndex, destroyInfo, command, 1, 0, -1);
}

void PropMatchLogic::PropDestroyElephant(BoardContext& context, int itemIndex, const CommandPtr& command)
{
    ItemData* item = context.GetItem(itemIndex);
    BoardData* board = context.GetBoard(itemIndex);
    if (item && board && !board->HasChain())
    {
        // An elephant at level 2 is lowered before the strike, so one prop use both takes the
        // level and hits. At another level, or under a chain, it gets the strike alone.
        Level* level = item->GetComponent<Level>();
        if (level && level->ItemLevel == 2) level->DecreaseLevel(1);
    }
    ExplodingSystem::TryExplodeItem(context, itemIndex, nullptr, command, 1, 0, -1);
}

void PropMatchLogic::PropMatchNormal(BoardContext& context, int itemIndex, const CommandPtr& command,
                                     const DestroyInfo* destroyInfo)
{
    ExplodingSystem::TryExplodeItem(context, itemIndex, destroyInfo, command, 1, 0, -1);
}

} // namespace Orvik::Match
