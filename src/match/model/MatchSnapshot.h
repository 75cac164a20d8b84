#pragma once
// What match detection reads of the 99 cells, and the copy of it a board keeps between
// passes.

#include "config/Constant.h"
#include "match/model/BoardGeometry.h"
#include "match/model/CellMask.h"

#include <array>
#include <cstdint>

namespace Orvik::Match
{

struct MatchSnapshot
{
    std::array<bool, BoardCellCount> enabled{};
    std::array<bool, BoardCellCount> matchable{};
    std::array<Constant::BoardColorType, BoardCellCount> color{}; // Random where not matchable
    // The matchable cells of each colour 0..6, as the words of a CellSet.
    std::array<std::array<uint64_t, 2>, 7> colorCells{};
};

// A board's snapshot kept between match passes. The board's pieces and tiles note every
// change of their components, status or kind in `changed`; a colour written in place is
// seen through ColorValue::Writes(). A tile with a cover decides by its components' own
// state, so its cell is read every pass.
struct KeptMatchSnapshot
{
    MatchSnapshot snapshot;
    CellMask changed;
    CellMask coverCells;
    bool whole = true; // nothing kept yet: every cell is read
    uint32_t colorWrites = 0;
};

} // namespace Orvik::Match
