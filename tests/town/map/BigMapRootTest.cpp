/*
 * Drives the town map root through its roster, cutscene end, room points, loading stages and
 * preload paths, using entities that only note what is done to them. FakeWorld supplies the
 * factory; the root owns the entities it makes, while the fake keeps names and plain pointers so
 * that a test can end a load by hand. The root is a single shared instance, and the factory and
 * seams are installed globally, so the fixture puts them back around each test. A loading test
 * gives rows and map records first, then enters the map, then ticks; the reports of the walls
 * decide when the town is shown.
 */
#include "town/map/BigMapRoot.h"

#include "support/LogCapture.h"
#include "town/map/MapDefine.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using namespace Orvik::Town;

// Entities that report their object only when the test says so.
struct FakeWorld
{
    // Has no scene object, so the root has to work with a null EntityGo. Destroy only notes the
    // name; the memory is freed when the owner drops its pointer.
    struct Entity final : ITownRoleEntity
    {
        Entity(FakeWorld& w, std::string n, EntityLoadedCallback cb, int32_t id)
            : world(w), name(std::move(n)), loaded(std::move(cb)), role(id)
        {
        }
        void Show() override { shown = true; }
        void Hide() override { shown = false; }
        void Destroy() override { world.destroyed.push_back(name); }
        Platform::SceneObject* EntityGo() const override { return nullptr; }
        int32_t RoleId() const override { return role; }
        // Keeps the last flag for each role, so the map shows who was reset and whether a new
        // point was asked for, but not how often.
        void Reset(bool newPoint) override { world.resets[role] = newPoint; }
        void RefreshExportRoleData(const ExportRoleData&) override {}
        FakeWorld& world;
        std::string name;
        EntityLoadedCallback loaded;
        int32_t role = 0;
        bool shown = false;
    };

    // The makers capture this world, so the factory must be uninstalled before the world goes.
    // Only furniture and walls are entered in built and pending; tiles get no callback, and roles
    // cannot be reported by name.
    TownEntityFactory Factory()
    {
        TownEntityFactory f;
        f.makeTile = [this](const MapInfo&) { return std::make_unique<Entity>(*this, "tile", nullptr, 0); };
        f.makeFurniture = [this](const MapFurnitureData& d, EntityLoadedCallback cb)
        {
            auto e = std::make_unique<Entity>(*this, d.FurnitureName, cb, 0);
            built.push_back(d.FurnitureName);
            // A plain pointer beside the root's ownership: it is valid only while the root keeps
            // the entity, so Report must not be called for one that has been removed.
            pending[d.FurnitureName] = e.get();
            return e;
        };
        f.makeWall = [this](const MapWallData& d, EntityLoadedCallback cb)
        {
            auto e = std::make_unique<Entity>(*this, d.WallItemPrefabName, cb, 0);
            built.push_back(d.WallItemPrefabName);
            pending[d.WallItemPrefabName] = e.get();
            return e;
        };
        f.makeRole = [this](const ExportRoleData& d, EntityLoadedCallback cb)
        { return std::make_unique<Entity>(*this, "role" + std::to_string(d.nRoleConfigId), cb, d.nRoleConfigId); };
        return f;
    }
    // The entity's load ends; a failed one reports no object.
    void Report(const std::string& name)
    {
        // A name that was never built throws here and fails the test. The entry is kept, so the
        // same entity can report twice.
        Entity* e = pending.at(name);
        if (e->loaded) e->loaded(nullptr, name);
    }

    std::vector<std::string> built;
    std::vector<std::string> destroyed;
    std::map<std::string, Entity*> pending;
    std::map<int32_t, bool> resets;
};

class BigMapRootTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BigMapRoot::Instance().Reset();
        TownEntityFactory::Install(world.Factory());
        TownSeams seams;
        // A constant 0 makes random picks repeatable, and the two seams below say that the assets
        // are there, so no test waits for a download.
        seams.random = [](int32_t) { return 0; };
        seams.downloadComplete = [] { return true; };
        seams.isAssetReady = [](const std::string&) { return true; };
        TownSeams::Install(seams);
    }
    void TearDown() override
    {
        // Runs while world still exists, because the entities hold a reference to it and write to
        // it when destroyed.
        BigMapRoot::Instance().Reset();
        TownEntityFactory::Install({});
        TownSeams::Install({});
    }
    static std::vector<TownRoleRow> Roles(int count)
    {
        // The main character is always the first row, so the others start at id 2 and count is the
        // total for any count from 1 up.
        std::vector<TownRoleRow> roles{{1, 1, 101, 0, "role_main"}};
        for (int32_t id = 2; id <= count; ++id)
            roles.push_back({id, 4, 0, 0, "role_other"});
        return roles;
    }
    static MapInfo Map(std::vector<std::string> walls, std::vector<std::pair<int32_t, std::string>> furniture)
    {
        MapInfo info;
        info.TileData = {0, 4, 0, 4};
        for (const auto& w : walls)
            info.WallDatas.push_back({w, 0, 0, {}});
        // Furniture gets a Normal prefab name, no other looks and a zero position, which keeps it
        // out of the group loaded before the walls.
        for (const auto& [id, name] : furniture)
            info.FurnitureDatas.push_back({id, name, name + "_Normal", "", "", {}, {}});
        return info;
    }
    static MapGridInfo Grid()
    {
        MapGridInfo grid;
        // The cell count must be the product of the two sizes, 4 * 4 = 16.
        grid.MapGrids = {4, 4, std::vector<MapGrid>(16)};
        return grid;
    }
    FakeWorld world;
};

TEST_F(BigMapRootTest, RosterPutsNineOnTheMapAndRotatesTheRestThroughTheQueue)
{
    BigMapRoot& root = BigMapRoot::Instance();
    root.SetRows(Roles(11), {});
    // Creates the logic characters that GetLogicNpcById returns; without this step the dereference
    // in the loop would have nothing to point to.
    root.LogicNpcInitial(root.RoleRows());
    for (const TownRoleRow& r : root.RoleRows())
        root.AddLogicNpc(*root.GetLogicNpcById(r.Id));
    // Eleven characters are added for nine places, so the last two added, 10 and 11, wait in that
    // order.
    EXPECT_EQ(root.SceneNpcCount(), 9u);
    ASSERT_EQ(root.WaittingNpcQueue().size(), 2u);
    EXPECT_EQ(root.WaittingNpcQueue().front().nConfigId(), 10);
    EXPECT_TRUE(root.HaveWaittingNpc());

    root.DestroyEntityNpc(*root.GetLogicNpcById(3)); // 3 leaves: 10 enters, 3 waits behind 11
    EXPECT_EQ(root.GetRoleEntity(3), nullptr);
    EXPECT_NE(root.GetRoleEntity(10), nullptr);
    ASSERT_EQ(root.WaittingNpcQueue().size(), 2u);
    EXPECT_EQ(root.WaittingNpcQueue().front().nConfigId(), 11);
    EXPECT_EQ(root.WaittingNpcQueue().back().nConfigId(), 3);
    EXPECT_EQ(root.SceneNpcCount(), 9u);
}

TEST_F(BigMapRootTest, WithNobodyWaitingTheLeavingCharacterComesBack)
{
    Testing::LogCapture log;
    BigMapRoot& root = BigMapRoot::Instance();
    root.SetRows(Roles(3), {});
    root.LogicNpcInitial(root.RoleRows());
    for (const TownRoleRow& r : root.RoleRows())
        root.AddLogicNpc(*root.GetLogicNpcById(r.Id));
    // The queue is empty, so nobody can take the free place and character 2 gets it back at once.
    // The count stays at 3 and 2 is not left waiting.
    root.DestroyEntityNpc(*root.GetLogicNpcById(2));
    EXPECT_NE(root.GetRoleEntity(2), nullptr);
    EXPECT_FALSE(root.HaveWaittingNpc());
    EXPECT_EQ(root.SceneNpcCount(), 3u);

    root.AddEntityNpc(*root.GetLogicNpcById(2)); // already on the map: a warning, no second entity
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "AddEntityNpc npc 2"));
    // Character 99 was never in the roster. The request is answered with an error in the log.
    root.DestroyEntityNpc(LogicNpc(eNpcType::Npc_Other, 99, 1, true));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "DestroyEntityNpc npc is not find , npc id 99"));
}

