/*
 * Converts between raw bytes and Base64 text with one alphabet string and a reverse table derived
 * from it at compile time. Encoding packs three bytes into a 24-bit number and cuts that into four
 * 6-bit digits; decoding runs the same steps backwards. Decoding builds its result aside and hands
 * it over only when the whole text has passed.
 */
#include "match/session/level/LevelBase64.h"

#include <array>
#include <cstdint>

namespace Orvik::LevelBase64
{
namespace
{
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> BuildReverse()
{
    std::array<int8_t, 256> table{};
    // Zero is a real digit value, that of 'A', so characters outside the alphabet need the
    // separate mark -1.
    for (auto& v : table)
        v = -1;
    for (size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> Reverse = BuildReverse();

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

std::string Encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One leftover byte makes two digits and two signs of padding: "M" is 77, which gives digits
    // 19 and 16, hence "TQ==".
    if (rest == 1)
    {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    }
    else if (rest == 2)
    {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Decode(std::string_view text, std::string& out)
{
    out.clear();
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    // Empty or all-blank text passes this test, skips the loop and succeeds with an empty result.
    if (clean.size() % 4 != 0) return false;

    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    // Counted independently of the last character: "AB=C" yields a padding of one, and the loop
    // then refuses the '=' because it stands at place 2, before place 3.
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;

    std::string result;
    result.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4)
    {
        const bool last = i + 4 == clean.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k)
        {
            const char c = clean[i + k];
            int8_t d = 0;
            if (c == '=')
            {
                // Padding only in the last one or two places of the last group.
                if (!last || k < 4 - padding) return false;
            }
            else
            {
                // The cast keeps bytes above 127 from becoming negative indices where char is
                // signed.
                d = Reverse[static_cast<unsigned char>(c)];
                if (d < 0) return false;
                if (last && k >= 4 - padding) return false;
            }
            v = (v << 6) | uint32_t(d);
        }
        result += char((v >> 16) & 0xff);
        if (!(last && padding >= 2)) result += char((v >> 8) & 0xff);
        if (!(last && padding >= 1)) result += char(v & 0xff);
    }
    out = std::move(result);
    return true;
}
} // namespace Orvik::LevelBase64
