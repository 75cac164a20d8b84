#pragma once
// Where wrapped text breaks its lines: at a space, or between two characters either of which is
// CJK, but never before closing punctuation ("。", "，", ...) nor after an opening bracket, nor
// inside a word of the kept-words list (Chinese has no spaces to say where "一小时" ends). A word
// alone wider than the line breaks between its characters, so no line runs past its box. A CJK
// paragraph never ends on one character alone: the line above hands it the rest of the clause,
// or one character more.
// One breaker (FindBreaks) places the breaks of plain text and of rich text alike.
// Header-only: the drawing backend, a library of its own, uses it as well.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{
namespace LineBreakRules
{
// Bytes of the UTF-8 sequence a lead byte starts (a bad lead byte counts as one).
inline size_t Utf8Length(unsigned char c)
{
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

// The code point starting at text[at] and its length in bytes (a bad byte counts as one).
inline std::pair<char32_t, size_t> CodePoint(const std::string& text, size_t at)
{
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(at);
    size_t n = Utf8Length(c);
    if (at + n > text.size()) n = 1;
    for (size_t i = 1; i < n; ++i)
        if ((b(at + i) & 0xC0) != 0x80) return {c, 1};
    if (n == 1) return {c, 1};
    char32_t cp = c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i)
        cp = cp << 6 | (b(at + i) & 0x3F);
    return {cp, n};
}

// Han, kana, Hangul, CJK punctuation and the full-width forms.
inline bool IsCjk(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

inline bool NeverStartsLine(char32_t cp)
{
    static constexpr std::u32string_view marks = U"，。、！？：；）」』》〉】〕］｝”’…・～,.!?:;)";
    return marks.find(cp) != std::u32string_view::npos;
}

inline bool NeverEndsLine(char32_t cp)
{
    static constexpr std::u32string_view marks = U"（「『《〈【〔［｛“‘(";
    return marks.find(cp) != std::u32string_view::npos;
}

inline bool EndsClause(char32_t cp)
{
    static constexpr std::u32string_view marks = U"，。、！？：；";
    return marks.find(cp) != std::u32string_view::npos;
}

// A line may break between `before` and `cp` (no space between them).
inline bool BreaksBetween(char32_t before, char32_t cp)
{
    return before != U' ' && cp != U' ' && (IsCjk(before) || IsCjk(cp)) && !NeverStartsLine(cp) &&
           !NeverEndsLine(before);
}

// The words no line breaks inside, each of two characters or more.
using KeptWords = std::vector<std::string>;

// The list the game ships (content "i18n/kept-words.txt", read at the engine's start); empty
// until then.
inline KeptWords& ShippedKeptWords()
{
    static KeptWords words;
    return words;
}

// The words of a kept-words file: one a line, "#" starting a comment line, blanks around a word
// ignored. A line that is not one word of two characters or more is refused (listed in refused,
// by line number) and skipped.
inline KeptWords ParseKeptWords(std::string_view text, std::vector<int>* refused = nullptr)
{
    KeptWords words;
    int number = 0;
    for (size_t start = 0; start <= text.size();)
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::string word(line);
        size_t characters = 0;
        bool spaced = false;
        for (size_t at = 0; at < word.size();)
        {
            const auto [cp, n] = CodePoint(word, at);
            spaced = spaced || cp == U' ' || cp == U'\t';
            ++characters;
            at += n;
        }
        if (spaced || characters < 2)
        {
            if (refused != nullptr) refused->push_back(number);
            continue;
        }
        words.push_back(word);
    }
    return words;
}

} // namespace LineBreakRules

// Layouts are made with the engine's text estimate: a line it fits in the width (its estimated
// width) keeps to one line even where the font's glyphs run wider. So does a line a little too
// wide for a box only one line high (lineHeight estimated), whose second line would fall outside
// it; the drawing squeezes such a line into the width.
inline bool KeptOnOneLine(const std::string& text, float estimate, float lineHeight, float width, float boxHeight,
                          float glyphWidth)
{
    if (text.find('\n') != std::string::npos) return false;
    if (estimate <= width) return true;
    return boxHeight > 0.0f && boxHeight < 2.0f * lineHeight && glyphWidth <= 1.25f * width;
}

