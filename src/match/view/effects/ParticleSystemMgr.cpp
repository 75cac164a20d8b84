/*
 * Works on the particle systems found under one object: one method measures how long they play,
 * two write their sorting, and a null object gives 0 or no change.
 */
#include "match/view/effects/ParticleSystemMgr.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <vector>

namespace Orvik::Match
{

float ParticleSystemMgr::ParticleSystemLength(const Platform::SceneObject* transform) const
{
    if (!transform) return 0.0f;
    std::vector<Platform::ParticleSystem*> systems;
    transform->GetComponentsInChildren(systems, false);
    float length = 0.0f;
    for (const Platform::ParticleSystem* system : systems)
    {
        // Tested before the loop flag, so a looping system with its emission off does not make the
        // result -1.
        if (!system->EmissionEnabled()) continue;
        if (system->Loop()) return -1.0f;
        // With delay 0.2, duration 1 and lifetime 0.5, a system with a positive rate counts 1.2 s;
        // at rate 0 the duration is left out and it counts 0.7 s.
        const float own = system->StartDelay() + (system->EmissionRate() <= 0.0f
                                                      ? system->StartLifetime()
                                                      : std::max(system->Duration(), system->StartLifetime()));
        length = std::max(length, own);
    }
    // Still 0 when no system emits.
    return length;
}

void ParticleSystemMgr::SetParticleSortingLayer(Platform::SceneObject* transform, int sortingLayer) const
{
    if (!transform) return;
    std::vector<Platform::ParticleSystem*> systems;
    transform->GetComponentsInChildren(systems, true);
    for (Platform::ParticleSystem* system : systems)
        system->SetSortingLayerId(sortingLayer);
}

void ParticleSystemMgr::SetParticleSortingOrder(Platform::SceneObject* transform, int sortingOrder) const
{
    if (!transform) return;
    std::vector<Platform::ParticleSystem*> systems;
    transform->GetComponentsInChildren(systems, true);
    for (Platform::ParticleSystem* system : systems)
        system->SetSortingOrder(sortingOrder);
}

} // namespace Orvik::Match
