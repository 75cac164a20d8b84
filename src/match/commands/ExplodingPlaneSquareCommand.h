#pragma once
// Plane swapped with a square special: one plane that carries the square; at its target
// the 5 by 5 square around it is hit. No countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/ExplodingColCommand.h"
#include "match/commands/PlaneHoming.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneSquareCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneSquareCommand)
public:
    ExplodingPlaneSquareCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int targetIndex = -1;
    int playSound = 0;
    int go = 0;
    PlaneHoming homing;
    int endTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void TakeOff(BoardContext& context);
    void EndView(BoardContext& context);
    bool m_EndShown = false;
};

} // namespace Orvik::Match
