/*
 * Fixes the four neighbour cells in Start and hits them in End, once the Duration countdown has
 * passed. Both steps share isShowEffect, so the blast strikes the cells found at the start.
 */
#include "match/commands/blockers/ExplodingBoomBoxCommand.h"

#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/BoardContext.h"
#include "match/model/rules/MatchCoverLogic.h"

namespace Orvik::Match
{

ExplodingBoomBoxCommand::ExplodingBoomBoxCommand(int index) : CommandBase(index)
{
    Duration = Match3Const::BoomBoxFrame;
}

void ExplodingBoomBoxCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int r = RowOf(itemIndex);
        const int c = ColOf(itemIndex);
        const int around[4][2] = {{r + 1, c}, {r, c - 1}, {r, c + 1}, {r - 1, c}};
        // Positions are kept by writing -1 for a neighbour that is off the board or disabled: a
        // box at row 0, column 0 gives a cell below, -1, a cell to the right, -1.
        isShowEffect.clear();
        for (const auto& rc : around)
            isShowEffect.push_back(BoardContext::IsCoordInRange(rc[0], rc[1]) && !context.IsTileDisable(rc[0], rc[1])
                                       ? IndexOf(rc[0], rc[1])
                                       : -1);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        std::vector<int> cells;
        // The -1 entries must go before the cells are used as board indices.
        for (int cell : isShowEffect)
            if (cell != -1) cells.push_back(cell);
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex, context.CheckActivityNeedChessType(cells), -1,
                                                  this);
        const DestroyInfo info = ExplodingSystem::DelayInfo(10, 0);
        for (int cell : cells)
            ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
        // The neighbours do not include the box's own cell, so its floor is hit separately.
        MatchCoverLogic::MatchBottomBlockAt(context, itemIndex, 1);
    }
}

} // namespace Orvik::Match
