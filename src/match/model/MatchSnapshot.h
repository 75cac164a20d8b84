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

// A board's snapshot kept between match passes. The board's pieces note every change of
// their components, status or kind in `changed`, its tiles every change of theirs in
// `boardChanged`; a colour written in place is
// seen through ColorValue::Writes(). A tile with a cover decides by its components' own
// state, so its cell is read every pass.
struct KeptMatchSnapshot
{
    MatchSnapshot snapshot;
    CellMask changed;      // noted by the pieces
    CellMask boardChanged; // noted by the tiles: only these can change which cells have a cover
    CellMask coverCells;
    bool whole = true; // nothing kept yet: every cell is read
    uint32_t colorWrites = 0;
    uint32_t disableTilesWrites = 0; // the board's count when the enabled cells were read
    // Counts the passes after which the snapshot holds a cell it did not before: one that became
    // able to match, changed its colour while able, or became enabled or disabled. A cell that
    // only stopped matching (a piece starting to fall, leaving or taken) counts for nothing.
    uint64_t gains = 0;
    // The last pass that found no line of three or 2x2 block at the check points' colours: the
    // gains counted then and the check points' cells. With no gain and the same cells since,
    // fewer cells can hold no more shapes, so the next pass finds none either.
    bool noShapeKnown = false;
    uint64_t noShapeGains = 0;
    std::array<uint64_t, 2> noShapePoints{};
    // Colours 0..6 (a bit each) whose matchable cells held no line of three or 2x2 block when
    // last looked at and have gained no cell since: fewer cells hold no more shapes.
    uint8_t shapelessColours = 0;
};

} // namespace Orvik::Match
