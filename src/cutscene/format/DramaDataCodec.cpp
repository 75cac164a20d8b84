/*
 * Turns MessagePack bytes into a script tree and back. Decode and DecodeAction run their reader
 * inside Guarded, which turns exceptions into an error text; the reader goes down from script to
 * actions and roles, and FieldIO handles the single values. An action's type number picks the
 * record class through WithRecordType, on reading and on writing alike. Positions in the arrays
 * are the only link between the two directions, so each Read function and its writing counterpart
 * must change together.
 */
#include "cutscene/format/DramaDataCodec.h"

#include "cutscene/format/DramaFieldIO.h"
#include "cutscene/format/DramaRecordTypes.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Drama::DramaDataCodec
{

using namespace Orvik::LevelMsg;
using FieldIO::Packer;

namespace
{
// Returns null past the end of the array, which is how a shorter array leaves the remaining
// members at their defaults.
const msgpack::object* At(const msgpack::object_array& a, uint32_t i)
{
    return i < a.size ? &a.ptr[i] : nullptr;
}

// The lambda gets a typed pointer used only for its type; T is the record class that belongs to
// the number. The record is moved to out only after it has been read completely.
std::unique_ptr<BehaviorDataBase> ReadExtension(eDramaType type, const msgpack::object& o)
{
    std::unique_ptr<BehaviorDataBase> out;
    WithRecordType(type,
                   [&](auto* tag)
                   {
                       using T = std::remove_pointer_t<decltype(tag)>;
                       if (IsNil(o)) return; // nil data: an action without data
                       auto record = std::make_unique<T>();
                       FieldIO::ReadRecordInto(o, *record, "action data");
                       out = std::move(record);
                   });
    return out; // types without a record class skip the element whole
}

// A nil action becomes a null pointer, so the list keeps its length and the other actions keep
// their index.
std::unique_ptr<ExportBehaviorDataData> ReadAction(const msgpack::object& o)
{
    if (IsNil(o)) return nullptr;
    const auto& a = ArrayOf(o, "action");
    auto action = std::make_unique<ExportBehaviorDataData>();
    // The type has to be read before the data, since it decides how element 1 is interpreted. With
    // an empty array the type stays at its default and there is no extension.
    if (auto* e = At(a, 0)) action->dramaType = static_cast<eDramaType>(ReadInt32(*e, "dramaType"));
    if (auto* e = At(a, 1)) action->extension = ReadExtension(action->dramaType, *e);
    return action;
}

ExportRoleData ReadRole(const msgpack::object& o)
{
    ExportRoleData role;
    const auto& a = ArrayOf(o, "role");
    if (auto* e = At(a, 0)) FieldIO::Read(*e, role.nRoleConfigId, "nRoleConfigId");
    if (auto* e = At(a, 1)) FieldIO::Read(*e, role.strRoleUid, "strRoleUid");
    if (auto* e = At(a, 2)) FieldIO::Read(*e, role.roleDefaultPos, "roleDefaultPos");
    if (auto* e = At(a, 3)) FieldIO::Read(*e, role.roleDefaultAngle, "roleDefaultAngle");
    return role;
}

// Unlike a nil action or role, a nil script has no representation in the result and fails the
// decode.
ExportDramaData ReadDrama(const msgpack::object& o)
{
    ExportDramaData d;
    if (IsNil(o)) Fail("the script is nil");
    const auto& a = ArrayOf(o, "script");
    if (auto* e = At(a, 0)) FieldIO::Read(*e, d.dramaDataName, "dramaDataName");
    if (auto* e = At(a, 1)) FieldIO::Read(*e, d.dramaDataTotalDuration, "dramaDataTotalDuration");
    if (auto* e = At(a, 2)) FieldIO::Read(*e, d.cameraDefaultPosV3, "cameraDefaultPosV3");
    if (auto* e = At(a, 3)) FieldIO::Read(*e, d.cameraDefaultSize, "cameraDefaultSize");
    // A missing or nil list leaves the optional empty, while an empty array gives an engaged,
    // empty list. Encode keeps the two apart in the same way.
    if (auto* e = At(a, 4); e != nullptr && !IsNil(*e))
    {
        const auto& list = ArrayOf(*e, "dramaDataActions");
        d.dramaDataActions.emplace();
        d.dramaDataActions->reserve(list.size);
        for (uint32_t i = 0; i < list.size; ++i)
            d.dramaDataActions->push_back(ReadAction(list.ptr[i]));
    }
    if (auto* e = At(a, 5); e != nullptr && !IsNil(*e))
    {
        const auto& list = ArrayOf(*e, "rolesData");
        d.rolesData.emplace();
        d.rolesData->reserve(list.size);
        for (uint32_t i = 0; i < list.size; ++i)
        {
            // Nil roles are kept as empty entries, so positions in the list stay as stored.
            if (IsNil(list.ptr[i]))
                d.rolesData->push_back(std::nullopt);
            else
                d.rolesData->push_back(ReadRole(list.ptr[i]));
        }
    }
    return d;
}

// Writes [type, data], or a single nil for a null action. The array header already promises two
// elements, so exactly one value must follow the type on every path.
void WriteAction(Packer& p, const ExportBehaviorDataData* action, bool shortFade)
{
    if (action == nullptr)
    {
        p.pack_nil();
        return;
    }
    p.pack_array(2);
    WriteInt(p, static_cast<int32_t>(action->dramaType));
    // Stays false when there is no extension, when the type has no record class and when the
    // record belongs to another type; all three end in the nil below.
    bool written = false;
    if (action->extension)
    {
        WithRecordType(action->dramaType,
                       [&](auto* tag)
                       {
                           using T = std::remove_pointer_t<decltype(tag)>;
                           // This check makes the static_cast below valid: the record's own type
                           // must equal the one that selected T.
                           if (action->extension->DataType() != T::Type) return;
                           // Files for older readers stop a fade record before its scene-object slot.
                           const uint32_t limit = (shortFade && T::Type == eDramaType::FurnitureFade) ? 3 : UINT32_MAX;
                           FieldIO::WriteRecord(p, static_cast<T&>(*action->extension), limit);
                           written = true;
                       });
        if (!written)
            Platform::Log::Error("Cutscene action of type {0} holds a record of another type; written without data",
                                 static_cast<int32_t>(action->dramaType));
    }
    if (!written) p.pack_nil();
}

void WriteRole(Packer& p, const ExportRoleData& role)
{
    p.pack_array(4);
    FieldIO::Write(p, role.nRoleConfigId);
    FieldIO::Write(p, role.strRoleUid);
    FieldIO::Write(p, role.roleDefaultPos);
    FieldIO::Write(p, role.roleDefaultAngle);
}

// Runs body on the unpacked root object and catches every std::exception, from unpacking as well
// as from body. The result has either a value or an error text.
template <class T, class Body> DramaDecodeResult<T> Guarded(std::string_view bytes, Body&& body)
{
    DramaDecodeResult<T> result;
    try
    {
        // The handle must outlive the call to body, because it owns the object tree that body
        // reads.
        const auto handle = UnpackAll(std::string(bytes));
        result.value = body(handle.get());
    }
    catch (const std::exception& e)
    {
        result.value.reset();
        result.error = e.what();
    }
    return result;
}
} // namespace

DramaDecodeResult<ExportDramaData> Decode(std::string_view bytes)
{
    return Guarded<ExportDramaData>(bytes, [](const msgpack::object& o) { return ReadDrama(o); });
}

// Writes six elements in the order ReadDrama expects them. Null actions and empty roles are
// written as nil, so both lists keep their length.
std::string Encode(const ExportDramaData& data, bool shortFade)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(6);
    FieldIO::Write(p, data.dramaDataName);
    FieldIO::Write(p, data.dramaDataTotalDuration);
    FieldIO::Write(p, data.cameraDefaultPosV3);
    FieldIO::Write(p, data.cameraDefaultSize);
    if (!data.dramaDataActions)
        p.pack_nil();
    else
    {
        p.pack_array(static_cast<uint32_t>(data.dramaDataActions->size()));
        for (const auto& action : *data.dramaDataActions)
            WriteAction(p, action.get(), shortFade);
    }
    if (!data.rolesData)
        p.pack_nil();
    else
    {
        p.pack_array(static_cast<uint32_t>(data.rolesData->size()));
        for (const auto& role : *data.rolesData)
        {
            if (role)
                WriteRole(p, *role);
            else
                p.pack_nil();
        }
    }
    return std::string(buffer.data(), buffer.size());
}

