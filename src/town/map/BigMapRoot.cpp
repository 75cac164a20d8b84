// The town's map root. Sections, in order (search for "---- name"):
//   set-up and visits           the map's data and rows, entering, ticking and leaving it
//   registries                  furniture and walls by id, the entities' factories
//   rooms and roster            room points, the shown room, the town's people and their places
//   shading, roofs, culling     room masks, shading, roofs and the scene's quad tree
//   staged loader               loading a room's furniture and entities before it shows
#include "town/map/BigMapRoot.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRAxis.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TileMap.h"
#include "platform/framework/DataTableComponent.h"
#include "town/camera/CameraComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/map/MapDefine.h"
#include "town/map/PlaceholderEntities.h"
#include "town/map/TownEvents.h"
#include "town/path/FindPathThread.h"
#include "town/path/PathRoot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Orvik::Town
{
using Platform::SceneObject;
using Platform::Vector3;

namespace
{
Platform::Camera* MainCamera()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? Platform::Camera::Main(*engine) : nullptr;
}

// World bounds of a renderer: its draw size (or one unit) around its position, scaled.
Platform::Bounds RendererBounds(const Platform::Renderer& renderer)
{
    const SceneObject* o = renderer.Object();
    const Vector3 scale = o->LossyScale();
    Platform::Vector2 size{1, 1};
    if (const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(&renderer))
        if (sprite->DrawSize()) size = *sprite->DrawSize();
    // abs keeps the box positive for a mirrored object: a 2 by 3 sprite under scale (-1, 2) gives
    // 2 by 6.
    return Platform::Bounds{o->Position(), {std::abs(size.x * scale.x), std::abs(size.y * scale.y), 0}};
}
} // namespace

BigMapRoot& BigMapRoot::Instance()
{
    static BigMapRoot root;
    return root;
}

// ---------------------------------------------------------------- set-up and visits

void BigMapRoot::Initial()
{
    if (m_Initialised) return;
    m_Initialised = true;
    MapDefine::GetMapInfo(
        [this](const MapInfo& info)
        {
            m_MapInfo = info;
            m_HasMapInfo = true;
        });
    MapDefine::GetMapGridInfo(
        [this](const MapGridInfo& grid)
        {
            m_MapGrid = grid;
            m_HasMapGrid = true;
        });
    // The animation record has no flag of its own, so IsMapDataReady does not wait for it.
    MapDefine::GetAnimationInfo([this](const AnimationInfo& info) { m_AnimationInfo = info; });
    MapDefine::GetMapRoomPointInfo(
        [this](const MapRoomPointInfo& points)
        {
            m_MapPoints = points;
            m_HasMapPoints = true;
        });
}

bool BigMapRoot::IsMapDataReady() const
{
    return m_HasMapInfo && m_HasMapGrid && m_HasMapPoints;
}

bool BigMapRoot::IsMapDataLoading() const
{
    return !IsMapDataReady() && MapDefine::PendingLoads() > 0;
}

std::string BigMapRoot::MapDataProblem() const
{
    // No problem is reported while the data is ready or still loading. Afterwards the failures are
    // joined, two of them as "a; b"; with none recorded, the only explanation left is that nothing
    // was requested.
    if (IsMapDataReady() || IsMapDataLoading()) return {};
    std::string problem;
    for (const std::string& failure : MapDefine::Failures())
        problem += (problem.empty() ? "" : "; ") + failure;
    if (problem.empty()) problem = "the map files were never asked for";
    return problem;
}

void BigMapRoot::SetMapRecords(MapInfo info, MapGridInfo grid, MapRoomPointInfo points)
{
    m_MapInfo = std::move(info);
    m_MapGrid = std::move(grid);
    m_MapPoints = std::move(points);
    // The three flags are set together, so the map counts as ready without any file callback
    // having run.
    m_HasMapInfo = m_HasMapGrid = m_HasMapPoints = true;
}

void BigMapRoot::SetRows(std::vector<TownRoleRow> roles, std::vector<TownFurnitureRow> furniture)
{
    m_Roles = std::move(roles);
    m_FurnitureRows = std::move(furniture);
    // Makes OnEnterMap keep these rows instead of reading the tables over them; Reset turns table
    // reading back on.
    m_RowsFromTables = false;
}

std::vector<TownRoleRow> BigMapRoot::ReadRoleRows()
{
    std::vector<TownRoleRow> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRRole>() : nullptr;
    if (table == nullptr) return rows;
    for (const DRRole* r : table->GetAllDataRows())
        rows.push_back({r->Id(), r->Type(), r->TaskId(), r->TaskSystemStatus(), r->ResName()});
    return rows;
}

std::vector<TownFurnitureRow> BigMapRoot::ReadFurnitureRows()
{
    std::vector<TownFurnitureRow> rows;
    for (const DRFurnituregroup* r : DataTableUtility::GetAllFurnituregroups())
        rows.push_back(
            {r->Id(), r->RoomType(), r->RoomEffectType(), r->PrefabName(), r->IsMaskLight(), r->MaskColor()});
    return rows;
}

const TownRoleRow* BigMapRoot::RoleRow(int32_t roleId) const
{
    // The result points into m_Roles and is valid only until the rows are replaced, which entering
    // the map can do.
    for (const TownRoleRow& r : m_Roles)
        if (r.Id == roleId) return &r;
    return nullptr;
}

namespace
{
const TownFurnitureRow* RowOf(const std::vector<TownFurnitureRow>& rows, int32_t id)
{
    for (const TownFurnitureRow& r : rows)
        if (r.Id == id) return &r;
    return nullptr;
}
} // namespace

const TownFurnitureRow* BigMapRoot::FurnitureRow(int32_t id) const
{
    return RowOf(m_FurnitureRows, id);
}

void BigMapRoot::OnEnterMap(std::function<void()> hideloading)
{
    if (!IsMapDataReady())
    {
        Platform::Log::Error("The town map cannot be built: {0}", MapDataProblem());
        return;
    }
    // Entering again without leaving runs the exit first, so the registries, rooms and loader of
    // the earlier visit are taken down before new ones are built.
    if (m_Entered) OnExitMap();
    m_Entered = true;
    if (m_RowsFromTables)
    {
        m_Roles = ReadRoleRows();
        m_FurnitureRows = ReadFurnitureRows();
    }
    // The order of these steps matters. AddTreeObject drops objects while there is no tree, and
    // the room points need the rows read above, because placing the lead asks which room is shown.
    // The masks must be listed and subscribed before loading starts, or objects that finish early
    // would go unshaded.
    TreeInitial();
    RoomPointInitial(m_MapPoints,
                     [](int32_t id) -> std::optional<int32_t>
                     {
                         const DRAxis* axis = DataTableUtility::GetDRAxisById(id);
                         // An unknown axis id gives no type, which makes RoomPointInitial skip the
                         // point altogether.
                         if (axis == nullptr) return std::nullopt;
                         return axis->Type();
                     });
    LogicNpcInitial(m_Roles);
    // The task and login events that recompute the unlocked characters come from layers
    // above; entering reads the tasks as they stand.
    CaleUnlockNpc();
    if (const auto& onEnter = TownEntityFactory::Current().onEnterMap) onEnter();
    GeneratorRoomMask();
    LoadEntityInitial(std::move(hideloading));
}

