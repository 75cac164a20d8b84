// levelstat: how hard the levels of a level file are for the headless bot (the player of
// `orvik --headless --level N`). Each level is played from seeds 1..N; per level it prints
// the win rate and the moves the won runs used, against the level's difficulty band, and
// the win rate on other boards (a level that fixes its board seed is played again on drawn
// boards; any other level draws a board per run already).
//
//   levelstat [--file levelConfigA.bytes] [--seeds 300] [--jobs 4] [--levels 1-60]
//             [--moves N] [--board-seeds] [--tsv difficulty.tsv] [--runs runs.tsv]
//
// --moves N plays every level with N moves (the moves-to-win spread, for tuning);
// --board-seeds varies the board seed with the run seed as well; --tsv writes the
// difficulty table; --runs writes one line per run. Same arguments, same output.
// Exit code: 0, 1 when a level lies outside its band, 2 on bad arguments or files.

#include "LevelStat.h"

#include "ToolKit.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace Orvik;

namespace
{
bool ParseInt(std::string_view text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "5", "3-9" or "1,4,7-9".
bool ParseLevels(std::string_view text, std::vector<int>& out)
{
    while (!text.empty())
    {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const size_t dash = part.find('-');
        int from = 0, to = 0;
        if (dash == std::string_view::npos)
        {
            if (!ParseInt(part, from)) return false;
            to = from;
        }
        else if (!ParseInt(part.substr(0, dash), from) || !ParseInt(part.substr(dash + 1), to))
            return false;
        if (from < 1 || to < from) return false;
        for (int n = from; n <= to; ++n)
            out.push_back(n);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !out.empty();
}

int Usage(const std::string& problem)
{
    ToolKit::Fail("levelstat", problem);
    return ToolKit::Usage("levelstat [--file LEVELS.bytes] [--seeds N] [--jobs N] [--levels LIST] [--moves N] "
                          "[--board-seeds] [--tsv FILE] [--runs FILE]");
}
} // namespace

int main(int argc, char** argv)
{
    std::string file = std::string(ORVIK_GENERATED_CONTENT_DIR) + "/Assets/GameMain/Configs/levelConfigA.bytes";
    std::string tsvPath, runsPath;
    std::vector<int> levelNumbers;
    LevelStat::RunOptions options;
    options.seeds = 300;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        auto number = [&](int& out, int min)
        {
            if (!hasValue || !ParseInt(argv[i + 1], out) || out < min) return false;
            ++i;
            return true;
        };
        if (arg == "--file" && hasValue)
            file = argv[++i];
        else if (arg == "--tsv" && hasValue)
            tsvPath = argv[++i];
        else if (arg == "--runs" && hasValue)
            runsPath = argv[++i];
        else if (arg == "--seeds")
        {
            if (!number(options.seeds, 1)) return Usage("--seeds needs a number above 0");
        }
        else if (arg == "--jobs")
        {
            if (!number(options.jobs, 1)) return Usage("--jobs needs a number above 0");
        }
        else if (arg == "--moves")
        {
            if (!number(options.movesOverride, 1)) return Usage("--moves needs a number above 0");
        }
        else if (arg == "--levels")
        {
            if (!hasValue || !ParseLevels(argv[++i], levelNumbers)) return Usage("--levels needs a list like 1-10,15");
        }
        else if (arg == "--board-seeds")
            options.boardSeeds = true;
        else
            return Usage("unknown argument " + arg);
    }
    Platform::Log::SetLevel(Platform::LogLevel::Fatal);
    std::string problem;
    const auto levels = LevelStat::LoadLevelFile(file, problem);
    if (levels.empty())
    {
        std::fprintf(stderr, "levelstat: %s\n", problem.empty() ? "no levels" : problem.c_str());
        return 2;
    }
    if (levelNumbers.empty())
        for (size_t n = 1; n <= levels.size(); ++n)
            levelNumbers.push_back(static_cast<int>(n));
    for (int n : levelNumbers)
        if (n > static_cast<int>(levels.size())) return Usage(fmt::format("the file has {} levels", levels.size()));

    const auto runs = LevelStat::PlayMany(levels, levelNumbers, options);
    auto table = LevelStat::Summarise(levels, runs, options);
    // A level that fixes its board is measured on drawn boards too, so its band holds on any.
    if (!options.boardSeeds)
        if (const auto fixed = LevelStat::FixedBoardLevels(levels, levelNumbers); !fixed.empty())
        {
            LevelStat::RunOptions other = options;
            other.boardSeeds = true;
            LevelStat::AddOtherBoards(table, LevelStat::PlayMany(levels, fixed, other));
        }
    std::printf("level diff moves seeds  win%%  used(median) share  p10-p90  other%%  band       \n");
    int outside = 0;
    for (const auto& s : table)
    {
        const bool in = s.InBand();
        outside += in ? 0 : 1;
        std::printf("%5d %4d %5d %5d %5.1f %8.1f %9.2f %5.0f-%-4.0f %6.1f  %-10s %s%s\n", s.level, s.difficulty,
                    s.moves, s.seeds, 100.0 * s.winRate, s.medianUsed, s.usedShare, s.usedP10, s.usedP90,
                    100.0 * s.otherWinRate, s.band.name.c_str(), in ? "ok" : "OUTSIDE",
                    s.stalled ? fmt::format(" ({} stalled)", s.stalled).c_str() : "");
    }
    std::printf("%d of %zu levels inside their band\n", static_cast<int>(table.size()) - outside, table.size());
    if (!tsvPath.empty() && !ToolKit::WriteAtomically(tsvPath, LevelStat::ToTsv(table)))
    {
        std::fprintf(stderr, "levelstat: cannot write %s\n", tsvPath.c_str());
        return 2;
    }
    if (!runsPath.empty())
    {
        std::string text = "level\tseed\twon\tstalled\tsteps_used\tno_match\n";
        for (const auto& r : runs)
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", r.level, r.seed, r.won ? 1 : 0, r.stalled ? 1 : 0,
                                r.stepsUsed, r.noMatch ? 1 : 0);
        if (!ToolKit::WriteAtomically(runsPath, text))
        {
            std::fprintf(stderr, "levelstat: cannot write %s\n", runsPath.c_str());
            return 2;
        }
    }
    return outside == 0 ? 0 : 1;
}
