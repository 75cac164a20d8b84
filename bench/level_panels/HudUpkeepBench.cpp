// One frame of HUD upkeep without drawing: four goal refreshes, four booster button states
// and a counted bonus coin. The budget is 100 microseconds a frame.
#include "level/panels/PanelSeams.h"
#include "level/panels/hud/BonusCoins.h"
#include "level/panels/hud/GamePropItemRules.h"
#include "level/panels/hud/GameViewGoals.h"
#include "level/panels/hud/PropMaskOutline.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Orvik::Level;

// Runs two timed loops over the panel rules: one frame of mixed HUD work, and the outline build
// for a mask of board cells. The seams stub answers the booster queries from fixed data, so a
// frame depends on no game tables. The goal cells, the coin counter and the remaining count are
// made before the loop and carry over from frame to frame, while the outline loop reuses one
// unchanged cell set.
struct BenchSeams : IPanelSeams
{
    std::vector<PanelLevelLimit> limits = {{3001, "", 5}, {3002, "", 7}, {3003, "", 9},  {3004, "", 3}, {3005, "", 4},
                                           {3006, "", 6}, {3007, "", 8}, {3008, "", 10}, {3009, "", 12}};
    int TopLevel() const override { return 20; }
    // The remainder gives the four ids the loop asks for, 3004 to 3007, the counts 1, 2, 3 and 4,
    // so none of them is empty.
    int GetItemNumByID(int id) const override { return id % 7; }
    std::vector<PanelLevelLimit> ParseLevelLimit() const override { return limits; }
};

void BM_HudUpkeepFrame(benchmark::State& state)
{
    BenchSeams seams;
    GoalCell cells[4];
    BonusCoinCounter counter;
    counter.Start(1);
    int remaining = 50;
    for (auto _ : state)
    {
        for (GoalCell& cell : cells)
        {
            GoalBoardFacts facts;
            facts.remaining = remaining;
            benchmark::DoNotOptimize(RefreshGoal(cell, facts));
        }
        for (int id = 3004; id <= 3007; ++id)
            benchmark::DoNotOptimize(PropButtonStateFor(seams, id));
        counter.Launch(1);
        counter.CountCoin();
        // Counts 50 down to 0 and starts at 50 again, so the goal changes each frame and never
        // goes negative, however many frames run.
        remaining = remaining > 0 ? remaining - 1 : 50;
    }
}
BENCHMARK(BM_HudUpkeepFrame);

void BM_PropMaskOutline(benchmark::State& state)
{
    std::set<int> cells;
    // The double step after a multiple of 5 leaves out 1, 6, 11 and so on up to 96: 79 of the 99
    // cells remain, and the mask has holes.
    for (int i = 0; i < 99; i += (i % 5 == 0 ? 2 : 1))
        cells.insert(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildMaskOutline(cells, 1));
}
BENCHMARK(BM_PropMaskOutline);

} // namespace

BENCHMARK_MAIN();
