/*
 * Converts level records to and from MessagePack arrays in which a field is known only by its
 * position. A reader and its writer must therefore agree on the order, and a new field belongs at
 * the end, where older data simply lacks it. The file entry carries its content as text; the
 * content is a tree of its own, from LevelDetailDefinition down through goals, tile groups with
 * their properties, and presets with their items. Each level of the tree calls the formatter of
 * the level below, and a fault throws out of the whole chain. The functions share no state.
 */
#include "match/session/level/LevelFormatters.h"

#include "match/session/level/TilePropertyExtensionFormatters.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace LevelMsg;
using Constant::BoardColorType;
using Constant::BoardTileType;
using Constant::ExploderType;
using Constant::LevelTargetType;
using Constant::ProducerItemType;

namespace
{
// Null means the array is too short, which lets a reader leave the field at its default. An entry
// of two elements sets LevelId and detailRaw and leaves HistoryId and patchVersion alone. A nil
// element is not missing: it gives a pointer, and the field's reader has to deal with it.
const msgpack::object* At(const msgpack::object_array& a, uint32_t i)
{
    return i < a.size ? &a.ptr[i] : nullptr;
}

// A list of records; nil gives an empty list (the caller keeps nil apart where it matters),
// a nil entry is refused.
template <class Formatter, class T> std::vector<T> ReadRecordList(const msgpack::object& o, const char* what)
{
    std::vector<T> list;
    // After this return nil and an empty array look the same, so a caller that needs the
    // difference must test the object itself.
    if (IsNil(o)) return list;
    const auto& a = ArrayOf(o, what);
    list.reserve(a.size);
    for (uint32_t i = 0; i < a.size; ++i)
    {
        auto value = Formatter::Deserialize(a.ptr[i]);
        // The position counts from 0 within this list, and the check has to come before the value
        // is dereferenced below.
        if (!value) Fail(fmt::format("{0}: entry {1} is nil", what, i));
        list.push_back(std::move(*value));
    }
    return list;
}

// Packs an empty array for an empty list, never nil. T is deduced from the argument, so callers
// name only the formatter; ReadRecordList has no such argument and needs both types.
template <class Formatter, class T> void WriteRecordList(Packer& p, const std::vector<T>& list)
{
    p.pack_array(static_cast<uint32_t>(list.size()));
    for (const T& v : list)
        Formatter::Serialize(p, v);
}

// Nil for a list the file did not have; a list filled in since is written, never dropped.
bool WritesNil(bool hasList, bool isEmpty)
{
    // Flag false and no items gives nil. Flag true and no items gives an empty array, as the file
    // had it. Flag false with 3 items gives an array of 3.
    return !hasList && isEmpty;
}
} // namespace

// ---- LevelConfigDefinition: [LevelId, detailRaw, HistoryId, patchVersion] ----

std::optional<LevelConfigDefinition> LevelConfigDefinitionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "LevelConfigDefinition");
    LevelConfigDefinition r;
    if (auto* e = At(a, 0)) r.LevelId = ReadInt32(*e, "LevelConfigDefinition.LevelId");
    // The content stays undecoded at this point, so a damaged content does not stop the file from
    // loading; it shows when DecodeLevelDetail is called on this text.
    if (auto* e = At(a, 1)) r.detailRaw = ReadText(*e, "LevelConfigDefinition.detailRaw");
    if (auto* e = At(a, 2)) r.HistoryId = ReadText(*e, "LevelConfigDefinition.HistoryId");
    if (auto* e = At(a, 3)) r.patchVersion = ReadInt32(*e, "LevelConfigDefinition.patchVersion");
    return r;
}

void LevelConfigDefinitionFormatter::Serialize(Packer& p, const LevelConfigDefinition& v)
{
    // All four elements are written even if the entry was read from a shorter array, so the
    // missing ones come back as explicit values. Elements beyond the fourth were not kept by the
    // reader and are not written.
    p.pack_array(4);
    WriteInt(p, v.LevelId);
    WriteText(p, v.detailRaw);
    WriteText(p, v.HistoryId);
    WriteInt(p, v.patchVersion);
}

// ---- LevelDetailDefinition: 11 elements ----

