#pragma once
// The set-up period: lays the level's tiles into the cells, centres the board, picks the
// level's colours, colours the random pieces without a match but with a possible move,
// links portals, prepares gravity, shows the board, ranks the plate-maker cells, and on
// its 31st update hands the board to matching (or to the booster period).

#include "match/session/period/BasePeriod.h"

#include <vector>

namespace Orvik::Match
{

class InitPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "InitPeriod"; }

    // Exposed for tests of the set-up steps.
    void LayTiles();
    void CenterBoard();
    void ChooseAvailableColors();
    void ColorRandomPieces();
    void LinkPortals();
    void RankPlateMouths();
    int FrameDuration() const { return frameDuration; }

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    // One pass over `cells` in order; stops at the first cell that fails.
    bool ColorPass(const std::vector<int>& cells, bool covered);
    bool ColorCell(int index, bool covered);
    void FillLeftRandom(const std::vector<int>& cells);

    int frameDuration = 0;
};

} // namespace Orvik::Match
