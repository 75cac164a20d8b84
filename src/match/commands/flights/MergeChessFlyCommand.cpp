/*
 * Sends the pieces of a merge to their goal icon, with most of the work done in the constructor:
 * it reads the colour, starts the drawn flights and lowers the goal. The status steps that follow
 * only wait out the flight and then announce the change, so the goal's count drops before the
 * event about it is fired.
 */
#include "match/commands/flights/MergeChessFlyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

MergeChessFlyCommand::MergeChessFlyCommand(int index, int count, const std::vector<int>& cells, BoardContext& context)
    : FlyCommand(index), mergeCount(count)
{
    ItemData* item = context.GetItem(index);
    if (!item) return;
    if (const Color* color = item->GetComponent<Color>())
    {
        colorType = color->Value;
        targetType = BoardContext::ChangeBoardColTypeToLevelTargetType(colorType);
    }
    if (CheckMergeCanBeCreateCmd(context, false))
    {
        const Vector3 end = GoalIconPos(context);
        // At least one tick, so a flight of no length still reports the goal's new count.
        Duration = std::max(1, static_cast<int>(std::ceil(CalFlyTime(context, index) * 60.0f)));
        for (int i = 0; i < mergeCount; ++i)
        {
            // Each matched piece leaves the merge cell in turn, the later ones drawn above.
            const ItemData* piece = i < static_cast<int>(cells.size()) ? context.GetItem(cells[i]) : nullptr;
            // For i = 0, 1, 2 the order is -2, -1, 0 and the last argument 0, 3, 6, which spaces
            // the departures. If cells is shorter than mergeCount, the merge cell's own item
            // supplies the sprite.
            CommandView::Get().PlayNormalChessCollectAnim(index, colorType, CollectChessSprite(piece ? *piece : *item),
                                                          i + 1 - 3, CommandUtil::CellPos(index), end, 3 * i);
        }
    }
    // Stands outside the test above, so the reduction is asked for with or without a flight.
    context.ReduceTargetItem(*item, mergeCount);
}

void MergeChessFlyCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        CommandUtil::FireNow(context, this, UpdateTargetsEventArgs::Create(context.Events(), mergeCount, targetType));
        NextStatus(CommandStatus::Destroy);
    }
}

} // namespace Orvik::Match
