/*
 * Converts tile extension records to and from MessagePack arrays in which a field is known only by
 * its position. A tile type leads through Find to a reader and writer pair, and these forward to
 * the formatter specialised for that record. On reading, nil gives no record, missing trailing
 * elements leave the struct's defaults, and extra elements are ignored. Writers put out the full
 * current length. The index order in a Deserialize and the pack order in its Serialize must
 * therefore change together, and new fields belong at the end.
 */
#include "match/session/level/TilePropertyExtensionFormatters.h"

#include "config/ConstantLevel.h"
#include "config/MessagePackFloat.h"

namespace Orvik
{
using namespace LevelMsg;
using Constant::BoardColorType;
using Constant::ExploderType;
using Constant::FishPoleDir;

namespace
{
// Field i of a record array, or null when the array is shorter.
const msgpack::object* At(const msgpack::object_array& a, uint32_t i)
{
    // The bounds test is what lets shorter arrays load: with two elements, i = 1 gives the second
    // one and i = 2 gives null, so the caller skips that field.
    return i < a.size ? &a.ptr[i] : nullptr;
}
} // namespace

// ---- one record type each; fields in file order ----

template <>
std::shared_ptr<const TilePropertyExtBase>
TilePropertyExtensionFormatter<TilePropertyExtBase>::Deserialize(const msgpack::object& o)
{
    // Nil and an empty array differ: nil means the tile has no record, while an empty array yields
    // a record holding only default values. The other formatters keep the same distinction.
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtBase");
    auto r = std::make_shared<TilePropertyExtBase>();
    // A present element must be readable as its field's type; only an absent one falls back to the
    // default.
    if (auto* e = At(a, 0)) r->Color = ReadEnum<BoardColorType>(*e, "TilePropertyExtBase.Color");
    return r;
}
template <> void TilePropertyExtensionFormatter<TilePropertyExtBase>::Serialize(Packer& p, const TilePropertyExtBase& r)
{
    // MessagePack stores the element count ahead of the elements, so this number must equal the
    // count of values packed below. A wrong count would make a reader take the following data for
    // part of this record, or the reverse.
    p.pack_array(1);
    WriteEnum(p, r.Color);
}

template <>
std::shared_ptr<const TilePropertyExtBlocker>
TilePropertyExtensionFormatter<TilePropertyExtBlocker>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtBlocker");
    auto r = std::make_shared<TilePropertyExtBlocker>();
    // The text passed along names the record and field, so that a decode error can be traced to
    // its place in the data.
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtBlocker.Level");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtBlocker>::Serialize(Packer& p, const TilePropertyExtBlocker& r)
{
    p.pack_array(1);
    WriteInt(p, r.Level);
}

template <>
std::shared_ptr<const TilePropertyExtCage>
TilePropertyExtensionFormatter<TilePropertyExtCage>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtCage");
    auto r = std::make_shared<TilePropertyExtCage>();
    // The layout equals the blocker record's, one integer, so the bytes cannot tell the two apart.
    // Only the tile type decides which struct is built.
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtCage.Level");
    return r;
}
template <> void TilePropertyExtensionFormatter<TilePropertyExtCage>::Serialize(Packer& p, const TilePropertyExtCage& r)
{
    p.pack_array(1);
    WriteInt(p, r.Level);
}

template <>
std::shared_ptr<const TilePropertyExtProducer>
TilePropertyExtensionFormatter<TilePropertyExtProducer>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtProducer");
    auto r = std::make_shared<TilePropertyExtProducer>();
    // The enum travels as the record's only element; an empty array leaves DataType at its
    // default.
    if (auto* e = At(a, 0))
        r->DataType = ReadEnum<TilePropertyExtProducer::ProducerType>(*e, "TilePropertyExtProducer.DataType");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtProducer>::Serialize(Packer& p, const TilePropertyExtProducer& r)
{
    p.pack_array(1);
    WriteEnum(p, r.DataType);
}

