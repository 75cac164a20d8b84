/*
 * Carries out a cutscene runner's requests on the live town. The methods forward to singletons,
 * static helpers or framework components looked up at the moment of the call, and the class
 * declares no fields of its own. A component found through one of the Has lookups may be absent;
 * the call then does nothing or answers with none. Story characters also get a mark for the world
 * dump: AddActor puts it on, and DramaPlayeEnd takes it off before the map gets its own end call.
 */
#include "cutscene/runner/TownCinemaStage.h"

#include "cutscene/runner/DramaHelper.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "player/UserInfoModel.h"
#include "town/camera/CameraComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/entity/EntityRole.h"
#include "town/map/BigMapRoot.h"
#include "town/npc/ActorMove.h"
#include "town/path/FindPathThread.h"
#include "ui/core/UGUIComponent.h"

#include <memory>

namespace Drama
{

void TownCinemaStage::ClearLastSceneWindow()
{
    if (Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI()) ui->ClearLastSceneWindow();
}

void TownCinemaStage::LoadDramaData(const std::string& name, std::function<void(std::optional<std::string>)> done)
{
    const std::string path = Orvik::AssetUtility::GetDramaDataAsset(name); // empty when the name is refused
    Platform::ResourceComponent* resources = Orvik::Framework::HasResource();
    // A refused name or an absent loader is answered at once, so done can run before LoadDramaData
    // returns.
    if (path.empty() || resources == nullptr)
    {
        done(std::nullopt);
        return;
    }
    // One of the two callbacks runs; both share the one completion.
    auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    // The callbacks capture the shared completion and not this, so the stage object need not
    // outlive the load.
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [shared](const std::string& assetName, Platform::Asset* asset, float, Platform::UserData)
    {
        // Stays unset when the loader hands over a null asset; an empty asset gives an empty
        // string instead, so the caller can tell the two apart.
        std::optional<std::string> bytes;
        if (asset != nullptr)
        {
            const auto& raw = asset->Bytes();
            bytes.emplace(raw.begin(), raw.end());
        }
        // Unloading comes after the copy above, because raw may refer to the asset's own storage.
        // The loader is looked up again, as it may be gone by the time the callback runs.
        if (Platform::ResourceComponent* res = Orvik::Framework::HasResource()) res->UnloadAsset(assetName);
        (*shared)(std::move(bytes));
    };
    callbacks.failure = [shared](const std::string&, Platform::LoadResourceStatus, const std::string& error,
                                 Platform::UserData) { (*shared)(std::nullopt); };
    resources->LoadAsset(path, 0, Platform::AssetKind::Text, std::move(callbacks));
}

void TownCinemaStage::PausePathWorker(bool pause)
{
    Orvik::Town::FindPathThreadDefine::OnActionPause().Invoke(pause);
}

void TownCinemaStage::HideTownRoles()
{
    Orvik::CharacterMove::ClearMoveActor();
    Orvik::Town::BigMapRoot& map = Orvik::Town::BigMapRoot::Instance();
    map.RoleEntityHide();
    map.ReleaseAllRoomPoint();
}

void TownCinemaStage::AddActor(const ExportRoleData& role)
{
    const int32_t id = role.nRoleConfigId;
    const Platform::Vector3 placed = role.roleDefaultPos;
    // The position and id are captured by value: role is only a reference and may no longer exist
    // when the map calls back.
    Orvik::Town::BigMapRoot::Instance().AddEntityNpc(role, [id, placed](Platform::SceneObject*, const std::string&)
                                                     { MarkStoryActor(id, placed); });
    // Covers a character whose flat plane exists already. If there is none yet, this call finds
    // nothing and the marking is left to the callback. When both find the plane they write the
    // same values.
    MarkStoryActor(id, placed);
}

void MarkStoryActor(int32_t configId, Platform::Vector3 placed)
{
    // The town draws a character by its flat plane, not by its model.
    Orvik::Town::ITownRoleEntity* entity = Orvik::Town::BigMapRoot::Instance().GetRoleEntity(configId);
    // Any link of this chain may be missing while the figure is not built, and the function then
    // returns without marking.
    Orvik::EntityRole* role = entity != nullptr ? entity->Role() : nullptr;
    Platform::SceneObject* actor = role != nullptr ? role->Model2dGo() : nullptr;
    if (actor == nullptr) return;
    // Reusing a mark that is already there keeps one per plane, so a later call just overwrites
    // its position.
    auto* mark = actor->GetOrAddComponent<Platform::WorldDumpMark>();
    mark->kind = "actor";
    mark->id = std::to_string(configId);
    mark->placed = placed;
}

bool TownCinemaStage::HasFurnitureGo(int32_t furnitureId) const
{
    return Orvik::Town::BigMapRoot::Instance().GetFurnitureGo(furnitureId) != nullptr;
}

bool TownCinemaStage::CaleCinemaRoleLoaded(const std::vector<ExportRoleData>& roles) const
{
    return Orvik::Town::BigMapRoot::Instance().CaleCinemaRoleLoaded(roles);
}

void TownCinemaStage::DramaPlayeEnd(const std::vector<int32_t>& actorIds, int32_t taskId, const std::string& name)
{
    // Back in the town the characters are no story's actors.
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        // The marks are gathered first and removed afterwards, so the search is over before the
        // components change. Marks of another kind stay.
        std::vector<Platform::WorldDumpMark*> marks;
        engine->FindComponentsOfType(marks, true);
        for (Platform::WorldDumpMark* mark : marks)
            if (mark->kind == "actor") mark->Object()->RemoveComponent(mark);
    }
    Orvik::Town::BigMapRoot::Instance().DramaPlayeEnd(actorIds, taskId, name);
}

void TownCinemaStage::SetCameraMove(bool move)
{
    if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
        events->Fire(this, Orvik::CameraMoveEventArgs::Create(move));
}

std::optional<float> TownCinemaStage::CameraSize() const
{
    // A missing component and a missing main camera give the same answer, nullopt, which can't be
    // mistaken for a size.
    Orvik::CameraComponent* camera = Orvik::Framework::HasCamera();
    Platform::Camera* main = camera ? camera->MainCamera() : nullptr;
    if (main == nullptr) return std::nullopt;
    return main->OrthographicSize();
}

void TownCinemaStage::SetCameraSize(float size)
{
    Orvik::CameraComponent* camera = Orvik::Framework::HasCamera();
    // Without a camera the size is dropped; it is not kept for one that appears later.
    if (Platform::Camera* main = camera ? camera->MainCamera() : nullptr) main->SetOrthographicSize(size);
}

float TownCinemaStage::CameraDefaultSize() const
{
    return DramaHelper::CaleCameraDefaultSize();
}

void TownCinemaStage::CameraScaleUpdate()
{
    DramaHelper::Instance().CameraScaleUpdate();
}

void TownCinemaStage::SetEnterDrama()
{
    // Only raises the flag; nothing in this class lowers it again.
    Orvik::UserInfoModel::Instance().isEnterDrama = true;
}

double TownCinemaStage::EngineTime() const
{
    return Platform::Time::TimeSinceStart();
}

} // namespace Drama
