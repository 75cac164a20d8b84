/*
 * Runs the column special as a wave that spreads one cell up and one cell down per step. The Start
 * pass fixes the two outward cell lists, and Step then strikes through the inherited sweep and
 * closes the frame. Nothing here moves Running on to End; that is left to the countdown in
 * Duration. The view only adds the one-off effects of the Start pass.
 */
#include "match/commands/specials/ExplodingColCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match
{

ExplodingColCommand::ExplodingColCommand(BoardContext& context, int index) : ColumnWaveCommand(index)
{
    Duration = Match3Const::ExplodingColFrame;
    ExplodingRocketFlyCommand::PlayColEffect(context, index);
}

void ExplodingColCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        ColumnCells(itemIndex, topItemList, botItemList);
        if (ItemData* item = context.GetItem(itemIndex)) item->AddStatus(ItemStatusType::Destroy);
        NextStatus(CommandStatus::Running);
        // The first step belongs to the Start pass, so the own cell and the nearest cells are
        // struck at t = 0 and the first Running pass already finds t = 1.
        Step(context);
    }
    else if (status == CommandStatus::Running)
        Step(context);
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void ExplodingColCommand::Step(BoardContext& context)
{
    const int t = time;
    if (t == 0) ExplodingSystem::TryExplodeExploder(context, itemIndex, -1, -1, false);
    // With a step of 3 frames, t = 0, 3, 6 give k = 0, 1, 2; the frames between strike no new cell
    // but still need EndWaveFrame for the waiting and locked cells.
    if (t % Match3Const::LineStepFrames == 0)
        SweepColumnStep(context, topItemList, botItemList, static_cast<size_t>(t / Match3Const::LineStepFrames),
                        explodingWaitingMap, tempLockItemMap, Self());
    EndWaveFrame(context);
}

void ExplodingColCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlayExploderDestroy();
    CommandUtil::PlaySound(SoundId::LineExplode);
    if (context.IsBonusState)
        CommandUtil::Fire(
            context, &context,
            CoinFlyToObjEventArgs::Create(
                itemIndex, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::RowColExploder), nullptr));
}

} // namespace Orvik::Match
