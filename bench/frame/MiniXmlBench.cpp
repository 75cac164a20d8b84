// One start tag with many attributes: the reader's time grows with the text, not with the
// square of the attribute count (20,000 attributes once took seconds).
#include "frame/localization/MiniXml.h"

#include <benchmark/benchmark.h>
#include <string>

static void BM_ManyAttributes(benchmark::State& state)
{
    std::string text = "<E";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    text += "/>";
    for (auto _ : state)
    {
        auto result = Orvik::MiniXml::Parse(text);
        benchmark::DoNotOptimize(result.root);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyAttributes)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
