/*
 * Turns command-line options into a headless level run and prints its result as JSON.
 * ParseLevelEntryOption fills the options; RunHeadlessLevelEntry then replays a recorded file or
 * loads a level, from its own file or by number from the developer level file, and lets the bot
 * play it. Both ways of loading end in the same decoding and validation, so a level that fails
 * either is never run. Problems travel back as text and are printed by the run function, which
 * then returns 1.
 */
#include "match/session/procedure/LevelEntry.h"

#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/core/Log.h"
#include "platform/engine/BoundedRead.h"

namespace Orvik::Match
{
bool ReadEntryFile(const std::string& path, size_t limit, std::string& out, std::string& error, const char* what)
{
    // The size limit is applied by the read itself. On failure the reason gains a prefix, for
    // example "replay file refused: " followed by the cause.
    if (Platform::ReadFileUpTo(path, limit, out, error)) return true;
    error = std::string(what) + " file refused: " + error;
    return false;
}

namespace
{
// A level's content, decoded and checked; null with the problem named otherwise.
LevelDetailPtr PlayableDetail(const std::optional<std::string>& detailRaw, std::string& problem)
{
    // Each problem text is a phrase without a subject, because the caller prints the level's name
    // or number in front of it, as in "level 7: has no content".
    if (!detailRaw)
    {
        problem = "has no content";
        return nullptr;
    }
    auto detail = LevelDataCodec::DecodeLevelDetail(*detailRaw);
    if (!detail.Ok())
    {
        problem = "does not decode: " + detail.error;
        return nullptr;
    }
    // An empty answer from the validator means it found no problem.
    if (std::string why = LevelValidator::FirstProblem(**detail.value); !why.empty())
    {
        problem = "not valid: " + why;
        return nullptr;
    }
    return *detail.value;
}
} // namespace

// The return value tells whether the argument belongs here, not whether it was valid: a recognised
// option with a bad value returns true and fills error. The index moves on to the value, so the
// caller's loop has to step past it from there.
bool ParseLevelEntryOption(const std::vector<std::string>& args, size_t& i, LevelEntryOptions& out, std::string& error)
{
    const std::string& a = args[i];
    if (a != "--level" && a != "--replay" && a != "--mini-level") return false;
    if (i + 1 >= args.size())
    {
        error = a + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (a == "--replay")
    {
        out.replayFile = value;
        return true;
    }
    size_t pos = 0;
    long id = 0;
    try
    {
        id = std::stol(value, &pos);
    }
    catch (const std::exception&)
    {
        pos = 0;
    }
    // The whole text must be consumed to count as a number: "12" gives position 2 of 2, while
    // "12abc" stops at 2 of 5. A failed or overflowing conversion sets the position to 0 and is
    // not a number either.
    const bool number = !value.empty() && pos == value.size();
    // For --level, text that is not a number is taken as a file path. A number outside the range,
    // such as 0, is still a number and becomes an error below.
    if (a == "--level" && !number && !value.empty())
    {
        out.levelFile = value;
        return true;
    }
    if (!number || id < 1 || id > 1000000)
        error = a + (a == "--level" ? " needs a level number from 1" : " needs a level id from 1");
    else if (a == "--level")
        out.levelId = static_cast<int>(id);
    else
        out.miniLevelId = static_cast<int>(id);
    return true;
}

LevelDetailPtr LevelOfEntryFile(const std::string& path, int& levelId, std::string& problem)
{
    std::string bytes;
    if (!ReadEntryFile(path, MaxLevelFileBytes, bytes, problem, "level")) return nullptr;
    auto entry = LevelDataCodec::DecodeLevelEntry(bytes);
    if (!entry.Ok())
    {
        problem = "level file does not decode: " + entry.error;
        return nullptr;
    }
    // The id is handed out before the content is checked, so it can be set even when the function
    // returns null.
    levelId = entry.value->LevelId;
    return PlayableDetail(entry.value->detailRaw, problem);
}

LevelDetailPtr LevelOfNumber(const std::string& fileBytes, int levelNumber, std::string& problem)
{
    auto file = LevelDataCodec::DecodeLevelFile(fileBytes);
    if (!file.Ok())
    {
        problem = "level file does not decode: " + file.error;
        return nullptr;
    }
    const int index = LevelIndexOfNumber(levelNumber);
    // The negative test must come first, since a negative index cast to size_t would become a huge
    // value.
    if (index < 0 || static_cast<size_t>(index) >= file.value->size())
    {
        problem = "not found";
        return nullptr;
    }
    return PlayableDetail((*file.value)[static_cast<size_t>(index)].detailRaw, problem);
}

// A replay file takes precedence over a level file, and a level file over a level number. Notices
// and errors go to stderr, so the given stream receives just the result.
int RunHeadlessLevelEntry(const LevelEntryOptions& options, const LevelAssetReader& read, std::FILE* out,
                          const std::string& replayFolder)
{
    std::optional<LevelRunResult> result;
    if (!options.replayFile.empty())
    {
        std::string text, error;
        // The replay runs only if the file could be read, and both steps report through the same
        // error text.
        if (!ReadEntryFile(options.replayFile, MaxReplayBytes, text, error, "replay") ||
            !(result = RunReplay(text, {}, &error)))
        {
            std::fprintf(stderr, "orvik: replay refused: %s\n", error.c_str());
            return 1;
        }
    }
    else
    {
        // Starts as the requested number, but a level file replaces it with the id stored inside,
        // which then sets the bot seed and the id passed to the run.
        int levelId = options.levelId;
        std::string problem;
        LevelDetailPtr level;
        if (!options.levelFile.empty())
        {
            if (!(level = LevelOfEntryFile(options.levelFile, levelId, problem)))
            {
                std::fprintf(stderr, "orvik: level file %s: %s\n", options.levelFile.c_str(), problem.c_str());
                return 1;
            }
        }
        else
        {
            // A reader that was not supplied is handled like a file that was not found.
            const std::optional<std::string> bytes = read ? read(DeveloperLevelFile) : std::nullopt;
            if (!bytes)
            {
                std::fprintf(stderr, "orvik: level file %s not found\n", DeveloperLevelFile);
                return 1;
            }
            if (!(level = LevelOfNumber(*bytes, options.levelId, problem)))
            {
                std::fprintf(stderr, "orvik: level %d: %s\n", options.levelId, problem.c_str());
                return 1;
            }
        }
        LevelRunOptions run;
        run.bot = true;
        run.botSeed = static_cast<uint32_t>(DeveloperBotSeed(levelId));
        run.replayFolder = replayFolder;
        result = RunLevel(level, levelId, run);
        if (!ReplayExecutor::Instance().RecentFilePath.empty())
            std::fprintf(stderr, "orvik: replay written to %s\n", ReplayExecutor::Instance().RecentFilePath.c_str());
    }
    // By this point the result holds a value, because the failing paths above have already
    // returned 1.
    std::fprintf(out, "%s\n", result->ToJson().c_str());
    std::fflush(out);
    return 0;
}

} // namespace Orvik::Match
