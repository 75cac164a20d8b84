/*
 * Reads and writes the single values that records are made of, with one overload per member type,
 * so the type of a member selects its encoding. Readers signal bad input by throwing through Fail
 * or the helpers they call. Each Write overload for a vector or curve emits its elements in the
 * order in which the matching Read looks them up.
 */
#include "cutscene/format/DramaFieldIO.h"

#include "config/MessagePackFloat.h"
#include "cutscene/format/DramaDataCodec.h"

namespace Drama::FieldIO
{

using namespace Orvik::LevelMsg;

namespace
{
const msgpack::object* At(const msgpack::object_array& a, uint32_t i)
{
    return i < a.size ? &a.ptr[i] : nullptr;
}

// Vectors are structs in the original layout: nil in their place fails the whole file.
const msgpack::object_array& VectorArray(const msgpack::object& o, const char* what)
{
    if (IsNil(o)) Fail(std::string(NilVectorError));
    return ArrayOf(o, what);
}
} // namespace

void Read(const msgpack::object& o, float& v, const char* what)
{
    v = ReadFloat(o, what);
}

void Read(const msgpack::object& o, int32_t& v, const char* what)
{
    v = ReadInt32(o, what);
}

void Read(const msgpack::object& o, bool& v, const char* what)
{
    v = ReadBool(o, what);
}

void Read(const msgpack::object& o, std::string& v, const char* what)
{
    // Nil and an empty string both end up as empty text, so the difference is lost when the value
    // is written again.
    v = ReadText(o, what).value_or(std::string());
}

void Read(const msgpack::object& o, Platform::Vector2& v, const char* what)
{
    const auto& a = VectorArray(o, what);
    // Clears old contents first, so that an array with one element sets x and leaves no stale y.
    v = {};
    if (auto* e = At(a, 0)) v.x = ReadFloat(*e, what);
    if (auto* e = At(a, 1)) v.y = ReadFloat(*e, what);
}

void Read(const msgpack::object& o, Platform::Vector3& v, const char* what)
{
    const auto& a = VectorArray(o, what);
    v = {};
    if (auto* e = At(a, 0)) v.x = ReadFloat(*e, what);
    if (auto* e = At(a, 1)) v.y = ReadFloat(*e, what);
    if (auto* e = At(a, 2)) v.z = ReadFloat(*e, what);
}

void Read(const msgpack::object& o, std::optional<DramaCurve>& v, const char* what)
{
    if (IsNil(o))
    {
        v.reset();
        return;
    }
    const auto& a = ArrayOf(o, what);
    // Filled separately and moved into v at the end, so a failure halfway leaves v as it was.
    DramaCurve curve;
    if (auto* keys = At(a, 0); keys != nullptr && !IsNil(*keys))
    {
        const auto& k = ArrayOf(*keys, what);
        // New key frames start with zeros; a stored [0.5, 2.5] sets time and value and keeps both
        // tangents at 0.
        curve.keys.resize(k.size);
        for (uint32_t i = 0; i < k.size; ++i)
        {
            if (IsNil(k.ptr[i])) Fail(std::string(NilVectorError)); // a key frame is a struct too
            const auto& f = ArrayOf(k.ptr[i], what);
            DramaKeyframe& key = curve.keys[i];
            if (auto* e = At(f, 0)) key.time = ReadFloat(*e, what);
            if (auto* e = At(f, 1)) key.value = ReadFloat(*e, what);
            if (auto* e = At(f, 2)) key.inTangent = ReadFloat(*e, what);
            if (auto* e = At(f, 3)) key.outTangent = ReadFloat(*e, what);
        }
    }
    if (auto* e = At(a, 1)) curve.postWrapMode = ReadInt32(*e, what);
    if (auto* e = At(a, 2)) curve.preWrapMode = ReadInt32(*e, what);
    v = std::move(curve);
}

void Read(const msgpack::object&, RuntimeObjectSlot&, const char*)
{
    // Mended: a scene object cannot come from a file; whatever is stored here is skipped.
}

void Write(Packer& p, float v)
{
    Orvik::PackFloat32(p, v);
}

void Write(Packer& p, int32_t v)
{
    WriteInt(p, v);
}

void Write(Packer& p, bool v)
{
    WriteBool(p, v);
}

void Write(Packer& p, const std::string& v)
{
    // The header takes the length in bytes, and the body must supply exactly that many.
    p.pack_str(static_cast<uint32_t>(v.size()));
    p.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
}

void Write(Packer& p, const Platform::Vector2& v)
{
    p.pack_array(2);
    Write(p, v.x);
    Write(p, v.y);
}

void Write(Packer& p, const Platform::Vector3& v)
{
    p.pack_array(3);
    Write(p, v.x);
    Write(p, v.y);
    Write(p, v.z);
}

void Write(Packer& p, const std::optional<DramaCurve>& v)
{
    if (!v)
    {
        p.pack_nil();
        return;
    }
    // The order is keys, post mode, pre mode. A curve without keys still writes an empty array,
    // which keeps it distinct from an absent curve, written as nil.
    p.pack_array(3);
    p.pack_array(static_cast<uint32_t>(v->keys.size()));
    for (const DramaKeyframe& k : v->keys)
    {
        p.pack_array(4);
        Write(p, k.time);
        Write(p, k.value);
        Write(p, k.inTangent);
        Write(p, k.outTangent);
    }
    Write(p, v->postWrapMode);
    Write(p, v->preWrapMode);
}

// The nil fills the slot's position, so fields after it would keep theirs.
void Write(Packer& p, const RuntimeObjectSlot&)
{
    p.pack_nil();
}

} // namespace Drama::FieldIO
