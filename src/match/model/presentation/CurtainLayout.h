#pragma once
// Where a curtain's rope and goal icon hang, in the space of its origin cell's centre.
// The drawn curtain builds its rope from these numbers, and the board logic reads the
// icon's resting place from them (drawn or not) as the end of pieces flying into it, so
// the flights take the same time whether or not the rope is swinging.

#include "match/model/presentation/IViewController.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class BoardContext;

namespace CurtainLayout
{
constexpr float RopeY = 0.4f;           // the rope's top, above the centre of the first row
constexpr float FirstSegmentY = -0.13f; // first rope segment below the rope's top
constexpr float SegmentGap = 0.13f;     // each further segment below the one before
constexpr float TargetBelow = 0.36f;    // the icon's centre below the last segment

// A curtain's size as drawn: broken level data is held to the board's 11 rows and 9 columns.
int ClampRows(int rows);
int ClampCols(int cols);
// Rope segments added below the first for a curtain of `rows` rows.
int RopeSegmentCount(int rows);
// The rope's top for a curtain of `cols` columns.
Vector3 RopeOffset(int cols);
// The icon at rest, relative to the rope's top.
Vector3 TargetInRope(int rows);
// The icon at rest, relative to the origin cell's centre.
Vector3 TargetOffset(int rows, int cols);

// The end point of pieces collected by a cell's layer, in the board's item space: the
// curtain's icon at rest for a curtain cell's cover, else the cell's centre.
Vector3 CollectorTarget(BoardContext& board, int index, ViewLayer layer);
} // namespace CurtainLayout

} // namespace Orvik::Match
