#pragma once
// Round-trip times gathered per client thread, joined and reported as percentiles.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace Orvik::Bench
{

inline std::vector<double> Joined(const std::vector<std::vector<double>>& perThread)
{
    std::vector<double> all;
    for (const auto& some : perThread)
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

// p50, p99 and the worst, in microseconds.
inline void ReportLatencies(benchmark::State& state, std::vector<double>& all)
{
    std::sort(all.begin(), all.end());
    if (all.empty()) return;
    state.counters["p50_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    state.counters["max_us"] = all.back();
}

} // namespace Orvik::Bench
