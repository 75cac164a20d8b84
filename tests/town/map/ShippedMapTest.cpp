#include "town/map/MapDefine.h"
#include "town/map/MapFileCodec.h"
#include "town/map/TownEntity.h"
#include "town/path/PathRoot.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace
{
using namespace Orvik::Town;

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShippedMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path folder =
            std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Map/Config";
        auto i = MapFileCodec::DecodeMapInfo(ReadAll(folder / "MapInfo.bytes"));
        auto g = MapFileCodec::DecodeMapGridInfo(ReadAll(folder / "MapGrid.bytes"));
        auto p = MapFileCodec::DecodeMapRoomPointInfo(ReadAll(folder / "RoomPoint.bytes"));
        ASSERT_TRUE(i) << i.error;
        ASSERT_TRUE(g) << g.error;
        ASSERT_TRUE(p) << p.error;
        info = *i.value;
        grid = *g.value;
        points = *p.value;
    }
    MapInfo info;
    MapGridInfo grid;
    MapRoomPointInfo points;
};

TEST_F(ShippedMapTest, HasTheTownsExtentFurnitureAndWalls)
{
    EXPECT_EQ(info.TileData, (MapTileData{-6, 46, -6, 36}));
    EXPECT_EQ(grid.MapGrids.Length0, 52);
    EXPECT_EQ(grid.MapGrids.Length1, 42);
    std::set<int32_t> ids;
    for (const MapFurnitureData& f : info.FurnitureDatas)
        ids.insert(f.FurnitureItemId);
    EXPECT_EQ(ids, (std::set<int32_t>{9,  11,  12,  13,  14,  21,  22,  23,  24,   25,   31,   32,   33,
                                      34, 35,  68,  71,  72,  73,  74,  75,  76,   81,   82,   83,   84,
                                      85, 124, 125, 515, 516, 517, 519, 520, 1201, 1202, 1203, 1204, 1205}));
    for (int32_t id : {11, 21, 124})
        EXPECT_TRUE(grid.FurnitureNormalGrids.count(id)) << id;
    std::set<std::string> walls;
    for (const MapWallData& w : info.WallDatas)
        walls.insert(w.WallItemPrefabName);
    for (const char* name :
         {"Floor_Room001", "Floor_Room002", "Floor_Room003", "Floor_Room004", "Decoration_Room005", "outside_wall_517",
          "lobby_winebarreltable_178", "lobby_chair_6", "lobby_bigsofa_8", "RoomShell_001", "RoomShell_002",
          "RoomShell_003", "RoomShell_005", "RoomShell_006", "RoomShell_007"})
        EXPECT_TRUE(walls.count(name)) << name;
    EXPECT_EQ(walls.size(), info.WallDatas.size()); // names key the wall table
}

// A piece that takes its partner's place once its task is paid (the yard stall built up into
// the kiosk) stands on the partner's spot, and before its task shows nothing there over the
// partner: the repair the player paid for is still where it was, grown into the new piece.
TEST_F(ShippedMapTest, APieceThatReplacesItsPartnerStandsOnThePartnersSpot)
{
    auto find = [&](int32_t id) -> const MapFurnitureData*
    {
        for (const MapFurnitureData& f : info.FurnitureDatas)
            if (f.FurnitureItemId == id) return &f;
        return nullptr;
    };
    ASSERT_FALSE(MapDefine::FurnitureMutexMap.empty());
    for (const auto& [replaced, replacing] : MapDefine::FurnitureMutexMap)
    {
        SCOPED_TRACE(std::to_string(replaced) + " by " + std::to_string(replacing));
        const MapFurnitureData* old = find(replaced);
        const MapFurnitureData* grown = find(replacing);
        ASSERT_NE(old, nullptr);
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown->FurnitureItemPosV3, old->FurnitureItemPosV3);
        EXPECT_EQ(grown->FurnitureCenterPosV3, old->FurnitureCenterPosV3);
        EXPECT_EQ(grown->FurnitureBreakPrefab, "");
    }
}

TEST_F(ShippedMapTest, EveryPointStandsOnTheGridAndReachesEveryOther)
{
    ASSERT_TRUE(PathRoot::Instance().Initial(Platform::BoundsInt{{-6, -6}, {52, 42}}, TownTileLayout::Origin,
                                             TownTileLayout::CellSize, Platform::GridLayout::Isometric, grid));
    PathRoot& root = PathRoot::Instance();
    // Every furniture stands in its normal state: its cells are blocked too.
    for (const auto& [id, cells] : grid.FurnitureNormalGrids)
        root.SetGridObstacleState(id, eFurnitureType::Born, true);
    std::map<int32_t, int> perRoom;
    std::vector<PathNode*> nodes;
    for (const MapRoomPoint& p : points.RoomPoints)
    {
        SCOPED_TRACE(p.PointConfigId);
        EXPECT_NE(p.RoomId, -1);
        if (p.PointConfigId < 1900) ++perRoom[p.RoomId];
        PathNode* node = root.GetNode({float(p.PointPosX) / 100, float(p.PointPosY) / 100, 0});
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->bObstacle);
        nodes.push_back(node);
    }
    for (int32_t room : {1, 2, -2, -3})
        EXPECT_GE(perRoom[room], 3) << room;
    // The kitchen, the pier and the attic: a lead of their chapter stands in them.
    for (int32_t room : {3, 5, 7})
        EXPECT_GE(perRoom[room], 2) << room;
    size_t inRooms = 0;
    for (int32_t room : {1, 2, 3, 5, 7, -2, -3})
        inRooms += size_t(perRoom[room]);
    EXPECT_EQ(points.RoomPoints.size() - inRooms, 2u); // the exits
    for (PathNode* from : nodes)
        for (PathNode* to : nodes)
            EXPECT_TRUE(root.FindWay(from, to).has_value())
                << from->nX << "," << from->nY << " to " << to->nX << "," << to->nY;
}

} // namespace
