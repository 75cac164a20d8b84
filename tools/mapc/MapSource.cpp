/*
 * Turns the parsed JSON documents into town map records, adding each fault to one shared list and
 * carrying on, so a single run can report many of them. Each reader gives its record only when it
 * added nothing to that list. ReadMapInfo has to run first, because ReadMapGrid needs its tile
 * extent and furniture ids; ReadRoomPoints depends on neither. A missing key is no problem in
 * itself: it reads as a default, which a later check may still refuse.
 */
#include "MapSource.h"

#include "frame/asset/AssetUtility.h"

#include <fmt/format.h>
#include <set>

using nlohmann::json;
using namespace Orvik::Town;

namespace MapSource
{
namespace
{
// Tells an absent key from a badly typed one: both give the fallback, but only the second adds a
// problem. On a value that is not an object, find returns end(), so that counts as absent too.
template <class T> T Field(const json& o, const char* key, T fallback, std::vector<std::string>& problems)
{
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    try
    {
        return it->get<T>();
    }
    catch (const std::exception&)
    {
        problems.push_back(fmt::format("\"{0}\" has the wrong type", key));
        return fallback;
    }
}

MapVector3 Vector(const json& o, const char* key, std::vector<std::string>& problems)
{
    const auto v = Field<std::vector<float>>(o, key, {}, problems);
    // Covers an absent key, an empty list and a wrong type, which Field has already reported;
    // testing this before the size avoids a second message for the same fault.
    if (v.empty()) return {};
    if (v.size() != 3)
    {
        problems.push_back(fmt::format("\"{0}\" needs three numbers", key));
        return {};
    }
    return {v[0], v[1], v[2]};
}

void CheckName(const std::string& name, const char* what, std::vector<std::string>& problems)
{
    // A slash is refused on top of the shared check, so the name cannot contain a folder part.
    if (!Orvik::AssetUtility::IsSafeAssetName(name) || name.find('/') != std::string::npos)
        problems.push_back(fmt::format("{0} \"{1}\" is not a plain asset name", what, name));
}

std::map<int32_t, std::vector<MapGrid>> Cells(const json& doc, const char* key, const MapInfo& info,
                                              std::vector<std::string>& problems)
{
    std::map<int32_t, std::vector<MapGrid>> map;
    const auto it = doc.find(key);
    // A map without this cell list is valid and gives an empty result.
    if (it == doc.end()) return map;
    if (!it->is_object())
    {
        problems.push_back(fmt::format("\"{0}\" is not an object", key));
        return map;
    }
    for (const auto& [idText, list] : it->items())
    {
        const int32_t id = std::atoi(idText.c_str());
        bool known = false;
        for (const MapFurnitureData& f : info.FurnitureDatas)
            known = known || f.FurnitureItemId == id;
        // The entry is still read after this, so faults in its cells are reported in the same run.
        if (!known) problems.push_back(fmt::format("{0}: furniture {1} is not on the map", key, idText));
        std::vector<MapGrid> cells;
        for (const json& cell : list)
        {
            // The order matters: indexing a const json array past its end is undefined, so the
            // type and size are tested before the elements. Asking for integers matters as well,
            // since get<int32_t> would quietly cut 2.7 down to 2.
            if (!cell.is_array() || cell.size() != 3 || !cell[0].is_number_integer() || !cell[1].is_number_integer() ||
                !cell[2].is_boolean())
            {
                problems.push_back(fmt::format("{0}: a cell of furniture {1} is not [x, y, blocked]", key, idText));
                continue;
            }
            const MapGrid g{cell[0].get<int32_t>(), cell[1].get<int32_t>(), cell[2].get<bool>()};
            if (!info.TileData.Contains(g.TilePosX, g.TilePosY))
                problems.push_back(fmt::format("{0}: cell ({1}, {2}) lies off the tiles", key, g.TilePosX, g.TilePosY));
            cells.push_back(g);
        }
        map[id] = std::move(cells);
    }
    return map;
}
} // namespace

std::optional<MapInfo> ReadMapInfo(const json& doc, std::vector<std::string>& problems)
{
    // The caller's list may already hold problems from another source, so success means it did not
    // grow. With 2 entries on the way in and 2 at the end, the record is returned.
    const size_t before = problems.size();
    MapInfo info;
    std::set<int32_t> ids;
    for (const json& f : doc.value("FurnitureDatas", json::array()))
    {
        MapFurnitureData d;
        d.FurnitureItemId = Field<int32_t>(f, "FurnitureItemId", 0, problems);
        d.FurnitureName = Field<std::string>(f, "FurnitureName", "", problems);
        d.FurnitureNormalPrefab = Field<std::string>(f, "FurnitureNormalPrefab", "", problems);
        d.FurnitureBreakPrefab = Field<std::string>(f, "FurnitureBreakPrefab", "", problems);
        d.FurnitureOtherPrefab = Field<std::string>(f, "FurnitureOtherPrefab", "", problems);
        d.FurnitureItemPosV3 = Vector(f, "FurnitureItemPosV3", problems);
        d.FurnitureCenterPosV3 = Vector(f, "FurnitureCenterPosV3", problems);
        // An entry without an id reads as 0, so two such entries are reported as duplicates.
        if (!ids.insert(d.FurnitureItemId).second)
            problems.push_back(fmt::format("furniture {0} is listed twice", d.FurnitureItemId));
        CheckName(d.FurnitureName, "furniture name", problems);
        for (const std::string* state : {&d.FurnitureNormalPrefab, &d.FurnitureBreakPrefab, &d.FurnitureOtherPrefab})
        {
            // A furniture may leave out any of its three state templates.
            if (state->empty()) continue;
            CheckName(*state, "state template", problems);
            // Searching backwards from position 0 can match only at the start. For furniture
            // "Sofa", "Sofa_Break" gives 0 and passes, while "BigSofa_Break" gives npos and is
            // reported.
            if (state->rfind(d.FurnitureName + "_", 0) != 0)
                problems.push_back(
                    fmt::format("state template \"{0}\" does not start with \"{1}_\"", *state, d.FurnitureName));
        }
        info.FurnitureDatas.push_back(std::move(d));
    }
    std::set<std::string> names;
    for (const json& w : doc.value("WallDatas", json::array()))
    {
        MapWallData d;
        d.WallItemPrefabName = Field<std::string>(w, "WallItemPrefabName", "", problems);
        d.WallItemPosX = Field<float>(w, "WallItemPosX", 0, problems);
        d.WallItemPosY = Field<float>(w, "WallItemPosY", 0, problems);
        d.WallItemPosV3 = Vector(w, "WallItemPosV3", problems);
        if (!names.insert(d.WallItemPrefabName).second)
            problems.push_back(fmt::format("wall \"{0}\" is listed twice", d.WallItemPrefabName));
        CheckName(d.WallItemPrefabName, "wall name", problems);
        info.WallDatas.push_back(std::move(d));
    }
    const json tiles = doc.value("TileData", json::object());
    info.TileData.TileMapMinX = Field<int32_t>(tiles, "TileMapMinX", 0, problems);
    info.TileData.TileMapMaxX = Field<int32_t>(tiles, "TileMapMaxX", 0, problems);
    info.TileData.TileMapMinY = Field<int32_t>(tiles, "TileMapMinY", 0, problems);
    info.TileData.TileMapMaxY = Field<int32_t>(tiles, "TileMapMaxY", 0, problems);
    // ReadMapGrid relies on this: it casts both extents to size_t to size the grid, and a negative
    // one would become huge.
    if (info.TileData.Width() <= 0 || info.TileData.Height() <= 0) problems.push_back("the tile extent is empty");
    if (problems.size() != before) return std::nullopt;
    return info;
}

// Expects an info that ReadMapInfo accepted, so width and height are above zero and missing "Rows"
// fail the row count.
std::optional<MapGridInfo> ReadMapGrid(const json& doc, const MapInfo& info, std::vector<std::string>& problems)
{
    const size_t before = problems.size();
    const auto rows = Field<std::vector<std::string>>(doc, "Rows", {}, problems);
    const int32_t w = info.TileData.Width(), h = info.TileData.Height();
    MapGridInfo grid;
    if (int32_t(rows.size()) != h)
        problems.push_back(fmt::format("the grid has {0} rows for {1} tile rows", rows.size(), h));
    else
    {
        grid.MapGrids.Length0 = w;
        grid.MapGrids.Length1 = h;
        // Sized before the loop writes cells through At; the factors are widened first so the
        // product is not computed in int32_t.
        grid.MapGrids.Elements.resize(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y)
        {
            const std::string& row = rows[size_t(y)];
            // Length is counted in bytes. Skipping a row of the wrong length keeps row[x] within
            // the text, and the remaining rows are still checked.
            if (int32_t(row.size()) != w)
            {
                problems.push_back(fmt::format("grid row {0} has {1} cells for {2} tile columns", y, row.size(), w));
                continue;
            }
            for (int32_t x = 0; x < w; ++x)
            {
                if (row[size_t(x)] != '.' && row[size_t(x)] != '#')
                    problems.push_back(fmt::format("grid row {0}: '{1}' is neither '.' nor '#'", y, row[size_t(x)]));
                // Shifts grid indexes to tile coordinates: with TileMapMinX -5 and TileMapMinY 2,
                // the character at x 3 of row 1 becomes cell (-2, 3).
                grid.MapGrids.At(x, y) = {info.TileData.TileMapMinX + x, info.TileData.TileMapMinY + y,
                                          row[size_t(x)] == '#'};
            }
        }
    }
    // Read even when the rows were refused, so their problems show up in the same run.
    grid.FurnitureBreakGrids = Cells(doc, "FurnitureBreakGrids", info, problems);
    grid.FurnitureNormalGrids = Cells(doc, "FurnitureNormalGrids", info, problems);
    if (problems.size() != before) return std::nullopt;
    return grid;
}

std::optional<MapRoomPointInfo> ReadRoomPoints(const json& doc, std::vector<std::string>& problems)
{
    const size_t before = problems.size();
    MapRoomPointInfo info;
    std::set<int32_t> ids;
    for (const json& p : doc.value("RoomPoints", json::array()))
    {
        MapRoomPoint r;
        r.PointConfigId = Field<int32_t>(p, "PointConfigId", 0, problems);
        r.PointPosX = Field<int32_t>(p, "PointPosX", 0, problems);
        r.PointPosY = Field<int32_t>(p, "PointPosY", 0, problems);
        r.RoomId = Field<int32_t>(p, "RoomId", 0, problems);
        // Ids must be unique, but several points may share a RoomId.
        if (!ids.insert(r.PointConfigId).second)
            problems.push_back(fmt::format("room point {0} is listed twice", r.PointConfigId));
        if (r.RoomId == -1)
            problems.push_back(fmt::format("room point {0} uses the reserved room -1", r.PointConfigId));
        info.RoomPoints.push_back(r);
    }
    if (problems.size() != before) return std::nullopt;
    return info;
}

} // namespace MapSource
