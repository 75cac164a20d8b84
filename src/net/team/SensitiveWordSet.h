#pragma once
// A set of blocked words and the test "does this text contain one". Texts and words are UTF-8;
// both are lower-cased by the same rule (ASCII letters), the text is cut into tokens at the
// separators (white space and the listed punctuation), and a word counts anywhere inside a
// token. Every start offset of a token is tried, so "b" is found in "xab" next to "abc".
// The game's filter and the team server each hold one.

#include "net/team/TrieNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvik::TeamWire
{
class SensitiveWordSet
{
public:
    void AddSensitiveWord(std::string_view word);
    bool HasSensitive(std::string_view text) const;
    bool IsEmpty() const { return m_Root.Children.empty(); }

    // Helpers shared with the tests: code points of a UTF-8 text (a bad byte reads as U+FFFD),
    // the lower-casing rule and the separator set.
    static std::u32string Decode(std::string_view text);
    static char32_t Lower(char32_t c);
    static bool IsSeparator(char32_t c);

private:
    TrieNode m_Root{U' '};
};
} // namespace Orvik::TeamWire
