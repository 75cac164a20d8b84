#pragma once
// The town map root: one object for the process. It keeps the decoded map records, builds
// the map's entities in stages on every entry into the town, ticks them, answers the
// lookups of the entities, the characters and the cutscenes, and tears everything down
// when the town is left. Rooms, room points and the roster of walking characters (at most
// nine on the map, the others wait their turn) live here too, as do the shading of locked
// rooms, the roof lookups and the view culling over a quad tree. Main thread only.
//
// Index: [set-up and visits] [registries] [rooms and roster] [shading, roofs, culling]
// [staged loader]

#include "platform/engine/Math.h"
#include "platform/framework/EventComponent.h"
#include "town/map/LoadStages.h"
#include "town/map/MapData.h"
#include "town/map/Rooms.h"
#include "town/map/TownEntity.h"
#include "town/map/quadtree/QuadTree.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Camera;
class SceneObject;
class Tilemap;
} // namespace Platform

namespace Orvik
{
class DRFurnituregroup;
}

namespace Orvik::Town
{

// The Role columns the roster reads.
struct TownRoleRow
{
    int32_t Id = 0;
    int32_t Type = 0; // 1 the main character
    int32_t TaskId = 0;
    int32_t TaskSystemStatus = 0;
    std::string ResName;
};

// The Furnituregroup columns the map root reads.
struct TownFurnitureRow
{
    int32_t Id = 0;
    int32_t RoomType = 0;
    int32_t RoomEffectType = 0; // 5 a roof
    std::string PrefabName;
    int32_t IsMaskLight = 0;
    int32_t MaskColor = 0;
};

class BigMapRoot
{
public:
    static constexpr int nSceneMaxNpcCount = 9;
    static constexpr int32_t WDFurnitureId = 515;

    static BigMapRoot& Instance();

    // ---- [set-up and visits] ----
    // Once, at preload: asks for the three map records and the animation info.
    void Initial();
    // All three map records are decoded; otherwise the town is not entered.
    bool IsMapDataReady() const;
    // Why the town cannot be entered (empty while loads are under way or when ready).
    std::string MapDataProblem() const;
    bool IsMapDataLoading() const;

    void OnEnterMap(std::function<void()> hideloading);
    void Tick(float seconds);
    void OnExitMap();
    bool IsEntered() const { return m_Entered; }
    // Back to the state at process start (tests; the game keeps one root for the process).
    void Reset();
    // The tile map's grid exists: build the path grid and start the worker.
    void GridInitial(const Platform::Tilemap& tileMap);

    // ---- [registries] ----
    void AddEntityFurniture(int32_t id, std::unique_ptr<ITownEntity> entity);
    void AddEntityWall(const std::string& name, std::unique_ptr<ITownEntity> entity);
    ITownEntity* GetEntityFurnitureById(int32_t id) const;
    ITownEntity* GetEntityWallByName(const std::string& name) const;
    Platform::SceneObject* GetFurnitureGo(int32_t id) const;
    std::vector<ITownEntity*> GetFurnitureByRoomType(int32_t roomType) const;
    std::vector<std::string> GetPreLoadPath();
    const AnimationInfo& AnimationInfoValue() const { return m_AnimationInfo; }
    const MapInfo& MapInfoData() const { return m_MapInfo; }
    ITownEntity* TileEntity() const { return m_TileEntity.get(); }

    // ---- [rooms and roster] ----
    // Rooms from the point file; axisType gives a point's Axis Type (none: no row, skipped).
    void RoomPointInitial(const MapRoomPointInfo& points,
                          const std::function<std::optional<int32_t>(int32_t)>& axisType);
    // One logic record per role row, the first per id.
    void LogicNpcInitial(const std::vector<TownRoleRow>& roles);
    // Adds the role ids whose task is finished or that need no task; ids are only added.
    void CaleUnlockNpc();
    const std::vector<int32_t>& UnlockedNpcConfigArray() const { return m_UnlockedNpcConfigArray; }

    LogicNpc* GetLogicNpcById(int32_t roleId);
    void AddLogicNpc(const LogicNpc& npc);
    void AddEntityNpc(const LogicNpc& npc);
    void AddEntityNpc(const ExportRoleData& data, EntityLoadedCallback loaded);
    void DestroyEntityNpc(const LogicNpc& npc);
    bool HaveWaittingNpc() const { return !m_WaittingNpcQueue.empty(); }
    const std::deque<LogicNpc>& WaittingNpcQueue() const { return m_WaittingNpcQueue; }
    ITownRoleEntity* GetRoleEntity(int32_t roleId) const;
    ITownRoleEntity* GetLeadingRole() const;
    size_t SceneNpcCount() const { return m_SceneNpcMap.size(); }
    std::vector<int32_t> SceneNpcIds() const;
    Platform::Vector3 LeadingActorV3() const { return m_LeadingActorV3; }
    bool FirstEnterMap() const { return m_FirstEnterMap; }
    void SetFirstEnterMap(bool first) { m_FirstEnterMap = first; }

