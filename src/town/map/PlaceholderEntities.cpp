/*
 * Turns town map records into simple scene objects: one sprite for a furniture, wall or character,
 * and one tile map for the ground. The factory functions at the end only fill in a description or
 * copy the tile bounds; the scene is first touched on Show. PlaceholderEntity then waits a frame,
 * builds and reports what it built, while PlaceholderTile builds inside Show itself. Both keep the
 * object's id rather than a pointer and resolve it through the current engine at each use, so a
 * null from Go means there is nothing to act on.
 */
#include "town/map/PlaceholderEntities.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TileMap.h"
#include "platform/framework/EventComponent.h"
#include "town/map/BigMapRoot.h"
#include "town/map/MapDefine.h"
#include "town/map/MapFileCodec.h"
#include "town/map/TownEvents.h"

namespace Orvik::Town
{
namespace
{
using Platform::SceneObject;

// Hide, Destroy and a second Show can arrive before the queued Build has run, so the flags hold
// what was asked until then. m_Requested is never cleared, which limits an entity to one queued
// Build.
class PlaceholderEntity : public ITownRoleEntity
{
public:
    struct Look
    {
        std::string name;
        std::string sprite;
        std::string child; // state object name under the entity's object, or empty
        Platform::Vector3 position;
        Platform::Vector2 size{2, 2};
        int layer = 9;
        int sortingOrder = 0;
        bool fireLoadFinish = false;
        bool addToTree = false;
    };

    PlaceholderEntity(Look look, EntityLoadedCallback loaded, int32_t roleId = 0)
        : m_Look(std::move(look)), m_Loaded(std::move(loaded)), m_RoleId(roleId)
    {
    }
    ~PlaceholderEntity() override { Destroy(); }

    void Show() override
    {
        if (m_Destroyed) return;
        if (SceneObject* o = Go())
        {
            o->SetActive(true);
            return;
        }
        if (m_Requested) return;
        m_Requested = true;
        // Loads complete in a later frame.
        TimerMgr::NextFrame(
            [this, alive = m_Lifetime.Token()]
            {
                // The lambda holds a bare this, so the token must be tested first: once the entity
                // is gone, reading m_Destroyed would touch freed memory.
                if (alive.expired() || m_Destroyed) return;
                Build();
            });
    }
    void Hide() override
    {
        // With no object yet, the flag is all that remains of this call; Build reads it and
        // switches the new object off.
        m_Hidden = true;
        if (SceneObject* o = Go()) o->SetActive(false);
    }
    void Destroy() override
    {
        // Set for good: a Build still queued returns early and a later Show does nothing.
        m_Destroyed = true;
        if (SceneObject* o = Go()) o->GetEngine().Destroy(o);
        m_Go = {};
    }
    SceneObject* EntityGo() const override { return Go(); }
    int32_t RoleId() const override { return m_RoleId; }
    void Reset(bool) override
    {
        m_Hidden = false;
        Show();
    }
    void RefreshExportRoleData(const ExportRoleData& data) override
    {
        // Stored as well as applied, because a pending Build places the object from m_Look.
        m_Look.position = data.roleDefaultPos;
        if (SceneObject* o = Go()) o->SetPosition(data.roleDefaultPos);
    }
    std::optional<Platform::Vector3> ModelPosition() const override
    {
        if (SceneObject* o = Go()) return o->Position();
        return std::nullopt;
    }

private:
    SceneObject* Go() const
    {
        Platform::Engine* engine = Platform::Engine::Current();
        return engine ? engine->Resolve(m_Go) : nullptr;
    }

    void Build()
    {
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr) return;
        SceneObject* o = engine->CreateObject(m_Look.name);
        o->SetPosition(m_Look.position);
        SceneObject* art = o;
        if (!m_Look.child.empty()) art = engine->CreateObject(m_Look.child, o);
        auto* sprite = art->AddComponent<Platform::SpriteRenderer>();
        sprite->SetSprite(m_Look.sprite);
        sprite->SetDrawSize(m_Look.size);
        sprite->SetSortingLayerName("Base");
        sprite->SetSortingOrder(m_Look.sortingOrder);
        o->SetLayerRecursively(m_Look.layer);
        // Set before the reports below, so a listener that asks EntityGo gets this object. Hiding
        // also comes before them, so the object is reported in its final state.
        m_Go = o->Id();
        if (m_Hidden) o->SetActive(false);
        if (m_Look.fireLoadFinish)
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(nullptr, EntityLoadFinishEventArgs::Create(o->Id()));
        if (m_Look.addToTree) BigMapRoot::Instance().AddTreeObject(*o);
        if (m_Loaded) m_Loaded(o, m_Look.name);
    }

