/*
 * Searches the scene tree by name and hands layer and sorting values on to scene objects and
 * particle systems. No state is kept here. The functions that take an object pointer accept null,
 * and the particle ones look up the ParticleSystem first, then delegate to the forms that take a
 * reference.
 */
#include "frame/util/EngUtils.h"

#include "platform/core/Log.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Orvik
{
Platform::SceneObject* EngUtils::FindChildByName(const Platform::SceneObject* object, std::string_view name)
{
    if (object == nullptr) return nullptr;
    for (Platform::SceneObject* child : object->Children())
    {
        if (child->Name() == name) return child;
        // The whole subtree of this child is searched before its next sibling, so a deep match
        // under the first child wins over a direct second child of the same name.
        if (Platform::SceneObject* found = FindChildByName(child, name)) return found;
    }
    return nullptr;
}

void EngUtils::SetLayer(Platform::SceneObject* object, int layer)
{
    if (object != nullptr) object->SetLayerRecursively(layer);
}

void Extension::SetSortingLayer(Platform::ParticleSystem& particle, int layerId)
{
    particle.SetSortingLayerId(layerId);
}
void Extension::SetSortingOrder(Platform::ParticleSystem& particle, int order)
{
    particle.SetSortingOrder(order);
}
std::vector<std::string> Extension::GetMaterialsName(const Platform::ParticleSystem&)
{
    return {};
}

void Extension::SetParticleSortingLayer(Platform::SceneObject* object, int layerId)
{
    // A null object and an object without the component end in the same warning;
    // SetParticleSortingOrder skips both cases silently.
    auto* particle = object ? object->GetComponent<Platform::ParticleSystem>() : nullptr;
    if (particle == nullptr)
    {
        Platform::Log::Warning("The component was not found");
        return;
    }
    SetSortingLayer(*particle, layerId);
}

void Extension::SetParticleSortingOrder(Platform::SceneObject* object, int order)
{
    if (auto* particle = object ? object->GetComponent<Platform::ParticleSystem>() : nullptr)
        SetSortingOrder(*particle, order);
}

std::vector<std::string> Extension::GetParticleMaterialNames(Platform::SceneObject* object)
{
    auto* particle = object ? object->GetComponent<Platform::ParticleSystem>() : nullptr;
    return particle ? GetMaterialsName(*particle) : std::vector<std::string>{};
}
} // namespace Orvik
