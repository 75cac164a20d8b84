#pragma once
// Magnet swapped with a square: turns the pieces of one colour into squares, one every
// 6 frames, then blasts the 5 by 5 areas of all of them in one frame. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/MagnetLines.h"
#include "config/Constant.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingMagnetSquareCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingMagnetSquareCommand)
public:
    // A magnet still waiting after this many Running frames ends with a warning.
    static constexpr int MaxRunningFrames = 3600;
    ExplodingMagnetSquareCommand(int itemIndex1, int itemIndex2);

    static constexpr int changeDelay = 40;

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int currentTargetIndex = -1;
    int magnetItemIndex = -1;
    std::vector<int> targetQueue;
    std::vector<int> targetTotal;
    int lastChangeTime = 0;
    int runningCounter = 0;
    Constant::BoardColorType targetColor = Constant::BoardColorType::Random;
    int index = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    MagnetLines m_Lines;
};

} // namespace Orvik::Match
