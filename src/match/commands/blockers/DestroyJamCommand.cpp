/*
 * Counts one jar per command: the goal drops by one in the End step whether or not jars remain.
 * Only when level is 0 does the End step also empty the jam's cells and drop it from the board's
 * jam list.
 */
#include "match/commands/blockers/DestroyJamCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/blockers/BlockerHitCommand.h"

namespace Orvik::Match
{

DestroyJamCommand::DestroyJamCommand(int index, int jar, int jarsLeft, int duration)
    : CommandBase(index), random(jar), level(jarsLeft)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
}

void DestroyJamCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (level == 0)
        {
            // The cells are looked up in JamItemList by the head index, so this must run before
            // RemoveJamList takes the entry away.
            BlockerHitCommand::CleanCells(context, context.JamItemList.Find(itemIndex));
            context.RemoveJamList(itemIndex);
            item->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        context.ReduceTargetCount(Constant::LevelTargetType::Jam, 1);
    }
}

void DestroyJamCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    CommandView::Get().PlayJamDestroy(itemIndex, random, level);
    // The view mapping goes at the start, well before the cell data is emptied in the End step.
    if (level == 0) CommandView::Get().RemoveViewMap(itemIndex);
}

} // namespace Orvik::Match
