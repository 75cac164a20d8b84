/*
 * Takes off, waits for the plane to arrive, and then does the whole blast in a single End call.
 * The cells are gathered first into one list, which serves both the activity check and the hits,
 * so the two cover the same area. The effects are separate, in EndView, and use the same
 * targetIndex.
 */
#include "match/commands/pairs/ExplodingPlaneSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneSquareCommand::ExplodingPlaneSquareCommand(int index1, int index2)
    : PlaneCarryCommand(index1, index2,
                        Carry{.planeType = Constant::ExploderType::SquarePlane,
                              .carried = Constant::ExploderType::Square,
                              .hitAsCommand = true,
                              .reflyOnLost = true})
{
}

void ExplodingPlaneSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (!ReachedTarget(context)) return;
        // The first call after arrival sees endTime 0 and stays in Running; the second sees 1 and
        // moves to End. The blast therefore comes a little after the arrival.
        if (endTime++ >= 1) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(SoundId::PlaneLand);
        const int r = RowOf(targetIndex), c = ColOf(targetIndex);
        std::vector<int> cells;
        // Filters out cells off the board and disabled tiles. A target at row 0, column 0 keeps at
        // most the 9 cells of rows 0 to 2 and columns 0 to 2.
        auto take = [&](int row, int col)
        {
            if (BoardContext::IsCoordInRange(row, col) && context.IsTileEnable(row, col))
                cells.push_back(IndexOf(row, col));
        };
        // The list order is the order of the hits: the inner 9 cells, the left, right, upper and
        // lower edges with 3 each, then the 4 corners, 25 in all. No cell is taken twice.
        for (int row = r - 1; row <= r + 1; ++row)
            for (int col = c - 1; col <= c + 1; ++col)
                take(row, col);
        for (int row = r - 1; row <= r + 1; ++row)
            take(row, c - 2);
        for (int row = r - 1; row <= r + 1; ++row)
            take(row, c + 2);
        for (int col = c - 1; col <= c + 1; ++col)
            take(r - 2, col);
        for (int col = c - 1; col <= c + 1; ++col)
            take(r + 2, col);
        for (const auto& rc :
             {std::pair{r - 2, c - 2}, std::pair{r - 2, c + 2}, std::pair{r + 2, c - 2}, std::pair{r + 2, c + 2}})
            take(rc.first, rc.second);
        // Done before the loop below, while the listed cells have not yet been hit by this blast.
        ExplodingSystem::CheckSendActivityCollect(context, targetIndex, context.CheckActivityNeedChessType(cells), -1,
                                                  this);
        const DestroyInfo info = ExplodingSystem::DelayInfo(20);
        for (int cell : cells)
            ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
        // The plane leaves the context in the same call as the hits, since End is not run again
        // after Destroy.
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneSquareCommand::EndView(BoardContext& context)
{
    if (!FirstEndView()) return;
    const Vector3 position = CommandUtil::CellPos(targetIndex);
    CommandView::Get().PlayExplode2(position, 1.67f);
    CommandView::Get().PlayExplode(position, 1.3f);
    CommandView::Get().PlayPrimaryShake();
    CommandView::Get().PlaneEnd(go);
    CommandUtil::PlaySound(SoundId::SquareExplode);
}

} // namespace Orvik::Match
