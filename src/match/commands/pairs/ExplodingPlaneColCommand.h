#pragma once
// Plane swapped with a column special: one plane that carries the column; at its target
// a column sweep runs up and down the target's column. No countdown. Exploding list.

#include "match/commands/pairs/PlaneCarryCommand.h"
#include "match/commands/specials/ExplodingColCommand.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneColCommand final : public PlaneCarryCommand
{
    ORVIK_COMMAND(ExplodingPlaneColCommand)
public:
    ExplodingPlaneColCommand(int itemIndex1, int itemIndex2);

    std::vector<int> topItemList;
    std::vector<int> botItemList;
    WaveMap explodingWaitingMap;
    WaveMap tempLockItemMap;
    int colTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void EndView(BoardContext& context) override;
};

} // namespace Orvik::Match
