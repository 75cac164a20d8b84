/*
 * Turns marked pieces into removal work and then runs the destroy list. The decision walks the
 * taken mask, and a piece's status, Exploder component and DestroyInfo choose between an
 * explosion, a merge, a delayed removal and a plain one. Each handled piece is set to Destroy
 * status, which keeps the next pass from taking it again. Commands added by the decision are
 * already in the list when the runner steps it.
 */
#include "match/commands/DestroySystem.h"

#include "match/commands/ExplodingSystem.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/commands/matches/MergeDestroyCommand.h"
#include "match/commands/matches/NormalDestroyCommand.h"
#include "match/model/BlockPool.h"
#include "match/model/BoardContext.h"

#include <memory>

namespace Orvik::Match
{

bool DestroySystem::Update(BoardContext& context)
{
    const int taken = DestroyDecision(context);
    const int stepped = DestroyRunner(context);
    // Both calls are made before the test. Joining them directly with || would skip the runner
    // whenever a piece had been taken.
    return taken > 0 || stepped > 0;
}

int DestroySystem::DestroyRunner(BoardContext& context)
{
    return context.RunDestroyCommand();
}

int DestroySystem::DestroyDecision(BoardContext& context)
{
    int taken = 0;
    // Only the matched and exploding pieces, in index order (the mask is read again after
    // every piece: an exploder marks others as it goes).
    const CellMask& marked = context.ItemMasks.taken;
    // The mask is held by reference, so changes made in the loop are seen at once, but only ahead
    // of the index. If an exploder at 10 marks 15 and 5, cell 15 is handled in this pass and cell
    // 5 waits for the next.
    for (int index = marked.Next(0); index < CellMask::Size; index = marked.Next(index + 1))
    {
        ItemData* item = context.GetItem(index);
        // A copy taken before the status is changed to Destroy; the branches below still need to
        // know whether the piece was matched or exploded.
        const ItemStatusType status = item->GetStatus();
        if (status != ItemStatusType::BeMatch && status != ItemStatusType::BeExploding) continue;
        ++taken;
        if (item->HasComponent<Exploder>())
        {
            // An exploder goes off instead of getting a destroy command, so its DestroyInfo is
            // dropped unused. Its status changes before the blast, so the blast finds it already
            // marked as being destroyed.
            item->RemoveComponent<DestroyInfo>();
            item->AddStatus(ItemStatusType::Destroy);
            ExplodingSystem::BombExploder(context, index);
            continue;
        }
        if (const DestroyInfo* info = item->GetComponent<DestroyInfo>())
        {
            if (info->Type == DestroyInfo::DestroyType::MergeDestroy)
                context.AddDestroyCommand(MakePooledShared<MergeDestroyCommand>(index, info->MergeIndex));
            else if (info->Type == DestroyInfo::DestroyType::Delay && status == ItemStatusType::BeExploding)
            {
                context.AddDestroyCommand(
                    MakePooledShared<NormalDestroyCommand>(index, info->Duration, info->Delay, false));
                CheckCreateFlyCmd(*item, context, index);
            }
            else
            {
                context.AddDestroyCommand(
                    MakePooledShared<NormalDestroyCommand>(index, -1, -1, status == ItemStatusType::BeMatch));
                CheckCreateFlyCmd(*item, context, index);
            }
            item->AddStatus(ItemStatusType::Destroy);
            // Must come last: info points into this component, and CheckCreateFlyCmd reads
            // FlyDelayFrame from it. Removed earlier, the flight would lose its delay.
            item->RemoveComponent<DestroyInfo>();
            continue;
        }
        item->AddStatus(ItemStatusType::Destroy);
        context.AddDestroyCommand(
            MakePooledShared<NormalDestroyCommand>(index, -1, -1, status == ItemStatusType::BeMatch));
        CheckCreateFlyCmd(*item, context, index);
    }
    return taken;
}

// Adds a collect flight for a piece with a Color component and returns whether it did. Without
// DestroyInfo the flight starts with a delay of 0.
bool DestroySystem::CheckCreateFlyCmd(ItemData& item, BoardContext& context, int index)
{
    const DestroyInfo* info = item.GetComponent<DestroyInfo>();
    const int delay = info ? info->FlyDelayFrame : 0;
    if (!item.HasComponent<Color>()) return false;
    context.AddMatchOtherCommand(NormalChessFlyCommand::ForPiece(index, delay, context, false));
    return true;
}

} // namespace Orvik::Match
