/*
 * Pins the MessagePack layout that LevelDataCodec reads and writes, with hand-written hex as the
 * reference. Encoding tests build a level, encode it and compare the bytes through Hex; decoding
 * tests make bytes from hex text or packed tuples, and most of them go through DecodeBytes, which
 * reports a failed decode. Records are positional arrays, so the tests cover arrays shorter and
 * longer than the one the encoder writes, nil against empty lists, and input that must be rejected
 * with an error.
 */
#include "match/session/level/LevelDataCodec.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace Orvik
{
namespace
{
using namespace Constant;

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: where char is signed, a byte such as 0x9b would be negative and c
    // >> 4 would index before the start of digits.
    for (unsigned char c : bytes)
    {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Pairs up digits and skips every character outside 0-9 and a-f, so spaces may stand anywhere: "9b
// 14" gives the bytes 155 and 20. Upper-case digits are skipped as well, and an unpaired last
// digit is dropped, so write test data in lower case with two digits per byte.
std::string FromHex(std::string_view hex)
{
    std::string out;
    // Holds the first digit of a pair; -1 means none is pending, because 0 is itself a valid
    // digit.
    int high = -1;
    for (char c : hex)
    {
        int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (v < 0) continue;
        if (high < 0)
            high = v;
        else
        {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

// Packs any msgpack-cxx value (tuples and vectors pack as arrays).
template <class T> std::string Pack(const T& value)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    // The size is passed explicitly because packed data can contain zero bytes (the integer 0
    // packs as 00), which would end a C string early.
    return std::string(buffer.data(), buffer.size());
}

// Baseline level that several tests adjust. SmallLevelEncodesToExactBytes spells out its full
// encoding, so any value changed here has to change in that string too.
LevelDetailDefinition SmallLevel()
{
    LevelDetailDefinition d;
    d.numStep = 20;
    d.numColor = 3;
    d.seed = 7;
    d.difficulty = 1;
    d.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue};
    d.targets = {{LevelTargetType::BaseRed, 10}};
    auto base = std::make_shared<TilePropertyExtBase>();
    base->Color = BoardColorType::Red;
    d.tiles = {LevelTileDefinition{{0, 1}, {TilePropertyDefinition{BoardTileType::Base, base}}}};
    return d;
}

// Uses EXPECT rather than ASSERT because ASSERT macros need a function returning void. A failure
// is recorded with the codec's message and null is returned, so callers must ASSERT_TRUE the
// result before dereferencing it.
LevelDetailPtr DecodeBytes(const std::string& bytes)
{
    auto r = LevelDataCodec::DecodeLevelDetailBytes(bytes);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.Ok() ? *r.value : nullptr;
}

TEST(LevelDataCodecTest, SmallLevelEncodesToExactBytes)
{
    const std::string bytes = LevelDataCodec::EncodeLevelDetail(SmallLevel());
    // 9b opens an array of 11. 14 is numStep 20, 07 the seed, 93 01 02 03 the three colours, and
    // 91 92 00 0a one target asking for 10. The tile is [[0, 1], [[4, [1]]]]: positions 0 and 1
    // holding one Base property whose record is just the colour Red. The closing 90 c2 00 is an
    // empty produce list, false and 0.
    EXPECT_EQ(Hex(bytes), "9b 14 03 00 07 01 93 01 02 03 91 92 00 0a 91 92 92 00 01 91 92 04 91 01 90 c2 00");
}

TEST(LevelDataCodecTest, EntryAndFileEncodeToExactBytes)
{
    LevelConfigDefinition entry;
    entry.LevelId = 300;
    entry.detailRaw = "QQ==";
    const std::string bytes = LevelDataCodec::EncodeLevelFile({entry});
    // [[300, "QQ==", nil, 0]]
    EXPECT_EQ(Hex(bytes), "91 94 cd 01 2c a4 51 51 3d 3d c0 00");
}

TEST(LevelDataCodecTest, NegativeGoalAndFloatRotateUseTheirForms)
{
    LevelDetailDefinition d = SmallLevel();
    // None has the value -1, which packs as the single byte ff, so targets must be written as
    // signed integers.
    d.targets = {{LevelTargetType::None, 1}};
    auto line = std::make_shared<TilePropertyExButterflyLine>();
    line->IndexGroup = {3, 4};
    line->Rotate = 1.5f;
    line->Dir = FishPoleDir::Left;
    d.tiles = {LevelTileDefinition{{5}, {TilePropertyDefinition{BoardTileType::ButterflyBalloonLine, line}}}};
    const std::string hex = Hex(LevelDataCodec::EncodeLevelDetail(d));
    EXPECT_NE(hex.find("91 92 ff 01"), std::string::npos) << hex;                   // goal -1
    // ca marks a float 32, followed by 1.5 in big-endian order as 3f c0 00 00.
    EXPECT_NE(hex.find("93 92 03 04 ca 3f c0 00 00 03"), std::string::npos) << hex; // [[3,4], 1.5f, 3]
}

// Compares bytes after encode, decode and encode again, which covers nested records without
// checking each field by hand. That comparison alone would miss a field that neither direction
// carries, so some fields are also checked directly on the decoded level.
TEST(LevelDataCodecTest, RoundTripKeepsEveryField)
{
    LevelDetailDefinition d = SmallLevel();
    d.numPrePropDelayStep = 2;
    d.OpenBonusColor = true;
    d.BonusColorNum = 4;
    auto custom = std::make_shared<TilePropertyExtProducerCustom>();
    custom->PresetIndex = 2;
    custom->HasPresetIndexs = true;
    custom->PresetIndexs = {5, 6};
    auto egg = std::make_shared<TilePropertyLuckyEgg>();
    egg->Level = 1;
    egg->Inner = {ExploderType::Row, ExploderType::Magnet};
    egg->HasInnerWeight = true;
    egg->InnerWeight = {3, 1};
    auto other = std::make_shared<TilePropertyExtFishPoleOther>();
    other->FishPoleIndex = 4;
    other->Direction = FishPoleDir::Bottom;
    other->Level = 1;
    other->IsEnd = true;
    // One tile mixes three different record types with a Feather that has no extension, so the
    // decoder has to choose the record per property and not per tile.
    d.tiles.push_back(LevelTileDefinition{{9, 10},
                                          {TilePropertyDefinition{BoardTileType::ProducerCustom, custom},
                                           TilePropertyDefinition{BoardTileType::LuckyEgg, egg},
                                           TilePropertyDefinition{BoardTileType::FishPoleOther, other},
                                           TilePropertyDefinition{BoardTileType::Feather, nullptr}}});
    ProducerPresetDefintion preset;
    auto presetId = std::make_shared<TilePropertyExtProducerCustom>();
    presetId->PresetIndex = 5;
    preset.extension = presetId;
    preset.fallNums = 3;
    preset.Priority = 2;
    auto eggList = std::make_shared<ProduceCustomExtension>();
    eggList->eggExplodeList = {ExploderType::Plane};
    preset.ProducerItem = {{7, {ProducerPresetItemDefintion{ProducerItemType::LuckyEgg, 4, 1, eggList}}},
                           {2, {ProducerPresetItemDefintion{ProducerItemType::BaseRed, 1, 0, nullptr}}}};
    preset.ItemMinMaxDic = {{ProducerItemType::Coconut, {1, 0}}};
    d.produce = {preset};

    const std::string first = LevelDataCodec::EncodeLevelDetail(d);
    auto back = DecodeBytes(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(LevelDataCodec::EncodeLevelDetail(*back), first);
    EXPECT_EQ(back->numPrePropDelayStep, 2);
    EXPECT_TRUE(back->OpenBonusColor);
    // Index 1 is the tile pushed above; index 0 is the one from SmallLevel.
    const auto& props = back->tiles[1].properties;
    ASSERT_EQ(props.size(), 4u);
    const auto* c = ExtensionAs<TilePropertyExtProducerCustom>(props[0].extension.get());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->HasPresetIndexs);
    EXPECT_EQ(c->PresetIndexs, (std::vector<int32_t>{5, 6}));
    const auto* o = ExtensionAs<TilePropertyExtFishPoleOther>(props[2].extension.get());
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->IsEnd);
    EXPECT_EQ(props[3].extension, nullptr);
    // Asserted before indexing, since produce[0] on an empty list would be undefined behaviour.
    // Keys 7 and 2 were chosen out of order so that a sorted container would show up as 2 first.
    ASSERT_EQ(back->produce.size(), 1u);
    // Map order is kept as written, not sorted.
    EXPECT_EQ(back->produce[0].ProducerItem[0].first, 7);
    EXPECT_EQ(back->produce[0].ProducerItem[1].first, 2);
}

TEST(LevelDataCodecTest, DetailOfTwelveElementsSkipsTheLast)
{
    // The twelfth element is a map, so ignoring it means stepping over a whole nested value and
    // not just one byte. The eleven before it must still land in their fields.
    auto extra = std::make_tuple(5, 3, 0, 1, 0, std::vector<int>{1}, std::vector<int>{}, std::vector<int>{},
                                 std::vector<int>{}, true, 2, std::map<std::string, int>{{"x", 1}});
    auto d = DecodeBytes(Pack(extra));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numStep, 5);
    EXPECT_TRUE(d->OpenBonusColor);
    EXPECT_EQ(d->BonusColorNum, 2);
}

TEST(LevelDataCodecTest, DetailOfNineElementsKeepsBonusDefaults)
{
    // The array stops after the produce list, so the elements for OpenBonusColor and BonusColorNum
    // are absent and the fields keep false and 0.
    auto nine =
        std::make_tuple(5, 3, 0, 1, 0, std::vector<int>{1}, std::vector<int>{}, std::vector<int>{}, std::vector<int>{});
    auto d = DecodeBytes(Pack(nine));
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->OpenBonusColor);
    EXPECT_EQ(d->BonusColorNum, 0);
}

TEST(LevelDataCodecTest, EntryOfTwoElementsHasNoHistoryAndVersionZero)
{
    // Packs [8, "QQ=="], leaving out the third and fourth elements. A missing HistoryId must read
    // as no value, not as an empty string.
    auto r = LevelDataCodec::DecodeLevelEntry(Pack(std::make_tuple(8, std::string("QQ=="))));
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.value->LevelId, 8);
    EXPECT_FALSE(r.value->HistoryId.has_value());
    EXPECT_EQ(r.value->patchVersion, 0);
}