void BigMapRoot::Tick(float seconds)
{
    // Characters removed since the last tick are freed here, when none of them can still be inside
    // its own Tick call from the loop below.
    m_LeftRoles.clear();
    if (m_LoadEntityComplete)
    {
        // The loop runs over a copy of the pointers because a character's Tick may take characters
        // out of m_SceneNpcMap. Removed ones are moved to m_LeftRoles, not deleted, so the copied
        // pointers stay valid until the next Tick.
        std::vector<ITownRoleEntity*> roles;
        roles.reserve(m_SceneNpcMap.size());
        for (auto& [id, role] : m_SceneNpcMap)
            roles.push_back(role.get());
        for (ITownRoleEntity* role : roles)
            role->Tick(seconds);
    }
    else if (m_CurLoadTypeBase != nullptr)
        m_CurLoadTypeBase->Tick(seconds);
    TreeTick(seconds, false);
}

void BigMapRoot::OnExitMap()
{
    if (!m_Entered) return; // nothing was built in this visit
    TreeDestroy();
    // Must run before OnDestroyTileMap and RoomPointDestry: it reads either the lead's model
    // position or a room's points, and both are gone after those calls.
    CaleLeadingRolePos();
    m_LogicNpcs.clear();
    m_CurLoadTypeBase = nullptr;
    m_LoadTypeBases.clear();
    m_LoadEntityComplete = false;
    OnDestroyTileMap();
    RoomPointDestry();
    if (FindPathThreadDefine::OnActionAbort().IsSet()) FindPathThreadDefine::OnActionAbort().Invoke();
    FindPathThread::Instance().OnAbort(); // joined: the grid is safe to rebuild
    if (const auto& onExit = TownEntityFactory::Current().onExitMap) onExit();
    m_Entered = false;
    m_LeftRoles.clear(); // no character is ticking now: the scene change runs between frames
}

void BigMapRoot::Reset()
{
    // A visit in progress is closed in full first, which also stops path finding. The calls after
    // it repeat part of that work for the case where no visit is open, and they find empty
    // containers otherwise.
    if (m_Entered) OnExitMap();
    OnDestroyTileMap();
    RoomPointDestry();
    m_LogicNpcs.clear();
    m_CurLoadTypeBase = nullptr;
    m_LoadTypeBases.clear();
    m_LoadEntityComplete = false;
    TreeDestroy();
    m_LeftRoles.clear();
    // Lets the next Initial request the map files again; with the flags below cleared, OnEnterMap
    // refuses until they have arrived.
    m_Initialised = false;
    m_HasMapInfo = m_HasMapGrid = m_HasMapPoints = false;
    m_MapInfo = {};
    m_MapGrid = {};
    m_MapPoints = {};
    m_Roles.clear();
    m_FurnitureRows.clear();
    m_RowsFromTables = true;
    m_UnlockedNpcConfigArray.clear();
    m_LeadingActorV3 = {};
    m_FirstEnterMap = true;
    m_PreloadAssets.clear();
    m_RoofFurnituregroups.clear();
    m_TileEntity.reset();
    m_OpenQuadTree = false;
}

void BigMapRoot::GridInitial(const Platform::Tilemap& tileMap)
{
    // The path thread is started only when the grid was accepted, so it does not run on a grid
    // that failed to build.
    if (PathRoot::Instance().Initial(tileMap, m_MapGrid)) FindPathThread::Instance().OnStart();
}

void BigMapRoot::OnDestroyTileMap()
{
    for (auto& [name, wall] : m_WallEntities)
        wall->Destroy();
    m_WallEntities.clear();
    m_WallOrder.clear();
    for (auto& [id, furniture] : m_FurnitureEntities)
        furniture->Destroy();
    m_FurnitureEntities.clear();
    m_FurnitureOrder.clear();
    for (auto& [id, role] : m_SceneNpcMap)
    {
        role->Destroy();
        // Characters are handed to m_LeftRoles instead of being freed, since this may be reached
        // while one of them is ticking. Walls and furniture are freed at once by the clears above.
        m_LeftRoles.push_back(std::move(role));
    }
    m_SceneNpcMap.clear();
    // This is a plain pointer to an entity that m_FurnitureEntities owned, so it has to be dropped
    // together with that map.
    m_WdFurniture = nullptr;
    if (m_MaskSubscribed)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Unsubscribe(EntityLoadFinishEventArgs::EventId, this, &BigMapRoot::OnEntityLoadFinish);
        // Cleared even when the event component is already gone, so that the next
        // GeneratorRoomMask subscribes anew.
        m_MaskSubscribed = false;
    }
    m_MaskRoom.clear();
}

// ---------------------------------------------------------------- registries

void BigMapRoot::AddEntityFurniture(int32_t id, std::unique_ptr<ITownEntity> entity)
{
    // The first entity keeps the id. The newcomer is told to Destroy itself and is then freed as
    // the argument goes out of scope, without entering either container.
    if (m_FurnitureEntities.count(id) != 0)
    {
        Platform::Log::Error("Furniture {0} is on the map twice; the second is not built", id);
        entity->Destroy();
        return;
    }
    m_FurnitureEntities[id] = std::move(entity);
    m_FurnitureOrder.push_back(id);
}

void BigMapRoot::AddEntityWall(const std::string& name, std::unique_ptr<ITownEntity> entity)
{
    if (m_WallEntities.count(name) != 0)
    {
        Platform::Log::Error("Wall {0} is on the map twice; the second is not built", name);
        entity->Destroy();
        return;
    }
    m_WallEntities[name] = std::move(entity);
    // Names are recorded in the order of adding; like the map, the list gets no entry for a
    // refused duplicate.
    m_WallOrder.push_back(name);
}

ITownEntity* BigMapRoot::GetEntityFurnitureById(int32_t id) const
{
    const auto it = m_FurnitureEntities.find(id);
    return it == m_FurnitureEntities.end() ? nullptr : it->second.get();
}

ITownEntity* BigMapRoot::GetEntityWallByName(const std::string& name) const
{
    const auto it = m_WallEntities.find(name);
    return it == m_WallEntities.end() ? nullptr : it->second.get();
}

SceneObject* BigMapRoot::GetFurnitureGo(int32_t id) const
{
    ITownEntity* e = GetEntityFurnitureById(id);
    return e ? e->EntityGo() : nullptr;
}

