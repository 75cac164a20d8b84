/*
 * Turns a label's tagged source into styled characters, lines and a mesh with one quad per visible
 * character. Walk splits the source into tags and characters for stripping, truncating, measuring
 * and layout alike, so they agree on what a character is. ForceMeshUpdate reconciles the source
 * with the plain label's text; Layout then collects characters, fits the font size if asked,
 * measures, breaks lines and places quads. m_Characters and m_Advances run in parallel and must
 * come from the same source. Setters mark a change, which LateUpdate picks up while auto sizing or
 * wrapping is on.
 */
#include "platform/engine/ui/RichText.h"

#include "platform/engine/Engine.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace Platform
{
namespace
{
// Metrics as fractions of the font size: line height and the quad's extent below and above
// the baseline.
constexpr float LineHeight = 1.2f;
// At size 20 a quad reaches from 4 below the baseline to 15 above it, which fits in the line
// height of 24.
constexpr float Descent = 0.2f;
constexpr float Ascent = 0.75f;

// Accepts a hex value with six or eight digits or one of the names below, either of them
// optionally in double quotes. An empty result makes the caller treat the whole tag as plain text.
std::optional<Color> ParseColor(std::string_view v)
{
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9))
    {
        float c[4] = {1, 1, 1, 1};
        // The digits of a pair sit at i + 1 because of the leading '#'. "#FF8000" gives 1, 0.502
        // and 0, and alpha keeps its preset 1 as there is no fourth pair.
        for (size_t i = 0; i + 1 < v.size(); i += 2)
        {
            const std::string byte(v.substr(i + 1, 2));
            char* end = nullptr;
            const long b = std::strtol(byte.c_str(), &end, 16);
            if (end != byte.c_str() + 2) return std::nullopt;
            c[i / 2] = static_cast<float>(b) / 255.0f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    static const std::pair<std::string_view, Color> named[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    // Names must match exactly, lower case included.
    for (const auto& [name, color] : named)
        if (v == name) return color;
    return std::nullopt;
}

// The style in force at one point of the walk. The last entry of a stack is the innermost open
// tag, and an empty stack means the label's own colour or size; bold and italic need just a
// nesting depth.
struct Style
{
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies a recognised tag to the style; false leaves the text as written.
bool ApplyTag(std::string_view tag, Style* style)
{
    const bool closing = !tag.empty() && tag.front() == '/';
    const std::string_view body = closing ? tag.substr(1) : tag;
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (name == "b" || name == "i")
    {
        if (!value.empty()) return false;
        // A null style is a dry run: Walk uses it to ask whether the text is a tag before handing
        // it to a callback that applies it.
        if (style)
        {
            int& depth = name == "b" ? style->bold : style->italic;
            // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
            depth = closing ? std::max(0, depth - 1) : depth + 1;
        }
        return true;
    }
    if (name == "color")
    {
        if (closing)
        {
            if (style && !style->colors.empty()) style->colors.pop_back();
            // A closing tag with a value, such as "/color=red", is refused and stays in the text.
            return value.empty();
        }
        const auto c = ParseColor(value);
        if (!c) return false;
        if (style) style->colors.push_back(*c);
        return true;
    }
    if (name == "size")
    {
        if (closing)
        {
            if (style && !style->sizes.empty()) style->sizes.pop_back();
            return value.empty();
        }
        const std::string v(value);
        char* end = nullptr;
        const float px = std::strtof(v.c_str(), &end);
        // The number must use up the whole value, so "50%" is refused. Writing the test as !(px >
        // 0) also turns away NaN, which px <= 0 would let through.
        if (v.empty() || end != v.c_str() + v.size() || !(px > 0.0f)) return false;
        if (style) style->sizes.push_back(px);
        return true;
    }
    return false;
}

// Walks the rich text: calls onTag for recognised tags and onChar for each shown character.
template <typename OnTag, typename OnChar> void Walk(std::string_view rich, OnTag onTag, OnChar onChar)
{
    for (size_t i = 0; i < rich.size();)
    {
        if (rich[i] == '<')
        {
            // When the stretch up to the next '>' is no tag, just the '<' is shown and the scan
            // goes on right after it. In "<x<b>" the first try sees "x<b" and fails, so '<' and
            // 'x' are shown and "<b>" is still recognised.
            const size_t close = rich.find('>', i + 1);
            if (close != std::string_view::npos && ApplyTag(rich.substr(i + 1, close - i - 1), nullptr))
            {
                onTag(rich.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        // A character cut off at the end of the text is passed on short. Utf8Length has to give at
        // least 1, or the loop would not advance.
        const size_t len = std::min(LineBreakRules::Utf8Length(static_cast<unsigned char>(rich[i])), rich.size() - i);
        onChar(rich.substr(i, len));
        i += len;
    }
}
} // namespace

std::string RichText::StripTags(std::string_view rich)
{
    std::string out;
    Walk(
        rich, [](std::string_view) {}, [&](std::string_view c) { out.append(c); });
    return out;
}

// Tags behind the cut are kept so that opened ones are still closed: "<b>abc</b>" cut to 2 gives
// "<b>ab</b>". Spaces and line breaks count as characters, and a count of 0 or less leaves the
// tags alone.
std::string RichText::TruncateVisible(std::string_view rich, int visibleCount)
{
    std::string out;
    int shown = 0;
    Walk(
        rich, [&](std::string_view tag) { out.append(tag); },
        [&](std::string_view c)
        {
            if (shown < visibleCount) out.append(c);
            ++shown;
        });
    return out;
}

// The plain label receives the text without tags, which is what ForceMeshUpdate later compares to
// notice a text set past this method.
void RichText::SetRichText(std::string text)
{
    m_Source = std::move(text);
    SetText(StripTags(m_Source));
    m_Changed = true;
}

void RichText::SetCharacterSpacing(float spacing)
{
    m_CharacterSpacing = spacing;
    m_Changed = true;
}

void RichText::SetEnableVertexGradient(bool on)
{
    m_GradientOn = on;
    m_Changed = true;
}

void RichText::SetColorGradient(const VertexGradient& gradient)
{
    m_Gradient = gradient;
    m_Changed = true;
}

void RichText::ForceMeshUpdate(bool ignoreActiveState, bool /*forceTextReparsing*/)
{
    // Returning here leaves m_Changed set, so the pending layout is not lost while the object is
    // inactive.
    if (!ignoreActiveState && Object() && !Object()->ActiveInHierarchy()) return;
    // Text set through the plain label replaces the rich source.
    if (StripTags(m_Source) != Text()) m_Source = Text();
    Layout();
    m_Changed = false;
}

// Changes the built mesh in place, so the next Layout overwrites it with the characters' own
// colours. Invisible characters own no vertices and are skipped.
void RichText::SetCharacterAlpha(int index, float alpha)
{
    if (index < 0 || index >= CharacterCount()) return;
    const RichCharacterInfo& info = m_Characters[static_cast<size_t>(index)];
    if (!info.isVisible) return;
    auto& colors = m_Meshes[0].colors;
    for (int k = 0; k < 4; ++k)
        if (static_cast<size_t>(info.vertexIndex + k) < colors.size()) colors[info.vertexIndex + k].a = alpha;
}

void RichText::SetEnableAutoSizing(bool on)
{
    // Layout overwrites the font size with the fitted one. Without a remembered maximum, each fit
    // would start from the last result, and the text could shrink but not grow back.
    if (on && m_FontSizeMax <= 0) m_FontSizeMax = FontSize();
    m_AutoSizing = on;
    m_Changed = true;
}

void RichText::SetFontSizeMin(int size)
{
    m_FontSizeMin = std::max(1, size);
    m_Changed = true;
}

void RichText::SetFontSizeMax(int size)
{
    m_FontSizeMax = std::max(1, size);
    m_Changed = true;
}

void RichText::SetEnableWordWrapping(bool on)
{
    m_WordWrapping = on;
    m_Changed = true;
}

void RichText::LateUpdate()
{
    if (!m_AutoSizing && !m_WordWrapping) return;
    const RectTransform* rect = Object()->GetComponent<RectTransform>();
    const Rect r = rect ? rect->GetRect() : Rect{0.0f, 0.0f, 0.0f, 0.0f};
    // Besides marked changes, a resized rectangle or a text set through the plain label calls for
    // a new layout; both are compared with what Layout recorded.
    if (!m_Changed && r.width == m_LaidOutSize.x && r.height == m_LaidOutSize.y && m_LaidOutText == Text()) return;
    ForceMeshUpdate();
}

// Keeps a single result, so the returned reference sees its contents replaced when a call with
// another text, font or size follows.
const std::vector<float>& RichText::FontAdvances(int pixelSize)
{
    // Asked of the drawing backend once per text, font and size: best fit measures many sizes.
    if (m_FontAdvanceSize == pixelSize && m_FontAdvanceText == Text() && m_FontAdvanceFont == Font())
        return m_FontAdvances;
    m_FontAdvanceSize = pixelSize;
    m_FontAdvanceText = Text();
    m_FontAdvanceFont = Font();
    IRenderer* renderer = Object() != nullptr ? GetEngine().Renderer() : nullptr;
    m_FontAdvances = renderer != nullptr ? renderer->CharacterAdvances(Text(), Font(), pixelSize)
                                         : EstimatedAdvances(Text(), pixelSize);
    return m_FontAdvances;
}

// Fills m_Advances with one entry per walked character, newlines included, in the order of
// m_Characters. Walk hands tags over with their brackets, which are cut off before ApplyTag.
void RichText::MeasureGlyphs(float baseSize)
{
    m_Advances.clear();
    // The glyphs' own advances at the base size, scaled for characters of another size; the
    // estimate where they do not line up with the characters walked.
    const int pixels = std::max(1, static_cast<int>(std::lround(baseSize)));
    const std::vector<float>& measured = FontAdvances(pixels);
    size_t index = 0;
    Style style;
    Walk(
        m_Source, [&](std::string_view tag) { ApplyTag(tag.substr(1, tag.size() - 2), &style); },
        [&](std::string_view c)
        {
            const float size = style.sizes.empty() ? baseSize : style.sizes.back();
            float advance = 0.0f;
            if (c != "\n")
            {
                // With a base size of 20, a glyph measured at 10 takes 10 / 20 * 40 = 20 inside a
                // size 40 tag.
                const float glyph = index < measured.size() ? measured[index] / static_cast<float>(pixels) * size
                                                            : MeasureTextLayout(c, 1).x * size;
                // Spacing is in hundredths of the character's size: 5 at size 20 adds 1 unit.
                advance = glyph + m_CharacterSpacing * size / 100.0f;
            }
            // Newlines are counted too, so the measured list has to hold an entry for them to line
            // up.
            ++index;
            m_Advances.push_back(advance);
        });
    if (index != measured.size())
    {
        // A text whose characters the backend split otherwise: every advance estimated.
        m_Advances.clear();
        style = Style();
        Walk(
            m_Source, [&](std::string_view tag) { ApplyTag(tag.substr(1, tag.size() - 2), &style); },
            [&](std::string_view c)
            {
                const float size = style.sizes.empty() ? baseSize : style.sizes.back();
                m_Advances.push_back(c == "\n" ? 0.0f
                                               : MeasureTextLayout(c, 1).x * size + m_CharacterSpacing * size / 100.0f);
            });
    }
}

// Writes each character's line number and returns the line widths. m_Characters and m_Advances
// must already be filled for the current source, as both are read by the same index.
std::vector<float> RichText::BreakLines(float width)
{
    // The plain text's breaker on the characters and their advances, so a rich label breaks where
    // a plain one would.
    std::u32string points;
    points.reserve(m_Characters.size());
    // One code point per character keeps the break positions usable as indices into m_Characters.
    for (const RichCharacterInfo& info : m_Characters)
        points += info.character.empty() ? U'\0' : LineBreakRules::CodePoint(info.character, 0).first;
    const auto sum = [&](size_t from, size_t to)
    {
        float w = 0.0f;
        for (size_t k = from; k < to; ++k)
            w += m_Advances[k];
        return w;
    };
    // The small margin keeps a line that fits exactly from wrapping through rounding; FitFontSize
    // allows the same. Zero stands for no wrapping.
    const float wrapWidth = m_WordWrapping && width > 0.0f ? width + 0.001f : 0.0f;
    std::vector<LineBreakRules::Break> breaks =
        LineBreakRules::FindBreaks(points, wrapWidth, sum, LineBreakRules::ShippedKeptWords());
    // Closes the last line. It also guarantees at least one line for an empty text, which
    // FitFontSize relies on when it dereferences the widest.
    breaks.push_back({points.size(), points.size()});
    std::vector<float> lineWidths;
    size_t lineStart = 0;
    for (const LineBreakRules::Break& b : breaks)
    {
        // Spaces a wrapped line ends with hang past the edge: they are not part of its width.
        size_t end = b.end;
        // Lines ended by a newline and the last line keep their trailing spaces in the width. For
        // "ab cd" broken with end and next at 3, end moves back to 2 and the width covers "ab".
        if (b.end < points.size() && points[b.end] != U'\n')
            while (end > lineStart && LineBreakRules::IsSpace(points[end - 1]))
                --end;
        // Runs to next rather than end, so the spaces or newline at a break also get the number of
        // the line they close.
        for (size_t k = lineStart; k < b.next; ++k)
            m_Characters[k].lineNumber = static_cast<int>(lineWidths.size());
        lineWidths.push_back(sum(lineStart, end));
        lineStart = b.next;
    }
    return lineWidths;
}

// Tries whole sizes from the largest down and returns the first that fits; the smallest is
// returned untested. A side of 0 or less sets no limit. With height 50 and two lines, size 21
// needs 50.4 and fails, while 20 needs 48 and fits. Each try overwrites m_Advances and the line
// numbers, so Layout has to measure again afterwards.
int RichText::FitFontSize(float width, float height)
{
    const int high = std::max(m_FontSizeMax > 0 ? m_FontSizeMax : FontSize(), 1);
    const int low = std::min(std::max(m_FontSizeMin, 1), high);
    for (int size = high; size > low; --size)
    {
        MeasureGlyphs(static_cast<float>(size));
        const std::vector<float> lines = BreakLines(width);
        const float widest = *std::max_element(lines.begin(), lines.end());
        const float tall = LineHeight * static_cast<float>(size) * static_cast<float>(lines.size());
        if ((width <= 0.0f || widest <= width + 0.001f) && (height <= 0.0f || tall <= height + 0.001f)) return size;
    }
    return low;
}

void RichText::Layout()
{
    m_Characters.clear();
    RichMeshInfo& mesh = m_Meshes[0];
    mesh.vertices.clear();
    mesh.colors.clear();

    // First pass: characters with their styles.
    Style style;
    Walk(
        m_Source, [&](std::string_view tag) { ApplyTag(tag.substr(1, tag.size() - 2), &style); },
        [&](std::string_view c)
        {
            RichCharacterInfo info;
            info.character = std::string(c);
            info.color = style.colors.empty() ? GetColor() : style.colors.back();
            info.bold = style.bold > 0;
            info.italic = style.italic > 0;
            info.pointSize = style.sizes.empty() ? -1.0f : style.sizes.back(); // -1: the base size
            info.isVisible = !(c == " " || c == "\t" || c == "\n" || c == "\r");
            m_Characters.push_back(std::move(info));
        });

    const RectTransform* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    const Rect r = rect ? rect->GetRect() : Rect{0.0f, 0.0f, 0.0f, 0.0f};
    // The characters must exist by now, since fitting breaks them into lines, and the base size is
    // read just after because this may change it.
    if (m_AutoSizing && rect) SetFontSize(FitFontSize(r.width, r.height));
    const float baseSize = static_cast<float>(FontSize());
    // Characters without a size tag wait for their size until here, as fitting may have changed
    // the base.
    for (RichCharacterInfo& info : m_Characters)
        if (info.pointSize < 0.0f) info.pointSize = baseSize;
    // Second pass: advances and lines.
    MeasureGlyphs(baseSize);
    const std::vector<float> lineWidths = BreakLines(rect ? r.width : 0.0f);
    m_LineCount = static_cast<int>(lineWidths.size());
    m_LaidOutSize = {r.width, r.height};
    m_LaidOutText = Text();

    // Block placement inside the rectangle (or around the pivot without one).
    const float lineHeight = LineHeight * baseSize;
    // The lines' baselines are spread evenly around the rectangle's middle: one line sits on it,
    // so a text centred on its pivot has its baseline at y = 0 (what curved texts bend around).
    const float firstBaseline = r.y + r.height * 0.5f + 0.5f * lineHeight * static_cast<float>(lineWidths.size() - 1);
    auto lineStart = [&](int line)
    {
        const float w = lineWidths[static_cast<size_t>(line)];
        switch (Alignment())
        {
        case TextAlignment::Left:
            return r.x;
        case TextAlignment::Right:
            return r.x + r.width - w;
        case TextAlignment::Center:
            break;
        }
        return r.x + (r.width - w) * 0.5f;
    };

    float x = 0.0f;
    // Matches no line number, so the first character sets x to its line's start.
    int line = -1;
    bool any = false;
    m_BoundsMin = m_BoundsMax = {0.0f, 0.0f};
    for (size_t i = 0; i < m_Characters.size(); ++i)
    {
        RichCharacterInfo& info = m_Characters[i];
        if (info.lineNumber != line)
        {
            line = info.lineNumber;
            x = lineStart(line);
        }
        const float size = m_Characters[i].pointSize;
        // Baselines step down by the base line height whatever sizes the tags set: three lines at
        // size 20 around a middle of 0 lie at 24, 0 and -24.
        info.baseLine = firstBaseline - lineHeight * static_cast<float>(line);
        if (info.isVisible)
        {
            const float x0 = x, x1 = x + m_Advances[i];
            const float y0 = info.baseLine - Descent * size, y1 = info.baseLine + Ascent * size;
            // Not four times the character's index, since invisible characters add no quad: in "a
            // b" the b is character 2 but starts at vertex 4.
            info.vertexIndex = static_cast<int>(mesh.vertices.size());
            // The corners run bottom left, top left, top right, bottom right; the gradient colours
            // below must keep this order.
            mesh.vertices.insert(mesh.vertices.end(),
                                 {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}});
            if (m_GradientOn)
            {
                auto tint = [&](Color g) {
                    // The gradient multiplies the character's colour, so a white corner leaves a
                    // colour tag unchanged.
                    return Color{g.r * info.color.r, g.g * info.color.g, g.b * info.color.b, g.a * info.color.a};
                };
                mesh.colors.insert(mesh.colors.end(), {tint(m_Gradient.bottomLeft), tint(m_Gradient.topLeft),
                                                       tint(m_Gradient.topRight), tint(m_Gradient.bottomRight)});
            }
            else
                mesh.colors.insert(mesh.colors.end(), 4, info.color);
            // Starting from the first quad keeps the origin out of the bounds when the text lies
            // away from it.
            if (!any) m_BoundsMin = m_BoundsMax = {x0, y0};
            any = true;
            m_BoundsMin = {std::min(m_BoundsMin.x, x0), std::min(m_BoundsMin.y, y0)};
            m_BoundsMax = {std::max(m_BoundsMax.x, x1), std::max(m_BoundsMax.y, y1)};
        }
        // Invisible characters move x as well, which is what makes spaces show as gaps.
        x += m_Advances[i];
    }
}

} // namespace Platform
