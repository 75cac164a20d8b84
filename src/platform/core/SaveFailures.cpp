/*
 * Counts failed saves and keeps the details of the earliest one, both behind one mutex. Count and
 * First return copies, so callers hold nothing that a later Report or Reset could change.
 */
#include "platform/core/SaveFailures.h"

#include "platform/core/Log.h"

#include <mutex>

namespace Platform::SaveFailures
{
namespace
{
struct State
{
    std::mutex mutex;
    size_t count = 0;
    std::optional<Failure> first;
};
State& Shared()
{
    static State state;
    return state;
}
} // namespace

void Report(const std::string& path, const std::string& reason, bool log)
{
    if (log) Log::Error("save failed: {0}: {1}", path, reason);
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    ++state.count;
    // Later failures only raise the count: after a.dat and then b.dat fail, Count is 2 and First
    // still names a.dat.
    if (!state.first) state.first = Failure{path, reason};
}

size_t Count()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.count;
}

std::optional<Failure> First()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.first;
}

void Reset()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.count = 0;
    state.first.reset();
}
} // namespace Platform::SaveFailures
