#include "config/datatable/DataTablePreload.h"
#include "config/datatable/rows/DRAxis.h"
#include "platform/framework/DataTableComponent.h"
#include "town/map/MapDefine.h"
#include "town/map/MapFileCodec.h"
#include "town/map/TownEntity.h"
#include "town/path/PathRoot.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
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
        // The town keeps a point of the point file only when the Axis table has its row.
        Platform::DataTableComponent store;
        store.SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
        Orvik::DataTablePreload::LoadAllDataTables(store, nullptr);
        store.Update();
        const auto* table = store.GetDataTable<Orvik::DRAxis>();
        ASSERT_NE(table, nullptr);
        for (const Orvik::DRAxis* row : table->GetAllDataRows())
            axis[row->Id()] = {row->PointX(), row->PointY(), row->Type()};
    }
    // A room's floor diamond and the height of the walls standing on its two back edges.
    struct Floor
    {
        float x, y, halfWidth, halfHeight, wall;
    };
    // Each shell's floor: its picture is centred on its position; its floor is the picture's
    // full width, half as high, below its walls (the art recipe's "wall" pixels).
    std::map<int32_t, Floor> RoomFloors() const
    {
        const std::filesystem::path content(ORVIK_CONTENT_DIR);
        const auto art = nlohmann::json::parse(ReadAll(content / "art/30-town.json"), nullptr, false);
        std::map<int32_t, Floor> floors;
        if (art.is_discarded()) return floors;
        const std::filesystem::path decorations =
            std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Map/Furniture/DecorationPrefab";
        for (const MapWallData& w : info.WallDatas)
        {
            if (!w.WallItemPrefabName.starts_with("RoomShell_")) continue;
            const std::string png = ReadAll(decorations / (w.WallItemPrefabName + ".png"));
            if (png.size() < 24) continue;
            auto be32 = [&](size_t at)
            {
                return float((uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
                             uint8_t(png[at + 3]));
            };
            const float width = be32(16) / 100.0f, height = be32(20) / 100.0f;
            float wall = -1.0f;
            for (const nlohmann::json& r : art["rules"])
                if (std::regex_search("/" + w.WallItemPrefabName + ".png",
                                      std::regex(r.value("match", std::string("$^")))))
                {
                    wall = r.value("wall", 0.0f) / 100.0f;
                    break;
                }
            if (wall < 0.0f) continue;
            const float top = w.WallItemPosY + height / 2 - wall;
            floors[std::stoi(w.WallItemPrefabName.substr(10))] = {w.WallItemPosX, top - width / 4, width / 2, width / 4,
                                                                  wall};
        }
        return floors;
    }
    MapInfo info;
    MapGridInfo grid;
    MapRoomPointInfo points;
    struct AxisRow
    {
        int32_t x, y, type;
    };
    std::map<int32_t, AxisRow> axis;
};

