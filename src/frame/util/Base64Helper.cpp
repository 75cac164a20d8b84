#include "frame/util/Base64Helper.h"

#include <algorithm>
#include <cstdint>
#include <openssl/evp.h>

namespace Orvik
{
namespace
{
// Whole groups per OpenSSL call (its lengths are int); only the last chunk can pad.
constexpr size_t EncodeChunk = 3u << 20;
constexpr size_t DecodeChunk = 4u << 20;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

std::string Base64Helper::Encode(std::string_view bytes)
{
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += EncodeChunk)
    {
        const size_t n = std::min(EncodeChunk, bytes.size() - at);
        // Writes a terminating NUL after its output: on the next chunk's first byte or on
        // the string's own terminator, both of which hold NUL anyway.
        const int length =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(n));
        written += static_cast<size_t>(length);
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Base64Helper::Decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;

    // EVP_DecodeBlock reads "=" as zero bits wherever it stands and drops some trailing
    // characters, so the shape is checked here first.
    size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i + padding < clean.size(); ++i)
        if (!IsAlphabet(clean[i])) return std::nullopt;

    std::string out(clean.size() / 4 * 3, '\0');
    size_t written = 0;
    for (size_t at = 0; at < clean.size(); at += DecodeChunk)
    {
        const size_t n = std::min(DecodeChunk, clean.size() - at);
        const int length =
            EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            reinterpret_cast<const unsigned char*>(clean.data() + at), static_cast<int>(n));
        if (length < 0) return std::nullopt;
        written += static_cast<size_t>(length);
    }
    // The count includes a zero byte for every "=": those bytes are not data.
    if (written < padding) return std::nullopt;
    out.resize(written - padding);
    return out;
}

std::string Base64Helper::EncodeBase64(std::string_view text)
{
    return Encode(text);
}

std::optional<std::string> Base64Helper::DecodeBase64(std::string_view text)
{
    auto bytes = Decode(text);
    if (!bytes || !IsValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

bool Base64Helper::IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size())
    {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        int extra;
        uint32_t cp;
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = c & 0x1F;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = c & 0x0F;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            extra = 3;
            cp = c & 0x07;
        }
        else
            return false;
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
        {
            const uint8_t cc = static_cast<uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}
} // namespace Orvik