// Tile properties: [tileType, element 1] decoded through the tile type's record type.
TEST(LevelDataCodecTest, TilePropertyExtensionsFollowTheTileType)
{
    struct Case
    {
        const char* name;
        std::string propertyHex;
        bool hasExtension;
    };
    // The first byte after the array header is the tile type: 04 Base, 0b Box, 0f Feather, 43
    // MetalLouver. Feather and MetalLouver produce no extension whatever element 1 holds, while
    // Box yields one unless the element is nil. Surplus elements, inside the record or after it in
    // the property, are ignored.
    const Case cases[] = {
        {.name = "Base without extension", .propertyHex = "91 04", .hasExtension = false},
        {.name = "Feather skips anything", .propertyHex = "92 0f 93 01 a1 78 c3", .hasExtension = false},
        {.name = "Box with nil", .propertyHex = "92 0b c0", .hasExtension = false},
        {.name = "MetalLouver skips", .propertyHex = "92 43 91 05", .hasExtension = false},
        {.name = "Box with level", .propertyHex = "92 0b 91 03", .hasExtension = true},
        {.name = "Box with extra elements", .propertyHex = "92 0b 93 03 07 a1 78", .hasExtension = true},
        {.name = "property with a third element", .propertyHex = "93 04 91 02 a1 78", .hasExtension = true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // [20,3,0,1,0,[1],[],[[[0],[property]]],[]]
        const std::string bytes = FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 " + c.propertyHex + " 90");
        auto d = DecodeBytes(bytes);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->tiles.size(), 1u);
        ASSERT_EQ(d->tiles[0].properties.size(), 1u);
        EXPECT_EQ(d->tiles[0].properties[0].extension != nullptr, c.hasExtension);
    }
}

