#pragma once
// Readers and writers of the level records: the file entry, the level content, goals,
// tile groups, tile properties (polymorphic through the tile type) and producer presets.
// Readers follow one rule for every record: nil gives no record; elements are taken by
// position; extra elements are skipped whole; missing ones keep the new record's
// defaults. A nil list is read as an empty list, since the board cannot use "no list".
// A nil in place of a goal, tile group, property, preset or preset item is refused:
// the board has no use for a missing entry in those lists. Readers throw
// LevelMsg::LevelDecodeError; LevelDataCodec turns that into a failure value.

#include "match/model/level/LevelDetailDefinition.h"
#include "match/session/level/LevelConfigDefinition.h"
#include "match/session/level/LevelMsgReader.h"

#include <memory>

namespace Orvik
{

// Enumerations travel as integers; any 32-bit integer is read (validation checks ranges).
template <typename E> struct EnumIntFormatter
{
    static E Deserialize(const msgpack::object& o) { return LevelMsg::ReadEnum<E>(o, "enumeration"); }
    static void Serialize(LevelMsg::Packer& p, E v) { LevelMsg::WriteEnum(p, v); }
};
using Constant_BoardColorTypeFormatter = EnumIntFormatter<Constant::BoardColorType>;
using Constant_BoardTileTypeFormatter = EnumIntFormatter<Constant::BoardTileType>;
using Constant_ExploderTypeFormatter = EnumIntFormatter<Constant::ExploderType>;
using Constant_FishPoleDirFormatter = EnumIntFormatter<Constant::FishPoleDir>;
using Constant_LevelTargetTypeFormatter = EnumIntFormatter<Constant::LevelTargetType>;
using Constant_ProducerItemTypeFormatter = EnumIntFormatter<Constant::ProducerItemType>;
using TilePropertyExtProducer_ProducerTypeFormatter = EnumIntFormatter<TilePropertyExtProducer::ProducerType>;

struct LevelConfigDefinitionFormatter
{
    // Nil gives nullopt.
    static std::optional<LevelConfigDefinition> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const LevelConfigDefinition& v);
};

struct LevelDetailDefinitionFormatter
{
    static std::shared_ptr<LevelDetailDefinition> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const LevelDetailDefinition& v);
};

struct LevelTargetDefinitionFormatter
{
    static std::optional<LevelTargetDefinition> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const LevelTargetDefinition& v);
};

struct LevelTileDefinitionFormatter
{
    static std::optional<LevelTileDefinition> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const LevelTileDefinition& v);
};

// The tile property: element 0 (the tile type) decides the reader of element 1.
struct CustomTilePropertyDefinitionFormatter
{
    static std::optional<TilePropertyDefinition> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const TilePropertyDefinition& v);
};

struct ProducerPresetDefintionFormatter
{
    static std::optional<ProducerPresetDefintion> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const ProducerPresetDefintion& v);
};

struct ProducerPresetItemDefintionFormatter
{
    static std::optional<ProducerPresetItemDefintion> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const ProducerPresetItemDefintion& v);
};

struct ProduceCustomExtensionFormatter
{
    static std::shared_ptr<const ProduceCustomExtension> Deserialize(const msgpack::object& o);
    static void Serialize(LevelMsg::Packer& p, const ProduceCustomExtension& v);
};

} // namespace Orvik
