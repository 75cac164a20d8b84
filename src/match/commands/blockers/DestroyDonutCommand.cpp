/*
 * Handles a hit on one donut of a group whose cells are emptied together. The start step checks
 * whether a donut of the group still has a level left, and from that sets the status of this piece
 * alone or marks the whole group Destroy. The end step empties the group if the check passed. The
 * group id, the result of the check and the goal position stay in the command, because the view
 * steps use them as well.
 */
#include "match/commands/blockers/DestroyDonutCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchGameEventArgs.h"

#include <cmath>

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyDonutCommand::DestroyDonutCommand(int index, int count, int level, int duration)
    : CommandBase(index), originLevel(level), matchCount(count)
{
    Duration = duration < 1 ? Match3Const::DestroyFallbackFrames : duration;
}

// True when no donut of the group has a level of 1 or more: levels 0, 0 and 1 give false, 0, 0 and
// 0 true. This command lowers no level itself, so the hit must already have been taken off when it
// starts.
bool DestroyDonutCommand::CheckGroup(int groupId, BoardContext& board)
{
    const std::vector<int>* cells = board.DonutItemMap.Find(groupId);
    if (!cells) return true;
    for (int cell : *cells)
    {
        const GroupBlocker* donut = board.GetItem(cell)->GetComponent<GroupBlocker>();
        if (donut && donut->Level >= 1) return false;
    }
    return true;
}

void DestroyDonutCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        const GroupBlocker* donut = item->GetComponent<GroupBlocker>();
        group = donut ? donut->Group : -1;
        matchAllSuccess = CheckGroup(group, context);
        // Null for a group that is not in the map. The check passes for such a group too, but then
        // no cell is marked or emptied.
        const std::vector<int>* cells = context.DonutItemMap.Find(group);
        if (!matchAllSuccess)
            item->AddStatus(ItemStatusType::None);
        else if (cells)
            for (int cell : *cells)
                context.GetItem(cell)->AddStatus(ItemStatusType::Destroy);
        endPos = context.Host().GetTargetUIPos(LevelTargetType::Donut);
        // A finished donut counts by itself, whether or not its group is complete.
        if (originLevel - matchCount < 1) context.ReduceTargetCount(LevelTargetType::Donut, 1);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        if (matchAllSuccess)
            if (const std::vector<int>* found = context.DonutItemMap.Find(group))
            {
                // Copied so that neither the cleaning nor the removal of the group depends on the
                // map's own list.
                const std::vector<int> cells = *found;
                for (int cell : cells)
                    context.GetItem(cell)->CleanItemData();
                context.RemoveDonutGroup(group);
                item->CleanItemData();
                context.SetBlockerStatusChange(itemIndex);
            }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyDonutCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start && originLevel - matchCount < 1)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->Hide();
        if (matchAllSuccess && contextView) contextView->ClearDonutRoot(group);
        CommandUtil::PlaySound(SoundId::DonutDestroy);
        const Vector3 start = CommandUtil::CellPos(itemIndex);
        CommandView::Get().FlyDonut(itemIndex, endPos);
        // The goal counter is redrawn when the sprite lands: a 3-frame hop, then
        // distance / 12 seconds of flight.
        const float dx = endPos.x - start.x, dy = endPos.y - start.y, dz = endPos.z - start.z;
        // At 60 frames a second a distance of 6 takes 6 / 12 * 60 = 30 frames, so the redraw comes
        // after 33. Part frames are rounded up, so it does not come before the landing.
        const int frames = 3 + static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy + dz * dz) / 12.0f * 60.0f));
        if (BoardEventBus* bus = context.Events())
            bus->FireDelay(this,
                           MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                      1, static_cast<int>(LevelTargetType::Donut)),
                           frames);
    }
    else if (status == CommandStatus::Running && delay-- == 0)
    {
        // The delay counts down in Running frames and passes 0 at most once, so the effects below
        // do not repeat.
        const std::vector<int>* cells = context.DonutItemMap.Find(group);
        if (!cells) return;
        if (matchAllSuccess)
            for (int cell : *cells)
            {
                GroupBlocker* donut = context.GetItem(cell)->GetComponent<GroupBlocker>();
                // The flag sits on the donuts, not on the command: when several commands of one
                // group get here, the first plays the particles and the others leave at the first
                // cell.
                if (!donut || donut->isPlayAnim) break;
                donut->SetPlayAnim(true);
                CommandView::Get().PlayDonutPlateParticle(cell);
            }
        for (int cell : *cells)
        {
            // A hit on one donut also plays the hit animation on the others of its group that have
            // a level left; finished ones are passed over.
            const GroupBlocker* donut = context.GetItem(cell)->GetComponent<GroupBlocker>();
            if (donut && donut->Level > 0)
                if (IItemView* view = CommandUtil::ItemViewOf(contextView, cell)) view->PlayHitAnim(context);
        }
    }
}

} // namespace Orvik::Match
