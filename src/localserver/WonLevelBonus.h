#pragma once
// The one rule both game servers book a won level's coins by: the client's count, at most what
// the level can pay by its own table (its difficulty's win coins and the capped bonus,
// Constant::WonLevelCoinsMax). The board pieces of the weekly board are capped by the moves the
// level could have left and the cells its board lays.

#include <cstdint>
#include <optional>

namespace Orvik
{
struct LevelDetailDefinition;
}

namespace Orvik::LocalServer
{
struct LevelBonusFacts
{
    int32_t difficulty = 0; // 0 easy, 1 normal, 2 hard: the win's coins
    int32_t numStep = 0;    // the moves the level gives
    int32_t addedMoves = 0; // moves added while it was open (+5 items, videos, purchases)
    int32_t laidCells = -1; // the cells its board lays; below 0: unknown, the whole board
};

// A level table entry's facts, as the board it lays.
LevelBonusFacts LevelBonusFactsOf(const LevelDetailDefinition& detail);

int32_t WonLevelBonusMax(const LevelBonusFacts& facts);
// The coins a won level books: claimed within 0 and the level's maximum; 0 for a level whose
// table the server cannot read.
int32_t WonLevelBonus(int32_t levelId, int32_t claimed, const std::optional<LevelBonusFacts>& facts);

// The weekly board's pieces (specials of the board's kind) a won level may bring: one per move
// and one per laid cell at most, twice that on a doubling day. A level without a table counts
// no moves of its own.
int32_t WonLevelBoardPiecesMax(const LevelBonusFacts& facts);
// The pieces a won level books: claimed within 0 and the level's maximum.
int32_t WonLevelBoardPieces(int32_t levelId, int32_t claimed, const std::optional<LevelBonusFacts>& facts);
} // namespace Orvik::LocalServer