std::vector<ITownEntity*> BigMapRoot::GetFurnitureByRoomType(int32_t roomType) const
{
    std::vector<ITownEntity*> list;
    // Walks the ids in the order they were added, so the result does not depend on the map's own
    // order. at() relies on AddEntityFurniture filling both containers and OnDestroyTileMap
    // clearing both. Ids without a row are left out.
    for (int32_t id : m_FurnitureOrder)
        if (const TownFurnitureRow* row = FurnitureRow(id); row && row->RoomType == roomType)
            list.push_back(m_FurnitureEntities.at(id).get());
    return list;
}

std::vector<std::string> BigMapRoot::GetPreLoadPath()
{
    // The list is built once and then reused until Reset. An empty result is not remembered as
    // done, so a call made before the map data or the assets are there does not block a later one.
    if (!m_PreloadAssets.empty()) return m_PreloadAssets;
    const auto add = [this](const std::string& path, bool unique)
    {
        if (path.empty() || !TownSeams::IsAssetReady(path)) return;
        // Furniture and walls can share a prefab, so their paths are added once each. Role paths
        // pass false and skip this search.
        if (unique && std::find(m_PreloadAssets.begin(), m_PreloadAssets.end(), path) != m_PreloadAssets.end()) return;
        m_PreloadAssets.push_back(path);
    };
    for (const MapFurnitureData& f : m_MapInfo.FurnitureDatas)
        for (const std::string* name : {&f.FurnitureBreakPrefab, &f.FurnitureNormalPrefab, &f.FurnitureOtherPrefab})
            if (!name->empty()) add(AssetUtility::GetMapFurniturePrefab(*name), true);
    for (const MapWallData& w : m_MapInfo.WallDatas)
        add(AssetUtility::GetMapDecorationPrefab(w.WallItemPrefabName), true);
    // The tables are read directly because this may be called before OnEnterMap has filled
    // m_Roles; rows given through SetRows are used as they are.
    const std::vector<TownRoleRow> roles = m_RowsFromTables ? ReadRoleRows() : m_Roles;
    for (const TownRoleRow& r : roles)
        if (r.Type == 1) add(AssetUtility::GetNpcPrefab(r.ResName), false);
    return m_PreloadAssets;
}

// This and the three makers below ask the registered factory first and build a placeholder when no
// maker is set, so the map can load without the real entity classes. A registered maker may still
// return null, which AddEntityNpc checks for.
std::unique_ptr<ITownEntity> BigMapRoot::MakeTile(const MapInfo& info) const
{
    const auto& make = TownEntityFactory::Current().makeTile;
    return make ? make(info) : MakePlaceholderTile(info);
}
std::unique_ptr<ITownEntity> BigMapRoot::MakeFurniture(const MapFurnitureData& data, EntityLoadedCallback loaded) const
{
    const auto& make = TownEntityFactory::Current().makeFurniture;
    return make ? make(data, std::move(loaded)) : MakePlaceholderFurniture(data, std::move(loaded));
}
std::unique_ptr<ITownEntity> BigMapRoot::MakeWall(const MapWallData& data, EntityLoadedCallback loaded) const
{
    const auto& make = TownEntityFactory::Current().makeWall;
    return make ? make(data, std::move(loaded)) : MakePlaceholderWall(data, std::move(loaded));
}
std::unique_ptr<ITownRoleEntity> BigMapRoot::MakeRole(const ExportRoleData& data, EntityLoadedCallback loaded) const
{
    const auto& make = TownEntityFactory::Current().makeRole;
    return make ? make(data, std::move(loaded)) : MakePlaceholderRole(data, std::move(loaded));
}

// ---------------------------------------------------------------- rooms and roster

void BigMapRoot::RoomPointInitial(const MapRoomPointInfo& points,
                                  const std::function<std::optional<int32_t>(int32_t)>& axisType)
{
    m_RoomMap.clear();
    m_MapDestroyPoints.clear();
    // Indexing creates the special room even when no point belongs to it, so FindRoom finds it.
    m_RoomMap[m_SpecialRoomId];
    for (const MapRoomPoint& p : points.RoomPoints)
    {
        LogicRoom& room = m_RoomMap[p.RoomId];
        // Without an axisType function every point counts as type 0, a room point. Note that the
        // room's entry has been created already, even if the point is then skipped.
        const std::optional<int32_t> type = axisType ? axisType(p.PointConfigId) : std::optional<int32_t>(0);
        if (!type) continue;
        // A point of any other type is an exit: it goes to m_MapDestroyPoints and is not added to
        // its room.
        if (*type != 0)
        {
            m_MapDestroyPoints.push_back({p.PointConfigId, p.PointPosX, p.PointPosY, eRoomPointState::Idle});
            continue;
        }
        room.AddLogicRoomPoint(p);
        // Points of the other negative rooms are added a second time to the special room, which
        // thus gathers the points of all negative rooms.
        if (p.RoomId < 0 && p.RoomId != m_SpecialRoomId) m_RoomMap[m_SpecialRoomId].AddLogicRoomPoint(p);
    }
    // Comes last because it draws a standing point from the rooms just filled.
    CaleLeadingRolePos();
}

int32_t BigMapRoot::LeadingRoomId() const
{
    const int32_t chapter = TownSeams::ChapterId();
    // In chapter 4 the answer is 3 until the chapter's first listed task is finished, then 4. A
    // chapter above 1 without tasks also gives the one before it; chapters up to 1 are returned
    // unchanged.
    if (chapter <= 1) return chapter;
    const auto tasks = DataTableUtility::GetChapterTaskByChapterId(chapter);
    if (tasks.empty() || !TownSeams::IsTaskFinished(tasks.front()->Id())) return chapter - 1;
    return chapter;
}

