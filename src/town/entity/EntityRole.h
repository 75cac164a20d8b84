#pragma once
// A walking character: its model loaded by role, drawn on a plane on the map (layer 10),
// placed at the leading actor position (the protagonist) or its born room point, facing a
// random whole degree, and kept busy by its behaviour control one frame after it loaded.

#include "platform/engine/Math.h"
#include "town/entity/EntityBase.h"
#include "town/entity/Map3DPlaneRender.h"
#include "town/entity/ModelReloadModule.h"
#include "town/npc/ActionControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik
{
class DRRole;

// The character record handed over by the map root and by cutscenes.
struct RoleRecord
{
    int nRoleConfigId = 0;
    std::string strRoleUid;
    Platform::Vector3 roleDefaultPos;
    Platform::Vector3 roleDefaultAngle;
};

class EntityRole final : public EntityGameObject, public IActionOwner
{
public:
    using LoadEnd = std::function<void(Platform::SceneObject*)>;
    EntityRole() : EntityGameObject(eEntityType::Role) {}
    ~EntityRole() override;

    void BuildEntity(const RoleRecord& data, LoadEnd loadEnd = {});
    void Tick(float fTime) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void Reset(bool resetpos);
    void RefreshExportRoleData(const RoleRecord& data);

    // IActionOwner
    Platform::SceneObject* Model2dGo() const override { return _planeRenderLogic.Model2dGo(); }
    Platform::SceneObject* ModelRotateGo() const override { return _planeRenderLogic.ModelRotateGo(); }
    void SetModelRotate(Platform::Vector3 euler) override { _planeRenderLogic.SetModelRotate(euler); }
    void RefreshExportRoleData(Platform::Vector3 pos, Platform::Vector3 angle) override;

    const DRRole* RoleConfig() const { return _roleConfig; }
    const RoleRecord& RoleData() const { return _roleData; }
    Map3DPlaneRender& PlaneRenderLogic() { return _planeRenderLogic; }
    ModelReloadModule* ReloadModule() const { return _reloadModule.get(); }
    ActionControl* Behaviour() const { return _actionControl.get(); }

private:
    void LoadedCallBack(Platform::SceneObject* model);
    void RoleShaderHandler(Platform::SceneObject& model);
    void Role2DHandler(Platform::SceneObject& model);

    RoleRecord _roleData;
    const DRRole* _roleConfig = nullptr;
    LoadEnd _entityLoadEndCallBack;
    Map3DPlaneRender _planeRenderLogic;
    std::unique_ptr<ModelReloadModule> _reloadModule;
    std::unique_ptr<ActionControl> _actionControl;
    Town::LogicRoomPoint* _bornPoint = nullptr;
    bool _shown = false;
    std::shared_ptr<EntityRole*> _alive = std::make_shared<EntityRole*>(this);
};

} // namespace Orvik
