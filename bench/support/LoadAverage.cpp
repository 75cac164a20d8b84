// Linked into every benchmark program: the machine's load average stands beside its figures,
// at the start in the run's context (the console header and the JSON "context") and at the end
// on the error stream, so a figure taken on a loaded machine says so.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
std::string LoadAverageText()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f (1, 5, 15 minutes)", load[0], load[1], load[2]);
    return text;
}

struct LoadAverageBeside
{
    LoadAverageBeside() { benchmark::AddCustomContext("load_average_at_start", LoadAverageText()); }
    ~LoadAverageBeside() { std::fprintf(stderr, "load average at the end: %s\n", LoadAverageText().c_str()); }
} s_LoadAverage;
} // namespace
