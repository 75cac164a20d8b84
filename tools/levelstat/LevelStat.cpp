/*
 * Plays levels many times with a bot in parallel processes and condenses the results into a table
 * that can be held against target bands. LoadLevelFile supplies the levels, PlayMany spreads the
 * runs over forked workers that send fixed-size records back through pipes, and Summarise folds
 * the runs into one row per level. AddOtherBoards may then replace the second win rate of a row
 * before InBand judges it. Level numbers count from 1, so the level itself sits at index number -
 * 1. Summarise needs the runs of a level side by side, which is how PlayMany returns them.
 */
#include "LevelStat.h"

#include "match/session/runner/LevelRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvik::LevelStat
{
namespace
{
// One finished run as a worker sends it to the parent.
struct RunRecord
{
    // Index into the jobs vector, which the parent and the forked workers hold in the same order.
    // It ties a record to its level and seed, so neither has to be sent.
    int32_t job;
    int32_t won;
    int32_t stalled;
    int32_t stepsUsed;
    int32_t noMatch;
};

// write may accept only part of the data or be interrupted by a signal, so it loops until every
// byte is out. False means the pipe failed and the record may be incomplete.
bool WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Interpolates between the two nearest ranks: for 10, 20, 30, 40 and q 0.5 the position is 1.5,
// giving 20 + 10 * 0.5 = 25. It sorts its own copy, q must lie in 0 to 1, and an empty list gives
// 0.
double Quantile(std::vector<int> values, double q)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(at));
    const size_t hi = std::min(values.size() - 1, lo + 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}
} // namespace

// The first fault drops the levels decoded so far and returns an empty list. A file without
// entries also gives an empty list, so problem is what tells the two apart.
std::vector<LevelDetailPtr> LoadLevelFile(const std::string& path, std::string& problem)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        problem = "cannot read " + path;
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    if (!file.Ok())
    {
        problem = path + ": " + file.error;
        return {};
    }
    std::vector<LevelDetailPtr> levels;
    for (const auto& entry : *file.value)
    {
        if (!entry.detailRaw)
        {
            problem = fmt::format("{}: level {} has no content", path, levels.size() + 1);
            return {};
        }
        auto detail = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
        if (!detail.Ok())
        {
            problem = fmt::format("{}: level {}: {}", path, levels.size() + 1, detail.error);
            return {};
        }
        levels.push_back(*detail.value);
    }
    return levels;
}

Run PlayOne(const LevelDetailPtr& level, int levelNumber, uint32_t seed, const RunOptions& options)
{
    LevelDetailPtr played = level;
    // A level that draws its own board seed would differ from run to run: give it one.
    const bool ownSeed = level->seed < 1;
    // The definition is shared with other runs, so changes go into a copy; a level that needs none
    // is played as it is.
    if (options.movesOverride > 0 || options.boardSeeds || ownSeed)
    {
        auto copy = std::make_shared<LevelDetailDefinition>(*level);
        if (options.movesOverride > 0) copy->numStep = options.movesOverride;
        // Seed 7 gives board seed 1000007, so the same run number meets the same board each time.
        if (options.boardSeeds || ownSeed) copy->seed = static_cast<int32_t>(1000000u + seed);
        played = copy;
    }
    Match::LevelRunOptions run;
    run.bot = true;
    run.botSeed = seed;
    const Match::LevelRunResult result = Match::RunLevel(played, levelNumber, run);
    Run out;
    out.level = levelNumber;
    out.seed = seed;
    out.won = result.outcome == Match::LevelOutcome::Won;
    out.stalled = result.stalled;
    out.stepsUsed = result.stepsUsed;
    out.noMatch = result.outcome == Match::LevelOutcome::NoMatch;
    return out;
}

