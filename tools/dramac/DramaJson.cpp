/*
 * Converts drama scripts between JSON and their C++ records, and packs free-form JSON as
 * MessagePack. Each record's Fields method passes its names and members to a visitor, so one field
 * list drives both JsonReader and JsonWriter, while the In and Out overloads handle a value by its
 * C++ type. WithRecordType turns an action's numeric type into the matching record type in both
 * directions. Reading is strict: a wrong type or unknown key throws through Fail, and the public
 * readers turn the exception into an error text and an empty result.
 */
#include "DramaJson.h"

#include "config/MessagePackFloat.h"
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/format/DramaFieldIO.h"
#include "cutscene/format/DramaRecordTypes.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <msgpack.hpp>
#include <set>
#include <stdexcept>

namespace Drama::DramaJson
{

using nlohmann::json;

namespace
{
struct JsonError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets the readers below go straight on after a check, with no return of their
// own.
[[noreturn]] void Fail(const std::string& what)
{
    throw JsonError(what);
}

// Whole numbers are accepted too, so 2 reads as 2.0.
float ToFloat(const json& j, const char* what)
{
    if (!j.is_number()) Fail(fmt::format("{0}: expected a number", what));
    return j.get<float>();
}

// The value is read at 64 bits so the range can be checked before narrowing: 3000000000 is
// refused, not wrapped. 2.0 is refused as well, since JSON holds it as a floating-point number.
int32_t ToInt(const json& j, const char* what)
{
    if (!j.is_number_integer()) Fail(fmt::format("{0}: expected an integer", what));
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(fmt::format("{0}: {1} does not fit 32 bits", what, v));
    return static_cast<int32_t>(v);
}

// Floats print in their shortest single-precision form (0.1, not 0.100000001).
json FromFloat(float v)
{
    // Widening the float directly would carry its rounding error into the double. Formatting 0.1f
    // gives "0.1", and parsing that gives the double that prints as 0.1.
    return std::stod(fmt::format("{}", v));
}

void In(const json& j, float& v, const char* what)
{
    v = ToFloat(j, what);
}
void In(const json& j, int32_t& v, const char* what)
{
    v = ToInt(j, what);
}
void In(const json& j, bool& v, const char* what)
{
    // The numbers 0 and 1 are not taken as booleans.
    if (!j.is_boolean()) Fail(fmt::format("{0}: expected true or false", what));
    v = j.get<bool>();
}
// Null reads as an empty string, so the difference between the two is lost, and Out writes "" for
// both.
void In(const json& j, std::string& v, const char* what)
{
    if (j.is_null())
        v.clear();
    else if (j.is_string())
        v = j.get<std::string>();
    else
        Fail(fmt::format("{0}: expected a string", what));
}
// out is an array of pointers to the members to fill, in the order of the JSON elements. N comes
// from that array, and a JSON array of any other length is refused.
template <size_t N> void InFloats(const json& j, float* (&out)[N], const char* what)
{
    if (j.is_null()) Fail(fmt::format("{0}: a vector cannot be null", what));
    if (!j.is_array() || j.size() != N) Fail(fmt::format("{0}: expected an array of {1} numbers", what, N));
    for (size_t i = 0; i < N; ++i)
        *out[i] = ToFloat(j[i], what);
}
void In(const json& j, Platform::Vector2& v, const char* what)
{
    float* parts[2] = {&v.x, &v.y};
    InFloats(j, parts, what);
}
void In(const json& j, Platform::Vector3& v, const char* what)
{
    float* parts[3] = {&v.x, &v.y, &v.z};
    InFloats(j, parts, what);
}
// Null means no curve. In a curve object each key is optional and a missing one keeps the default
// of DramaCurve.
void In(const json& j, std::optional<DramaCurve>& v, const char* what)
{
    if (j.is_null())
    {
        v.reset();
        return;
    }
    if (!j.is_object()) Fail(fmt::format("{0}: expected a curve object", what));
    DramaCurve curve;
    for (const auto& [key, value] : j.items())
    {
        if (key == "keys")
        {
            if (!value.is_array()) Fail(fmt::format("{0}.keys: expected an array", what));
            for (const json& k : value)
            {
                // A key frame is a row of four numbers in the order time, value, in tangent, out
                // tangent; Out must write the same order.
                DramaKeyframe frame;
                float* parts[4] = {&frame.time, &frame.value, &frame.inTangent, &frame.outTangent};
                InFloats(k, parts, what);
                curve.keys.push_back(frame);
            }
        }
        else if (key == "postWrapMode")
            curve.postWrapMode = ToInt(value, what);
        else if (key == "preWrapMode")
            curve.preWrapMode = ToInt(value, what);
        else
            Fail(fmt::format("{0}: unknown curve key '{1}'", what, key));
    }
    v = std::move(curve);
}
// JsonReader calls this only when the key is present, so a record with such a field reads normally
// as long as the script leaves the key out. Even null is refused. JsonWriter skips these fields,
// so written scripts read back.
void In(const json&, RuntimeObjectSlot&, const char* what)
{
    Fail(fmt::format("{0}: holds a scene object at run time and cannot be authored", what));
}

// Declared ahead because lists and records nest: a list reads its elements through InRecord, and a
// record's fields may be lists.
template <class T> void InRecord(const json& j, T& record, const char* what);

// Null and [] differ: null leaves the list absent, while [] makes it present and empty. Out keeps
// the two apart on the way back.
template <class T> void In(const json& j, DramaList<T>& v, const char* what)
{
    if (j.is_null())
    {
        v.reset();
        return;
    }
    if (!j.is_array()) Fail(fmt::format("{0}: expected an array or null", what));
    v.emplace();
    for (const json& e : j)
    {
        T item{};
        // The choice is made at compile time, so an element type needs either a Fields method or
        // an In overload, not both.
        if constexpr (FieldIO::HasFields<T>::value)
            InRecord(e, item, what);
        else
            In(e, item, what);
        v->push_back(std::move(item));
    }
}

// The visitor a record's Fields method calls with each name and member. A key missing from the
// JSON leaves the member at its default; a key that is found is noted in used for the check in
// InRecord.
struct JsonReader
{
    const json& j;
    std::set<std::string>& used;
    template <class F> void operator()(const char* name, F& field)
    {
        auto it = j.find(name);
        if (it == j.end()) return;
        used.insert(name);
        In(*it, field, name);
    }
};

template <class T> void InRecord(const json& j, T& record, const char* what)
{
    if (!j.is_object()) Fail(fmt::format("{0}: expected an object", what));
    std::set<std::string> used;
    JsonReader reader{j, used};
    record.Fields(reader);
    // Any key that no field asked for is an error, so a misspelt "Duratoin" is reported and does
    // not silently leave Duration at its default.
    for (const auto& [key, value] : j.items())
        if (!used.count(key)) Fail(fmt::format("{0}: unknown key '{1}'", what, key));
}

json Out(float v)
{
    return FromFloat(v);
}
json Out(int32_t v)
{
    return v;
}
json Out(bool v)
{
    return v;
}
json Out(const std::string& v)
{
    return v;
}
json Out(const Platform::Vector2& v)
{
    return json::array({FromFloat(v.x), FromFloat(v.y)});
}
json Out(const Platform::Vector3& v)
{
    return json::array({FromFloat(v.x), FromFloat(v.y), FromFloat(v.z)});
}
json Out(const std::optional<DramaCurve>& v)
{
    if (!v) return nullptr;
    json keys = json::array();
    for (const DramaKeyframe& k : v->keys)
        keys.push_back(
            json::array({FromFloat(k.time), FromFloat(k.value), FromFloat(k.inTangent), FromFloat(k.outTangent)}));
    return json{{"keys", keys}, {"postWrapMode", v->postWrapMode}, {"preWrapMode", v->preWrapMode}};
}

template <class T> json OutRecord(T& record);

template <class T> json Out(const DramaList<T>& v)
{
    if (!v) return nullptr;
    json out = json::array();
    for (const T& e : *v)
    {
        // The const_cast is there because OutRecord takes a non-const record, as Fields is shared
        // with the reader; JsonWriter only reads the members.
        if constexpr (FieldIO::HasFields<T>::value)
            out.push_back(OutRecord(const_cast<T&>(e)));
        else
            out.push_back(Out(e));
    }
    return out;
}

// Counterpart of JsonReader. The test is if constexpr because Out has no overload for
// RuntimeObjectSlot, so the call must not be compiled for those fields.
struct JsonWriter
{
    json& j;
    template <class F> void operator()(const char* name, F& field)
    {
        if constexpr (!std::is_same_v<F, RuntimeObjectSlot>) j[name] = Out(field);
    }
};

template <class T> json OutRecord(T& record)
{
    json j = json::object();
    JsonWriter writer{j};
    record.Fields(writer);
    return j;
}

// Builds one entry of the action list. A null entry stays a null pointer, so the actions after it
// keep their positions. The index is used only in error messages.
std::unique_ptr<ExportBehaviorDataData> ActionFromJson(const json& j, size_t index)
{
    if (j.is_null()) return nullptr;
    const std::string where = fmt::format("action {0}", index);
    if (!j.is_object() || !j.contains("type")) Fail(where + ": expected an object with a type");
    auto action = std::make_unique<ExportBehaviorDataData>();
    action->dramaType = static_cast<eDramaType>(ToInt(j["type"], "type"));
    // Works on a copy without "type", since InRecord would refuse that key as unknown to the
    // record.
    json fields = j;
    fields.erase("type");
    // "extension": null stands for an action whose record is absent, which is not the same as a
    // record full of defaults. The action is returned with a null extension, and any other field
    // beside the key is an error.
    if (fields.contains("extension"))
    {
        if (!fields["extension"].is_null() || fields.size() != 1)
            Fail(where + ": \"extension\" may only be null, alone");
        return action;
    }
    // The tag only carries the record type T to the lambda. The result is false when the type
    // number has no record.
    const bool known = WithRecordType(action->dramaType,
                                      [&](auto* tag)
                                      {
                                          using T = std::remove_pointer_t<decltype(tag)>;
                                          auto record = std::make_unique<T>();
                                          if constexpr (T::Type == eDramaType::FurnitureFade)
                                          {
                                              // Shipped files stop a fade after its furniture id.
                                              if (fields.contains("FurnitureGo") || fields.contains("FurnitureType"))
                                                  Fail(where + ": a fade record holds at most 3 elements "
                                                               "(FireTime, Duration, FurnitureId)");
                                          }
                                          InRecord(fields, *record, where.c_str());
                                          action->extension = std::move(record);
                                      });
    // A type without a record may hold nothing but "type". A type with a record accepts that too,
    // and then gets a record of defaults.
    if (!known && !fields.empty()) Fail(where + ": this type carries no data");
    return action;
}

// All four keys are optional and a missing one keeps its default; an unknown one is an error.
ExportRoleData RoleFromJson(const json& j)
{
    if (!j.is_object()) Fail("role: expected an object");
    ExportRoleData role;
    for (const auto& [key, value] : j.items())
    {
        if (key == "nRoleConfigId")
            In(value, role.nRoleConfigId, "nRoleConfigId");
        else if (key == "strRoleUid")
            In(value, role.strRoleUid, "strRoleUid");
        else if (key == "roleDefaultPos")
            In(value, role.roleDefaultPos, "roleDefaultPos");
        else if (key == "roleDefaultAngle")
            In(value, role.roleDefaultAngle, "roleDefaultAngle");
        else
            Fail(fmt::format("role: unknown key '{0}'", key));
    }
    return role;
}

// Packs any JSON value as it stands, calling itself for array elements and object values, with no
// knowledge of the drama records.
void PackRaw(msgpack::packer<msgpack::sbuffer>& p, const json& j)
{
    switch (j.type())
    {
    case json::value_t::null:
        p.pack_nil();
        break;
    case json::value_t::boolean:
        j.get<bool>() ? p.pack_true() : p.pack_false();
        break;
    case json::value_t::number_integer:
        // The JSON parser stores negative whole numbers as signed and the others as unsigned,
        // hence two cases. The packer picks the shortest encoding that holds the value.
        p.pack_int64(j.get<int64_t>());
        break;
    case json::value_t::number_unsigned:
        p.pack_uint64(j.get<uint64_t>());
        break;
    case json::value_t::number_float:
        // JSON keeps doubles, but floats are narrowed to 32 bits here, so digits beyond single
        // precision are lost.
        Orvik::PackFloat32(p, j.get<float>());
        break;
    case json::value_t::string:
    {
        const std::string s = j.get<std::string>();
        p.pack_str(static_cast<uint32_t>(s.size()));
        p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
        break;
    }
    case json::value_t::array:
        p.pack_array(static_cast<uint32_t>(j.size()));
        for (const json& e : j)
            PackRaw(p, e);
        break;
    case json::value_t::object:
        // The header announces the number of pairs, so exactly that many keys and values must
        // follow. Keys come out in sorted order, because that is how the JSON object stores them.
        p.pack_map(static_cast<uint32_t>(j.size()));
        for (const auto& [key, value] : j.items())
        {
            p.pack_str(static_cast<uint32_t>(key.size()));
            p.pack_str_body(key.data(), static_cast<uint32_t>(key.size()));
            PackRaw(p, value);
        }
        break;
    default:
        Fail("raw: a JSON value MessagePack cannot hold");
    }
}
} // namespace

// Top-level keys are all optional, and a missing one keeps its default. On failure the partly
// filled data is dropped and error says why; on success error is left untouched.
std::optional<ExportDramaData> FromJson(const json& source, std::string& error)
{
    try
    {
        if (!source.is_object()) Fail("the script: expected an object");
        ExportDramaData d;
        for (const auto& [key, value] : source.items())
        {
            if (key == "dramaDataName")
                In(value, d.dramaDataName, "dramaDataName");
            else if (key == "dramaDataTotalDuration")
                In(value, d.dramaDataTotalDuration, "dramaDataTotalDuration");
            else if (key == "cameraDefaultPosV3")
                In(value, d.cameraDefaultPosV3, "cameraDefaultPosV3");
            else if (key == "cameraDefaultSize")
                In(value, d.cameraDefaultSize, "cameraDefaultSize");
            else if (key == "dramaDataActions")
            {
                // Null leaves the action list absent, whereas an empty array reaches emplace and
                // makes it present with no entries.
                if (value.is_null()) continue;
                if (!value.is_array()) Fail("dramaDataActions: expected an array");
                d.dramaDataActions.emplace();
                for (size_t i = 0; i < value.size(); ++i)
                    d.dramaDataActions->push_back(ActionFromJson(value[i], i));
            }
            else if (key == "rolesData")
            {
                if (value.is_null()) continue;
                if (!value.is_array()) Fail("rolesData: expected an array");
                d.rolesData.emplace();
                for (const json& r : value)
                {
                    // A null role keeps its place as an empty slot, so the roles after it do not
                    // shift.
                    if (r.is_null())
                        d.rolesData->push_back(std::nullopt);
                    else
                        d.rolesData->push_back(RoleFromJson(r));
                }
            }
            else if (key.rfind("//", 0) != 0) // "//..." keys are the author's notes
                Fail(fmt::format("the script: unknown key '{0}'", key));
        }
        return d;
    }
    catch (const std::exception& e)
    {
        // Exceptions thrown by the JSON library end up here as well as those from Fail.
        error = e.what();
        return std::nullopt;
    }
}

// Writes the form FromJson reads, with absent lists as null and empty ones as []. The author's
// "//" notes are not kept in the data, so they do not come back.
json ToJson(const ExportDramaData& d)
{
    json out = json::object();
    out["dramaDataName"] = d.dramaDataName;
    out["dramaDataTotalDuration"] = FromFloat(d.dramaDataTotalDuration);
    out["cameraDefaultPosV3"] = Out(d.cameraDefaultPosV3);
    out["cameraDefaultSize"] = FromFloat(d.cameraDefaultSize);
    if (!d.dramaDataActions)
        out["dramaDataActions"] = nullptr;
    else
    {
        json actions = json::array();
        for (const auto& action : *d.dramaDataActions)
        {
            if (!action)
            {
                actions.push_back(nullptr);
                continue;
            }
            json a = json::object();
            a["type"] = static_cast<int32_t>(action->dramaType);
            if (!action->extension)
            {
                // Only a type that can have a record needs the explicit null; without it, reading
                // back would create a record of defaults.
                if (DramaDefine::HasExtensionType(action->dramaType)) a["extension"] = nullptr;
            }
            else
            {
                WithRecordType(action->dramaType,
                               [&](auto* tag)
                               {
                                   using T = std::remove_pointer_t<decltype(tag)>;
                                   // The cast relies on extension holding the very record type
                                   // that dramaType names. ActionFromJson sets the two together,
                                   // and code that changes one must change the other.
                                   json fields = OutRecord(static_cast<T&>(*action->extension));
                                   // The record's fields go beside "type" in one flat object, the
                                   // form from which ActionFromJson takes "type" out again.
                                   a.update(fields);
                               });
            }
            actions.push_back(std::move(a));
        }
        out["dramaDataActions"] = std::move(actions);
    }
    if (!d.rolesData)
        out["rolesData"] = nullptr;
    else
    {
        json roles = json::array();
        for (const auto& role : *d.rolesData)
        {
            if (!role)
            {
                roles.push_back(nullptr);
                continue;
            }
            roles.push_back({{"nRoleConfigId", role->nRoleConfigId},
                             {"strRoleUid", role->strRoleUid},
                             {"roleDefaultPos", Out(role->roleDefaultPos)},
                             {"roleDefaultAngle", Out(role->roleDefaultAngle)}});
        }
        out["rolesData"] = std::move(roles);
    }
    return out;
}

std::optional<std::string> RawToMsgpack(const json& value, std::string& error)
{
    try
    {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> p(buffer);
        PackRaw(p, value);
        // The string is a byte buffer and may contain zero bytes, so it is built with an explicit
        // size.
        return std::string(buffer.data(), buffer.size());
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace Drama::DramaJson
