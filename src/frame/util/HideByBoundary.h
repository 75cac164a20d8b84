#pragma once
// A boundary area: what leaves it is hidden when it is a framework entity, else destroyed.
// Nothing in the game places one. The area is a trigger box collider on the same object.

#include "platform/engine/Component.h"
#include "platform/engine/Physics.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class HideByBoundary final : public Platform::Component, public Platform::ITriggerListener
{
public:
    void OnTriggerExit(Platform::SceneObject& other);
    void OnTriggerExit(Platform::BoxCollider& other) override
    {
        if (other.Object() != nullptr) OnTriggerExit(*other.Object());
    }
};
} // namespace Orvik
