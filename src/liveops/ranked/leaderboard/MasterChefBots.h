#pragma once
// The weekly leaderboard's rivals as plain rules: the bot rows read once from the table, the
// draws, the new board of bots and the player, the hour-by-hour growth and the board order.
// No clock, no store, no request: the model feeds these and keeps the results.

#include "net/protocol/records/RankRefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::MasterChef
{
// One Weekleaderboardai row, parsed: "a-b" ranges and the peak.
struct BotRow
{
    int initialLo = 0;
    int initialHi = 0;
    int changeLo = 0;
    int changeHi = 0;
    int peak = 0;
};

// none, with why filled, for a cell that is not "a-b" (or an integer peak).
std::optional<BotRow> ParseBotRow(const std::string& initial, const std::string& change, const std::string& peak,
                                  std::string& why);

// A small seeded generator (xorshift64*): the same seed gives the same bots on every build.
class BotRandom
{
public:
    explicit BotRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) : m_State(seed ? seed : 1) {}
    // A draw in [a, b); a when b is not above a.
    int Draw(int a, int b);

private:
    uint64_t m_State;
};

// count distinct values of 0..total-1 in draw order (count is cut to total).
std::vector<int> GetRandomSequence(BotRandom& random, int total, int count);

using Board = std::vector<Communication::LeaderboardUserRef>;

// Higher score first; at equal scores every bot before the player; bots keep their order.
void SortBoard(Board& board, int64_t playerUid);
std::optional<int> PlayerRank(const Board& board, int64_t playerUid);

struct BotPlayer
{
    int64_t uid = 0;
    std::string nickName;
    int fontItemId = 0;  // the battle pass's name-style font, 0: none
    int badgeItemId = 0; // its badge, 0: none
};

// One bot per row (name i of the drawn names), then the player with 0; sorted.
Board InitBots(const std::vector<BotRow>& bots, const std::vector<std::string>& names, const BotPlayer& player,
               BotRandom& random);

// The saved growth step: the day and hour of the cycle up to which the bots have grown.
struct GrowthStep
{
    int day = 0;
    int hour = 0;
};

// Grows every bot to its target for (day, hour) when that is past the saved step, and sorts;
// saved is moved on. False when no step was due (nothing changed).
bool GrowBots(Board& board, const std::vector<BotRow>& bots, int day, int hour, GrowthStep& saved, int64_t playerUid,
              BotRandom& random);
} // namespace Orvik::MasterChef
