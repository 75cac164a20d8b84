#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) of arbitrary bytes, for MessagePack
// bodies and caches (the text helper of the app frame only accepts UTF-8 payloads).

#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
namespace BinaryBase64
{
std::string Encode(std::string_view bytes);
// None for a text that is not strict Base64 (blanks and line breaks are skipped).
std::optional<std::string> Decode(std::string_view text);
} // namespace BinaryBase64
} // namespace Orvik
