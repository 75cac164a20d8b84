#pragma once
// Where wrapped text breaks its lines: at a space, or between two characters either of which is
// CJK, but never before closing punctuation ("。", "，", ...) nor after an opening bracket, nor
// inside a word of the kept-words list (Chinese has no spaces to say where "一小时" ends). A word
// alone wider than the line breaks between its characters, so no line runs past its box. A CJK
// paragraph never ends on one character alone: the line above hands it the rest of the clause,
// or one character more.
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

// Start of the code point that ends just before text[at].
inline size_t PreviousCodePoint(const std::string& text, size_t at)
{
    size_t from = at - 1;
    while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        --from;
    return from;
}

// text[from, to) holds one CJK character and nothing but brackets, marks and spaces besides.
inline bool IsLoneCharacter(const std::string& text, size_t from, size_t to)
{
    int letters = 0;
    bool cjk = false;
    for (size_t at = from; at < to;)
    {
        const auto [cp, n] = CodePoint(text, at);
        if (cp != U' ' && !NeverStartsLine(cp) && !NeverEndsLine(cp))
        {
            ++letters;
            cjk = IsCjk(cp);
        }
        at += n;
    }
    return letters == 1 && cjk;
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

// For each byte position of text: whether it lies inside a kept word (a break there would split it).
inline std::vector<bool> InsideKeptWords(const std::string& text, const KeptWords& words)
{
    std::vector<bool> inside(text.size() + 1, false);
    for (const std::string& word : words)
        for (size_t at = word.empty() ? std::string::npos : text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
            for (size_t i = at + 1; i < at + word.size(); ++i)
                inside[i] = true;
    return inside;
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

// The text with a '\n' at each line break for lines of at most `width`; measure(text) is the
// drawn width of one line; no break falls inside a kept word. Existing newlines are kept.
inline std::string BreakLines(const std::string& text, float width,
                              const std::function<float(const std::string&)>& measure,
                              const LineBreakRules::KeptWords& kept = LineBreakRules::ShippedKeptWords())
{
    if (width <= 0.0f || text.empty()) return text;
    using namespace LineBreakRules;
    const std::vector<bool> inside = InsideKeptWords(text, kept);
    std::string out;
    size_t lineStart = 0;
    // The last place the current line may end (breakEnd) and the next one start (breakNext).
    size_t breakEnd = std::string::npos, breakNext = 0;
    // The line above the current one, when it ended with no space: where it starts in text and
    // where its '\n' stands in out.
    size_t aboveStart = std::string::npos, aboveBreak = 0;
    char32_t before = 0;
    const auto breakAt = [&](size_t end, size_t next)
    {
        aboveStart = end == next ? lineStart : std::string::npos;
        out.append(text, lineStart, end - lineStart);
        aboveBreak = out.size();
        out += '\n';
        lineStart = next;
        breakEnd = std::string::npos;
    };
    // A paragraph's last line of one character takes more of the line above: the rest of its
    // clause when a clause mark stands a few characters back, else the last character or two that
    // may break; only where the last line still fits.
    const auto endParagraph = [&](size_t end)
    {
        if (aboveStart == std::string::npos || !IsLoneCharacter(text, lineStart, end)) return;
        const auto pull = [&](int reach, bool afterClause)
        {
            size_t at = lineStart;
            for (int moved = 0; moved < reach; ++moved)
            {
                at = PreviousCodePoint(text, at);
                if (at <= aboveStart || PreviousCodePoint(text, at) <= aboveStart) return false;
                const char32_t prior = CodePoint(text, PreviousCodePoint(text, at)).first;
                if (!BreaksBetween(prior, CodePoint(text, at).first) || inside[at] ||
                    (afterClause && !EndsClause(prior)))
                    continue;
                if (measure(text.substr(at, end - at)) > width) return false;
                out.resize(aboveBreak - (lineStart - at));
                out += '\n';
                lineStart = at;
                return true;
            }
            return false;
        };
        if (!pull(6, true)) pull(3, false);
    };
    for (size_t at = 0; at < text.size();)
    {
        const auto [cp, n] = CodePoint(text, at);
        if (cp == U'\n')
        {
            endParagraph(at);
            out.append(text, lineStart, at + 1 - lineStart);
            lineStart = at + 1;
            breakEnd = std::string::npos;
            aboveStart = std::string::npos;
            before = 0;
            at += 1;
            continue;
        }
        if (at > lineStart)
        {
            if (cp == U' ')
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
        if (cp != U' ' && measure(text.substr(lineStart, at + n - lineStart)) > width)
        {
            if (breakEnd != std::string::npos && breakEnd > lineStart)
                breakAt(breakEnd, breakNext);
            else if (at > lineStart)
                // One word wider than the line: it breaks before the character that overflows.
                breakAt(at, at);
        }
        before = cp;
        at += n;
    }
    endParagraph(text.size());
    out.append(text, lineStart, std::string::npos);
    return out;
}
} // namespace Platform
