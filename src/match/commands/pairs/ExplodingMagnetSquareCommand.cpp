/*
 * Shares the conversion phase with MagnetConvertCommand but sets everything off in a single End
 * step. That step explodes the magnet, gathers the area around all converted cells, explodes those
 * cells and then strikes the rest of the area. The order matters, because the area must be
 * complete before the converted cells are taken out of it, and only what remains is counted and
 * struck.
 */
#include "match/commands/pairs/ExplodingMagnetSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

ExplodingMagnetSquareCommand::ExplodingMagnetSquareCommand(int index1, int index2)
    : MagnetConvertCommand(index1, index2, ItemStatusType::Destroy)
{
}

void ExplodingMagnetSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        targetColor = PairColor(context, itemIndex2);
        context.GetItem(itemIndex1)->AddStatus(ItemStatusType::Destroy);
        context.GetItem(itemIndex2)->AddStatus(ItemStatusType::Destroy);
        // Falls back to the first cell when neither is a magnet, so the End step has a valid index
        // to explode without a test.
        magnetItemIndex =
            IsMagnet(context, itemIndex1) ? itemIndex1 : (IsMagnet(context, itemIndex2) ? itemIndex2 : itemIndex1);
        BeginConvert();
    }
    else if (status == CommandStatus::Running)
        ConvertStep(context);
    else if (status == CommandStatus::End)
    {
        ExplodingSystem::TryExplodeExploder(context, magnetItemIndex, -1, -1, false);
        std::vector<int> area;
        for (int center : targetTotal)
        {
            const int r = RowOf(center);
            const int c = ColOf(center);
            // Covers 5 by 5 cells around each centre: row 4, column 4 gives rows and columns 2 to
            // 6. Cells beyond the border or disabled are dropped.
            for (int row = r - 2; row <= r + 2; ++row)
                for (int col = c - 2; col <= c + 2; ++col)
                {
                    if (!BoardContext::IsCoordInRange(row, col) || !context.IsTileEnable(row, col)) continue;
                    const int cell = IndexOf(row, col);
                    // Two centres side by side share 20 of their 25 cells; the search keeps each
                    // cell in the list once, so it is counted and struck once.
                    if (std::find(area.begin(), area.end(), cell) == area.end()) area.push_back(cell);
                }
        }
        for (int cell : targetTotal)
        {
            // Converted cells are set off here on their own, so leaving them in the area would
            // strike them a second time.
            area.erase(std::remove(area.begin(), area.end(), cell), area.end());
            const BoardData* board = context.GetBoard(cell);
            if (board && board->HasChain())
            {
                // Released first, so the piece the chain keeps is not left owned by nobody.
                context.GetItem(cell)->AddStatus(ItemStatusType::None);
                ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
            }
            else
                ExplodingSystem::TryExplodeExploder(context, cell, -1, -1, true);
        }
        if (BoardContext::ChangeBoardColTypeToLevelTargetType(targetColor) == context.ActivityTarget)
            ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, static_cast<int>(targetTotal.size()), -1,
                                                      this);
        // Has to be counted before the loop below strikes the same pieces. The total is sent for
        // itemIndex1, apart from the converted cells, which are reported for itemIndex2.
        const int count = context.CheckActivityNeedChessType(area);
        for (int cell : area)
            if (cell != magnetItemIndex) ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex1, count, -1, this);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingMagnetSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    ConvertView(context, contextView);
    if (status == CommandStatus::End)
    {
        CommandView::Get().PlayMagnetExplode(CommandUtil::CellPos(magnetItemIndex));
        CommandUtil::PlaySound(SoundId::MagnetExplode);
        // Relies on the End step leaving targetTotal filled, since each converted cell gets its
        // own blast effect from it.
        for (int cell : targetTotal)
            CommandView::Get().PlayExplode(CommandUtil::CellPos(cell), 1.3f);
    }
}

} // namespace Orvik::Match
