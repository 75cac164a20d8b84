/*
 * Builds a piece of furniture as an empty root at its map position, then lets the combination
 * control load the looks beneath it. When that reports completion, LoadedCallBack finishes the
 * root: layer, animation, roof control and the notices to others. Part of this waits for the next
 * frame, when the entity or its object may be gone, so deferred work holds ids and a weak link to
 * the entity, not bare pointers. Destroy undoes a build and also runs from the destructor.
 */
#include "town/entity/EntityFurniture.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "town/entity/EntityWorld.h"
#include "town/map/TownEvents.h"

namespace Orvik
{

EntityFurniture::~EntityFurniture()
{
    *_alive = nullptr;
    // The shared self pointer is nulled before this, so a callback that fires during or after the
    // teardown finds no entity to touch.
    Destroy();
}

void EntityFurniture::BuildEntity(const Town::MapFurnitureData& data, LoadEnd loadEnd)
{
    _itemData = data;
    _config = DataTableUtility::GetDRFurnitureById(data.FurnitureItemId);
    _properTypeControl.EntityId = data.FurnitureItemId;
    _properTypeControl.EntityUId = data.FurnitureName;
    _entityLoadEndCallBack = std::move(loadEnd);
    _bCompleteCallBack = false;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* root = engine->CreateObject(data.FurnitureName);
    root->SetPosition({data.FurnitureItemPosV3.X, data.FurnitureItemPosV3.Y, data.FurnitureItemPosV3.Z});
    _entityGo = root->Id();
    _events = Framework::HasEvent();
    if (_events != nullptr)
        _events->Subscribe(WDStateChangeEventArgs::EventId, this, &EntityFurniture::WDStateChangeAction);
    // Last: the state control may report completion inside its set-up.
    _combinationControl = std::make_unique<FurnitureCombinationControl>();
    // Loading may outlast the entity; the callback reaches it only through this link.
    std::weak_ptr<EntityFurniture*> alive = _alive;
    _combinationControl->Initial(
        data, root,
        [alive](Platform::SceneObject*)
        {
            if (auto self = alive.lock(); self && *self != nullptr) (*self)->LoadedCallBack();
        },
        GetAssetPriority());
}

void EntityFurniture::LoadedCallBack()
{
    Platform::SceneObject* root = EntityGo();
    if (root == nullptr) return;
    // Done after loading because the parts under the root must take the layer too.
    root->SetLayerRecursively(9);
    const Platform::SceneObjectId id = root->Id();
    const int loop = _config != nullptr ? _config->Loop() : 0;
    const bool isRoof = _config != nullptr && _config->RoomEffectType() == 5;
    // The object is looked up again by id next frame, since it may be destroyed in between.
    TimerMgr::NextFrame(
        [id, loop, isRoof]
        {
            Platform::Engine* engine = Platform::Engine::Current();
            Platform::SceneObject* object = engine != nullptr ? engine->Resolve(id) : nullptr;
            if (object == nullptr || object->IsDestroyRequested()) return;
            std::vector<Platform::SkeletonAnimation*> skeletons;
            object->GetComponentsInChildren(skeletons, false);
            for (Platform::SkeletonAnimation* skeleton : skeletons)
            {
                // Only rows with loop 1 keep their skeletons playing; the others are switched off
                // and hold still.
                if (loop == 1)
                    skeleton->SetAnimation(0, "Normal_Static", true);
                else
                    skeleton->SetEnabled(false);
            }
            if (!isRoof)
                if (const auto& add = EntityWorld::Current().addTreeObject) add(*object);
        });
    if (_events != nullptr) _events->Fire(this, Town::EntityLoadFinishEventArgs::Create(id));
    // Completion can be reported more than once for one build, but the caller hears of it once. It
    // must accept null, which it gets when no engine is left.
    if (!_bCompleteCallBack)
    {
        std::weak_ptr<EntityFurniture*> alive = _alive;
        TimerMgr::NextFrame(
            [alive, id]
            {
                auto self = alive.lock();
                if (!self || *self == nullptr || !(*self)->_entityLoadEndCallBack) return;
                Platform::Engine* engine = Platform::Engine::Current();
                (*self)->_entityLoadEndCallBack(engine != nullptr ? engine->Resolve(id) : nullptr);
            });
        _bCompleteCallBack = true;
    }
    const auto& mutual = EntityWorld::Current().getEntityWdMutual;
    // Until this is set after loading, ApplyWdState leaves the object alone.
    _bWdMutual = _config != nullptr && mutual && mutual(_config->PrefabName());
    // A later completion keeps the roof control that already exists.
    if (!_roofControl && isRoof)
    {
        _roofControl = std::make_unique<FurnitureRoofControl>();
        _roofControl->Initial(id, _itemData.FurnitureItemId);
    }
}

void EntityFurniture::Show()
{
    if (Platform::SceneObject* root = EntityGo()) root->SetActive(true);
    if (_combinationControl) _combinationControl->Show();
}

void EntityFurniture::Hide()
{
    if (Platform::SceneObject* root = EntityGo()) root->SetActive(false);
    if (_combinationControl) _combinationControl->Hide();
}

// May be called repeatedly: every step tests its pointer or object first, and all are cleared
// afterwards.
void EntityFurniture::Destroy()
{
    _bCompleteCallBack = false;
    if (_combinationControl) _combinationControl->Destroy();
    _combinationControl.reset();
    if (Platform::SceneObject* root = EntityGo()) root->GetEngine().Destroy(root);
    _entityGo = {};
    if (_roofControl) _roofControl->Destroy();
    _roofControl.reset();
    // The stored component is only used if it is still the framework's current one; otherwise the
    // pointer may be stale and is merely dropped.
    if (_events != nullptr && Framework::HasEvent() == _events) _events->UnsubscribeAll(this);
    _events = nullptr;
}

void EntityFurniture::WDStateChangeAction(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != WDStateChangeEventArgs::EventId) return;
    ApplyWdState(static_cast<const WDStateChangeEventArgs&>(e).State);
}

} // namespace Orvik