std::optional<BigMapRoot::RoomView> BigMapRoot::RoomFraming(int32_t roomId, const Platform::Camera& camera) const
{
    // The number is padded to three digits, so room 5 looks for RoomShell_005. Without that wall,
    // or before its object has loaded, there is no framing.
    ITownEntity* shell = GetEntityWallByName(fmt::format("RoomShell_{:03}", roomId));
    const SceneObject* go = shell != nullptr ? shell->EntityGo() : nullptr;
    if (go == nullptr) return std::nullopt;
    struct Box
    {
        float left, bottom, right, top;
        // Each side is held at 0 or more. For two boxes apart in both directions the shared width
        // and height are both negative, and their product would otherwise look like a real
        // overlap.
        float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
    };
    const auto boxOf = [](const SceneObject& shellGo)
    {
        // A headless run without drawing knows no art sizes: the lobby's floor and walls stand in.
        Platform::Vector2 extent{12.0f, 9.5f};
        if (const auto* sprite = shellGo.GetComponent<Platform::SpriteRenderer>(); sprite && sprite->DrawSize())
            extent = *sprite->DrawSize();
        const Vector3 at = shellGo.Position();
        return Box{at.x - extent.x / 2, at.y - extent.y / 2, at.x + extent.x / 2, at.y + extent.y / 2};
    };
    const Box room = boxOf(*go);
    // A room over a good part of this one's picture, in front (its walls on this floor) or
    // behind (its floor above these walls), is framed whole with it: cut by the screen's edge it
    // reads as a broken room.
    Box framed = room;
    for (const auto& [name, wall] : m_WallEntities)
    {
        const SceneObject* other = wall != nullptr ? wall->EntityGo() : nullptr;
        if (other == nullptr || other == go || !name.starts_with("RoomShell_") || !other->ActiveSelf()) continue;
        const Box near = boxOf(*other);
        const Box shared{std::max(room.left, near.left), std::max(room.bottom, near.bottom),
                         std::min(room.right, near.right), std::min(room.top, near.top)};
        // The overlap is measured against the requested room, not the grown frame, so a
        // neighbour's neighbour is not pulled in through it. One tenth of the room's area or less
        // does not count: a 12 by 9.5 room has area 114, so a shared area of 11 is ignored.
        if (shared.Area() <= 0.1f * room.Area()) continue;
        framed = {std::min(framed.left, near.left), std::min(framed.bottom, near.bottom),
                  std::max(framed.right, near.right), std::max(framed.top, near.top)};
    }
    const Platform::Vector2 extent{framed.right - framed.left, framed.top - framed.bottom};
    const float aspect = camera.Aspect() > 0.0f ? camera.Aspect() : 0.5625f;
    const Platform::Engine& engine = go->GetEngine();
    const float fallback = CaleCameraDefaultSize(engine.ScreenSize());
    // A little grass around the room, and its height inside the middle 52 % of the screen, clear
    // of the town's top bar (the top 8 %) and bottom buttons (the bottom 13 %) round a room
    // centred on it; never so far out that the roofs come back.
    constexpr float ClearOfHud = 0.52f;
    // The size is half the visible height, so the width is divided by twice the aspect. A 12 by
    // 9.5 room at aspect 0.5625 needs 12.72 / 1.125 = 11.31 for its width and 9.5 / 1.04 = 9.13
    // for its height; the larger wins and both fit.
    float size = std::max(extent.x * 1.06f / (2.0f * aspect), extent.y / (2.0f * ClearOfHud));
    // With a default size of 10 the result stays between 10 and 19. FurnitureRoofControl shows
    // roofs above twice the default, here 20, so the factor 0.95 keeps a margin below that
    // threshold.
    size = std::clamp(size, fallback, fallback * 2.0f * 0.95f);
    return RoomView{{(framed.left + framed.right) / 2, (framed.bottom + framed.top) / 2, -10.0f}, size};
}

void BigMapRoot::FrameRoom(Platform::Camera& camera, int32_t roomId)
{
    const auto view = RoomFraming(roomId, camera);
    if (!view)
    {
        Platform::Log::Warning("The town opens where it stands: room {0} has no shell to frame", roomId);
        return;
    }
    // Remembered so that ShowRestoringRoom does not send the camera to a room it already frames.
    m_FramedRoom = roomId;
    Platform::Log::Info("The town opens framed on room {0}", roomId);
    camera.Object()->SetPosition(view->position);
    camera.SetOrthographicSize(view->size);
}

namespace
{
// The room of a task's furniture: a piece it builds, else one it clears. Outdoors (room 0)
// is no room to frame, nor is a roof taken off over another room.
int32_t TaskRoom(const DRTask& task, const std::function<const TownFurnitureRow*(int32_t)>& furniture)
{
    constexpr int32_t Roof = 5;
    const DRStory* story = DataTableUtility::GetDRStoryById(task.StoryID());
    if (story == nullptr) return 0;
    for (const auto* pieces : {&story->FurnitureBorn(), &story->FurnitureDie()})
        if (*pieces)
            for (const auto& piece : **pieces)
                if (const TownFurnitureRow* row = furniture(piece.itemId);
                    row != nullptr && row->RoomType > 0 &&
                    (pieces == &story->FurnitureBorn() || row->RoomEffectType != Roof))
                    return row->RoomType;
    return 0;
}

bool PrerequisitesPaid(const DRTask& task)
{
    // A task without a prerequisite list counts as paid.
    if (!task.PreposeTaskList()) return true;
    return std::all_of(task.PreposeTaskList()->begin(), task.PreposeTaskList()->end(),
                       [](const auto& pre) { return TownSeams::IsTaskFinished(pre.itemId); });
}

// Main tasks in the order the player meets them: by chapter, then by its part, else as listed.
std::vector<const DRTask*> MainTasksInOrder()
{
    std::vector<const DRTask*> tasks;
    for (const DRTask* task : DataTableUtility::GetAllTaskData())
        if (task->TaskType() == 1) tasks.push_back(task);
    // Tasks are compared by chapter first, so chapter 1 part 3 comes before chapter 2 part 1. The
    // stable sort keeps table order for equal pairs, and RestoringRoomId and ShownRoomId both rely
    // on this sequence.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const DRTask* a, const DRTask* b)
                     { return std::pair(a->ChapterID(), a->SplitTask()) < std::pair(b->ChapterID(), b->SplitTask()); });
    return tasks;
}
} // namespace

std::vector<TownFurnitureRow> BigMapRoot::RoomRows() const
{
    // The rows are read on entering the town; a panel opened before that (the task panel on
    // its own) finds them in the tables.
    return m_FurnitureRows.empty() && m_RowsFromTables ? ReadFurnitureRows() : m_FurnitureRows;
}

int32_t BigMapRoot::RestoringRoomId() const
{
    // The task book knows only the current chapter's tasks: an earlier chapter's are all paid.
    const int32_t chapter = TownSeams::ChapterId();
    // The copy must stay alive through the search, since the lambda returns pointers into it.
    const std::vector<TownFurnitureRow> rows = RoomRows();
    const auto furniture = [&rows](int32_t id) { return RowOf(rows, id); };
    std::vector<const DRTask*> waiting;
    for (const DRTask* task : MainTasksInOrder())
        if (task->ChapterID() >= chapter && !TownSeams::IsTaskFinished(task->Id())) waiting.push_back(task);
    // The first part with a task left; in it the open tasks first.
    std::stable_partition(waiting.begin(), waiting.end(),
                          [&waiting](const DRTask* t)
                          {
                              return t->ChapterID() == waiting.front()->ChapterID() &&
                                     t->SplitTask() == waiting.front()->SplitTask() && PrerequisitesPaid(*t);
                          });
    // A task whose story names no room is passed over, so a later task, even of a later part, may
    // decide. 0 means that no waiting task has a room.
    for (const DRTask* task : waiting)
        if (const int32_t room = TaskRoom(*task, furniture); room > 0) return room;
    return 0;
}

