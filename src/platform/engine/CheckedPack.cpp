/*
 * Turns untrusted MessagePack bytes into checked values and writes event lists in the layout that
 * the reader expects. Unpack parses the bytes into an object tree, then a Reader walks that tree,
 * testing type and size before it touches a union member or an item. Failed checks end in Refuse,
 * which throws, so no caller sees a half-checked value. Arrays come back as references into the
 * tree, so the handle from Unpack must outlive them.
 */
#include "platform/engine/CheckedPack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform::CheckedPack
{
void Refuse(const std::string& why)
{
    throw std::runtime_error(why);
}

msgpack::object_handle Reader::Unpack(std::string_view bytes, uint32_t depth)
{
    // No honest container is longer than the input has bytes.
    const auto n = static_cast<std::size_t>(std::min<size_t>(bytes.size(), 0xffffffffu));
    // Limits run in the order array, map, string, binary, extension, depth. Maps, binaries and
    // extensions with any content are refused here. An array header of five bytes can claim
    // 4,294,967,295 items; in an input of 40 bytes the limit is 40, so it is refused before memory
    // is taken for them.
    return msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, msgpack::unpack_limit(n, 0, n, 0, 0, depth));
}

const msgpack::object_array& Reader::Top(const msgpack::object& o, uint32_t topSize, uint64_t version,
                                         const char* why) const
{
    // Checking the length first is what makes ptr[0] readable, so topSize must be at least 1. A
    // wrong shape is refused with Array's own message, a wrong version with why.
    const auto& top = Array(o, topSize);
    if (top.ptr[0].type != msgpack::type::POSITIVE_INTEGER || top.ptr[0].via.u64 != version) Refuse(why);
    return top;
}

const msgpack::object_array& Reader::Array(const msgpack::object& o, uint32_t size, size_t limit) const
{
    if (o.type != msgpack::type::ARRAY) Refuse("an array expected");
    if (size != 0 && o.via.array.size != size) Refuse("an array of another length");
    // A fixed size passes this check too, so an items limit below 5 would refuse each event
    // record.
    if (o.via.array.size > (limit != 0 ? limit : m_Limits.items)) Refuse("too many items");
    return o.via.array;
}

std::string Reader::Text(const msgpack::object& o) const
{
    if (o.type != msgpack::type::STR) Refuse("a text expected");
    if (o.via.str.size > m_Limits.text) Refuse("a text too long");
    return std::string(o.via.str.ptr, o.via.str.size);
}

float Reader::Number(const msgpack::object& o) const
{
    double v = 0.0;
    // msgpack widens a 32-bit float on unpacking, so f64 holds the value for both float types. A
    // float of 2.0 may arrive as the integer 2, hence the integer branches.
    if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64)
        v = o.via.f64;
    else if (o.type == msgpack::type::POSITIVE_INTEGER)
        v = static_cast<double>(o.via.u64);
    else if (o.type == msgpack::type::NEGATIVE_INTEGER)
        v = static_cast<double>(o.via.i64);
    else
        Refuse("a number expected");
    // NaN compares false with everything, so the magnitude test alone would let it through.
    if (!std::isfinite(v) || std::fabs(v) > m_Limits.number) Refuse("a number out of range");
    return static_cast<float>(v);
}

uint64_t Reader::Whole(const msgpack::object& o) const
{
    if (o.type != msgpack::type::POSITIVE_INTEGER) Refuse("a whole number expected");
    return o.via.u64;
}

int32_t Reader::Int32(const msgpack::object& o) const
{
    // The sign decides which union member is valid. 2147483648 fails here, is not negative either,
    // and ends in Refuse.
    if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= INT32_MAX) return static_cast<int32_t>(o.via.u64);
    if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return static_cast<int32_t>(o.via.i64);
    Refuse("a 32-bit number expected");
}

bool Reader::Flag(const msgpack::object& o) const
{
    if (o.type != msgpack::type::BOOLEAN) Refuse("a flag expected");
    return o.via.boolean;
}

std::vector<AnimationEventInfo> Reader::Events(const msgpack::object& o, size_t limit) const
{
    const auto& events = Array(o, 0, limit);
    std::vector<AnimationEventInfo> out;
    out.reserve(events.size);
    for (uint32_t i = 0; i < events.size; ++i)
    {
        // The caller's limit bounds only the outer list; the five fields fall under the reader's
        // general limits.
        const auto& e = Array(events.ptr[i], 5);
        out.push_back({Text(e.ptr[0]), Number(e.ptr[1]), Int32(e.ptr[2]), Number(e.ptr[3]), Text(e.ptr[4])});
        // Equal times are allowed: 0.5, 0.5 passes, and a following 0.2 is refused.
        if (i > 0 && out[i].time < out[i - 1].time) Refuse("events out of time order");
    }
    return out;
}

// Field order and count must match Reader::Events. Nothing is sorted here, so the events must
// already be in time order or reading them back throws.
void PackEvents(Packer& p, const std::vector<AnimationEventInfo>& events)
{
    p.pack_array(static_cast<uint32_t>(events.size()));
    for (const AnimationEventInfo& e : events)
    {
        p.pack_array(5);
        p.pack(e.name);
        p.pack_float(e.time);
        p.pack(e.intValue);
        p.pack_float(e.floatValue);
        p.pack(e.stringValue);
    }
}
} // namespace Platform::CheckedPack
