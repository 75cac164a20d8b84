#pragma once
// Behaviours attached to scene objects. The object owns its components; the engine calls
// their life-cycle steps (all on the main thread):
//   Awake        once, when added to a live object that is active in the hierarchy (or when it
//                first becomes so);
//   OnEnable     each time it becomes enabled while its object is active in the hierarchy;
//   Start        once, at step 3 of the frame after it was awoken, before its first Update;
//   Update       per frame (step 4), in creation order, while enabled and active;
//   LateUpdate   per frame (step 8), in creation order;
//   OnDisable    when disabled, deactivated or before destruction;
//   OnDestroy    when it or its object is destroyed (objects are destroyed at the end of the
//                frame unless destroyed immediately);
//   OnApplicationQuit  once, before the objects are destroyed at shutdown.
// Components on template objects (Engine::CreateTemplate) get none of these; copies do.
// Time of a step: Time::DeltaTime() (scaled) and Time::UnscaledDeltaTime().

#include "platform/engine/Routine.h"

#include <memory>
#include <type_traits>

namespace Platform
{

class Engine;
class SceneObject;

class Component
{
public:
    Component() = default;
    // Copies carry only the enabled flag; the engine fills the rest when the copy is attached.
    Component(const Component& other)
        : m_Enabled(other.m_Enabled), m_RunsUpdate(other.m_RunsUpdate), m_RunsLateUpdate(other.m_RunsLateUpdate)
    {
    }
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject* Object() const { return m_Object; }
    Engine& GetEngine() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_Destroyed; }

    // Routines hosted on this component's object (stopped when the object is destroyed).
    RoutineHandle StartRoutine(RoutineStep step);
    void StopRoutine(RoutineHandle handle);

    // Copy for Engine::Instantiate; components that return null are left out of copies.
    // Derive from Clonable<T> to get this from the copy constructor.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Engine;
    friend class PointerRouter;
    friend class SceneObject;
    // Whether a component made as a T has its own Update or LateUpdate: the per-frame passes
    // skip the empty ones. A T whose override cannot be named here counts as having one.
    template <typename T> void NoteFrameSteps()
    {
        if constexpr (requires { &T::Update; })
            m_RunsUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        if constexpr (requires { &T::LateUpdate; })
            m_RunsLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }
    SceneObject* m_Object = nullptr; // the owning object; set when attached
    uint64_t m_Serial = 0;           // creation order
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran and OnDisable is owed
    bool m_Destroyed = false;
    bool m_QueuedForStart = false;
    bool m_RunsUpdate = true;     // false only where the type is known to keep the empty step
    bool m_RunsLateUpdate = true; // the same for LateUpdate
};

// Base for components whose copy constructor makes a correct copy for Instantiate.
template <typename Derived, typename Base = Component> class Clonable : public Base
{
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Platform
