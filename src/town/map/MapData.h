#pragma once
// The decoded town map files: "MapInfo" (furniture, walls and the tile extent), "MapGrid"
// (the walkable grid and the cells each furniture blocks) and "RoomPoint" (where characters
// appear, stand and leave), plus the "AnimationInfo" JSON. Plain records, copied freely;
// MapFileCodec reads and writes them. Positions are world units, except room points, which
// are hundredths of a unit. A nil string in a file is read as an empty one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Orvik::Town
{

struct MapVector3
{
    float X = 0;
    float Y = 0;
    float Z = 0;
    bool operator==(const MapVector3&) const = default;
};

struct MapFurnitureData
{
    int32_t FurnitureItemId = 0; // the Furnituregroup row and the key of the furniture table
    std::string FurnitureName;
    std::string FurnitureNormalPrefab; // "<FurnitureName>_<state object name>", or empty
    std::string FurnitureBreakPrefab;
    std::string FurnitureOtherPrefab;
    MapVector3 FurnitureItemPosV3;
    MapVector3 FurnitureCenterPosV3; // X and Y decide the loading priority
    bool operator==(const MapFurnitureData&) const = default;
};

struct MapWallData
{
    std::string WallItemPrefabName; // template, object name and key of the wall table: unique
    float WallItemPosX = 0;
    float WallItemPosY = 0;
    MapVector3 WallItemPosV3; // kept for the file; walls are placed by X and Y above
    bool operator==(const MapWallData&) const = default;
};

// Tile cells are MinX <= x < MaxX, MinY <= y < MaxY.
struct MapTileData
{
    int32_t TileMapMinX = 0;
    int32_t TileMapMaxX = 0;
    int32_t TileMapMinY = 0;
    int32_t TileMapMaxY = 0;
    // Wide, so bounds from a file cannot overflow.
    int64_t Width() const { return TileMapMaxX > TileMapMinX ? int64_t(TileMapMaxX) - TileMapMinX : 0; }
    int64_t Height() const { return TileMapMaxY > TileMapMinY ? int64_t(TileMapMaxY) - TileMapMinY : 0; }
    bool Contains(int32_t x, int32_t y) const
    {
        return x >= TileMapMinX && x < TileMapMaxX && y >= TileMapMinY && y < TileMapMaxY;
    }
    bool operator==(const MapTileData&) const = default;
};

struct MapInfo
{
    std::vector<MapFurnitureData> FurnitureDatas;
    std::vector<MapWallData> WallDatas;
    MapTileData TileData;
    bool operator==(const MapInfo&) const = default;
};

struct MapGrid
{
    int32_t TilePosX = 0;
    int32_t TilePosY = 0;
    bool Obstacle = false;
    bool operator==(const MapGrid&) const = default;
};

// A two-dimensional array, element [i, j] at i * Length1 + j (the second index runs fastest).
// The decoder only builds one whose element count equals Length0 * Length1.
template <class T> struct MapArray2D
{
    int32_t Length0 = 0;
    int32_t Length1 = 0;
    std::vector<T> Elements;

    bool Has(int32_t i, int32_t j) const { return i >= 0 && i < Length0 && j >= 0 && j < Length1; }
    const T& At(int32_t i, int32_t j) const { return Elements[size_t(i) * size_t(Length1) + size_t(j)]; }
    T& At(int32_t i, int32_t j) { return Elements[size_t(i) * size_t(Length1) + size_t(j)]; }
    bool operator==(const MapArray2D&) const = default;
};

struct MapGridInfo
{
    MapArray2D<MapGrid> MapGrids; // [x, y], x first: same indices as the path finder's nodes
    std::map<int32_t, std::vector<MapGrid>> FurnitureBreakGrids;  // furniture id -> cells
    std::map<int32_t, std::vector<MapGrid>> FurnitureNormalGrids; // furniture id -> cells
    bool operator==(const MapGridInfo&) const = default;
};

struct MapRoomPoint
{
    int32_t PointConfigId = 0; // the Axis row: Type 0 a room point, anything else an exit
    int32_t PointPosX = 0;     // hundredths of a world unit
    int32_t PointPosY = 0;
    int32_t RoomId = 0; // chapter id for rooms of the house, negative outdoors (-1 is reserved)
    bool operator==(const MapRoomPoint&) const = default;
};

struct MapRoomPointInfo
{
    std::vector<MapRoomPoint> RoomPoints;
    bool operator==(const MapRoomPointInfo&) const = default;
};

// "AnimationInfo.json": {"AnimationInfoMap": {name: integer}}; the integer is the animator's
// "AnimationParam" for that animation.
struct AnimationInfo
{
    std::map<std::string, int32_t> AnimationInfoMap;
    bool operator==(const AnimationInfo&) const = default;
};

} // namespace Orvik::Town
