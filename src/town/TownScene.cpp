/*
 * Connects the town's parts through tables of callbacks. InstallTownScene fills the tables for the
 * whole game and gives EnterMap and ExitMap to the entity factory. EnterMap fills the tables for
 * characters and entities, joins the path hub and starts a frame pump; ExitMap takes the hub
 * handlers and the pump away. Small adapter classes put furniture, walls and characters behind the
 * interfaces the map root works with. Path results carry a role id, which BehaviourOf turns into
 * the character's action control. Callbacks that need the map root, the camera or the interface
 * look it up when called and keep no pointer to it.
 */
#include "town/TownScene.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/core/Framework.h"
#include "frame/events/DramaEvents.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineRandom.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Render.h"
#include "platform/engine/RunChance.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "town/camera/CameraComponent.h"
#include "town/entity/EntityFurniture.h"
#include "town/entity/EntityRole.h"
#include "town/entity/EntityWall.h"
#include "town/entity/EntityWorld.h"
#include "town/entity/TownAssets.h"
#include "town/furniture/DramaHelper.h"
#include "town/furniture/FurnitureChangeLogic.h"
#include "town/furniture/FurnitureChangeUIPresenter.h"
#include "town/map/BigMapRoot.h"
#include "town/map/PlaceholderEntities.h"
#include "town/map/TownEntity.h"
#include "town/npc/ActorMove.h"
#include "town/npc/NpcWorld.h"
#include "town/path/FindPathThread.h"
#include "town/path/PathRoot.h"
#include "ui/core/UGUIComponent.h"
#include "ui/effect/UI3DEffect.h"

#include <random>

