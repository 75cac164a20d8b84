/*
 * Caps what a client claims for a won level, coins and weekly board pieces alike, by clamping each
 * claim to a ceiling worked out from the level's facts. A claim outside its range is logged and
 * cut rather than refused, so the caller still gets a number to book.
 */
#include "localserver/WonLevelBonus.h"

#include "config/Constant.h"
#include "match/model/level/LaidCells.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::LocalServer
{
namespace
{
int32_t CountedCells(const LevelBonusFacts& facts)
{
    return facts.laidCells < 0 ? Match::BoardCellCount : std::min(facts.laidCells, Match::BoardCellCount);
}
} // namespace

LevelBonusFacts LevelBonusFactsOf(const LevelDetailDefinition& detail)
{
    // The table cannot know moves gained in play, so addedMoves starts at 0 until a caller fills
    // it in.
    return LevelBonusFacts{detail.difficulty, detail.numStep, 0, Match::LaidCellCount(detail.tiles)};
}

int32_t WonLevelBonusMax(const LevelBonusFacts& facts)
{
    // A difficulty outside 0 to 2 counts as the nearest end, so 5 pays as 2.
    return Constant::WonLevelCoinsMax(std::clamp(facts.difficulty, 0, 2));
}

int32_t WonLevelBoardPiecesMax(const LevelBonusFacts& facts)
{
    // The moves the level gives and those the server counted it gaining while open.
    const int64_t specials = static_cast<int64_t>(std::clamp(facts.numStep, 0, 10000)) +
                             std::clamp(facts.addedMoves, 0, 10000) + CountedCells(facts);
    // With 25 moves, 5 added and 60 counted cells this gives 2 * 90 = 180.
    return static_cast<int32_t>(2 * specials);
}

int32_t WonLevelBoardPieces(int32_t levelId, int32_t claimed, const std::optional<LevelBonusFacts>& facts)
{
    // Missing facts still allow twice the whole board here, whereas WonLevelBonus books nothing
    // without them.
    const int32_t max = WonLevelBoardPiecesMax(facts.value_or(LevelBonusFacts{}));
    const int32_t booked = std::clamp(claimed, 0, max);
    if (booked != claimed)
        Platform::Log::Warning("endLevel: level {0} brings {1} board pieces, at most {2} can be won; {3} booked",
                               levelId, claimed, max, booked);
    return booked;
}

int32_t WonLevelBonus(int32_t levelId, int32_t claimed, const std::optional<LevelBonusFacts>& facts)
{
    if (!facts)
    {
        if (claimed > 0)
            Platform::Log::Error("endLevel: no level table holds level {0}; its {1} bonus coins are not booked",
                                 levelId, claimed);
        return 0;
    }
    const int32_t max = WonLevelBonusMax(*facts);
    const int32_t booked = std::clamp(claimed, 0, max);
    if (booked != claimed)
        Platform::Log::Warning("endLevel: level {0} asks for {1} bonus coins, at most {2} can be won; {3} booked",
                               levelId, claimed, max, booked);
    return booked;
}
} // namespace Orvik::LocalServer
