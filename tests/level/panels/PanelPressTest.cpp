/*
 * Exercises the guard that lets a panel button have one request open at a time, and the table of
 * positions for goal targets. PressLog keeps the answer callback instead of calling it, so each
 * case decides when the answer comes and whether it comes twice. Comparing the whole log checks
 * the order of the calls and the absence of extra ones together. The target positions are static
 * state, so their case resets them before use.
 */
#include "level/panels/PanelPress.h"

#include "level/panels/hud/GameViewTargets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik::Level
{
namespace
{

struct PressLog
{
    // The callbacks write here through a captured this, so a PressLog is declared before the
    // PanelPress that uses it and outlives it.
    std::vector<std::string> log;
    PanelPress::Done answer;
    std::function<void(PanelPress::Done)> Send()
    {
        return [this](PanelPress::Done done)
        {
            log.push_back("send");
            answer = std::move(done);
        };
    }
    std::function<void()> Success()
    {
        return [this] { log.push_back("ok"); };
    }
    std::function<void(int)> Failure()
    {
        return [this](int code) { log.push_back("error " + std::to_string(code)); };
    }
};

TEST(PanelPress, OneRequestPerPressAndAFailureReenables)
{
    PressLog p;
    PanelPress press;
    EXPECT_TRUE(press.Press(p.Send(), p.Success(), p.Failure()));
    // Refused while the first request is unanswered: Send is not run, so the log gains no line.
    EXPECT_FALSE(press.Press(p.Send(), p.Success(), p.Failure()));
    p.answer(false, 20112);
    EXPECT_FALSE(press.pending());
    EXPECT_TRUE(press.Press(p.Send(), p.Success(), p.Failure()));
    p.answer(true, 0);
    p.answer(true, 0); // a second answer to the same request
    EXPECT_EQ(p.log, (std::vector<std::string>{"send", "error 20112", "send", "ok"}));
}

TEST(PanelPress, AnswersAfterTheCloseAreDropped)
{
    PressLog p;
    {
        PanelPress press;
        press.Press(p.Send(), p.Success(), p.Failure());
        press.Cancel();
        p.answer(true, 0);
        // Cancel frees the guard as well as dropping the answer, so a new press is accepted at
        // once.
        EXPECT_TRUE(press.Press(p.Send(), p.Success(), p.Failure()));
    }
    p.answer(true, 0); // the panel is gone
    EXPECT_EQ(p.log, (std::vector<std::string>{"send", "send"}));
}

TEST(GameViewTargets, ZeroBeforeTheHudAndAfterItCloses)
{
    using T = Constant::LevelTargetType;
    GameViewTargets::Reset();
    const auto type = static_cast<T>(1);
    EXPECT_EQ(GameViewTargets::GetTargetPos(type), (GameViewTargets::Position{0, 0, 0}));
    GameViewTargets::Set(type, {1.5f, -2, 0});
    // A position set with z 0 reads back with z 10, while type 2, which was not set, still reads
    // as all zeros.
    EXPECT_EQ(GameViewTargets::GetTargetPos(type), (GameViewTargets::Position{1.5f, -2, 10}));
    EXPECT_EQ(GameViewTargets::GetTargetPos(static_cast<T>(2)), (GameViewTargets::Position{0, 0, 0}));
    GameViewTargets::Reset();
    EXPECT_EQ(GameViewTargets::GetTargetPos(type), (GameViewTargets::Position{0, 0, 0}));
}

} // namespace
} // namespace Orvik::Level
