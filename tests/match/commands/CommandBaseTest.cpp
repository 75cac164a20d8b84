#include "match/commands/CommandBase.h"

#include "CommandsFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Orvik::Match;
using namespace Testing;

namespace
{

// Requests Running in Start and Destroy in End, or Destroy in a chosen step.
class ProbeCommand final : public CommandBase
{
public:
    ProbeCommand(int duration, int destroyAtStep) : m_DestroyAt(destroyAtStep) { Duration = duration; }
    CommandKind Kind() const override { return CommandKind::Unknown; }
    const char* Name() const override { return "ProbeCommand"; }

    int steps = 0;
    std::vector<CommandStatus> seen;

protected:
    void RunningLogic(BoardContext&) override
    {
        ++steps;
        seen.push_back(Status());
        if (steps == m_DestroyAt)
            NextStatus(CommandStatus::Destroy);
        else if (Status() == CommandStatus::Start)
            NextStatus(CommandStatus::Running);
        else if (Status() == CommandStatus::End)
            NextStatus(CommandStatus::Destroy);
    }

private:
    int m_DestroyAt;
};

struct LifeCase
{
    const char* name;
    int duration;
    int destroyAt; // 0: only in End
    int expectedSteps;
};

TEST(CommandBaseTest, CountdownAndDestroyDecideHowManyStepsACommandLives)
{
    const LifeCase cases[] = {
        {.name = "duration 10", .duration = 10, .destroyAt = 0, .expectedSteps = 11},
        {.name = "duration 1", .duration = 1, .destroyAt = 0, .expectedSteps = 2},
        {.name = "destroy requested in the step the countdown ends", .duration = 2, .destroyAt = 2, .expectedSteps = 3},
        {.name = "no countdown, destroy in the first step", .duration = 0, .destroyAt = 1, .expectedSteps = 1},
        {.name = "destroy in a running step takes effect at once", .duration = 10, .destroyAt = 4, .expectedSteps = 4},
    };
    for (const LifeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardFixture f("R");
        auto probe = std::make_shared<ProbeCommand>(c.duration, c.destroyAt);
        f.Board().AddDestroyCommand(probe);
        EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 50), c.expectedSteps);
        EXPECT_EQ(probe->steps, c.expectedSteps);
    }
}

TEST(CommandBaseTest, FirstStepIsStartAndTheStepAfterTheCountdownIsEnd)
{
    BoardFixture f("R");
    auto probe = std::make_shared<ProbeCommand>(3, 0);
    f.Board().AddDestroyCommand(probe);
    StepAlone(f.Board(), f.Board().destroyCommands, 10);
    const std::vector<CommandStatus> expected = {CommandStatus::Start, CommandStatus::Running, CommandStatus::Running,
                                                 CommandStatus::End};
    EXPECT_EQ(probe->seen, expected);
}

TEST(CommandBaseTest, AnimationTimeIsFramesOverSixty)
{
    EXPECT_FLOAT_EQ(CommandBase::GetAnimationTime(10), 10.0f / 60.0f);
    EXPECT_FLOAT_EQ(CommandBase::GetFrameToTime(5.0f), 2.0f);
}

} // namespace
