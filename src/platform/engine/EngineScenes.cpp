/*
 * Builds and tears down scenes by name, and runs routines: functions called repeatedly, each call
 * returning a Wait that tells when the next is due. LoadScene sets m_BuildingScene while a builder
 * runs, so the roots it creates land in the new scene. A routine takes its first step inside
 * StartRoutine and the later ones in RunRoutines, which has one pass for end-of-frame waits and
 * one for the others. During a pass, stopped routines are only marked and new ones set aside, so
 * the list being walked keeps its shape.
 */
#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineGuard.h"
#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

// Scenes (load, unload, the persistent one) and the routines hosted by scene objects.
// Index: [scenes] [routines]

namespace Platform
{
using EngineDetail::Guarded;
using EngineDetail::WaitEpsilon;

// [scenes] ------------------------------------------------------------------------------------

SceneInfo* Engine::SceneOf(SceneHandle handle)
{
    // The pointer leads into m_Scenes, where loading or unloading can move entries, so look the
    // scene up again after either.
    for (SceneInfo& s : m_Scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

const SceneInfo* Engine::GetScene(SceneHandle scene) const
{
    for (const SceneInfo& s : m_Scenes)
        if (s.handle == scene) return &s;
    return nullptr;
}

void Engine::RegisterSceneBuilder(std::string name, SceneBuilder builder)
{
    // A second registration under the same name replaces the builder; a scene already loaded is
    // not built again.
    for (auto& [n, b] : m_Builders)
        if (n == name)
        {
            b = std::move(builder);
            return;
        }
    m_Builders.emplace_back(std::move(name), std::move(builder));
}

SceneHandle Engine::FindScene(std::string_view name) const
{
    // Skips entry 0, the persistent scene, which therefore cannot be unloaded by name either.
    for (size_t s = 1; s < m_Scenes.size(); ++s)
        if (m_Scenes[s].name == name) return m_Scenes[s].handle;
    return {};
}

SceneHandle Engine::LoadScene(std::string_view name)
{
    CHECK_OR_RETURN(m_Initialized, SceneHandle{}, "scene {0} loaded before the engine was initialised", name);
    if (SceneHandle loaded = FindScene(name); loaded.IsValid()) return loaded;
    // Listed before its builder runs, because AddRoot has to find it. Without a builder, or after
    // a std::exception from one, the scene stays loaded with whatever exists by then. The active
    // scene does not change.
    m_Scenes.push_back(SceneInfo{SceneHandle{++m_NextSceneId}, std::string(name), {}});
    NoteSceneChanged();
    SceneHandle handle = m_Scenes.back().handle;
    // Saved and put back so that a builder can load another scene and then go on with its own.
    SceneHandle previous = m_BuildingScene;
    m_BuildingScene = handle;
    for (auto& [n, builder] : m_Builders)
        if (n == name && builder)
        {
            try
            {
                builder(*this, handle);
            }
            catch (const std::exception& e)
            {
                Log::Error("building scene {0} failed: {1}", name, e.what());
            }
            break;
        }
    m_BuildingScene = previous;
    return handle;
}

bool Engine::UnloadScene(std::string_view name)
{
    SceneHandle handle = FindScene(name);
    if (!handle.IsValid()) return false;
    CHECK_OR_RETURN(handle != m_StartScene, false, "the start scene {0} stays loaded", name);
    SceneInfo* info = SceneOf(handle);
    // DestroyNow only blanks a root's entry, and the next turn pops the null, so each root takes
    // two turns. The scene is looked up afresh each time because callbacks may move the entries.
    // Roots that callbacks add to this scene meanwhile are destroyed too.
    while (info && !info->roots.empty())
    {
        if (SceneObject* root = info->roots.back())
            DestroyNow(root);
        else
        {
            info->roots.pop_back();
            --info->left;
        }
        info = SceneOf(handle);
    }
    std::erase_if(m_Scenes, [&](const SceneInfo& s) { return s.handle == handle; });
    NoteSceneChanged();
    // The active scene must not name an unloaded one, or new roots would rely on the fallback in
    // AddRoot.
    if (m_ActiveScene == handle) m_ActiveScene = m_StartScene;
    if (!m_InFrame)
    {
        CompactComponents();
        m_RetiredComponents.clear();
        m_RetiredObjects.clear();
    }
    return true;
}

std::vector<std::string> Engine::LoadedSceneNames() const
{
    std::vector<std::string> names;
    for (size_t s = 1; s < m_Scenes.size(); ++s)
        names.push_back(m_Scenes[s].name);
    return names;
}

void Engine::SetActiveScene(SceneHandle scene)
{
    // An unknown handle or the persistent scene leaves the active scene as it was.
    if (GetScene(scene) && scene != m_PersistentScene) m_ActiveScene = scene;
}

// [routines] ----------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(SceneObject& host, RoutineStep step)
{
    CHECK_OR_RETURN(static_cast<bool>(step), RoutineHandle{}, "empty routine started on {0}", host.Name());
    RoutineEntry entry;
    entry.id = ++m_NextRoutineId;
    entry.host = host.Id();
    entry.step = std::move(step);
    RoutineHandle handle{entry.id};
    // The first step runs inside this call.
    StepRoutine(entry);
    // A routine that ends in its first step is never listed; its handle is valid but reported as
    // not running.
    if (entry.finished) return handle;
    // RunRoutines holds a reference into m_Routines during a pass, and growing the list could
    // invalidate it.
    if (m_InRoutinePass)
        m_NewRoutines.push_back(std::move(entry));
    else
        m_Routines.push_back(std::move(entry));
    return handle;
}

void Engine::StepRoutine(RoutineEntry& entry)
{
    try
    {
        Wait w = entry.step();
        // The step may have stopped its own routine, and a new wait must not be set then.
        if (!entry.finished) ApplyWait(entry, std::move(w));
    }
    catch (const std::exception& e)
    {
        Log::Error("a routine failed and was stopped: {0}", e.what());
        entry.finished = true;
    }
    catch (...)
    {
        Log::Error("a routine failed and was stopped");
        entry.finished = true;
    }
}

void Engine::ApplyWait(RoutineEntry& entry, Wait&& wait)
{
    const int64_t frame = m_Clock.FrameCount();
    entry.wait = wait.GetKind();
    // Even a wait of zero seconds takes a frame: asked for in frame 10, it is first checked in
    // frame 11.
    entry.readyFrame = frame + 1;
    switch (entry.wait)
    {
    case Wait::Kind::Done:
        entry.finished = true;
        break;
    case Wait::Kind::Seconds:
    case Wait::Kind::UnscaledSeconds:
        entry.remaining = wait.SecondsValue();
        break;
    case Wait::Kind::EndOfFrame:
        // Asked for outside the end-of-frame step: this frame's end (if one is running).
        entry.readyFrame = (m_InFrame && !m_InEndOfFramePass) ? frame : frame + 1;
        break;
    case Wait::Kind::Until:
        entry.predicate = std::move(wait.Predicate());
        // Calling an empty function would throw and stop the routine, so it becomes a wait for the
        // next frame.
        if (!entry.predicate) entry.wait = Wait::Kind::NextFrame;
        break;
    case Wait::Kind::NextFrame:
        break;
    }
}

void Engine::RunRoutines(bool endOfFrame)
{
    if (m_Routines.empty()) return;
    m_InRoutinePass = true;
    m_InEndOfFramePass = endOfFrame;
    const int64_t frame = m_Clock.FrameCount();
    const double dt = m_Clock.DeltaTime();
    const double udt = m_Clock.UnscaledDeltaTime();
    bool anyFinished = false;
    for (size_t i = 0; i < m_Routines.size(); ++i)
    {
        RoutineEntry& e = m_Routines[i];
        if (e.finished)
        {
            anyFinished = true;
            continue;
        }
        // Each pass leaves the other kind of wait alone, so its time and conditions are not
        // touched.
        if ((e.wait == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (frame < e.readyFrame) continue;
        bool ready = false;
        switch (e.wait)
        {
        case Wait::Kind::NextFrame:
        case Wait::Kind::EndOfFrame:
            ready = true;
            break;
        case Wait::Kind::Seconds:
            // A wait of 0.05 with frames of 0.02 leaves 0.03, 0.01 and -0.01, so it is due at the
            // third check. The tolerance accepts a tiny remainder that rounding leaves behind.
            e.remaining -= dt;
            ready = e.remaining <= WaitEpsilon;
            break;
        case Wait::Kind::UnscaledSeconds:
            e.remaining -= udt;
            ready = e.remaining <= WaitEpsilon;
            break;
        case Wait::Kind::Until:
            try
            {
                ready = e.predicate();
            }
            catch (...)
            {
                Log::Error("a routine's wait condition failed; the routine was stopped");
                e.finished = true;
            }
            break;
        case Wait::Kind::Done:
            e.finished = true;
            break;
        }
        if (!ready || e.finished) continue;
        // A routine whose host is gone ends without another step.
        if (!Resolve(e.host))
        {
            e.finished = true;
            anyFinished = true;
            continue;
        }
        // Releases what the condition captured before the step, which sets a wait of its own.
        e.predicate = nullptr;
        StepRoutine(m_Routines[i]);
        if (m_Routines[i].finished) anyFinished = true;
    }
    m_InRoutinePass = false;
    m_InEndOfFramePass = false;
    // Erased only after the loop, so the indices stayed valid. Set-aside routines are appended
    // next and first looked at in a later pass, which also drops those stopped in the meantime.
    if (anyFinished) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
    if (!m_NewRoutines.empty())
    {
        for (RoutineEntry& e : m_NewRoutines)
            m_Routines.push_back(std::move(e));
        m_NewRoutines.clear();
    }
}

void Engine::StopRoutine(RoutineHandle handle)
{
    // Inside a pass this only marks the entry, and RunRoutines erases it later; outside one it is
    // erased here.
    if (!handle.IsValid()) return;
    for (RoutineEntry& e : m_Routines)
        if (e.id == handle.id) e.finished = true;
    for (RoutineEntry& e : m_NewRoutines)
        if (e.id == handle.id) e.finished = true;
    if (!m_InRoutinePass) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
}

void Engine::StopRoutines(SceneObjectId host)
{
    bool any = false;
    for (RoutineEntry& e : m_Routines)
        if (e.host == host) e.finished = any = true;
    for (RoutineEntry& e : m_NewRoutines)
        if (e.host == host) e.finished = true;
    if (any && !m_InRoutinePass) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const
{
    // A routine started during a pass sits in the second list until the pass ends.
    for (const RoutineEntry& e : m_Routines)
        if (e.id == handle.id) return !e.finished;
    for (const RoutineEntry& e : m_NewRoutines)
        if (e.id == handle.id) return !e.finished;
    return false;
}

} // namespace Platform