std::shared_ptr<LevelDetailDefinition> LevelDetailDefinitionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "LevelDetailDefinition");
    // Starts from the record's defaults, which stay in place for each element the array is too
    // short to hold.
    auto r = std::make_shared<LevelDetailDefinition>();
    if (auto* e = At(a, 0)) r->numStep = ReadInt32(*e, "numStep");
    if (auto* e = At(a, 1)) r->numColor = ReadInt32(*e, "numColor");
    if (auto* e = At(a, 2)) r->numPrePropDelayStep = ReadInt32(*e, "numPrePropDelayStep");
    if (auto* e = At(a, 3)) r->seed = ReadInt32(*e, "seed");
    if (auto* e = At(a, 4)) r->difficulty = ReadInt32(*e, "difficulty");
    if (auto* e = At(a, 5))
    {
        // The flag is taken from the raw element because the next line turns nil into an empty
        // list. Serialize needs it to write nil back as nil. If the element is missing, flag and
        // list both keep their defaults.
        r->HasColors = !IsNil(*e);
        r->colors = OrEmpty(ReadIntList<BoardColorType>(*e, "colors"));
    }
    // Goals have no such flag: a nil list is read as empty and written back as an empty array. The
    // same holds for produce below.
    if (auto* e = At(a, 6))
        r->targets = ReadRecordList<LevelTargetDefinitionFormatter, LevelTargetDefinition>(*e, "targets");
    if (auto* e = At(a, 7))
    {
        // Must look at the element itself, since ReadRecordList returns an empty vector both for
        // nil and for an empty array.
        r->HasTiles = !IsNil(*e);
        r->tiles = ReadRecordList<LevelTileDefinitionFormatter, LevelTileDefinition>(*e, "tiles");
    }
    if (auto* e = At(a, 8))
        r->produce = ReadRecordList<ProducerPresetDefintionFormatter, ProducerPresetDefintion>(*e, "produce");
    if (auto* e = At(a, 9)) r->OpenBonusColor = ReadBool(*e, "OpenBonusColor");
    if (auto* e = At(a, 10)) r->BonusColorNum = ReadInt32(*e, "BonusColorNum");
    return r;
}

void LevelDetailDefinitionFormatter::Serialize(Packer& p, const LevelDetailDefinition& v)
{
    // The number must equal the elements packed below. Each if/else packs exactly one, nil or a
    // list, so the later fields keep their positions in either case.
    p.pack_array(11);
    WriteInt(p, v.numStep);
    WriteInt(p, v.numColor);
    WriteInt(p, v.numPrePropDelayStep);
    WriteInt(p, v.seed);
    WriteInt(p, v.difficulty);
    if (WritesNil(v.HasColors, v.colors.empty()))
        p.pack_nil();
    else
        WriteIntList(p, v.colors);
    WriteRecordList<LevelTargetDefinitionFormatter>(p, v.targets);
    if (WritesNil(v.HasTiles, v.tiles.empty()))
        p.pack_nil();
    else
        WriteRecordList<LevelTileDefinitionFormatter>(p, v.tiles);
    WriteRecordList<ProducerPresetDefintionFormatter>(p, v.produce);
    WriteBool(p, v.OpenBonusColor);
    WriteInt(p, v.BonusColorNum);
}

// ---- LevelTargetDefinition: [TargetType, num] ----

std::optional<LevelTargetDefinition> LevelTargetDefinitionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "LevelTargetDefinition");
    LevelTargetDefinition r;
    if (auto* e = At(a, 0)) r.TargetType = ReadEnum<LevelTargetType>(*e, "LevelTargetDefinition.TargetType");
    // A goal of one element keeps the default num.
    if (auto* e = At(a, 1)) r.num = ReadInt32(*e, "LevelTargetDefinition.num");
    return r;
}

void LevelTargetDefinitionFormatter::Serialize(Packer& p, const LevelTargetDefinition& v)
{
    p.pack_array(2);
    WriteEnum(p, v.TargetType);
    WriteInt(p, v.num);
}

// ---- LevelTileDefinition: [indexList, properties] ----

std::optional<LevelTileDefinition> LevelTileDefinitionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "LevelTileDefinition");
    LevelTileDefinition r;
    // Nil and an empty array both end as an empty indexList, which Serialize writes as an empty
    // array.
    if (auto* e = At(a, 0)) r.indexList = OrEmpty(ReadIntList<int32_t>(*e, "LevelTileDefinition.indexList"));
    if (auto* e = At(a, 1))
        r.properties = ReadRecordList<CustomTilePropertyDefinitionFormatter, TilePropertyDefinition>(
            *e, "LevelTileDefinition.properties");
    return r;
}

