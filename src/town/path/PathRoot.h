#pragma once
// The town's walkable grid and its A* search (eight neighbours, straight step 10, diagonal
// 14). One node per tile cell of the town map; node [x, y] is tile cell (min.x + x, min.y + y).
// Built on the main thread by Initial; searched by the main thread (cutscene walks) and by
// the path-finding worker at the same time. Every search keeps its costs and parents in its
// own scratch, so two searches never disturb each other and never fail because the other
// runs. Obstacle flags are atomic: the main thread changes them while the worker reads.

#include "platform/engine/Math.h"
#include "platform/engine/TileMap.h"
#include "town/map/MapData.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace Orvik::Town
{

struct PathNode
{
    std::atomic<bool> bObstacle = false;
    Platform::Vector3 scenePosV3; // world position of the cell's centre
    int32_t nX = 0;               // grid index (column, row)
    int32_t nY = 0;
    int32_t nTileMapX = 0; // tile cell of the same node
    int32_t nTileMapY = 0;
    int32_t nIndex = 0;                   // nX * height + nY: position in the grid's node array
    std::vector<PathNode*> NearPathNodes; // fixed when the grid is built
};

using PathNodeList = std::vector<PathNode*>;

// Costs and parents of one search; reused by its owner, one per thread by default.
struct PathSearchScratch
{
    std::vector<int32_t> gCost;
    std::vector<int32_t> hCost;
    std::vector<int32_t> parent;
    std::vector<uint32_t> stamp; // the search that last touched the node
    std::vector<uint8_t> closed;
    uint32_t search = 0;
    struct Open
    {
        int32_t f, h;
        uint32_t order;
        int32_t node;
        int32_t g;
    };
    std::vector<Open> heap;
};

// Furniture state kinds that mark cells: Born uses the normal grids, Die the broken ones.
enum class eFurnitureType : int32_t
{
    None = 0,
    Born = 1,
    Die = 2,
};

class PathRoot
{
public:
    static PathRoot& Instance();

    // Builds the nodes over the tile bounds. The grid record must be exactly as large as the
    // bounds (the file may be downloaded): otherwise an error is logged, the grid stays empty
    // and every search answers no path. Stops the worker first: a worker search must never
    // see the grid rebuilt under it.
    bool Initial(const Platform::BoundsInt& bounds, Platform::Vector3 origin, Platform::Vector3 cellSize,
                 Platform::GridLayout layout, const MapGridInfo& config);
    bool Initial(const Platform::Tilemap& tileMap, const MapGridInfo& config);
    // Drops the grid (the worker is stopped first).
    void Clear();

    bool HasGrid() const { return m_Width > 0 && m_Height > 0; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    PathNode* MapNodes(int32_t x, int32_t y);

    // The node under a world position; null off the grid.
    PathNode* GetNode(Platform::Vector3 world);
    // The node of a tile cell; null off the grid.
    PathNode* NodeOfTile(int32_t tileX, int32_t tileY);
    static int32_t GetDistance(const PathNode& a, const PathNode& b);

    // The path from the step after start to end inclusive (empty when start is end); none
    // when end is an obstacle, unreachable or either position is off the grid. A blocked
    // start is searched as usual. scratch null: the calling thread's own.
    std::optional<PathNodeList> FindWay(Platform::Vector3 start, Platform::Vector3 end,
                                        PathSearchScratch* scratch = nullptr);
    std::optional<PathNodeList> FindWay(PathNode* start, PathNode* end, PathSearchScratch* scratch = nullptr);
    static std::vector<Platform::Vector3> ConverNodeToV3(const PathNodeList& nodes);

    // Marks the furniture's cells of the state's list; other kinds and unknown ids change nothing.
    void SetGridObstacleState(int32_t furnitureId, eFurnitureType type, bool obstacle);

private:
    PathRoot() = default;

    std::vector<PathNode> m_Nodes; // [x * height + y]
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    Platform::BoundsInt m_Bounds;
    Platform::Vector3 m_Origin;
    Platform::Vector3 m_CellSize{1, 0.5f, 1};
    Platform::GridLayout m_Layout = Platform::GridLayout::Isometric;
    MapGridInfo m_Config;
};

} // namespace Orvik::Town
