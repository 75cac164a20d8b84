#include "platform/engine/RunChance.h"

#include "platform/engine/PlayerPrefs.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{
struct Folder
{
    fs::path path = Testing::UniqueTempPath("orvik-run-chance-");
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    fs::path Prefs() const { return path / "PlayerPrefs.json"; }
};

std::vector<int32_t> Attempts(const fs::path& prefsFile, uint64_t firstSeed, int count)
{
    PlayerPrefs prefs;
    prefs.Open(prefsFile);
    RunChance chance;
    chance.Begin(prefs, firstSeed);
    std::vector<int32_t> seeds;
    for (int i = 0; i < count; ++i)
        seeds.push_back(chance.NextLevelSeed("main11"));
    chance.End(prefs);
    return seeds;
}
} // namespace

// Each attempt at a level draws a new board; the same folder gives the same boards twice,
// and a restart on the folder goes on with new ones instead of the first again.
TEST(RunChanceTest, EachAttemptDrawsANewBoardAndTheSameFolderTheSameBoards)
{
    Folder a, b;
    const std::vector<int32_t> first = Attempts(a.Prefs(), 77, 4);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), first.size());
    for (int32_t seed : first)
        EXPECT_GE(seed, 1);
    EXPECT_EQ(Attempts(b.Prefs(), 77, 4), first);
    // restarted on folder a: the count goes on, and the kept seed wins over a new first seed
    const std::vector<int32_t> after = Attempts(a.Prefs(), 99999, 2);
    const std::vector<int32_t> expected = Attempts(b.Prefs(), 77, 2);
    EXPECT_EQ(after, expected);
    for (int32_t seed : after)
        EXPECT_EQ(std::count(first.begin(), first.end(), seed), 0);
}

TEST(RunChanceTest, AnotherRunSeedOrLevelDrawsOtherBoards)
{
    Folder a, b;
    EXPECT_NE(Attempts(a.Prefs(), 77, 1), Attempts(b.Prefs(), 78, 1));
    RunChance chance;
    EXPECT_NE(chance.Draw("level.main11"), chance.Draw("level.main12"));
    EXPECT_NE(chance.Draw("wheel", 0), chance.Draw("wheel", 1));
}

TEST(RunChanceTest, AKeptSeedThatDoesNotReadIsReplacedAndKept)
{
    Folder f;
    {
        PlayerPrefs prefs;
        prefs.Open(f.Prefs());
        prefs.SetString(RunChance::SeedKey, "12ab");
    }
    PlayerPrefs prefs;
    prefs.Open(f.Prefs());
    RunChance chance;
    chance.Begin(prefs, 5);
    EXPECT_EQ(chance.Seed(), 5u);
    chance.Count("level.main1"); // the seed is kept with the first count
    EXPECT_EQ(prefs.GetString(RunChance::SeedKey), "5");
    chance.End(prefs);
}

TEST(RunChanceTest, RangesStayInsideTheirBounds)
{
    RunChance chance;
    for (int i = 0; i < 200; ++i)
    {
        const int32_t v = chance.NextInRange("tips", 3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 7);
    }
    EXPECT_EQ(chance.NextInRange("tips", 4, 4), 4);
    EXPECT_EQ(chance.NextInRange("tips", 4, 1), 4);
}
