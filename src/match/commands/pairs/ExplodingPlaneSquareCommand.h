#pragma once
// Plane swapped with a square special: one plane that carries the square; at its target
// the 5 by 5 square around it is hit. No countdown. Exploding list.

#include "match/commands/pairs/PlaneCarryCommand.h"
#include "match/commands/specials/ExplodingColCommand.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneSquareCommand final : public PlaneCarryCommand
{
    ORVIK_COMMAND(ExplodingPlaneSquareCommand)
public:
    ExplodingPlaneSquareCommand(int itemIndex1, int itemIndex2);

    int endTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void EndView(BoardContext& context) override;
};

} // namespace Orvik::Match
