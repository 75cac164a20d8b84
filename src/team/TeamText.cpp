/*
 * Copies byte by byte, which suits UTF-8: the byte for '<' never occurs inside a longer character.
 */
#include "team/TeamText.h"

namespace Orvik::TeamText
{
std::string EscapeRichText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        out.push_back(c);
        if (c == '<') out.append("\xE2\x80\x8B"); // U+200B
    }
    return out;
}
} // namespace Orvik::TeamText
