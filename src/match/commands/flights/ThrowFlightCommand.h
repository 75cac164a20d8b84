#pragma once
// What the throws of a blocker onto a cell share (the black bag's brown pieces, the wish
// bottle's double conches, the plate maker's plates): the flight's two ends and view
// handle, the flight time from the distance, the goal report of the colour the landing
// covers and the flight of the thrower's colour to its goal. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class Color;
class ItemData;

class ThrowFlightCommand : public CommandBase
{
public:
    Vector3 startPos;
    Vector3 endPos;
    int obj = 0; // handle of the flying view
    int offsetTime = 0;
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;

protected:
    ThrowFlightCommand(const Vector3& start, const Vector3& end, int target, Constant::BoardColorType color)
        : CommandBase(target), startPos(start), endPos(end), colorType(color)
    {
    }

    // The flight's frames: the distance at 6 units a second, stretched by factor; at least 1.
    int ThrowFrames(float factor) const;
    // The landing covers the cell's piece: its colour counts for the activity goal (sender
    // names the thrower); returns that colour, or null when the piece had none.
    const Color* ReportCoveredColor(BoardContext& context, const ItemData& item, const char* sender) const;
    // The thrower's own colour flies to its goal icon (none for Random).
    void FlyColorToGoal(BoardContext& context) const;
};

} // namespace Orvik::Match
