/*
 * Marks a curtain Destroy at the start and takes it off its cells when the countdown ends. The
 * removal needs a collected count equal to the curtain's level. The other cells come from a list
 * stored under this command's cell, so they are read before that list is dropped.
 */
#include "match/commands/blockers/DestroyCurtainCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"

namespace Orvik::Match
{

DestroyCurtainCommand::DestroyCurtainCommand(int index, int level, int count)
    : CommandBase(index), originLevel(level), matchCount(count)
{
    Duration = Match3Const::CurtainRemoveFrames;
}

void DestroyCurtainCommand::RunningLogic(BoardContext& context)
{
    BoardData* board = context.GetBoard(itemIndex);
    if (!board) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (CurtainBlocker* curtain = board->GetComponent<CurtainBlocker>())
            curtain->AddState(CollectBlockerState::Destroy);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        // With level 12, a count of 11 still ends the command but leaves the curtain components in
        // place.
        if (originLevel != matchCount) return;
        if (const std::vector<int>* others = context.CurtainList.Find(itemIndex))
        {
            const std::vector<int> cells = *others;
            for (int cell : cells)
                if (BoardData* other = context.GetBoard(cell)) other->RemoveComponent<CurtainBlocker>();
        }
        context.RemoveCurtainList(itemIndex);
        // This cell is handled apart from the list, so its curtain goes even when no list is
        // stored or the list leaves it out.
        board->RemoveComponent<CurtainBlocker>();
        context.SetBlockerStatusChange(itemIndex);
    }
}

void DestroyCurtainCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayTopBlockerDestroy(originLevel, matchCount, &context);
}

} // namespace Orvik::Match
