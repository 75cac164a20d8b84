#pragma once
// Measures how hard the shipped levels are: the headless bot plays each level from many
// seeds and the runs are summed up per level (win rate, moves used). Shared by the
// levelstat tool and the test that holds each level inside its difficulty band.

#include "match/session/level/LevelDataCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::LevelStat
{

// The levels of a level file, in file order (position + 1 = level number); empty with the
// reason in `problem` when the file cannot be read or one of its levels is refused.
std::vector<LevelDetailPtr> LoadLevelFile(const std::string& path, std::string& problem);

struct RunOptions
{
    int seeds = 200;         // runs per level, seeds 1..seeds
    int jobs = 4;            // worker processes
    int movesOverride = 0;   // > 0: every level gets this many moves (to measure moves to win)
    bool boardSeeds = false; // also vary the board's own seed with the run seed
};

struct Run
{
    int level = 0; // level number
    uint32_t seed = 0;
    bool won = false;
    bool stalled = false;
    int stepsUsed = 0;
    bool noMatch = false; // ended on a board without a move that no shuffle could mend
};

// One run: the bot (seeded with `seed`) plays level `levelNumber`. The same arguments
// always give the same run; a level that draws its own board seed gets one from `seed`.
Run PlayOne(const LevelDetailPtr& level, int levelNumber, uint32_t seed, const RunOptions& options);

// Every (level, seed) pair of `levelNumbers`, spread over `options.jobs` worker
// processes (the session keeps process-wide state, so runs do not share a process).
// Sorted by level, then seed.
std::vector<Run> PlayMany(const std::vector<LevelDetailPtr>& levels, const std::vector<int>& levelNumbers,
                          const RunOptions& options);

// What a level of the progression should measure.
struct Band
{
    std::string name;
    double winMin = 0, winMax = 1;   // share of seeds won
    double usedMin = 0, usedMax = 1; // median moves used by the won runs, share of the level's moves
};

// The band of a level by its number and difficulty: the first levels easy with moves to
// spare, then the win rate falling and the moves used rising along the progression.
Band BandFor(int levelNumber, int difficulty);

struct Summary
{
    int level = 0;
    int difficulty = 0;
    int moves = 0;
    int seeds = 0;
    int won = 0;
    int stalled = 0;
    double winRate = 0;
    double medianUsed = 0; // of the won runs; 0 when none was won
    double usedShare = 0;  // medianUsed / moves
    // Moves used by the won runs at the 10th and 90th percentile.
    double usedP10 = 0, usedP90 = 0;
    // Share won on boards other than the level's own: a level that fixes its board seed is
    // played again with drawn ones (AddOtherBoards); for the others it is winRate.
    double otherWinRate = 0;
    Band band;
    bool InBand(double margin = 0) const;
};

std::vector<Summary> Summarise(const std::vector<LevelDetailPtr>& levels, const std::vector<Run>& runs,
                               const RunOptions& options);

// The levels of `levelNumbers` that fix their board seed, so their own board is one of many.
std::vector<int> FixedBoardLevels(const std::vector<LevelDetailPtr>& levels, const std::vector<int>& levelNumbers);
// Fills otherWinRate of the table's levels from runs made with options.boardSeeds.
void AddOtherBoards(std::vector<Summary>& table, const std::vector<Run>& otherRuns);

// The shipped difficulty table: a header line, then one line per level:
// level, difficulty, moves, seeds, win_rate, median_used, used_share, band, win_min, win_max, used_min, used_max,
// other_win_rate
std::string ToTsv(const std::vector<Summary>& table);
struct TableRow
{
    int level = 0;
    int difficulty = 0;
    int moves = 0;
    int seeds = 0;
    double winRate = 0;
    double medianUsed = 0;
    double usedShare = 0;
    Band band;
    double otherWinRate = 0;
};
// Rows of a table written by ToTsv; none with the reason when a line does not parse.
std::optional<std::vector<TableRow>> ParseTsv(const std::string& text, std::string& problem);

} // namespace Orvik::LevelStat
