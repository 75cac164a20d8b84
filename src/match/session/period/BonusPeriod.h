#pragma once
// After every goal of a normal level is met: the moves left become specials, every
// special on the board detonates, the coins are collected; a tap skips the show. Ends by
// reporting the pass (MatchGameEventArgs PassLevel).

#include "match/model/BoardCommand.h"
#include "match/session/period/BasePeriod.h"

#include <vector>

namespace Orvik::Match
{

enum class BonusType : int32_t
{
    Start = 0,
    Complete = 1,
    WaitComplete = 2,
    Boom = 3,
    Skip = 4,
};

class BonusPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "BonusPeriod"; }
    BonusType State() const { return bonusState; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    void OnBonusFire(const void* sender, const BoardEventArgs& e);
    void RebuildLists();
    void Detonate(int index);
    void SkipByCount();

    BonusType bonusState = BonusType::Start;
    std::vector<int> bonusExploderList;
    std::vector<int> matchExploderList;
    bool HasDelay = false;
    size_t idx = 0;
    int time = 0;
    int waitCounter = 60;
    bool needCheckMatching = false;
    bool isFallingStable = false;
    bool isFallingStablePreFrame = false;
    CommandPtr fireCmd;
};

} // namespace Orvik::Match
