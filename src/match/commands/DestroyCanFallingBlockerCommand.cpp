/*
 * Takes one hit's worth of levels off a blocker and, if none are left, empties its cell. The logic
 * drops the goal at Start but cleans the cell only at End, so the piece stays on the board while
 * its animation plays. The view plays that animation at Start and, for a finished ore, also
 * launches a flight to the goal display with a delayed counter update. Logic and view apply the
 * same test, originLevel - matchCount < 1.
 */
#include "match/commands/DestroyCanFallingBlockerCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/MatchGameEventArgs.h"

#include <cmath>

namespace Orvik::Match
{

DestroyCanFallingBlockerCommand::DestroyCanFallingBlockerCommand(int index, int count, int level,
                                                                 Constant::LevelTargetType target, int duration)
    : CommandBase(index), matchCount(count), originLevel(level), targetType(target)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 10 : duration;
}

void DestroyCanFallingBlockerCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    // With no item in the cell the whole step is skipped, status change included.
    if (!item) return;
    // Level 2 hit by 1 leaves 1, so the blocker survives and only the animation plays. Level 1 hit
    // by 1 leaves 0, and level 1 hit by 3 leaves -2; both count as finished.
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
            item->CleanItemData();
            // Reported after the cleaning, so the cell is already empty when the change is
            // flagged.
            context.SetBlockerStatusChange(itemIndex);
        }
    }
}

void DestroyCanFallingBlockerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    // Only an ore on its last level gets a flight. The stored handle doubles as the mark that the
    // flight was launched, which stops a second Start view from sending another one.
    if (targetType != Constant::LevelTargetType::Ore || originLevel - matchCount >= 1 || flyOre != 0) return;
    // The ore flies to its goal: 0.3 s of appearing, then distance / 12 seconds; its
    // goal counter is redrawn when it lands.
    const Vector3 start = CommandUtil::CellPos(itemIndex);
    const Vector3 end = context.Host().GetTargetUIPos(Constant::LevelTargetType::Ore);
    flyOre = CommandView::NextHandle();
    CommandView::Get().PlayNormalChessCollectAnim(itemIndex, Constant::BoardColorType::Random, start, end, 18);
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    // Rounded up to whole frames at 60 a second. A distance of 6 takes 0.5 s, which is 30 frames,
    // so the counter update fires after 18 + 30 = 48 frames.
    const int frames = 18 + static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy + dz * dz) / 12.0f * 60.0f));
    if (BoardEventBus* bus = context.Events())
        bus->FireDelay(this,
                       MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                                  static_cast<int>(Constant::LevelTargetType::Ore)),
                       frames);
}

} // namespace Orvik::Match
