/*
 * Shows a pair of rockets without touching any piece. The static methods queue a command on the
 * match-other list; its logic counts passes, and the view turns that count into a distance.
 */
#include "match/commands/specials/ExplodingRocketFlyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"

#include <memory>

namespace Orvik::Match
{

// The effect starts on construction, not in the first view pass, so a command that is built must
// also be queued; otherwise nothing here moves or ends the effect.
ExplodingRocketFlyCommand::ExplodingRocketFlyCommand(const Vector3& position, bool isCol)
{
    Duration = Match3Const::RocketFlyFrames;
    effectGo = CommandView::NextHandle();
    CommandView::Get().RocketStart(effectGo, position, isCol);
}

void ExplodingRocketFlyCommand::PlayRow(BoardContext& context, const Vector3& position)
{
    context.AddMatchOtherCommand(std::make_shared<ExplodingRocketFlyCommand>(position, false));
}

void ExplodingRocketFlyCommand::PlayCol(BoardContext& context, const Vector3& position)
{
    context.AddMatchOtherCommand(std::make_shared<ExplodingRocketFlyCommand>(position, true));
}

void ExplodingRocketFlyCommand::PlayColEffect(BoardContext& context, int index)
{
    PlayCol(context, CommandUtil::CellPos(index));
}

void ExplodingRocketFlyCommand::RunningLogic(BoardContext& context)
{
    // Counts the Start pass too, so the rockets are already moving on the first view pass after
    // it.
    ++counter;
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void ExplodingRocketFlyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::End)
        CommandView::Get().RocketEnd(effectGo);
    else
        CommandView::Get().RocketMove(effectGo, static_cast<float>(counter) / 3.0f);
}

} // namespace Orvik::Match
