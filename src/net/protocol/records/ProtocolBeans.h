#pragma once
// The building blocks every protocol record is made of: the two empty base records, the
// reserved slot, the two float fields and the empty-record shape. Records themselves are
// plain aggregates whose MSGPACK_DEFINE line is their whole serialiser: an array in field
// order; a shorter array leaves the rest at defaults, extra elements are skipped.

#include "config/MessagePackFloat.h"

#include <bit>
#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Communication
{
// Empty bases of every request and response record; no fields, nothing virtual.
struct ProtocolRequestBean
{
    bool operator==(const ProtocolRequestBean&) const = default;
};
struct ProtocolResponseBean
{
    bool operator==(const ProtocolResponseBean&) const = default;
};

// An array of sub-records: nil when absent, and any element may be nil too (an absent
// record, kept as none in its place so that writing it back gives the same bytes).
template <class T> using RecordArray = std::optional<std::vector<std::optional<T>>>;
// An array of strings, by the same rule: a nil element is an absent string, not an empty one.
using TextArray = std::optional<std::vector<std::optional<std::string>>>;

// A key the record keeps free: always written as nil, whatever stands there is skipped.
struct Reserved
{
    bool operator==(const Reserved&) const = default;
    template <class Packer> void msgpack_pack(Packer& packer) const { packer.pack_nil(); }
    void msgpack_unpack(const msgpack::object&) {}
};

// Reads a MessagePack float or integer as a number; anything else is a type error.
inline double ReadNumber(const msgpack::object& o)
{
    switch (o.type)
    {
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        return o.via.f64;
    case msgpack::type::POSITIVE_INTEGER:
        return static_cast<double>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
        return static_cast<double>(o.via.i64);
    default:
        throw msgpack::type_error();
    }
}

// A float field: always float 32 on the wire (msgpack-cxx would write 90.0 as the integer 90).
struct Float32
{
    float value = 0.0f;
    Float32() = default;
    Float32(float v) : value(v) {} // NOLINT: a field reads like the float it holds
    operator float() const { return value; }
    bool operator==(const Float32&) const = default;
    template <class Packer> void msgpack_pack(Packer& packer) const { PackFloat32(packer, value); }
    void msgpack_unpack(const msgpack::object& o) { value = static_cast<float>(ReadNumber(o)); }
};

// A double field: always float 64 on the wire.
struct Float64
{
    double value = 0.0;
    Float64() = default;
    Float64(double v) : value(v) {} // NOLINT
    operator double() const { return value; }
    bool operator==(const Float64&) const = default;
    template <class Packer> void msgpack_pack(Packer& packer) const
    {
        const uint64_t bits = std::bit_cast<uint64_t>(value);
        char token[9];
        token[0] = static_cast<char>(0xCB);
        for (int i = 0; i < 8; ++i)
            token[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
        packer.pack_bin_body(token, sizeof token); // the bytes as they are, no header
    }
    void msgpack_unpack(const msgpack::object& o) { value = ReadNumber(o); }
};
} // namespace Orvik::Communication

// A record without fields: written as an empty array; reading skips whatever value is
// there and gives a fresh record.
#define ORVIK_EMPTY_RECORD(Name)                                                                                       \
    bool operator==(const Name&) const = default;                                                                      \
    template <class Packer> void msgpack_pack(Packer& packer) const                                                    \
    {                                                                                                                  \
        packer.pack_array(0);                                                                                          \
    }                                                                                                                  \
    void msgpack_unpack(const msgpack::object&) {}
