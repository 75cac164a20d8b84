#pragma once
// The primary pointer as the level sees it in one frame: pressed or released this frame,
// and the board cell under it (row, column; may lie outside the board; none when the
// pointer is off the board view or a tutorial forbids the cell). The level procedure
// fills it from the engine's input each frame; headless drivers and bots fill it
// themselves. Real time is the engine's real time since start, in seconds.

#include "match/model/Int2.h"
#include "match/model/OperationResult.h"

#include <cmath>
#include <optional>

namespace Orvik::Match
{

struct SessionPointer
{
    bool down = false; // went down this frame
    bool up = false;   // went up this frame
    std::optional<Int2> cell;
    double realTime = 0.0;

    void EndFrame()
    {
        down = false;
        up = false;
    }

    // The nearest cell of a point in the local space of the board object "Game" (cell
    // centres at x = offsetX - 4 + column, y = offsetY + 5 - row); may lie off the board.
    static Int2 CellFromBoardLocal(float localX, float localY, float offsetX, float offsetY);
};

inline Int2 SessionPointer::CellFromBoardLocal(float localX, float localY, float offsetX, float offsetY)
{
    const int row = static_cast<int>(std::floor(offsetY + 5.0f + 0.5f - localY));
    const int col = static_cast<int>(std::floor(0.5f - (offsetX - 4.0f) + localX));
    return Int2(row, col);
}

class LevelHelperBridge;

// The board's input service: the pointer's cell, filtered by the tutorial's permission.
class SessionInputService final : public InputService
{
public:
    SessionInputService(const SessionPointer& pointer, const LevelHelperBridge& helper)
        : m_Pointer(pointer), m_Helper(helper)
    {
    }
    std::optional<Int2> GetTouchCoord() const override;

private:
    const SessionPointer& m_Pointer;
    const LevelHelperBridge& m_Helper;
};

} // namespace Orvik::Match
