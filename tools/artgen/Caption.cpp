#include "Caption.h"

#include "platform/engine/LineBreak.h"

#include <algorithm>
#include <string_view>

namespace ArtGen
{
namespace
{
// The same rules as the game's wrapped text.
using Platform::LineBreakRules::CodePoint;
using Platform::LineBreakRules::IsCjk;
using Platform::LineBreakRules::NeverEndsLine;
using Platform::LineBreakRules::NeverStartsLine;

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
