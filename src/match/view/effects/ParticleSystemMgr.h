#pragma once
// Particle-system utilities of the board effects.

#include "frame/core/Singleton.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class ParticleSystemMgr final : public Singleton<ParticleSystemMgr>
{
public:
    // Seconds the particle systems under transform play; -1 when one of them loops.
    float ParticleSystemLength(const Platform::SceneObject* transform) const;
    void SetParticleSortingLayer(Platform::SceneObject* transform, int sortingLayer) const;
    void SetParticleSortingOrder(Platform::SceneObject* transform, int sortingOrder) const;

private:
    friend class Singleton<ParticleSystemMgr>;
    ParticleSystemMgr() = default;
};

} // namespace Orvik::Match
