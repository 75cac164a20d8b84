#pragma once
// One Activity row as the live-event frame reads it, and the window arithmetic on it.
// Cycle numbers are whole-number arithmetic on milliseconds, the same rule the on-device
// server uses (LocalServer::ActivityCycle), so both sides always agree on a cycle.
// Start_time is "yyyy-MM-dd HH:mm:ss" read as a UTC clock time.

#include <cstdint>
#include <string>

namespace Orvik
{
struct ActivityRow
{
    int32_t Id = 0;
    int32_t Switch = 0;
    int32_t Active_condition = 0;
    int32_t Type = 0;
    std::string Start_time;
    int32_t Activity_time = 0; // seconds
    int32_t Period = 0;        // seconds
    std::string Test_type;
    std::string Plat;
    // Filled when the row is loaded: Start_time in Unix milliseconds, and whether the start
    // and the period can be used at all (a row that cannot stays closed).
    int64_t StartUtcMs = 0;
    bool Usable = false;
};

namespace ActivityTime
{
// Checks the start text and the period; logs once and marks the row unusable on a fault.
void Prepare(ActivityRow& row);
// Cycle number at t: ceil((t - start) / Period), so cycles 0, -1, ... run before the start
// and the instant start + k * Period still belongs to cycle k. 0 for an unusable row.
int32_t CycleAt(const ActivityRow& row, int64_t tMs);
// Start of cycle n in Unix milliseconds.
int64_t CycleStartMs(const ActivityRow& row, int32_t cycle);
// The row's window of the given length (seconds) contains t, both bounds exclusive.
bool InsideWindow(const ActivityRow& row, int64_t tMs, int64_t lengthSeconds);
} // namespace ActivityTime
} // namespace Orvik
