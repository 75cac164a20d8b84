/*
 * Runs one level at a fixed frame time and reports how it ended, together with a hash of the final
 * board. A fresh level and a playback share the same loop; they differ in who makes the moves and
 * in how the ReplayExecutor singleton is prepared beforehand. That singleton holds the recording
 * for the whole process, so two runs must not overlap.
 */
#include "match/session/runner/LevelRunner.h"

#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/presentation/HeadlessBoardView.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelBot.h"

#include <ctime>
#include <fmt/format.h>

namespace Orvik::Match
{
namespace
{
constexpr float FrameSeconds = 1.0f / 60.0f;

// FNV-1a's step over the eight bytes of v, lowest first, so the result doesn't depend on the
// machine's byte order. -1 goes in as eight 0xff bytes and stays distinct from 0.
void Mix(uint64_t& h, int64_t v)
{
    for (int i = 0; i < 8; ++i)
    {
        h ^= static_cast<uint64_t>(v >> (i * 8)) & 0xffu;
        h *= 1099511628211ull;
    }
}

// Counts of 3, -1 and 2 give 5: a goal that was overshot doesn't offset another.
int GoalsLeft(BoardContext& board)
{
    int sum = 0;
    board.GetTargets().ForEach([&sum](Constant::LevelTargetType, int count) { sum += count > 0 ? count : 0; });
    return sum;
}

LevelRunResult Play(std::shared_ptr<const LevelDetailDefinition> level, int levelId, const LevelRunOptions& options,
                    bool replay)
{
    LevelRunResult result;
    result.levelId = levelId;
    ReplayExecutor& recorder = ReplayExecutor::Instance();
    if (!options.replayFolder.empty())
        recorder.SetOutput({[] { return true; }, options.replayFolder, ReplayExecutor::LocalTimeStamp});
    else
        recorder.SetOutput({});
    // The bus and the helper are declared before the game, which holds pointers to them, so they
    // are destroyed after it.
    LocalBoardEventBus bus;
    LevelHelperBridge helper(recorder);
    helper.MatchGameType = MatchSceneType::TestMatch;
    helper.LevelNumber = levelId;
    // Not seams: options of one run, the caller's own hooks (a playback, a bench's frame count).
    if (options.prepareHelper) options.prepareHelper(helper); // a playback then reads its record
    MatchThreeGameServices services;
    services.events = &bus;
    services.helper = &helper;
    services.makeView = [](BoardContext& board) { return std::make_unique<HeadlessBoardView>(board); };
    MatchThreeGame game(level, services);
    if (!game.IsValid())
    {
        game.Destroy();
        result.stalled = true;
        return result;
    }
    if (!replay) recorder.SetLevelId(levelId);
    game.Initialize();
    LevelBot bot(options.botSeed);
    int idleFrames = 0;
    int bonusFrames = 0;
    int frame = 0;
    // Read before the loop, so there is a value even if the level goes straight into a period that
    // doesn't update it.
    int stepsLeft = game.Context().NumStep;
    for (; frame < options.maxFrames; ++frame)
    {
        bus.DispatchQueued();
        // Derived from the frame number and not from a clock, so the pointer's times are the same
        // in each run.
        game.Pointer().realTime = frame / 60.0;
        const bool idle = game.CurrentPeriodName() == "IdlePeriod";
        const bool matching = options.botDuringMatching && game.CurrentPeriodName() == "MatchingPeriod";
        // The bot sets the pointer before Update, so its gesture belongs to this frame.
        if (options.bot && (idle || matching)) bot.Step(game);
        // A show that cascades on (boards of few colours refill into new specials) is
        // skipped with a tap, as a player would; recording and playback skip alike.
        bonusFrames = game.CurrentPeriodName() == "BonusPeriod" ? bonusFrames + 1 : 0;
        // Equality gives one tap per show: with the default of 1200 it falls on the 1200th bonus
        // frame in a row, and later frames don't repeat it.
        if (options.bonusSkipFrames > 0 && bonusFrames == options.bonusSkipFrames) game.Pointer().down = true;
        game.Update(FrameSeconds, FrameSeconds);
        if (options.onFrame) options.onFrame(game, frame);
        const std::string period = game.CurrentPeriodName();
        // Holds the count from before the waiting and bonus periods, so moves spent there don't
        // lower the reported stepsLeft.
        if (period != "WaitingPeriod" && period != "BonusPeriod") stepsLeft = game.Context().NumStep;
        if (helper.Outcome() != LevelOutcome::None) break;
        // Counts a frame only if it was idle both before and after Update, so a move that leaves
        // the idle period starts the count again.
        idleFrames = (idle && game.CurrentPeriodName() == "IdlePeriod") ? idleFrames + 1 : 0;
        if (idleFrames > options.idleStallFrames)
        {
            result.stalled = true;
            break;
        }
    }
    if (frame >= options.maxFrames) result.stalled = true;
    // All of the board's results are read before Destroy.
    BoardContext& board = game.Context();
    result.outcome = helper.Outcome();
    result.frames = frame + 1;
    result.stepsLeft = stepsLeft;
    result.stepsUsed = game.MovesUsed();
    result.goalsLeft = GoalsLeft(board);
    result.digest = BoardDigest(board);
    result.bonusCoins = helper.Coins();
    game.Destroy();
    // Delivers what is still queued while the bus and the helper are alive.
    bus.DispatchQueued();
    return result;
}
} // namespace

const char* OutcomeName(LevelOutcome outcome)
{
    switch (outcome)
    {
    case LevelOutcome::Won:
        return "won";
    case LevelOutcome::Failed:
        return "failed";
    case LevelOutcome::NoMatch:
        return "no match";
    default:
        return "incomplete";
    }
}

std::string LevelRunResult::ToJson() const
{
    // The digest is a string of 16 padded hex digits, as a 64-bit number would lose digits in
    // readers that keep JSON numbers as doubles.
    return fmt::format("{{\"level\":{0},\"outcome\":\"{1}\",\"stepsUsed\":{2},\"stepsLeft\":{3},\"goalsLeft\":{4},"
                       "\"digest\":\"{5:016x}\"}}",
                       levelId, OutcomeName(outcome), stepsUsed, stepsLeft, goalsLeft, digest);
}

// The order of the Mix calls is part of the hash: moving, adding or dropping one changes the
// digests of all boards. An absent colour, exploder or level goes in as -1, so each cell feeds the
// same number of values.
uint64_t BoardDigest(BoardContext& board)
{
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < BoardCellCount; ++i)
    {
        Mix(h, board.IsTileEnable(i) ? 1 : 0);
        const ItemData* item = board.GetItem(i);
        const BoardData* floor = board.GetBoard(i);
        Mix(h, static_cast<int>(item->ItemType()));
        Mix(h, static_cast<int>(item->GetStatus()));
        const Color* color = item->GetComponent<Color>();
        Mix(h, color ? static_cast<int>(color->Value) : -1);
        const Exploder* exploder = item->GetComponent<Exploder>();
        Mix(h, exploder ? static_cast<int>(exploder->Value) : -1);
        const Level* level = item->GetComponent<Level>();
        Mix(h, level ? level->ItemLevel : -1);
        // One bit per component type, set when the piece or the floor has it: types 2 and 5 give 4
        // + 32 = 36. A 64-bit mask has room for at most 64 types.
        uint64_t mask = 0;
        for (int c = 0; c < static_cast<int>(ComponentType::Count); ++c)
        {
            const auto type = static_cast<ComponentType>(c);
            if (item->HasComponent(type) || floor->HasComponent(type)) mask |= (1ull << c);
        }
        Mix(h, static_cast<int64_t>(mask));
    }
    Mix(h, board.NumStep);
    board.GetTargets().ForEach(
        [&h](Constant::LevelTargetType type, int count)
        {
            Mix(h, static_cast<int>(type));
            Mix(h, count);
        });
    return h;
}

LevelRunResult RunLevel(std::shared_ptr<const LevelDetailDefinition> level, int levelId, const LevelRunOptions& options)
{
    ReplayExecutor::Instance().Clear();
    // Emptied here so that a path found after the run was set by this run.
    ReplayExecutor::Instance().RecentFilePath.clear();
    return Play(std::move(level), levelId, options, false);
}

std::optional<LevelRunResult> RunReplay(const std::string& text, const LevelRunOptions& options, std::string* error)
{
    ReplayExecutor& replay = ReplayExecutor::Instance();
    if (!replay.InitReplay(text, error)) return std::nullopt;
    replay.ReplayCache = text;
    auto level = replay.LevelConfig();
    LevelRunOptions replayOptions = options;
    // The moves come from the record, so the bot stays off whatever the caller asked for, and the
    // empty folder keeps a playback from writing a replay file of its own.
    replayOptions.bot = false;
    replayOptions.replayFolder.clear();
    LevelRunResult result = Play(level, replay.LevelId(), replayOptions, true);
    replay.Clear();
    return result;
}

} // namespace Orvik::Match
