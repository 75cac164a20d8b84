/*
 * Turns race line-ups into JSON text and back, and answers questions about them: where a boat is
 * drawn, who leads, what place a player holds. A line-up goes through Snapshot and then Write to
 * become text; Read rebuilds the rows, and FindById picks one racer out of them. The functions
 * share no state and work on their arguments alone, apart from the error Read logs when it refuses
 * a text.
 */
#include "liveops/ranked/sailing/SailingLineup.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Orvik::SailingLineup
{
using Communication::RankUserDataRef;

// UpdateTime and AvatarLogo are not copied: they keep the defaults of a new row, and Write puts
// those defaults in the text.
Rows Snapshot(const Rows& lineup)
{
    Rows rows;
    rows.reserve(lineup.size());
    for (const RankUserDataRef& r : lineup)
    {
        RankUserDataRef copy;
        copy.Name = r.Name;
        copy.AvatarFont = r.AvatarFont;
        copy.Head = r.Head;
        copy.AvatarFrame = r.AvatarFrame;
        copy.Score = r.Score;
        copy.DataType = r.DataType;
        copy.PlayerId = r.PlayerId;
        rows.push_back(std::move(copy));
    }
    return rows;
}

namespace
{
// An unset text becomes null, not an empty string, so ReadText can bring it back as unset.
nlohmann::json Text(const std::optional<std::string>& s)
{
    return s ? nlohmann::json(*s) : nlohmann::json(nullptr);
}

// False means a value of the wrong type. A missing key or a null counts as success and leaves out
// untouched.
bool ReadText(const nlohmann::json& row, const char* key, std::optional<std::string>& out)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

template <class Int> bool ReadInt(const nlohmann::json& row, const char* key, Int& out)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    // Only whole numbers: a float (a 64-bit id that went through a double) is refused.
    if (it->is_number_unsigned())
    {
        // The parser stores non-negative integers as unsigned, so the maximum is the one bound to
        // check: a 32-bit field takes 2147483647 and refuses 2147483648.
        const uint64_t v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(v);
    return true;
}
} // namespace

std::string Write(const Rows& rows)
{
    nlohmann::json array = nlohmann::json::array();
    for (const RankUserDataRef& r : rows)
        array.push_back({{"Name", Text(r.Name)},
                         {"UpdateTime", r.UpdateTime},
                         {"Score", r.Score},
                         {"PlayerId", r.PlayerId},
                         {"DataType", r.DataType},
                         {"AvatarFrame", Text(r.AvatarFrame)},
                         {"Head", Text(r.Head)},
                         {"AvatarFont", Text(r.AvatarFont)},
                         {"AvatarLogo", Text(r.AvatarLogo)}});
    return array.dump();
}

std::optional<Rows> Read(std::string_view text)
{
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    if (array.is_discarded() || !array.is_array())
    {
        Platform::Log::Error("SailingMatchBeforeRankData is not a JSON array; the boats start from the line");
        return std::nullopt;
    }
    Rows rows;
    rows.reserve(array.size());
    for (const nlohmann::json& row : array)
    {
        RankUserDataRef r;
        // The chain stops at the first bad field, and one bad row rejects the whole text, so no
        // line-up comes back with racers missing.
        const bool ok = row.is_object() && ReadText(row, "Name", r.Name) && ReadInt(row, "UpdateTime", r.UpdateTime) &&
                        ReadInt(row, "Score", r.Score) && ReadInt(row, "PlayerId", r.PlayerId) &&
                        ReadInt(row, "DataType", r.DataType) && ReadText(row, "AvatarFrame", r.AvatarFrame) &&
                        ReadText(row, "Head", r.Head) && ReadText(row, "AvatarFont", r.AvatarFont) &&
                        ReadText(row, "AvatarLogo", r.AvatarLogo);
        if (!ok)
        {
            Platform::Log::Error("SailingMatchBeforeRankData row {0} does not read; the boats start from the line",
                                 rows.size());
            return std::nullopt;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// The pointer leads into rows and lasts no longer than that vector's storage. With duplicate ids
// the first row wins.
const RankUserDataRef* FindById(const Rows& rows, int64_t playerId)
{
    for (const RankUserDataRef& r : rows)
        if (r.PlayerId == playerId) return &r;
    return nullptr;
}

float BoatX(float startX, float endX, int target, int score)
{
    // Checked first, which also keeps the division below off zero. From 0 to 700 with target 7, a
    // streak of 3 gives 300 and 7 gives 900.
    if (target <= 0) return startX;
    if (score >= target) return endX + 200.0f;
    const float step = (endX - startX) / static_cast<float>(target);
    return startX + step * static_cast<float>(std::max(score, 0));
}

int LeaderIndex(const Rows& now)
{
    int leader = -1;
    int32_t best = 0;
    int64_t bestTime = 0;
    for (size_t i = 0; i < now.size(); ++i)
    {
        const RankUserDataRef& r = now[i];
        // Both comparisons are strict, so a full tie keeps the earlier row. Streaks 3 and 3 with
        // times 50 and 80 give index 1.
        if (best < r.Score || (best == r.Score && bestTime < r.UpdateTime))
        {
            best = r.Score;
            bestTime = r.UpdateTime;
            leader = static_cast<int>(i);
        }
    }
    return leader;
}

int RankOf(const Rows& rows, int64_t uid)
{
    // Sorts a copy, so the caller's lane order stays. Streaks 5, 3, 5 rank as 1, 3, 2.
    Rows sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RankUserDataRef& a, const RankUserDataRef& b) { return a.Score > b.Score; });
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].PlayerId == uid) return static_cast<int>(i) + 1;
    return 0;
}

int BoatPicture(int period, bool mine)
{
    // The clamp holds the index in 0..5: level 2 gives 2 for the player and 3 for an opponent,
    // level 7 gives 4 and 5.
    const int level = std::clamp(period, 1, 3);
    return 2 * level - (mine ? 2 : 1);
}
} // namespace Orvik::SailingLineup
