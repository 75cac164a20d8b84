/*
 * Runs an action after a number of frames, through the installed scheduler if there is one and
 * otherwise through a counting command on the board's match-other list. One scheduler is shared by
 * all boards of the process, so a later Install replaces it for everyone.
 */
#include "match/commands/LevelScheduler.h"

#include "match/commands/CommandBase.h"
#include "match/commands/CommandKinds.h"
#include "match/model/BoardContext.h"

#include <utility>

namespace Orvik::Match
{

namespace
{

LevelScheduler::AddUpdateFrames& Scheduler()
{
    static LevelScheduler::AddUpdateFrames scheduler;
    return scheduler;
}

// Counts the passes of the match-other list; runs its action in the pass that reaches
// the frame count, then leaves the list.
class ScheduledActionCommand final : public CommandBase
{
public:
    ScheduledActionCommand(LevelScheduler::Action action, int frames) : m_Action(std::move(action)), m_Frames(frames) {}

    CommandKind Kind() const override { return CommandKinds::ScheduledActionCommand; }
    const char* Name() const override { return "ScheduledActionCommand"; }

protected:
    void RunningLogic(BoardContext&) override
    {
        // Counts before comparing: with 3 frames, passes one and two return and the third runs the
        // action.
        if (++m_Count < m_Frames) return;
        // The command is marked finished and the action moved out before the call, so the action
        // runs once and its captures are released when it returns.
        NextStatus(CommandStatus::Destroy);
        if (LevelScheduler::Action action = std::exchange(m_Action, nullptr)) action();
    }

private:
    LevelScheduler::Action m_Action;
    int m_Frames = 0;
    int m_Count = 0;
};

} // namespace

void LevelScheduler::Install(AddUpdateFrames scheduler)
{
    Scheduler() = std::move(scheduler);
}

bool LevelScheduler::Installed()
{
    return static_cast<bool>(Scheduler());
}

void LevelScheduler::AddUpdateFrame(BoardContext& context, Action action, int frames)
{
    if (!action) return;
    // Runs inside the caller, before AddUpdateFrame returns, so the caller's state must already be
    // consistent.
    if (frames <= 0)
    {
        action();
        return;
    }
    if (const AddUpdateFrames& scheduler = Scheduler())
    {
        scheduler(std::move(action), frames);
        return;
    }
    context.AddMatchOtherCommand(std::make_shared<ScheduledActionCommand>(std::move(action), frames));
}

} // namespace Orvik::Match
