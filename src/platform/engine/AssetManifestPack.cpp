// The asset manifest as MessagePack, written by the build from the manifest files and read
// at start-up instead of their JSON:
//   [1, [[path, size, hash], ...],
//    [[path, kind, [[name, duration, loop, [[name, time, int, float, string], ...]], ...],
//      [skin, ...], [bone, ...], [[x, y], ...], defaultAnimation, duration, pivot | nil], ...]]
// Every value is checked as it is read: a pack the build did not write is refused whole.
#include "platform/engine/Skeleton.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform
{
namespace
{
constexpr int PackVersion = 1;
constexpr uint32_t MaxDepth = 8;

using Packer = msgpack::packer<msgpack::sbuffer>;

void PackVector2(Packer& p, Vector2 v)
{
    p.pack_array(2);
    p.pack_float(v.x);
    p.pack_float(v.y);
}

void PackAnimation(Packer& p, const AnimationInfo& a)
{
    p.pack_array(4);
    p.pack(a.name);
    p.pack_float(a.duration);
    p.pack(a.loop);
    p.pack_array(static_cast<uint32_t>(a.events.size()));
    for (const AnimationEventInfo& e : a.events)
    {
        p.pack_array(5);
        p.pack(e.name);
        p.pack_float(e.time);
        p.pack(e.intValue);
        p.pack_float(e.floatValue);
        p.pack(e.stringValue);
    }
}

[[noreturn]] void Refuse(const char* why)
{
    throw std::runtime_error(why);
}

const msgpack::object_array& Array(const msgpack::object& o, uint32_t size = 0)
{
    if (o.type != msgpack::type::ARRAY) Refuse("an array expected");
    if (size != 0 && o.via.array.size != size) Refuse("an array of another length");
    return o.via.array;
}

std::string Text(const msgpack::object& o)
{
    if (o.type != msgpack::type::STR) Refuse("a text expected");
    return std::string(o.via.str.ptr, o.via.str.size);
}

float Number(const msgpack::object& o)
{
    // msgpack-cxx writes a whole float as an integer.
    float v = 0.0f;
    if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64)
    {
        if (!(std::fabs(o.via.f64) <= std::numeric_limits<float>::max())) Refuse("a number out of range");
        v = static_cast<float>(o.via.f64);
    }
    else if (o.type == msgpack::type::POSITIVE_INTEGER)
        v = static_cast<float>(o.via.u64);
    else if (o.type == msgpack::type::NEGATIVE_INTEGER)
        v = static_cast<float>(o.via.i64);
    else
        Refuse("a number expected");
    if (!std::isfinite(v)) Refuse("a number out of range");
    return v;
}

uint64_t Whole(const msgpack::object& o)
{
    if (o.type != msgpack::type::POSITIVE_INTEGER) Refuse("a whole number expected");
    return o.via.u64;
}

int32_t Int32(const msgpack::object& o)
{
    if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= INT32_MAX) return static_cast<int32_t>(o.via.u64);
    if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return static_cast<int32_t>(o.via.i64);
    Refuse("a 32-bit number expected");
}

bool Flag(const msgpack::object& o)
{
    if (o.type != msgpack::type::BOOLEAN) Refuse("a flag expected");
    return o.via.boolean;
}

Vector2 ReadVector2(const msgpack::object& o)
{
    const auto& a = Array(o, 2);
    return {Number(a.ptr[0]), Number(a.ptr[1])};
}

AnimationInfo ReadAnimation(const msgpack::object& o)
{
    const auto& a = Array(o, 4);
    AnimationInfo info;
    info.name = Text(a.ptr[0]);
    info.duration = Number(a.ptr[1]);
    if (info.duration < 0.0f) Refuse("a negative duration");
    info.loop = Flag(a.ptr[2]);
    const auto& events = Array(a.ptr[3]);
    for (uint32_t i = 0; i < events.size; ++i)
    {
        const auto& e = Array(events.ptr[i], 5);
        info.events.push_back({Text(e.ptr[0]), Number(e.ptr[1]), Int32(e.ptr[2]), Number(e.ptr[3]), Text(e.ptr[4])});
    }
    if (!std::is_sorted(info.events.begin(), info.events.end(),
                        [](const AnimationEventInfo& x, const AnimationEventInfo& y) { return x.time < y.time; }))
        Refuse("events out of time order");
    return info;
}

