/*
 * Turns a tile map and its grid record into linked nodes, finds the cheapest walkable route
 * between two of them with A*, and keeps the obstacle flags current. Initial fills the node array
 * and links neighbours; FindWay turns positions into nodes and searches; SetGridObstacleState
 * looks furniture up in the kept record and changes flags that later searches read. Building or
 * clearing the grid ends the path worker and its subscriptions, so it has to be started again
 * afterwards. Node pointers taken before that are no longer valid.
 */
#include "town/path/PathRoot.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "town/path/FindPathThread.h"

#include <algorithm>
#include <cstdlib>

namespace Orvik::Town
{
using Platform::Vector3;

PathRoot& PathRoot::Instance()
{
    static PathRoot root;
    return root;
}

bool PathRoot::Initial(const Platform::Tilemap& tileMap, const MapGridInfo& config)
{
    const Platform::Grid* grid = tileMap.LayoutGrid();
    // A map without a grid, or a grid without an object, is placed at the zero origin.
    const Vector3 origin = grid && grid->Object() ? grid->Object()->Position() : Vector3{};
    return Initial(tileMap.CellBounds(), origin, grid ? grid->CellSize() : Vector3{1, 0.5f, 1},
                   grid ? grid->CellLayout() : Platform::GridLayout::Isometric, config);
}

bool PathRoot::Initial(const Platform::BoundsInt& bounds, Vector3 origin, Vector3 cellSize, Platform::GridLayout layout,
                       const MapGridInfo& config)
{
    // Runs before the size check, so a refused record leaves an empty grid and not the previous
    // one.
    Clear();
    const int32_t w = bounds.size.x, h = bounds.size.y;
    // Mended: the grid record must cover every tile cell before any node reads it.
    if (w <= 0 || h <= 0 || config.MapGrids.Length0 != w || config.MapGrids.Length1 != h)
    {
        Platform::Log::Error("The map grid is {0} by {1} but the tile map {2} by {3}; the town has no paths",
                             config.MapGrids.Length0, config.MapGrids.Length1, w, h);
        return false;
    }
    m_Bounds = bounds;
    m_Origin = origin;
    m_CellSize = cellSize;
    m_Layout = layout;
    m_Config = config;
    // Made at full size in one go: PathNode holds an atomic and can be neither copied nor moved,
    // so the vector could not grow. NearPathNodes relies on these fixed addresses.
    m_Nodes = std::vector<PathNode>(size_t(w) * size_t(h));
    m_Width = w;
    m_Height = h;
    for (int32_t x = 0; x < w; ++x)
        for (int32_t y = 0; y < h; ++y)
        {
            PathNode& n = m_Nodes[size_t(x) * size_t(h) + size_t(y)];
            n.bObstacle.store(config.MapGrids.At(x, y).Obstacle, std::memory_order_relaxed);
            n.nX = x;
            n.nY = y;
            n.nTileMapX = bounds.min.x + x;
            n.nTileMapY = bounds.min.y + y;
            n.nIndex = x * h + y;
            n.scenePosV3 =
                Platform::Grid::CellToWorld(origin, cellSize, layout, {n.nTileMapX, n.nTileMapY}, 0.5f, 0.5f);
        }
    // A second pass, because it reads the nX and nY set above. Blocked cells are linked too, since
    // their flags may change later and FindWay tests them at each step.
    for (PathNode& n : m_Nodes)
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
            {
                if (dx == 0 && dy == 0) continue;
                if (PathNode* nb = MapNodes(n.nX + dx, n.nY + dy)) n.NearPathNodes.push_back(nb);
            }
    return true;
}

void PathRoot::Clear()
{
    // The worker reads the nodes: it must be out of its loop before they go.
    FindPathThread::Instance().OnAbort();
    m_Nodes.clear();
    m_Width = m_Height = 0;
    m_Bounds = {};
    m_Config = {};
}

PathNode* PathRoot::MapNodes(int32_t x, int32_t y)
{
    // Both axes are checked before the index is formed. With a height of 10, cell (1, -1) would
    // otherwise give index 9, which is node (0, 9).
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return nullptr;
    return &m_Nodes[size_t(x) * size_t(m_Height) + size_t(y)];
}

PathNode* PathRoot::NodeOfTile(int32_t tileX, int32_t tileY)
{
    if (!HasGrid()) return nullptr;
    // Tile cells may be negative, node indices not: with min.x at -5, tile -3 is column 2.
    return MapNodes(tileX - m_Bounds.min.x, tileY - m_Bounds.min.y);
}

PathNode* PathRoot::GetNode(Vector3 world)
{
    if (!HasGrid()) return nullptr;
    const Platform::Vector2Int cell = Platform::Grid::WorldToCell(m_Origin, m_CellSize, m_Layout, world);
    // Mended: positions come from cutscene scripts too; off the grid there is no node.
    return NodeOfTile(cell.x, cell.y);
}

int32_t PathRoot::GetDistance(const PathNode& a, const PathNode& b)
{
    // The cost on open ground: diagonals cover the shorter side, straight steps the rest. For dx 5
    // and dy 2 that is 2 * 14 + 3 * 10 = 58. Obstacles can only make the way longer, so as an
    // estimate it never exceeds the real cost.
    const int32_t dx = std::abs(a.nX - b.nX), dy = std::abs(a.nY - b.nY);
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
}

std::optional<PathNodeList> PathRoot::FindWay(Vector3 start, Vector3 end, PathSearchScratch* scratch)
{
    return FindWay(GetNode(start), GetNode(end), scratch);
}

std::optional<PathNodeList> PathRoot::FindWay(PathNode* start, PathNode* end, PathSearchScratch* scratch)
{
    if (start == nullptr || end == nullptr || !HasGrid()) return std::nullopt;
    // Refused at once; otherwise the search would visit every reachable cell before giving up.
    if (end->bObstacle.load(std::memory_order_relaxed)) return std::nullopt;
    thread_local PathSearchScratch own;
    PathSearchScratch& s = scratch ? *scratch : own;
    const size_t count = m_Nodes.size();
    // Sized for another grid. When a new grid has the same count, the old arrays stay: their
    // stamps are older than the next search number, so their contents count as unseen.
    if (s.stamp.size() != count)
    {
        s.gCost.assign(count, 0);
        s.hCost.assign(count, 0);
        s.parent.assign(count, -1);
        s.stamp.assign(count, 0);
        s.closed.assign(count, 0);
        s.search = 0;
    }
    // A new number makes all earlier stamps stale without clearing the arrays. Zero is kept for
    // nodes never touched, so no search may use it.
    if (++s.search == 0) // wrapped: forget every old stamp
    {
        std::fill(s.stamp.begin(), s.stamp.end(), 0u);
        s.search = 1;
    }
    const uint32_t id = s.search;
    s.heap.clear();
    uint32_t order = 0;
    // Lowest F first, then lowest H, then the node opened first. The open-list scan this
    // replaces could pass over a lower F and give a longer path.
    const auto after = [](const PathSearchScratch::Open& a, const PathSearchScratch::Open& b)
    {
        // The heap functions keep the greatest element on top, so "greater" here means "to be
        // taken later".
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.order > b.order;
    };
    // Records a new or cheaper way to a node. A node opened again gets a second heap entry, and
    // the old one stays until it is popped.
    const auto open = [&](PathNode& n, int32_t g, int32_t parent)
    {
        const int32_t i = n.nIndex;
        const bool seen = s.stamp[size_t(i)] == id;
        if (!seen)
        {
            s.stamp[size_t(i)] = id;
            s.closed[size_t(i)] = 0;
        }
        s.gCost[size_t(i)] = g;
        s.hCost[size_t(i)] = GetDistance(n, *end);
        s.parent[size_t(i)] = parent;
        s.heap.push_back({g + s.hCost[size_t(i)], s.hCost[size_t(i)], order++, i, g});
        std::push_heap(s.heap.begin(), s.heap.end(), after);
    };
    open(*start, 0, -1);
    while (!s.heap.empty())
    {
        std::pop_heap(s.heap.begin(), s.heap.end(), after);
        const PathSearchScratch::Open top = s.heap.back();
        s.heap.pop_back();
        const size_t bi = size_t(top.node);
        // If a node was pushed with g 30 and then with g 24, the 24 entry comes out first and
        // closes it; the 30 entry is skipped here.
        if (s.closed[bi] || top.g != s.gCost[bi]) continue; // a stale entry
        s.closed[bi] = 1;
        PathNode& best = m_Nodes[bi];
        if (&best == end)
        {
            PathNodeList path;
            // Follows the parents back from the end and stops before the start, so the start's
            // parent of -1 is never used as an index.
            for (int32_t i = end->nIndex; i != start->nIndex; i = s.parent[size_t(i)])
                path.push_back(&m_Nodes[size_t(i)]);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (PathNode* nb : best.NearPathNodes)
        {
            const size_t ni = size_t(nb->nIndex);
            const bool seen = s.stamp[ni] == id;
            // The closed mark counts only under this search's stamp; without one it is left from
            // an earlier search. Only the neighbour's own flag is tested, not the cells beside a
            // diagonal step.
            if (nb->bObstacle.load(std::memory_order_relaxed) || (seen && s.closed[ni])) continue;
            const int32_t g = top.g + GetDistance(best, *nb);
            // An equal cost does not reopen the node, so the parent found first is kept.
            if (!seen || g < s.gCost[ni]) open(*nb, g, top.node);
        }
    }
    return std::nullopt;
}

// Gives one point per node in path order, with z set to 0 whatever the scene position holds.
std::vector<Vector3> PathRoot::ConverNodeToV3(const PathNodeList& nodes)
{
    std::vector<Vector3> points;
    points.reserve(nodes.size());
    for (const PathNode* n : nodes)
        points.push_back({n->scenePosV3.x, n->scenePosV3.y, 0});
    return points;
}

void PathRoot::SetGridObstacleState(int32_t furnitureId, eFurnitureType type, bool obstacle)
{
    const std::map<int32_t, std::vector<MapGrid>>* grids = nullptr;
    if (type == eFurnitureType::Born) grids = &m_Config.FurnitureNormalGrids;
    if (type == eFurnitureType::Die) grids = &m_Config.FurnitureBreakGrids;
    if (grids == nullptr) return;
    const auto it = grids->find(furnitureId);
    if (it == grids->end()) return;
    // The record holds tile cells, and those outside the grid are skipped. Paths already returned
    // are not revised, and a search running meanwhile may read either the old or the new flag.
    for (const MapGrid& g : it->second)
        if (PathNode* n = NodeOfTile(g.TilePosX, g.TilePosY)) n->bObstacle.store(obstacle, std::memory_order_relaxed);
}

} // namespace Orvik::Town