namespace Orvik::Town
{
namespace
{
// Written by InstallTownScene. chatBubble is read again at each map entry, skinList and townHud
// only during the install.
TownSceneHooks g_Hooks;

// Both ends can come up: RandomRange(2, 5) asks for one of 4 values and adds 2. An empty or
// reversed range gives lo without a draw, so the random sequence does not move.
int RandomRange(int lo, int hi)
{
    return hi <= lo ? lo : lo + TownSeams::Random(hi - lo + 1);
}

// The entity's load report, passed on under the name the scene knows it by.
auto LoadedAs(EntityLoadedCallback loaded, std::string name)
{
    // The lambda owns the callback and the name, so a load that ends after the constructor has
    // returned does not depend on the map data it was built from.
    return [loaded = std::move(loaded), name = std::move(name)](Platform::SceneObject* object)
    {
        if (loaded) loaded(object, name);
    };
}

class FurnitureEntity final : public ITownEntity
{
public:
    FurnitureEntity(const MapFurnitureData& data, EntityLoadedCallback loaded)
    {
        m_Entity.BuildEntity(data, LoadedAs(std::move(loaded), data.FurnitureName));
    }
    void Show() override { m_Entity.Show(); }
    void Hide() override { m_Entity.Hide(); }
    void Destroy() override { m_Entity.Destroy(); }
    Platform::SceneObject* EntityGo() const override { return m_Entity.EntityGo(); }
    // A piece without roof control has no roof to hide and answers true, the same as one whose
    // roof is hidden. A caller cannot tell the two apart from this answer.
    bool IsRoofHidden() const override
    {
        return m_Entity.RoofControl() == nullptr || m_Entity.RoofControl()->bRoofHide();
    }
    EntityFurniture& Entity() { return m_Entity; }
    EntityFurniture* Furniture() override { return &m_Entity; }

private:
    EntityFurniture m_Entity;
};

class WallEntity final : public ITownEntity
{
public:
    WallEntity(const MapWallData& data, EntityLoadedCallback loaded)
    {
        m_Entity.BuildEntity(data, LoadedAs(std::move(loaded), data.WallItemPrefabName));
    }
    void Show() override { m_Entity.Show(); }
    void Hide() override { m_Entity.Hide(); }
    void Destroy() override { m_Entity.Destroy(); }
    Platform::SceneObject* EntityGo() const override { return m_Entity.EntityGo(); }

private:
    EntityWall m_Entity;
};

class RoleEntity final : public ITownRoleEntity
{
public:
    RoleEntity(const ExportRoleData& data, EntityLoadedCallback loaded) : m_RoleId(data.nRoleConfigId)
    {
        // Only these four fields come from the exported data; the rest of the record keeps its
        // defaults.
        RoleRecord record;
        record.nRoleConfigId = data.nRoleConfigId;
        record.strRoleUid = data.strRoleUid;
        record.roleDefaultPos = data.roleDefaultPos;
        record.roleDefaultAngle = data.roleDefaultAngle;
        // The load of role 7 is reported as "3D_RoleId_7", a name built from the config id and not
        // from the role's uid.
        m_Entity.BuildEntity(record, LoadedAs(std::move(loaded), "3D_RoleId_" + std::to_string(data.nRoleConfigId)));
    }
    void Show() override { m_Entity.Show(); }
    void Hide() override { m_Entity.Hide(); }
    void Destroy() override { m_Entity.Destroy(); }
    void Tick(float seconds) override { m_Entity.Tick(seconds); }
    Platform::SceneObject* EntityGo() const override { return m_Entity.EntityGo(); }
    int32_t RoleId() const override { return m_RoleId; }
    void Reset(bool newBornPoint) override { m_Entity.Reset(newBornPoint); }
    void RefreshExportRoleData(const ExportRoleData& data) override
    {
        m_Entity.RefreshExportRoleData(data.roleDefaultPos, data.roleDefaultAngle);
    }
    // Gives the position of the flat model, which is a different object from EntityGo. Empty as
    // long as that model does not exist, so a caller has to check before using it.
    std::optional<Platform::Vector3> ModelPosition() const override
    {
        Platform::SceneObject* plane = m_Entity.Model2dGo();
        if (plane == nullptr) return std::nullopt;
        return plane->Position();
    }
    EntityRole& Entity() { return m_Entity; }
    EntityRole* Role() override { return &m_Entity; }

private:
    int32_t m_RoleId = 0;
    EntityRole m_Entity;
};

// Null when the role has no entity, when its entity is of another class, or when it has no
// behaviour. The callers need the check because a path result can arrive after its character has
// been removed.
ActionControl* BehaviourOf(int roleId)
{
    auto* role = dynamic_cast<RoleEntity*>(BigMapRoot::Instance().GetRoleEntity(roleId));
    return role != nullptr ? role->Entity().Behaviour() : nullptr;
}

void OnPathResult(int32_t roleId, const std::optional<PathNodeList>& nodes, float speed)
{
    ActionControl* behaviour = BehaviourOf(roleId);
    if (behaviour == nullptr) return;
    // A search without a result is passed on as an empty optional, so the behaviour hears of it
    // too and is not left waiting for an answer.
    std::optional<std::vector<Platform::Vector3>> points;
    if (nodes) points = PathRoot::ConverNodeToV3(*nodes);
    behaviour->OnActionFindPathCallBack(roleId, points, speed);
}

void OnTimedPath(int32_t roleId, const PathNodeList& nodes, const std::vector<float>& durations)
{
    if (ActionControl* behaviour = BehaviourOf(roleId))
        behaviour->OnActionFindPathTimeMoveCallBack(roleId, PathRoot::ConverNodeToV3(nodes), durations);
}

// A task of an earlier chapter counts as done without a look at the task itself. With the player
// in chapter 5, a task of chapter 4 gives true at once, while one of chapter 5 or 6 needs
// IsTaskFinished. An unknown task and one with chapter -1 give false, the latter even if it is
// finished.
bool TaskCondition(int taskId)
{
    const DRTask* task = DataTableUtility::GetTaskConfigById(taskId);
    if (task == nullptr || task->ChapterID() == -1) return false;
    return task->ChapterID() < TownSeams::ChapterId() || TownSeams::IsTaskFinished(taskId);
}

void AnimatorPlay(Platform::Animator* animator, int roleId, const std::string& name)
{
    if (name.empty()) return;
    // Comes before the animator check, so the reload module hears of the new animation even when
    // there is no animator to play it.
    if (auto* role = dynamic_cast<RoleEntity*>(BigMapRoot::Instance().GetRoleEntity(roleId)))
        if (ModelReloadModule* reload = role->Entity().ReloadModule()) reload->CheckModelReloading(name);
    if (animator == nullptr) return;
    const auto& table = BigMapRoot::Instance().AnimationInfoValue().AnimationInfoMap;
    // The parameter is written only when its value changes. A name that the table lacks leaves the
    // parameter alone and is still played by name below.
    if (auto it = table.find(name); it != table.end() && animator->GetInteger("AnimationParam") != it->second)
        animator->SetInteger("AnimationParam", it->second);
    // The stand-in animator plays states by name.
    animator->Play(name, 0, 0.0f);
}

NpcWorld MakeNpcWorld()
{
    NpcWorld world;
    world.cinemaRunning = [] { return CinemaRunStateNow::IsPlaying(); };
    world.firstEnterMap = [] { return BigMapRoot::Instance().FirstEnterMap(); };
    world.clearFirstEnterMap = [] { BigMapRoot::Instance().SetFirstEnterMap(false); };
    world.haveWaittingNpc = [] { return BigMapRoot::Instance().HaveWaittingNpc(); };
    // Later: the character asks for its own removal from inside its tick.
    world.destroyEntityNpc = [](int roleId)
    {
        // The lambda keeps the id and not a pointer: by the next frame the character may already
        // be gone, and then the lookup finds nothing and nothing is destroyed.
        TimerMgr::NextFrame(
            [roleId]
            {
                BigMapRoot& root = BigMapRoot::Instance();
                if (LogicNpc* npc = root.GetLogicNpcById(roleId)) root.DestroyEntityNpc(*npc);
            });
    };
    world.caleDestroyRoomPoint = [](float x, float y) { return BigMapRoot::Instance().CaleDestroyRoomPoint(x, y); };
    world.randomDestroyRoomPoint = [] { return BigMapRoot::Instance().RandomDestroyRoomPoint(); };
    world.getPathPointByNpc = [](const DRRole& role) { return BigMapRoot::Instance().GetPathPointByNpc(role.Id()); };
    world.getBornPointByNpcId = [](int roleId) { return BigMapRoot::Instance().GetBornPointByNpcId(roleId); };
    world.bornRoomId = [](int roleId)
    {
        // -1 stands for a character the map does not know, so a caller must not take the result
        // for a room without checking.
        LogicNpc* npc = BigMapRoot::Instance().GetLogicNpcById(roleId);
        return npc != nullptr ? npc->BornRoomId(TownSeams::DownloadComplete()) : -1;
    };
    world.releaseRoomPoint = [](int room, int point) { BigMapRoot::Instance().ReleaseRoomPoint(room, point); };
    world.calePointInRoof = [](Platform::Vector3 p) { return BigMapRoot::Instance().CalePointInRoof(p); };
    world.getRoofHideState = [] { return BigMapRoot::Instance().GetRoofHideState(); };
    world.isCameraVisible = [](Platform::Vector3 p)
    {
        CameraComponent* camera = Framework::HasCamera();
        return camera != nullptr && camera->IsCameraVisible(p);
    };
    // True means only that the search was handed to the hub, not that a way exists. The result
    // comes back later through OnPathResult under the same roleId. False means that nobody serves
    // the hub and no answer will follow.
    world.findWay = [](Platform::Vector3 from, Platform::Vector3 to, int roleId, float speed)
    {
        auto& hub = FindPathThreadDefine::OnActionFindWay();
        if (!hub.IsSet()) return false;
        PathRoot& path = PathRoot::Instance();
        hub.Invoke(path.GetNode(from), path.GetNode(to), roleId, speed);
        return true;
    };
    world.animatorPlay = AnimatorPlay;
    world.languageValue = [](const std::string& key)
    {
        Platform::LocalizationComponent* text = Framework::HasLocalization();
        // Without a localization component the key itself is shown in place of the text.
        return text != nullptr ? text->GetString(key) : key;
    };
    world.getChatDlg = g_Hooks.chatBubble;
    world.random = RandomRange;
    return world;
}

EntityWorld MakeEntityWorld()
{
    EntityWorld world;
    world.addTreeObject = [](Platform::SceneObject& o) { BigMapRoot::Instance().AddTreeObject(o); };
    world.getEntityWdMutual = [](const std::string& name) { return BigMapRoot::GetEntityWdMutual(name); };
    world.leadingActorV3 = [] { return BigMapRoot::Instance().LeadingActorV3(); };
    world.getBornPointByNpcId = [](int roleId) { return BigMapRoot::Instance().GetBornPointByNpcId(roleId); };
    world.random = RandomRange;
    return world;
}

// The touch began on an interface element (a button, a panel, its mask), which takes it
// instead of the town.
bool PointerOverInterface()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && engine->Pointer().PressOverUi();
}

// The town camera may be moved: the town main screen is the only open panel, or the
// cutscene preview screen is open.
bool PanelsAllowCamera()
{
    UGUIComponent* ui = Framework::HasUGUI();
    // The count covers every open panel: the main screen with one more panel makes 2, and the
    // camera is held. The preview screen allows the camera whatever the count is.
    return ui != nullptr && ((ui->IsOpenView(UIName::TownMainUI) && ui->GetOpenUICount() == 1) ||
                             ui->IsOpenView(UIName::DramaPreviewUI));
}

bool PanelLayerBusy()
{
    // Looks at the Panel layer alone. The town main screen is opened in the UI layer, so it does
    // not make this true.
    UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr && ui->GetOpenUICount(UIConfig::UILayer::Panel) > 0;
}

// The town's own draws, apart from the engine's (the boards' stay as they are): seeded the same
// way in every headless run, so a headless town places its characters alike each time.
Platform::EngineRandom g_TownDraws;
bool g_TownSeeded = false;

int32_t TownRandom(int32_t count)
{
    // Seeded at the first draw and not at the install, which only clears the flag. Characters and
    // entities draw from this one sequence through RandomRange, so one more draw anywhere shifts
    // all the later ones, in a headless run as well.
    if (!g_TownSeeded)
    {
        // The mask keeps the low 31 bits, so the seed is never negative after the cast: low bits
        // of 0xFFFFFFFF become 2147483647 and not -1.
        g_TownDraws.InitState(static_cast<int32_t>(Platform::RunChance::Current().Draw("town") & 0x7FFFFFFF));
        g_TownSeeded = true;
    }
    // A count of 1 or less has one possible answer, 0, and uses up no draw.
    return count <= 1 ? 0 : g_TownDraws.Range(0, count);
}

// The town's single-slot setters, beside its tables.
void ListTownTables(std::vector<Platform::SeamSlot>& out)
{
    // These setters have no table of their own to register, so each is listed by name with its
    // state at the moment the audit asks.
    out.push_back({"TownAssets", "loader", TownAssets::HasLoader()});
    out.push_back({"TownTaskCondition", "check", TownTaskCondition::IsSet()});
    out.push_back({"DramaHelper", "furnitureGoLookup", DramaHelper::HasFurnitureGoLookup()});
    out.push_back({"DramaHelper", "pictureChangeDecoder", DramaHelper::HasPictureChangeDecoder()});
}

// The camera is held over the town's tile diamond.
void HoldCameraOverMap()
{
    CameraComponent* camera = Framework::HasCamera();
    if (camera == nullptr) return;
    // The bounds are read from the map's data, so this has to run once that data is in, as it is
    // at map entry. They stay tile coordinates, and the origin and cell size go along with them.
    const MapTileData& tiles = BigMapRoot::Instance().MapInfoData().TileData;
    CameraMapArea area;
    area.origin = TownTileLayout::Origin;
    area.cellSize = TownTileLayout::CellSize;
    area.minX = tiles.TileMapMinX;
    area.maxX = tiles.TileMapMaxX;
    area.minY = tiles.TileMapMinY;
    area.maxY = tiles.TileMapMaxY;
    camera->SetMapArea(area);
}

} // namespace

