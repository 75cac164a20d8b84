/*
 * Declares the periods around player input and the ways between them. IdlePeriod decides on entry
 * and acts in its updates; it reaches the endings through WaitingPeriod, except that playback goes
 * straight to FailedPeriod. FailedPeriod can return to idle, while NoMatchPeriod has no update of
 * its own and so never leaves by itself.
 */
#pragma once
// The hub of a level (IdlePeriod: the board is stable and waits for the player), the
// fixed pause before an ending (WaitingPeriod) and the two endings that wait for the
// level flow (FailedPeriod: out of moves; NoMatchPeriod: no move possible).

#include "match/session/operation/Operations.h"
#include "match/session/period/BasePeriod.h"

#include <memory>

namespace Orvik::Match
{

class IdlePeriod final : public BasePeriod
{
public:
    explicit IdlePeriod(SessionRefs refs);
    std::string ClassName() const override { return "IdlePeriod"; }
    bool ShowingTips() const { return showingTips; }
    int TipsWaitTime() const { return tipsWaitTime; }

protected:
    void OnInit(PeriodFsm& fsm) override;
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    void InitMatchTip();
    void ShowMatchTip();
    void FuuuTrack();
    void FeedReplay(PeriodFsm& fsm);
    void ToWaiting(PeriodFsm& fsm, const char* next);
    void OnShowTipsComplete(const void* sender, const BoardEventArgs& e);
    void OnGuideFinish(const void* sender, const BoardEventArgs& e);

    // These flags are set in OnEnter and carried out by OnUpdate.
    bool changeToBonusPeriod = false;
    bool changeToFailedPeriod = false;
    bool changeToNoMatchPeriod = false;
    std::unique_ptr<OperationContext> operationContext;
    int tipsIndex = 0;
    // Counts updates, not seconds; it stops while a tip is showing.
    int tipsWaitTime = 0;
    bool showingTips = false;
    // Move count at init, from which OnEnter works out the moves used.
    int step = 0;
    // Set once FirstPropsPeriod has been requested from idle, to prevent a second request.
    bool alreadyCreat = false;
    // Keeps PassLevel from being fired on every update of a won Cooking level.
    bool _switchUI = false;
};

class WaitingPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "WaitingPeriod"; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;

private:
    // Updates still to pass; the change of state happens on the update that finds 0.
    int delayFrame = 0;
    std::string nextPeriod;
};

class FailedPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "FailedPeriod"; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
};

class NoMatchPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "NoMatchPeriod"; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
};

} // namespace Orvik::Match
