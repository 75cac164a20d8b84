/*
 * Blasts the cells around a square special. The logic step first marks the square's own piece for
 * destruction, then at End gathers the neighbouring cells and explodes them with one shared delay,
 * treating the centre separately. The view step plays the blast and sound at Start and, in the
 * bonus state, sends a coin event at End.
 */
#include "match/commands/specials/ExplodingSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"

#include <vector>

namespace Orvik::Match
{

ExplodingSquareCommand::ExplodingSquareCommand(int index) : CommandBase(index), itemIndex1(index)
{
    Duration = Match3Const::SquareFrame;
}

void ExplodingSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // An empty cell is tolerated here: without a piece nothing is marked, but the command
        // still moves on.
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        const int r = RowOf(itemIndex1);
        const int c = ColOf(itemIndex1);
        std::vector<int> cells;
        auto take = [&](int row, int col)
        {
            // The range test must come first, so that the tile lookup gets no coordinate off the
            // board. A square at row 0, column 0 keeps at most 8 of its 24 surrounding cells.
            if (BoardContext::IsCoordInRange(row, col) && context.IsTileEnable(row, col))
                cells.push_back(IndexOf(row, col));
        };
        // The centre is left out because TryExplodeExploder handles it below. The cells are pushed
        // ring by ring, and the explosions follow that order.
        for (int row = r - 1; row <= r + 1; ++row)
            for (int col = c - 1; col <= c + 1; ++col)
                if (row != r || col != c) take(row, col);
        const int outer[12][2] = {{r - 1, c - 2}, {r - 1, c + 2}, {r, c - 2},     {r, c + 2},
                                  {r + 1, c - 2}, {r + 1, c + 2}, {r - 2, c - 1}, {r + 2, c - 1},
                                  {r - 2, c},     {r + 2, c},     {r - 2, c + 1}, {r + 2, c + 1}};
        for (const auto& rc : outer)
            take(rc[0], rc[1]);
        const int corners[4][2] = {{r - 2, c - 2}, {r - 2, c + 2}, {r + 2, c - 2}, {r + 2, c + 2}};
        for (const auto& rc : corners)
            take(rc[0], rc[1]);
        // The activity count is taken while the gathered pieces have not yet been exploded by this
        // command.
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex1, context.CheckActivityNeedChessType(cells), -1,
                                                  this);
        const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::ExplodingSquareFrame);
        for (int cell : cells)
            ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, Match3Const::ExplodingSquareFrame, -1, false);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        CommandView::Get().PlayExplode(CommandUtil::CellPos(itemIndex1), 1.3f);
        CommandUtil::PlaySound(SoundId::SquareExplode);
    }
    else if (status == CommandStatus::End && context.IsBonusState)
        CommandUtil::Fire(
            context, &context,
            CoinFlyToObjEventArgs::Create(
                itemIndex1, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::SquareExploder), nullptr));
}

} // namespace Orvik::Match
