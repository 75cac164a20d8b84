#pragma once
// Swaps model parts of a character by animation: before a named animation plays, every part
// is hidden and the part of the Rolereloading row of that role and animation is shown,
// loaded and attached to its bone the first time.

#include "platform/engine/SceneObjectId.h"

#include <map>
#include <memory>
#include <string>

namespace Orvik
{

class ModelReloadModule
{
public:
    ModelReloadModule(int roleId, Platform::SceneObjectId model) : _nRoleId(roleId), _modelGo(model) {}
    ~ModelReloadModule();
    void CheckModelReloading(const std::string& animationName);
    void DestroyReloadItem();
    size_t PartCount() const { return _reloadItemMap.size(); }

private:
    int _nRoleId = 0;
    Platform::SceneObjectId _modelGo;
    std::map<std::string, Platform::SceneObjectId> _reloadItemMap;
    std::shared_ptr<ModelReloadModule*> _alive = std::make_shared<ModelReloadModule*>(this);
};

} // namespace Orvik
