// A corner-to-corner search over the shipped town grid (target: 50 us or less), as the
// worker and the cutscene walks run it.

#include "town/map/MapFileCodec.h"
#include "town/path/PathRoot.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using namespace Orvik::Town;

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk. A file that does not open gives an empty
    // string rather than an error, so it is left to the decoders in BuildShippedGrid to turn it
    // down.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fills the one PathRoot instance that both benchmarks search, so each calls this before it asks
// for nodes. False covers a file that does not decode as well as a grid that Initial refuses.
bool BuildShippedGrid()
{
    const std::filesystem::path folder =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Map/Config";
    const auto info = MapFileCodec::DecodeMapInfo(ReadAll(folder / "MapInfo.bytes"));
    const auto grid = MapFileCodec::DecodeMapGridInfo(ReadAll(folder / "MapGrid.bytes"));
    if (!info || !grid) return false;
    const MapTileData& t = info.value->TileData;
    return PathRoot::Instance().Initial(Platform::BoundsInt{{t.TileMapMinX, t.TileMapMinY}, {t.Width(), t.Height()}},
                                        {-4, -34, 0}, {2.6f, 1.3f, 1}, Platform::GridLayout::Isometric, *grid.value);
}

void CornerToCorner(benchmark::State& state)
{
    if (!BuildShippedGrid())
    {
        state.SkipWithError("the shipped map files are missing");
        return;
    }
    PathRoot& root = PathRoot::Instance();
    PathNode* start = root.MapNodes(0, 0);
    PathNode* end = root.MapNodes(root.Width() - 1, root.Height() - 1);
    // One scratch serves all the iterations; AcrossTheHouseWalls passes none, so the two times
    // differ by more than their routes.
    PathSearchScratch scratch;
    size_t steps = 0;
    for (auto _ : state)
    {
        auto path = root.FindWay(start, end, &scratch);
        // Kept from the last iteration; a steps counter of 0 means the search brought back no
        // path, and its time should be read accordingly.
        steps = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["steps"] = double(steps);
}
BENCHMARK(CornerToCorner)->Unit(benchmark::kMicrosecond);

void AcrossTheHouseWalls(benchmark::State& state)
{
    if (!BuildShippedGrid())
    {
        state.SkipWithError("the shipped map files are missing");
        return;
    }
    PathRoot& root = PathRoot::Instance();
    // Fixed grid indices, tied to the layout of the shipped map.
    PathNode* start = root.MapNodes(10, 20); // in the lobby
    PathNode* end = root.MapNodes(37, 3);    // on the pier
    for (auto _ : state)
        benchmark::DoNotOptimize(root.FindWay(start, end));
}
BENCHMARK(AcrossTheHouseWalls)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
