#pragma once
// Base64 (standard alphabet, "=" padding) for level contents carried as text.
// Decoding is strict about the alphabet and the padding; white space is skipped.

#include <string>
#include <string_view>

namespace Orvik::LevelBase64
{
std::string Encode(std::string_view bytes);
// False for text that is not valid Base64; out is then left empty.
[[nodiscard]] bool Decode(std::string_view text, std::string& out);
} // namespace Orvik::LevelBase64
