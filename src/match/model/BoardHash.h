#pragma once
// A fingerprint of everything on the board that game logic reads: every cell's piece
// and floor (kinds, statuses, colours, levels), the goals and the steps left. Replays
// and determinism tests compare it after each move; equal boards give equal values on
// every platform (FNV-1a over fixed-width integers, cells in index order).

#include <cstdint>

namespace Orvik::Match
{

class BoardContext;

uint64_t BoardHash(BoardContext& board);

} // namespace Orvik::Match
