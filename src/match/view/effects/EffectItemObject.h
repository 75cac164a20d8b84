#pragma once
// The pool item of one board-effect scene object. Handed out: placed at its parent's
// origin, unscaled, unrotated and shown; handed back: hidden; released: destroyed.

#include "platform/engine/SceneObjectId.h"
#include "platform/framework/ObjectPoolComponent.h"

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class EffectItemObject final : public Platform::ObjectBase
{
public:
    static Platform::Pooled<EffectItemObject> Create(Platform::SceneObject* target);

    Platform::SceneObjectId ObjectId() const { return m_Id; }

    bool CustomCanReleaseFlag() const override { return true; }
    void OnSpawn() override;
    void OnUnspawn() override;
    void Release(bool isShutdown) override;
    void Clear() override;

private:
    Platform::SceneObjectId m_Id;
};

} // namespace Orvik::Match