int32_t BigMapRoot::ShownRoomId() const
{
    if (const int32_t room = RestoringRoomId(); room > 0) return room;
    const int32_t chapter = TownSeams::ChapterId();
    const std::vector<TownFurnitureRow> rows = RoomRows();
    const auto furniture = [&rows](int32_t id) { return RowOf(rows, id); };
    const std::vector<const DRTask*> tasks = MainTasksInOrder();
    // With nothing left to restore, the tasks are walked backwards to the latest paid one that
    // names a room. Tasks of earlier chapters count as paid by their chapter alone.
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
        if ((*it)->ChapterID() < chapter || TownSeams::IsTaskFinished((*it)->Id()))
            if (const int32_t room = TaskRoom(**it, furniture); room > 0) return room;
    return LeadingRoomId();
}

void BigMapRoot::ShowRestoringRoom()
{
    const int32_t room = ShownRoomId();
    if (room == m_FramedRoom) return;
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::Camera* camera = engine != nullptr ? Platform::Camera::Main(*engine) : nullptr;
    const auto view = camera != nullptr ? RoomFraming(room, *camera) : std::nullopt;
    // m_FramedRoom is left as it was when the room cannot be framed yet, so a later call tries
    // again.
    if (!view) return;
    m_FramedRoom = room;
    Platform::Log::Info("The camera goes to room {0}, the one being restored now", room);
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, CameraMoveActionEventArgs::Create(view->position, view->size, 1.5f));
}

void BigMapRoot::LogicNpcInitial(const std::vector<TownRoleRow>& roles)
{
    m_LogicNpcs.clear();
    const bool complete = TownSeams::DownloadComplete();
    for (const TownRoleRow& role : roles)
    {
        // The first row with an id wins; later duplicates are ignored without a message.
        if (m_LogicNpcs.count(role.Id) != 0) continue;
        int32_t room = -1;
        if (const DRTask* task = DataTableUtility::GetTaskConfigById(role.TaskId))
        {
            room = task->ChapterID();
            // For type 1 the task's chapter is replaced by the player's: in chapter 3 the room is
            // 2 until the first task of chapter 3 is finished, then 3. Here a chapter without
            // tasks keeps its own number. A role whose task is unknown keeps room -1.
            if (role.Type == 1)
            {
                const int32_t chapter = TownSeams::ChapterId();
                room = chapter;
                if (chapter > 1)
                {
                    const auto tasks = DataTableUtility::GetChapterTaskByChapterId(chapter);
                    if (!tasks.empty() && !TownSeams::IsTaskFinished(tasks.front()->Id())) room = chapter - 1;
                }
            }
        }
        // Only type 3 roles draw a random value, and only while the download is incomplete; all
        // others get 0.
        const int32_t outdoor = role.Type == 3 && !complete ? TownSeams::Random(2) : 0;
        m_LogicNpcs.emplace(role.Id, LogicNpc(static_cast<eNpcType>(role.Type), role.Id, room, complete, outdoor));
    }
}

void BigMapRoot::CaleUnlockNpc()
{
    for (const TownRoleRow& role : m_Roles)
    {
        // Ids are only added here, and the search stops duplicates, so the method can be called
        // again whenever tasks change. DramaPlayeEnd keeps on the map just the characters in this
        // list.
        if (std::find(m_UnlockedNpcConfigArray.begin(), m_UnlockedNpcConfigArray.end(), role.Id) !=
            m_UnlockedNpcConfigArray.end())
            continue;
        if (TownSeams::IsTaskFinished(role.TaskId) || role.TaskSystemStatus == 0)
            m_UnlockedNpcConfigArray.push_back(role.Id);
    }
}

LogicNpc* BigMapRoot::GetLogicNpcById(int32_t roleId)
{
    const auto it = m_LogicNpcs.find(roleId);
    return it == m_LogicNpcs.end() ? nullptr : &it->second;
}

void BigMapRoot::AddLogicNpc(const LogicNpc& npc)
{
    // Above the limit the character waits in the queue until DestroyEntityNpc frees a place. The
    // limit is checked only here; AddEntityNpc itself does not count.
    if (int(m_SceneNpcMap.size()) < nSceneMaxNpcCount)
        AddEntityNpc(npc);
    else
        m_WaittingNpcQueue.push_back(npc);
}

void BigMapRoot::AddEntityNpc(const LogicNpc& npc)
{
    if (m_SceneNpcMap.count(npc.nConfigId()) != 0)
    {
        Platform::Log::Warning("AddEntityNpc npc {0}", npc.nConfigId());
        return;
    }
    auto entity = MakeRole(ExportRoleData{npc.nConfigId()}, nullptr);
    if (!entity) return;
    ITownRoleEntity* raw = entity.get();
    // The entity is registered before Show, so anything that Show triggers can already find it by
    // id. The raw pointer is taken beforehand because the move leaves the local one empty.
    m_SceneNpcMap[npc.nConfigId()] = std::move(entity);
    raw->Show();
}

void BigMapRoot::AddEntityNpc(const ExportRoleData& data, EntityLoadedCallback loaded)
{
    // When the character is already on the map its data is refreshed and no second entity is made.
    // The loaded callback is not used on this path.
    if (ITownRoleEntity* existing = GetRoleEntity(data.nRoleConfigId))
    {
        // The cutscene hid every character first: one that takes part shows again, in place.
        existing->RefreshExportRoleData(data);
        existing->Show();
        return;
    }
    auto entity = MakeRole(data, std::move(loaded));
    if (!entity) return;
    ITownRoleEntity* raw = entity.get();
    m_SceneNpcMap[data.nRoleConfigId] = std::move(entity);
    raw->Show();
}

void BigMapRoot::DestroyEntityNpc(const LogicNpc& npc)
{
    const auto it = m_SceneNpcMap.find(npc.nConfigId());
    if (it == m_SceneNpcMap.end())
    {
        Platform::Log::Error("DestroyEntityNpc npc is not find , npc id {0}", npc.nConfigId());
        return;
    }
    it->second->Hide();
    it->second->Destroy();
    // Kept alive until a later Tick clears m_LeftRoles, because the character may be removing
    // itself from inside its own Tick.
    m_LeftRoles.push_back(std::move(it->second));
    m_SceneNpcMap.erase(it);
    // Joining the queue before the front is taken means the queue cannot be empty at front(). With
    // B and C waiting, A leaves, B enters, and C and A remain; with nobody waiting, A itself comes
    // straight back.
    m_WaittingNpcQueue.push_back(npc);
    // Copied, because pop_front destroys the element.
    const LogicNpc next = m_WaittingNpcQueue.front();
    m_WaittingNpcQueue.pop_front();
    AddEntityNpc(next);
}

ITownRoleEntity* BigMapRoot::GetRoleEntity(int32_t roleId) const
{
    const auto it = m_SceneNpcMap.find(roleId);
    return it == m_SceneNpcMap.end() ? nullptr : it->second.get();
}

ITownRoleEntity* BigMapRoot::GetLeadingRole() const
{
    // The first type 1 row that has an entity on the map is the lead; a row without one is passed
    // over.
    for (const TownRoleRow& row : m_Roles)
        if (row.Type == 1)
            if (ITownRoleEntity* e = GetRoleEntity(row.Id)) return e;
    return nullptr;
}

