#pragma once
// A piece of furniture: a root object at its map position, its looks loaded by the state
// control, a roof fade for roofs, and the load-end callback run once per build.

#include "platform/framework/EventComponent.h"
#include "town/entity/EntityBase.h"
#include "town/furniture/FurnitureCombinationControl.h"
#include "town/furniture/FurnitureRoofControl.h"
#include "town/map/MapData.h"

#include <functional>
#include <memory>

namespace Orvik
{
class DRFurnituregroup;

class EntityFurniture final : public EntityGameObject
{
public:
    using LoadEnd = std::function<void(Platform::SceneObject*)>;
    EntityFurniture() : EntityGameObject(eEntityType::Furniture) {}
    ~EntityFurniture() override;

    void BuildEntity(const Town::MapFurnitureData& data, LoadEnd loadEnd);
    void Tick(float) override {}
    void Show() override;
    void Hide() override;
    void Destroy() override;

    const DRFurnituregroup* FurnituregroupConfig() const { return _config; }
    FurnitureRoofControl* RoofControl() const { return _roofControl.get(); }
    FurnitureCombinationControl* CombinationControl() const { return _combinationControl.get(); }
    const Town::MapFurnitureData& ItemData() const { return _itemData; }
    void WDStateChangeAction(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    void LoadedCallBack();

    Town::MapFurnitureData _itemData;
    LoadEnd _entityLoadEndCallBack;
    const DRFurnituregroup* _config = nullptr;
    std::unique_ptr<FurnitureRoofControl> _roofControl;
    std::unique_ptr<FurnitureCombinationControl> _combinationControl;
    bool _bCompleteCallBack = false;
    Platform::EventComponent* _events = nullptr;
    std::shared_ptr<EntityFurniture*> _alive = std::make_shared<EntityFurniture*>(this);
};

} // namespace Orvik
