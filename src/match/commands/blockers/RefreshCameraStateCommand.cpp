/*
 * Retires cameras in two passes over the board. Start switches the enabled ones off and clears
 * their blocker chains, and End wipes the cells whose camera is off. The Enable flag of each
 * camera carries the result between the passes, so the command keeps no list of cells.
 */
#include "match/commands/blockers/RefreshCameraStateCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/rules/MatchCoverLogic.h"

namespace Orvik::Match
{

namespace
{
bool IsSpentCamera(BoardContext& context, int cell)
{
    const BlockerCamera* camera = context.GetItem(cell)->GetComponent<BlockerCamera>();
    return camera && !camera->Enable;
}
} // namespace

RefreshCameraStateCommand::RefreshCameraStateCommand()
{
    Duration = Match3Const::RefreshCameraFrames;
}

void RefreshCameraStateCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // With camera goals still open nothing is switched off here, yet the command runs on, and
        // End then removes only cameras that are off for another reason.
        if (context.GetTargetsCount(Constant::LevelTargetType::Camera) < 1)
            for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
            {
                BlockerCamera* camera = context.GetItem(cell)->GetComponent<BlockerCamera>();
                // Cameras already off are skipped, so only a cell whose camera goes off in this
                // pass has its chain cleared.
                if (!camera || !camera->Enable) continue;
                camera->SetStatus(false);
                MatchCoverLogic::ClearBlockerChain(context, cell, false);
            }
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        {
            if (!IsSpentCamera(context, cell)) continue;
            if (IItemView* view = CommandUtil::ItemViewOf(context.View, cell)) view->CleanItemView();
            context.GetItem(cell)->CleanItemData();
        }
        context.SetBlockerStatusChange(0);
        NextStatus(CommandStatus::Destroy);
    }
}

void RefreshCameraStateCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
        if (IsSpentCamera(context, cell))
            if (IItemView* view = CommandUtil::ItemViewOf(contextView, cell)) view->StopUseAnim();
}

} // namespace Orvik::Match
