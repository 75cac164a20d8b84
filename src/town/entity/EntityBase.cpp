/*
 * Keeps the single EntityWorld shared by all entities, and looks an entity's object up by id on
 * each use, so one already marked for destruction reads as null.
 */
#include "town/entity/EntityBase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "town/entity/EntityWorld.h"

namespace Orvik
{
namespace
{
EntityWorld g_EntityWorld;
}

EntityWorld& EntityWorld::Current()
{
    return g_EntityWorld;
}

void EntityWorld::Set(EntityWorld world)
{
    g_EntityWorld = std::move(world);
}

Platform::SceneObject* EntityGameObject::EntityGo() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(_entityGo) : nullptr;
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

void EntityGameObject::ApplyWdState(bool roofHidden)
{
    // Objects off the roof list ignore roof events entirely.
    if (!_bWdMutual) return;
    if (Platform::SceneObject* go = EntityGo()) go->SetActive(roofHidden);
}

} // namespace Orvik
