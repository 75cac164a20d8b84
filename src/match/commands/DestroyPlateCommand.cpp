/*
 * Removes a plate, with the work split between logic and view. The logic moves Start to Running
 * and, at End, updates the goal data a single time. The view shows the sprite during Running, and
 * at End it starts the collect flight, updates the goal counter, empties the cell and moves the
 * command to Destroy. The command therefore finishes only if its view runs, and the logic needs an
 * End step before that view does.
 */
#include "match/commands/DestroyPlateCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyPlateCommand::DestroyPlateCommand(int index) : CommandBase(index) { Duration = 25; }

void DestroyPlateCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End && !m_Collected)
    {
        // Once only: an End step repeats until Destroy, and the goal must drop once.
        m_Collected = true;
        // Takes the plate out of the plane targets as soon as it is collected, in the same step
        // that lowers the goal.
        context.RemovePlaneTargetByPlate(itemIndex);
        context.ReduceTargetCount(LevelTargetType::Plate, 1);
    }
}

void DestroyPlateCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Running)
    {
        // Acts on the view that finds the counter at 1, then counts on below it, so the sprite
        // starts once. A delay of 3 would make it the third Running view.
        if (delay-- == 1)
        {
            CommandUtil::PlaySound(99);
            front = CommandView::NextHandle();
            CommandView::Get().FlySpriteStart(front, Constant::BoardColorType::Random, CommandUtil::CellPos(itemIndex));
        }
    }
    else if (status == CommandStatus::End)
    {
        // The flight, the goal counter and the emptied cell do not wait for a drawn plate.
        CommandView::Get().PlayNormalChessCollectAnim(itemIndex, Constant::BoardColorType::Random,
                                                      CommandUtil::CellPos(itemIndex),
                                                      context.Host().GetTargetUIPos(LevelTargetType::Plate), 0);
        // The counter update goes out at once here, without waiting for the flight to land.
        CommandUtil::FireNow(context, this,
                             MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                        1, static_cast<int>(LevelTargetType::Plate)));
        CommandUtil::PlaySound(159);
        if (ItemData* item = context.GetItem(itemIndex)) item->CleanItemData();
        // This is the only step to Destroy. It also ends the End views, so the flight, the event
        // and the sound are not repeated.
        NextStatus(CommandStatus::Destroy);
    }
}

} // namespace Orvik::Match
