/*
 * Derives repeatable random numbers from one seed and named counters, both kept in PlayerPrefs.
 * Begin restores or picks the seed; Count hands out a counter's value and stores the next;
 * NextLevelSeed and NextInRange pass that value to Draw, which hashes it with the seed and stream
 * name. Before Begin, or after End, counts stay at 0, so a stream repeats its result.
 */
#include "platform/engine/RunChance.h"

#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <charconv>

namespace Platform
{
namespace
{
uint64_t Mix(uint64_t z)
{
    // splitmix64's finaliser: nearby inputs give unrelated outputs
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a: its result is fixed by the constants, while std::hash may differ between libraries and
// would change a kept seed's draws.
uint64_t HashText(std::string_view text)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text)
        h = (h ^ c) * 0x100000001B3ull;
    return h;
}

std::string CountKey(std::string_view counter)
{
    return "RunChance.Count." + std::string(counter);
}
} // namespace

void RunChance::Begin(PlayerPrefs& prefs, uint64_t firstSeed)
{
    m_Prefs = &prefs;
    const std::string kept = prefs.GetString(SeedKey);
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), seed);
    // The whole text must parse: "12x" stops before the end and is refused, as is 0.
    if (!kept.empty() && error == std::errc() && end == kept.data() + kept.size() && seed != 0)
    {
        m_Seed = seed;
        m_SeedUnsaved = false;
        return;
    }
    if (!kept.empty()) Log::Warning("the run's kept seed \"{0}\" does not read; a new one is kept", kept);
    m_Seed = firstSeed != 0 ? firstSeed : HeadlessSeed;
    // kept with the first count, so a start alone writes nothing
    m_SeedUnsaved = true;
}

void RunChance::End(const PlayerPrefs& prefs)
{
    if (m_Prefs != &prefs) return;
    m_Prefs = nullptr;
    m_SeedUnsaved = false;
    m_Seed = HeadlessSeed;
}

uint64_t RunChance::Draw(std::string_view stream, int64_t a, int64_t b) const
{
    uint64_t h = Mix(m_Seed ^ HashText(stream));
    h = Mix(h ^ static_cast<uint64_t>(a));
    return Mix(h ^ static_cast<uint64_t>(b));
}

int32_t RunChance::Count(std::string_view counter)
{
    if (m_Prefs == nullptr) return 0;
    if (m_SeedUnsaved)
    {
        m_Prefs->SetString(SeedKey, std::to_string(m_Seed));
        m_SeedUnsaved = false;
    }
    const std::string key = CountKey(counter);
    // A negative stored count reads as 0, and INT32_MAX is followed by 0, which avoids signed
    // overflow.
    const int32_t count = std::max(0, m_Prefs->GetInt(key, 0));
    m_Prefs->SetInt(key, count == INT32_MAX ? 0 : count + 1);
    return count;
}

// The remainder is at most 0x7FFFFFFD, so adding 1 still fits int32_t.
int32_t RunChance::NextLevelSeed(std::string_view levelKey)
{
    const std::string counter = "level." + std::string(levelKey);
    const int32_t attempt = Count(counter);
    // a seed of 0 would be drawn afresh by a replay of the record: 1 or more
    const int32_t seed = static_cast<int32_t>(Draw(counter, attempt) % 0x7FFFFFFEull) + 1;
    Log::Info("level {0}: attempt {1} draws the board's seed {2}", std::string(levelKey), attempt + 1, seed);
    return seed;
}

int32_t RunChance::NextInRange(std::string_view stream, int32_t lo, int32_t hiInclusive)
{
    // Returns before Count, so a range with no choice uses up no draw.
    if (hiInclusive <= lo) return lo;
    const int32_t count = Count(stream);
    // Widened first, since a full int32_t range holds 2^32 values; 1 to 6 gives a span of 6.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiInclusive) - lo + 1);
    return static_cast<int32_t>(lo + static_cast<int64_t>(Draw(stream, count) % span));
}

RunChance& RunChance::Current()
{
    static RunChance chance;
    return chance;
}

} // namespace Platform
