// The period sequence and its timings on a scripted level: set-up lasts 31 updates,
// matching hands a stable board back to idle, an out-of-moves level waits 51 updates
// before the failed period, and a won level passes through the bonus to the pass.

#include "SessionTestLevels.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/runner/LevelRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik::Match
{
namespace
{
struct Transition
{
    std::string period;
    int frame;
};

std::vector<Transition> Trace(std::shared_ptr<const LevelDetailDefinition> level, LevelRunOptions options,
                              LevelRunResult* out = nullptr)
{
    std::vector<Transition> trace;
    options.onFrame = [&trace](MatchThreeGame& game, int frame)
    {
        const std::string name = game.CurrentPeriodName();
        if (trace.empty() || trace.back().period != name) trace.push_back({name, frame});
    };
    LevelRunResult result = RunLevel(std::move(level), 1, options);
    if (out) *out = result;
    return trace;
}

int FrameOf(const std::vector<Transition>& trace, const std::string& name, size_t from = 0)
{
    for (size_t i = from; i < trace.size(); ++i)
        if (trace[i].period == name) return trace[i].frame;
    return -1;
}

TEST(PeriodSequenceTest, SetUpLasts31UpdatesThenMatchingThenIdle)
{
    const auto levels = SessionTesting::ShippedLevels();
    ASSERT_FALSE(levels.empty());
    LevelRunOptions options;
    options.idleStallFrames = 5;
    const auto trace = Trace(levels[0], options);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0].period, "InitPeriod");
    EXPECT_EQ(trace[1].period, "MatchingPeriod");
    EXPECT_EQ(trace[1].frame, 30); // the 31st update changes the period
    EXPECT_EQ(trace[2].period, "IdlePeriod");
    // A board at rest: the pass finds no work, the stable event arrives, hand-back.
    EXPECT_GE(trace[2].frame - trace[1].frame, 2);
}

TEST(PeriodSequenceTest, OutOfMovesWaits51UpdatesThenFails)
{
    const auto levels = SessionTesting::ShippedLevels();
    auto level = std::make_shared<LevelDetailDefinition>(*levels[0]);
    level->numStep = 1;
    LevelRunOptions options;
    options.bot = true;
    LevelRunResult result;
    const auto trace = Trace(level, options, &result);
    EXPECT_EQ(result.outcome, LevelOutcome::Failed) << result.ToJson();
    EXPECT_EQ(result.stepsUsed, 1);
    EXPECT_EQ(result.stepsLeft, 0);
    const int waiting = FrameOf(trace, "WaitingPeriod");
    const int failed = FrameOf(trace, "FailedPeriod");
    ASSERT_GT(waiting, 0);
    ASSERT_GT(failed, 0);
    EXPECT_EQ(failed - waiting, 51); // "delay" 50: the change comes on the 51st update
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2].period, "WaitingPeriod");
}

TEST(PeriodSequenceTest, MetGoalsGoThroughTheBonusToThePass)
{
    const auto levels = SessionTesting::ShippedLevels();
    auto level = std::make_shared<LevelDetailDefinition>(*levels[0]);
    for (auto& target : level->targets)
        target.num = 1;
    level->numStep = 30;
    LevelRunOptions options;
    options.bot = true;
    LevelRunResult result;
    const auto trace = Trace(level, options, &result);
    ASSERT_EQ(result.outcome, LevelOutcome::Won) << result.ToJson();
    EXPECT_EQ(result.goalsLeft, 0);
    const int waiting = FrameOf(trace, "WaitingPeriod");
    const int bonus = FrameOf(trace, "BonusPeriod");
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(bonus - waiting, 51);
    EXPECT_EQ(trace.back().period, "BonusPeriod");
    EXPECT_EQ(result.stepsLeft + result.stepsUsed, 30);
}

TEST(GameLoopMgrTest, DelaysRunAtTheirTick)
{
    auto& loop = GameLoopMgr::Instance();
    loop.Clear();
    std::vector<std::string> ran;
    loop.AddUpdate([&] { ran.push_back("now"); }, 0);
    EXPECT_EQ(ran.size(), 1u);
    loop.AddUpdate([&] { ran.push_back("f2"); }, 2);
    loop.AddUpdate([&] { ran.push_back("s"); }, 0.05f);
    loop.AddUpdate([&] { ran.push_back("never"); }, -1);
    loop.AddUpdate([&] { ran.push_back("cancelled"); }, 1, 42);
    loop.RemoveUpdate(42);
    loop.AddDelayUpdate([&] { ran.push_back("rep"); }, 0.03f, 2);
    const float dt = 1.0f / 60.0f;
    loop.Update(dt, dt); // 1
    loop.Update(dt, dt); // 2: f2, rep (0.033)
    loop.Update(dt, dt); // 3: s (0.05)
    loop.Update(dt, dt); // 4
    loop.Update(dt, dt); // 5
    loop.Update(dt, dt); // 6: rep again (interval kept)
    const std::vector<std::string> expected = {"now", "f2", "rep", "s", "rep"};
    EXPECT_EQ(ran, expected);
    loop.Clear();
    EXPECT_EQ(loop.LoopCount(), 0u);
    // An action that adds a 1-frame entry: it runs in the same tick.
    ran.clear();
    loop.AddUpdate([&] { loop.AddUpdate([&] { ran.push_back("inner"); }, 1); }, 1);
    loop.Update(dt, dt);
    EXPECT_EQ(ran, std::vector<std::string>{"inner"});
    loop.Clear();
}
} // namespace
} // namespace Orvik::Match
