/*
 * Ties a pool item to a scene object by id and turns the pool's callbacks into changes of that
 * object; OnSpawn, OnUnspawn and Release look the id up afresh, so an object that has gone is
 * passed over.
 */
#include "match/view/effects/EffectItemObject.h"

#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

Platform::Pooled<EffectItemObject> EffectItemObject::Create(Platform::SceneObject* target)
{
    auto item = Platform::ReferencePool::Take<EffectItemObject>();
    item->Initialize(target ? target->Name() : std::string(), target);
    item->m_Id = ViewAssets::IdOf(target);
    return item;
}

void EffectItemObject::OnSpawn()
{
    Platform::SceneObject* object = ViewAssets::Resolve(m_Id);
    if (!object) return;
    object->SetLocalScale(Platform::Vector3::One());
    object->SetLocalPosition(Platform::Vector3::Zero());
    object->SetRotation(Platform::Quaternion{});
    // Shown last, once the pose left by the previous use has been overwritten.
    object->SetActive(true);
}

void EffectItemObject::OnUnspawn()
{
    if (Platform::SceneObject* object = ViewAssets::Resolve(m_Id)) object->SetActive(false);
}

void EffectItemObject::Release(bool isShutdown)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) return;
    if (Platform::SceneObject* object = engine->Resolve(m_Id); object && !object->IsDestroyRequested())
        engine->Destroy(object);
}

void EffectItemObject::Clear()
{
    ObjectBase::Clear();
    // The item may be taken again for another object, so the old id must not stay.
    m_Id = {};
}

} // namespace Orvik::Match
