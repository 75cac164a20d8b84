#pragma once
// What the magnet pairs that convert pieces share (the magnet swapped with a row, column,
// plane or square): the colour to take, the one-every-6-frames conversion of the pieces
// of that colour with the line drawn to each, and the wait for the board to settle
// before the end. Each pair says how it marks a taken piece, what it turns it into and
// what its end sets off. Exploding list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/commands/specials/MagnetLines.h"
#include "match/model/ItemStatusType.h"

#include <vector>

namespace Orvik::Match
{

class MagnetConvertCommand : public CommandBase
{
public:
    // A magnet still waiting after this many Running frames ends with a warning.
    static constexpr int MaxRunningFrames = 3600;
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
    MagnetConvertCommand(int index1, int index2, ItemStatusType takenMark);

    // The colour of the second piece, or the board's magnet colour when it has none.
    static Constant::BoardColorType PairColor(BoardContext& context, int secondCell);
    static bool IsMagnet(BoardContext& context, int cell);
    int Partner() const { return magnetItemIndex == itemIndex1 ? itemIndex2 : itemIndex1; }

    // The end of the Start step: the charge sound and the step to Running.
    void BeginConvert();
    // One Running step: takes the partner first, then one piece every 6 frames, and asks
    // for End once nothing else moves.
    void ConvertStep(BoardContext& context);
    virtual Constant::ExploderType ConvertedType(BoardContext& context, int cell) = 0;
    // The view of Start (the magnet's charge) and of Running (lines and marks).
    void ConvertView(BoardContext& context, IBoardView* contextView);

private:
    ItemStatusType m_TakenMark;
    MagnetLines m_Lines;
};

} // namespace Orvik::Match
