// Board set-up, the seeded generator and the homing target choice on a full board.
#include "match/model/BoardContext.h"

#include <benchmark/benchmark.h>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{
// Measures three separate costs of the board model: building a board, drawing a seeded number, and
// choosing a target for a plane command. The level is made outside the timed loops, and the target
// benchmark also fills its board beforehand. Its loop hands the board a do-nothing command, takes
// the chosen target and removes the command again.
LevelDetailDefinition FullLevel()
{
    LevelDetailDefinition level;
    level.numStep = 30;
    level.numColor = 5;
    level.seed = 77;
    level.colors = {Constant::BoardColorType::Red, Constant::BoardColorType::Yellow, Constant::BoardColorType::Blue,
                    Constant::BoardColorType::Green, Constant::BoardColorType::Purple};
    level.targets = {{Constant::LevelTargetType::BlockerBox, 20}, {Constant::LevelTargetType::BaseRed, 30}};
    return level;
}

void FillBoard(BoardContext& board)
{
    board.SetAvailableColors(*board.PossibleColors);
    for (int i = 0; i < 99; ++i)
    {
        ItemData& item = *board.GetItem(i);
        // Boxes land on cells 3, 10, 17 and so on up to 94, which makes 14 boxes and 85 coloured
        // pieces.
        if (i % 7 == 3)
        {
            item.SetItemType(Constant::ItemType::Box);
            item.AddComponent<Blocker>(2);
            continue;
        }
        item.SetItemType(Constant::ItemType::Base);
        item.AddComponent<Color>(board.RandomColor());
    }
}

class PlaneCommand final : public IBoardCommand
{
public:
    void Run(BoardContext&) override {}
    CommandKind Kind() const override { return CommandKind::ExplodingPlaneCommand; }
    const char* Name() const override { return "PlaneCommand"; }
};
} // namespace

static void BM_BoardSetUp(benchmark::State& state)
{
    const LevelDetailDefinition level = FullLevel();
    for (auto _ : state)
    {
        // Built inside the loop, so both construction and destruction are timed.
        BoardContext board(level);
        benchmark::DoNotOptimize(board.GetSeed());
    }
}
BENCHMARK(BM_BoardSetUp);

static void BM_SeededDraw(benchmark::State& state)
{
    // Lives outside the loop, so each draw continues the sequence instead of seeding again.
    SeededRandom random(12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Next(99));
}
BENCHMARK(BM_SeededDraw);

static void BM_PlaneTargetChoice(benchmark::State& state)
{
    const LevelDetailDefinition level = FullLevel();
    BoardContext board(level);
    FillBoard(board);
    for (auto _ : state)
    {
        auto plane = std::make_shared<PlaneCommand>();
        benchmark::DoNotOptimize(board.GetTargetItem(plane, false, Constant::ExploderType::None));
        // Takes the command off the board again, so planes from earlier iterations do not pile up
        // and change the work measured.
        board.RemovePlaneCommand(plane);
    }
}
BENCHMARK(BM_PlaneTargetChoice);
