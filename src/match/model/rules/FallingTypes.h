#pragma once
// Gravity data of the board: the falling columns (vertical runs a piece can fall
// through), the per-cell source type (from where an empty cell is refilled) and the
// `Falling` motion component a moving piece carries. The board context holds these;
// FallingSystem is their only writer.

#include "match/model/BoardGeometry.h"
#include "match/model/components/Component.h"

#include <cstdint>

namespace Orvik::Match
{

enum class FallingSourceType : int32_t
{
    None = 0,
    Up = 1,
    Left = 2,
    Right = 3,
    LeftRight = 4,
    Portal = 5,
    Product = 6,
    UpLeft = 7,
    UpRight = 8,
    UpLR = 9,
    PortalLeft = 10,
    PortalRight = 11,
    PortalLR = 12,
    ProductPortal = 13,
};

struct FallingColumn
{
    FallingColumn(int startIndex, int length) : startIndex(startIndex), length(length) {}
    int StartIndex() const { return startIndex; }
    int Length() const { return length; }
    int StartRow() const { return RowOf(startIndex); }
    int Col() const { return ColOf(startIndex); }
    int LastRow() const { return StartRow() + length - 1; }

    int startIndex = 0;
    int length = 0;
};

// Present while a piece moves and for one frame after it lands. Offsets are in cells:
// PosX -1 is one cell to the left, PosY 1 one cell above. Speed is cells per frame.
class Falling final : public Component
{
public:
    static constexpr ComponentType Slot = ComponentType::Falling;
    float Speed = 0.0f;
    float PosX = 0.0f;
    float PosY = 0.0f;
    bool SpeedInit = false;
    FallingSourceType fallingSourceType = FallingSourceType::None;
};

} // namespace Orvik::Match
