/*
 * Shows the one model part that belongs to the animation about to play. CheckModelReloading hides
 * every known part, finds the table row for role and animation, then either shows the part already
 * kept in _reloadItemMap or loads it and fastens it to the row's bone. DestroyReloadItem removes
 * the parts and empties the map, so later calls load afresh.
 */
#include "town/entity/ModelReloadModule.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRolereloading.h"
#include "frame/asset/AssetUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "town/entity/LiveObject.h"
#include "town/entity/TownAssets.h"

namespace Orvik
{
// Tells loads still under way that the module is gone. Parts already loaded are not destroyed
// here; that takes DestroyReloadItem.
ModelReloadModule::~ModelReloadModule()
{
    *_alive = nullptr;
}

void ModelReloadModule::CheckModelReloading(const std::string& animationName)
{
    for (auto& [name, part] : _reloadItemMap)
        if (Platform::SceneObject* o = LiveObject(part)) o->SetActive(false);
    const DRRolereloading* row = DataTableUtility::GetDRRolereloadingById(_nRoleId, animationName);
    // An animation without a row plays with all parts hidden.
    if (row == nullptr) return;
    const std::string partName = row->ReloadingPrefabName();
    if (auto it = _reloadItemMap.find(partName); it != _reloadItemMap.end())
    {
        if (Platform::SceneObject* o = LiveObject(it->second)) o->SetActive(true);
        return;
    }
    const std::string path = AssetUtility::GetNpcPrefab(partName);
    if (path.empty()) return;
    const std::string bone = row->BoneName();
    std::weak_ptr<ModelReloadModule*> alive = _alive;
    TownAssets::Instantiate(path, -1,
                            [alive, partName, bone](Platform::SceneObject* part)
                            {
                                auto self = alive.lock();
                                Platform::SceneObject* model = self && *self ? LiveObject((*self)->_modelGo) : nullptr;
                                if (part == nullptr) return;
                                // The module or its model went away during the load, so the new
                                // part has no carrier and is destroyed.
                                if (model == nullptr)
                                {
                                    part->GetEngine().Destroy(part);
                                    return;
                                }
                                auto& map = (*self)->_reloadItemMap;
                                // Two calls for the same part can both start a load before either
                                // ends. The first to arrive is kept; the later copy is destroyed
                                // and the kept one shown.
                                if (auto it = map.find(partName); it != map.end())
                                {
                                    part->GetEngine().Destroy(part);
                                    if (Platform::SceneObject* o = LiveObject(it->second)) o->SetActive(true);
                                    return;
                                }
                                map[partName] = part->Id();
                                part->SetLayerRecursively(model->Layer());
                                if (Platform::SceneObject* carrier = model->FindDeep(bone))
                                {
                                    part->SetParent(carrier, false);
                                    // Zeroing the local values after parenting sets the part
                                    // exactly on its bone.
                                    part->SetLocalPosition({});
                                    part->SetLocalScale({1, 1, 1});
                                    part->SetLocalEulerAngles({});
                                }
                            });
}

void ModelReloadModule::DestroyReloadItem()
{
    for (auto& [name, part] : _reloadItemMap)
        if (Platform::SceneObject* o = LiveObject(part)) o->GetEngine().DestroyImmediate(o);
    _reloadItemMap.clear();
}

} // namespace Orvik
