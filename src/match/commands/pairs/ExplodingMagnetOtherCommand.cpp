/*
 * Builds on MagnetConvertCommand, whose BeginConvert, ConvertStep and ConvertView carry the
 * conversion phase. Start works out which swapped cell holds the magnet, Running converts, and End
 * is a sequence paced by endCounter: the magnet, then the cells of targetTotal from the back, then
 * a rank event if one is due. ConvertedType supplies the special for a cell.
 */
#include "match/commands/pairs/ExplodingMagnetOtherCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/OrderedDictionary.h"
#include "match/model/events/CollectEvents.h"

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

ExplodingMagnetOtherCommand::ExplodingMagnetOtherCommand(int index1, int index2, ExploderType type)
    : MagnetConvertCommand(index1, index2, ItemStatusType::WaitExploding), exploderType(type)
{
}

ExploderType ExplodingMagnetOtherCommand::ConvertedType(BoardContext& context, int cell)
{
    // Row and Column are treated alike: each cell draws one of the two at random, whichever the
    // partner was.
    if (exploderType == ExploderType::Row || exploderType == ExploderType::Column)
        return context.Random(2) == 0 ? ExploderType::Column : ExploderType::Row;
    if (exploderType == ExploderType::PlaneByMagnet)
    {
        const BoardData* board = context.GetBoard(cell);
        // A chained cell gets Plane instead of PlaneByMagnet; a cell without board data counts as
        // unchained.
        return board && board->HasComponent<Chain>() ? ExploderType::Plane : ExploderType::PlaneByMagnet;
    }
    return exploderType;
}

void ExplodingMagnetOtherCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        targetColor = PairColor(context, itemIndex2);
        const int partner = IsMagnet(context, itemIndex1) ? itemIndex2 : itemIndex1;
        // If the first cell is a magnet it is taken, even when both are. Otherwise the second is
        // taken if it is one, and -1 means that neither is, in which case no magnet is marked or
        // exploded.
        magnetItemIndex = partner == itemIndex2 ? itemIndex1 : (IsMagnet(context, itemIndex2) ? itemIndex2 : -1);
        if (magnetItemIndex != -1)
        {
            context.GetItem(magnetItemIndex)->AddStatus(ItemStatusType::Destroy);
            if (Exploder* exploder = context.GetItem(partner)->GetComponent<Exploder>()) exploder->Value = exploderType;
        }
        BeginConvert();
    }
    else if (status == CommandStatus::Running)
        ConvertStep(context);
    else if (status == CommandStatus::End)
    {
        // With 3 cells in targetTotal, call 1 explodes the magnet, calls 2 to 4 take one cell
        // each, and call 5 finishes the command.
        ++endCounter;
        if (endCounter == 1)
        {
            if (magnetItemIndex != -1) ExplodingSystem::TryExplodeExploder(context, magnetItemIndex, -1, -1, false);
            return;
        }
        if (!targetTotal.empty())
        {
            const int cell = targetTotal.back();
            // Removed before the strike, so that the list holds only waiting cells when they are
            // counted below.
            targetTotal.pop_back();
            context.GetItem(cell)->AddStatus(ItemStatusType::None);
            ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
            // Random is ruled out first, so that it is not compared with the activity target.
            if (targetColor != BoardColorType::Random &&
                BoardContext::ChangeBoardColTypeToLevelTargetType(targetColor) == context.ActivityTarget)
                ExplodingSystem::CheckSendActivityCollect(context, cell, 1, -1, this);
            // Counted once, over the planes still waiting after the first one went off.
            if (endCounter == 2 && exploderType == ExploderType::PlaneByMagnet)
            {
                OrderedSet<int> cells;
                for (int waiting : targetTotal)
                    cells.Add(waiting);
                sum = context.CheckRankNeedChessType(cells);
            }
            return;
        }
        // sum starts at -1 and is set only for PlaneByMagnet, so other types send no rank event,
        // nor does a count of zero.
        if (sum > 0)
            CommandUtil::FireNow(context, this, RankCollectEventArgs::Create(itemIndex1, sum, exploderType, &context));
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingMagnetOtherCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    ConvertView(context, contextView);
    if (status == CommandStatus::End && endCounter == 1)
    {
        CommandView::Get().PlayMagnetExplode(CommandUtil::CellPos(magnetItemIndex));
        CommandUtil::PlaySound(SoundId::MagnetExplode);
    }
}

} // namespace Orvik::Match
