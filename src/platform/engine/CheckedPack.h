#pragma once
// Checked reading of the engine's compiled MessagePack files (the asset manifest pack, the
// skeleton and particle files): every value is checked as it is read and a value the build
// could not have written throws, so the caller refuses the file whole. Each file passes its
// own limits. Engine-internal: included only by the engine's own sources.

#include "platform/engine/Skeleton.h"

#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::CheckedPack
{
using Packer = msgpack::packer<msgpack::sbuffer>;

[[noreturn]] void Refuse(const std::string& why);

struct Limits
{
    size_t items = std::numeric_limits<size_t>::max(); // of an array, unless the read names its own
    size_t text = std::numeric_limits<size_t>::max();  // bytes of a text
    double number = std::numeric_limits<float>::max(); // largest magnitude of a number
};

class Reader
{
public:
    constexpr explicit Reader(Limits limits) : m_Limits(limits) {}

    // The whole input, no container longer than the input has bytes, nested at most depth.
    static msgpack::object_handle Unpack(std::string_view bytes, uint32_t depth);
    // The top is an array of topSize whose first item is the version; another is refused with why.
    const msgpack::object_array& Top(const msgpack::object& o, uint32_t topSize, uint64_t version,
                                     const char* why) const;

    // size 0: any length up to limit (0: the limits' items)
    const msgpack::object_array& Array(const msgpack::object& o, uint32_t size = 0, size_t limit = 0) const;
    std::string Text(const msgpack::object& o) const;
    float Number(const msgpack::object& o) const; // a whole float is written as an integer
    uint64_t Whole(const msgpack::object& o) const;
    int32_t Int32(const msgpack::object& o) const;
    bool Flag(const msgpack::object& o) const;
    // [[name, time, int, float, string], ...] in time order
    std::vector<AnimationEventInfo> Events(const msgpack::object& o, size_t limit = 0) const;

private:
    Limits m_Limits;
};

void PackEvents(Packer& p, const std::vector<AnimationEventInfo>& events);
} // namespace Platform::CheckedPack
