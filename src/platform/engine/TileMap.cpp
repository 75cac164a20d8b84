/*
 * Maps between world positions and grid cells, stores tile names by cell, and tests boxes against
 * a camera's view. The static Grid conversions hold the arithmetic; the member versions feed them
 * the object's position, cell size and layout, and Tilemap goes through the nearest Grid or a
 * default isometric one. Tilemap keeps a dense row-by-row array over a rectangle, so a cell
 * outside it must pass through Grow before it is written. BuildTileMapPlaceholder reads that
 * rectangle and makes one sprite object for each non-empty cell.
 */
#include "platform/engine/TileMap.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Platform
{

Bounds Frustum::ViewBounds(const Camera& camera)
{
    const float size = camera.OrthographicSize();
    // A camera without an object counts as standing at the world origin.
    const Vector3 p = camera.Object() ? camera.Object()->Position() : Vector3{};
    return Bounds{{p.x, p.y, 0}, {camera.Aspect() * size * 2.0f, size * 2.0f, 0}};
}

bool Frustum::TestBounds(const Camera& camera, const Bounds& bounds)
{
    const Bounds view = ViewBounds(camera);
    const Vector3 a0 = view.Min(), a1 = view.Max(), b0 = bounds.Min(), b1 = bounds.Max();
    // Inclusive: a zero-size box on the edge of the view still counts as seen.
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}

bool Frustum::TestPoint(const Camera& camera, Vector3 world)
{
    return TestBounds(camera, Bounds{world, {}});
}

Vector3 Grid::CellToWorld(Vector3 origin, Vector3 cellSize, GridLayout layout, Vector2Int cell, float fx, float fy)
{
    // fx and fy are fractions of a cell: 0 gives its corner, 0.5 on both its centre.
    const float x = float(cell.x) + fx, y = float(cell.y) + fy;
    // With cell size 1 x 0.5 and origin 0, cell (2, 1) lies at ((2 - 1) * 0.5, (2 + 1) * 0.25) =
    // (0.5, 0.75).
    if (layout == GridLayout::Isometric)
        return origin + Vector3{(x - y) * cellSize.x * 0.5f, (x + y) * cellSize.y * 0.5f, 0};
    return origin + Vector3{x * cellSize.x, y * cellSize.y, 0};
}

Vector2Int Grid::WorldToCell(Vector3 origin, Vector3 cellSize, GridLayout layout, Vector3 world)
{
    const Vector3 d = world - origin;
    // Avoids dividing by zero below; a grid with no width or height maps every point to the
    // default cell.
    if (cellSize.x == 0 || cellSize.y == 0) return {};
    if (layout == GridLayout::Isometric)
    {
        // u is x - y and v is x + y in cell units, so half their sum and half their difference
        // give the cell back. The point (0.5, 1) with size 1 x 0.5 gives u = 1, v = 4, then (2.5,
        // 1.5), cell (2, 1). Floor, unlike a plain cast, also rounds down below zero.
        const float u = d.x / (cellSize.x * 0.5f), v = d.y / (cellSize.y * 0.5f);
        return {int32_t(std::floor((u + v) * 0.5f)), int32_t(std::floor((v - u) * 0.5f))};
    }
    return {int32_t(std::floor(d.x / cellSize.x)), int32_t(std::floor(d.y / cellSize.y))};
}

Vector3 Grid::Origin() const
{
    return Object() ? Object()->Position() : Vector3{};
}

Vector3 Grid::CellToWorld(Vector2Int cell) const
{
    return CellToWorld(Origin(), m_CellSize, m_Layout, cell);
}

Vector3 Grid::GetCellCenterWorld(Vector2Int cell) const
{
    return CellToWorld(Origin(), m_CellSize, m_Layout, cell, 0.5f, 0.5f);
}

Vector2Int Grid::WorldToCell(Vector3 world) const
{
    return WorldToCell(Origin(), m_CellSize, m_Layout, world);
}

// The cell must lie inside m_Bounds; there is no check here.
size_t Tilemap::IndexOf(Vector2Int cell) const
{
    return size_t(cell.y - m_Bounds.min.y) * size_t(m_Bounds.size.x) + size_t(cell.x - m_Bounds.min.x);
}

// Widens the rectangle just enough to take in the cell and moves the stored names to their new
// places. New cells start empty.
void Tilemap::Grow(Vector2Int cell)
{
    if (m_Bounds.Contains(cell)) return;
    BoundsInt grown = m_Bounds;
    if (m_Bounds.size.x == 0 || m_Bounds.size.y == 0)
        grown = {cell, {1, 1}};
    else
    {
        const Vector2Int lo{std::min(m_Bounds.min.x, cell.x), std::min(m_Bounds.min.y, cell.y)};
        // The upper corner is exclusive, hence the + 1.
        const Vector2Int hi{std::max(m_Bounds.max().x, cell.x + 1), std::max(m_Bounds.max().y, cell.y + 1)};
        grown = {lo, {hi.x - lo.x, hi.y - lo.y}};
    }
    std::vector<std::string> tiles(size_t(grown.size.x) * size_t(grown.size.y));
    const BoundsInt old = m_Bounds;
    for (int32_t y = 0; y < old.size.y; ++y)
        for (int32_t x = 0; x < old.size.x; ++x)
        {
            const Vector2Int c{old.min.x + x, old.min.y + y};
            // The row width changes with the rectangle, so each name is moved from an index in the
            // old width to one in the new.
            tiles[size_t(c.y - grown.min.y) * size_t(grown.size.x) + size_t(c.x - grown.min.x)] =
                std::move(m_Tiles[size_t(y) * size_t(old.size.x) + size_t(x)]);
        }
    m_Tiles = std::move(tiles);
    m_Bounds = grown;
}

void Tilemap::BoxFill(const BoundsInt& area, const std::string& tile)
{
    if (area.size.x <= 0 || area.size.y <= 0) return;
    // Taking in two opposite corners covers the whole area, so the array is rebuilt at most twice
    // and not once per cell.
    Grow(area.min);
    Grow({area.max().x - 1, area.max().y - 1});
    for (int32_t y = area.min.y; y < area.max().y; ++y)
        for (int32_t x = area.min.x; x < area.max().x; ++x)
            m_Tiles[IndexOf({x, y})] = tile;
}

void Tilemap::SetTile(Vector2Int cell, const std::string& tile)
{
    // Erasing outside the rectangle has nothing to erase and must not enlarge it. Erasing inside
    // stores an empty name and leaves the rectangle's size alone.
    if (tile.empty() && !m_Bounds.Contains(cell)) return;
    Grow(cell);
    m_Tiles[IndexOf(cell)] = tile;
}

bool Tilemap::HasTile(Vector2Int cell) const
{
    return GetTile(cell) != nullptr;
}

// The pointer leads into m_Tiles, so don't keep it across a call that changes the map.
const std::string* Tilemap::GetTile(Vector2Int cell) const
{
    if (!m_Bounds.Contains(cell)) return nullptr;
    const std::string& t = m_Tiles[IndexOf(cell)];
    return t.empty() ? nullptr : &t;
}

void Tilemap::ClearAllTiles()
{
    m_Tiles.clear();
    m_Bounds = {};
}

Grid* Tilemap::LayoutGrid() const
{
    return Object() ? Object()->GetComponentInParent<Grid>() : nullptr;
}

Vector2Int Tilemap::WorldToCell(Vector3 world) const
{
    if (Grid* g = LayoutGrid()) return g->WorldToCell(world);
    // Without a grid, the fallback here and in GetCellCenterWorld must use the same origin, size
    // and layout to stay inverse to each other.
    return Grid::WorldToCell({}, {1, 0.5f, 1}, GridLayout::Isometric, world);
}

Vector3 Tilemap::GetCellCenterWorld(Vector2Int cell) const
{
    if (Grid* g = LayoutGrid()) return g->GetCellCenterWorld(cell);
    return Grid::CellToWorld({}, {1, 0.5f, 1}, GridLayout::Isometric, cell, 0.5f, 0.5f);
}

void BuildTileMapPlaceholder(Tilemap& tilemap, const std::string& sortingLayer, int sortingOrder)
{
    SceneObject* owner = tilemap.Object();
    if (owner == nullptr) return;
    Grid* grid = tilemap.LayoutGrid();
    const Vector3 cellSize = grid ? grid->CellSize() : Vector3{1, 0.5f, 1};
    const BoundsInt b = tilemap.CellBounds();
    for (int32_t y = b.min.y; y < b.max().y; ++y)
        for (int32_t x = b.min.x; x < b.max().x; ++x)
        {
            const std::string* tile = tilemap.GetTile({x, y});
            if (tile == nullptr) continue;
            SceneObject* cell = owner->GetEngine().CreateObject(*tile, owner);
            cell->SetPosition(tilemap.GetCellCenterWorld({x, y}));
            cell->SetLayer(owner->Layer());
            auto* sprite = cell->AddComponent<SpriteRenderer>();
            sprite->SetSprite(*tile);
            // Two percent smaller than the cell, which leaves a thin gap between neighbours.
            sprite->SetDrawSize(Vector2{cellSize.x * 0.98f, cellSize.y * 0.98f});
            sprite->SetSortingLayerName(sortingLayer);
            sprite->SetSortingOrder(sortingOrder);
        }
}

} // namespace Platform
