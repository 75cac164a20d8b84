#pragma once
// Forwards its object's life-cycle, trigger and collision notifications to registered
// callbacks and finds descendants by name. Nothing in the game starts it. Trigger
// notifications come from the engine's trigger areas; the stand-in has no contacts, so
// collision notifications come only through OnCollision.

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Orvik
{
enum class LifeFunc : int32_t
{
    Awake = 0,
    OnEnable = 1,
    Start = 2,
    FixedUpdate = 3,
    Update = 4,
    LateUpdate = 5,
    OnGUI = 6,
    OnDisable = 7,
    OnDestroy = 8,
    OnApplicationFocus = 9,
    OnApplicationPause = 10,
    OnApplicationQuit = 11,
};

enum class PZenum : int32_t
{
    TriggerEnter = 0,
    TriggerExit = 1,
    TriggerStay = 2,
    CollisionEnter = 3,
    CollisionExit = 4,
    CollisionStay = 5,
};

// The other object's collider and the collision record; the stand-in has no physics data.
struct Collider
{
    Platform::SceneObject* object = nullptr;
};
struct Collision
{
    Platform::SceneObject* other = nullptr;
};

using DelegateTriggerFun =
    std::function<void(Platform::SceneObject* self, Platform::SceneObject* other, const Collider&)>;
using DelegateCollisionFun =
    std::function<void(Platform::SceneObject* self, Platform::SceneObject* other, const Collision&)>;

class FindComponent final : public Platform::Component, public Platform::ITriggerListener
{
public:
    static FindComponent* Add(Platform::SceneObject* object);

    void AddLifeFun(LifeFunc kind, std::function<void()> fn) { m_DicFunc[kind] = std::move(fn); }
    void AddTriggerFun(PZenum kind, DelegateTriggerFun fn) { m_Trigger[kind] = std::move(fn); }
    void AddCollisionFun(PZenum kind, DelegateCollisionFun fn) { m_Collision[kind] = std::move(fn); }

    // Physics notifications (trigger kinds 0-2, collision kinds 3-5).
    void OnTrigger(PZenum kind, const Collider& other);
    void OnCollision(PZenum kind, const Collision& collision);

    // The last object named so (the object itself first, depth first), given a
    // FindComponent; null when none matches.
    Platform::SceneObject* Find(const std::string& name);
    template <class T> T* GetComponent(const std::string& name)
    {
        Platform::SceneObject* found = Find(name);
        if (found == nullptr)
        {
            Platform::Log::Error("getComponent: {0} is not among this object's children; give the right name", name);
            return nullptr;
        }
        return found->GetOrAddComponent<T>();
    }

    void OnTriggerEnter(Platform::BoxCollider& other) override { OnTrigger(PZenum::TriggerEnter, {other.Object()}); }
    void OnTriggerExit(Platform::BoxCollider& other) override { OnTrigger(PZenum::TriggerExit, {other.Object()}); }

protected:
    void Awake() override { Call(LifeFunc::Awake); }
    void OnEnable() override { Call(LifeFunc::OnEnable); }
    void Start() override { Call(LifeFunc::Start); }
    void Update() override { Call(LifeFunc::Update); }
    void LateUpdate() override { Call(LifeFunc::LateUpdate); }
    void OnDisable() override { Call(LifeFunc::OnDisable); }
    void OnDestroy() override { Call(LifeFunc::OnDestroy); }
    void OnApplicationFocus(bool) override { Call(LifeFunc::OnApplicationFocus); }
    void OnApplicationPause(bool) override { Call(LifeFunc::OnApplicationPause); }
    void OnApplicationQuit() override { Call(LifeFunc::OnApplicationQuit); }

private:
    void Call(LifeFunc kind);
    std::map<LifeFunc, std::function<void()>> m_DicFunc;
    std::map<PZenum, DelegateTriggerFun> m_Trigger;
    std::map<PZenum, DelegateCollisionFun> m_Collision;
};
} // namespace Orvik
