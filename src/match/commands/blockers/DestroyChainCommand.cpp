/*
 * Takes levels off the chain on a floor cell and removes the chain when none are left. A hit
 * caused by a magnet command also resets a piece that was marked Destroy. The logic goes from
 * Start straight to End, so no countdown is involved.
 */
#include "match/commands/blockers/DestroyChainCommand.h"

#include "match/commands/CommandUtil.h"

#include <utility>

namespace Orvik::Match
{

DestroyChainCommand::DestroyChainCommand(int index, int count, bool shovel, CommandPtr cmd)
    : CommandBase(index), matchCount(count), shovelDestroy(shovel), explodeCmd(std::move(cmd))
{
}

bool DestroyChainCommand::ByMagnet() const
{
    // Without a causing command the hit does not count as a magnet's, so the piece keeps its
    // status and no select effect is closed.
    if (!explodeCmd) return false;
    const CommandKind kind = explodeCmd->Kind();
    return kind == CommandKind::ExplodingMagnetCommand || kind == CommandKind::ExplodingMagnetOtherCommand ||
           kind == CommandKind::ExplodingMagnetSquareCommand || kind == CommandKind::ExplodingPlaneByMagnetCommand;
}

void DestroyChainCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        BoardData* floor = context.GetBoard(itemIndex);
        if (Chain* chain = floor ? floor->GetComponent<Chain>() : nullptr; chain && chain->Level() > 0)
        {
            // Read before the reduction, because the view needs the level the chain had. It stays
            // 0 when there was no chain to hit, and the view then plays nothing.
            originLevel = chain->Level();
            chain->ReduceChainLevel(matchCount);
            if (chain->Level() == 0) floor->RemoveComponent<Chain>();
            context.SetBlockerStatusChange(itemIndex);
        }
        // A shovel hit leaves the piece's mark alone, even when a magnet command is attached.
        if (!shovelDestroy && ByMagnet())
            if (ItemData* item = context.GetItem(itemIndex); item && item->GetStatus() == ItemStatusType::Destroy)
                item->AddStatus(ItemStatusType::None);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void DestroyChainCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start || originLevel <= 0) return;
    CommandView::Get().PlayChainDestroy(itemIndex, originLevel, matchCount);
    if (ByMagnet())
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->CloseMagnetSelectEffect(CommandUtil::CellPos(itemIndex));
}

} // namespace Orvik::Match
