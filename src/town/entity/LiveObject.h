#pragma once
// The scene object behind an id while it is still alive: null once the engine is gone, the id
// no longer resolves or a destroy has been asked for.

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneObjectId.h"

namespace Orvik
{
inline Platform::SceneObject* LiveObject(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}
} // namespace Orvik
