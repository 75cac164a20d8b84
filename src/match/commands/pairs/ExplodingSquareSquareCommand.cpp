/*
 * Works in two logic calls: Start only marks the two pieces, and End gathers the area, hits it and
 * finishes. The swap animation is a separate static call that needs no command object. The blast
 * effect is tied to End, the status in which the hits are made.
 */
#include "match/commands/pairs/ExplodingSquareSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"

#include <vector>

namespace Orvik::Match
{

ExplodingSquareSquareCommand::ExplodingSquareSquareCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
}

void ExplodingSquareSquareCommand::PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1,
                                                  const Int2& coord2)
{
    // The view hides the second piece 0.167 s after the dragged one lands on it.
    const CommandUtil::SwapCells swap = CommandUtil::SwapOf(coord1, coord2);
    CommandView::Get().PlaySquareSquareSwap(swap.index1, swap.index2, swap.dx, swap.dy);
}

void ExplodingSquareSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // Marked one call before the blast, so both pieces already carry Destroy when End runs.
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        if (ItemData* item = context.GetItem(itemIndex2)) item->AddStatus(ItemStatusType::Destroy);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int r = RowOf(itemIndex2);
        const int c = ColOf(itemIndex2);
        std::vector<int> area;
        // Reaches 4 cells each way, cut at the board's edges and at disabled tiles. From row 0,
        // column 0 it keeps rows 0 to 4 and columns 0 to 4, at most 25 cells instead of 81.
        for (int row = r - 4; row <= r + 4; ++row)
            for (int col = c - 4; col <= c + 4; ++col)
                if (BoardContext::IsCoordInRange(row, col) && context.IsTileEnable(row, col))
                    area.push_back(IndexOf(row, col));
        // The activity check takes the whole area, the two swapped cells included, and runs before
        // anything is hit.
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, context.CheckActivityNeedChessType(area), -1,
                                                  this);
        const DestroyInfo info = ExplodingSystem::DelayInfo(20);
        for (int cell : area)
            if (cell != itemIndex1 && cell != itemIndex2)
                ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, 20, -1, false);
        ExplodingSystem::TryExplodeExploder(context, itemIndex2, 20, -1, false);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingSquareSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::End) CommandView::Get().PlaySquareSquare(CommandUtil::CellPos(itemIndex2), 1.3f);
}

} // namespace Orvik::Match
