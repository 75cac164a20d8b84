/*
 * Builds a walking character from a role record in two parts: a loaded model, and a separate flat
 * plane that shows its picture or skeleton on the map. BuildEntity starts the load, and
 * LoadedCallBack settles the starting place, builds the plane and, one frame later, the action
 * control that drives behaviour. Show and Hide may come before the art does, so the wanted
 * visibility is kept in a flag and applied once the objects exist. Tick advances the behaviour and
 * sorts the plane by its height on the map.
 */
#include "town/entity/EntityRole.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRole.h"
#include "frame/asset/AssetUtility.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDumpActors.h"
#include "platform/engine/WorldDumpMark.h"
#include "town/entity/EntityWorld.h"
#include "town/entity/LiveObject.h"
#include "town/entity/TownAssets.h"

#include <algorithm>

namespace Orvik
{
EntityRole::~EntityRole()
{
    *_alive = nullptr;
    // Callbacks still waiting see the nulled self pointer, so none of them enters a role that is
    // being torn down.
    Destroy();
}

void EntityRole::BuildEntity(const RoleRecord& data, LoadEnd loadEnd)
{
    _roleData = data;
    _properTypeControl.EntityId = data.nRoleConfigId;
    _properTypeControl.EntityUId = data.strRoleUid;
    _entityLoadEndCallBack = std::move(loadEnd);
    _roleConfig = DataTableUtility::GetRoleById(data.nRoleConfigId);
    // A rebuild must not carry over the born point of the earlier character.
    _bornPoint = nullptr;
    // Without a Role row there is no model to load: no behaviour either.
    if (_roleConfig == nullptr) return;
    const std::string path = AssetUtility::GetNpcPrefab(_roleConfig->ResName());
    if (path.empty()) return;
    // The load may finish after the role is gone. The callback then owns a model nobody else knows
    // of, which is why it destroys it itself.
    std::weak_ptr<EntityRole*> alive = _alive;
    const int roleId = data.nRoleConfigId;
    TownAssets::Instantiate(path, GetAssetPriority(),
                            [alive, roleId](Platform::SceneObject* model)
                            {
                                // If the art fails to load, the role stays without objects and the
                                // load-end callback is not run.
                                if (model == nullptr) return;
                                auto self = alive.lock();
                                if (!self || *self == nullptr)
                                {
                                    // Destroyed before its art arrived.
                                    model->GetEngine().Destroy(model);
                                    return;
                                }
                                model->SetName("3D_RoleId_" + std::to_string(roleId));
                                // Applies a Show or Hide that came while there was no model to
                                // switch.
                                model->SetActive((*self)->_shown);
                                (*self)->LoadedCallBack(model);
                            });
}

// The starting place must be settled before Role2DHandler, which passes position and angle on to
// the plane.
void EntityRole::LoadedCallBack(Platform::SceneObject* model)
{
    _entityGo = model->Id();
    RoleShaderHandler(*model);
    const EntityWorld& world = EntityWorld::Current();
    // A cutscene's actor (its record names the story's role) stands where the story puts it; a
    // town character starts at the lead's place or its born point, facing anywhere.
    if (_roleData.strRoleUid.empty())
    {
        // Type 1 takes the lead's place; other types look for a born point. Where neither source
        // answers, the position from the record stands.
        if (_roleConfig->Type() == 1)
        {
            if (SEAM(world, leadingActorV3).Ready()) _roleData.roleDefaultPos = world.leadingActorV3();
        }
        else if (SEAM(world, getBornPointByNpcId).Ready())
        {
            if (Town::LogicRoomPoint* born = world.getBornPointByNpcId(_roleData.nRoleConfigId))
            {
                _roleData.roleDefaultPos = {born->WorldX(), born->WorldY(), 0.0f};
                // Kept for the action control, which receives it on the next frame.
                _bornPoint = born;
            }
        }
        const int angle = SEAM(world, random).Or(0, 0, 359);
        _roleData.roleDefaultAngle = {0.0f, static_cast<float>(angle), 0.0f};
    }
    Role2DHandler(*model);
    _reloadModule = std::make_unique<ModelReloadModule>(_roleData.nRoleConfigId, model->Id());
    std::weak_ptr<EntityRole*> alive = _alive;
    // The role may be destroyed within that frame, so the self pointer is checked again before
    // anything is created.
    TimerMgr::NextFrame(
        [alive]
        {
            auto self = alive.lock();
            if (!self || *self == nullptr || (*self)->_roleConfig == nullptr) return;
            EntityRole& role = **self;
            role._actionControl = std::make_unique<ActionControl>();
            role._actionControl->Initial(role._roleData.nRoleConfigId, role._bornPoint, &role);
        });
    // Model and plane are ready at this point, but the action control is not: a Reset made from
    // this callback shows the role without starting an action.
    if (_entityLoadEndCallBack) _entityLoadEndCallBack(model);
}

// Hangs a shadow sprite under the model, so it moves and hides along with it.
void EntityRole::RoleShaderHandler(Platform::SceneObject& model)
{
    Platform::SceneObject* shadow = model.GetEngine().CreateObject("yingzi", &model);
    auto* sprite = shadow->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSprite(AssetUtility::GetOrvIcon("yingzi"));
    shadow->SetLayer(model.Layer());
    // Pets are recognised by the skin object inside the model, not by the config. A pet skin with
    // another name gets the larger, fully opaque shadow of the other characters until it is added
    // here.
    const bool pet = model.FindDeep("storynpc_pet_001_skin") != nullptr ||
                     model.FindDeep("storynpc_pet_002_skin") != nullptr ||
                     model.FindDeep("storynpc_pet_003_skin") != nullptr;
    shadow->SetLocalPosition(pet ? Platform::Vector3{0.308f, -0.308f, 0.57f}
                                 : Platform::Vector3{0.46f, -0.375f, -0.35f});
    shadow->SetEulerAngles({60.0f, 0.0f, 70.0f});
    const float scale = pet ? 0.3f : 0.4f;
    shadow->SetLocalScale({scale, scale, scale});
    sprite->SetColor({1, 1, 1, pet ? 0.6f : 1.0f});
}

void EntityRole::Role2DHandler(Platform::SceneObject& model)
{
    // The plane: a flat object whose child shows the character's picture (a placeholder
    // quad of the role here, standing in for its ninth of the render texture).
    Platform::Engine& engine = model.GetEngine();
    Platform::SceneObject* plane = engine.CreateObject("2D_RoleId_" + std::to_string(_roleData.nRoleConfigId));
    plane->SetTag(Platform::ActorTag); // the UI dump lists where each townsperson stands
    // ... and the screen rectangle its figure covers (a story marks its actors over this mark)
    auto* mark = plane->AddComponent<Platform::WorldDumpMark>();
    mark->kind = "villager";
    mark->id = std::to_string(_roleData.nRoleConfigId);
    Platform::SceneObject* quad = engine.CreateObject("Plane", plane);
    // A character with a skeleton moves as its animator plays (walk, talk, cheer ...).
    const std::string skeletonAsset = AssetUtility::GetNpcPrefab(_roleConfig->ResName());
    // The skeleton is looked up under the same path as the model; without one, a still picture is
    // used.
    if (engine.Motion().FindSkeleton(skeletonAsset) != nullptr)
    {
        auto* body = quad->AddComponent<Platform::SkeletonAnimation>();
        body->SetDataAsset(skeletonAsset);
        body->SetSortingLayerName("Base");
        // The loaded model stays the source of motion, and the skeleton on the plane copies what
        // its animator plays.
        body->FollowAnimator(model.GetComponentInChildren<Platform::Animator>(true));
    }
    else
    {
        auto* picture = quad->AddComponent<Platform::SpriteRenderer>();
        const std::string art = "Assets/GameMain/Map/Model/Prefab/" + _roleConfig->ResName() + ".png";
        picture->SetSprite(art);
        // The figure fits its slot at the picture's own proportions, its feet kept on the slot's
        // foot line; a picture of unknown size fills the slot.
        constexpr Platform::Vector2 slot{3.0f, 4.5f};
        Platform::Vector2 size = slot;
        if (Platform::IRenderer* renderer = engine.Renderer())
            if (const auto pixels = renderer->ImageSize(art); pixels && pixels->x > 0.0f && pixels->y > 0.0f)
            {
                // The smaller ratio wins, so neither side leaves the slot: 600 by 1200 pixels
                // gives min(0.005, 0.00375), hence 2.25 by 4.5.
                const float fit = std::min(slot.x / pixels->x, slot.y / pixels->y);
                size = Platform::Vector2{pixels->x * fit, pixels->y * fit};
            }
        picture->SetDrawSize(size);
        // A lower figure is moved down by half the missing height: at 3 by 3 the shift is -0.75,
        // and its lower edge at -0.75 - 1.5 = -2.25 matches that of the full slot.
        quad->SetLocalPosition(Platform::Vector3{0.0f, (size.y - slot.y) / 2.0f, 0.0f});
        picture->SetSortingLayerName("Base");
    }
    _planeRenderLogic.Initial(&model, plane, _roleData.nRoleConfigId);
    // A scale of zero or less in the row counts as not set and becomes 1.
    _planeRenderLogic.SetModelScale(_roleConfig->Scale() > 0.0f ? _roleConfig->Scale() : 1.0f);
    _planeRenderLogic.SetModelPosition(_roleData.roleDefaultPos);
    _planeRenderLogic.SetModelRotate(_roleData.roleDefaultAngle);
    // Comes after the quad is created, so that it gets the layer too.
    plane->SetLayerRecursively(10);
    // Needs the starting position set above, because the depth follows from the plane's y.
    TownDepth::Apply(*plane, plane->Position().y);
    plane->SetActive(_shown);
}

void EntityRole::Tick(float fTime)
{
    // Behaviour pauses once the model is gone, even if the control still exists.
    if (_actionControl && EntityGo() != nullptr) _actionControl->Tick(fTime);
    // A walker passes behind and in front of the furniture it walks by.
    if (Platform::SceneObject* plane = _planeRenderLogic.Model2dGo())
    {
        const auto* mark = plane->GetComponent<Platform::WorldDumpMark>();
        // Role2DHandler marks the plane as "villager"; the flag turns true only once the mark's
        // kind has been changed to "actor".
        TownDepth::Apply(*plane, plane->Position().y, mark != nullptr && mark->kind == "actor");
    }
}

void EntityRole::Show()
{
    _shown = true;
    if (Platform::SceneObject* model = EntityGo()) model->SetActive(true);
    if (Platform::SceneObject* plane = _planeRenderLogic.Model2dGo()) plane->SetActive(true);
}

void EntityRole::Hide()
{
    _shown = false;
    if (Platform::SceneObject* model = EntityGo()) model->SetActive(false);
    if (Platform::SceneObject* plane = _planeRenderLogic.Model2dGo()) plane->SetActive(false);
    // Show does not resume what is stopped here; Reset does, through ActionBegin.
    if (_actionControl) _actionControl->ActionStop();
}

void EntityRole::Reset(bool resetpos)
{
    Show();
    if (_actionControl) _actionControl->ActionBegin(resetpos);
}

// Takes only position and angle from the given record; the role keeps its own ids. Both are stored
// as well as passed to the plane logic, so the record agrees with what is shown.
void EntityRole::RefreshExportRoleData(const RoleRecord& data)
{
    _roleData.roleDefaultPos = data.roleDefaultPos;
    _roleData.roleDefaultAngle = data.roleDefaultAngle;
    _planeRenderLogic.SetModelPosition(data.roleDefaultPos);
    _planeRenderLogic.SetModelRotate(data.roleDefaultAngle);
}

void EntityRole::RefreshExportRoleData(Platform::Vector3 pos, Platform::Vector3 angle)
{
    // Starts from a copy of the present record, so both overloads share one path.
    RoleRecord record = _roleData;
    record.roleDefaultPos = pos;
    record.roleDefaultAngle = angle;
    RefreshExportRoleData(record);
}

void EntityRole::Destroy()
{
    // Behaviour ends first, as it was given this role's address and works on the objects destroyed
    // below.
    if (_actionControl)
    {
        _actionControl->Destroy();
        _actionControl.reset();
    }
    if (_reloadModule) _reloadModule->DestroyReloadItem();
    _reloadModule.reset();
    _planeRenderLogic.OnDestroy();
    // The plane was created without a parent, so destroying the model would not take it along.
    if (Platform::SceneObject* plane = _planeRenderLogic.Model2dGo()) plane->GetEngine().Destroy(plane);
    if (Platform::SceneObject* model = LiveObject(_entityGo)) model->GetEngine().Destroy(model);
    _entityGo = {};
}

} // namespace Orvik
