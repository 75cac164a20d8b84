/*
 * Runs the row special, striking one cell to the left and one to the right per step. The Start
 * pass builds the two outward lists and the length of the longer arm, from which each strike's
 * destroy time is worked out. Running counts frames in time and strikes on every step frame until
 * the countdown in Duration brings End. The view adds the rockets, the sound and the bonus coins
 * once.
 */
#include "match/commands/specials/ExplodingRowCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/model/events/MatchEvents.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingRowCommand::ExplodingRowCommand(int index) : CommandBase(index), itemIndex1(index)
{
    Duration = Match3Const::ExplodingRowFrame;
}

// Both lists start next to the cell, so index k is the cell at distance k + 1. For column 2 the
// left list holds columns 1 and 0. Old contents are cleared, and a cell at the edge gets an empty
// list on that side.
void ExplodingRowCommand::RowCells(int cell, std::vector<int>& left, std::vector<int>& right)
{
    const int row = RowOf(cell);
    const int col = ColOf(cell);
    left.clear();
    right.clear();
    for (int c = col - 1; c >= 0; --c)
        left.push_back(IndexOf(row, c));
    for (int c = col + 1; c < BoardCols; ++c)
        right.push_back(IndexOf(row, c));
}

void ExplodingRowCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        RowCells(itemIndex1, leftItemList, rightItemList);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        // The last step index of the longer arm: arms of 2 and 6 cells give 5. The size becomes an
        // int before 1 is taken off, so two empty arms give -1 and do not wrap around.
        maxDelay = static_cast<int>(std::max(leftItemList.size(), rightItemList.size())) - 1;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        const int t = time;
        if (t % Match3Const::ExplodingRowSpeedFrame == 0)
        {
            const size_t k = static_cast<size_t>(t / Match3Const::ExplodingRowSpeedFrame);
            // The special's own piece goes with the first step and gets the destroy time for frame
            // 0, the same as its nearest neighbours.
            if (k == 0)
                ExplodingSystem::TryExplodeExploder(context, itemIndex1, Match3Const::SweepDestroyFrames(maxDelay, 0),
                                                    -1, false);
            // Depends on t, so cells struck later get a shorter destroy time and finish together
            // with the earlier ones.
            const DestroyInfo info = ExplodingSystem::DelayInfo(Match3Const::SweepDestroyFrames(maxDelay, t));
            // The arms can differ in length: with 6 cells on the right and 2 on the left, only the
            // right side is struck from k = 2 on, and from k = 6 neither is.
            if (k < rightItemList.size())
                ExplodingSystem::TryExplodeItem(context, rightItemList[k], &info, Self(), 1, 0, -1);
            if (k < leftItemList.size())
                ExplodingSystem::TryExplodeItem(context, leftItemList[k], &info, Self(), 1, 0, -1);
        }
        // Advances on every Running pass, not only on those that strike, because t is measured in
        // frames.
        ++time;
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void ExplodingRowCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // Everything below happens once; on later passes it would queue another rocket pair and pay
    // the coins again.
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1)) view->PlayExploderDestroy();
    ExplodingRocketFlyCommand::PlayRow(context, CommandUtil::CellPos(itemIndex1));
    CommandUtil::PlaySound(SoundId::LineExplode);
    if (context.IsBonusState)
        CommandUtil::Fire(
            context, &context,
            CoinFlyToObjEventArgs::Create(
                itemIndex1, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::RowColExploder), nullptr));
}

} // namespace Orvik::Match
