#pragma once
// Plane swapped with a column special: one plane that carries the column; at its target
// a column sweep runs up and down the target's column. No countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/ExplodingColCommand.h"
#include "match/commands/PlaneHoming.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneColCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneColCommand)
public:
    ExplodingPlaneColCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int targetIndex = -1;
    int playSound = 0;
    int go = 0;
    PlaneHoming homing;
    std::vector<int> topItemList;
    std::vector<int> botItemList;
    WaveMap explodingWaitingMap;
    WaveMap tempLockItemMap;
    int colTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void TakeOff(BoardContext& context);
    void EndView(BoardContext& context);
    bool m_EndShown = false;
};

} // namespace Orvik::Match
