/*
 * Turns the town's map files into records and back. The three MessagePack files are arrays read by
 * position: a decoder runs inside Guarded, which unpacks the bytes, hands the root object to
 * nested ReadRecord and ReadList calls and turns a thrown error into an error text. Fields absent
 * from the end of a record keep their defaults, while grid lengths, tile bounds or repeated keys
 * that break the format refuse the whole file. The encoders write the same fields in the same
 * order, so a change of layout has to be made in both halves. The animation JSON is only read,
 * with checks of its own.
 */
#include "town/map/MapFileCodec.h"

#include "config/MessagePackFloat.h"
#include "match/session/level/LevelMsgReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik::Town::MapFileCodec
{
using namespace LevelMsg;

namespace
{
// Null past the end, so a record with fewer fields still reads: a vector of two elements gives X
// and Y and leaves Z at 0.
const msgpack::object* At(const msgpack::object_array& a, uint32_t i)
{
    return i < a.size ? &a.ptr[i] : nullptr;
}

// Nil and an empty string cannot be told apart after this.
std::string Text(const msgpack::object& o, const char* what)
{
    return ReadText(o, what).value_or(std::string());
}

// A record of the file: nil or an array; the reader fills what the array holds.
template <class T, class Fill> T ReadRecord(const msgpack::object& o, const char* what, Fill&& fill)
{
    // These are the defaults that nil and short arrays leave in place. Elements beyond those the
    // reader asks for are ignored.
    T r{};
    if (IsNil(o)) return r;
    fill(r, ArrayOf(o, what));
    return r;
}

// Nil gives an empty list. A nil element is not skipped: the readers passed in here turn it into a
// default record, so count and positions follow the file.
template <class T, class ReadOne> std::vector<T> ReadList(const msgpack::object& o, const char* what, ReadOne&& one)
{
    std::vector<T> list;
    if (IsNil(o)) return list;
    const auto& a = ArrayOf(o, what);
    list.reserve(a.size);
    for (uint32_t i = 0; i < a.size; ++i)
        list.push_back(one(a.ptr[i]));
    return list;
}

// what names the field the vector belongs to; an error in any of the three parts is reported under
// that name.
MapVector3 ReadVector(const msgpack::object& o, const char* what)
{
    return ReadRecord<MapVector3>(o, what,
                                  [&](MapVector3& v, const msgpack::object_array& a)
                                  {
                                      if (auto* e = At(a, 0)) v.X = ReadFloat(*e, what);
                                      if (auto* e = At(a, 1)) v.Y = ReadFloat(*e, what);
                                      if (auto* e = At(a, 2)) v.Z = ReadFloat(*e, what);
                                  });
}

MapGrid ReadGrid(const msgpack::object& o)
{
    return ReadRecord<MapGrid>(o, "MapGrid",
                               [](MapGrid& g, const msgpack::object_array& a)
                               {
                                   if (auto* e = At(a, 0)) g.TilePosX = ReadInt32(*e, "MapGrid.TilePosX");
                                   if (auto* e = At(a, 1)) g.TilePosY = ReadInt32(*e, "MapGrid.TilePosY");
                                   if (auto* e = At(a, 2)) g.Obstacle = ReadBool(*e, "MapGrid.Obstacle");
                               });
}

// Reads [length 0, length 1, elements]. Nil gives a 0 by 0 grid. Unlike a record, this header may
// not be short: the direct a.ptr indexing below relies on the size test and on Fail not returning.
MapArray2D<MapGrid> ReadGridArray(const msgpack::object& o)
{
    MapArray2D<MapGrid> grid;
    if (IsNil(o)) return grid;
    const auto& a = ArrayOf(o, "MapGrids");
    if (a.size != 3) Fail(fmt::format("MapGrids: the header holds {0} elements, not 3", a.size));
    const int32_t len0 = ReadInt32(a.ptr[0], "MapGrids length 0");
    const int32_t len1 = ReadInt32(a.ptr[1], "MapGrids length 1");
    // 0 and MaxGridLength are both allowed. The lengths are tested before they are multiplied.
    if (len0 < 0 || len1 < 0 || len0 > MaxGridLength || len1 > MaxGridLength)
        Fail(fmt::format("MapGrids: lengths {0} by {1} outside 0..{2}", len0, len1, MaxGridLength));
    if (IsNil(a.ptr[2]))
    {
        // Nil can only stand for no elements: 0 by 5 is accepted and keeps its lengths, 2 by 3 is
        // refused.
        if (len0 * len1 != 0) Fail("MapGrids: nil elements for a non-empty array");
        grid.Length0 = len0;
        grid.Length1 = len1;
        return grid;
    }
    const auto& elements = ArrayOf(a.ptr[2], "MapGrids elements");
    // Mended: the readers index [x, y] over these lengths, so the count must match exactly.
    if (uint64_t(elements.size) != uint64_t(len0) * uint64_t(len1))
        Fail(fmt::format("MapGrids: {0} elements for {1} by {2}", elements.size, len0, len1));
    grid.Length0 = len0;
    grid.Length1 = len1;
    grid.Elements.reserve(elements.size);
    // The file's order is kept, with the second index running fastest: in a 2 by 3 grid, element 4
    // is [1, 1], as 1 * 3 + 1 = 4.
    for (uint32_t i = 0; i < elements.size; ++i)
        grid.Elements.push_back(ReadGrid(elements.ptr[i]));
    return grid;
}

// Reads furniture ids with their cells. The ids may come in any order, since the std::map sorts
// them; nil gives an empty map.
std::map<int32_t, std::vector<MapGrid>> ReadGridMap(const msgpack::object& o, const char* what)
{
    std::map<int32_t, std::vector<MapGrid>> map;
    if (IsNil(o)) return map;
    const auto& m = MapOf(o, what);
    for (uint32_t i = 0; i < m.size; ++i)
    {
        const int32_t key = ReadInt32(m.ptr[i].key, what);
        auto cells = ReadList<MapGrid>(m.ptr[i].val, what, ReadGrid);
        // MessagePack itself lets a key appear twice. emplace would keep the first cell list and
        // drop the second without a word, so a repeat refuses the file.
        if (!map.emplace(key, std::move(cells)).second) Fail(fmt::format("{0}: furniture {1} twice", what, key));
    }
    return map;
}

// Gives back either a value or an error text that starts with what. The record type is whatever
// body returns, so each decoder sets it through its lambda.
template <class Body> auto Guarded(const char* what, const std::string& bytes, Body&& body)
{
    using T = decltype(body(std::declval<const msgpack::object&>()));
    MapDecodeResult<T> result;
    try
    {
        // handle owns the objects that body walks through and must live until body returns. The
        // records hold their own strings and numbers, so they can outlive it.
        const auto handle = UnpackAll(bytes);
        result.value = body(handle.get());
    }
    catch (const std::exception& e)
    {
        // Errors from unpacking and from the readers both end here, so a bad file comes back as a
        // result instead of an exception. The reset makes sure that no value stands beside an
        // error.
        result.value.reset();
        result.error = fmt::format("{0}: {1}", what, e.what());
    }
    return result;
}

// ---- writers ----

void WriteFloat(Packer& p, float v)
{
    // The one place that picks the float format for the writers below.
    PackFloat32(p, v);
}

void WriteString(Packer& p, const std::string& s)
{
    // MessagePack puts the length before the body, so both calls need the same size. It counts
    // bytes, not characters: a letter that takes two bytes in UTF-8 counts as 2.
    p.pack_str(static_cast<uint32_t>(s.size()));
    p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
}

void WriteVector(Packer& p, const MapVector3& v)
{
    // The packer does not check this count. If it differs from the number of values that follow,
    // the reader takes the fields after the vector for parts of it, or the other way round.
    p.pack_array(3);
    WriteFloat(p, v.X);
    WriteFloat(p, v.Y);
    WriteFloat(p, v.Z);
}

// Same order as the indices 0 to 2 in ReadGrid.
void WriteGrid(Packer& p, const MapGrid& g)
{
    p.pack_array(3);
    WriteInt(p, g.TilePosX);
    WriteInt(p, g.TilePosY);
    WriteBool(p, g.Obstacle);
}

void WriteGridMap(Packer& p, const std::map<int32_t, std::vector<MapGrid>>& map)
{
    // The map runs in ascending id order, so equal content gives equal bytes, and it cannot hold
    // an id twice, which ReadGridMap would refuse.
    p.pack_map(static_cast<uint32_t>(map.size()));
    for (const auto& [id, cells] : map)
    {
        WriteInt(p, id);
        p.pack_array(static_cast<uint32_t>(cells.size()));
        for (const MapGrid& g : cells)
            WriteGrid(p, g);
    }
}

std::string Bytes(const msgpack::sbuffer& buffer)
{
    // Built with an explicit size, because packed data may contain zero bytes.
    return std::string(buffer.data(), buffer.size());
}
} // namespace

MapDecodeResult<MapInfo> DecodeMapInfo(const std::string& bytes)
{
    return Guarded("MapInfo", bytes,
                   [](const msgpack::object& root)
                   {
                       // Inner parts may be nil, but ReadRecord would turn a nil root into a
                       // successful record with nothing in it, so it is refused first.
                       if (IsNil(root)) Fail("the file holds nil");
                       return ReadRecord<MapInfo>(
                           root, "MapInfo",
                           [](MapInfo& info, const msgpack::object_array& a)
                           {
                               // The root is [furniture, walls, tile bounds]; a part missing from
                               // the end stays empty.
                               if (auto* e = At(a, 0))
                                   info.FurnitureDatas = ReadList<MapFurnitureData>(
                                       *e, "FurnitureDatas",
                                       [](const msgpack::object& o)
                                       {
                                           return ReadRecord<MapFurnitureData>(
                                               o, "MapFurnitureData",
                                               [](MapFurnitureData& f, const msgpack::object_array& r)
                                               {
                                                   // The inner e hides the outer one: here it is an
                                                   // element of r, the furniture record, not of the
                                                   // root array a. A record of only five elements keeps
                                                   // both positions at 0, 0, 0.
                                                   if (auto* e = At(r, 0))
                                                       f.FurnitureItemId = ReadInt32(*e, "FurnitureItemId");
                                                   if (auto* e = At(r, 1)) f.FurnitureName = Text(*e, "FurnitureName");
                                                   if (auto* e = At(r, 2))
                                                       f.FurnitureNormalPrefab = Text(*e, "FurnitureNormalPrefab");
                                                   if (auto* e = At(r, 3))
                                                       f.FurnitureBreakPrefab = Text(*e, "FurnitureBreakPrefab");
                                                   if (auto* e = At(r, 4))
                                                       f.FurnitureOtherPrefab = Text(*e, "FurnitureOtherPrefab");
                                                   if (auto* e = At(r, 5))
                                                       f.FurnitureItemPosV3 = ReadVector(*e, "FurnitureItemPosV3");
                                                   if (auto* e = At(r, 6))
                                                       f.FurnitureCenterPosV3 = ReadVector(*e, "FurnitureCenterPosV3");
                                               });
                                       });
                               if (auto* e = At(a, 1))
                                   info.WallDatas = ReadList<MapWallData>(
                                       *e, "WallDatas",
                                       [](const msgpack::object& o)
                                       {
                                           return ReadRecord<MapWallData>(
                                               o, "MapWallData",
                                               [](MapWallData& w, const msgpack::object_array& r)
                                               {
                                                   // The plain X and Y and the vector at index 3 are
                                                   // read independently; nothing here makes them agree.
                                                   if (auto* e = At(r, 0))
                                                       w.WallItemPrefabName = Text(*e, "WallItemPrefabName");
                                                   if (auto* e = At(r, 1))
                                                       w.WallItemPosX = ReadFloat(*e, "WallItemPosX");
                                                   if (auto* e = At(r, 2))
                                                       w.WallItemPosY = ReadFloat(*e, "WallItemPosY");
                                                   if (auto* e = At(r, 3))
                                                       w.WallItemPosV3 = ReadVector(*e, "WallItemPosV3");
                                               });
                                       });
                               if (auto* e = At(a, 2))
                                   info.TileData = ReadRecord<MapTileData>(
                                       *e, "MapTileData",
                                       [](MapTileData& t, const msgpack::object_array& r)
                                       {
                                           // The order is both X bounds, then both Y bounds, not
                                           // the two minimums first.
                                           if (auto* e = At(r, 0)) t.TileMapMinX = ReadInt32(*e, "TileMapMinX");
                                           if (auto* e = At(r, 1)) t.TileMapMaxX = ReadInt32(*e, "TileMapMaxX");
                                           if (auto* e = At(r, 2)) t.TileMapMinY = ReadInt32(*e, "TileMapMinY");
                                           if (auto* e = At(r, 3)) t.TileMapMaxY = ReadInt32(*e, "TileMapMaxY");
                                           // Tested after all four bounds are read, since a width
                                           // needs both ends. MinX -10 and MaxX 30 give a width of
                                           // 40; reversed bounds give 0 and pass as an empty area.
                                           if (t.Width() > MaxGridLength || t.Height() > MaxGridLength)
                                               Fail(fmt::format("MapTileData: tile bounds {0} by {1} pass {2}",
                                                                t.Width(), t.Height(), MaxGridLength));
                                       });
                           });
                   });
}

MapDecodeResult<MapGridInfo> DecodeMapGridInfo(const std::string& bytes)
{
    return Guarded("MapGrid", bytes,
                   [](const msgpack::object& root)
                   {
                       // As in DecodeMapInfo, a nil root is an error and not an empty grid.
                       if (IsNil(root)) Fail("the file holds nil");
                       return ReadRecord<MapGridInfo>(root, "MapGridInfo",
                                                      [](MapGridInfo& info, const msgpack::object_array& a)
                                                      {
                                                          if (auto* e = At(a, 0)) info.MapGrids = ReadGridArray(*e);
                                                          // The break cells come before the normal ones. Both
                                                          // maps have the same shape, so swapping the two
                                                          // indices would still decode without an error and
                                                          // exchange the blocked cells.
                                                          if (auto* e = At(a, 1))
                                                              info.FurnitureBreakGrids =
                                                                  ReadGridMap(*e, "FurnitureBreakGrids");
                                                          if (auto* e = At(a, 2))
                                                              info.FurnitureNormalGrids =
                                                                  ReadGridMap(*e, "FurnitureNormalGrids");
                                                      });
                   });
}

MapDecodeResult<MapRoomPointInfo> DecodeMapRoomPointInfo(const std::string& bytes)
{
    return Guarded("RoomPoint", bytes,
                   [](const msgpack::object& root)
                   {
                       if (IsNil(root)) Fail("the file holds nil");
                       return ReadRecord<MapRoomPointInfo>(
                           root, "MapRoomPointInfo",
                           [](MapRoomPointInfo& info, const msgpack::object_array& a)
                           {
                               // The root is an array whose first element is the list, so the
                               // points sit one level deeper than the root.
                               if (auto* e = At(a, 0))
                                   info.RoomPoints = ReadList<MapRoomPoint>(
                                       *e, "RoomPoints",
                                       [](const msgpack::object& o)
                                       {
                                           return ReadRecord<MapRoomPoint>(
                                               o, "MapRoomPoint",
                                               [](MapRoomPoint& p, const msgpack::object_array& r)
                                               {
                                                   if (auto* e = At(r, 0))
                                                       p.PointConfigId = ReadInt32(*e, "PointConfigId");
                                                   // Kept as the file's integers, unlike the float
                                                   // positions of MapInfo: 250 means 2.5 world units,
                                                   // and the conversion is left to the users of the
                                                   // record.
                                                   if (auto* e = At(r, 1)) p.PointPosX = ReadInt32(*e, "PointPosX");
                                                   if (auto* e = At(r, 2)) p.PointPosY = ReadInt32(*e, "PointPosY");
                                                   if (auto* e = At(r, 3)) p.RoomId = ReadInt32(*e, "RoomId");
                                               });
                                       });
                           });
                   });
}

MapDecodeResult<AnimationInfo> DecodeAnimationInfo(const std::string& json)
{
    MapDecodeResult<AnimationInfo> result;
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is tested together with a root that is not an object.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
    {
        result.error = "AnimationInfo: not a JSON object";
        return result;
    }
    AnimationInfo info;
    const auto it = doc.find("AnimationInfoMap");
    // A document without this key, or with null under it, is a success with an empty map.
    if (it != doc.end() && !it->is_null())
    {
        if (!it->is_object())
        {
            result.error = "AnimationInfo: \"AnimationInfoMap\" is not an object";
            return result;
        }
        for (const auto& [name, value] : it->items())
        {
            // 1.0, true and "1" are all refused here, and one such entry refuses the whole file.
            if (!value.is_number_integer())
            {
                result.error = fmt::format("AnimationInfo: \"{0}\" is not an integer", name);
                return result;
            }
            // Taken as 64 bits so that the range can be tested before narrowing: 2147483647 is
            // kept, 3000000000 is refused.
            const auto n = value.get<int64_t>();
            if (n < INT32_MIN || n > INT32_MAX)
            {
                result.error = fmt::format("AnimationInfo: \"{0}\" out of range", name);
                return result;
            }
            info.AnimationInfoMap[name] = static_cast<int32_t>(n);
        }
    }
    // Set only at the end, so an early return leaves value empty and drops the entries gathered so
    // far.
    result.value = std::move(info);
    return result;
}

// Lists and strings are written even when empty, never as nil. A file that held nil therefore
// comes back with different bytes, though the record read from it is the same.
std::string EncodeMapInfo(const MapInfo& info)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    p.pack_array(static_cast<uint32_t>(info.FurnitureDatas.size()));
    for (const MapFurnitureData& f : info.FurnitureDatas)
    {
        // The seven fields follow the indices 0 to 6 in DecodeMapInfo. A new field needs a higher
        // count here and belongs at the end, where files without it still read with the default.
        p.pack_array(7);
        WriteInt(p, f.FurnitureItemId);
        WriteString(p, f.FurnitureName);
        WriteString(p, f.FurnitureNormalPrefab);
        WriteString(p, f.FurnitureBreakPrefab);
        WriteString(p, f.FurnitureOtherPrefab);
        WriteVector(p, f.FurnitureItemPosV3);
        WriteVector(p, f.FurnitureCenterPosV3);
    }
    p.pack_array(static_cast<uint32_t>(info.WallDatas.size()));
    for (const MapWallData& w : info.WallDatas)
    {
        // Index 0 to 3 of the wall reader: the name, the plain X and Y, then the vector.
        p.pack_array(4);
        WriteString(p, w.WallItemPrefabName);
        WriteFloat(p, w.WallItemPosX);
        WriteFloat(p, w.WallItemPosY);
        WriteVector(p, w.WallItemPosV3);
    }
    p.pack_array(4);
    WriteInt(p, info.TileData.TileMapMinX);
    WriteInt(p, info.TileData.TileMapMaxX);
    WriteInt(p, info.TileData.TileMapMinY);
    WriteInt(p, info.TileData.TileMapMaxY);
    return Bytes(buffer);
}

