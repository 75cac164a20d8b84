/*
 * Runs guide timers as coroutines on one shared host, created on first use. The timer methods wrap
 * their action in a routine and hand it through Run to Host, which also starts an engine routine
 * that ticks the host every frame once an engine exists. Stop and IsRunning read the slot
 * directly, so they never create a host. With no engine, nothing here ticks the host, and its
 * owner has to do so.
 */
#include "frame/guide/GuideTimerMgr.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <memory>

namespace Orvik
{
namespace
{
std::unique_ptr<CoreCoroutines>& HostSlot()
{
    static std::unique_ptr<CoreCoroutines> host;
    return host;
}
bool g_HostObjectStarted = false;

// WaitTimes with no completion, counted on this host's own frame length.
class GuideWaitTimesRoutine final : public IRoutine
{
public:
    GuideWaitTimesRoutine(float seconds, GuideTimerMgr::Action action)
        : m_Remaining(seconds), m_Action(std::move(action))
    {
    }
    RoutineWait Step() override
    {
        // The first step only starts the wait; the action runs on each later step, the closing one
        // included. With 0.05 seconds and steady frames of 0.02, the remainder goes 0.03, 0.01,
        // -0.01 and the action runs three times. With 0 seconds the first step finishes and the
        // action never runs.
        if (!m_First && m_Action) m_Action();
        m_First = false;
        if (m_Remaining <= 0.0f) return RoutineWait::Finish();
        const float frame = static_cast<float>(GuideTimerMgr::Host().LastDelta());
        m_Remaining -= frame > 0.0f ? frame : 1.0f / 60.0f; // a zero frame would never end
        return RoutineWait::ForSeconds(frame);
    }

private:
    float m_Remaining;
    GuideTimerMgr::Action m_Action;
    bool m_First = true;
};
} // namespace

CoreCoroutines& GuideTimerMgr::Host()
{
    auto& slot = HostSlot();
    if (!slot) slot = std::make_unique<CoreCoroutines>();
    // Kept apart from the slot check: a host made before any engine existed still gets its ticking
    // routine from the first Host call after one is current.
    if (!g_HostObjectStarted)
    {
        if (Platform::Engine* engine = Platform::Engine::Current())
        {
            g_HostObjectStarted = true;
            Platform::SceneObject* host = engine->CreateObject("CoreCoroutines");
            host->SetHideFlags(Platform::HideFlags::HideAndDontSave);
            engine->MarkPersistent(host);
            engine->StartRoutine(*host,
                                 [first = true]() mutable -> Platform::Wait
                                 {
                                     // The slot is looked up on every frame instead of captured,
                                     // because DestroyHost may have emptied it while this routine
                                     // lives on.
                                     if (!first && HostSlot()) HostSlot()->Tick(Platform::Time::DeltaTime());
                                     first = false;
                                     return Platform::Wait::NextFrame();
                                 });
        }
    }
    return *slot;
}

void GuideTimerMgr::DestroyHost()
{
    HostSlot().reset();
    g_HostObjectStarted = false;
}

RoutineHandle GuideTimerMgr::Run(std::unique_ptr<IRoutine> routine)
{
    return Host().Start(std::move(routine));
}

void GuideTimerMgr::Stop(RoutineHandle handle)
{
    // Handle 0 counts as no routine, so a caller may pass a handle it never set.
    if (handle != 0 && HostSlot()) HostSlot()->Stop(handle);
}

bool GuideTimerMgr::IsRunning(RoutineHandle handle)
{
    return handle != 0 && HostSlot() && HostSlot()->IsRunning(handle);
}

RoutineHandle GuideTimerMgr::SetTimeout(Action action, float seconds)
{
    return Run(TimerMgr::_SetTimeout(std::move(action), seconds));
}

RoutineHandle GuideTimerMgr::NextFrame(Action action)
{
    return Run(TimerMgr::_NextFrame(std::move(action)));
}

RoutineHandle GuideTimerMgr::WaitFrames(Action action, int numFrames)
{
    return Run(TimerMgr::_WaitFrames(numFrames, std::move(action)));
}

RoutineHandle GuideTimerMgr::WaitTimes(Action action, float numTimes)
{
    return Run(std::make_unique<GuideWaitTimesRoutine>(numTimes, std::move(action)));
}

} // namespace Orvik
