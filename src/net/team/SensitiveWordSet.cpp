/*
 * Finds blocked words in a text by walking a trie of code points. Adding a word and testing a text
 * both pass through Decode and then Lower, so the two sides meet in the same form; a change to
 * either step must reach both. The test cuts the text into tokens with IsSeparator and walks the
 * trie from the root at each offset of a token. Nothing here locks, so adding words while another
 * thread tests a text needs outside synchronisation.
 */
#include "net/team/SensitiveWordSet.h"

namespace Orvik::TeamWire
{
std::u32string SensitiveWordSet::Decode(std::string_view text)
{
    std::u32string out;
    // The byte count is an upper bound, since each code point pushed uses up at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        // The lead byte gives the sequence length and its own payload bits; each following byte
        // adds six more. E4 BD A0 starts with 4, becomes 0x13D, then 0x4F60.
        if (b < 0x80)
            c = b;
        else if ((b & 0xE0) == 0xC0)
        {
            c = b & 0x1F;
            extra = 1;
        }
        else if ((b & 0xF0) == 0xE0)
        {
            c = b & 0x0F;
            extra = 2;
        }
        else if ((b & 0xF8) == 0xF0)
        {
            c = b & 0x07;
            extra = 3;
        }
        else
        {
            // A continuation byte without a lead, or a byte from 0xF8 up, starts no sequence.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) // cut short at the end
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
            {
                ok = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok)
        {
            // Only the lead byte is given up, so decoding resumes at the very next byte: C3 41
            // yields U+FFFD and then 'A', not a swallowed letter.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

char32_t SensitiveWordSet::Lower(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

bool SensitiveWordSet::IsSeparator(char32_t c)
{
    // A character that is not listed, such as '-', stays part of its token: "a.b" is two tokens,
    // "a-b" is one.
    switch (c)
    {
    // white space
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    // ASCII punctuation
    case U'+':
    case U'.':
    case U'!':
    case U'/':
    case U'_':
    case U',':
    case U'$':
    case U'%':
    case U'^':
    case U'*':
    case U'(':
    case U')':
    case U':':
    case U';':
    case U'?':
    case U'[':
    case U'|':
    case U']':
    case U'<':
    case U'>':
    case U'~':
    case U'@':
    case U'#':
    case U'&':
    case U'=':
    case U'{':
    case U'}':
    // full-width and typographic
    case 0xFF01:
    case 0xFFE5:
    case 0x2026:
    case 0xFF08:
    case 0xFF09:
    case 0x2014:
    case 0x3010:
    case 0x3011:
    case 0x2018:
    case 0xFF1B:
    case 0xFF1A:
    case 0x201D:
    case 0x201C:
    case 0x2019:
    case 0x3002:
    case 0xFF0C:
    case 0x3001:
    case 0xFF1F:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

void SensitiveWordSet::AddSensitiveWord(std::string_view word)
{
    TrieNode* node = &m_Root;
    bool any = false;
    for (char32_t c : Decode(word))
    {
        c = Lower(c);
        // operator[] creates an empty slot for a new character and finds the existing node
        // otherwise, so "ab" and "abc" share two nodes and adding a word twice changes nothing.
        auto& child = node->Children[c];
        if (!child) child = std::make_unique<TrieNode>(c);
        node = child.get();
        any = true;
    }
    if (any) node->IsEnd = true; // an empty cell adds nothing a walk can reach
}

bool SensitiveWordSet::HasSensitive(std::string_view text) const
{
    if (text.empty() || m_Root.Children.empty()) return false;
    std::u32string lowered = Decode(text);
    for (char32_t& c : lowered)
        c = Lower(c);
    size_t begin = 0;
    while (begin < lowered.size())
    {
        while (begin < lowered.size() && IsSeparator(lowered[begin]))
            ++begin;
        size_t end = begin;
        while (end < lowered.size() && !IsSeparator(lowered[end]))
            ++end;
        // every start offset of the token, each walked from the root
        for (size_t start = begin; start < end; ++start)
        {
            const TrieNode* node = &m_Root;
            for (size_t position = start; position < end; ++position)
            {
                auto found = node->Children.find(lowered[position]);
                if (found == node->Children.end()) break;
                node = found->second.get();
                // The shortest blocked word on the path decides; with "ab" and "abc" in the set,
                // the walk stops at "ab".
                if (node->IsEnd) return true;
            }
        }
        begin = end;
    }
    return false;
}
} // namespace Orvik::TeamWire
