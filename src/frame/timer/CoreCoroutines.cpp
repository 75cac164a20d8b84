/*
 * Drives each routine by calling Step and storing the wait it returns; Start makes the first call
 * and Tick the later ones. Ending a routine only lowers its alive flag, and dead entries are
 * erased when the outermost Tick finishes, so a step may itself call Start, Stop or StopAll while
 * Tick is walking the list. Time is the sum of the deltas passed to Tick.
 */
#include "frame/timer/CoreCoroutines.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
// Frame deltas add up with rounding; a wait of N seconds ends within a hair of it.
constexpr double kTimeSlack = 1e-7;
} // namespace

bool CoreCoroutines::Advance(Entry& entry)
{
    try
    {
        entry.wait = entry.routine->Step();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Routine failed: {0}", e.what());
        entry.wait = RoutineWait::Finish();
    }
    catch (...)
    {
        Platform::Log::Error("Routine failed with an unknown error");
        entry.wait = RoutineWait::Finish();
    }
    // The wait counts from the current tick's time: 0.5 s asked for at 2.0 resumes at 2.5. A
    // negative wait counts as 0, which is due at the next tick.
    if (entry.wait.kind == RoutineWait::Kind::Seconds) entry.resumeAt = m_Time + std::max(0.0, entry.wait.seconds);
    return entry.wait.kind != RoutineWait::Kind::Finished;
}

RoutineHandle CoreCoroutines::Start(std::unique_ptr<IRoutine> routine)
{
    if (!routine) return 0;
    auto entry = std::make_unique<Entry>();
    entry->handle = m_NextHandle++;
    entry->routine = std::move(routine);
    // Lets Tick tell a routine started by another routine's step from older ones and leave it
    // until the next tick.
    entry->startedInTick = m_TickCount;
    Entry* raw = entry.get();
    m_Entries.push_back(std::move(entry));
    const RoutineHandle handle = raw->handle;
    // The vector may grow while the first step runs; raw stays valid behind unique_ptr.
    if (!Advance(*raw)) raw->alive = false;
    return handle;
}

void CoreCoroutines::Stop(RoutineHandle handle)
{
    for (auto& e : m_Entries)
        if (e->handle == handle) e->alive = false;
}

bool CoreCoroutines::IsRunning(RoutineHandle handle) const
{
    for (const auto& e : m_Entries)
        if (e->handle == handle) return e->alive;
    return false;
}

void CoreCoroutines::StopAll()
{
    for (auto& e : m_Entries)
        e->alive = false;
}

size_t CoreCoroutines::Count() const
{
    // Dead entries can stay in the list until a Tick ends, so the size of the vector would count
    // too many.
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return e->alive; }));
}

void CoreCoroutines::Tick(double scaledDelta)
{
    ++m_TickCount;
    ++m_TickDepth;
    m_LastDelta = scaledDelta;
    m_Time += scaledDelta;
    // Routines started during this tick already ran their first step; they wait for the next.
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        Entry& entry = *m_Entries[i];
        if (!entry.alive || entry.startedInTick == m_TickCount) continue;
        bool due = false;
        if (entry.wait.kind == RoutineWait::Kind::NextFrame)
            due = true;
        else if (entry.wait.kind == RoutineWait::Kind::Seconds)
            due = m_Time + kTimeSlack >= entry.resumeAt;
        if (!due) continue;
        // Nothing sets alive back to true, so a routine stopped during its own step stays stopped
        // whatever wait it returns.
        if (!Advance(entry)) entry.alive = false;
    }
    --m_TickDepth;
    // A Tick called from within a step must not erase, as the outer loop still holds an index and
    // a reference into the list.
    if (m_TickDepth == 0) std::erase_if(m_Entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
}

} // namespace Orvik
