/*
 * Turns one decoration record from the map into a scene object. BuildEntity stores the record,
 * subscribes to the state-change event and asks TownAssets for the template; LoadedCallBack then
 * places, labels and announces the object and reports to the loader. Show and Hide may come before
 * the load ends, so they keep the wanted state in _shown, which LoadedCallBack applies. Destroy
 * gives up both the object and the subscription.
 */
#include "town/entity/EntityWall.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldDumpMark.h"
#include "town/entity/EntityWorld.h"
#include "town/entity/TownAssets.h"
#include "town/map/TownEvents.h"

#include <cstdlib>
#include <string_view>

namespace Orvik
{

// Clearing the shared self pointer marks the entity as gone for a load still under way, whose
// callback then destroys the object it receives instead of calling into a dead entity.
EntityWall::~EntityWall()
{
    *_alive = nullptr;
    Destroy();
}

void EntityWall::BuildEntity(const Town::MapWallData& data, LoadEnd loadEnd)
{
    _itemData = data;
    _properTypeControl.EntityUId = data.WallItemPrefabName;
    _entityLoadEndCallBack = std::move(loadEnd);
    _events = Framework::HasEvent();
    if (_events != nullptr) _events->Subscribe(WDStateChangeEventArgs::EventId, this, &EntityWall::WDStateChangeAction);
    const std::string path = AssetUtility::GetMapDecorationPrefab(data.WallItemPrefabName);
    std::weak_ptr<EntityWall*> alive = _alive;
    auto arrived = [alive](Platform::SceneObject* object)
    {
        auto self = alive.lock();
        if (!self || *self == nullptr)
        {
            if (object != nullptr) object->GetEngine().Destroy(object);
            return;
        }
        (*self)->LoadedCallBack(object);
    };
    if (path.empty())
    {
        // A refused name counts as reported, so the loader never waits for it.
        arrived(nullptr);
        return;
    }
    TownAssets::Instantiate(path, GetAssetPriority(), arrived);
}

void EntityWall::LoadedCallBack(Platform::SceneObject* object)
{
    if (object != nullptr)
    {
        object->SetActive(_shown);
        object->SetName(_itemData.WallItemPrefabName);
        object->SetPosition({_itemData.WallItemPosX, _itemData.WallItemPosY, 0.0f});
        object->SetLayerRecursively(8);
        _entityGo = object->Id();
        // A room's shell is listed by the UI dump, so a check can find the room on the screen.
        // Any other piece of the map is listed by its name.
        constexpr std::string_view shell = "RoomShell_";
        auto* mark = object->AddComponent<Platform::WorldDumpMark>();
        if (const std::string& name = _itemData.WallItemPrefabName; name.starts_with(shell))
        {
            mark->kind = "room";
            // atoi drops leading zeros and stops at the first non-digit: "RoomShell_07" gives the
            // id "7", and a name with no digits after the prefix gives "0".
            mark->id = std::to_string(std::atoi(name.c_str() + shell.size()));
        }
        else
        {
            mark->kind = "decoration";
            mark->id = name;
        }
        if (_events != nullptr) _events->Fire(this, Town::EntityLoadFinishEventArgs::Create(object->Id()));
    }
    // Runs for a failed load too, with null, so the loader can count it; the steps below need a
    // real object.
    if (_entityLoadEndCallBack) _entityLoadEndCallBack(object);
    if (object == nullptr) return;
    // With no hook set the flag stays false, so the piece does not follow the roof.
    const auto& mutual = EntityWorld::Current().getEntityWdMutual;
    _bWdMutual = mutual && mutual(_itemData.WallItemPrefabName);
    if (const auto& add = EntityWorld::Current().addTreeObject) add(*object);
}

void EntityWall::Show()
{
    _shown = true;
    if (Platform::SceneObject* go = EntityGo()) go->SetActive(true);
}

void EntityWall::Hide()
{
    _shown = false;
    if (Platform::SceneObject* go = EntityGo()) go->SetActive(false);
}

void EntityWall::Destroy()
{
    if (Platform::SceneObject* go = EntityGo()) go->GetEngine().Destroy(go);
    _entityGo = {};
    // The stored pointer is used only while the framework still hands out the same event
    // component. Nulling it afterwards lets the destructor call Destroy again without harm.
    if (_events != nullptr && Framework::HasEvent() == _events) _events->UnsubscribeAll(this);
    _events = nullptr;
}

void EntityWall::WDStateChangeAction(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != WDStateChangeEventArgs::EventId) return;
    ApplyWdState(static_cast<const WDStateChangeEventArgs&>(e).State);
}

} // namespace Orvik
