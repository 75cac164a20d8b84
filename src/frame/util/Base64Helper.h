#pragma once
// The one Base64 of the game: standard alphabet (RFC 4648), "=" padding, no line breaks,
// done by OpenSSL. Every Base64 text passes through here: level contents, replays, the
// constants cache, label rules and the registration texts.
// Decoding skips white space (blank, tab, CR, LF) anywhere and reports any other fault
// (a character outside the alphabet, a length that is no multiple of four, padding other
// than in the last one or two places) as none, never as partly decoded bytes.

#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
class Base64Helper
{
public:
    // Any bytes.
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);

    // UTF-8 text in and out, for the registration steps.
    static std::string EncodeBase64(std::string_view text);
    // None when the text is not valid Base64 or the bytes are not UTF-8.
    static std::optional<std::string> DecodeBase64(std::string_view text);
    static bool IsValidUtf8(std::string_view bytes);
};
} // namespace Orvik
