#pragma once
// Plane swapped with plane: launches three planes and hits the cross around the
// second cell; ends when its three planes have ended. No countdown. Exploding list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingPlanePlaneCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingPlanePlaneCommand)
public:
    ExplodingPlanePlaneCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    std::vector<CommandPtr> cmdList;
    int playSound = 0;
    bool isBomb = false;
    int time = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    std::vector<int> m_Cross;
};

} // namespace Orvik::Match