std::string EncodeMapGridInfo(const MapGridInfo& info)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    // The first 3 covers the grid and the two cell maps; this second one opens the grid's own
    // header of two lengths and the elements.
    p.pack_array(3);
    WriteInt(p, info.MapGrids.Length0);
    WriteInt(p, info.MapGrids.Length1);
    // The count is taken from Elements, not from the lengths. ReadGridArray accepts the result
    // only if Elements holds exactly Length0 * Length1 cells, so whoever fills the grid has to
    // keep them in step.
    p.pack_array(static_cast<uint32_t>(info.MapGrids.Elements.size()));
    for (const MapGrid& g : info.MapGrids.Elements)
        WriteGrid(p, g);
    // Break before normal, as DecodeMapGridInfo expects.
    WriteGridMap(p, info.FurnitureBreakGrids);
    WriteGridMap(p, info.FurnitureNormalGrids);
    return Bytes(buffer);
}

std::string EncodeMapRoomPointInfo(const MapRoomPointInfo& info)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    // This outer array of one is the record around the list. Without it the decoder would take the
    // first point for the whole list.
    p.pack_array(1);
    p.pack_array(static_cast<uint32_t>(info.RoomPoints.size()));
    for (const MapRoomPoint& r : info.RoomPoints)
    {
        // Same order as the indices 0 to 3 in DecodeMapRoomPointInfo; the positions go out as the
        // integers they are stored in, without scaling.
        p.pack_array(4);
        WriteInt(p, r.PointConfigId);
        WriteInt(p, r.PointPosX);
        WriteInt(p, r.PointPosY);
        WriteInt(p, r.RoomId);
    }
    return Bytes(buffer);
}

} // namespace Orvik::Town::MapFileCodec