TEST_F(ShippedMapTest, HasTheTownsExtentFurnitureAndWalls)
{
    EXPECT_EQ(info.TileData, (MapTileData{-6, 48, -9, 41}));
    EXPECT_EQ(grid.MapGrids.Length0, 54);
    EXPECT_EQ(grid.MapGrids.Length1, 50);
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

// Every piece stands on its room's floor: the base of its picture (a 3 by 2.5 unit box centred
// on its position, the piece standing low in it) lies inside the floor diamond of its room's
// shell (a pier's floor is the ground it stands in, its water too).
// Pieces hung on a wall and roofs are left out; decorations belong to the room of the pieces
// that share their name's first word.
TEST_F(ShippedMapTest, EveryPieceStandsOnItsRoomsFloor)
{
    const std::filesystem::path content(ORVIK_CONTENT_DIR);
    const auto art = nlohmann::json::parse(ReadAll(content / "art/30-town.json"), nullptr, false);
    ASSERT_FALSE(art.is_discarded());
    auto rule = [&](const std::string& path) -> const nlohmann::json*
    {
        for (const nlohmann::json& r : art["rules"])
            if (std::regex_search(path, std::regex(r.value("match", std::string("$^"))))) return &r;
        return nullptr;
    };
    // Furniture rows: id, room, effect type, prefab name.
    struct Row
    {
        int32_t room = 0;
        int32_t effect = 0;
    };
    std::map<std::string, Row> rows;
    std::map<std::string, int32_t> roomOfWord;
    std::istringstream table(ReadAll(content / "tables/Furnituregroup.txt"));
    for (std::string line; std::getline(table, line);)
    {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string skip, id, room, effect, name;
        std::getline(cells, skip, '\t');
        std::getline(cells, id, '\t');
        std::getline(cells, room, '\t');
        std::getline(cells, effect, '\t');
        std::getline(cells, name, '\t');
        rows[name] = {std::stoi(room), std::stoi(effect)};
        if (std::stoi(room) > 0) roomOfWord[name.substr(0, name.find('_'))] = std::stoi(room);
    }
    std::map<int32_t, Floor> floors = RoomFloors();
    ASSERT_EQ(floors.size(), 6u);
    struct Piece
    {
        std::string name;
        std::string prefab;
        Platform::Vector2 at;
    };
    std::vector<Piece> pieces;
    for (const MapFurnitureData& f : info.FurnitureDatas)
        pieces.push_back({f.FurnitureName, f.FurnitureName, {f.FurnitureItemPosV3.X, f.FurnitureItemPosV3.Y}});
    for (const MapWallData& w : info.WallDatas)
        if (!w.WallItemPrefabName.starts_with("RoomShell_") && !w.WallItemPrefabName.starts_with("Floor_Room") &&
            !w.WallItemPrefabName.starts_with("Decoration_Room"))
            pieces.push_back({w.WallItemPrefabName, w.WallItemPrefabName, {w.WallItemPosX, w.WallItemPosY}});
    size_t checked = 0;
    for (const Piece& p : pieces)
    {
        SCOPED_TRACE(p.name);
        constexpr int32_t Roof = 5;
        int32_t room = 0;
        if (auto row = rows.find(p.name); row != rows.end())
        {
            if (row->second.effect == Roof) continue;
            room = row->second.room;
        }
        else if (auto word = roomOfWord.find(p.name.substr(0, p.name.find('_'))); word != roomOfWord.end())
            room = word->second;
        if (room <= 0) continue; // outdoors
        const nlohmann::json* r = rule("/" + p.prefab + ".prefab");
        ASSERT_NE(r, nullptr) << p.prefab;
        const std::string kind = art["pieces"]
                                     .value(r->value("piece", std::string()), nlohmann::json::object())
                                     .value("kind", std::string());
        if (kind == "wall") continue;
        ASSERT_TRUE(floors.count(room)) << "room " << room;
        const Floor& floor = floors[room];
        const Platform::Vector2 base[] = {{p.at.x - 0.8f, p.at.y - 0.3f},
                                          {p.at.x + 0.8f, p.at.y - 0.3f},
                                          {p.at.x, p.at.y + 0.1f},
                                          {p.at.x, p.at.y - 0.7f}};
        for (const Platform::Vector2& c : base)
            EXPECT_LE(std::fabs(c.x - floor.x) / floor.halfWidth + std::fabs(c.y - floor.y) / floor.halfHeight, 1.0f)
                << "the corner " << c.x << "," << c.y << " lies off room " << room << "'s floor";
        ++checked;
    }
    EXPECT_GE(checked, 30u);
}

// Townsfolk walk the grid's open cells, from spot to spot: none stands on ground a room's back
// walls cover on the screen (behind a wall, at most its height above the floor's back edges),
// where a townsperson would be drawn over the wall. The cell's centre is where a walker stands.
TEST_F(ShippedMapTest, NoOpenCellLiesUnderARoomsWalls)
{
    const std::map<int32_t, Floor> floors = RoomFloors();
    ASSERT_EQ(floors.size(), 6u);
    size_t walled = 0;
    for (const auto& [room, floor] : floors)
        walled += floor.wall > 0.0f;
    EXPECT_GE(walled, 4u); // the lobby, the kitchen, the attic and the library have walls
    const MapTileData& tiles = info.TileData;
    for (int32_t gy = 0; gy < grid.MapGrids.Length1; ++gy)
        for (int32_t gx = 0; gx < grid.MapGrids.Length0; ++gx)
        {
            if (grid.MapGrids.At(gx, gy).Obstacle) continue;
            const int32_t x = tiles.TileMapMinX + gx, y = tiles.TileMapMinY + gy;
            const float cx = TownTileLayout::Origin.x + float(x - y) * TownTileLayout::CellSize.x / 2;
            const float cy = TownTileLayout::Origin.y + float(x + y + 1) * TownTileLayout::CellSize.y / 2;
            for (const auto& [room, floor] : floors)
            {
                if (floor.wall <= 0.0f || std::fabs(cx - floor.x) > floor.halfWidth) continue;
                const float backEdge = floor.y + floor.halfHeight * (1.0f - std::fabs(cx - floor.x) / floor.halfWidth);
                EXPECT_FALSE(cy > backEdge && cy <= backEdge + floor.wall)
                    << "the open cell " << x << "," << y << " (" << cx << "," << cy << ") lies under room " << room
                    << "'s walls";
            }
        }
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

// A spot in one file and not the other is lost: the point file gives the town its points and
// the Axis table keeps them (a point without a row is dropped). Both say the same place.
TEST_F(ShippedMapTest, EveryPointHasItsAxisRowAndEveryRowItsPoint)
{
    ASSERT_FALSE(axis.empty());
    std::set<int32_t> inFile;
    for (const MapRoomPoint& p : points.RoomPoints)
    {
        inFile.insert(p.PointConfigId);
        const auto row = axis.find(p.PointConfigId);
        if (row == axis.end())
        {
            ADD_FAILURE() << "the point " << p.PointConfigId << " has no Axis row: the town drops it";
            continue;
        }
        EXPECT_EQ(row->second.x, p.PointPosX) << p.PointConfigId;
        EXPECT_EQ(row->second.y, p.PointPosY) << p.PointConfigId;
    }
    for (const auto& [id, row] : axis)
        EXPECT_TRUE(inFile.count(id)) << "the Axis row " << id << " has no point in the point file";
}

TEST_F(ShippedMapTest, EveryPointStandsOnTheGridAndReachesEveryOther)
{
    const MapTileData& tiles = info.TileData;
    ASSERT_TRUE(PathRoot::Instance().Initial(
        Platform::BoundsInt{{tiles.TileMapMinX, tiles.TileMapMinY},
                            {static_cast<int32_t>(tiles.Width()), static_cast<int32_t>(tiles.Height())}},
        TownTileLayout::Origin, TownTileLayout::CellSize, Platform::GridLayout::Isometric, grid));
    PathRoot& root = PathRoot::Instance();
    // Every furniture stands in its normal state: its cells are blocked too.
    for (const auto& [id, cells] : grid.FurnitureNormalGrids)
        root.SetGridObstacleState(id, eFurnitureType::Born, true);
    // Rooms count the spots the town keeps: the point file's points with an Axis row of type 0.
    std::map<int32_t, int> perRoom;
    size_t exits = 0;
    std::vector<PathNode*> nodes;
    for (const MapRoomPoint& p : points.RoomPoints)
    {
        SCOPED_TRACE(p.PointConfigId);
        EXPECT_NE(p.RoomId, -1);
        if (auto row = axis.find(p.PointConfigId); row != axis.end())
        {
            if (row->second.type == 0)
                ++perRoom[p.RoomId];
            else
                ++exits;
        }
        PathNode* node = root.GetNode({float(p.PointPosX) / 100, float(p.PointPosY) / 100, 0});
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->bObstacle);
        nodes.push_back(node);
    }
    for (int32_t room : {1, 2, -2, -3})
        EXPECT_GE(perRoom[room], 3) << room;
    // The kitchen, the pier, the library and the attic: a lead of their chapter stands in them.
    for (int32_t room : {3, 5, 6, 7})
        EXPECT_GE(perRoom[room], 2) << room;
    // The pier holds its chapter's lead and its builder at once: with a spot each and their
    // targets to spare, no walker is sent onto the spot another stands on.
    EXPECT_GE(perRoom[5], 4);
    size_t inRooms = 0;
    for (int32_t room : {1, 2, 3, 5, 6, 7, -2, -3})
        inRooms += size_t(perRoom[room]);
    EXPECT_EQ(inRooms + exits, points.RoomPoints.size());
    EXPECT_EQ(exits, 2u);
    for (PathNode* from : nodes)
        for (PathNode* to : nodes)
            EXPECT_TRUE(root.FindWay(from, to).has_value())
                << from->nX << "," << from->nY << " to " << to->nX << "," << to->nY;
}

} // namespace
