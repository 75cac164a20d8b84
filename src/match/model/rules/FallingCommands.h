#pragma once
// The four falling commands: each moves the drawn offset of the piece in its destination
// cell D frame by frame until it lands (TempStable) or is taken by a match or an
// explosion (Interrupt). They live with the falling rules because the falling check makes
// them; the board's falling list runs them once per frame.

#include "match/model/rules/RuleCommandBase.h"

namespace Orvik::Match
{

enum class InnerStatus : int32_t
{
    None = 0,
    Falling = 1,
    Over = 2,
    Interrupt = 3,
};

class Falling;

// What the four falling commands share: the inner state the views read, and the common
// start of a fall step.
class FallingCommandBase : public RuleCommandBase
{
public:
    InnerStatus innerStatus = InnerStatus::None;

protected:
    explicit FallingCommandBase(int index) : RuleCommandBase(index) {}
    // A piece taken by a match or an explosion ends the fall (Interrupt, then Destroy); the
    // first step moves Start to Running. False when there is no step to make this frame;
    // otherwise `falling` is the piece's Falling, null when it has none left.
    bool BeginStep(BoardContext& context, Falling*& falling);
    // For a piece moving in from `fromIndex`: frees the source after its delay and begins the
    // step; a piece with no Falling left lands and ends (marked Over when `overOnLanding`).
    // True when `falling` is set and the command moves it this frame.
    bool BeginMoveIn(BoardContext& context, int fromIndex, int& topBlockDelayFrame, bool overOnLanding,
                     Falling*& falling);
    // The view follows the piece from `fromIndex` while it moves.
    void FollowMoveIn(BoardContext& context, IBoardView& contextView, int fromIndex);
};

class FallingUpDownCommand final : public FallingCommandBase
{
public:
    FallingUpDownCommand(int fromIndex, int itemIndex) : FallingCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingUpDownCommand; }
    const char* Name() const override { return "FallingUpDownCommand"; }

    int fromIndex = 0;
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingSideCommand final : public FallingCommandBase
{
public:
    FallingSideCommand(int fromIndex, int itemIndex) : FallingCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingSideCommand; }
    const char* Name() const override { return "FallingSideCommand"; }

    int fromIndex = 0;
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingPortalCommand final : public FallingCommandBase
{
public:
    FallingPortalCommand(int fromIndex, int itemIndex) : FallingCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingPortalCommand; }
    const char* Name() const override { return "FallingPortalCommand"; }

    int fromIndex = 0; // the enter-portal cell
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingProducerCommand final : public FallingCommandBase
{
public:
    FallingProducerCommand(int itemIndex, int bottomIndex) : FallingCommandBase(itemIndex), bottomIndex(bottomIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingProducerCommand; }
    const char* Name() const override { return "FallingProducerCommand"; }

    int bottomIndex = 0; // the cell below D

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

} // namespace Orvik::Match