    Look m_Look;
    EntityLoadedCallback m_Loaded;
    int32_t m_RoleId = 0;
    Platform::SceneObjectId m_Go;
    bool m_Requested = false;
    bool m_Hidden = false;
    bool m_Destroyed = false;
    Platform::Lifetime m_Lifetime;
};

class PlaceholderTile final : public ITownEntity
{
public:
    explicit PlaceholderTile(const MapInfo& info) : m_Tiles(info.TileData) {}
    ~PlaceholderTile() override { Destroy(); }
    void Show() override
    {
        if (Go() != nullptr) return;
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr) return;
        // A side of 1024 cells still builds, 1025 does not; a refusal comes before the first
        // CreateObject and leaves nothing behind.
        if (m_Tiles.Width() > MapFileCodec::MaxGridLength || m_Tiles.Height() > MapFileCodec::MaxGridLength)
        {
            // One tile per cell: bounds this large would hold the town's build for minutes.
            Platform::Log::Error("The tile map is {0} by {1} cells, more than {2}; the town is built without it",
                                 m_Tiles.Width(), m_Tiles.Height(), MapFileCodec::MaxGridLength);
            return;
        }
        // The tile map belongs to the town scene, which the scene change unloads; built in the
        // start scene it stayed behind and drew the town's ground around every later board.
        const Platform::SceneHandle active = engine->ActiveScene();
        // Only the root's creation needs the switch, as the floor is made under it. Without a Town
        // scene the root goes to whichever scene is active.
        if (const Platform::SceneHandle town = engine->FindScene("Town"); town.IsValid()) engine->SetActiveScene(town);
        SceneObject* root = engine->CreateObject("TileMap");
        engine->SetActiveScene(active);
        root->SetPosition(TownTileLayout::Origin);
        auto* grid = root->AddComponent<Platform::Grid>();
        grid->SetCellSize(TownTileLayout::CellSize);
        SceneObject* layer = engine->CreateObject("Floor", root);
        layer->SetLayer(8);
        auto* tilemap = layer->AddComponent<Platform::Tilemap>();
        // Green diamonds to walk on, blue ones where the grid is blocked.
        const MapGridInfo* walk = MapDefine::CachedMapGridInfo();
        // The maxima are exclusive: from -2 to 3 gives the five columns -2 to 2.
        for (int32_t y = m_Tiles.TileMapMinY; y < m_Tiles.TileMapMaxY; ++y)
            for (int32_t x = m_Tiles.TileMapMinX; x < m_Tiles.TileMapMaxX; ++x)
            {
                // Tiles count from the minima but the walking grid from 0, so with TileMapMinX at
                // -20 the tile x = -17 reads column 3.
                const int32_t gx = x - m_Tiles.TileMapMinX, gy = y - m_Tiles.TileMapMinY;
                // Has guards At; a cell outside the walking grid, or a missing grid, counts as
                // open ground.
                const bool blocked = walk && walk->MapGrids.Has(gx, gy) && walk->MapGrids.At(gx, gy).Obstacle;
                tilemap->SetTile({x, y}, blocked ? "ground_3" : "grass_4");
            }
        Platform::BuildTileMapPlaceholder(*tilemap, "TileBg", 0);
        m_Go = root->Id();
        BigMapRoot::Instance().GridInitial(*tilemap);
    }
    void Hide() override
    {
        if (SceneObject* o = Go()) o->SetActive(false);
    }
    void Destroy() override
    {
        if (SceneObject* o = Go()) o->GetEngine().Destroy(o);
        m_Go = {};
    }
    SceneObject* EntityGo() const override { return Go(); }

private:
    SceneObject* Go() const
    {
        Platform::Engine* engine = Platform::Engine::Current();
        return engine ? engine->Resolve(m_Go) : nullptr;
    }
    MapTileData m_Tiles;
    Platform::SceneObjectId m_Go;
};
} // namespace

