#pragma once
// Player-written texts (names, descriptions, chat) shown in rich-text labels: a zero-width
// space after every '<' keeps any tag in them from being read as markup, and the text reads
// the same.

#include <string>
#include <string_view>

namespace Orvik::TeamText
{
std::string EscapeRichText(std::string_view text);
} // namespace Orvik::TeamText
