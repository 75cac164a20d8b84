#pragma once
// A wall or floor decoration: its template loaded inactive, placed on layer 8 at its map
// position, and shown only while the roof is hidden when it is on the roof list.

#include "platform/framework/EventComponent.h"
#include "town/entity/EntityBase.h"
#include "town/map/MapData.h"

#include <functional>
#include <memory>

namespace Orvik
{

class EntityWall final : public EntityGameObject
{
public:
    using LoadEnd = std::function<void(Platform::SceneObject*)>; // null: the load failed
    EntityWall() : EntityGameObject(eEntityType::NonInteractive) {}
    ~EntityWall() override;

    void BuildEntity(const Town::MapWallData& data, LoadEnd loadEnd);
    void Tick(float) override {}
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void WDStateChangeAction(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    void LoadedCallBack(Platform::SceneObject* object);

    Town::MapWallData _itemData;
    LoadEnd _entityLoadEndCallBack;
    bool _shown = false;
    Platform::EventComponent* _events = nullptr;
    std::shared_ptr<EntityWall*> _alive = std::make_shared<EntityWall*>(this);
};

} // namespace Orvik