std::unique_ptr<ITownEntity> MakePlaceholderTile(const MapInfo& info)
{
    return std::make_unique<PlaceholderTile>(info);
}

std::unique_ptr<ITownEntity> MakePlaceholderFurniture(const MapFurnitureData& data, EntityLoadedCallback loaded)
{
    PlaceholderEntity::Look look;
    look.name = data.FurnitureName;
    const std::string& state = !data.FurnitureBreakPrefab.empty()    ? data.FurnitureBreakPrefab
                               : !data.FurnitureNormalPrefab.empty() ? data.FurnitureNormalPrefab
                                                                     : data.FurnitureOtherPrefab;
    // With all three state names empty, the furniture's own name picks the sprite and no child is
    // made.
    look.sprite = AssetUtility::GetMapFurniturePrefab(state.empty() ? data.FurnitureName : state);
    // The state name is taken to be the furniture name, one separator and the child's name:
    // "Bed_Broken" for "Bed" gives "Broken". Only lengths are compared, not the prefix itself. The
    // length test also keeps substr from throwing when the state name is shorter than the
    // furniture name.
    look.child = state.size() > data.FurnitureName.size() + 1 ? state.substr(data.FurnitureName.size() + 1) : "";
    look.position = {data.FurnitureItemPosV3.X, data.FurnitureItemPosV3.Y, 0};
    look.size = {2.4f, 2.0f};
    look.layer = 9;
    // Furniture, walls and roles share the Base sorting layer, so this order decides what covers
    // what: walls 5, furniture 10, roles 20.
    look.sortingOrder = 10;
    look.fireLoadFinish = true;
    look.addToTree = data.FurnitureItemId != BigMapRoot::WDFurnitureId;
    return std::make_unique<PlaceholderEntity>(std::move(look), std::move(loaded));
}

std::unique_ptr<ITownEntity> MakePlaceholderWall(const MapWallData& data, EntityLoadedCallback loaded)
{
    PlaceholderEntity::Look look;
    look.name = data.WallItemPrefabName;
    // No child is set, so the sprite sits on the entity's own object, which is where ShellBox
    // looks for a room shell's picture.
    look.sprite = AssetUtility::GetMapDecorationPrefab(data.WallItemPrefabName);
    look.position = {data.WallItemPosX, data.WallItemPosY, 0};
    look.size = {2.0f, 1.2f};
    look.layer = 8;
    look.sortingOrder = 5;
    look.fireLoadFinish = true;
    look.addToTree = true;
    return std::make_unique<PlaceholderEntity>(std::move(look), std::move(loaded));
}

std::unique_ptr<ITownRoleEntity> MakePlaceholderRole(const ExportRoleData& data, EntityLoadedCallback loaded)
{
    BigMapRoot& root = BigMapRoot::Instance();
    PlaceholderEntity::Look look;
    look.name = "3D_RoleId_" + std::to_string(data.nRoleConfigId);
    const TownRoleRow* row = root.RoleRow(data.nRoleConfigId);
    // Gives 1 to 8: id 7 takes role_8 and id 8 starts again at role_1.
    look.sprite = "role_" + std::to_string(data.nRoleConfigId % 8 + 1); // a shape of its own
    // On the first entry a type 1 role stands at LeadingActorV3, and no appearing point is asked
    // for. Otherwise its appearing point is used, with LeadingActorV3 as the fallback when there
    // is none.
    if (row != nullptr && row->Type == 1 && root.FirstEnterMap())
        look.position = root.LeadingActorV3();
    else if (const LogicRoomPoint* point = root.GetBornPointByNpcId(data.nRoleConfigId))
        look.position = {point->WorldX(), point->WorldY(), 0};
    else
        look.position = root.LeadingActorV3();
    look.size = {0.9f, 1.6f};
    look.layer = 10;
    look.sortingOrder = 20;
    // Neither fireLoadFinish nor addToTree is set, so a role reports through its callback alone.
    return std::make_unique<PlaceholderEntity>(std::move(look), std::move(loaded), data.nRoleConfigId);
}

} // namespace Orvik::Town
