/*
 * Closes the board in the view alone: RunningLogic just advances the status, while RunningView
 * stops the animators, fades and finally hides the board.
 */
#include "match/commands/levelend/GameViewFadeCommand.h"

#include "match/commands/CommandView.h"

namespace Orvik::Match
{

GameViewFadeCommand::GameViewFadeCommand()
{
    Duration = total;
}

void GameViewFadeCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void GameViewFadeCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
        CommandView::Get().StopBoardAnimators();
    else if (status == CommandStatus::Running)
    {
        // Nothing fades until the countdown is down to 40 - 12 = 28. The value passed then starts
        // at 28/28 = 1 and is 0.5 at 14.
        if (Duration <= total - delay)
            CommandView::Get().FadeBoard(static_cast<float>(Duration) / static_cast<float>(total - delay));
    }
    else if (status == CommandStatus::End)
        CommandView::Get().HideBoard();
}

} // namespace Orvik::Match