TEST_F(BigMapRootTest, CutsceneEndRemovesLockedActorsAndResetsTheRest)
{
    BigMapRoot& root = BigMapRoot::Instance();
    std::vector<TownRoleRow> roles = Roles(3);
    roles.push_back({4, 2, 201, 1, "role_support"}); // locked: needs task 201
    root.SetRows(roles, {});
    root.LogicNpcInitial(roles);
    // Works out who is unlocked from the rows; character 4 is left out because of its open task.
    root.CaleUnlockNpc();
    EXPECT_EQ(root.UnlockedNpcConfigArray(), (std::vector<int32_t>{1, 2, 3}));
    for (int32_t id : {1, 2, 3})
        root.AddLogicNpc(*root.GetLogicNpcById(id));
    root.AddEntityNpc(ExportRoleData{4}, nullptr); // a cutscene actor beyond the roster
    EXPECT_EQ(root.SceneNpcCount(), 4u);
    // Characters 2 and 4 took part. 4 is removed because it is locked, while 2 is unlocked and
    // stays, and 1 and 3 are reset too although they had no part in the story.
    root.DramaPlayeEnd({2, 4}, 0, "Story_none");
    EXPECT_EQ(root.GetRoleEntity(4), nullptr);
    // The removed actor must not go into the queue, or it would come back to the map at the next
    // free place.
    EXPECT_FALSE(root.HaveWaittingNpc());
    // Character 4 is missing here: it is removed without a reset. The others are told to take a
    // new point.
    EXPECT_EQ(world.resets, (std::map<int32_t, bool>{{1, true}, {2, true}, {3, true}}));
}

TEST_F(BigMapRootTest, RoomsFromThePointFileWithExitsAndTheOutdoorRoom)
{
    BigMapRoot& root = BigMapRoot::Instance();
    MapRoomPointInfo points;
    points.RoomPoints = {{.PointConfigId = 1001, .PointPosX = 100, .PointPosY = 200, .RoomId = 1},
                         {.PointConfigId = 1021, .PointPosX = 300, .PointPosY = 400, .RoomId = -2},
                         {.PointConfigId = 1031, .PointPosX = 500, .PointPosY = 600, .RoomId = -3},
                         {.PointConfigId = 1901, .PointPosX = 0, .PointPosY = 0, .RoomId = -2},
                         {.PointConfigId = 1999, .PointPosX = 0, .PointPosY = 0, .RoomId = 2}};
    // The answer sorts the points: 0 is an ordinary room point, 1 an exit. Of the five points,
    // 1901 becomes an exit and 1999 is dropped.
    root.RoomPointInitial(points,
                          [](int32_t id) -> std::optional<int32_t>
                          {
                              if (id == 1999) return std::nullopt; // no Axis row: skipped
                              return id >= 1900 ? 1 : 0;
                          });
    ASSERT_NE(root.FindRoom(-1), nullptr);
    // Room -1 gathers 1021 from room -2 and 1031 from room -3. Point 1901 also names room -2, but
    // as an exit it does not count.
    EXPECT_EQ(root.FindRoom(-1)->Points().size(), 2u); // both outdoor points, own copies
    EXPECT_EQ(root.FindRoom(1)->Points().size(), 1u);
    // Room 2 exists although its only point was skipped, so a room may be empty and callers cannot
    // rely on a point in it.
    EXPECT_TRUE(root.FindRoom(2)->Points().empty());
    ASSERT_EQ(root.MapDestroyPoints().size(), 1u);
    // With one exit the random pick has a single possible result.
    EXPECT_EQ(root.RandomDestroyRoomPoint()->nPointId, 1901);
    // An unknown room gives null, not a point from some other room.
    EXPECT_EQ(root.GetBornPoint(7), nullptr);
    // Taking a point of room -2 leaves room -1's copy free.
    ASSERT_NE(root.GetBornPoint(-2), nullptr);
    EXPECT_EQ(root.FindRoom(-1)->CaleLegalRoomPoint({1021, 1031}).size(), 2u);
}

TEST_F(BigMapRootTest, TheTownIsShownOnceEveryWallReportedAFailedOneIncluded)
{
    BigMapRoot& root = BigMapRoot::Instance();
    root.SetRows(Roles(3), {{9, 0, 0, "yard_rug", 0, 0}});
    root.SetMapRecords(Map({"Floor_Room001", "Wall_A"}, {{9, "yard_rug"}}), Grid(), {});
    int shown = 0;
    // Entering only sets up the first stage. Nothing is built until the tick below runs it and
    // moves on to the full-screen stage.
    root.OnEnterMap([&] { ++shown; });
    ASSERT_NE(root.CurrentStage(), nullptr);
    EXPECT_EQ(root.CurrentStage()->Priority(), eLoadPriority::TileMap);
    root.Tick(1.0f / 60);
    ASSERT_NE(root.CurrentStage(), nullptr);
    EXPECT_EQ(root.CurrentStage()->Priority(), eLoadPriority::FullScreen);
    EXPECT_EQ(world.built, (std::vector<std::string>{"Floor_Room001", "Wall_A", "yard_rug"}));
    EXPECT_EQ(root.SceneNpcCount(), 1u); // the main character only, so far

    // Furniture does not count towards showing the town. With two walls, the doubled report of the
    // floor counts as one, so the town stays hidden until Wall_A reports.
    world.Report("yard_rug");
    world.Report("Floor_Room001");
    world.Report("Floor_Room001"); // once per wall
    EXPECT_EQ(shown, 0);
    world.Report("Wall_A"); // its template failed: it still counts
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(root.IsLoadEntityComplete());
    EXPECT_EQ(root.SceneNpcCount(), 3u); // the character stage ran inside the same call
    // A late repeat must not show the town a second time.
    world.Report("Wall_A");
    EXPECT_EQ(shown, 1);

    // Leaving drops the entities and the loaded state, so the next visit has to load again.
    root.OnExitMap();
    EXPECT_EQ(root.SceneNpcCount(), 0u);
    EXPECT_EQ(root.GetEntityFurnitureById(9), nullptr);
    EXPECT_FALSE(root.IsLoadEntityComplete());
    EXPECT_EQ(root.UnlockedNpcConfigArray().size(), 3u); // kept for the next visit
}

