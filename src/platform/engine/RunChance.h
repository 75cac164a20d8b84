#pragma once
// The run's one source of chance for everything that shapes play: a level's board when its
// file fixes none, the townsfolk, the wheel, the chef's rivals, the names and tips offered.
// One seed is kept in the data folder's preferences, made once (a fixed number headless, the
// clock in a window) and mixed with a stream's name and keys, so the same data folder and steps
// give the same draws on any machine, however fast it runs. Counted streams (a level's
// attempts) keep their count beside it, so a restart goes on with new draws.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{
class PlayerPrefs;

class RunChance
{
public:
    static constexpr uint64_t HeadlessSeed = 20161;
    static constexpr const char* SeedKey = "RunChance.Seed";

    // Reads the kept seed, or keeps `firstSeed` when there is none (or it does not read).
    void Begin(PlayerPrefs& prefs, uint64_t firstSeed);
    // The preferences go away: back to a headless run's chance that keeps no count.
    void End(const PlayerPrefs& prefs);
    uint64_t Seed() const { return m_Seed; }

    // The same number for the same seed, stream and keys.
    uint64_t Draw(std::string_view stream, int64_t a = 0, int64_t b = 0) const;
    // How many times `counter` was counted before (0 the first time), counting this one.
    int32_t Count(std::string_view counter);
    // A positive 31-bit seed for a level's board: the level's key and its attempt number.
    int32_t NextLevelSeed(std::string_view levelKey);
    // The next draw of a counted stream, in [lo, hiInclusive].
    int32_t NextInRange(std::string_view stream, int32_t lo, int32_t hiInclusive);

    // The process's: the engine begins it on its data folder; without an engine (the tools'
    // plain runner) it is a headless run's that keeps no count.
    static RunChance& Current();

private:
    PlayerPrefs* m_Prefs = nullptr;
    uint64_t m_Seed = HeadlessSeed;
    bool m_SeedUnsaved = false;
};

} // namespace Platform
