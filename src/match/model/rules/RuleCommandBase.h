#pragma once
// Base of the few commands the model makes itself (the falling commands, and the plain
// command a shovel uses to hit a candle holder once per level). The frame step is the
// board's common one: pending status, logic, view, countdown.

#include "match/model/BoardCommand.h"

namespace Orvik::Match
{

class BoardContext;
class IBoardView;

class RuleCommandBase : public IBoardCommand
{
public:
    void Run(BoardContext& context) final;

protected:
    explicit RuleCommandBase(int index) { itemIndex = index; }
    virtual void RunningLogic(BoardContext& context) {}
    virtual void RunningView(BoardContext& context, IBoardView& contextView) {}
    void NextStatus(CommandStatus value) { nextStatus = value; }
};

// A command that does nothing; it only stands for "one more explosion" in the hit
// protections.
class PlainRuleCommand final : public RuleCommandBase
{
public:
    explicit PlainRuleCommand(int index) : RuleCommandBase(index) {}
    CommandKind Kind() const override { return CommandKind::Unknown; }
    const char* Name() const override { return "CommandBase"; }
};

} // namespace Orvik::Match