uint32_t MapCameraCullingMask(uint32_t mask)
{
    // Layer 25 holds a furniture skeleton out of view for the moment before its first pose.
    constexpr int furnitureHideLayer = 25;
    // Each term clears one bit and leaves the others: for layer 25, 0xFFFFFFFF becomes 0xFDFFFFFF.
    // Clearing a bit twice changes nothing, which matters because EnterMap puts the lens's present
    // mask through here at every entry.
    mask &= ~(1u << ModelToPlaneRendererDefine::nRtShowRenderLayer) & ~(1u << furnitureHideLayer);
    return SceneCameraMask(mask);
}

namespace
{
// 0 means that no pump runs; EnterMap and ExitMap both decide by it.
RoutineHandle g_Pump = 0;
// Only the address counts, so Add and Remove must use this same variable; the value is not read.
const int g_PathOwner = 0; // identity of this wiring on the path hub

void EnterMap()
{
    // The character models stand far above the map for their render cameras only.
    if (CameraComponent* camera = Framework::HasCamera())
        if (Platform::Camera* lens = camera->MainCamera())
            lens->SetCullingMask(MapCameraCullingMask(lens->CullingMask()));
    NpcWorld::Set(MakeNpcWorld());
    EntityWorld::Set(MakeEntityWorld());
    // Filled at each entry into the town.
    Platform::SeamAudit::RegisterTable([]() -> const NpcWorld& { return NpcWorld::Current(); });
    Platform::SeamAudit::RegisterTable([]() -> const EntityWorld& { return EntityWorld::Current(); });
    // Comes after both tables are set and registered; an earlier check would not see the callbacks
    // of this entry.
    Platform::SeamAudit::Check("town entry");
    HoldCameraOverMap();
    // The fixed frame clock of a run without a window waits for the path worker's passes.
    if (Platform::Engine* engine = Platform::Engine::Current())
        FindPathThread::Instance().SetLockstep(engine->IsHeadless());
    // Removing before adding keeps one handler per hub even if the town is entered twice without
    // an exit. A second handler would give a character the same path result twice.
    FindPathThreadDefine::OnActionFindPathCallBack().Remove(&g_PathOwner);
    FindPathThreadDefine::OnActionFindPathTimeMoveCallBack().Remove(&g_PathOwner);
    FindPathThreadDefine::OnActionFindPathCallBack().Add(&g_PathOwner, OnPathResult);
    FindPathThreadDefine::OnActionFindPathTimeMoveCallBack().Add(&g_PathOwner, OnTimedPath);
    if (g_Pump == 0)
        g_Pump = TimerMgr::LoopFrames(
            []
            {
                // Looked up on every run of the pump, since the instance may not exist yet or may
                // be gone.
                if (ActorMoveUpdate* pump = ActorMoveUpdate::Instance()) pump->Tick();
            });
    FurnitureChangeLogic::Instance().Init();
}

// Begins with the skin logic, which EnterMap starts last, and ends with the hub and the pump.
// NpcWorld and EntityWorld keep their callbacks after the exit, until the next entry replaces
// them.
void ExitMap()
{
    FurnitureChangeLogic::Instance().Exit();
    CharacterMove::ClearMoveActor();
    ModelToPlaneRendererMgr::Instance().Destroy();
    FindPathThreadDefine::OnActionFindPathCallBack().Remove(&g_PathOwner);
    FindPathThreadDefine::OnActionFindPathTimeMoveCallBack().Remove(&g_PathOwner);
    if (g_Pump != 0) TimerMgr::Stop(g_Pump);
    // Without this reset the next EnterMap would take the stopped pump for a running one and start
    // none, and ActorMoveUpdate would no longer tick.
    g_Pump = 0;
}
} // namespace