std::vector<int32_t> BigMapRoot::SceneNpcIds() const
{
    std::vector<int32_t> ids;
    for (const auto& [id, role] : m_SceneNpcMap)
        ids.push_back(id);
    return ids;
}

void BigMapRoot::CaleLeadingRolePos()
{
    // While m_FirstEnterMap is set the position comes from room points; otherwise it is the lead's
    // model position. In both cases m_LeadingActorV3 keeps its old value when nothing is found.
    if (m_FirstEnterMap)
    {
        // The lead stands in the room being restored, else where the chapter puts them.
        LogicRoomPoint* point = GetBornPoint(ShownRoomId());
        const int32_t room = LeadingRoomId();
        if (point == nullptr) point = GetBornPoint(room);
        // The last choice is the room before: with the shown room and room 3 without a free
        // answer, room 2 is asked.
        if (point == nullptr) point = GetBornPoint(room - 1);
        if (point != nullptr) m_LeadingActorV3 = {point->WorldX(), point->WorldY(), 0};
        return;
    }
    if (ITownRoleEntity* lead = GetLeadingRole())
        if (auto p = lead->ModelPosition()) m_LeadingActorV3 = *p;
}

LogicRoom* BigMapRoot::FindRoom(int32_t roomId)
{
    const auto it = m_RoomMap.find(roomId);
    return it == m_RoomMap.end() ? nullptr : &it->second;
}

LogicRoomPoint* BigMapRoot::GetBornPoint(int32_t roomId)
{
    LogicRoom* room = FindRoom(roomId);
    return room ? room->CaleBornRoomPoint(&TownSeams::Random) : nullptr;
}

LogicRoomPoint* BigMapRoot::GetBornPointByNpcId(int32_t roleId)
{
    LogicNpc* npc = GetLogicNpcById(roleId);
    if (npc == nullptr)
    {
        Platform::Log::Error("LogicNpc is not find, npcid {0}", roleId);
        return nullptr;
    }
    return GetBornPoint(npc->BornRoomId(TownSeams::DownloadComplete()));
}

LogicRoomPoint* BigMapRoot::GetPathPointByNpc(int32_t roleId)
{
    const TownRoleRow* row = RoleRow(roleId);
    LogicNpc* npc = GetLogicNpcById(roleId);
    int32_t roomId = -1;
    if (row != nullptr && row->Type == 1)
    {
        // The lead walks about the room being restored when it has points, else the chapter's.
        roomId = ShownRoomId();
        // A room is in m_RoomMap only if a point of the map data named it, apart from the special
        // room, so a missing entry means there is nowhere to walk.
        if (FindRoom(roomId) == nullptr) roomId = LeadingRoomId();
    }
    else if (npc != nullptr)
        roomId = npc->BornRoomId(TownSeams::DownloadComplete());
    else
        return nullptr;
    LogicRoom* room = FindRoom(roomId);
    return room ? room->CalePathRoomPoint(&TownSeams::Random) : nullptr;
}

LogicRoomPoint* BigMapRoot::CaleDestroyRoomPoint(float x, float y)
{
    const int32_t chapter = TownSeams::ChapterId();
    LogicRoomPoint* best = nullptr;
    // Only points nearer than 1000 units can be chosen; with none, the result is null and the
    // caller needs another way out.
    float bestDistance = 1000.0f;
    const auto visible = [](float px, float py) { return TownSeams::IsCameraVisible({px, py, 0}); };
    for (auto& [id, room] : m_RoomMap)
    {
        // Rooms numbered above the current chapter are left out: in chapter 3 room 4 is skipped,
        // while rooms with negative ids take part.
        if (id > chapter) continue;
        for (LogicRoomPoint* p : room.GetNotInCameraRoomPoints(visible))
        {
            const float d = std::hypot(p->WorldX() - x, p->WorldY() - y);
            if (d < bestDistance)
            {
                bestDistance = d;
                best = p;
            }
        }
    }
    return best;
}

LogicRoomPoint* BigMapRoot::RandomDestroyRoomPoint()
{
    if (m_MapDestroyPoints.empty()) return nullptr;
    // Mended: every exit can be drawn, the last one included.
    const int32_t count = int32_t(m_MapDestroyPoints.size());
    // The clamp keeps the index within the list whatever Random returns; the empty list was turned
    // away above, so count - 1 is at least 0.
    const int32_t index = std::clamp(TownSeams::Random(count), 0, count - 1);
    return &m_MapDestroyPoints[size_t(index)];
}

void BigMapRoot::ReleaseRoomPoint(int32_t roomId, int32_t pointId)
{
    if (LogicRoom* room = FindRoom(roomId)) room->ReleaseRoomPoint(pointId);
}

void BigMapRoot::ReleaseAllRoomPoint()
{
    for (auto& [id, room] : m_RoomMap)
        room.ReleaseAllRooomPoint();
}

void BigMapRoot::RoleEntityHide()
{
    for (auto& [id, role] : m_SceneNpcMap)
        role->Hide();
}

bool BigMapRoot::CaleCinemaRoleLoaded(const std::vector<ExportRoleData>& actors) const
{
    for (const ExportRoleData& actor : actors)
        if (ITownRoleEntity* e = GetRoleEntity(actor.nRoleConfigId); e && e->EntityGo() == nullptr) return false;
    return true;
}

void BigMapRoot::DramaPlayeEnd(const std::vector<int32_t>& actorIds, int32_t, const std::string& dramaName)
{
    // First pass: characters that are not unlocked leave the map. The iterator advances by hand
    // when one is kept and takes erase's result when one goes, since erasing invalidates it.
    for (auto it = m_SceneNpcMap.begin(); it != m_SceneNpcMap.end();)
    {
        if (std::find(m_UnlockedNpcConfigArray.begin(), m_UnlockedNpcConfigArray.end(), it->first) !=
            m_UnlockedNpcConfigArray.end())
        {
            ++it;
            continue;
        }
        it->second->Hide();
        it->second->Destroy();
        m_LeftRoles.push_back(std::move(it->second));
        it = m_SceneNpcMap.erase(it);
    }
    const int32_t room = DataTableUtility::CaleRoomIdByTask(dramaName);
    for (auto& [id, role] : m_SceneNpcMap)
    {
        const bool actor = std::find(actorIds.begin(), actorIds.end(), id) != actorIds.end();
        if (room != -1 && actor)
        {
            LogicNpc* npc = GetLogicNpcById(id);
            // For a cutscene in room 3, an actor whose born room is 2 is reset with true and one
            // whose born room is 3 with false; the protagonist always gets false. Characters who
            // did not act, and everyone when the cutscene has no room, get true.
            const bool moved = npc != nullptr && room != npc->BornRoomId(TownSeams::DownloadComplete()) &&
                               npc->NpcType() != eNpcType::Npc_Protagonist;
            role->Reset(moved);
        }
        else
            role->Reset(true);
    }
    ShowRestoringRoom();
}

