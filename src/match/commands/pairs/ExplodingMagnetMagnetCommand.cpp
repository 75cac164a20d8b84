/*
 * Strikes the board ring by ring around two magnets. The Start step sorts the cells into dic by
 * distance; the End step is repeated, taking one ring per call, and explodes the magnets last.
 * count serves both as the distance of the next ring and as the clock RunningView reads for its
 * effects, so changing its pace shifts both. sum gathers the activity count of the rings and is
 * sent once, at the finish.
 */
#include "match/commands/pairs/ExplodingMagnetMagnetCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingMagnetMagnetCommand::ExplodingMagnetMagnetCommand(int index1, int index2)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2)
{
    Duration = Match3Const::ExplodingMagnetMagnet;
}

void ExplodingMagnetMagnetCommand::PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1,
                                                  const Int2& coord2)
{
    const CommandUtil::SwapCells swap = CommandUtil::SwapOf(coord1, coord2);
    CommandView::Get().PlayMagnetMagnetSwap(swap.index1, swap.index2, swap.dx, swap.dy);
}

void ExplodingMagnetMagnetCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        count = 0;
        context.GetItem(itemIndex1)->AddStatus(ItemStatusType::Destroy);
        context.GetItem(itemIndex2)->AddStatus(ItemStatusType::Destroy);
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        {
            // The magnets stay out of the rings because the last End call explodes them itself.
            if (!context.IsTileEnable(cell) || cell == itemIndex1 || cell == itemIndex2) continue;
            ItemData* item = context.GetItem(cell);
            if (item->IsEmpty()) continue;
            if (!context.IsBlock(cell))
            {
                item->AddStatus(ItemStatusType::WaitExploding);
                // The status is read back because adding it need not take effect. Only cells that
                // really hold WaitExploding are remembered, and only those are released before
                // their strike.
                if (item->GetStatus() == ItemStatusType::WaitExploding) lockItem.Add(cell);
            }
            // The nearer magnet decides: a cell 5 steps from one and 2 from the other is in ring
            // 2. Blocks are sorted in too, though they get no waiting status.
            const int d = std::min(CommandUtil::Manhattan(cell, itemIndex1), CommandUtil::Manhattan(cell, itemIndex2));
            dic.GetOrAdd(d).push_back(cell);
        }
        CommandUtil::PlaySound(SoundId::MagnetMagnetExplode);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // With the farthest ring at 6, the rings go off at counts 1 to 6, the calls up to 11
        // strike nothing, and the magnets explode at 12. With a ring at 14, the finish comes at
        // 15.
        if (dic.IsEmpty() && count >= endDelay)
        {
            ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
            ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
            ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, sum, -1, this);
            sum = 0;
            NextStatus(CommandStatus::Destroy);
            return;
        }
        if (const std::vector<int>* found = dic.Find(count))
        {
            // The copy keeps the loop independent of the dictionary entry, whatever the strikes do
            // to it.
            const std::vector<int> ring = *found;
            sum += context.CheckActivityNeedChessType(ring);
            const DestroyInfo info = ExplodingSystem::DelayInfo(10, 0);
            for (int cell : ring)
            {
                if (lockItem.Contains(cell)) context.GetItem(cell)->AddStatus(ItemStatusType::None);
                ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
            }
            dic.Remove(count);
        }
        ++count;
    }
}

void ExplodingMagnetMagnetCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        maskBg = CommandView::NextHandle();
        CommandView::Get().MagnetMaskShow(maskBg);
        if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1)) v1->PlayExploderDestroy();
        if (IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2)) v2->PlayExploderDestroy();
        CommandView::Get().PlayMagnetMagnet(CommandUtil::CellPos(itemIndex2), 2.8f);
    }
    else if (status == CommandStatus::End)
    {
        if (count == 1) CommandView::Get().PlayMagnetMagnetEnd(CommandUtil::CellPos(itemIndex2));
        // endDelay keeps the End step open until count is 12, so the fade is reached even when the
        // rings end early. Zeroing the handle prevents a second fade.
        if (count == 12 && maskBg != 0)
        {
            CommandView::Get().MagnetMaskFadeOut(maskBg);
            maskBg = 0;
        }
    }
}

} // namespace Orvik::Match
