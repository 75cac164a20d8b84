#pragma once
// The falling steps: each moves the drawn offset of the piece in its destination cell D
// frame by frame until it lands (TempStable) or is taken by a match or an explosion
// (Interrupt). The falling check makes them; the board's falling list steps them once per
// frame, in the order they were made, one plain loop with no object or call per piece.

#include "match/model/FallingStep.h"

namespace Orvik::Match
{

class BoardContext;

namespace FallingSteps
{
// One step of every queued fall; the finished ones leave the list, the rest keep their
// order. Returns how many were stepped.
int Run(BoardContext& context);

// The name traces and logs give a step's kind.
const char* Name(FallingStepKind kind);
} // namespace FallingSteps

} // namespace Orvik::Match