    int32_t m_FramedRoom = -1; // the room the camera was last framed on
    LogicRoom* FindRoom(int32_t roomId);
    int32_t LeadingRoomId() const;
    // Where the camera stands and how far it sees to show a room whole ("RoomShell_" and the
    // room's number is its floor and walls, a picture centred on the room), clear of the town's
    // bars, under the size at which roofs show; none without it.
    struct RoomView
    {
        Platform::Vector3 position;
        float size = 0.0f;
    };
    std::optional<RoomView> RoomFraming(int32_t roomId, const Platform::Camera& camera) const;
    void FrameRoom(Platform::Camera& camera, int32_t roomId);
    // The room the player restores now: that of the first piece (built, else cleared) of the
    // first unfinished main task, the open ones first as the task panel lists them; 0 when
    // no task is left.
    int32_t RestoringRoomId() const;
    // The room the town opens on and the lead stays in: the one being restored, else (the
    // town finished) the last one restored, else the lead's.
    int32_t ShownRoomId() const;
    // After a story: when the room being restored is another one now (a task opened it), the
    // camera glides there.
    void ShowRestoringRoom();
    // A room as the town draws it now, for a picture of it on a panel: its floor and walls, what
    // stands in it and its furniture in the looks they show (broken, repaired, the skin worn),
    // each picture's box a part of the whole picture's (0 to 1 from its bottom left), in the
    // town's drawing order. The camera's culling and the roof's fade are the town's view, not the
    // room's state: they are left out. None before the town has built the room's floor and
    // walls, or while their size is unknown.
    struct RoomPictureLayer
    {
        std::string name; // the piece's name ("lobby_sofa", "RoomShell_001")
        std::string sprite;
        Platform::Vector2 min, max;
        Platform::Color color;
        bool flipX = false;
        bool flipY = false;
    };
    struct RoomPicture
    {
        Platform::Vector2 size; // world units
        std::vector<RoomPictureLayer> layers;
    };
    std::optional<RoomPicture> RoomPictureOf(int32_t roomId) const;
    LogicRoomPoint* GetBornPoint(int32_t roomId);
    LogicRoomPoint* GetBornPointByNpcId(int32_t roleId);
    LogicRoomPoint* GetPathPointByNpc(int32_t roleId);
    LogicRoomPoint* CaleDestroyRoomPoint(float x, float y);
    LogicRoomPoint* RandomDestroyRoomPoint();
    void ReleaseRoomPoint(int32_t roomId, int32_t pointId);
    void ReleaseAllRoomPoint();
    void RoleEntityHide();
    bool CaleCinemaRoleLoaded(const std::vector<ExportRoleData>& actors) const;
    void DramaPlayeEnd(const std::vector<int32_t>& actorIds, int32_t taskId, const std::string& dramaName);
    const std::vector<LogicRoomPoint>& MapDestroyPoints() const { return m_MapDestroyPoints; }

    // ---- [shading, roofs, culling] ----
    void GeneratorRoomMask();
    bool IsMaskedObjectName(const std::string& name) const { return m_MaskRoom.count(name) != 0; }
    // Darkens the object when its name is in the shading table.
    void ShadeLoadedObject(Platform::SceneObject& object) const;
    // How dark a locked room draws a part of it (0: not at all, 1: black): a floor by its row's
    // mask (half when it gives none); a piece of furniture at most PieceShade, so a piece not built
    // yet keeps the light worn look it has in every open room, never a dark silhouette.
    static float LockedShade(int32_t maskColor, bool piece);
    static constexpr float PieceShade = 0.15f;
    static bool GetEntityWdMutual(const std::string& name);
    static bool CaleFurnitureInWD(int32_t furnitureId);
    bool CalePointInRoof(Platform::Vector3 world);
    bool GetRoofHideState();

    void TreeInitial();
    void TreeDestroy();
    void AddTreeObject(Platform::SceneObject& object);
    void TreeTick(float seconds, bool force);
    bool RecalculateTree();
    TreeObject GetCameraRect() const;
    void OpenSceneQuadTree();
    void CloseSceneQuadTree();
    bool IsQuadTreeOpen() const { return m_OpenQuadTree; }
    const QuadTree* Tree() const { return m_QuadTree.get(); }

