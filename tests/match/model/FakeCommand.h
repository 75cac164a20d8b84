#pragma once
// A scriptable command for the board's list tests: counts its steps and asks for
// Destroy on a chosen step; optionally appends another command when it runs.

#include "match/model/BoardCommand.h"
#include "match/model/BoardContext.h"

#include <functional>

namespace Testing
{

class FakeCommand final : public Orvik::Match::IBoardCommand
{
public:
    explicit FakeCommand(Orvik::Match::CommandKind kind = Orvik::Match::CommandKind::Unknown, int destroyOnStep = 0)
        : m_Kind(kind), m_DestroyOnStep(destroyOnStep)
    {
    }
    void Run(Orvik::Match::BoardContext& context) override
    {
        ++steps;
        if (onRun) onRun(context);
        if (steps == m_DestroyOnStep) status = Orvik::Match::CommandStatus::Destroy;
    }
    Orvik::Match::CommandKind Kind() const override { return m_Kind; }
    const char* Name() const override { return "FakeCommand"; }
    int MagnetTargetColor() const override { return magnetColor; }

    int steps = 0;
    int magnetColor = 0;
    std::function<void(Orvik::Match::BoardContext&)> onRun;

private:
    Orvik::Match::CommandKind m_Kind;
    int m_DestroyOnStep;
};

} // namespace Testing
