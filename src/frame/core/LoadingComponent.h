#pragma once
// The parent object of the scene-change curtains: they hang under it and so survive the
// scene change they cover.

#include "platform/engine/Component.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class LoadingComponent final : public Platform::Component
{
public:
    // Makes the object a child of this component's object and puts the object itself (not
    // its children) on the engine layer "Guide".
    void Add(Platform::SceneObject* object);
};
} // namespace Orvik
