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

class FallingUpDownCommand final : public RuleCommandBase
{
public:
    FallingUpDownCommand(int fromIndex, int itemIndex) : RuleCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingUpDownCommand; }
    const char* Name() const override { return "FallingUpDownCommand"; }

    int fromIndex = 0;
    InnerStatus innerStatus = InnerStatus::None;
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingSideCommand final : public RuleCommandBase
{
public:
    FallingSideCommand(int fromIndex, int itemIndex) : RuleCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingSideCommand; }
    const char* Name() const override { return "FallingSideCommand"; }

    int fromIndex = 0;
    InnerStatus innerStatus = InnerStatus::None;
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingPortalCommand final : public RuleCommandBase
{
public:
    FallingPortalCommand(int fromIndex, int itemIndex) : RuleCommandBase(itemIndex), fromIndex(fromIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingPortalCommand; }
    const char* Name() const override { return "FallingPortalCommand"; }

    int fromIndex = 0; // the enter-portal cell
    InnerStatus innerStatus = InnerStatus::None;
    int topBlockDelayFrame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

class FallingProducerCommand final : public RuleCommandBase
{
public:
    FallingProducerCommand(int itemIndex, int bottomIndex) : RuleCommandBase(itemIndex), bottomIndex(bottomIndex) {}
    CommandKind Kind() const override { return CommandKind::FallingProducerCommand; }
    const char* Name() const override { return "FallingProducerCommand"; }

    int bottomIndex = 0; // the cell below D
    InnerStatus innerStatus = InnerStatus::None;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView& contextView) override;
};

} // namespace Orvik::Match
