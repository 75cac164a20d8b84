#pragma once
// Isometric tile maps: a grid (cell size and layout, origin at its object's position) and a
// tile map of cells on it. The tile map does not draw by itself; TileMapPlaceholder fills a
// tile map object with one placeholder diamond per tile (shapes, since the floor art is a
// placeholder anyway). Also axis-aligned bounds and the camera frustum test used for culling.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cmath>
#include <string>
#include <vector>

namespace Platform
{

class Camera;

// Integer cell rectangle: min inclusive, min + size exclusive.
struct BoundsInt
{
    Vector2Int min;
    Vector2Int size;
    Vector2Int max() const { return {min.x + size.x, min.y + size.y}; }
    bool Contains(Vector2Int cell) const
    {
        return cell.x >= min.x && cell.y >= min.y && cell.x < min.x + size.x && cell.y < min.y + size.y;
    }
    bool operator==(const BoundsInt&) const = default;
};

// World-space axis-aligned box (z is carried but ignored by the 2-D tests).
struct Bounds
{
    Vector3 center;
    Vector3 size;
    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    bool Contains(Vector3 p) const
    {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    // Overlap with a positive area (touching edges do not count).
    bool Intersects(const Bounds& o) const
    {
        const Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
    }
};

// Camera frustum tests for the orthographic cameras of the engine: the view is the camera's
// rectangle (aspect x size x 2 wide, size x 2 high) around its position.
struct Frustum
{
    static Bounds ViewBounds(const Camera& camera);
    static bool TestBounds(const Camera& camera, const Bounds& bounds);
    static bool TestPoint(const Camera& camera, Vector3 world);
};

enum class GridLayout : int32_t
{
    Rectangle = 0,
    Isometric = 1,
};

// Cell (cx, cy) on an isometric grid: its bottom corner lies at origin +
// ((cx - cy) * w / 2, (cx + cy) * h / 2), w and h the cell size; a cell is a diamond.
class Grid : public Clonable<Grid>
{
public:
    Vector3 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector3 size) { m_CellSize = size; }
    GridLayout CellLayout() const { return m_Layout; }
    void SetCellLayout(GridLayout layout) { m_Layout = layout; }

    Vector3 CellToWorld(Vector2Int cell) const;
    Vector3 GetCellCenterWorld(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector3 world) const;

    // The same conversions around an explicit origin, for callers without a scene object.
    static Vector3 CellToWorld(Vector3 origin, Vector3 cellSize, GridLayout layout, Vector2Int cell, float fx = 0,
                               float fy = 0);
    static Vector2Int WorldToCell(Vector3 origin, Vector3 cellSize, GridLayout layout, Vector3 world);

private:
    Vector3 Origin() const;

    Vector3 m_CellSize = {1.0f, 0.5f, 1.0f};
    GridLayout m_Layout = GridLayout::Isometric;
};

// Tiles by cell on the grid of its own object or of its nearest parent with a grid.
class Tilemap : public Clonable<Tilemap>
{
public:
    // Fills every cell of the rectangle with the tile name.
    void BoxFill(const BoundsInt& area, const std::string& tile);
    void SetTile(Vector2Int cell, const std::string& tile);
    bool HasTile(Vector2Int cell) const;
    const std::string* GetTile(Vector2Int cell) const;
    void ClearAllTiles();
    // The smallest rectangle holding every tile.
    BoundsInt CellBounds() const { return m_Bounds; }

    Grid* LayoutGrid() const;
    Vector2Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterWorld(Vector2Int cell) const;

private:
    void Grow(Vector2Int cell);
    size_t IndexOf(Vector2Int cell) const;

    BoundsInt m_Bounds;
    std::vector<std::string> m_Tiles; // row by row over m_Bounds, empty = no tile
};

// Creates one child per tile of the tile map, a sprite of the tile's name drawn as a diamond
// of the cell's size; the children are on the tile map object's layer.
void BuildTileMapPlaceholder(Tilemap& tilemap, const std::string& sortingLayer, int sortingOrder);

} // namespace Platform
