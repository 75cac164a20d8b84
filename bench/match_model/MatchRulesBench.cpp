// Rule systems on the board: one match detection pass on a full 11 by 9 board, and one
// resolve-fall-refill cycle on a board of a given size (the matched pieces taken by their
// destroy commands, the columns falling and the producers refilling until the board rests).
#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/BoardContext.h"
#include "match/model/rules/BoardRules.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/ItemTempStableSystem.h"
#include "match/model/rules/MatchSystem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;

namespace
{
LevelDetailDefinition FullLevel()
{
    LevelDetailDefinition level;
    level.numStep = 30;
    level.numColor = 5;
    level.seed = 77;
    level.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green,
                    BoardColorType::Purple};
    return level;
}

// A colouring of 5 colours without a line of three or a 2x2 block (stripes of period 5).
BoardColorType PatternColor(int row, int col)
{
    static constexpr BoardColorType Cycle[5] = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue,
                                                BoardColorType::Green, BoardColorType::Purple};
    return Cycle[(row * 2 + col) % 5];
}

// The part of the board a level lays: its bottom rows, its columns centred; the other cells
// are no tiles, as the level's set-up leaves them.
struct Shape
{
    int rows = BoardRows;
    int cols = BoardCols;
    int FirstRow() const { return BoardRows - rows; }
    int FirstCol() const { return (BoardCols - cols) / 2; }
    bool Holds(int row, int col) const { return row >= FirstRow() && col >= FirstCol() && col < FirstCol() + cols; }
    // The line of three the cycle resolves: the bottom row's middle, in the colour of its
    // right end, so no other line or block forms.
    int LineStart() const { return (BoardRows - 1) * BoardCols + FirstCol() + (cols - 3) / 2; }
};

void Paint(BoardContext& board, const Shape& shape)
{
    std::vector<int> disabled;
    for (int i = 0; i < BoardCellCount; ++i)
    {
        ItemData& item = *board.GetItem(i);
        item.CleanItemData();
        if (!shape.Holds(i / BoardCols, i % BoardCols))
        {
            disabled.push_back(i);
            continue;
        }
        item.SetItemType(Constant::ItemType::Base);
        item.AddComponent<Color>(PatternColor(i / BoardCols, i % BoardCols));
    }
    board.SetDisableTiles(std::move(disabled));
    const int line = shape.LineStart();
    const BoardColorType color = board.GetItem(line + 2)->GetComponent<Color>()->Value;
    for (int cell = line; cell < line + 2; ++cell)
        board.ChangeItemColor(cell, color);
    board.MatchCheckPoints.clear();
    board.FallingItemIndex.clear();
}

struct Bench
{
    LevelDetailDefinition level = FullLevel();
    Shape shape;
    std::unique_ptr<BoardContext> board;

    explicit Bench(Shape shape = {}) : shape(shape)
    {
        BoardServices services;
        services.rules = &Rules::BoardHooks();
        board = std::make_unique<BoardContext>(level, services);
        board->SetAvailableColors(level.colors);
        for (int col = shape.FirstCol(); col < shape.FirstCol() + shape.cols; ++col)
            board->GetBoard(shape.FirstRow(), col)->AddComponent<Producer>();
        Paint(*board, shape);
        // As the level's set-up ends: the falling tables and the kept match snapshot.
        FallingSystem::BuildFallingHelpData(*board);
        MatchSystem::KeptSnapshot(*board);
    }
};

void BM_MatchDetectionFullBoard(benchmark::State& state)
{
    Bench b;
    BoardContext& board = *b.board;
    for (int i = 0; i < 99; ++i)
        board.AddMatchCheckPoint(i); // every colour is examined
    for (auto _ : state)
    {
        // What one pass does before resolution: snapshot, colours at the check points, the five finders.
        MatchSnapshot snap;
        MatchSystem::TakeSnapshot(board, snap);
        ColorEqualMaps maps;
        MatchSystem::BuildColorEqualMaps(snap, board.MatchCheckPoints, maps);
        MatchGroupMap groupMap;
        MatchGroupType groupType;
        int groupId = 0;
        benchmark::DoNotOptimize(MatchSystem::CalcExploderMatch(snap, maps, groupMap, groupType, groupId));
        benchmark::DoNotOptimize(groupMap.Size());
    }
}
BENCHMARK(BM_MatchDetectionFullBoard);

// The same pass with the check-point list a real level builds: it only grows during the
// level and reaches 400 to 1,100 entries, most of them repeats of the cells where pieces
// land. Arg 1 leaves purple at no check point: only the check points' own cells let the walk stop early.
void BM_MatchDetectionLongCheckPointList(benchmark::State& state)
{
    Bench b;
    BoardContext& board = *b.board;
    const int size = static_cast<int>(state.range(0));
    const bool colourMissing = state.range(1) != 0;
    for (int k = 0; static_cast<int>(board.MatchCheckPoints.size()) < size; ++k)
    {
        const int cell = 45 + k % 54; // rows 5..10, over and over
        if (colourMissing && board.GetItem(cell)->GetComponent<Color>()->Value == BoardColorType::Purple) continue;
        board.AddMatchCheckPoint(cell);
    }
    for (auto _ : state)
    {
        MatchSnapshot snap;
        MatchSystem::TakeSnapshot(board, snap);
        ColorEqualMaps maps;
        MatchSystem::BuildColorEqualMaps(snap, board.MatchCheckPoints, maps, board.MatchCheckPointCells());
        MatchGroupMap groupMap;
        MatchGroupType groupType;
        int groupId = 0;
        benchmark::DoNotOptimize(MatchSystem::CalcExploderMatch(snap, maps, groupMap, groupType, groupId));
        benchmark::DoNotOptimize(groupMap.Size());
    }
}
BENCHMARK(BM_MatchDetectionLongCheckPointList)->Args({400, 0})->Args({1100, 0})->Args({1100, 1});

