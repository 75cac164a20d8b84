#pragma once
// Board coordinate: x is the row (0 at the top), y the column (0 at the left).
// A reference object: there is deliberately no equality operator. Where identity
// matters (the swap coordinates, the board's coordinate table) code keeps and compares
// pointers to the very objects, never equal values.

#include "match/model/BoardGeometry.h"

#include <cstdint>

namespace Orvik::Match
{

struct Int2
{
    int32_t x = 0; // row
    int32_t y = 0; // column

    Int2() = default;
    Int2(int32_t row, int32_t col) : x(row), y(col) {}

    int32_t Row() const { return x; }
    int32_t Col() const { return y; }
    int32_t X() const { return x; }
    int32_t Y() const { return y; }
    void Set(int32_t row, int32_t col)
    {
        x = row;
        y = col;
    }

    Int2 operator+(const Int2& other) const { return Int2(x + other.x, y + other.y); }
    Int2 operator-(const Int2& other) const { return Int2(x - other.x, y - other.y); }
};

} // namespace Orvik::Match
