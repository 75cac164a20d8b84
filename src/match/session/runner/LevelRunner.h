#pragma once
// Plays one level session headless, frame by frame (1/60 s each, the event bus
// dispatched first as in the game's frame), until the level reports an outcome: for the
// developer entries (`--level`, `--replay`), the bot, tests and benchmarks.

#include "match/model/level/LevelDetailDefinition.h"
#include "match/session/LevelHelperBridge.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::Match
{

class BoardContext;
class MatchThreeGame;

struct LevelRunResult
{
    int levelId = 0;
    LevelOutcome outcome = LevelOutcome::None; // None: stopped without an outcome
    int stepsUsed = 0;
    int stepsLeft = 0;
    int goalsLeft = 0; // sum of the remaining goal counts (below 0 counts as 0)
    uint64_t digest = 0;
    int frames = 0;
    bool stalled = false; // stopped by the frame limit or an idle level without input
    int bonusCoins = 0;   // the coins the bonus step handed over (not in the JSON line)

    // {"level":..,"outcome":"won|failed|no match|incomplete","stepsUsed":..,"stepsLeft":..,
    //  "goalsLeft":..,"digest":"<16 hex digits>"}
    std::string ToJson() const;
};

struct LevelRunOptions
{
    int maxFrames = 60 * 60 * 30;  // 30 minutes of level time
    int idleStallFrames = 60 * 10; // idle without any input for this long ends the run
    bool bot = false;              // a simple player makes the moves
    uint32_t botSeed = 1;
    bool botDuringMatching = false; // the bot also moves while the board settles
    // A bonus show still running after this many frames is skipped with a tap (0: never).
    int bonusSkipFrames = 60 * 20;
    // Called after each frame (tests look at the periods); may be empty.
    std::function<void(MatchThreeGame&, int frame)> onFrame;
    // Sets up the bridge before the board is built (boosters, win streak); may be empty.
    std::function<void(LevelHelperBridge&)> prepareHelper;
    // Where replay files go (empty: none are written).
    std::string replayFolder;
};

// A stable hash of the board: every cell's piece, floor and their components, the moves
// and the goals.
uint64_t BoardDigest(BoardContext& board);

LevelRunResult RunLevel(std::shared_ptr<const LevelDetailDefinition> level, int levelId,
                        const LevelRunOptions& options = {});

// Plays a replay text to its end; none (with the reason) when the text is refused.
std::optional<LevelRunResult> RunReplay(const std::string& text, const LevelRunOptions& options = {},
                                        std::string* error = nullptr);

const char* OutcomeName(LevelOutcome outcome);

} // namespace Orvik::Match
