#pragma once
// Plane swapped with a row special: one plane that carries the row; at its target a
// row sweep runs outward along the target's row. No countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/ExplodingColCommand.h"
#include "match/commands/PlaneHoming.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlaneRowCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlaneRowCommand)
public:
    ExplodingPlaneRowCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int targetIndex = -1;
    int playSound = 0;
    int go = 0;
    PlaneHoming homing;
    std::vector<int> rightItemList;
    std::vector<int> leftItemList;
    int maxDelay = 0;
    int rowTime = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void TakeOff(BoardContext& context);
    void EndView(BoardContext& context);
    bool m_EndShown = false;
};

} // namespace Orvik::Match