TEST(LevelDataCodecTest, FishPoleRecordsReadTheSameValuesInTheirOwnOrder)
{
    // Type 0x23 reads [4, 2, 1, true] as FishPoleIndex, Direction, Level, IsEnd.
    const std::string other = FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 23 94 04 02 01 c3 90");
    auto d = DecodeBytes(other);
    ASSERT_TRUE(d);
    const auto* o = ExtensionAs<TilePropertyExtFishPoleOther>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(o);
    EXPECT_EQ(o->FishPoleIndex, 4);
    EXPECT_EQ(o->Direction, FishPoleDir::Bottom);
    EXPECT_EQ(o->Level, 1);
    EXPECT_TRUE(o->IsEnd);

    // The same record under type 0x22 reads as Level, Direction, FishPoleIndex, so 4 and 1 change
    // places. Sharing one reader between the two types would swap level and index without any
    // decode error.
    const std::string head = FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 22 94 04 02 01 c3 90");
    d = DecodeBytes(head);
    ASSERT_TRUE(d);
    const auto* h = ExtensionAs<TilePropertyExtFishPole>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Level, 4);
    EXPECT_EQ(h->Direction, FishPoleDir::Bottom);
    EXPECT_EQ(h->FishPoleIndex, 1);
}

TEST(LevelDataCodecTest, CustomProducerListOnlyWithASecondElement)
{
    // The record [2] has no second element, so HasPresetIndexs stays false. The flag is what tells
    // an absent list from a present one.
    auto d = DecodeBytes(FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 11 91 02 90"));
    ASSERT_TRUE(d);
    const auto* one = ExtensionAs<TilePropertyExtProducerCustom>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(one);
    EXPECT_EQ(one->PresetIndex, 2);
    EXPECT_FALSE(one->HasPresetIndexs);

    // Here the record is [2, [5, 6]].
    d = DecodeBytes(FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 11 92 02 92 05 06 90"));
    ASSERT_TRUE(d);
    const auto* two = ExtensionAs<TilePropertyExtProducerCustom>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->HasPresetIndexs);
    EXPECT_EQ(two->PresetIndexs, (std::vector<int32_t>{5, 6}));
}

TEST(LevelDataCodecTest, ButterflyLinePairIsAValue)
{
    // IndexGroup missing keeps (0, 0); a float64 Rotate is accepted.
    auto d = DecodeBytes(FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 42 90 90"));
    ASSERT_TRUE(d);
    const auto* line = ExtensionAs<TilePropertyExButterflyLine>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->IndexGroup, (std::pair<int32_t, int32_t>{0, 0}));

    // The record is [[1, 2], 1.5] with the number as float 64 (cb); it stops before Dir, which may
    // be left out.
    d = DecodeBytes(
        FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 42 92 92 01 02 cb 3f f8 00 00 00 00 00 00 90"));
    ASSERT_TRUE(d);
    line = ExtensionAs<TilePropertyExButterflyLine>(d->tiles[0].properties[0].extension.get());
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->Rotate, 1.5f);

    // Leaving the pair out is accepted, but an explicit nil in its place fails the whole decode.
    auto bad =
        LevelDataCodec::DecodeLevelDetailBytes(FromHex("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 42 91 c0 90"));
    EXPECT_FALSE(bad.Ok());
}

TEST(LevelDataCodecTest, NilTilesGiveAnEmptyList)
{
    auto d = DecodeBytes(FromHex("99 14 03 00 01 00 91 01 90 c0 90"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->tiles.empty());
    EXPECT_FALSE(d->HasTiles);
}

// Each case decodes and encodes again, and must give back the same bytes. An empty vector alone
// cannot tell c0 from 90, so HasColors and HasTiles carry that difference.
TEST(LevelDataCodecTest, NilListsStayApartFromEmptyOnesWhenWrittenBack)
{
    struct Case
    {
        const char* name;
        const char* colorsHex;
        const char* tilesHex;
        bool hasColors;
        bool hasTiles;
    };
    const Case cases[] = {
        {.name = "nil colours", .colorsHex = "c0", .tilesHex = "90", .hasColors = false, .hasTiles = true},
        {.name = "empty colours", .colorsHex = "90", .tilesHex = "90", .hasColors = true, .hasTiles = true},
        {.name = "one colour", .colorsHex = "91 01", .tilesHex = "90", .hasColors = true, .hasTiles = true},
        {.name = "nil tiles", .colorsHex = "91 01", .tilesHex = "c0", .hasColors = true, .hasTiles = false},
        {.name = "empty tiles", .colorsHex = "91 01", .tilesHex = "90", .hasColors = true, .hasTiles = true},
        {.name = "both nil", .colorsHex = "c0", .tilesHex = "c0", .hasColors = false, .hasTiles = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // [20, 3, 0, 1, 0, colors, [], tiles, [], false, 0]
        const std::string bytes =
            FromHex(std::string("9b 14 03 00 01 00 ") + c.colorsHex + " 90 " + c.tilesHex + " 90 c2 00");
        auto d = DecodeBytes(bytes);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->HasColors, c.hasColors);
        EXPECT_EQ(d->HasTiles, c.hasTiles);
        EXPECT_EQ(Hex(LevelDataCodec::EncodeLevelDetail(*d)), Hex(bytes)) << "written back as it was read";
    }

    // A list filled in after a nil was read is written, not dropped.
    auto d = DecodeBytes(FromHex("9b 14 03 00 01 00 c0 90 c0 90 c2 00"));
    ASSERT_TRUE(d);
    // The copy still has both flags false. Nil is written only when the flag is false and the list
    // is empty, so code that fills a list need not set the flag.
    LevelDetailDefinition filled = *d;
    filled.colors = {BoardColorType::Red};
    filled.tiles = {LevelTileDefinition{{0}, {}}};
    EXPECT_EQ(Hex(LevelDataCodec::EncodeLevelDetail(filled)), "9b 14 03 00 01 00 91 01 90 91 92 91 00 90 90 c2 00");
}

// Whole angles are the interesting cases: an encoder that shortened them to integers would write
// 90 as 5a instead of ca 42 b4 00 00.
TEST(LevelDataCodecTest, RotateIsWrittenAsFloat32EvenWhenWhole)
{
    struct Case
    {
        float rotate;
        const char* hex;
    };
    const Case cases[] = {
        {.rotate = 90.0f, .hex = "ca 42 b4 00 00"},  {.rotate = 0.0f, .hex = "ca 00 00 00 00"},
        {.rotate = -90.0f, .hex = "ca c2 b4 00 00"}, {.rotate = 180.0f, .hex = "ca 43 34 00 00"},
        {.rotate = 1.5f, .hex = "ca 3f c0 00 00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        LevelDetailDefinition d = SmallLevel();
        auto line = std::make_shared<TilePropertyExButterflyLine>();
        line->IndexGroup = {46, 52};
        line->Rotate = c.rotate;
        line->Dir = FishPoleDir::Right;
        d.tiles = {LevelTileDefinition{{47}, {TilePropertyDefinition{BoardTileType::ButterflyBalloonLine, line}}}};
        const std::string bytes = LevelDataCodec::EncodeLevelDetail(d);
        // Searching with the pair 2e 34 (46, 52) in front and 04 (Right) behind ties the match to
        // this record, not to equal bytes elsewhere in the level.
        const std::string hex = Hex(bytes);
        // [[46, 52], Rotate, Right]
        EXPECT_NE(hex.find(std::string("93 92 2e 34 ") + c.hex + " 04"), std::string::npos) << hex;
        auto back = DecodeBytes(bytes);
        ASSERT_TRUE(back);
        const auto* read = ExtensionAs<TilePropertyExButterflyLine>(back->tiles[0].properties[0].extension.get());
        ASSERT_TRUE(read);
        // Exact comparison is right here, since a float 32 written and read back keeps every bit.
        EXPECT_EQ(read->Rotate, c.rotate);
    }
}

TEST(LevelDataCodecTest, RotateReadsFromIntegerAndFloatForms)
{
    struct Case
    {
        const char* name;
        const char* rotateHex;
        float rotate;
    };
    // The sign has to survive in the integer forms: e2 is 226 - 256 = -30, and fe 98 is 65176 -
    // 65536 = -360. Reading either as unsigned would give a large positive angle.
    const Case cases[] = {
        {.name = "positive fixint, as older files hold it", .rotateHex = "5a", .rotate = 90.0f},
        {.name = "uint8", .rotateHex = "cc b4", .rotate = 180.0f},
        {.name = "negative fixint", .rotateHex = "e2", .rotate = -30.0f},
        {.name = "int16", .rotateHex = "d1 fe 98", .rotate = -360.0f},
        {.name = "float 32", .rotateHex = "ca 42 b4 00 00", .rotate = 90.0f},
        {.name = "float 64", .rotateHex = "cb 40 56 80 00 00 00 00 00", .rotate = 90.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // [20,3,0,1,0,[1],[],[[[0],[[66, [[1, 2], Rotate, 0]]]]],[]]
        auto d = DecodeBytes(FromHex(std::string("99 14 03 00 01 00 91 01 90 91 92 91 00 91 92 42 93 92 01 02 ") +
                                     c.rotateHex + " 00 90"));
        ASSERT_TRUE(d);
        const auto* line = ExtensionAs<TilePropertyExButterflyLine>(d->tiles[0].properties[0].extension.get());
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Rotate, c.rotate);
    }
}

TEST(LevelDataCodecTest, BadInputFailsAsAWhole)
{
    struct Case
    {
        const char* name;
        std::string hex;
    };
    // The out-of-range integer is 2^32, one more than 32 bits can hold. The huge header announces
    // 4294967295 elements with no data behind it, so the count must not be trusted for reserving
    // memory. The last case is a complete array [1] followed by one spare byte.
    const Case cases[] = {
        {.name = "empty", .hex = ""},
        {.name = "truncated", .hex = "9b 14 03"},
        {.name = "not an array", .hex = "a3 61 62 63"},
        {.name = "integer out of range", .hex = "91 cf 00 00 00 01 00 00 00 00"},
        {.name = "boolean where an integer is expected", .hex = "91 c3"},
        {.name = "integer where a boolean is expected", .hex = "9a 14 03 00 01 00 91 01 90 90 90 01"},
        {.name = "nil goal", .hex = "97 14 03 00 01 00 91 01 91 c0"},
        {.name = "huge array header", .hex = "dd ff ff ff ff"},
        {.name = "trailing bytes", .hex = "91 01 01"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto r = LevelDataCodec::DecodeLevelDetailBytes(FromHex(c.hex));
        EXPECT_FALSE(r.Ok());
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_FALSE(LevelDataCodec::DecodeLevelDetail("not base64!").Ok());
    // A level file must be an array at the top, so nil is an error and not an empty file.
    EXPECT_FALSE(LevelDataCodec::DecodeLevelFile(FromHex("c0")).Ok());
    // This text starts with a valid MessagePack value: 'h' is 0x68, the integer 104. It has to
    // fail for not being an array.
    EXPECT_FALSE(LevelDataCodec::DecodeLevelFile("hello world").Ok());
}

TEST(LevelDataCodecTest, DeeplyNestedInputIsRefused)
{
    // 100000 one-element arrays nested around the integer 1. The bytes are well formed, so only a
    // limit on depth can refuse them; a reader that recursed without one could exhaust the stack.
    std::string bytes(100000, '\x91');
    bytes += '\x01';
    EXPECT_FALSE(LevelDataCodec::DecodeLevelFile(bytes).Ok());
}

TEST(LevelDataCodecTest, EntryCarriesTheBase64OfTheContent)
{
    const auto entry = LevelDataCodec::MakeEntry(3, SmallLevel(), std::string("h3"));
    ASSERT_TRUE(entry.detailRaw);
    auto d = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
    ASSERT_TRUE(d.Ok()) << d.error;
    // Levels are compared through their encodings, which covers nested extensions that sit behind
    // shared pointers. The double dereference goes through the result's value and then the level
    // pointer.
    EXPECT_EQ(LevelDataCodec::EncodeLevelDetail(**d.value), LevelDataCodec::EncodeLevelDetail(SmallLevel()));
}

TEST(LevelDataCodecTest, ContentThatIsNotBase64FailsTheDecode)
{
    // Three separate faults: missing padding (7 characters), padding in the middle, and '-', which
    // belongs to the URL-safe alphabet and not the standard one.
    for (const char* text : {"aGVsbG8", "aG=sbG8=", "aGVsbG-="})
    {
        SCOPED_TRACE(text);
        const auto d = LevelDataCodec::DecodeLevelDetail(text);
        EXPECT_FALSE(d.Ok());
        // The exact message shows that the Base64 step stopped the decode, and not a later failure
        // on wrongly decoded bytes.
        EXPECT_EQ(d.error, "level content: not valid Base64");
    }
}
} // namespace
} // namespace Orvik
