#pragma once
// Base of every frame-stepped board command. A command lives in one of the board's
// command lists, is stepped once per frame by the list runner and is removed after the
// pass in which it reached Destroy. Time is counted in frames (60 per second); seconds
// appear only where a view animation needs them (GetAnimationTime).
//
// Run is the one place that fixes the order of a step: pending status, logic, view,
// countdown. Subclasses override only the two protected hooks.

#include "match/model/BoardCommand.h"

#include <memory>

namespace Orvik::Match
{

class BoardContext;
class IBoardView;

// Commands are always made with std::make_shared (they are held by CommandPtr), so a
// command can hand itself to the rules that remember it (Self()).
class CommandBase : public IBoardCommand, public std::enable_shared_from_this<CommandBase>
{
public:
    CommandBase() = default;
    explicit CommandBase(int index) { itemIndex = index; }

    void Run(BoardContext& context) final;

    // A bare command (the plane's take-off hits use one as their source).
    CommandKind Kind() const override { return CommandKind::Unknown; }
    const char* Name() const override { return "CommandBase"; }

    void NextStatus(CommandStatus value) { nextStatus = value; }
    CommandStatus PendingStatus() const { return nextStatus; }
    CommandPtr Self() { return shared_from_this(); }

    static float GetAnimationTime(int frame) { return static_cast<float>(frame) / 60.0f; }
    static float GetFrameToTime(float frame) { return frame * 0.4f; }

protected:
    virtual void RunningLogic(BoardContext& context) {}
    virtual void RunningView(BoardContext& context, IBoardView* contextView) {}
};

} // namespace Orvik::Match

// Kind tag and class name of a command class, in one line per class.
#define ORVIK_COMMAND(ClassName)                                                                                       \
public:                                                                                                                \
    ::Orvik::Match::CommandKind Kind() const override                                                                  \
    {                                                                                                                  \
        return ::Orvik::Match::CommandKind::ClassName;                                                                 \
    }                                                                                                                  \
    const char* Name() const override                                                                                  \
    {                                                                                                                  \
        return #ClassName;                                                                                             \
    }
