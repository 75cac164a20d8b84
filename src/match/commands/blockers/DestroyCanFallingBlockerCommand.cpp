/*
 * Runs a hit on a falling blocker: a finishing hit lowers the goal as it starts and empties the
 * cell when its countdown ends. For an ore the view also sends a sprite to the goal icon. The goal
 * count therefore changes at once, while the drawn counter waits for an event timed to the
 * landing.
 */
#include "match/commands/blockers/DestroyCanFallingBlockerCommand.h"

#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/flights/CollectFlyTime.h"
#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{

DestroyCanFallingBlockerCommand::DestroyCanFallingBlockerCommand(int index, int count, int level,
                                                                 Constant::LevelTargetType target, int duration)
    : CommandBase(index), matchCount(count), originLevel(level), targetType(target)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
}

void DestroyCanFallingBlockerCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    // Level 3 hit with a count of 1 leaves 2, so neither the goal nor the cell changes; level 1
    // leaves 0 and does both.
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (finished) context.ReduceTargetCount(targetType, 1);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (finished)
        {
            // Emptying the cell waits for End, so the piece holds its place while the hit plays.
            // The status change is reported after the cell is empty.
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyCanFallingBlockerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    // A nonzero handle means the sprite is already on its way, which keeps a second one from being
    // launched.
    if (targetType != Constant::LevelTargetType::Ore || originLevel - matchCount >= 1 || flyOre != 0) return;
    // The ore's goal object appears over 0.3 s, then makes its collect move without hop;
    // its goal counter is redrawn when it has landed.
    Vector3 start = CommandUtil::CellPos(itemIndex);
    start.y += 0.04f;
    const Vector3 end = context.Host().GetTargetUIPos(Constant::LevelTargetType::Ore);
    // The same time drives the sprite and the redraw delay below; changing it for one alone would
    // redraw the counter too early or too late.
    const float move = CollectFlyTime::Common(start, end);
    flyOre = CommandView::NextHandle();
    CommandView::Get().OreFlyStart(flyOre, start, end, RowOf(itemIndex), ColOf(itemIndex), move);
    if (BoardEventBus* bus = context.Events())
        bus->FireDelay(this,
                       MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                                  static_cast<int>(Constant::LevelTargetType::Ore)),
                       CommandClips::FramesOf(OreAppearSeconds + CollectFlyTime::CommonEnd(move, false)));
}

} // namespace Orvik::Match
