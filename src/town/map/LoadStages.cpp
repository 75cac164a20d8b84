/*
 * Carries out the town's loading stages against the root, which holds the entities they make. A
 * stage starts in OnEnter and hands itself back through ReportEnd, either at once, on a later tick
 * or when enough load reports have come in. The full-screen stage sorts furniture and walls into
 * lists, builds from copies of them and counts distinct walls as their callbacks arrive. A
 * callback may end the stage in the middle of a build, so m_Active and m_CallBacked decide whether
 * a further build or report still counts.
 */
#include "town/map/LoadStages.h"

#include "frame/asset/AssetUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/map/BigMapRoot.h"

#include <algorithm>

namespace Orvik::Town
{

// Callers settle their own flags first and make this their last step: the root may run this
// stage's OnExit and enter the next stage before the call returns.
void LoadTypeBase::ReportEnd()
{
    m_Root.LoadEndCallBack(*this);
}

void LoadTileMap::OnEnter()
{
    m_Root.SetTileEntity(m_Root.MakeTile(m_Root.MapInfoData()));
    if (ITownEntity* tile = m_Root.TileEntity()) tile->Show();
    // The end waits for the next Tick, and comes even when MakeTile gave nothing to show.
    m_EndNextTick = true;
}

void LoadTileMap::Tick(float)
{
    if (!m_EndNextTick) return;
    m_EndNextTick = false;
    ReportEnd();
}

// priority holds prefab paths as GetMapFurniturePrefab returns them, not furniture names;
// hideloading is kept until OnExit.
LoadFullScreen::LoadFullScreen(BigMapRoot& root, std::function<void()> hideloading, std::vector<std::string> priority)
    : LoadTypeBase(root), m_HideLoading(std::move(hideloading)), m_PriorityGeneratorEntity(std::move(priority))
{
}

void LoadFullScreen::OnEnter()
{
    // Reset before anything is built: a load may report inside the build, and OnEntityLoaded drops
    // reports while m_Active is false.
    m_OneFrameIndex = 0;
    m_CallBacked = false;
    m_Active = true;
    m_ReportedWalls.clear();
    const MapInfo& map = m_Root.MapInfoData();
    const bool complete = TownSeams::DownloadComplete();
    static constexpr int32_t FirstPackageType[] = {0, 2, 3, 5};
    for (const TownFurnitureRow& row : m_Root.FurnitureRows())
    {
        const auto it = std::find_if(map.FurnitureDatas.begin(), map.FurnitureDatas.end(),
                                     [&](const MapFurnitureData& f) { return f.FurnitureItemId == row.Id; });
        if (it == map.FurnitureDatas.end()) continue;
        const bool firstPackage = std::find(std::begin(FirstPackageType), std::end(FirstPackageType), row.RoomType) !=
                                  std::end(FirstPackageType);
        // Until the download is complete, a row of RoomType 3 is built and one of RoomType 4 is
        // left out.
        if (!complete && !firstPackage) continue;
        const std::string path = AssetUtility::GetMapFurniturePrefab(it->FurnitureName);
        const bool priority = std::find(m_PriorityGeneratorEntity.begin(), m_PriorityGeneratorEntity.end(), path) !=
                              m_PriorityGeneratorEntity.end();
        (priority ? m_FurnitureItemDatas : m_WaitFurnitureItemDatas).push_back(*it);
    }
    // The list must be full before the first build, because its size is the number of walls
    // OnEntityLoaded waits for. A wall left out here is not waited for either.
    for (const MapWallData& wall : map.WallDatas)
        if (complete || wall.WallItemPrefabName != "Floor_Room004") m_WallItemDatas.push_back(wall);
    if (!complete)
        for (const char* picture : {"3", "4", "6", "7", "8", "9", "10", "11"})
            if (Platform::Engine* engine = Platform::Engine::Current())
            {
                Platform::SceneObject* o = engine->CreateObject(picture);
                o->AddComponent<Platform::SpriteRenderer>()->SetSprite(AssetUtility::GetPreMapPrefab(picture));
            }

    // The callback holds a bare this, so the stage must outlive the loads it starts; reports that
    // come after OnExit are dropped through m_Active.
    const auto loaded = [this](Platform::SceneObject* object, const std::string& name)
    { OnEntityLoaded(object, name); };
    for (const TownRoleRow& role : m_Root.RoleRows())
        if (role.Type == 1)
            if (LogicNpc* npc = m_Root.GetLogicNpcById(role.Id)) m_Root.AddLogicNpc(*npc);
    // Copies: a report inside a build may end the stage, which clears these lists.
    const auto first = m_FurnitureItemDatas;
    const auto walls = m_WallItemDatas;
    const auto later = m_WaitFurnitureItemDatas;
    const auto build = [&](const MapFurnitureData& data)
    {
        if (!m_Active) return;
        if (auto entity = m_Root.MakeFurniture(data, loaded))
        {
            // Taken before the move empties entity; good only while the root keeps the object.
            ITownEntity* raw = entity.get();
            m_Root.AddEntityFurniture(data.FurnitureItemId, std::move(entity));
            raw->Show();
        }
    };
    for (const MapFurnitureData& data : first)
        build(data);
    for (const MapWallData& data : walls)
    {
        if (!m_Active) break;
        if (auto entity = m_Root.MakeWall(data, loaded))
        {
            ITownEntity* raw = entity.get();
            m_Root.AddEntityWall(data.WallItemPrefabName, std::move(entity));
            raw->Show();
        }
    }
    for (const MapFurnitureData& data : later)
        build(data);
    // Mended: with nothing to build no object would ever report, and the town stayed hidden.
    if (m_Active && !m_CallBacked && walls.empty() && first.empty() && later.empty())
    {
        m_CallBacked = true;
        ReportEnd();
    }
}

void LoadFullScreen::OnEntityLoaded(Platform::SceneObject* object, const std::string& name)
{
    if (!m_Active || m_CallBacked) return;
    const std::string objectName = object != nullptr ? object->Name() : name;
    const bool isWall = std::any_of(m_Root.MapInfoData().WallDatas.begin(), m_Root.MapInfoData().WallDatas.end(),
                                    [&](const MapWallData& w) { return w.WallItemPrefabName == objectName; });
    // Mended: a wall whose load failed reports with no object and still counts, so one missing
    // template never keeps the town hidden; each wall counts once.
    if (isWall && std::find(m_ReportedWalls.begin(), m_ReportedWalls.end(), objectName) == m_ReportedWalls.end())
    {
        m_ReportedWalls.push_back(objectName);
        ++m_OneFrameIndex;
    }
    // Furniture reports reach this test too: with no walls listed, the first one ends the stage,
    // as 0 >= 0. With walls A, B and C, the reports A, B, B, C count 1, 2, 2, 3 and the last one
    // ends it.
    if (m_OneFrameIndex >= int(m_WallItemDatas.size()))
    {
        m_CallBacked = true;
        ReportEnd();
    }
}

void LoadFullScreen::OnExit()
{
    m_Active = false;
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::Camera* camera = Platform::Camera::Main(*engine))
        {
            const Platform::Vector3 lead = m_Root.LeadingActorV3();
            camera->Object()->SetPosition({lead.x, lead.y, -10});
            m_Root.FrameRoom(*camera, m_Root.ShownRoomId());
        }
    m_FurnitureItemDatas.clear();
    m_WallItemDatas.clear();
    m_WaitFurnitureItemDatas.clear();
    if (m_HideLoading)
    {
        // Moved to a local and cleared before the call, so the callback runs once even if it leads
        // back here; a moved-from function has no set state, hence the nullptr.
        auto show = std::move(m_HideLoading);
        m_HideLoading = nullptr;
        show();
    }
}

void LoadNpc::OnEnter()
{
    const std::vector<int32_t> unlocked = m_Root.UnlockedNpcConfigArray();
    for (int32_t id : unlocked)
    {
        const TownRoleRow* row = m_Root.RoleRow(id);
        // Type 1 characters were added by LoadFullScreen; an id without a role row is passed over.
        if (row == nullptr || row->Type == 1) continue;
        if (LogicNpc* npc = m_Root.GetLogicNpcById(id)) m_Root.AddLogicNpc(*npc);
    }
    ReportEnd();
}

} // namespace Orvik::Town
