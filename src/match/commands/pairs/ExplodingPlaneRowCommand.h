#pragma once
// Plane swapped with a row special: one plane that carries the row; at its target a
// row sweep runs outward along the target's row. No countdown. Exploding list.

#include "match/commands/pairs/PlaneCarryCommand.h"
#include "match/commands/specials/ExplodingColCommand.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneRowCommand final : public PlaneCarryCommand
{
    ORVIK_COMMAND(ExplodingPlaneRowCommand)
public:
    ExplodingPlaneRowCommand(int itemIndex1, int itemIndex2);

    std::vector<int> rightItemList;
    std::vector<int> leftItemList;
    int maxDelay = 0;
    int rowTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void EndView(BoardContext& context) override;
};

} // namespace Orvik::Match
