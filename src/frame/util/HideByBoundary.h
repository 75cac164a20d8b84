#pragma once
// A boundary area: what leaves it is hidden when it is a framework entity, else destroyed.
// Nothing in the game places one; the engine stand-in has no physics, so the area's exit
// notification is called by whoever moves objects out of it.

#include "platform/engine/Component.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class HideByBoundary final : public Platform::Component
{
public:
    void OnTriggerExit(Platform::SceneObject& other);
};
} // namespace Orvik
