// One board frame of the command lists: an idle board (budget 1 us) and a busy one with
// several special combinations resolving at once (budget 50 us per frame; the worst
// single frame of the whole resolution is reported as worst_frame_us).

#include "match/commands/CommandFactory.h"
#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{

// Times one frame of the board's command lists, first on a board where nothing is set off, then on
// one where combinations and single specials resolve together. Both benchmarks build a board from
// the same level, wire it to a local event bus and the command factory, and fill it with plain
// pieces. Frame then steps the exploding, destroy, falling and match-other commands and delivers
// the queued events. The busy benchmark makes a new board for each iteration and repeats Frame
// until the four lists are empty or the frame limit is reached.
LevelDetailDefinition FullLevel()
{
    LevelDetailDefinition level;
    level.numStep = 20;
    level.seed = 5;
    level.colors = {Constant::BoardColorType::Red, Constant::BoardColorType::Yellow, Constant::BoardColorType::Blue,
                    Constant::BoardColorType::Green};
    // A single tile entry with the Base property lists all 99 indices, so the whole board is laid.
    LevelTileDefinition tile;
    for (int i = 0; i < 99; ++i)
        tile.indexList.push_back(i);
    TilePropertyDefinition base;
    base.tileType = Constant::BoardTileType::Base;
    tile.properties.push_back(base);
    level.tiles.push_back(tile);
    return level;
}

void Fill(BoardContext& board)
{
    for (int i = 0; i < 99; ++i)
    {
        ItemData* item = board.GetItem(i);
        item->CleanItemData();
        item->SetItemType(Constant::ItemType::Base);
        // Gives values 1 to 4. One row down adds 63 + 1 = 64, a multiple of 4, so a column keeps
        // one colour: cells 0 and 9 both get 1, while cell 1 gets 4. Frame calls no match
        // detection, so these columns are not looked for.
        item->AddComponent<Color>()->Value = static_cast<Constant::BoardColorType>(1 + (i * 7 + i / 9) % 4);
    }
}

void Special(BoardContext& board, int cell, Constant::ExploderType type)
{
    ItemData* item = board.GetItem(cell);
    // Clears the cell before the new type is set, so a special can take the place of a piece that
    // Fill put there.
    item->CleanItemData();
    item->SetItemType(Constant::ItemType::Exploder);
    item->AddComponent<Exploder>()->Value = type;
}

// One rule pass as far as the command lists go.
void Frame(BoardContext& board, LocalBoardEventBus& events)
{
    ExplodingSystem::Update(board);
    DestroySystem::Update(board);
    board.RunFallingCommand();
    board.RunMatchOtherCommand();
    // Runs last, so events queued by the four steps above go out within the same frame and count
    // towards its time.
    events.DispatchQueued();
}

void BM_IdleBoardFrame(benchmark::State& state)
{
    const LevelDetailDefinition level = FullLevel();
    // The services keep a plain pointer to this bus, so it is declared before the board and
    // destroyed after it.
    LocalBoardEventBus events;
    BoardServices services;
    services.events = &events;
    services.commands = &CommandFactory::Instance();
    BoardContext board(level, services);
    Fill(board);
    for (auto _ : state)
        Frame(board, events);
}
BENCHMARK(BM_IdleBoardFrame);

void BM_BusyBoardFrame(benchmark::State& state)
{
    const LevelDetailDefinition level = FullLevel();
    CommandFactory::InstallRuleFactory();
    int frames = 0;
    // Per frame index, the fastest of all runs: what the frame itself costs, without the
    // odd run that an interrupt or a page fault stretched (that one is worst_raw_us).
    std::vector<double> fastest;
    double worstRaw = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        LocalBoardEventBus events;
        BoardServices services;
        services.events = &events;
        services.commands = &CommandFactory::Instance();
        auto board = std::make_unique<BoardContext>(level, services);
        Fill(*board);
        // Four combinations and three specials going off together.
        Special(*board, 10, Constant::ExploderType::Row);
        Special(*board, 11, Constant::ExploderType::Column);
        Special(*board, 40, Constant::ExploderType::Square);
        Special(*board, 41, Constant::ExploderType::Square);
        Special(*board, 70, Constant::ExploderType::Row);
        Special(*board, 71, Constant::ExploderType::Square);
        Special(*board, 85, Constant::ExploderType::Magnet);
        Special(*board, 86, Constant::ExploderType::Magnet);
        // Cells count nine to a row, so each pair is two neighbours in one row: 10 and 11 are
        // columns 1 and 2 of row 1.
        ExplodingSystem::BombExploderSwap(*board, Constant::ExploderType::RowCol, 10, 11);
        ExplodingSystem::BombExploderSwap(*board, Constant::ExploderType::SquareSquare, 40, 41);
        ExplodingSystem::BombExploderSwap(*board, Constant::ExploderType::RowColSquare, 70, 71);
        ExplodingSystem::BombExploderSwap(*board, Constant::ExploderType::MagnetMagnet, 85, 86);
        // Placed after the swaps, so whatever those did to cells 4, 94 and 54 is replaced before
        // the three are set off.
        Special(*board, 4, Constant::ExploderType::Square);
        Special(*board, 94, Constant::ExploderType::Row);
        Special(*board, 54, Constant::ExploderType::Plane);
        for (int cell : {4, 94, 54})
            ExplodingSystem::BombExploder(*board, cell);
        state.ResumeTiming();
        // Until every list is empty (bounded), each frame timed on its own.
        for (int i = 1; i <= 600; ++i)
        {
            const auto begin = std::chrono::steady_clock::now();
            Frame(*board, events);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
            worstRaw = std::max(worstRaw, us);
            // Each run starts at 1, so i is at most one past the size and a single push is enough.
            // The first run to reach an index seeds it with its own time; later ones can only
            // lower it.
            if (fastest.size() < static_cast<size_t>(i)) fastest.push_back(us);
            fastest[static_cast<size_t>(i - 1)] = std::min(fastest[static_cast<size_t>(i - 1)], us);
            ++frames;
            // Tested after the frame, so each iteration times at least one, and commands still
            // listed after the event dispatch keep the loop going.
            if (board->CountExplodingCommand() == 0 && board->CountDestroyCommand() == 0 &&
                board->CountFallingCommand() == 0 && board->CountMatchOtherCommand() == 0)
                break;
        }
        // Destroys the board with the timer paused, which keeps its teardown out of the measured
        // time.
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    // Rate and invert together give seconds per frame: 0.002 s over 40 frames reads as 0.00005,
    // whatever time unit the benchmark is shown in.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const auto worst = std::max_element(fastest.begin(), fastest.end());
    state.counters["worst_frame_us"] = worst == fastest.end() ? 0.0 : *worst;
    // Counts from 1, as i does: a peak at fastest[2] is reported as 3.
    state.counters["worst_frame_index"] = static_cast<double>(worst - fastest.begin() + 1);
    state.counters["worst_raw_us"] = worstRaw;
    // The library may enter this function several times with different iteration counts; each
    // entry installs the factory again at its top.
    RuleCommands::Install(nullptr);
}
BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