TEST_F(BigMapRootTest, AMapWithNothingToBuildIsShownAtOnceAndNoRecordsMeansNoMap)
{
    BigMapRoot& root = BigMapRoot::Instance();
    {
        Testing::LogCapture log;
        int shown = 0;
        // Without map records the callback is never called and the root stays outside the map, so
        // a caller cannot take the callback for granted.
        root.OnEnterMap([&] { ++shown; });
        EXPECT_EQ(shown, 0);
        EXPECT_FALSE(root.IsEntered());
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "town map cannot be built"));
    }
    root.SetRows({}, {});
    // Empty records are still records: with no wall to wait for, one tick is enough to show the
    // town.
    root.SetMapRecords(Map({}, {}), Grid(), {});
    int shown = 0;
    root.OnEnterMap([&] { ++shown; });
    root.Tick(1.0f / 60);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(root.IsLoadEntityComplete());
}

TEST_F(BigMapRootTest, FurnitureNearTheStartOrFixedIdsLoadsBeforeTheWalls)
{
    BigMapRoot& root = BigMapRoot::Instance();
    MapInfo info = Map({"Wall_A"}, {});
    // The sofa is early because of its position near the start. The roof is far away at (30, 30)
    // but early because of its id 515, and the table has neither reason, so it comes after the
    // wall.
    info.FurnitureDatas.push_back({11, "lobby_sofa", "", "", "", {}, {-10, -12, 0}});
    info.FurnitureDatas.push_back({12, "far_table", "", "", "", {}, {20, 20, 0}});
    info.FurnitureDatas.push_back({515, "house_roof", "", "", "", {}, {30, 30, 0}});
    root.SetMapRecords(info, Grid(), {});
    root.SetRows({}, {{11, 1, 0, "lobby_sofa"}, {12, 1, 0, "far_table"}, {515, 1, 5, "house_roof"}});
    root.OnEnterMap({});
    root.Tick(1.0f / 60);
    EXPECT_EQ(world.built, (std::vector<std::string>{"lobby_sofa", "house_roof", "Wall_A", "far_table"}));
}

TEST_F(BigMapRootTest, NamesThatLeaveTheAssetFoldersNeverBecomePaths)
{
    Testing::LogCapture log;
    BigMapRoot& root = BigMapRoot::Instance();
    // Names from the records become parts of asset paths, so a parent step, a leading slash and a
    // drive prefix are each tried, in walls as well as furniture. The furniture sits near the
    // start so that it qualifies for the early load.
    MapInfo info = Map({"../walls", "Floor_Room001"}, {});
    info.FurnitureDatas.push_back({11, "../../etc/passwd", "/abs_Normal", "", "", {}, {-10, -12, 0}});
    info.FurnitureDatas.push_back({12, "lobby_sofa", "lobby_sofa_Normal", "C:_Break", "", {}, {-10, -12, 0}});
    root.SetMapRecords(info, Grid(), {});
    root.SetRows({}, {});
    // The folder is the part of the name before the underscore: lobby_sofa gives
    // lobby/lobby_sofa.prefab. The refused Break name of furniture 12 does not cost it its other
    // names, as each name is judged alone.
    EXPECT_EQ(root.PreLoadInRoomFurniture(),
              (std::vector<std::string>{"Assets/GameMain/Map/Furniture/FurniturePrefab/lobby/lobby_sofa.prefab"}));
    for (const std::string& path : root.GetPreLoadPath())
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    EXPECT_EQ(root.GetPreLoadPath().size(), 2u); // lobby_sofa_Normal and Floor_Room001
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "leaves the asset folders"));
}

} // namespace
