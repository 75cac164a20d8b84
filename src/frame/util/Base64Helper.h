#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of UTF-8 text.
// A failed conversion answers none, so a caller never sends text it believes encoded.

#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
class Base64Helper
{
public:
    static std::string EncodeBase64(std::string_view text);
    // None when the text is not valid Base64 or the bytes are not UTF-8.
    static std::optional<std::string> DecodeBase64(std::string_view text);
    static bool IsValidUtf8(std::string_view bytes);
};
} // namespace Orvik