void LevelTileDefinitionFormatter::Serialize(Packer& p, const LevelTileDefinition& v)
{
    p.pack_array(2);
    WriteIntList(p, v.indexList);
    WriteRecordList<CustomTilePropertyDefinitionFormatter>(p, v.properties);
}

// ---- TilePropertyDefinition: [tileType, extension by the tile type's record type] ----

std::optional<TilePropertyDefinition> CustomTilePropertyDefinitionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "TilePropertyDefinition");
    TilePropertyDefinition r;
    // Has to be read before element 1, because the tile type selects the reader for it. If the
    // array is empty, the type stays at its default and no extension is read.
    if (auto* e = At(a, 0)) r.tileType = ReadEnum<BoardTileType>(*e, "TilePropertyDefinition.tileType");
    if (auto* e = At(a, 1))
    {
        // A tile type without a record type skips the element, whatever it holds.
        if (const LevelDataDeserializer* reader = LevelDataSerializerHelper::GetDeserializeHelper(r.tileType))
            r.extension = reader->Deserialize(*e);
    }
    return r;
}

// The extension pointer may be null here, so the writer chosen for the type has to pack exactly
// one element for null as well, or the array of two would be broken. For a type without a writer
// nil is packed, even if an extension is set; the reader skips that element for a type without a
// reader.
void CustomTilePropertyDefinitionFormatter::Serialize(Packer& p, const TilePropertyDefinition& v)
{
    p.pack_array(2);
    WriteEnum(p, v.tileType);
    if (const LevelDataSerializer* writer = LevelDataSerializerHelper::GetSerializeHelper(v.tileType))
        writer->Serialize(p, v.extension.get());
    else
        p.pack_nil();
}

// ---- ProducerPresetDefintion: 10 elements ----

std::optional<ProducerPresetDefintion> ProducerPresetDefintionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "ProducerPresetDefintion");
    ProducerPresetDefintion r;
    // The record type is fixed here, so unlike a tile property no tile type is needed to choose
    // the reader.
    if (auto* e = At(a, 0))
        r.extension = TilePropertyExtensionFormatter<TilePropertyExtProducerCustom>::Deserialize(*e);
    if (auto* e = At(a, 1)) r.IsEffective = ReadBool(*e, "ProducerPresetDefintion.IsEffective");
    if (auto* e = At(a, 2)) r.fallNums = ReadInt32(*e, "ProducerPresetDefintion.fallNums");
    if (auto* e = At(a, 3)) r.InitFallNums = ReadInt32(*e, "ProducerPresetDefintion.InitFallNums");
    if (auto* e = At(a, 4)) r.moveCount = ReadInt32(*e, "ProducerPresetDefintion.moveCount");
    if (auto* e = At(a, 5)) r.minNum = ReadInt32(*e, "ProducerPresetDefintion.minNum");
    if (auto* e = At(a, 6)) r.maxNum = ReadInt32(*e, "ProducerPresetDefintion.maxNum");
    // A nil map is treated like a missing one: ProducerItem keeps its initial content.
    if (auto* e = At(a, 7); e && !IsNil(*e))
    {
        const auto& m = MapOf(*e, "ProducerPresetDefintion.ProducerItem");
        for (uint32_t i = 0; i < m.size; ++i)
        {
            const int32_t key = ReadInt32(m.ptr[i].key, "ProducerItem key");
            // Groups are appended in file order and keys are not compared: two groups under key 1
            // stay two groups and are written back as two. A nil group gives its key an empty
            // list, while a nil item inside a group is refused.
            r.ProducerItem.emplace_back(
                key, ReadRecordList<ProducerPresetItemDefintionFormatter, ProducerPresetItemDefintion>(
                         m.ptr[i].val, "ProducerItem group"));
        }
    }
    if (auto* e = At(a, 8)) r.Priority = ReadInt32(*e, "ProducerPresetDefintion.Priority");
    if (auto* e = At(a, 9); e && !IsNil(*e))
    {
        const auto& m = MapOf(*e, "ProducerPresetDefintion.ItemMinMaxDic");
        for (uint32_t i = 0; i < m.size; ++i)
        {
            const auto key = ReadEnum<ProducerItemType>(m.ptr[i].key, "ItemMinMaxDic key");
            // Pairs are appended as above, duplicates included. The list is taken at whatever
            // length the file gives it, and nil becomes an empty list.
            r.ItemMinMaxDic.emplace_back(key, OrEmpty(ReadIntList<int32_t>(m.ptr[i].val, "ItemMinMaxDic value")));
        }
    }
    return r;
}

