#pragma once
// The board settles: each update runs the rule systems in one fixed order until an
// update finds no work. Meanwhile the player may already swap or tap pieces whose
// columns rest (two inner states, idle and swapping; recorded with the period's frame).
// When stable, the period checks that a move exists, shuffles if not, and hands back to
// the idle period once the stable-complete event arrives.

#include "match/model/BoardCommand.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/operation/Operations.h"
#include "match/session/period/BasePeriod.h"

#include <memory>

namespace Orvik::Match
{

class MatchingPeriod;

class MatchingInnerState
{
public:
    MatchingInnerState(SessionRefs refs, MatchingPeriod& period) : s(refs), context(refs.context), period(period) {}
    virtual ~MatchingInnerState() = default;
    virtual bool CheckTransition() { return false; }
    virtual void OnEnter() {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
    virtual void OnLeave() {}
    virtual void OnDestroy() {}

protected:
    SessionRefs s;
    BoardContext& context;
    MatchingPeriod& period;
};

class MatchingIdleState final : public MatchingInnerState
{
public:
    MatchingIdleState(SessionRefs refs, MatchingPeriod& period);
    bool CheckTransition() override { return hasResualt; }
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave() override { operationContext->End(); }

private:
    bool hasResualt = false;
    std::unique_ptr<MatchingOperationContext> operationContext;
};

class MatchingSwappingState final : public MatchingInnerState
{
public:
    using MatchingInnerState::MatchingInnerState;
    bool CheckTransition() override { return runningCounts == 0; }
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave() override;
    int GetRunningCounts() const { return runningCounts; }

private:
    void OnSwapResult(const void* sender, const BoardEventArgs& e);
    void FuuuTrack();
    bool ColumnStable(const Int2& cell);
    bool OperationBlocked();

    SwappingResultEventArgs::SwapResultType swapResultType = SwappingResultEventArgs::SwapResultType::None;
    std::vector<CommandPtr> swappingCommands;
    int runningCounts = 0;
};

class StableFSM
{
public:
    explicit StableFSM(SessionRefs refs) : s(refs), context(refs.context) {}
    void OnEnter();

private:
    SessionRefs s;
    BoardContext& context;
};

class MatchingPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "MatchingPeriod"; }
    int FrameRecord() const { return frameRecord; }

protected:
    void OnInit(PeriodFsm& fsm) override;
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;
    void OnDestroy(PeriodFsm& fsm) override;

private:
    bool UpdateInnerState(float elapsed, float realElapsed);
    void OnStableComplete(const void*, const BoardEventArgs&) { changePeriodNextFrame = true; }
    void OnUsingPropAction(const void*, const BoardEventArgs&);
    void OnPropRemoveBlocker(const void*, const BoardEventArgs& e);

    bool changePeriodNextFrame = false;
    bool isFallingStable = false;
    bool isFallingStablePreFrame = false;
    bool needCheckMatching = false;
    std::unique_ptr<StableFSM> stableFsm;
    MatchingInnerState* currentInnerState = nullptr;
    std::unique_ptr<MatchingIdleState> idleState;
    std::unique_ptr<MatchingSwappingState> swappingState;
    int frameRecord = 0;
};

} // namespace Orvik::Match
