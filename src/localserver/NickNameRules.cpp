/*
 * Filters and checks player names one UTF-8 code point at a time. Filter walks the text through
 * NextCodePoint and copies the original bytes of each code point its predicate keeps, so malformed
 * bytes drop out of every result. CheckedNickName joins the steps: it removes typing symbols first
 * and applies the length, control and blocked-word checks to what is left. The functions keep no
 * state between calls.
 */
#include "localserver/NickNameRules.h"

#include <algorithm>
#include <cstdint>

namespace Orvik::LocalServer::NickNameRules
{
namespace
{
// One code point from the front of text; false (and one byte consumed) when it is not UTF-8.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& cp, size_t& length)
{
    const auto b0 = static_cast<unsigned char>(text[pos]);
    // The lead byte's high bits give the sequence length; a stray continuation byte gives 0 and is
    // dropped. For C3 A9 the length is 2, the lead contributes 3, and (3 << 6) | 0x29 yields 0xE9.
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || pos + n > text.size())
    {
        ++pos;
        return false;
    }
    cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t i = 1; i < n; ++i)
    {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is skipped, so the byte that broke the sequence is tried as a new
        // start: C3 41 loses C3 but keeps the letter A.
        if ((b >> 6) != 0x2)
        {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // least is indexed by sequence length. C0 AF decodes to 0x2F, below the 0x80 a two-byte form
    // must reach, and is refused.
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++pos;
        return false;
    }
    length = n;
    pos += n;
    return true;
}

// Calls keep exactly once per valid code point, in text order; the counting and flag-setting
// predicates below depend on that.
template <class Keep> std::string Filter(std::string_view text, Keep keep)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size())
    {
        const size_t start = pos;
        char32_t cp = 0;
        size_t length = 0;
        if (NextCodePoint(text, pos, cp, length) && keep(cp)) out.append(text.substr(start, length));
    }
    return out;
}

bool IsTypingSymbol(char32_t c)
{
    if (c >= 0x20 && c <= 0x2A) return true;
    switch (c)
    {
    case 0x2B:
    case 0x2D:
    case 0x2F:
    case 0x3A:
    case 0x3B:
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x40:
    case 0x5B:
    case 0x5C:
    case 0x5D:
    case 0x5E:
    case 0x60:
    case 0x7B:
    case 0x7C:
    case 0x7D:
    case 0x7E:
    case 0xB7:
    case 0xD7:
    case 0x2014:
    case 0x2015:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2022:
    case 0x2026:
    case 0x3001:
    case 0x300A:
    case 0x300B:
    case 0xFF01:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFFE5:
        return true;
    default:
        return false;
    }
}

// None of these are in the typing list, so they stay in a stored name and are ignored only while
// searching for blocked words.
bool IsSearchSeparator(char32_t c)
{
    return c == 0x2C || c == 0x2E || c == 0x3F || c == 0x5F || c == 0x3002 || c == 0xFF0C || c == 0xFF1F;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string LowerAscii(std::string text)
{
    // Works bytewise without harming other scripts, because every byte of a multi-byte UTF-8
    // sequence lies outside A to Z.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}
} // namespace

std::string RemoveTypingChars(std::string_view name)
{
    return Filter(name, [](char32_t c) { return !IsTypingSymbol(c); });
}

std::string PrepareForSearch(std::string_view name)
{
    // "B.a_D" becomes "bad".
    return Filter(LowerAscii(std::string(name)), [](char32_t c) { return !IsSearchSeparator(c); });
}

bool HasBlockedWord(std::string_view name, const std::vector<std::string>& words)
{
    const std::string prepared = PrepareForSearch(name);
    for (const std::string& word : words)
    {
        const std::string lower = LowerAscii(word);
        // An empty word would be found in every name, so it is skipped.
        if (!lower.empty() && prepared.find(lower) != std::string::npos) return true;
    }
    return false;
}

size_t CodePointCount(std::string_view name)
{
    size_t count = 0;
    size_t pos = 0;
    while (pos < name.size())
    {
        char32_t cp = 0;
        size_t length = 0;
        if (NextCodePoint(name, pos, cp, length)) ++count;
    }
    return count;
}

std::string FirstCodePoints(std::string_view name, size_t count)
{
    size_t kept = 0;
    return Filter(name, [&kept, count](char32_t) { return kept++ < count; });
}

std::string CheckedNickName(std::string_view name, const std::vector<std::string>& words)
{
    const std::string filtered = RemoveTypingChars(name);
    bool control = false;
    // Used only for the walk: the predicate keeps everything, records whether a control character
    // was seen, and the returned copy is discarded.
    Filter(filtered, [&control](char32_t c) { return control = control || IsControl(c), true; });
    // Length counts after filtering: 25 typed characters of which 6 are spaces leave 19 and pass;
    // exactly 20 also passes.
    if (filtered.empty() || control || CodePointCount(filtered) > MaxNickNameLength || HasBlockedWord(filtered, words))
        return {};
    return filtered;
}
} // namespace Orvik::LocalServer::NickNameRules