// One frame of the matching period's rule pass, as the board works through a cascade: the
// same systems in the same order, the destroy decision and its commands included, and the
// commands of the pieces' flights the game's frame runs beside them. False when no system had
// anything to do: the board rests (the check points stay, as they do in a level).
bool RuleFrame(BoardContext& board)
{
    const bool e = ExplodingSystem::Update(board);
    const bool m = MatchSystem::Update(board);
    const bool d = DestroySystem::Update(board);
    const bool fc = FallingSystem::Check(board);
    ItemTempStableSystem::CheckElasticItem(board);
    const bool t = ItemTempStableSystem::CheckFallenItems(board);
    const bool fr = FallingSystem::Run(board);
    board.RunMatchOtherCommand();
    return e || m || d || fc || t || fr;
}

// One whole cycle, as a player sees it: the bottom-row three is resolved by its destroy
// commands, the three columns fall, the producers refill, and frames run until the board
// rests (any cascade the refill makes is part of the cycle). Every iteration starts from a
// fresh board with the same seed, so each one runs the same frames.
int RunCycle(BoardContext& board)
{
    int frames = 1;
    while (RuleFrame(board) && frames < 1000)
        ++frames;
    return frames;
}

// A fresh board with a row of three to resolve: the start of every cycle below.
std::unique_ptr<Bench> CascadeBench(Shape shape = {})
{
    auto b = std::make_unique<Bench>(shape);
    const int line = shape.LineStart();
    for (int cell = line; cell < line + 3; ++cell)
        b->board->AddMatchCheckPoint(cell);
    return b;
}

// Sets up a batch of fresh boards untimed (`batch` of them, of the shape given), then times only their
// cycles, one after the other, with the clock read once at each end; the time given is the
// batch's time over its cycles, so the figure is one cycle's, with no pause of the timer
// inside it. Each board is the same board with the same seed, so every cycle runs the same
// frames. A batch of one keeps the caches as one board just set up leaves them (the clock's
// two reads are tens of nanoseconds); eight start most cycles from a board set up earlier,
// partly out of the nearest caches.
template <typename Run> void TimeCycleBatches(benchmark::State& state, int batch, Shape shape, Run run)
{
    std::vector<std::unique_ptr<Bench>> boards(static_cast<size_t>(batch));
    for (auto _ : state)
    {
        for (auto& b : boards)
            b = CascadeBench(shape);
        const auto begin = std::chrono::steady_clock::now();
        for (auto& b : boards)
            run(*b->board);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count() / static_cast<double>(boards.size()));
    }
}

// One cycle, the time only of cycles (see above), on a board of the rows and columns given.
void BM_ResolveFallRefillCycle(benchmark::State& state)
{
    const Shape shape{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    int frames = 0;
    TimeCycleBatches(state, static_cast<int>(state.range(0)), shape,
                     [&](BoardContext& board) { frames = RunCycle(board); });
    state.counters["frames"] = frames;
    state.counters["cells"] = shape.rows * shape.cols;
}
// The whole board, a batch of eight of it, and smaller boards as levels of fewer tiles lay them.
BENCHMARK(BM_ResolveFallRefillCycle)
    ->ArgNames({"batch", "rows", "cols"})
    ->Args({1, 11, 9})
    ->Args({8, 11, 9})
    ->Args({1, 9, 9})
    ->Args({1, 7, 7})
    ->Args({1, 9, 5})
    ->UseManualTime();

// What the batch's clock adds: the same untimed set-up and the two clock reads, nothing run.
void BM_ResolveFallRefillCycleBatchFloor(benchmark::State& state)
{
    TimeCycleBatches(state, 1, {}, [](BoardContext& board) { benchmark::DoNotOptimize(board.CountFallingCommand()); });
}
BENCHMARK(BM_ResolveFallRefillCycleBatchFloor)->UseManualTime()->Arg(1)->Iterations(20000);

// The former way, kept beside the batches to show what it held: one board set up with the
// timer paused before each cycle, so each figure holds the timer's pause and resume too.
void BM_ResolveFallRefillCyclePausedTimer(benchmark::State& state)
{
    int frames = 0;
    std::unique_ptr<Bench> b;
    for (auto _ : state)
    {
        state.PauseTiming();
        b = CascadeBench();
        state.ResumeTiming();
        frames = RunCycle(*b->board);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ResolveFallRefillCyclePausedTimer);

// What the paused timing holds besides the cycle: the timer's own pause and resume, with
// the same untimed set-up, and nothing run.
void BM_ResolveFallRefillCycleTimerFloor(benchmark::State& state)
{
    std::unique_ptr<Bench> b;
    for (auto _ : state)
    {
        state.PauseTiming();
        b = CascadeBench();
        state.ResumeTiming();
        benchmark::DoNotOptimize(b->board->CountFallingCommand());
    }
}
// A fixed count: its timed part is short, so a timed minimum would run the set-up for minutes.
BENCHMARK(BM_ResolveFallRefillCycleTimerFloor)->Iterations(20000);

// The same cycle, reported per frame (batched as above).
void BM_RuleFrameDuringCascade(benchmark::State& state)
{
    long long stepped = 0;
    TimeCycleBatches(state, 1, {}, [&](BoardContext& board) { stepped += RunCycle(board); });
    state.SetItemsProcessed(stepped);
}
BENCHMARK(BM_RuleFrameDuringCascade)->UseManualTime();

} // namespace