template <>
std::shared_ptr<const TilePropertyExtProducerCustom>
TilePropertyExtensionFormatter<TilePropertyExtProducerCustom>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtProducerCustom");
    auto r = std::make_shared<TilePropertyExtProducerCustom>();
    if (auto* e = At(a, 0)) r->PresetIndex = ReadInt32(*e, "TilePropertyExtProducerCustom.PresetIndex");
    // Only a second element that holds a list makes a list; one element or nil gives none.
    if (auto* e = At(a, 1))
    {
        // An optional separates "no list" from a list without elements, which a plain vector could
        // not do.
        if (auto list = ReadIntList<int32_t>(*e, "TilePropertyExtProducerCustom.PresetIndexs"))
        {
            // The flag carries that difference to the writer: [3, []] sets it with an empty
            // vector, while [3] and [3, nil] leave it false.
            r->HasPresetIndexs = true;
            r->PresetIndexs = std::move(*list);
        }
    }
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtProducerCustom>::Serialize(Packer& p,
                                                                              const TilePropertyExtProducerCustom& r)
{
    // The length is two even without a list, because nil fills the second place. A record read
    // from the short form [3] is written back as [3, nil], which reads the same.
    p.pack_array(2);
    WriteInt(p, r.PresetIndex);
    if (r.HasPresetIndexs)
        WriteIntList(p, r.PresetIndexs);
    else
        p.pack_nil();
}

template <>
std::shared_ptr<const TilePropertyExtPortal>
TilePropertyExtensionFormatter<TilePropertyExtPortal>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtPortal");
    auto r = std::make_shared<TilePropertyExtPortal>();
    // A single integer again, as in the blocker and cage records, but stored in a field of its own
    // meaning and type.
    if (auto* e = At(a, 0)) r->PairIndex = ReadInt32(*e, "TilePropertyExtPortal.PairIndex");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtPortal>::Serialize(Packer& p, const TilePropertyExtPortal& r)
{
    p.pack_array(1);
    WriteInt(p, r.PairIndex);
}

template <>
std::shared_ptr<const TilePropertyExtJam>
TilePropertyExtensionFormatter<TilePropertyExtJam>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtJam");
    auto r = std::make_shared<TilePropertyExtJam>();
    // Both lists go through OrEmpty, so nil and an empty list end up the same. There is no flag to
    // keep them apart, and the writer puts out an empty list for either.
    if (auto* e = At(a, 0)) r->Color = OrEmpty(ReadIntList<BoardColorType>(*e, "TilePropertyExtJam.Color"));
    if (auto* e = At(a, 1)) r->tileExist = OrEmpty(ReadIntList<int32_t>(*e, "TilePropertyExtJam.tileExist"));
    return r;
}
template <> void TilePropertyExtensionFormatter<TilePropertyExtJam>::Serialize(Packer& p, const TilePropertyExtJam& r)
{
    // Each list counts as one element here, however many values it holds; WriteIntList adds the
    // list's own values inside it.
    p.pack_array(2);
    WriteIntList(p, r.Color);
    WriteIntList(p, r.tileExist);
}

template <>
std::shared_ptr<const TilePropertyExtFishPole>
TilePropertyExtensionFormatter<TilePropertyExtFishPole>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtFishPole");
    auto r = std::make_shared<TilePropertyExtFishPole>();
    // The order is level, direction, index. The companion record TilePropertyExtFishPoleOther
    // stores the index first and the level third, so the two readers cannot share code by
    // position.
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtFishPole.Level");
    if (auto* e = At(a, 1)) r->Direction = ReadEnum<FishPoleDir>(*e, "TilePropertyExtFishPole.Direction");
    if (auto* e = At(a, 2)) r->FishPoleIndex = ReadInt32(*e, "TilePropertyExtFishPole.FishPoleIndex");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtFishPole>::Serialize(Packer& p, const TilePropertyExtFishPole& r)
{
    p.pack_array(3);
    WriteInt(p, r.Level);
    WriteEnum(p, r.Direction);
    WriteInt(p, r.FishPoleIndex);
}

