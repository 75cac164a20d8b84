/*
 * Checks the codec that turns the town's map records into MessagePack bytes and back, and that
 * reads animation tables from JSON text. Fixed byte strings hold the written format still, round
 * trips compare decoded records with the ones encoded, and hand-packed input shows where the
 * reader is lenient and where it refuses. The tests share two helpers, one that shows bytes as hex
 * and one that packs input the encoders would not write. A decode result converts to bool, and its
 * value is read after that check in most tests, while its error text explains a refusal.
 */
#include "town/map/MapFileCodec.h"

#include "config/MessagePackFloat.h"

#include <functional>
#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace
{
using namespace Orvik::Town;

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: where char is signed, a byte such as 0x91 would be negative and
    // the shift would give a negative index. Here 0x91 gives digits[9] and digits[1], so "91".
    for (unsigned char c : bytes)
    {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Runs the body against a packer that writes into a local buffer, then copies the bytes out before
// the buffer goes away. The body must pack as many elements as each array header announces, since
// the packer does not check it.
std::string Pack(const std::function<void(msgpack::packer<msgpack::sbuffer>&)>& body)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    body(p);
    // The size is passed because packed data may hold zero bytes, where a plain C string would
    // end.
    return std::string(buffer.data(), buffer.size());
}

// A round trip still passes when writer and reader change in the same way, for example by swapping
// two fields. Comparing with literal bytes catches that, so files already written stay readable.
TEST(MapFileCodecTest, WritesExactBytes)
{
    MapRoomPointInfo points;
    points.RoomPoints.push_back({.PointConfigId = 1001, .PointPosX = 520, .PointPosY = -340, .RoomId = 2});
    // Records are arrays without field names, so the order of the fields is the format. Integers
    // take their shortest form: 2 fits in one byte, while 1001 needs a marker and two bytes.
    EXPECT_EQ(Hex(MapFileCodec::EncodeMapRoomPointInfo(points)), "919194cd03e9cd0208d1feac02");

    MapGridInfo grid;
    grid.MapGrids = {1, 1, {MapGrid{0, 0, false}}};
    grid.FurnitureBreakGrids[11] = {MapGrid{1, 2, true}};
    // One furniture map is filled and the other left empty to fix their places: the break grids
    // are written before the normal ones.
    EXPECT_EQ(Hex(MapFileCodec::EncodeMapGridInfo(grid)), "9393010191930000c2810b91930102c380");

    MapInfo info;
    info.WallDatas.push_back({"w", 1.0f, 2.0f, {1.0f, 2.0f, 0.0f}});
    info.TileData = {0, 40, 0, 30};
    // Whole floats keep their float 32 marker.
    EXPECT_EQ(Hex(MapFileCodec::EncodeMapInfo(info)), "939091"
                                                      "94a177ca3f800000ca4000000093ca3f800000ca40000000ca00000000"
                                                      "940028001e");
}

TEST(MapFileCodecTest, RoundTripsEveryField)
{
    MapInfo info;
    // The position, the centre and the prefab names differ from each other, so a field read into
    // its neighbour breaks the comparison. An empty prefab name must come back empty.
    info.FurnitureDatas.push_back({.FurnitureItemId = 515,
                                   .FurnitureName = "house_roof",
                                   .FurnitureNormalPrefab = "",
                                   .FurnitureBreakPrefab = "house_roof_Break",
                                   .FurnitureOtherPrefab = "house_roof_Other",
                                   .FurnitureItemPosV3 = {-3.5f, 2.25f, 0},
                                   .FurnitureCenterPosV3 = {-10.0f, -11.5f, 1}});
    info.FurnitureDatas.push_back({.FurnitureItemId = 9,
                                   .FurnitureName = "lobby_rug",
                                   .FurnitureNormalPrefab = "lobby_rug_Normal",
                                   .FurnitureBreakPrefab = "lobby_rug_Break",
                                   .FurnitureOtherPrefab = "",
                                   .FurnitureItemPosV3 = {},
                                   .FurnitureCenterPosV3 = {}});
    info.WallDatas.push_back({.WallItemPrefabName = "Floor_Room001",
                              .WallItemPosX = -4.5f,
                              .WallItemPosY = 7.0f,
                              .WallItemPosV3 = {-4.5f, 7.0f, 0}});
    info.TileData = {.TileMapMinX = -2, .TileMapMaxX = 38, .TileMapMinY = 1, .TileMapMaxY = 31};
    const auto info2 = MapFileCodec::DecodeMapInfo(MapFileCodec::EncodeMapInfo(info));
    // Stops the test here on failure, because the next line dereferences the value.
    ASSERT_TRUE(info2) << info2.error;
    EXPECT_EQ(*info2.value, info);

    MapGridInfo grid;
    grid.MapGrids.Length0 = 2;
    grid.MapGrids.Length1 = 3;
    // Fills 2 rows of 3 with the column running fastest. For i = 4 the cell is (4 / 3, 4 % 3) =
    // (1, 1), the one obstacle; At(1, 2) is element 1 * 3 + 2 = 5.
    for (int i = 0; i < 6; ++i)
        grid.MapGrids.Elements.push_back({i / 3, i % 3, i == 4});
    grid.FurnitureNormalGrids[124] = {{0, 1, true}, {1, 1, true}};
    grid.FurnitureBreakGrids[11] = {{1, 2, false}};
    const std::string bytes = MapFileCodec::EncodeMapGridInfo(grid);
    const auto grid2 = MapFileCodec::DecodeMapGridInfo(bytes);
    ASSERT_TRUE(grid2) << grid2.error;
    EXPECT_EQ(*grid2.value, grid);
    EXPECT_EQ(grid2.value->MapGrids.At(1, 2), (MapGrid{1, 2, false})); // row order: [1, 2] is the last
    EXPECT_TRUE(grid2.value->MapGrids.At(1, 1).Obstacle);
    // Encoding the decoded grid again must give the same bytes, so loading and saving leaves a
    // file unchanged.
    EXPECT_EQ(MapFileCodec::EncodeMapGridInfo(*grid2.value), bytes);

    MapRoomPointInfo points;
    points.RoomPoints = {{.PointConfigId = 1001, .PointPosX = 520, .PointPosY = -340, .RoomId = 2},
                         {.PointConfigId = 1901, .PointPosX = -1, .PointPosY = 0, .RoomId = -3}};
    const auto points2 = MapFileCodec::DecodeMapRoomPointInfo(MapFileCodec::EncodeMapRoomPointInfo(points));
    ASSERT_TRUE(points2);
    EXPECT_EQ(*points2.value, points);
}

// Records may grow or shrink at their end: a reader passes over elements it does not know and
// keeps the default for those absent. New fields therefore have to be appended, never inserted.
TEST(MapFileCodecTest, ExtraElementsAreSkippedAndMissingOnesKeepDefaults)
{
    const std::string longer = Pack(
        [](auto& p)
        {
            p.pack_array(1);
            // Two points follow, the long one first: the second reads correctly only if the extra
            // string and the empty map before it are passed over whole.
            p.pack_array(2);
            p.pack_array(6); // two extra elements of any kind
            p.pack(1001);
            p.pack(520);
            p.pack(-340);
            p.pack(2);
            p.pack(std::string("extra"));
            p.pack_map(0);
            p.pack_array(2); // fewer elements
            p.pack(7);
            p.pack(100);
        });
    const auto points = MapFileCodec::DecodeMapRoomPointInfo(longer);
    ASSERT_TRUE(points) << points.error;
    ASSERT_EQ(points.value->RoomPoints.size(), 2u);
    EXPECT_EQ(points.value->RoomPoints[0], (MapRoomPoint{1001, 520, -340, 2}));
    // The short point gave 7 and 100, so its last two fields stay 0.
    EXPECT_EQ(points.value->RoomPoints[1], (MapRoomPoint{7, 100, 0, 0}));

    const std::string nilStrings = Pack(
        [](auto& p)
        {
            // Nil counts as absent at three levels: the two names inside the furniture record, the
            // whole wall list and the whole tile record. They read as empty strings, an empty list
            // and default bounds.
            p.pack_array(3);
            p.pack_array(1);
            p.pack_array(3);
            p.pack(12);
            p.pack_nil();
            p.pack_nil();
            p.pack_nil();
            p.pack_nil();
        });
    const auto info = MapFileCodec::DecodeMapInfo(nilStrings);
    ASSERT_TRUE(info) << info.error;
    EXPECT_EQ(info.value->FurnitureDatas.at(0).FurnitureItemId, 12);
    EXPECT_EQ(info.value->FurnitureDatas.at(0).FurnitureName, "");
    EXPECT_TRUE(info.value->WallDatas.empty());
    EXPECT_EQ(info.value->TileData, MapTileData{});
}

// Unlike the records above, a two-dimensional array is strict: a header of exactly three elements,
// being two lengths and the cell list, and as many cells as the lengths multiply to.
TEST(MapFileCodecTest, TwoDimensionalArrayNeedsExactlyItsCount)
{
    struct Case
    {
        const char* name;
        int headerSize;
        // 64 bits wide, so that a row can hold lengths outside the accepted range.
        int64_t len0, len1;
        int elements;
        bool accepted;
    };
    // Two rows aim at a bare count check. 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and
    // would match the empty list; -1 * -3 is 3 and would match the three cells.
    const Case cases[] = {
        {.name = "exact 2 by 3", .headerSize = 3, .len0 = 2, .len1 = 3, .elements = 6, .accepted = true},
        {.name = "empty", .headerSize = 3, .len0 = 0, .len1 = 0, .elements = 0, .accepted = true},
        {.name = "one element short", .headerSize = 3, .len0 = 2, .len1 = 3, .elements = 5, .accepted = false},
        {.name = "one element too many", .headerSize = 3, .len0 = 2, .len1 = 3, .elements = 7, .accepted = false},
        {.name = "lengths whose product overflows 32 bits",
         .headerSize = 3,
         .len0 = 65536,
         .len1 = 65536,
         .elements = 0,
         .accepted = false},
        {.name = "negative length", .headerSize = 3, .len0 = -1, .len1 = -3, .elements = 3, .accepted = false},
        {.name = "length beyond the cap",
         .headerSize = 3,
         .len0 = MapFileCodec::MaxGridLength + 1,
         .len1 = 1,
         .elements = 1,
         .accepted = false},
        {.name = "header of 2", .headerSize = 2, .len0 = 1, .len1 = 1, .elements = 1, .accepted = false},
        {.name = "header of 4", .headerSize = 4, .len0 = 1, .len1 = 1, .elements = 1, .accepted = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string bytes = Pack(
            [&](auto& p)
            {
                // The root holds the grid alone. The furniture maps are left out, which is
                // allowed, so they cannot cause a refusal.
                p.pack_array(1);
                p.pack_array(uint32_t(c.headerSize));
                p.pack(c.len0);
                p.pack(c.len1);
                // A header of 2 ends after the lengths, so packing a cell list here would leave
                // stray bytes after the root.
                if (c.headerSize >= 3)
                {
                    p.pack_array(uint32_t(c.elements));
                    for (int i = 0; i < c.elements; ++i)
                    {
                        // Each cell is well formed, which leaves the header and the count as the
                        // reasons to refuse.
                        p.pack_array(3);
                        p.pack(i);
                        p.pack(0);
                        p.pack(false);
                    }
                }
                // Pads a header of 4 with one nil, keeping the MessagePack itself valid.
                for (int i = 3; i < c.headerSize; ++i)
                    p.pack_nil();
            });
        const auto grid = MapFileCodec::DecodeMapGridInfo(bytes);
        EXPECT_EQ(bool(grid), c.accepted) << grid.error;
        if (!c.accepted) EXPECT_FALSE(grid.error.empty());
    }
}

TEST(MapFileCodecTest, RefusesMalformedFiles)
{
    const std::string good = MapFileCodec::EncodeMapRoomPointInfo({{{1001, 1, 2, 3}}});
    // Nil is refused as the root although it is accepted inside a record. The last row announces
    // 4294967295 elements in six bytes, so the claimed count must not be believed before the input
    // is seen to hold it.
    const std::pair<const char*, std::string> cases[] = {
        {"empty input", ""},
        {"nil root", std::string(1, char(0xc0))},
        {"truncated", good.substr(0, good.size() - 1)},
        {"bytes after the value", good + char(0x00)},
        {"string in an integer field", Pack(
                                           [](auto& p)
                                           {
                                               // For points and for map info the string lands in
                                               // the first record's integer id. For the grid the
                                               // same bytes give a header of one element, which is
                                               // refused for its length.
                                               p.pack_array(1);
                                               p.pack_array(1);
                                               p.pack_array(1);
                                               p.pack(std::string("x"));
                                           })},
        {"array claiming more than the input", std::string("\x91\xdd\xff\xff\xff\xff", 6)},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MapFileCodec::DecodeMapRoomPointInfo(bytes));
        EXPECT_FALSE(MapFileCodec::DecodeMapInfo(bytes));
        EXPECT_FALSE(MapFileCodec::DecodeMapGridInfo(bytes));
    }
}

// The town builds one tile per cell: a file whose tile bounds pass the cap is refused (it held
// the town's build for ever), also when the subtraction would overflow.
TEST(MapFileCodecTest, RefusesTileBoundsPastTheCap)
{
    struct Case
    {
        const char* name;
        // The cap applies to max minus min: -5 to MaxGridLength - 5 spans exactly MaxGridLength
        // and is read. The full range spans 4294967295, more than 32 signed bits hold, and bounds
        // with max below min count as empty and are read.
        int32_t minX, maxX, minY, maxY;
        bool read;
    } cases[] = {
        {.name = "the shipped map", .minX = 0, .maxX = 40, .minY = 0, .maxY = 30, .read = true},
        {.name = "at the cap",
         .minX = 0,
         .maxX = MapFileCodec::MaxGridLength,
         .minY = -5,
         .maxY = MapFileCodec::MaxGridLength - 5,
         .read = true},
        {.name = "one past in x",
         .minX = 0,
         .maxX = MapFileCodec::MaxGridLength + 1,
         .minY = 0,
         .maxY = 1,
         .read = false},
        {.name = "one past in y", .minX = 0, .maxX = 1, .minY = -1, .maxY = MapFileCodec::MaxGridLength, .read = false},
        {.name = "the whole integer range",
         .minX = INT32_MIN,
         .maxX = INT32_MAX,
         .minY = INT32_MIN,
         .maxY = INT32_MAX,
         .read = false},
        {.name = "empty bounds", .minX = 5, .maxX = 5, .minY = 3, .maxY = 0, .read = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapInfo info;
        info.TileData = {c.minX, c.maxX, c.minY, c.maxY};
        const auto read = MapFileCodec::DecodeMapInfo(MapFileCodec::EncodeMapInfo(info));
        EXPECT_EQ(bool(read), c.read) << read.error;
        // Looks for the words in the error, so a refusal for another reason does not pass;
        // rewording the message means changing this too.
        if (!c.read) EXPECT_NE(read.error.find("tile bounds"), std::string::npos) << read.error;
    }
}

TEST(MapFileCodecTest, ReadsAnimationInfo)
{
    const auto info = MapFileCodec::DecodeAnimationInfo(R"({"AnimationInfoMap":{"idle":0,"walk":1}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value->AnimationInfoMap.at("walk"), 1);
    // One value of the wrong type refuses the whole table instead of dropping that entry.
    EXPECT_FALSE(MapFileCodec::DecodeAnimationInfo(R"({"AnimationInfoMap":{"idle":"x"}})"));
    EXPECT_FALSE(MapFileCodec::DecodeAnimationInfo("not json"));
    // A missing map is not an error and reads as an empty one.
    EXPECT_TRUE(MapFileCodec::DecodeAnimationInfo("{}").value->AnimationInfoMap.empty());
}

} // namespace
