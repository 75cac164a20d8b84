#include "Caption.h"

#include <algorithm>
#include <string_view>

namespace ArtGen
{
namespace
{
// The code point starting at text[at] and its length in bytes (a bad byte counts as one).
std::pair<char32_t, size_t> CodePoint(const std::string& text, size_t at)
{
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(at);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (at + n > text.size()) n = 1;
    for (size_t i = 1; i < n; ++i)
        if ((b(at + i) & 0xC0) != 0x80) return {c, 1};
    if (n == 1) return {c, 1};
    char32_t cp = c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i)
        cp = cp << 6 | (b(at + i) & 0x3F);
    return {cp, n};
}

// Han, kana, Hangul, CJK punctuation and the full-width forms: a line may break on either side.
bool IsCjk(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// Punctuation that never starts a line, and the brackets that never end one.
bool NeverStartsLine(char32_t cp)
{
    static constexpr std::u32string_view marks = U"，。、！？：；）」』》〉】…・,.!?:;)";
    return marks.find(cp) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t cp)
{
    static constexpr std::u32string_view marks = U"（「『《〈【(";
    return marks.find(cp) != std::u32string_view::npos;
}

struct Break
{
    size_t end;   // the first line is text[0, end)
    size_t start; // the second line is text[start, ...)
    bool clause;  // right after a comma, colon, ... (where a reader pauses)
};

// Where a line may break: at a space (dropped), or between two characters either of which is
// CJK (nothing dropped). Latin words are never split.
std::vector<Break> Breaks(const std::string& text)
{
    std::vector<Break> out;
    char32_t before = 0;
    for (size_t at = 0; at < text.size();)
    {
        const auto [cp, n] = CodePoint(text, at);
        if (cp == U' ')
        {
            if (at > 0 && at + 1 < text.size()) out.push_back({at, at + 1, NeverStartsLine(before)});
        }
        else if (at > 0 && before != U' ' && (IsCjk(before) || IsCjk(cp)) && !NeverStartsLine(cp) &&
                 !NeverEndsLine(before))
            out.push_back({at, at, NeverStartsLine(before)});
        before = cp;
        at += n;
    }
    return out;
}
} // namespace

CaptionFit FitCaption(const std::string& text, double size, double maxWidth, double maxHeight,
                      const std::function<double(const std::string&, double)>& width)
{
    const double one = width(text, size);
    const double oneScale = one > maxWidth && one > 0 ? maxWidth / one : 1.0;
    if (oneScale >= 1.0 || maxHeight <= 0) return {{text}, size * oneScale};
    // The break that makes the wider of the two lines narrowest; a break after a clause wins
    // while its lines are at most a tenth wider.
    std::string first, second;
    double widest = 0.0, clauseWidest = 0.0;
    size_t best = std::string::npos, clause = std::string::npos;
    const std::vector<Break> breaks = Breaks(text);
    for (size_t i = 0; i < breaks.size(); ++i)
    {
        const double w =
            std::max(width(text.substr(0, breaks[i].end), size), width(text.substr(breaks[i].start), size));
        if (best == std::string::npos || w < widest)
        {
            widest = w;
            best = i;
        }
        if (breaks[i].clause && (clause == std::string::npos || w < clauseWidest))
        {
            clauseWidest = w;
            clause = i;
        }
    }
    if (clause != std::string::npos && clauseWidest <= widest * 1.1)
    {
        best = clause;
        widest = clauseWidest;
    }
    if (best != std::string::npos)
    {
        first = text.substr(0, breaks[best].end);
        second = text.substr(breaks[best].start);
    }
    if (first.empty() || second.empty()) return {{text}, size * oneScale};
    const double twoScale =
        std::min({1.0, widest > 0 ? maxWidth / widest : 1.0, maxHeight / (2.0 * CaptionLineHeight * size)});
    if (twoScale <= oneScale) return {{text}, size * oneScale};
    return {{first, second}, size * twoScale};
}
} // namespace ArtGen
