#pragma once
// Rules for plates on water, called when a piece comes to rest after a fall or a swap
// (HandleItemStable) and while a plate passes over water (HandleItemHalfStable).

namespace Orvik::Match
{

class BoardContext;

namespace ItemAdditionalLogic
{
// A plate resting on water is marked Destroy and collected; true when that happened.
bool HandleItemStable(BoardContext& context, int row, int col);
// Shows the splash of a plate passing over water; no model change.
void HandleItemHalfStable(BoardContext& context, int row, int col);
// Starts the plate's disappearing animation and queues its destroy command.
void CollectBlockAt(BoardContext& context, int row, int col);
} // namespace ItemAdditionalLogic

} // namespace Orvik::Match
