#pragma once
// A text label with rich-text tags and per-character mesh access. The source text may hold
// <b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N> (pixels) and their closing tags;
// anything else between angle brackets is shown as written. The label draws the text without
// tags; layout (character quads, baselines, bounds) is computed on every backend from the
// deterministic metrics of MeasureTextLayout, so what code reads back is the same headless.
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
    bool EnableAutoSizing() const { return m_AutoSizing; }
    void SetEnableAutoSizing(bool on) { m_AutoSizing = on; }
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

    std::string m_Source;
    std::vector<RichCharacterInfo> m_Characters;
    std::vector<RichMeshInfo> m_Meshes = std::vector<RichMeshInfo>(1);
    VertexGradient m_Gradient;
    Vector2 m_BoundsMin;
    Vector2 m_BoundsMax;
    float m_CharacterSpacing = 0.0f;
    int m_PushCount = 0;
    bool m_AutoSizing = false;
    bool m_GradientOn = false;
    bool m_Changed = true;
};

} // namespace Platform