void ProducerPresetDefintionFormatter::Serialize(Packer& p, const ProducerPresetDefintion& v)
{
    // A map counts as one element whatever its size, so the ten are the extension, the flag, five
    // integers, the two maps and Priority between them.
    p.pack_array(10);
    if (v.extension)
        TilePropertyExtensionFormatter<TilePropertyExtProducerCustom>::Serialize(p, *v.extension);
    else
        p.pack_nil();
    WriteBool(p, v.IsEffective);
    WriteInt(p, v.fallNums);
    WriteInt(p, v.InitFallNums);
    WriteInt(p, v.moveCount);
    WriteInt(p, v.minNum);
    WriteInt(p, v.maxNum);
    // The header counts pairs, not objects: for two groups it says 2, and then key, list, key,
    // list must follow. An empty ProducerItem gives an empty map, not nil.
    p.pack_map(static_cast<uint32_t>(v.ProducerItem.size()));
    for (const auto& [key, group] : v.ProducerItem)
    {
        WriteInt(p, key);
        WriteRecordList<ProducerPresetItemDefintionFormatter>(p, group);
    }
    WriteInt(p, v.Priority);
    p.pack_map(static_cast<uint32_t>(v.ItemMinMaxDic.size()));
    for (const auto& [key, bounds] : v.ItemMinMaxDic)
    {
        WriteEnum(p, key);
        WriteIntList(p, bounds);
    }
}

// ---- ProducerPresetItemDefintion: [ItemType, Weight, Level, CustomExtension] ----

std::optional<ProducerPresetItemDefintion> ProducerPresetItemDefintionFormatter::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, "ProducerPresetItemDefintion");
    ProducerPresetItemDefintion r;
    if (auto* e = At(a, 0)) r.ItemType = ReadEnum<ProducerItemType>(*e, "ProducerPresetItemDefintion.ItemType");
    if (auto* e = At(a, 1)) r.Weight = ReadInt32(*e, "ProducerPresetItemDefintion.Weight");
    if (auto* e = At(a, 2)) r.Level = ReadInt32(*e, "ProducerPresetItemDefintion.Level");
    // Nil and a missing element both leave the item without an extension; Serialize then writes
    // nil.
    if (auto* e = At(a, 3)) r.CustomExtension = ProduceCustomExtensionFormatter::Deserialize(*e);
    return r;
}

void ProducerPresetItemDefintionFormatter::Serialize(Packer& p, const ProducerPresetItemDefintion& v)
{
    p.pack_array(4);
    WriteEnum(p, v.ItemType);
    WriteInt(p, v.Weight);
    WriteInt(p, v.Level);
    if (v.CustomExtension)
        ProduceCustomExtensionFormatter::Serialize(p, *v.CustomExtension);
    else
        p.pack_nil();
}

// ---- ProduceCustomExtension: [eggExplodeList] ----

std::shared_ptr<const ProduceCustomExtension> ProduceCustomExtensionFormatter::Deserialize(const msgpack::object& o)
{
    // A null pointer is a normal answer here, since an item may have no extension; nothing is
    // refused as it would be for a nil entry in a list.
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "ProduceCustomExtension");
    auto r = std::make_shared<ProduceCustomExtension>();
    // The record exists even when its list is empty: nil gives no record, while an empty array or
    // an array holding nil gives a record with an empty list.
    if (auto* e = At(a, 0)) r->eggExplodeList = OrEmpty(ReadIntList<ExploderType>(*e, "eggExplodeList"));
    return r;
}

void ProduceCustomExtensionFormatter::Serialize(Packer& p, const ProduceCustomExtension& v)
{
    // The outer array of one is part of the format. If the list were written bare, the reader
    // would take its first number for element 0 and try to read that as the list.
    p.pack_array(1);
    WriteIntList(p, v.eggExplodeList);
}

} // namespace Orvik