namespace LineBreakRules
{
inline bool IsSpace(char32_t cp)
{
    return cp == U' ' || cp == U'\t';
}

// One line break: the line ends before text[end] and the next one starts at text[next] (next is
// end + 1 past a space or a newline the break takes, else end).
struct Break
{
    size_t end;
    size_t next;
};

// Where lines of at most `width` break in a text of code points; measure(from, to) is the drawn
// width of text[from, to) on one line. Every newline is a break; no break falls inside a kept
// word. The one breaker of plain and rich text.
inline std::vector<Break> FindBreaks(const std::u32string& text, float width,
                                     const std::function<float(size_t, size_t)>& measure, const KeptWords& kept)
{
    std::vector<Break> breaks;
    const bool wrap = width > 0.0f;
    std::vector<bool> inside(text.size() + 1, false);
    if (wrap)
        for (const std::string& word : kept)
        {
            std::u32string w;
            for (size_t at = 0; at < word.size();)
            {
                const auto [cp, n] = CodePoint(word, at);
                w += cp;
                at += n;
            }
            for (size_t at = w.empty() ? std::u32string::npos : text.find(w); at != std::u32string::npos;
                 at = text.find(w, at + 1))
                for (size_t i = at + 1; i < at + w.size(); ++i)
                    inside[i] = true;
        }
    const auto loneCharacter = [&](size_t from, size_t to)
    {
        int letters = 0;
        bool cjk = false;
        for (size_t at = from; at < to; ++at)
            if (!IsSpace(text[at]) && !NeverStartsLine(text[at]) && !NeverEndsLine(text[at]))
            {
                ++letters;
                cjk = IsCjk(text[at]);
            }
        return letters == 1 && cjk;
    };
    size_t lineStart = 0;
    // The last place the current line may end (breakEnd) and the next one start (breakNext).
    size_t breakEnd = std::string::npos, breakNext = 0;
    // Where the line above the current one starts, when it ended with no space.
    size_t aboveStart = std::string::npos;
    const auto breakAt = [&](size_t end, size_t next)
    {
        aboveStart = end == next ? lineStart : std::string::npos;
        breaks.push_back({end, next});
        lineStart = next;
        breakEnd = std::string::npos;
    };
    // A paragraph's last line of one character takes more of the line above: the rest of its
    // clause when a clause mark stands a few characters back, else the last character or two that
    // may break; only where the last line still fits.
    const auto endParagraph = [&](size_t end)
    {
        if (aboveStart == std::string::npos || !loneCharacter(lineStart, end)) return;
        const auto pull = [&](int reach, bool afterClause)
        {
            size_t at = lineStart;
            for (int moved = 0; moved < reach; ++moved)
            {
                --at;
                if (at <= aboveStart + 1) return false;
                const char32_t prior = text[at - 1];
                if (!BreaksBetween(prior, text[at]) || inside[at] || (afterClause && !EndsClause(prior))) continue;
                if (measure(at, end) > width) return false;
                breaks.back() = {at, at};
                lineStart = at;
                return true;
            }
            return false;
        };
        if (!pull(6, true)) pull(3, false);
    };
    char32_t before = 0;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char32_t cp = text[at];
        if (cp == U'\n')
        {
            if (wrap) endParagraph(at);
            breaks.push_back({at, at + 1});
            lineStart = at + 1;
            breakEnd = std::string::npos;
            aboveStart = std::string::npos;
            before = 0;
            continue;
        }
        if (!wrap) continue;
        if (at > lineStart)
        {
            if (IsSpace(cp))
            {
                breakEnd = at;
                breakNext = at + 1;
            }
            else if (BreaksBetween(before, cp) && !inside[at])
            {
                breakEnd = at;
                breakNext = at;
            }
        }
        if (!IsSpace(cp) && measure(lineStart, at + 1) > width)
        {
            if (breakEnd != std::string::npos && breakEnd > lineStart)
                breakAt(breakEnd, breakNext);
            else if (at > lineStart)
                // One word wider than the line: it breaks before the character that overflows.
                breakAt(at, at);
        }
        before = cp;
    }
    if (wrap) endParagraph(text.size());
    return breaks;
}
} // namespace LineBreakRules

// The text with a '\n' at each line break for lines of at most `width`; measure(text) is the
// drawn width of one line; no break falls inside a kept word. Existing newlines are kept.
inline std::string BreakLines(const std::string& text, float width,
                              const std::function<float(const std::string&)>& measure,
                              const LineBreakRules::KeptWords& kept = LineBreakRules::ShippedKeptWords())
{
    if (width <= 0.0f || text.empty()) return text;
    using namespace LineBreakRules;
    std::u32string points;
    std::vector<size_t> bytes; // where each code point starts in text, and the text's end
    for (size_t at = 0; at < text.size();)
    {
        const auto [cp, n] = CodePoint(text, at);
        points += cp;
        bytes.push_back(at);
        at += n;
    }
    bytes.push_back(text.size());
    const auto span = [&](size_t from, size_t to) { return text.substr(bytes[from], bytes[to] - bytes[from]); };
    std::string out;
    size_t lineStart = 0;
    for (const Break& b : FindBreaks(
             points, width, [&](size_t from, size_t to) { return measure(span(from, to)); }, kept))
    {
        out += span(lineStart, b.end);
        out += '\n';
        lineStart = b.next;
    }
    out += span(lineStart, points.size());
    return out;
}
} // namespace Platform
