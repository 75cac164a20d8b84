/*
 * Builds MessagePack bytes for tests and prints bytes as hex. Scalars come from the library's
 * packer, except F32, which writes its bytes itself. Arr, Map1 and Script only join pieces that
 * are already encoded, so nested values are built from the inside out.
 */
#include "cutscene/format/MsgBytes.h"

#include <bit>
#include <msgpack.hpp>

namespace Testing::Msg
{

namespace
{
template <class F> std::string Packed(F&& f)
{
    // A fresh buffer per call, copied with its length because encoded values may contain zero
    // bytes.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    f(p);
    return std::string(buffer.data(), buffer.size());
}
} // namespace

std::string Nil()
{
    return Packed([](auto& p) { p.pack_nil(); });
}

std::string Bool(bool v)
{
    return Packed([v](auto& p) { v ? p.pack_true() : p.pack_false(); });
}

std::string Int(int64_t v)
{
    // The packer picks the shortest form: 16 is the single byte 10, while 300 takes CD 01 2C.
    return Packed([v](auto& p) { p.pack_int64(v); });
}

std::string F32(float v)
{
    // Marker 0xCA, then the bits from high byte to low, so a whole number such as 2.0 stays a
    // float: CA 40 00 00 00.
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    return std::string{static_cast<char>(0xCA), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                       static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

std::string F64(double v)
{
    return Packed([v](auto& p) { p.pack_double(v); });
}

std::string Str(const std::string& s)
{
    return Packed(
        [&s](auto& p)
        {
            p.pack_str(static_cast<uint32_t>(s.size()));
            p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
        });
}

std::string Arr(std::initializer_list<std::string> elements)
{
    // The header counts the strings passed, so each must hold exactly one encoded value. Arr({})
    // gives the single byte 90.
    std::string out = Packed([n = elements.size()](auto& p) { p.pack_array(static_cast<uint32_t>(n)); });
    for (const std::string& e : elements)
        out += e;
    return out;
}

std::string Map1(const std::string& key, const std::string& value)
{
    return Packed([](auto& p) { p.pack_map(1); }) + key + value;
}

std::string Script(const std::string& actions, const std::string& roles)
{
    return Arr({Str("t"), F32(10), Arr({F32(0), F32(0), F32(0)}), F32(5), actions, roles});
}

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up shift to an index between 0 and 15.
    for (unsigned char c : bytes)
    {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

} // namespace Testing::Msg