    // ---- [staged loader] ----
    void LoadEntityInitial(std::function<void()> hideloading);
    void LoadEndCallBack(LoadTypeBase& stage);
    std::vector<std::string> PreLoadInRoomFurniture() const;
    bool IsLoadEntityComplete() const { return m_LoadEntityComplete; }
    LoadTypeBase* CurrentStage() const { return m_CurLoadTypeBase; }
    void SetTileEntity(std::unique_ptr<ITownEntity> tile) { m_TileEntity = std::move(tile); }
    std::unique_ptr<ITownEntity> MakeFurniture(const MapFurnitureData& data, EntityLoadedCallback loaded) const;
    std::unique_ptr<ITownEntity> MakeWall(const MapWallData& data, EntityLoadedCallback loaded) const;
    std::unique_ptr<ITownRoleEntity> MakeRole(const ExportRoleData& data, EntityLoadedCallback loaded) const;
    std::unique_ptr<ITownEntity> MakeTile(const MapInfo& info) const;
    const std::vector<TownRoleRow>& RoleRows() const { return m_Roles; }
    const TownRoleRow* RoleRow(int32_t roleId) const;
    const std::vector<TownFurnitureRow>& FurnitureRows() const { return m_FurnitureRows; }
    const TownFurnitureRow* FurnitureRow(int32_t id) const;
    // Tests and tools put the rows in place instead of the data tables.
    void SetRows(std::vector<TownRoleRow> roles, std::vector<TownFurnitureRow> furniture);
    // The records used by the next entry (normally the cached decoded files).
    void SetMapRecords(MapInfo info, MapGridInfo grid, MapRoomPointInfo points);

private:
    BigMapRoot() = default;
    void CaleLeadingRolePos();
    void OnDestroyTileMap();
    void RoomPointDestry();
    void OnEntityLoadFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    static std::vector<TownRoleRow> ReadRoleRows();
    static std::vector<TownFurnitureRow> ReadFurnitureRows();
    // The furniture rows the rooms are found by, read or not yet read.
    std::vector<TownFurnitureRow> RoomRows() const;
    bool m_RowsFromTables = true;

    bool m_Initialised = false;
    bool m_Entered = false;
    bool m_HasMapInfo = false;
    bool m_HasMapGrid = false;
    bool m_HasMapPoints = false;
    // Character entities taken off the map; freed at the next tick, since the one leaving may
    // be the one whose tick is running.
    std::vector<std::unique_ptr<ITownRoleEntity>> m_LeftRoles;
    MapInfo m_MapInfo;
    MapGridInfo m_MapGrid;
    MapRoomPointInfo m_MapPoints;
    AnimationInfo m_AnimationInfo;
    std::vector<TownRoleRow> m_Roles;
    std::vector<TownFurnitureRow> m_FurnitureRows;

    std::unique_ptr<ITownEntity> m_TileEntity;
    std::map<int32_t, std::unique_ptr<ITownEntity>> m_FurnitureEntities;
    std::vector<int32_t> m_FurnitureOrder;
    std::map<std::string, std::unique_ptr<ITownEntity>> m_WallEntities;
    std::vector<std::string> m_WallOrder;
    std::map<int32_t, std::unique_ptr<ITownRoleEntity>> m_SceneNpcMap;

    std::map<int32_t, LogicNpc> m_LogicNpcs;
    std::vector<int32_t> m_UnlockedNpcConfigArray;
    std::deque<LogicNpc> m_WaittingNpcQueue;
    std::map<int32_t, LogicRoom> m_RoomMap;
    std::vector<LogicRoomPoint> m_MapDestroyPoints;
    int32_t m_SpecialRoomId = -1;
    Platform::Vector3 m_LeadingActorV3;
    bool m_FirstEnterMap = true;

    std::vector<std::unique_ptr<LoadTypeBase>> m_LoadTypeBases;
    LoadTypeBase* m_CurLoadTypeBase = nullptr;
    bool m_LoadEntityComplete = false;
    std::vector<std::string> m_PriorityGeneratorEntity;
    std::vector<std::string> m_PreloadAssets;

    struct MaskRow
    {
        int32_t IsMaskLight = 0;
        int32_t MaskColor = 0;
        bool piece = false; // a piece of furniture, not a floor
    };
    std::map<std::string, MaskRow> m_MaskRoom;
    bool m_MaskSubscribed = false;
    std::vector<int32_t> m_RoofFurnituregroups;
    ITownEntity* m_WdFurniture = nullptr;

    std::unique_ptr<QuadTree> m_QuadTree;
    std::vector<TreeObjectPtr> m_LastTreeObjects;
    bool m_HasLastTreeObjects = false;
    float m_LastCameraSize = 0;
    Platform::Vector3 m_LastCameraVector3;
    bool m_OpenQuadTree = false;
};

} // namespace Orvik::Town
