#pragma once
// The two periods that carry out an operation taken in the idle period: a swap, tap or
// bounce (SwappingPeriod), or an in-level prop (UsingPropPeriod).

#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/period/BasePeriod.h"

namespace Orvik::Match
{

class SwappingPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "SwappingPeriod"; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    void OnSwapResult(const void* sender, const BoardEventArgs& e);
    void FuuuTrack();

    SwappingResultEventArgs::SwapResultType swapResultType = SwappingResultEventArgs::SwapResultType::None;
};

class UsingPropPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "UsingPropPeriod"; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    void OnUsePropSuccessCallBack(const void* sender, const BoardEventArgs& e);
    void OnUsePropResult(const void* sender, const BoardEventArgs& e);
    void PropLogic();

    UsePropResultEventArgs::UseType useType = UsePropResultEventArgs::UseType::None;
    // The pending consumption request; an answer naming another request is ignored.
    uint64_t m_RequestId = 0;
    uint64_t m_NextRequestId = 0;
    bool m_PropRun = false;
};

} // namespace Orvik::Match