void BigMapRoot::RoomPointDestry()
{
    for (auto& [id, room] : m_RoomMap)
        room.Destroy();
    m_RoomMap.clear();
    m_MapDestroyPoints.clear();
    // Waiting characters belong to the visit, so the queue is emptied with the rooms.
    m_WaittingNpcQueue.clear();
}

// ---------------------------------------------------------------- shading, roofs, culling

void BigMapRoot::GeneratorRoomMask()
{
    m_MaskRoom.clear();
    for (const DRRoomunlock* unlock : DataTableUtility::GetUnlockRoom())
    {
        // Rooms open by default or by a finished task are not listed, so their furniture loads
        // unshaded. The list is made once on entering and does not follow tasks finished later in
        // the visit.
        if (unlock->DefaultUnlock() || TownSeams::IsTaskFinished(unlock->UnlockTaskId())) continue;
        for (const TownFurnitureRow& row : m_FurnitureRows)
            if (row.RoomType == unlock->Id())
                if (!m_MaskRoom.emplace(row.PrefabName, MaskRow{row.IsMaskLight, row.MaskColor, true}).second)
                    Platform::Log::Error("Shaded object {0} is listed twice", row.PrefabName);
    }
    for (int i = 1; i <= 4; ++i)
        if (!m_MaskRoom.emplace("Floor_Room00" + std::to_string(i), MaskRow{}).second)
            Platform::Log::Error("Shaded object Floor_Room00{0} is listed twice", i);
    // The flag keeps a second call from subscribing twice. It is set only when an event component
    // exists, so the next call tries again otherwise.
    if (!m_MaskSubscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Subscribe(EntityLoadFinishEventArgs::EventId, this, &BigMapRoot::OnEntityLoadFinish);
            m_MaskSubscribed = true;
        }
}

void BigMapRoot::OnEntityLoadFinish(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The id is checked before the event is cast to its own type below.
    if (e.Id() != EntityLoadFinishEventArgs::EventId) return;
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* object = engine ? engine->Resolve(static_cast<const EntityLoadFinishEventArgs&>(e).obj) : nullptr;
    if (object != nullptr) ShadeLoadedObject(*object);
}

float BigMapRoot::LockedShade(int32_t maskColor, bool piece)
{
    // A mask colour of 30 gives 0.3, and 0 stands for unset and gives 0.5. Furniture pieces are
    // capped at PieceShade, so a high table value cannot darken them beyond it.
    const float a = maskColor != 0 ? float(maskColor) / 100.0f : 0.5f;
    return piece ? std::min(a, PieceShade) : a;
}

void BigMapRoot::ShadeLoadedObject(SceneObject& object) const
{
    const auto it = m_MaskRoom.find(object.Name());
    if (it == m_MaskRoom.end() || it->second.IsMaskLight == 1) return;
    const float a = LockedShade(it->second.MaskColor, it->second.piece);
    std::vector<Platform::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, false);
    for (Platform::Renderer* r : renderers)
    {
        if (!r->Enabled()) continue;
        // A shade of 0.3 multiplies a sprite by grey 0.7, with alpha set to 1. Other renderers get
        // the same amount through their material, as a fill phase of 0.3 with a black fill colour.
        if (auto* sprite = dynamic_cast<Platform::SpriteRenderer*>(r))
            sprite->SetColor({1 - a, 1 - a, 1 - a, 1});
        else
        {
            r->SetMaterialFloat("_FillPhase", a);
            r->SetMaterialColor("_FillColor", {0, 0, 0, 1});
        }
    }
}

