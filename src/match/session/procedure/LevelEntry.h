#pragma once
// The developer entries of the level session on the command line:
//   --level ID      start level ID (1-based) directly; headless: play it with the bot
//   --level FILE    the same with the one level of a level file entry (the form of the
//                   test level file): an outside level played with the same bot
//   --replay FILE   play a recorded replay file to its end (headless)
//   --mini-level ID start the cooking mini-game on level ID of "miniLevelConfig", through
//                   the start-up chain and the mini-game scene (headless: the bot plays)
// Headless, the run ends with one JSON line on standard output:
//   {"level":ID,"outcome":"won|failed|no match|incomplete","stepsUsed":N,"stepsLeft":N,
//    "goalsLeft":N,"digest":"<16 hex>"}

#include "match/session/level/LevelDataCodec.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Match
{

// The most bytes a --replay or a --level FILE is read to; a longer file is refused.
constexpr size_t MaxReplayBytes = 64u * 1024u * 1024u;
constexpr size_t MaxLevelFileBytes = 4u * 1024u * 1024u;
// The file of a --replay or --level FILE, refused past its size ("what" names it in error).
bool ReadEntryFile(const std::string& path, size_t limit, std::string& out, std::string& error, const char* what);

struct LevelEntryOptions
{
    int levelId = 0;        // 0: none
    std::string replayFile; // empty: none
    int miniLevelId = 0;    // 0: none
    std::string levelFile;  // empty: none
    // A level or replay played on its own (headless runs skip the start-up chain for it).
    bool Any() const { return levelId > 0 || !levelFile.empty() || !replayFile.empty(); }
    bool MiniGame() const { return miniLevelId > 0; }
};

// Reads "--level ID", "--level FILE", "--mini-level ID" or "--replay FILE" at args[i] (advancing i
// over the value); a --level value that is not a whole number is a file path. Returns false when
// args[i] is neither; sets `error` (and returns true) when its value is bad.
bool ParseLevelEntryOption(const std::vector<std::string>& args, size_t& i, LevelEntryOptions& out, std::string& error);

// Reads an asset by its path under the content roots (such as
// "Assets/GameMain/Configs/levelConfigA.bytes"); none when missing.
using LevelAssetReader = std::function<std::optional<std::string>(const std::string& assetPath)>;

// The headless entry: plays the level (bot) or the replay to its end and writes the JSON
// line to `out`. Returns the exit code: 0 played, 1 the level or the replay was refused
// (reason on standard error).
// With a `replayFolder` (the persistent data folder), a --level run also writes its replay
// file to replayFolder/Replay/ (its path goes to standard error), ready for --replay.
int RunHeadlessLevelEntry(const LevelEntryOptions& options, const LevelAssetReader& read, std::FILE* out,
                          const std::string& replayFolder = {});

// The bot of a developer run is seeded by the level's number (or LevelId), 1 without one,
// so the drawn and the plain headless runs play alike.
inline int DeveloperBotSeed(int levelId)
{
    return levelId > 0 ? levelId : 1;
}

// Level numbers (--level N, the player's progress) count from 1; the main table keys its
// levels by their 0-based position in the level file, whatever LevelId the entry carries.
inline int LevelIndexOfNumber(int levelNumber)
{
    return levelNumber - 1;
}

// Level number `levelNumber` of a level file's bytes: the entry at its position, decoded
// and checked; none with the reason in `problem`.
LevelDetailPtr LevelOfNumber(const std::string& fileBytes, int levelNumber, std::string& problem);

// The level of a file holding one level entry (MessagePack `LevelConfigDefinition`, as the
// test level file "level_test.bytes"), decoded and checked; `levelId` gets the entry's
// LevelId. None with the reason in `problem`.
LevelDetailPtr LevelOfEntryFile(const std::string& path, int& levelId, std::string& problem);

// The level file variant used for --level (the default variant of the level tables).
inline constexpr const char* DeveloperLevelFile = "Assets/GameMain/Configs/levelConfigA.bytes";

} // namespace Orvik::Match
