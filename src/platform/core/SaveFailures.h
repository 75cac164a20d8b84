#pragma once
// A process-wide record of writes to the data folder that did not reach the disk (a full
// disk, a read-only folder, no permission). Each is logged with its path when it happens; a
// run that reports its result asks here first, so it never claims what was not stored.

#include <cstddef>
#include <optional>
#include <string>

namespace Platform::SaveFailures
{
struct Failure
{
    std::string path;
    std::string reason;
};

// Keeps the failure; with `log`, also logs it as an error (for callers that do not). Thread-safe.
void Report(const std::string& path, const std::string& reason, bool log = true);
size_t Count();
std::optional<Failure> First();
void Reset(); // tests
} // namespace Platform::SaveFailures