bool BigMapRoot::GetEntityWdMutual(const std::string& name)
{
    static const char* const names[] = {"Decoration_Room005", "outside_wall_517", "lobby_winebarreltable_178",
                                        "lobby_chair_6", "lobby_bigsofa_8"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

bool BigMapRoot::CaleFurnitureInWD(int32_t furnitureId)
{
    // Static, so it reads the rows of the single instance. An unknown id, or any id before the
    // rows are filled, gives false.
    const TownFurnitureRow* row = Instance().FurnitureRow(furnitureId);
    return row != nullptr && (row->RoomType == 0 || row->RoomType == 1 || row->RoomType == 7);
}

bool BigMapRoot::CalePointInRoof(Vector3 world)
{
    // The roof ids are collected on the first call and kept until Reset, across visits. While the
    // rows hold no roof the list stays empty and each call scans again.
    if (m_RoofFurnituregroups.empty())
        for (const TownFurnitureRow& row : m_FurnitureRows)
            if (row.RoomEffectType == 5) m_RoofFurnituregroups.push_back(row.Id);
    for (int32_t id : m_RoofFurnituregroups)
    {
        ITownEntity* entity = GetEntityFurnitureById(id);
        SceneObject* go = entity ? entity->EntityGo() : nullptr;
        // A roof that has not been built or loaded yet is passed over.
        if (go == nullptr) continue;
        SceneObject* part = go->FindDeep("Normal_Sprite");
        if (part == nullptr) part = go->FindDeep("Break");
        if (part == nullptr) return false;
        std::vector<Platform::Renderer*> renderers;
        part->GetComponentsInChildren(renderers, false);
        for (Platform::Renderer* r : renderers)
            if (r->Enabled() && RendererBounds(*r).Contains(world)) return true;
    }
    return false;
}

bool BigMapRoot::GetRoofHideState()
{
    // The lookup is repeated until the furniture exists and then cached; OnDestroyTileMap clears
    // the pointer. Before it exists the roof is reported as not hidden.
    if (m_WdFurniture == nullptr) m_WdFurniture = GetEntityFurnitureById(WDFurnitureId);
    return m_WdFurniture != nullptr && m_WdFurniture->IsRoofHidden();
}

void BigMapRoot::TreeInitial()
{
    m_QuadTree = std::make_unique<QuadTree>(TreeObject(-50, -50, 100, 100), 0);
    m_HasLastTreeObjects = false;
    m_LastTreeObjects.clear();
    if (Platform::Camera* camera = MainCamera())
    {
        // The starting camera state is stored so that RecalculateTree has something to compare
        // with; without a camera the old values stay.
        m_LastCameraSize = camera->OrthographicSize();
        m_LastCameraVector3 = camera->Object()->Position();
    }
}

void BigMapRoot::TreeDestroy()
{
    if (m_QuadTree) m_QuadTree->Clear();
    m_QuadTree.reset();
}

void BigMapRoot::AddTreeObject(SceneObject& object)
{
    if (!m_QuadTree) return;
    std::vector<Platform::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    for (Platform::Renderer* r : renderers)
    {
        const Platform::Bounds b = RendererBounds(*r);
        auto rect = std::make_shared<TreeObject>(b.center.x, b.center.y, b.size.x, b.size.y);
        // The entry holds the object's id, not a pointer, so it does not keep a destroyed object's
        // address.
        rect->SetObjectGo(&object.GetEngine(), r->Object()->Id());
        // With culling on, a new renderer starts hidden. It is not in the last visible list, so
        // the forced TreeTick below shows it if the camera sees it.
        if (m_OpenQuadTree) rect->Hide();
        m_QuadTree->Insert(rect);
    }
    TreeTick(0, true);
}

bool BigMapRoot::RecalculateTree()
{
    Platform::Camera* camera = MainCamera();
    if (camera == nullptr) return false;
    const Vector3 p = camera->Object()->Position();
    const Vector3 d = p - m_LastCameraVector3;
    // The squared distance is compared, so the limit is about 0.1 units: a move of 0.08 gives
    // 0.0064 and is ignored, 0.12 gives 0.0144 and counts. The stored position changes only when
    // the tree is recalculated, so small moves add up until they pass the limit.
    return std::abs(camera->OrthographicSize() - m_LastCameraSize) >= 0.01f ||
           d.x * d.x + d.y * d.y + d.z * d.z >= 0.010000001f;
}

TreeObject BigMapRoot::GetCameraRect() const
{
    Platform::Camera* camera = MainCamera();
    if (camera == nullptr) return TreeObject(0, 0, 0, 0);
    const Vector3 p = camera->Object()->Position();
    const float size = camera->OrthographicSize();
    // The orthographic size is half the height: size 10 at aspect 0.5625 gives a rectangle 11.25
    // wide and 20 high, centred on the camera.
    return TreeObject(p.x, p.y, camera->Aspect() * size * 2, size * 2);
}

void BigMapRoot::TreeTick(float, bool force)
{
    // force skips only the camera test; with culling off or no tree nothing happens in either
    // case.
    if (!m_OpenQuadTree || !m_QuadTree) return;
    if (!RecalculateTree() && !force) return;
    if (Platform::Camera* camera = MainCamera())
    {
        m_LastCameraSize = camera->OrthographicSize();
        m_LastCameraVector3 = camera->Object()->Position();
    }
    const std::vector<TreeObjectPtr> visible = m_QuadTree->Retrieve(GetCameraRect());
    const auto contains = [](const std::vector<TreeObjectPtr>& list, const TreeObjectPtr& r)
    { return std::find(list.begin(), list.end(), r) != list.end(); };
    // Only differences are switched: if A and B were visible and now B and C are, C is shown, A is
    // hidden and B is not touched.
    if (m_HasLastTreeObjects)
    {
        for (const TreeObjectPtr& r : visible)
            if (!contains(m_LastTreeObjects, r)) r->Show();
        for (const TreeObjectPtr& r : m_LastTreeObjects)
            if (!contains(visible, r)) r->Hide();
    }
    else
        for (const TreeObjectPtr& r : visible)
            r->Show();
    m_LastTreeObjects = visible;
    m_HasLastTreeObjects = true;
}

void BigMapRoot::OpenSceneQuadTree()
{
    if (m_OpenQuadTree) return;
    m_OpenQuadTree = true;
    if (!m_QuadTree) return;
    // The whole tree is taken as the last visible set, since everything is shown while culling is
    // off. The forced tick then hides each entry that is outside the camera rectangle.
    m_LastTreeObjects = m_QuadTree->Traverse();
    m_HasLastTreeObjects = true;
    TreeTick(0, true);
}

void BigMapRoot::CloseSceneQuadTree()
{
    if (!m_OpenQuadTree) return;
    m_OpenQuadTree = false;
    if (!m_QuadTree) return;
    // Everything is shown again, because with the flag off TreeTick would no longer bring hidden
    // entries back.
    for (const TreeObjectPtr& r : m_QuadTree->Traverse())
        r->Show();
}

// ---------------------------------------------------------------- staged loader

std::vector<std::string> BigMapRoot::PreLoadInRoomFurniture() const
{
    std::vector<std::string> list;
    for (const MapFurnitureData& f : m_MapInfo.FurnitureDatas)
    {
        const std::string path = AssetUtility::GetMapFurniturePrefab(f.FurnitureName);
        if (path.empty() || !TownSeams::IsAssetReady(path)) continue;
        const float dx = f.FurnitureCenterPosV3.X - (-10.44f), dy = f.FurnitureCenterPosV3.Y - (-11.85f);
        // Furniture counts when its centre is less than 15 units from (-10.44, -11.85). A piece at
        // (-1.44, 0.15) is 9 and 12 away, exactly 15, and is left out. Items 515 and 517 are taken
        // at any distance, though their asset must still be ready.
        if (std::sqrt(dx * dx + dy * dy) < 15.0f || f.FurnitureItemId == 515 || f.FurnitureItemId == 517)
            list.push_back(path);
    }
    return list;
}

void BigMapRoot::LoadEntityInitial(std::function<void()> hideloading)
{
    m_PriorityGeneratorEntity = PreLoadInRoomFurniture();
    m_LoadTypeBases.clear();
    // The stages must stand in the order of their Priority values, because LoadEndCallBack uses
    // the priority plus one as the index of the next stage.
    m_LoadTypeBases.push_back(std::make_unique<LoadTileMap>(*this));
    m_LoadTypeBases.push_back(
        std::make_unique<LoadFullScreen>(*this, std::move(hideloading), m_PriorityGeneratorEntity));
    m_LoadTypeBases.push_back(std::make_unique<LoadFurniture>(*this));
    m_LoadTypeBases.push_back(std::make_unique<LoadWall>(*this));
    m_LoadTypeBases.push_back(std::make_unique<LoadNpc>(*this));
    m_LoadEntityComplete = false;
    // Set before OnEnter, because a stage that finishes at once may call LoadEndCallBack from
    // there, and that method does nothing while the pointer is null.
    m_CurLoadTypeBase = m_LoadTypeBases[0].get();
    m_CurLoadTypeBase->OnEnter();
}

void BigMapRoot::LoadEndCallBack(LoadTypeBase&)
{
    // A callback that arrives after the last stage or after the map was left finds no current
    // stage and is ignored.
    if (m_CurLoadTypeBase == nullptr) return;
    m_CurLoadTypeBase->OnExit();
    const int next = int(m_CurLoadTypeBase->Priority()) + 1;
    if (next < int(eLoadPriority::Count))
    {
        // The finished stage stays owned by m_LoadTypeBases, so it still exists when this call
        // returns into it. The new stage may end inside its OnEnter, which calls this method
        // again, so nothing may follow that call here.
        m_CurLoadTypeBase = m_LoadTypeBases[size_t(next)].get();
        m_CurLoadTypeBase->OnEnter();
    }
    else
    {
        m_CurLoadTypeBase = nullptr;
        // From the next Tick on, the characters are ticked instead of a stage.
        m_LoadEntityComplete = true;
    }
}

} // namespace Orvik::Town
