// The open, cycle and end-time queries of all nine Activity rows, as the town's event
// buttons ask them each frame; the budget is 2 microseconds for the lot.

#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "localserver/TableServerWorld.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Orvik;

// Times window queries on nine activity rows under a frozen clock. The benchmark first installs
// the seams that supply the time and the gates, then hands the rows to ActivityMgr and initialises
// ActivityHelper, so the timed loop can ask by id alone. Clock, gates and rows stay fixed, so each
// pass asks the same questions.
void LoadShippedRows()
{
    // The shipped Activity rows (content/tables/Activity.txt).
    struct R
    {
        int id, type, condition, activity, period;
        const char* start;
    };
    // Activity and period are in seconds: row 1 has 432000 of 604800, five days of seven. Row 2
    // has the same lengths but starts three and a half days later, and rows 3 and 4 are paired in
    // the same way.
    const R rows[] = {
        {1, 1, 3, 432000, 604800, "2024-01-01 00:00:00"}, {2, 1, 3, 432000, 604800, "2024-01-04 12:00:00"},
        {3, 2, 4, 259200, 604800, "2024-01-01 00:00:00"}, {4, 2, 4, 259200, 604800, "2024-01-04 12:00:00"},
        {5, 3, 4, 518400, 604800, "2024-01-01 00:00:00"}, {6, 4, 2, 2332800, 2419200, "2024-01-01 00:00:00"},
        {7, 5, 5, 72000, 86400, "2024-01-01 00:00:00"},   {8, 6, 3, 604000, 604800, "2024-01-01 00:00:00"},
        {9, 7, 4, 216000, 259200, "2024-01-01 00:00:00"}};
    std::vector<ActivityRow> list;
    for (const R& r : rows)
    {
        ActivityRow row;
        row.Id = r.id;
        row.Switch = 1;
        row.Type = r.type;
        row.Active_condition = r.condition;
        row.Activity_time = r.activity;
        row.Period = r.period;
        row.Start_time = r.start;
        list.push_back(row);
    }
    ActivityMgr::SetDrActivities(std::move(list));
    ActivityHelper::InitData();
}

void BM_AllRowsOpenCycleAndEnds(benchmark::State& state)
{
    // The text must stay a date the parser accepts, because the result is dereferenced without a
    // test. The moment is 63 days and 2 hours after the 2024-01-01 starts, so a seven-day row is
    // two hours into its tenth period.
    const int64_t now = *LocalServer::ParseUtcDateTimeMs("2024-03-04 02:00:00");
    ActivitySeams seams;
    seams.nowMs = [now] { return now; };
    seams.condition = [](int) { return true; };
    seams.abGate = [](const std::string&) { return std::nullopt; };
    ActivitySeams::Install(std::move(seams));
    LoadShippedRows();
    for (auto _ : state)
    {
        int64_t sum = 0;
        for (int id = 1; id <= 9; ++id)
        {
            sum += ActivityHelper::GetActivityOpenById(id) ? 1 : 0;
            sum += ActivityHelper::GetCycleById(id);
            sum += ActivityHelper::GetEndTime(id, true) + ActivityHelper::GetEndTime(id, false);
        }
        // All 36 answers, four for each of nine ids, are folded into the sum, so this one sink
        // keeps every result in use.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AllRowsOpenCycleAndEnds);
} // namespace

BENCHMARK_MAIN();
