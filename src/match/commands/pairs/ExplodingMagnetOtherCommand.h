#pragma once
// Magnet swapped with a row, column or plane: turns the pieces of one colour into such
// specials, one every 6 frames, then sets them off one per frame, the last taken
// first and the partner last. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/commands/specials/MagnetLines.h"
#include "config/Constant.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingMagnetOtherCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingMagnetOtherCommand)
public:
    // A magnet still waiting after this many Running frames ends with a warning.
    static constexpr int MaxRunningFrames = 3600;
    ExplodingMagnetOtherCommand(int itemIndex1, int itemIndex2, Constant::ExploderType exploderType);

    static constexpr int changeDelay = 40;

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int currentTargetIndex = -1;
    int magnetItemIndex = -1;
    std::vector<int> targetQueue;
    std::vector<int> targetTotal;
    int lastChangeTime = 0;
    int runningCounter = 0;
    int endCounter = 0;
    Constant::BoardColorType targetColor = Constant::BoardColorType::Random;
    int sum = -1;
    int index = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    MagnetLines m_Lines;
};

} // namespace Orvik::Match
