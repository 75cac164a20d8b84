/*
 * Runs the bots that share a board with the player: table texts become rows, the rows seed a
 * sorted board, and later time steps raise the bots' scores. Chance comes from the caller's
 * BotRandom, so the same state and inputs give the same board, and the order of the draws matters.
 * Sorting ends both the first fill and each growth step, because growth picks a bot's table row by
 * its place on the board. The player's row is told from the bots by uid alone.
 */
#include "liveops/ranked/leaderboard/MasterChefBots.h"

#include "liveops/ranked/RankBoard.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Orvik::MasterChef
{
namespace
{
// The whole text must be one number: "12a", an empty text or a value too large for int fails. The
// output may already be written when trailing characters cause the failure.
bool ParseInt(std::string_view text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseRange(const std::string& text, int& lo, int& hi)
{
    const size_t dash = text.find('-', 1); // a leading minus belongs to the first number
    if (dash == std::string::npos) return false;
    // "5--3" reads as 5 and -3. The order of the two ends is not checked here; Draw returns the
    // first when the second is not larger.
    return ParseInt(std::string_view(text).substr(0, dash), lo) &&
           ParseInt(std::string_view(text).substr(dash + 1), hi);
}

int Clamp32(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace

// Checks the texts in order and stops at the first bad one, so why names a single column; on
// success why is left untouched.
std::optional<BotRow> ParseBotRow(const std::string& initial, const std::string& change, const std::string& peak,
                                  std::string& why)
{
    BotRow row;
    if (!ParseRange(initial, row.initialLo, row.initialHi))
        why = "Ai_initial \"" + initial + "\" is not a-b";
    else if (!ParseRange(change, row.changeLo, row.changeHi))
        why = "Ai_change \"" + change + "\" is not a-b";
    else if (!ParseInt(peak, row.peak))
        why = "Ai_peak \"" + peak + "\" is not an integer";
    else
        return row;
    return std::nullopt;
}

// Returns a value from a up to but not including b. An empty range returns a and leaves the state
// as it was. The state must not be zero: the shifts would keep it zero and each draw would give a.
int BotRandom::Draw(int a, int b)
{
    if (b <= a) return a;
    m_State ^= m_State >> 12;
    m_State ^= m_State << 25;
    m_State ^= m_State >> 27;
    const uint64_t x = m_State * 0x2545F4914F6CDD1Dull;
    // The span fits 32 bits; the high half of 32 x 32 bits maps into it without a division.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // With a = 0 and b = 10, a high half of 0x80000000 is half of the 32-bit range and gives 5.
    return static_cast<int>(a + static_cast<int64_t>(((x >> 32) * span) >> 32));
}

// Draws count different indices below total by a partial shuffle; a count above total is cut to
// total.
std::vector<int> GetRandomSequence(BotRandom& random, int total, int count)
{
    total = std::max(total, 0);
    count = std::clamp(count, 0, total);
    std::vector<int> pool(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i)
        pool[static_cast<size_t>(i)] = i;
    std::vector<int> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int r = random.Draw(0, total - i);
        out.push_back(pool[static_cast<size_t>(r)]);
        // The last live entry fills the gap, so no index comes twice: from 0 1 2 3 4, drawing slot
        // 1 leaves 0 4 2 3 for the next draw.
        pool[static_cast<size_t>(r)] = pool[static_cast<size_t>(total - i - 1)];
    }
    return out;
}

// Higher scores come first, and on equal scores the player stands below the bots. Other ties keep
// their order.
void SortBoard(Board& board, int64_t playerUid)
{
    // The same order as Ranked::SortBoard, computed on small keys, then one pass of moves.
    struct Key
    {
        int32_t score;
        bool player;
        uint16_t index;
    };
    const size_t n = board.size();
    if (n < 2) return;
    Key keys[64];
    std::vector<Key> big;
    Key* k = keys;
    if (n > 64)
    {
        big.resize(n);
        k = big.data();
    }
    for (size_t i = 0; i < n; ++i)
        k[i] = {board[i].Score, board[i].Uid == playerUid, static_cast<uint16_t>(std::min<size_t>(i, 65535))};
    if (n > 65535)
        return Ranked::SortBoard(
            board, [](const auto& r) { return r.Score; }, [playerUid](const auto& r) { return r.Uid == playerUid; });
    // Insertion sort: stable, no allocation, and cheap for fifty keys.
    auto before = [](const Key& a, const Key& b)
    { return a.score != b.score ? a.score > b.score : (!a.player && b.player); };
    bool moved = false;
    for (size_t i = 1; i < n; ++i)
    {
        const Key x = k[i];
        size_t j = i;
        while (j > 0 && before(x, k[j - 1]))
        {
            k[j] = k[j - 1];
            --j;
        }
        if (j != i) moved = true;
        k[j] = x;
    }
    // The rows are already in order, so none has to be moved.
    if (!moved) return;
    // Position i takes the row that stood at k[i].index: follow each cycle once, in place.
    uint8_t doneSmall[64] = {};
    std::vector<uint8_t> doneBig;
    uint8_t* done = doneSmall;
    if (n > 64)
    {
        doneBig.assign(n, 0);
        done = doneBig.data();
    }
    for (size_t i = 0; i < n; ++i)
    {
        // With indices 2, 0, 1 the first row is held, row 2 moves to place 0, row 1 to place 2,
        // and the held row lands in place 1.
        if (done[i] || k[i].index == i) continue;
        Communication::LeaderboardUserRef held = std::move(board[i]);
        size_t j = i;
        for (;;)
        {
            done[j] = 1;
            const size_t from = k[j].index;
            if (from == i)
            {
                board[j] = std::move(held);
                break;
            }
            board[j] = std::move(board[from]);
            j = from;
        }
    }
}

std::optional<int> PlayerRank(const Board& board, int64_t playerUid)
{
    return Ranked::RankOf(board,
                          [playerUid](const Communication::LeaderboardUserRef& r) { return r.Uid == playerUid; });
}

// Names are unique among the bots while the pool has enough of them, and the player's nickname is
// left out of it. The player joins with the row's default score.
Board InitBots(const std::vector<BotRow>& bots, const std::vector<std::string>& names, const BotPlayer& player,
               BotRandom& random)
{
    std::vector<const std::string*> pool;
    for (const std::string& n : names)
        if (n != player.nickName) pool.push_back(&n);
    const int wanted = static_cast<int>(bots.size());
    const std::vector<int> drawn = GetRandomSequence(random, static_cast<int>(pool.size()), wanted);
    Board board;
    board.reserve(bots.size() + 1);
    for (size_t i = 0; i < bots.size(); ++i)
    {
        Communication::LeaderboardUserRef r;
        // Bots take uids from 0 up to one less than their number, so the player's uid must lie
        // outside that range.
        r.Uid = static_cast<int64_t>(i);
        // A names table shorter than the bots repeats its names rather than leaving bots nameless.
        if (!drawn.empty())
            r.Name = *pool[static_cast<size_t>(drawn[i % drawn.size()])];
        else
            r.Name = std::string("Chef");
        r.Score = random.Draw(bots[i].initialLo, bots[i].initialHi);
        // The draw comes before the item test, so it is used up even when the player has no such
        // item and the later draws do not shift. Two of the ten values pass.
        if (random.Draw(0, 10) < 2 && player.fontItemId != 0) r.AvatarFont = std::to_string(player.fontItemId);
        if (random.Draw(0, 10) < 2 && player.badgeItemId != 0) r.AvatarLogo = std::to_string(player.badgeItemId);
        board.push_back(std::move(r));
    }
    Communication::LeaderboardUserRef own;
    own.Uid = player.uid;
    own.Name = player.nickName;
    board.push_back(std::move(own));
    SortBoard(board, player.uid);
    return board;
}

// Returns false and changes nothing unless day and hour are later than the saved step; otherwise
// stores the new step and regrows the bots.
bool GrowBots(Board& board, const std::vector<BotRow>& bots, int day, int hour, GrowthStep& saved, int64_t playerUid,
              BotRandom& random)
{
    if (!(day > saved.day || (day >= saved.day && hour > saved.hour))) return false;
    // The old step is kept because the branch for days past 6 still needs it after saved is
    // overwritten.
    const GrowthStep before = saved;
    saved = {day > 6 ? 0 : day, hour};
    // The player's row stays where it is and is skipped: f counts the bots in board order.
    int n = 0;
    for (const Communication::LeaderboardUserRef& r : board)
        if (r.Uid != playerUid) ++n;
    int f = -1;
    for (Communication::LeaderboardUserRef& bot : board)
    {
        if (bot.Uid == playerUid) continue;
        ++f;
        // Rows run against the board: the lowest bot takes row 0, and with 50 bots the top one
        // takes row 49.
        const int rowIndex = n - 1 - f;
        // A stored board with more bots than the table has rows: those bots keep their scores.
        if (rowIndex >= static_cast<int>(bots.size())) continue;
        const BotRow& row = bots[static_cast<size_t>(rowIndex)];
        int64_t s = 0;
        if (day == 0)
            s = std::min<int64_t>(static_cast<int64_t>(hour) * random.Draw(row.changeLo, row.changeHi), row.peak);
        else if (day <= 6)
        {
            // Two statements: the order of the draws is fixed, not left to the compiler.
            const int64_t days = static_cast<int64_t>(day) * random.Draw(row.peak - 10, row.peak);
            // On day 2, hour 5, with peak 100, draws of 95 and 4 give 190 + 20 = 210; the hours'
            // part is capped at the peak.
            const int64_t hours = static_cast<int64_t>(random.Draw(row.changeLo, row.changeHi)) * hour;
            s = days + std::min<int64_t>(hours, row.peak);
        }
        else if (!(before.day == 0 && before.hour == 0))
            s = static_cast<int64_t>(day - 1) * row.peak + random.Draw(row.peak - 20, row.peak);
        // A score never falls, even when a draw comes out lower than before.
        bot.Score = std::max(bot.Score, Clamp32(s));
    }
    // A later call past day 6 gets through the first test again, but the zero step then leaves s
    // at 0 and the scores stay.
    if (day > 6) saved = {0, 0};
    // Sorting waits until the loop is done, since moving rows earlier would change which table row
    // each bot gets.
    SortBoard(board, playerUid);
    return true;
}
} // namespace Orvik::MasterChef
