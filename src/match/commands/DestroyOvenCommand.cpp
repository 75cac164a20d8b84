/*
 * Takes levels off an oven, a blocker that covers several cells but is handled through one index.
 * The logic drops the oven goal at Start and empties all the oven's cells at End, both only when
 * no level is left. The view plays the hit at Start; for a finished oven it also shows a sprite
 * there, then sends it to the goal display during Running. The goal counter on screen is updated
 * by a delayed event timed to that flight.
 */
#include "match/commands/DestroyOvenCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/MatchGameEventArgs.h"

#include <cmath>

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyOvenCommand::DestroyOvenCommand(int index, int count, int level, int duration)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyOvenCommand::RunningLogic(BoardContext& context)
{
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (finished) context.ReduceTargetCount(LevelTargetType::Oven, 1);
    }
    else if (status == CommandStatus::End)
    {
        if (finished)
        {
            if (const std::vector<int>* others = context.OvenItemList.Find(itemIndex))
            {
                // A copy, so the loop does not depend on the stored list while cells are being
                // cleaned. The list itself is dropped just below and must not be read after that.
                const std::vector<int> cells = *others;
                for (int cell : cells) context.GetItem(cell)->CleanItemData();
            }
            // The list is found by itemIndex, so it has to be read before this call removes it.
            context.RemoveOvenList(itemIndex);
            context.GetItem(itemIndex)->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyOvenCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    const bool finished = originLevel - matchCount < 1;
    // Half a cell further along both axes than the oven's own index, which is the middle of a two
    // by two block starting there. Index 20 is row 2, column 2, so the centre is at 2.5, 2.5.
    const Vector3 centre = CommandUtil::CellPos(static_cast<float>(itemIndex / 9) + 0.5f,
                                                static_cast<float>(itemIndex % 9) + 0.5f);
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
        if (finished)
        {
            obj = CommandView::NextHandle();
            CommandView::Get().FlySpriteStart(obj, Constant::BoardColorType::Random, centre);
        }
    }
    else if (status == CommandStatus::Running && finished && delayFrame-- == 0)
    {
        const Vector3 end = context.Host().GetTargetUIPos(LevelTargetType::Oven);
        CommandView::Get().PlayNormalChessCollectAnim(itemIndex, Constant::BoardColorType::Random, centre, end, 0);
        // Redrawn when the chicken lands: a 3-frame hop, then distance / 12 seconds.
        const float dx = end.x - centre.x, dy = end.y - centre.y, dz = end.z - centre.z;
        // A distance of 6 takes 0.5 s or 30 frames, so the update fires after 3 + 30 = 33 frames.
        const int frames = 3 + static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy + dz * dz) / 12.0f * 60.0f));
        if (BoardEventBus* bus = context.Events())
            bus->FireDelay(this,
                           MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                      matchCount, static_cast<int>(LevelTargetType::Oven)),
                           frames);
    }
}

} // namespace Orvik::Match
