#pragma once
// The take-off of a plane swapped with another special: the cross around the second
// cell is hit, both swapped specials are removed, and the plane view is made.

#include "match/model/BoardCommand.h"

namespace Orvik::Match
{

class BoardContext;

namespace PlaneTakeOff
{
// The hits of the cross (bare source) and the removal of both specials; reports the
// collection for itemIndex2 with `reporter`, or under `reporterName` when it is null.
void HitCross(BoardContext& context, int itemIndex1, int itemIndex2, const IBoardCommand* reporter,
              const char* reporterName);
} // namespace PlaneTakeOff

} // namespace Orvik::Match
