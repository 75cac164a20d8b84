#include "match/commands/blockers/DestroyPlateCommand.h"

#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/flights/CollectFlyTime.h"
#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyPlateCommand::DestroyPlateCommand(int index) : CommandBase(index)
{
    Duration = 25;
}

void DestroyPlateCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End && !m_Collected)
    {
        // Once only: an End step repeats until Destroy, and the goal must drop once.
        m_Collected = true;
        context.RemovePlaneTargetByPlate(itemIndex);
        context.ReduceTargetCount(LevelTargetType::Plate, 1);
    }
}

void DestroyPlateCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Running)
    {
        if (delay-- == 1)
        {
            CommandUtil::PlaySound(SoundId::PlateLand);
            front = CommandView::NextHandle();
            CommandView::Get().PlateFallStart(front, itemIndex);
        }
    }
    else if (status == CommandStatus::End)
    {
        // The flight, the goal counter and the emptied cell do not wait for a drawn plate.
        // The plate sprite sits half a cell above the centre; its move is timed from 3 below.
        const Vector3 end = context.Host().GetTargetUIPos(LevelTargetType::Plate);
        Vector3 from = CommandUtil::CellPos(itemIndex);
        from.y += 0.5f - 3.0f;
        const float move = CollectFlyTime::Common(from, end);
        if (front != 0)
            CommandView::Get().FlySpriteCollect(front, from, end, RowOf(itemIndex), ColOf(itemIndex), move, true);
        if (BoardEventBus* bus = context.Events())
            bus->FireDelay(this,
                           MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                      1, static_cast<int>(LevelTargetType::Plate)),
                           CommandClips::FramesOf(CollectFlyTime::CommonEnd(move, true)));
        if (ItemData* item = context.GetItem(itemIndex)) item->CleanItemData();
        NextStatus(CommandStatus::Destroy);
    }
}

} // namespace Orvik::Match