// Has to run before the town is entered, because the map root reaches EnterMap, ExitMap and the
// entity makers through the factory installed here.
void InstallTownScene(TownSceneHooks hooks)
{
    // After this move the parameter can no longer be relied on, so the code below reads the hooks
    // from g_Hooks.
    g_Hooks = std::move(hooks);
    // The audit gets a function that returns the live table and not a copy, so a later check sees
    // what the table holds at that time.
    Platform::SeamAudit::RegisterTable([]() -> const TownSceneHooks& { return g_Hooks; });
    g_TownSeeded = false; // a new game draws its town afresh
    TownEntityFactory factory;
    factory.makeTile =
        Platform::StandIn("TownEntityFactory.makeTile", "no tile art: the tile map is drawn cell by cell",
                          [](const MapInfo& info) { return MakePlaceholderTile(info); });
    // The load callback is moved through to the entity, whose constructor already starts the
    // build. The same holds for walls and roles.
    factory.makeFurniture = [](const MapFurnitureData& data, EntityLoadedCallback loaded)
    { return std::make_unique<FurnitureEntity>(data, std::move(loaded)); };
    factory.makeWall = [](const MapWallData& data, EntityLoadedCallback loaded)
    { return std::make_unique<WallEntity>(data, std::move(loaded)); };
    factory.makeRole = [](const ExportRoleData& data, EntityLoadedCallback loaded)
    { return std::make_unique<RoleEntity>(data, std::move(loaded)); };
    factory.onEnterMap = EnterMap;
    factory.onExitMap = ExitMap;
    TownEntityFactory::Install(std::move(factory));
    TownAssets::SetLoader(Platform::StandIn("TownAssets.loader",
                                            "no town art: each template is a labelled placeholder shape",
                                            [](const std::string& path, int priority, TownAssets::Done done)
                                            { TownAssets::LoadPlaceholder(path, priority, std::move(done)); }));
    // Starts from the table in force and changes five entries, so entries set elsewhere, such as
    // those behind the guide and chapter questions, stay. A table built from nothing would drop
    // them.
    TownSeams town = TownSeams::Current();
    town.downloadComplete = [] { return UpdateManager::Instance().IsComplete(); };
    town.random = TownRandom;
    town.isCameraVisible = [](Platform::Vector3 world)
    {
        CameraComponent* camera = Framework::HasCamera();
        return camera != nullptr && camera->IsCameraVisible(world);
    };
    town.isAssetReady = [](const std::string& path) { return UpdateManager::IsAssetReady(path); };
    // ProcedureTown calls this when the main screen opens at the start of a visit, and skips it
    // when it is not set.
    town.reportEnterServer = [] { UserInfoModel::Instance().ReportEnterServer(); };
    TownSeams::Install(std::move(town));
    TownTaskCondition::Set(TaskCondition);
    DramaHelper::SetFurnitureGoLookup([](int id) { return BigMapRoot::Instance().GetFurnitureGo(id); });
    CameraComponent::Seams camera;
    // The camera and the furniture skins get the same test, so they agree on whether a touch
    // belongs to the interface.
    camera.pointerOverUi = PointerOverInterface;
    camera.panelsAllowControl = PanelsAllowCamera;
    camera.panelLayerBusy = PanelLayerBusy;
    CameraComponent::SetSeams(std::move(camera));
    // Built from the defaults and put in as a whole, as the camera's table is, so an entry not set
    // here is left at its default.
    FurnitureChangeLogic::Seams skins;
    skins.pointerOverUi = PointerOverInterface;
    skins.cinemaRunning = [] { return CinemaRunStateNow::IsPlaying(); };
    skins.roofHidden = [] { return BigMapRoot::Instance().GetRoofHideState(); };
    skins.furnitureInWD = [](int id) { return BigMapRoot::CaleFurnitureInWD(id); };
    skins.skinList = g_Hooks.skinList;
    skins.mainUiOpera = g_Hooks.townHud;
    FurnitureChangeLogic::SetSeams(std::move(skins));
    FurnitureChangeUIPresenter::Register();
    Platform::SeamAudit::RegisterTable([]() -> const TownEntityFactory& { return TownEntityFactory::Current(); });
    Platform::SeamAudit::RegisterTable([]() -> const TownSeams& { return TownSeams::Current(); });
    Platform::SeamAudit::RegisterTable([]() -> const CameraComponent::Seams&
                                       { return CameraComponent::CurrentSeams(); });
    Platform::SeamAudit::RegisterTable([]() -> const FurnitureChangeLogic::Seams&
                                       { return FurnitureChangeLogic::CurrentSeams(); });
    Platform::SeamAudit::Register("town", ListTownTables);
}

} // namespace Orvik::Town
