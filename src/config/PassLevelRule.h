#pragma once
// The one rule that turns battle-pass keys into pass levels, shared by the client model and
// both servers so a level the town shows reached is the level a claim or the season end pays.
// thresholds[i] is the Active_condition of pass level i + 1. Level 1 is reached with no keys
// (its own threshold takes no part); level L needs T(L) = thresholds[1] + ... + thresholds[L-1].
// The key caps use the same sums, so a pass at its cap sits exactly on level 31 or 81.
// The number shown to the player is the level minus one (level 1 reads "0", level 31 "30").

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Orvik::PassLevelRule
{
inline constexpr int MaxLevel = 81;
inline constexpr int FreeLevels = 31;

// T(level); levels beyond the table add nothing.
inline int64_t Threshold(const std::vector<int32_t>& thresholds, int level)
{
    int64_t sum = 0;
    const int last = std::min<int>(level, static_cast<int>(thresholds.size()));
    for (int i = 1; i < last; ++i)
        sum += std::max<int32_t>(thresholds[static_cast<size_t>(i)], 0);
    return sum;
}

// The highest level reached; the last level once num is at or above its threshold.
// 0 when the table has fewer than two rows.
inline int Level(const std::vector<int32_t>& thresholds, int64_t num)
{
    if (thresholds.size() < 2) return 0;
    int level = 1;
    int64_t sum = 0;
    for (size_t i = 1; i < thresholds.size(); ++i)
    {
        sum += std::max<int32_t>(thresholds[i], 0);
        if (num < sum) break;
        level = static_cast<int>(i) + 1;
    }
    return level;
}

// Keys needed from this level to the next; 0 at the last level (no next one).
inline int32_t NextNeed(const std::vector<int32_t>& thresholds, int level)
{
    if (level < 0 || static_cast<size_t>(level) >= thresholds.size()) return 0;
    return std::max<int32_t>(thresholds[static_cast<size_t>(level)], 0);
}

inline int64_t FreeCap(const std::vector<int32_t>& thresholds)
{
    return Threshold(thresholds, FreeLevels);
}
inline int64_t VipCap(const std::vector<int32_t>& thresholds)
{
    return Threshold(thresholds, MaxLevel);
}

inline int ShownLevel(int level)
{
    return std::max(level - 1, 0);
}

// A slider's fill; a level without a next threshold reads full rather than dividing by 0.
inline float Fill(int64_t inLevel, int64_t need)
{
    if (need <= 0) return 1.0f;
    return std::clamp(static_cast<float>(inLevel) / static_cast<float>(need), 0.0f, 1.0f);
}
} // namespace Orvik::PassLevelRule
