/*
 * Splits an oven hit between board data and a flying sprite. For a finished oven the logic lowers
 * the goal in the Start step and empties the cells in the End step, while the view creates the
 * sprite at Start and launches it during Running. obj carries the sprite's handle between those
 * two view steps. An unfinished hit only plays its effect and leaves the board as it was.
 */
#include "match/commands/blockers/DestroyOvenCommand.h"

#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/blockers/BlockerHitCommand.h"
#include "match/commands/flights/CollectFlyTime.h"
#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyOvenCommand::DestroyOvenCommand(int index, int count, int level, int duration)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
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
            // CleanCells needs the cell list that OvenItemList holds under the head index, so it
            // must run before RemoveOvenList drops that entry.
            BlockerHitCommand::CleanCells(context, context.OvenItemList.Find(itemIndex));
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
    // Half a cell is added each way to reach the middle of the 2x2 block: a head at row 4, column
    // 2 gives 4.5, 2.5.
    const Vector3 centre =
        CommandUtil::CellPos(static_cast<float>(RowOf(itemIndex)) + 0.5f, static_cast<float>(ColOf(itemIndex)) + 0.5f);
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
        if (finished)
        {
            // The handle is taken even when the cell has no item view, so the flight does not
            // depend on one.
            obj = CommandView::NextHandle();
            IBoardCommandView::NamedSprite chicken;
            chicken.objectName = "obj";
            chicken.sprite = "TargetItem/chicken";
            chicken.sortingLayer = "UIEffect";
            chicken.order = -3;
            chicken.uiLayer = true;
            CommandView::Get().NamedSpriteStart(obj, chicken, centre);
        }
    }
    else if (status == CommandStatus::Running && finished && delayFrame-- == 0)
    {
        const Vector3 end = context.Host().GetTargetUIPos(LevelTargetType::Oven);
        // This time drives both the flight and the delay of the counter event below, which keeps
        // the two in step.
        const float move = CollectFlyTime::Common(centre, end);
        CommandView::Get().FlySpriteCollect(obj, centre, end, RowOf(itemIndex), ColOf(itemIndex), move, true);
        // The goal counter is redrawn as the chicken lands, after its arrival wobble.
        if (BoardEventBus* bus = context.Events())
            bus->FireDelay(this,
                           MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                      matchCount, static_cast<int>(LevelTargetType::Oven)),
                           CommandClips::FramesOf(CollectFlyTime::CommonEnd(move, true)));
    }
}

} // namespace Orvik::Match
