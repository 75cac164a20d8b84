#pragma once
// Float fields of our MessagePack records are always written as float 32: 0xCA and the
// four bytes of the IEEE-754 value, big-endian. msgpack-cxx writes a float that holds a
// whole number (90.0) as an integer, which is not the field's type, so the token is put
// together here. Readers still take both forms.

#include <bit>
#include <cstdint>
#include <msgpack.hpp>

namespace Orvik
{
template <class Stream> void PackFloat32(msgpack::packer<Stream>& packer, float value)
{
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const char token[5] = {static_cast<char>(0xCA), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    packer.pack_bin_body(token, sizeof token); // appends the bytes as they are, no header
}
} // namespace Orvik
