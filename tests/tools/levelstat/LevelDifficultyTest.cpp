// The main levels form a difficulty curve: the shipped table beside the level sources
// lists each level inside its band, and the bot, replayed from a few seeds, still finds
// every level inside it.

#include "LevelStat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>

namespace Orvik
{
namespace
{
using namespace LevelStat;

// Seeds per level here; the tool's table uses more, so the test leaves a margin.
constexpr int TestSeeds = 40;
constexpr double TestMargin = 0.12;

std::vector<LevelDetailPtr> MainLevels()
{
    std::string problem;
    auto levels = LoadLevelFile(
        std::string(ORVIK_GENERATED_CONTENT_DIR) + "/Assets/GameMain/Configs/levelConfigA.bytes", problem);
    EXPECT_FALSE(levels.empty()) << problem;
    return levels;
}

std::vector<TableRow> ShippedTable()
{
    std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / "levels/difficulty.tsv", std::ios::binary);
    EXPECT_TRUE(in) << "missing content/levels/difficulty.tsv";
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    auto rows = ParseTsv(text.str(), problem);
    EXPECT_TRUE(rows.has_value()) << problem;
    return rows.value_or(std::vector<TableRow>{});
}

TEST(LevelDifficultyTest, TableListsEveryLevelInsideItsBand)
{
    const auto levels = MainLevels();
    const auto rows = ShippedTable();
    ASSERT_EQ(rows.size(), levels.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const TableRow& r = rows[i];
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_EQ(r.level, static_cast<int>(i) + 1);
        // The table was measured on the levels as shipped.
        EXPECT_EQ(r.moves, levels[i]->numStep);
        EXPECT_EQ(r.difficulty, levels[i]->difficulty);
        const Band band = BandFor(r.level, r.difficulty);
        EXPECT_EQ(r.band.name, band.name);
        EXPECT_GE(r.seeds, 200);
        EXPECT_GE(r.winRate, band.winMin);
        EXPECT_LE(r.winRate, band.winMax);
        // ... and on boards other than its own.
        EXPECT_GE(r.otherWinRate, band.winMin);
        EXPECT_LE(r.otherWinRate, band.winMax);
        EXPECT_GE(r.usedShare, band.usedMin);
        EXPECT_LE(r.usedShare, band.usedMax);
    }
    // Along the plain levels the bot wins less often and needs more of the moves.
    std::map<std::string, std::pair<double, double>> sums; // band -> win rates, moves shares
    std::map<std::string, int> counts;
    for (const TableRow& r : rows)
    {
        sums[r.band.name].first += r.winRate;
        sums[r.band.name].second += r.usedShare;
        ++counts[r.band.name];
    }
    auto mean = [&](const char* name)
    {
        const int n = std::max(1, counts[name]);
        return std::pair{sums[name].first / n, sums[name].second / n};
    };
    const char* plain[] = {"intro", "easy", "medium", "firm"};
    for (size_t i = 1; i < std::size(plain); ++i)
    {
        EXPECT_LT(mean(plain[i]).first, mean(plain[i - 1]).first) << plain[i];
        EXPECT_GT(mean(plain[i]).second, mean(plain[i - 1]).second) << plain[i];
    }
    EXPECT_LT(mean("superhard").first, mean("hard").first);
    EXPECT_LT(mean("hard").first, mean("firm").first);
}

TEST(LevelDifficultyTest, BandsMakeACurve)
{
    // Every level asks for at least half its moves; the superhard ones fall from about 55 %
    // won near level 10 to 35-40 % by levels 50-60.
    EXPECT_NEAR((BandFor(10, 2).winMin + BandFor(10, 2).winMax) / 2, 0.55, 0.02);
    for (int n : {50, 60})
    {
        const double centre = (BandFor(n, 2).winMin + BandFor(n, 2).winMax) / 2;
        EXPECT_GE(centre, 0.35) << n;
        EXPECT_LE(centre, 0.40) << n;
    }
    EXPECT_GE(BandFor(1, 0).winMin, 0.9);
    EXPECT_GE(BandFor(1, 0).usedMin, 0.5);
    for (int n = 5; n <= 60; ++n)
    {
        for (int difficulty = 0; difficulty <= 2; ++difficulty)
            EXPECT_GE(BandFor(n, difficulty).usedMin, 0.5) << n;
        // The peaks rise: superhard levels are won less often along the game.
        if (n > 5) EXPECT_LE(BandFor(n, 2).winMax, BandFor(n - 1, 2).winMax) << n;
        // Along the plain levels the win rate falls and the moves used rise.
        if (n > 5)
        {
            EXPECT_LE(BandFor(n, 0).winMin, BandFor(n - 1, 0).winMin) << n;
            EXPECT_GE(BandFor(n, 0).usedMin, BandFor(n - 1, 0).usedMin) << n;
        }
        // Harder levels are won less often than the plain ones around them.
        EXPECT_LT(BandFor(n, 2).winMax, BandFor(n, 1).winMax);
        EXPECT_LT(BandFor(n, 1).winMax, BandFor(n, 0).winMax + 1e-9);
    }
}

TEST(LevelDifficultyTest, EveryLevelStaysInsideItsBand)
{
    const auto levels = MainLevels();
    ASSERT_FALSE(levels.empty());
    std::vector<int> numbers;
    for (size_t n = 1; n <= levels.size(); ++n)
        numbers.push_back(static_cast<int>(n));
    RunOptions options;
    options.seeds = TestSeeds;
    options.jobs = 4;
    const auto runs = PlayMany(levels, numbers, options);
    const auto table = Summarise(levels, runs, options);
    ASSERT_EQ(table.size(), levels.size());
    // Some level can run out of moves for good, so a player meets the no-match end; it is
    // not a win.
    const auto noMatch = std::count_if(runs.begin(), runs.end(), [](const LevelStat::Run& r) { return r.noMatch; });
    EXPECT_GT(noMatch, 0);
    for (const LevelStat::Run& r : runs)
        EXPECT_FALSE(r.noMatch && r.won) << "level " << r.level << " seed " << r.seed;
    for (const Summary& s : table)
    {
        EXPECT_EQ(s.seeds, TestSeeds);
        EXPECT_EQ(s.stalled, 0) << "level " << s.level;
        EXPECT_TRUE(s.InBand(TestMargin)) << "level " << s.level << " (" << s.band.name << "): won " << s.winRate
                                          << ", median moves " << s.medianUsed << " of " << s.moves;
    }
}

TEST(LevelDifficultyTest, RunsRepeatForTheirSeed)
{
    const auto levels = MainLevels();
    ASSERT_GE(levels.size(), 48u);
    // Level 48 draws its own board seed in the game; measured, the run seed fixes it.
    for (int number : {10, 48})
    {
        RunOptions options;
        const LevelStat::Run a = PlayOne(levels[static_cast<size_t>(number - 1)], number, 7, options);
        const LevelStat::Run b = PlayOne(levels[static_cast<size_t>(number - 1)], number, 7, options);
        EXPECT_EQ(a.won, b.won) << number;
        EXPECT_EQ(a.stepsUsed, b.stepsUsed) << number;
    }
    // Workers give the runs of one process.
    RunOptions options;
    options.seeds = 3;
    options.jobs = 2;
    const auto many = PlayMany(levels, {2, 10}, options);
    ASSERT_EQ(many.size(), 6u);
    for (const LevelStat::Run& r : many)
    {
        const LevelStat::Run alone = PlayOne(levels[static_cast<size_t>(r.level - 1)], r.level, r.seed, options);
        EXPECT_EQ(r.won, alone.won);
        EXPECT_EQ(r.stepsUsed, alone.stepsUsed);
        EXPECT_EQ(r.noMatch, alone.noMatch);
    }
}

TEST(LevelDifficultyTest, TableTextRoundTrips)
{
    Summary s;
    s.level = 3;
    s.difficulty = 1;
    s.moves = 20;
    s.seeds = 300;
    s.winRate = 0.5;
    s.medianUsed = 15.5;
    s.usedShare = 0.775;
    s.otherWinRate = 0.425;
    s.band = BandFor(3, 1);
    std::string problem;
    const auto rows = ParseTsv(ToTsv({s}), problem);
    ASSERT_TRUE(rows.has_value()) << problem;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].moves, 20);
    EXPECT_DOUBLE_EQ((*rows)[0].usedShare, 0.775);
    EXPECT_DOUBLE_EQ((*rows)[0].otherWinRate, 0.425);
    EXPECT_EQ((*rows)[0].band.name, "intro");
    EXPECT_FALSE(ParseTsv("header\n3\tx\n", problem).has_value());
    EXPECT_NE(problem.find("line 2"), std::string::npos);
}
} // namespace
} // namespace Orvik