template <>
std::shared_ptr<const TilePropertyExtFishPoleOther>
TilePropertyExtensionFormatter<TilePropertyExtFishPoleOther>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtFishPoleOther");
    auto r = std::make_shared<TilePropertyExtFishPoleOther>();
    // Index and level are both integers, so reading them in the other record's order would raise
    // no error and simply exchange the values: [2, dir, 1] means index 2 and level 1 here, but
    // level 2 and index 1 in TilePropertyExtFishPole.
    if (auto* e = At(a, 0)) r->FishPoleIndex = ReadInt32(*e, "TilePropertyExtFishPoleOther.FishPoleIndex");
    if (auto* e = At(a, 1)) r->Direction = ReadEnum<FishPoleDir>(*e, "TilePropertyExtFishPoleOther.Direction");
    if (auto* e = At(a, 2)) r->Level = ReadInt32(*e, "TilePropertyExtFishPoleOther.Level");
    // An array of three elements still loads and leaves IsEnd at the struct's default.
    if (auto* e = At(a, 3)) r->IsEnd = ReadBool(*e, "TilePropertyExtFishPoleOther.IsEnd");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtFishPoleOther>::Serialize(Packer& p,
                                                                             const TilePropertyExtFishPoleOther& r)
{
    // Four elements, in the order index, direction, level, end flag, matching the reader above and
    // not the three-element record before it.
    p.pack_array(4);
    WriteInt(p, r.FishPoleIndex);
    WriteEnum(p, r.Direction);
    WriteInt(p, r.Level);
    WriteBool(p, r.IsEnd);
}

template <>
std::shared_ptr<const TilePropertyExtColorBox>
TilePropertyExtensionFormatter<TilePropertyExtColorBox>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtColorBox");
    auto r = std::make_shared<TilePropertyExtColorBox>();
    // Level comes first and colour second, an opening that the curtain and shovel records share.
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtColorBox.Level");
    if (auto* e = At(a, 1)) r->ColorType = ReadEnum<BoardColorType>(*e, "TilePropertyExtColorBox.ColorType");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtColorBox>::Serialize(Packer& p, const TilePropertyExtColorBox& r)
{
    p.pack_array(2);
    WriteInt(p, r.Level);
    WriteEnum(p, r.ColorType);
}

template <>
std::shared_ptr<const TilePropertyExtCurtain>
TilePropertyExtensionFormatter<TilePropertyExtCurtain>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtCurtain");
    auto r = std::make_shared<TilePropertyExtCurtain>();
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtCurtain.Level");
    if (auto* e = At(a, 1)) r->ColorType = ReadEnum<BoardColorType>(*e, "TilePropertyExtCurtain.ColorType");
    if (auto* e = At(a, 2)) r->Priority = ReadInt32(*e, "TilePropertyExtCurtain.Priority");
    // From the fourth element on, the layout parts from the shovel record: here come Row, Col and
    // then ParentIndex, there ParentIndex and then Face. All of these are integers, so a mix-up
    // would decode without complaint.
    if (auto* e = At(a, 3)) r->Row = ReadInt32(*e, "TilePropertyExtCurtain.Row");
    if (auto* e = At(a, 4)) r->Col = ReadInt32(*e, "TilePropertyExtCurtain.Col");
    if (auto* e = At(a, 5)) r->ParentIndex = ReadInt32(*e, "TilePropertyExtCurtain.ParentIndex");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtCurtain>::Serialize(Packer& p, const TilePropertyExtCurtain& r)
{
    // Six elements, one for each index the reader above asks for; ParentIndex stays last at index
    // 5.
    p.pack_array(6);
    WriteInt(p, r.Level);
    WriteEnum(p, r.ColorType);
    WriteInt(p, r.Priority);
    WriteInt(p, r.Row);
    WriteInt(p, r.Col);
    WriteInt(p, r.ParentIndex);
}

template <>
std::shared_ptr<const TilePropertyExtShovel>
TilePropertyExtensionFormatter<TilePropertyExtShovel>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExtShovel");
    auto r = std::make_shared<TilePropertyExtShovel>();
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyExtShovel.Level");
    if (auto* e = At(a, 1)) r->ColorType = ReadEnum<BoardColorType>(*e, "TilePropertyExtShovel.ColorType");
    if (auto* e = At(a, 2)) r->Priority = ReadInt32(*e, "TilePropertyExtShovel.Priority");
    // ParentIndex sits at index 3 here but at index 5 in the curtain record, as this one has no
    // Row and Col before it.
    if (auto* e = At(a, 3)) r->ParentIndex = ReadInt32(*e, "TilePropertyExtShovel.ParentIndex");
    if (auto* e = At(a, 4)) r->Face = ReadInt32(*e, "TilePropertyExtShovel.Face");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExtShovel>::Serialize(Packer& p, const TilePropertyExtShovel& r)
{
    // A shovel array is one element shorter than a curtain array, yet the length is not used to
    // tell them apart; the tile type is.
    p.pack_array(5);
    WriteInt(p, r.Level);
    WriteEnum(p, r.ColorType);
    WriteInt(p, r.Priority);
    WriteInt(p, r.ParentIndex);
    WriteInt(p, r.Face);
}