// A lone nil decodes successfully to a null pointer, so callers have to test the pointer as well
// as the result.
DramaDecodeResult<std::unique_ptr<ExportBehaviorDataData>> DecodeAction(std::string_view bytes)
{
    return Guarded<std::unique_ptr<ExportBehaviorDataData>>(bytes,
                                                            [](const msgpack::object& o) { return ReadAction(o); });
}

std::string EncodeAction(const ExportBehaviorDataData* action)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    WriteAction(p, action, false);
    return std::string(buffer.data(), buffer.size());
}

std::unique_ptr<BehaviorDataBase> CreateExtension(eDramaType type)
{
    std::unique_ptr<BehaviorDataBase> out;
    WithRecordType(type, [&](auto* tag) { out = std::make_unique<std::remove_pointer_t<decltype(tag)>>(); });
    return out;
}

// Decodes the whole script, so an error in any part of it gives nullopt. A matching action without
// data is passed over and the search goes on. The record is returned as a copy, because the
// decoded tree ends with this function.
std::optional<FurniturePngChangeActionData> FindFurniturePngChange(std::string_view bytes)
{
    auto decoded = Decode(bytes);
    if (!decoded)
    {
        Platform::Log::Error("Cutscene script for the skin check does not decode: {0}", decoded.error);
        return std::nullopt;
    }
    if (!decoded.value->dramaDataActions) return std::nullopt;
    // The cast relies on ReadExtension having chosen the record class from this same dramaType.
    for (const auto& action : *decoded.value->dramaDataActions)
        if (action && action->dramaType == eDramaType::FurniturePngChangeAction && action->extension)
            return static_cast<const FurniturePngChangeActionData&>(*action->extension);
    return std::nullopt;
}

} // namespace Drama::DramaDataCodec