std::vector<Run> PlayMany(const std::vector<LevelDetailPtr>& levels, const std::vector<int>& levelNumbers,
                          const RunOptions& options)
{
    // Jobs interleave the levels so that slow levels spread over the workers.
    std::vector<Run> jobs;
    // With levels 1, 2, 3 and two seeds the order is 1, 2, 3, 1, 2, 3. Numbers outside the loaded
    // range are left out here, which keeps the later level - 1 lookups valid.
    for (int s = 1; s <= options.seeds; ++s)
        for (int number : levelNumbers)
            if (number >= 1 && number <= static_cast<int>(levels.size()))
                jobs.push_back({number, static_cast<uint32_t>(s), false, false, 0});
    // No more workers than jobs, and at least one, since this is also the stride below: with two
    // workers, worker 0 takes jobs 0, 2, 4 and worker 1 takes 1, 3, 5.
    const int workers = std::max(1, std::min<int>(options.jobs, static_cast<int>(jobs.size())));
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w)
    {
        int fds[2];
        // If a pipe or a fork fails, the workers already started carry on with their own share.
        // The jobs of the rest stay undone and are played by the parent at the end.
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0)
        {
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        // The child leaves through _exit, so it neither runs the parent's exit handlers nor
        // flushes the output buffers it inherited.
        if (pid == 0)
        {
            ::close(fds[0]);
            for (int earlier : pipes)
                ::close(earlier);
            bool ok = true;
            for (size_t j = static_cast<size_t>(w); j < jobs.size() && ok; j += static_cast<size_t>(workers))
            {
                const Run r =
                    PlayOne(levels[static_cast<size_t>(jobs[j].level - 1)], jobs[j].level, jobs[j].seed, options);
                const RunRecord record{static_cast<int32_t>(j), r.won, r.stalled, r.stepsUsed, r.noMatch};
                ok = WriteAll(fds[1], &record, sizeof(record));
            }
            ::close(fds[1]);
            ::_exit(ok ? 0 : 1);
        }
        ::close(fds[1]);
        // The write end was closed before the next fork, so no later worker inherits it and this
        // pipe reaches its end when its own worker exits.
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    std::vector<bool> done(jobs.size(), false);
    // Records arrive whole or in pieces; keep each pipe's partial bytes.
    std::vector<std::string> pending(pipes.size());
    std::vector<pollfd> polls;
    for (int fd : pipes)
        polls.push_back({fd, POLLIN, 0});
    size_t open = polls.size();
    while (open > 0)
    {
        if (::poll(polls.data(), polls.size(), -1) < 0)
        {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < polls.size(); ++i)
        {
            // poll ignores negative descriptors, so a finished pipe keeps its slot and polls stays
            // aligned with pending.
            if (polls[i].fd < 0 || !(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(polls[i].fd, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR) continue;
            // Zero means the worker has closed its end. Bytes of an incomplete record are never
            // turned into a result, so that job stays undone.
            if (n <= 0)
            {
                ::close(polls[i].fd);
                polls[i].fd = -1;
                --open;
                continue;
            }
            pending[i].append(buffer, static_cast<size_t>(n));
            while (pending[i].size() >= sizeof(RunRecord))
            {
                RunRecord record;
                // Copied out because the string's bytes need not be aligned for a RunRecord.
                std::memcpy(&record, pending[i].data(), sizeof(record));
                pending[i].erase(0, sizeof(record));
                if (record.job < 0 || static_cast<size_t>(record.job) >= jobs.size()) continue;
                Run& r = jobs[static_cast<size_t>(record.job)];
                r.won = record.won != 0;
                r.stalled = record.stalled != 0;
                r.stepsUsed = record.stepsUsed;
                r.noMatch = record.noMatch != 0;
                done[static_cast<size_t>(record.job)] = true;
            }
        }
    }
    // Reaps the workers so that none remains as a zombie. The exit status is not needed, as done
    // already shows which jobs are lacking.
    for (pid_t pid : children)
        ::waitpid(pid, nullptr, 0);
    // A worker that failed leaves its jobs undone: play them here.
    for (size_t j = 0; j < jobs.size(); ++j)
        if (!done[j])
            jobs[j] = PlayOne(levels[static_cast<size_t>(jobs[j].level - 1)], jobs[j].level, jobs[j].seed, options);
    // Workers finish in varying order, but jobs are stored by index; this sort turns the
    // seed-first order into the grouping by level that Summarise relies on.
    std::sort(jobs.begin(), jobs.end(),
              [](const Run& a, const Run& b) { return a.level != b.level ? a.level < b.level : a.seed < b.seed; });
    return jobs;
}

// The order of the tests matters: levels 1 to 4 get the intro band whatever their difficulty, and
// the level ranges at the end apply only below difficulty 1.
Band BandFor(int levelNumber, int difficulty)
{
    // The first levels are won nearly always but still ask for at least half their moves.
    if (levelNumber <= 4) return {"intro", 0.9, 1.0, 0.5, 0.8};
    if (difficulty >= 2)
    {
        // The peaks rise: about 55 % won near level 10, 35-40 % from level 50 on.
        const double along = std::clamp((levelNumber - 10) / 40.0, 0.0, 1.0);
        // Level 30 lies halfway along, so the centre is 0.55 - 0.0875 = 0.4625 and the band runs
        // from 0.3825 to 0.5425. The clamp holds levels up to 10 at 0.55 and levels from 50 at
        // 0.375.
        const double centre = 0.55 - 0.175 * along;
        return {"superhard", centre - 0.08, centre + 0.08, 0.65, 1.0};
    }
    if (difficulty == 1) return {"hard", 0.45, 0.85, 0.6, 1.0};
    if (levelNumber <= 20) return {"easy", 0.85, 1.0, 0.5, 0.9};
    if (levelNumber <= 40) return {"medium", 0.7, 0.98, 0.55, 0.95};
    return {"firm", 0.55, 0.95, 0.6, 1.0};
}

// The margin widens each band at both ends. The share of moves used is skipped when no run was
// won, because it is then 0 for lack of data.
bool Summary::InBand(double margin) const
{
    auto inside = [&](double rate) { return rate >= band.winMin - margin && rate <= band.winMax + margin; };
    return inside(winRate) && inside(otherWinRate) &&
           (won == 0 || (usedShare >= band.usedMin - margin && usedShare <= band.usedMax + margin));
}

std::vector<Summary> Summarise(const std::vector<LevelDetailPtr>& levels, const std::vector<Run>& runs,
                               const RunOptions& options)
{
    std::vector<Summary> table;
    for (size_t i = 0; i < runs.size();)
    {
        Summary s;
        s.level = runs[i].level;
        const LevelDetailDefinition& level = *levels[static_cast<size_t>(s.level - 1)];
        s.difficulty = level.difficulty;
        s.moves = options.movesOverride > 0 ? options.movesOverride : level.numStep;
        std::vector<int> used;
        // Advances the outer index past all runs of this level. The first run always matches, so
        // each outer pass makes progress.
        for (; i < runs.size() && runs[i].level == s.level; ++i)
        {
            ++s.seeds;
            if (runs[i].stalled) ++s.stalled;
            // Only won runs count towards the moves used; stalled runs were counted just above,
            // won or not.
            if (!runs[i].won) continue;
            ++s.won;
            used.push_back(runs[i].stepsUsed);
        }
        s.winRate = s.seeds ? static_cast<double>(s.won) / s.seeds : 0;
        s.medianUsed = Quantile(used, 0.5);
        s.usedShare = s.moves > 0 ? s.medianUsed / s.moves : 0;
        s.usedP10 = Quantile(used, 0.1);
        s.usedP90 = Quantile(used, 0.9);
        // Until AddOtherBoards supplies a separate figure, InBand tests the same rate twice, which
        // changes nothing.
        s.otherWinRate = s.winRate;
        s.band = BandFor(s.level, s.difficulty);
        table.push_back(s);
    }
    return table;
}

// Picks the levels with a board seed of their own, the ones PlayOne plays on the same board for
// every seed unless boardSeeds is set.
std::vector<int> FixedBoardLevels(const std::vector<LevelDetailPtr>& levels, const std::vector<int>& levelNumbers)
{
    std::vector<int> fixed;
    for (int n : levelNumbers)
        if (n >= 1 && n <= static_cast<int>(levels.size()) && levels[static_cast<size_t>(n - 1)]->seed >= 1)
            fixed.push_back(n);
    return fixed;
}

// The runs may come in any order, as each row scans them all. A row without matching runs keeps
// the rate it had.
void AddOtherBoards(std::vector<Summary>& table, const std::vector<Run>& otherRuns)
{
    for (Summary& s : table)
    {
        int seeds = 0, won = 0;
        for (const Run& r : otherRuns)
            if (r.level == s.level)
            {
                ++seeds;
                won += r.won ? 1 : 0;
            }
        if (seeds > 0) s.otherWinRate = static_cast<double>(won) / seeds;
    }
}

// The column order must match the reading order in ParseTsv. Rates are rounded, so 2 wins in 3
// runs come back as 0.667.
std::string ToTsv(const std::vector<Summary>& table)
{
    std::string out = "level\tdifficulty\tmoves\tseeds\twin_rate\tmedian_used\tused_share\tband\twin_min\twin_"
                      "max\tused_min\tused_max\tother_win_rate\n";
    for (const Summary& s : table)
        out += fmt::format("{}\t{}\t{}\t{}\t{:.3f}\t{:.1f}\t{:.3f}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.3f}\n",
                           s.level, s.difficulty, s.moves, s.seeds, s.winRate, s.medianUsed, s.usedShare, s.band.name,
                           s.band.winMin, s.band.winMax, s.band.usedMin, s.band.usedMax, s.otherWinRate);
    return out;
}

std::optional<std::vector<TableRow>> ParseTsv(const std::string& text, std::string& problem)
{
    std::istringstream in(text);
    std::string line;
    std::vector<TableRow> rows;
    int lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (lineNumber == 1 || line.empty()) continue; // the header
        std::istringstream cells(line);
        TableRow r;
        // Cells are split at any whitespace, so a band name has to be a single word. A missing or
        // non-numeric cell rejects the whole table, not just its row.
        if (!(cells >> r.level >> r.difficulty >> r.moves >> r.seeds >> r.winRate >> r.medianUsed >> r.usedShare >>
              r.band.name >> r.band.winMin >> r.band.winMax >> r.band.usedMin >> r.band.usedMax >> r.otherWinRate))
        {
            problem = fmt::format("line {} does not parse: {}", lineNumber, line);
            return std::nullopt;
        }
        rows.push_back(r);
    }
    return rows;
}

} // namespace Orvik::LevelStat