template <>
std::shared_ptr<const TilePropertyExButterflyLine>
TilePropertyExtensionFormatter<TilePropertyExButterflyLine>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyExButterflyLine");
    auto r = std::make_shared<TilePropertyExButterflyLine>();
    // An absent first element skips the whole block and keeps the default pair. Once the element
    // is there, it has to be a complete pair.
    if (auto* e = At(a, 0))
    {
        // A pair of values, not a record: nil is not allowed.
        if (IsNil(*e)) Fail("TilePropertyExButterflyLine.IndexGroup: nil where a pair is expected");
        const auto& pair = ArrayOf(*e, "TilePropertyExButterflyLine.IndexGroup");
        // The two reads below index the array directly instead of through At, so the length must
        // be settled first. Unlike a record, a pair with extra values is refused too.
        if (pair.size != 2) Fail("TilePropertyExButterflyLine.IndexGroup: expected two integers");
        r->IndexGroup = {ReadInt32(pair.ptr[0], "IndexGroup.x"), ReadInt32(pair.ptr[1], "IndexGroup.y")};
    }
    if (auto* e = At(a, 1)) r->Rotate = ReadFloat(*e, "TilePropertyExButterflyLine.Rotate");
    if (auto* e = At(a, 2)) r->Dir = ReadEnum<FishPoleDir>(*e, "TilePropertyExButterflyLine.Dir");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyExButterflyLine>::Serialize(Packer& p,
                                                                            const TilePropertyExButterflyLine& r)
{
    p.pack_array(3);
    // Opens the nested pair, which fills the first of the three outer places. With IndexGroup {4,
    // 7} the record becomes [[4, 7], rotate, dir], not a flat array of four values.
    p.pack_array(2);
    WriteInt(p, r.IndexGroup.first);
    WriteInt(p, r.IndexGroup.second);
    PackFloat32(p, r.Rotate);
    WriteEnum(p, r.Dir);
}

template <>
std::shared_ptr<const TilePropertyButterFlyLightBox>
TilePropertyExtensionFormatter<TilePropertyButterFlyLightBox>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyButterFlyLightBox");
    auto r = std::make_shared<TilePropertyButterFlyLightBox>();
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyButterFlyLightBox.Level");
    if (auto* e = At(a, 1))
        r->originColorType = ReadEnum<BoardColorType>(*e, "TilePropertyButterFlyLightBox.originColorType");
    // A nil in this place gives an empty colour list and does not shift what follows; parentIndex
    // is still read from index 3.
    if (auto* e = At(a, 2))
        r->useColorTypeList =
            OrEmpty(ReadIntList<BoardColorType>(*e, "TilePropertyButterFlyLightBox.useColorTypeList"));
    if (auto* e = At(a, 3)) r->parentIndex = ReadInt32(*e, "TilePropertyButterFlyLightBox.parentIndex");
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyButterFlyLightBox>::Serialize(Packer& p,
                                                                              const TilePropertyButterFlyLightBox& r)
{
    // The colour list is one of the four elements whatever its length, so parentIndex keeps its
    // position for a list of none or of many.
    p.pack_array(4);
    WriteInt(p, r.Level);
    WriteEnum(p, r.originColorType);
    WriteIntList(p, r.useColorTypeList);
    WriteInt(p, r.parentIndex);
}

