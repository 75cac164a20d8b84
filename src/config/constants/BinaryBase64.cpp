/*
 * Converts arbitrary bytes to padded Base64 text and back. Both directions rest on one alphabet:
 * encoding indexes it, and decoding uses a reverse table built from it at compile time, so the two
 * cannot drift apart. Decoding removes blanks first, then checks each group of four and gives
 * nullopt instead of a partial result.
 */
#include "config/constants/BinaryBase64.h"

#include <array>
#include <cstdint>

namespace Orvik
{
namespace BinaryBase64
{
namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1, including '=', which Decode must therefore handle before
// the lookup.
constexpr std::array<int8_t, 256> MakeTable()
{
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto Table = MakeTable();
} // namespace

std::string Encode(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3)
    {
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    // One byte is left: "M" (77) gives the indexes 19 and 16, so "TQ==".
    if (i + 1 == bytes.size())
    {
        const uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += "==";
    }
    else if (i + 2 == bytes.size())
    {
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean += c;
    // Counted after the blanks are gone, so wrapped lines do not matter. An empty text passes and
    // decodes to an empty string.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4)
    {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k)
        {
            const char c = clean[i + k];
            if (c == '=')
            {
                // Padding only at the very end, at most two.
                if (i + 4 != clean.size() || k < 2) return std::nullopt;
                v[k] = 0;
                ++pad;
                continue;
            }
            // A symbol after padding, as in "TQ=A", is refused.
            if (pad > 0) return std::nullopt;
            v[k] = Table[static_cast<unsigned char>(c)];
            if (v[k] < 0) return std::nullopt;
        }
        // Padded places hold 0 and their bytes are not written: "TQ==" has pad 2 and yields one
        // byte, pad 1 yields two.
        const uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((n >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(n & 0xFF);
    }
    return out;
}
} // namespace BinaryBase64
} // namespace Orvik