AssetManifestEntry ReadEntry(const msgpack::object& o)
{
    const auto& a = Array(o, 9);
    AssetManifestEntry entry;
    entry.path = Text(a.ptr[0]);
    entry.kind = Text(a.ptr[1]);
    const auto& animations = Array(a.ptr[2]);
    for (uint32_t i = 0; i < animations.size; ++i)
        entry.animations.push_back(ReadAnimation(animations.ptr[i]));
    const auto& skins = Array(a.ptr[3]);
    for (uint32_t i = 0; i < skins.size; ++i)
        entry.skins.push_back(Text(skins.ptr[i]));
    const auto& bones = Array(a.ptr[4]);
    const auto& positions = Array(a.ptr[5]);
    if (bones.size != positions.size) Refuse("bones and positions differ in number");
    for (uint32_t i = 0; i < bones.size; ++i)
    {
        entry.bones.push_back(Text(bones.ptr[i]));
        entry.bonePositions.push_back(ReadVector2(positions.ptr[i]));
    }
    entry.defaultAnimation = Text(a.ptr[6]);
    entry.duration = Number(a.ptr[7]);
    if (a.ptr[8].type != msgpack::type::NIL) entry.pivot = ReadVector2(a.ptr[8]);
    return entry;
}
} // namespace

std::string AssetManifest::Pack() const
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    p.pack(PackVersion);
    p.pack_array(static_cast<uint32_t>(m_Sources.size()));
    for (const AssetManifestSource& s : m_Sources)
    {
        p.pack_array(3);
        p.pack(s.path);
        p.pack(s.size);
        p.pack(s.hash);
    }
    p.pack_array(static_cast<uint32_t>(m_Entries.size()));
    for (const auto& [path, e] : m_Entries)
    {
        p.pack_array(9);
        p.pack(e.path);
        p.pack(e.kind);
        p.pack_array(static_cast<uint32_t>(e.animations.size()));
        for (const AnimationInfo& a : e.animations)
            PackAnimation(p, a);
        p.pack(e.skins);
        p.pack(e.bones);
        p.pack_array(static_cast<uint32_t>(e.bonePositions.size()));
        for (Vector2 v : e.bonePositions)
            PackVector2(p, v);
        p.pack(e.defaultAnimation);
        p.pack_float(e.duration);
        if (e.pivot)
            PackVector2(p, *e.pivot);
        else
            p.pack_nil();
    }
    return std::string(buffer.data(), buffer.size());
}

bool AssetManifest::LoadPack(std::string_view bytes, const std::vector<AssetManifestSource>& sources,
                             std::string* error)
{
    if (error) error->clear();
    std::vector<AssetManifestEntry> entries;
    try
    {
        // No honest container is longer than the input has bytes.
        const auto n = static_cast<std::size_t>(std::min<size_t>(bytes.size(), 0xffffffffu));
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr,
                                                        msgpack::unpack_limit(n, 0, n, 0, 0, MaxDepth));
        const auto& top = Array(handle.get(), 3);
        if (top.ptr[0].type != msgpack::type::POSITIVE_INTEGER || top.ptr[0].via.u64 != PackVersion)
            Refuse("another pack version");
        const auto& made = Array(top.ptr[1]);
        if (made.size != sources.size()) return false;
        for (uint32_t i = 0; i < made.size; ++i)
        {
            const auto& s = Array(made.ptr[i], 3);
            if (AssetManifestSource{Text(s.ptr[0]), Whole(s.ptr[1]), Whole(s.ptr[2])} != sources[i]) return false;
        }
        const auto& list = Array(top.ptr[2]);
        entries.reserve(list.size);
        for (uint32_t i = 0; i < list.size; ++i)
            entries.push_back(ReadEntry(list.ptr[i]));
    }
    catch (const std::exception& e)
    {
        if (error) *error = e.what();
        if (error && error->empty()) *error = "unreadable";
        return false;
    }
    for (AssetManifestEntry& entry : entries)
        if (!m_Entries.count(entry.path)) m_Entries.emplace(entry.path, std::move(entry));
    return true;
}
} // namespace Platform
