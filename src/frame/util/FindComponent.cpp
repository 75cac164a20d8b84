/*
 * Dispatches notifications by looking up their kind in one of three maps, each holding at most one
 * callback per kind, so registering again replaces the earlier one. Kinds without a callback are
 * ignored. Find relies on GameTools for the search and marks its result with this same component.
 */
#include "frame/util/FindComponent.h"

#include "frame/util/GameTools.h"

namespace Orvik
{
FindComponent* FindComponent::Add(Platform::SceneObject* object)
{
    return object ? object->GetOrAddComponent<FindComponent>() : nullptr;
}

void FindComponent::Call(LifeFunc kind)
{
    auto it = m_DicFunc.find(kind);
    // The second test skips an entry registered with an empty function, which would throw when
    // called.
    if (it != m_DicFunc.end() && it->second) it->second();
}

void FindComponent::OnTrigger(PZenum kind, const Collider& other)
{
    if (kind == PZenum::TriggerEnter) Platform::Log::Info("OnTriggerEnter");
    if (kind == PZenum::TriggerExit) Platform::Log::Info("OnTriggerExit");
    auto it = m_Trigger.find(kind);
    if (it != m_Trigger.end() && it->second) it->second(Object(), other.object, other);
}

void FindComponent::OnCollision(PZenum kind, const Collision& collision)
{
    if (kind == PZenum::CollisionEnter)
        Platform::Log::Info("OnCollisionEnter {0} {1}", Object() ? Object()->Name() : std::string(),
                            collision.other ? collision.other->Name() : std::string());
    if (kind == PZenum::CollisionExit) Platform::Log::Info("OnCollisionExit");
    auto it = m_Collision.find(kind);
    if (it != m_Collision.end() && it->second) it->second(Object(), collision.other, collision);
}

Platform::SceneObject* FindComponent::Find(const std::string& name)
{
    Platform::SceneObject* found = GameTools::FindByName(Object(), name);
    // A lookup therefore changes the found object, though repeated lookups do not stack
    // components, because Add gets an existing one before adding.
    if (found != nullptr) Add(found);
    return found;
}
} // namespace Orvik
