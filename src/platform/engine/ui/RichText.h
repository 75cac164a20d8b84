#pragma once
// A text label with rich-text tags and per-character mesh access. The source text may hold
// <b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N> (pixels) and their closing tags;
// anything else between angle brackets is shown as written. The label draws the text without
// tags; layout (character quads, baselines, bounds) follows the drawn font's glyph advances
// (IRenderer::CharacterAdvances), so a character laid out on its own stands where the drawn line
// has it; without a drawing backend the estimate of MeasureTextLayout stands in.
//
// Quads: four vertices per visible character in the order bottom-left, top-left, top-right,
// bottom-right, in the object's local space (pivot at the origin), one material (index 0).
// Code may move the vertices and push them back (UpdateVertexData); drawing keeps the plain
// label (placeholder art), so pushed vertices are recorded, not drawn.

#include "platform/engine/Math.h"
#include "platform/engine/Render.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct RichCharacterInfo
{
    std::string character;  // one UTF-8 character
    bool isVisible = false; // has a quad (not a space, tab or line break)
    int materialReferenceIndex = 0;
    int vertexIndex = 0; // first of its four vertices in the material's arrays (visible only)
    float baseLine = 0.0f;
    float pointSize = 0.0f;
    int lineNumber = 0;
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
};

struct RichMeshInfo
{
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
};

struct VertexGradient
{
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};

class RichText : public Clonable<RichText, TextLabel>
{
public:
    // The text with its tags; the drawn label text becomes the text without them.
    const std::string& RichSource() const { return m_Source; }
    void SetRichText(std::string text);
    // Extra advance per character in hundredths of an em.
    float CharacterSpacing() const { return m_CharacterSpacing; }
    void SetCharacterSpacing(float spacing);
    // Best fit: each layout picks the largest whole font size from FontSizeMax down to
    // FontSizeMin at which the text fits its rectangle (wrapped, when wrapping is on), and
    // makes it the label's font size, so the drawn label shrinks with it. Turning it on
    // without a maximum takes the current font size as the maximum.
    bool EnableAutoSizing() const { return m_AutoSizing; }
    void SetEnableAutoSizing(bool on);
    int FontSizeMin() const { return m_FontSizeMin; }
    void SetFontSizeMin(int size);
    int FontSizeMax() const { return m_FontSizeMax; }
    void SetFontSizeMax(int size);
    // Lines break at the rectangle's width where plain text breaks (LineBreak.h): after the last
    // space that fits, between CJK characters, never inside a kept word, or inside a word that is
    // wider than the whole line.
    bool EnableWordWrapping() const { return m_WordWrapping; }
    void SetEnableWordWrapping(bool on);
    int LineCount() const { return m_LineCount; }
    bool EnableVertexGradient() const { return m_GradientOn; }
    void SetEnableVertexGradient(bool on);
    const VertexGradient& ColorGradient() const { return m_Gradient; }
    void SetColorGradient(const VertexGradient& gradient);

    // Set by every change of text or layout property; cleared by a layout.
    bool HavePropertiesChanged() const { return m_Changed; }
    // Lays the text out now. An inactive object is skipped unless ignoreActiveState.
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);

    int CharacterCount() const { return static_cast<int>(m_Characters.size()); }
    const RichCharacterInfo& CharacterInfo(int index) const { return m_Characters.at(static_cast<size_t>(index)); }
    int MeshCount() const { return 1; }
    RichMeshInfo& MeshInfo(int material = 0) { return m_Meshes.at(static_cast<size_t>(material)); }
    // Horizontal and vertical extent of the visible quads (zero when there are none).
    Vector2 BoundsMin() const { return m_BoundsMin; }
    Vector2 BoundsMax() const { return m_BoundsMax; }
    // Pushes changed vertex positions (and colours) to the mesh.
    void UpdateVertexData() { ++m_PushCount; }
    int VertexPushCount() const { return m_PushCount; }
    // Sets the alpha of one visible character's four vertices.
    void SetCharacterAlpha(int index, float alpha);

    // The rich text cut after `visibleCount` characters, keeping every tag met on the way.
    static std::string TruncateVisible(std::string_view rich, int visibleCount);
    // The text with its recognised tags removed.
    static std::string StripTags(std::string_view rich);

private:
    void Layout();
    // Laid-out lines of the current glyphs at a base size: assigns the characters' line numbers
    // and returns each line's width.
    std::vector<float> BreakLines(float width);
    void MeasureGlyphs(float baseSize);
    // The drawn font's advance of each character of the label text at a whole pixel size.
    const std::vector<float>& FontAdvances(int pixelSize);
    int FitFontSize(float width, float height);
    // Re-lays a best-fit or wrapping label whose text or rectangle changed, once per frame.
    void LateUpdate() override;

    std::string m_Source;
    std::vector<RichCharacterInfo> m_Characters;
    std::vector<float> m_Advances; // per character, at the current base size
    std::vector<float> m_FontAdvances;
    std::string m_FontAdvanceText, m_FontAdvanceFont;
    int m_FontAdvanceSize = 0;
    Vector2 m_LaidOutSize{-1.0f, -1.0f};
    std::string m_LaidOutText;
    std::vector<RichMeshInfo> m_Meshes = std::vector<RichMeshInfo>(1);
    VertexGradient m_Gradient;
    Vector2 m_BoundsMin;
    Vector2 m_BoundsMax;
    float m_CharacterSpacing = 0.0f;
    int m_PushCount = 0;
    int m_FontSizeMin = 1;
    int m_FontSizeMax = 0; // 0: not set
    int m_LineCount = 0;
    bool m_AutoSizing = false;
    bool m_WordWrapping = false;
    bool m_GradientOn = false;
    bool m_Changed = true;
};

} // namespace Platform
