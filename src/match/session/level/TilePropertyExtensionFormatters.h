#pragma once
// Readers and writers of the tile extension records, and the lookup from a tile type to
// the reader or writer of its record type (the record type is not in the file; it
// follows from the tile type through Constant::Level::TileExtensionTypeMap).

#include "config/Constant.h"
#include "match/model/level/TilePropertyExtension.h"
#include "match/session/level/LevelMsgReader.h"

#include <memory>

namespace Orvik
{

// Writes one extension value; a value of another record type is written as nil.
class LevelDataSerializer
{
public:
    virtual ~LevelDataSerializer() = default;
    virtual void Serialize(LevelMsg::Packer& packer, const TilePropertyExtension* value) const = 0;
};

// Reads one extension value; nil gives none. Throws LevelMsg::LevelDecodeError.
class LevelDataDeserializer
{
public:
    virtual ~LevelDataDeserializer() = default;
    virtual std::shared_ptr<const TilePropertyExtension> Deserialize(const msgpack::object& value) const = 0;
};

// The record formatter of one extension record type T (specialised per record in the .cpp).
template <class T> struct TilePropertyExtensionFormatter
{
    static std::shared_ptr<const T> Deserialize(const msgpack::object& value);
    static void Serialize(LevelMsg::Packer& packer, const T& value);
};

template <class T> class LevelTypeDataSerializer final : public LevelDataSerializer
{
public:
    void Serialize(LevelMsg::Packer& packer, const TilePropertyExtension* value) const override
    {
        const T* typed = ExtensionAs<T>(value);
        if (typed == nullptr)
            packer.pack_nil();
        else
            TilePropertyExtensionFormatter<T>::Serialize(packer, *typed);
    }
};

template <class T> class LevelTypeDataDeserializer final : public LevelDataDeserializer
{
public:
    std::shared_ptr<const TilePropertyExtension> Deserialize(const msgpack::object& value) const override
    {
        return TilePropertyExtensionFormatter<T>::Deserialize(value);
    }
};

namespace LevelDataSerializerHelper
{
// Null when the tile type carries no extension record.
const LevelDataSerializer* GetSerializeHelper(Constant::BoardTileType tileType);
const LevelDataDeserializer* GetDeserializeHelper(Constant::BoardTileType tileType);
} // namespace LevelDataSerializerHelper

} // namespace Orvik