template <>
std::shared_ptr<const TilePropertyLuckyEgg>
TilePropertyExtensionFormatter<TilePropertyLuckyEgg>::Deserialize(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "TilePropertyLuckyEgg");
    auto r = std::make_shared<TilePropertyLuckyEgg>();
    if (auto* e = At(a, 0)) r->Level = ReadInt32(*e, "TilePropertyLuckyEgg.Level");
    // Inner and InnerWeight treat nil differently: a nil Inner simply becomes an empty list, while
    // a nil InnerWeight is remembered as absent through its flag.
    if (auto* e = At(a, 1)) r->Inner = OrEmpty(ReadIntList<ExploderType>(*e, "TilePropertyLuckyEgg.Inner"));
    if (auto* e = At(a, 2))
    {
        if (auto list = ReadIntList<int32_t>(*e, "TilePropertyLuckyEgg.InnerWeight"))
        {
            // Set only when a list was read, so a record that never had weights is not written
            // back with an empty list.
            r->HasInnerWeight = true;
            r->InnerWeight = std::move(*list);
        }
    }
    return r;
}
template <>
void TilePropertyExtensionFormatter<TilePropertyLuckyEgg>::Serialize(Packer& p, const TilePropertyLuckyEgg& r)
{
    p.pack_array(3);
    WriteInt(p, r.Level);
    WriteIntList(p, r.Inner);
    // The flag decides, not the vector's size: an empty list that was present is written as a
    // list, and an absent one as nil. Either way the third element exists, as the count of three
    // promises.
    if (r.HasInnerWeight)
        WriteIntList(p, r.InnerWeight);
    else
        p.pack_nil();
}

// ---- lookup by tile type ----

namespace LevelDataSerializerHelper
{
namespace
{
// One stateless writer and reader per record type. They have static storage, so the raw pointers
// handed out below stay valid for the program's run, can be shared freely and must not be deleted.
template <class T> struct Helpers
{
    static inline const LevelTypeDataSerializer<T> Writer{};
    static inline const LevelTypeDataDeserializer<T> Reader{};
};

// Takes both halves from the same T, so a tile type cannot be written as one record and read as
// another.
template <class T> std::pair<const LevelDataSerializer*, const LevelDataDeserializer*> Pick()
{
    return {&Helpers<T>::Writer, &Helpers<T>::Reader};
}

// Goes from tile type to extension type, then to that record's helpers. Tile types that share an
// extension type get the same two objects. A new record needs its formatter specialisation and a
// case here.
std::pair<const LevelDataSerializer*, const LevelDataDeserializer*> Find(Constant::BoardTileType tileType)
{
    using E = Constant::TileExtensionType;
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // that was added without a case.
    switch (Constant::Level::GetTileExtensionType(tileType))
    {
    case E::TilePropertyExtBase:
        return Pick<TilePropertyExtBase>();
    case E::TilePropertyExtBlocker:
        return Pick<TilePropertyExtBlocker>();
    case E::TilePropertyExtCage:
        return Pick<TilePropertyExtCage>();
    case E::TilePropertyExtProducer:
        return Pick<TilePropertyExtProducer>();
    case E::TilePropertyExtProducerCustom:
        return Pick<TilePropertyExtProducerCustom>();
    case E::TilePropertyExtPortal:
        return Pick<TilePropertyExtPortal>();
    case E::TilePropertyExtJam:
        return Pick<TilePropertyExtJam>();
    case E::TilePropertyExtFishPole:
        return Pick<TilePropertyExtFishPole>();
    case E::TilePropertyExtFishPoleOther:
        return Pick<TilePropertyExtFishPoleOther>();
    case E::TilePropertyExtColorBox:
        return Pick<TilePropertyExtColorBox>();
    case E::TilePropertyExtCurtain:
        return Pick<TilePropertyExtCurtain>();
    case E::TilePropertyExtShovel:
        return Pick<TilePropertyExtShovel>();
    case E::TilePropertyExButterflyLine:
        return Pick<TilePropertyExButterflyLine>();
    case E::TilePropertyButterFlyLightBox:
        return Pick<TilePropertyButterFlyLightBox>();
    case E::TilePropertyLuckyEgg:
        return Pick<TilePropertyLuckyEgg>();
    case E::None:
        break;
    }
    // Reached for None and for a value that matches no case. Both pointers are null then, and
    // callers have to test for that before use.
    return {nullptr, nullptr};
}
} // namespace

// Returns a shared object that the caller does not own, or null for a tile type without a record.
const LevelDataSerializer* GetSerializeHelper(Constant::BoardTileType tileType)
{
    return Find(tileType).first;
}

const LevelDataDeserializer* GetDeserializeHelper(Constant::BoardTileType tileType)
{
    return Find(tileType).second;
}
} // namespace LevelDataSerializerHelper

} // namespace Orvik
