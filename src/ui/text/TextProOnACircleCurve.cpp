/*
 * Bends a text onto a circle by moving the corners of its character quads. Awake chooses who
 * drives it: under a canvas a hook called before rendering, otherwise LateUpdate. UpdateCurve
 * rebuilds the flat mesh before bending, so repeated calls do not add up. Under a canvas the hook
 * is dropped after the first bend, and later changes need a direct call.
 */
#include "ui/text/TextProOnACircleCurve.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/RichText.h"
#include "ui/tween/Line2CirArcTransformator.h"

#include <cmath>

namespace Orvik
{
using Platform::Vector2;
using Platform::Vector3;

TextProOnACircleCurve::~TextProOnACircleCurve()
{
    // The hook captures this object, so it must not outlive it.
    Unhook();
}

void TextProOnACircleCurve::Awake()
{
    m_TextComponent = Object()->GetComponent<Platform::RichText>();
    if (m_TextComponent && Object()->GetComponentInParent<Platform::Canvas>())
    {
        _isUgui = true;
        m_HookId = Platform::CanvasUpdateRegistry::AddWillRenderCanvases([this] { UpdateCurve(); });
        return;
    }
    _isRemove = true;
}

void TextProOnACircleCurve::LateUpdate()
{
    if (m_TextComponent == nullptr || _isUgui) return;
    // Rebuilding is costly, so it runs only on request or after the text's properties changed.
    if (_isEnable || m_TextComponent->HavePropertiesChanged()) UpdateCurve();
}

void TextProOnACircleCurve::OnDestroy()
{
    if (!_isRemove) Unhook();
}

void TextProOnACircleCurve::Unhook()
{
    // 0 means no hook, which lets OnDestroy, the destructor and UpdateCurve all call this in any
    // order.
    if (m_HookId != 0) Platform::CanvasUpdateRegistry::RemoveWillRenderCanvases(m_HookId);
    m_HookId = 0;
}

void TextProOnACircleCurve::UpdateCurve()
{
    Platform::RichText* text = m_TextComponent;
    if (text == nullptr) return;
    text->ForceMeshUpdate(true, false);
    // Returns before the hook is removed, so an empty text is tried again at the next render.
    if (text->CharacterCount() == 0) return;
    const float minX = text->BoundsMin().x, maxX = text->BoundsMax().x;
    // Upwards the centre lies below the line, downwards above it, with the two ends swapped.
    const Vector2 o = isUp ? Vector2{0, -radius} : Vector2{0, radius};
    const Line2CirArcTransformator arc(isUp ? Vector2{minX, 0} : Vector2{maxX, 0},
                                       isUp ? Vector2{maxX, 0} : Vector2{minX, 0}, o, {0, 0});
    // A degenerate arc has no finite points: the text stays straight.
    if (!arc.IsDegenerate())
    {
        auto& vertices = text->MeshInfo(0).vertices;
        for (int i = 0; i < text->CharacterCount(); ++i)
        {
            const Platform::RichCharacterInfo& info = text->CharacterInfo(i);
            if (!info.isVisible || info.vertexIndex + 3 >= static_cast<int>(vertices.size())) continue;
            Vector3* v = &vertices[static_cast<size_t>(info.vertexIndex)];
            const Vector3 offset{(v[0].x + v[2].x) / 2.0f, isUp ? info.baseLine : -info.baseLine, 0.0f};
            for (int k = 0; k < 4; ++k)
                v[k] = v[k] - offset;
            const Vector2 p = arc.MapLinePoint({offset.x, offset.y});
            // Downwards with radius 100 the centre is (0, 100), so the point (0, 0) gives -90 + 90
            // = 0 and stays upright.
            const float angle = std::atan2(p.y - o.y, p.x - o.x) * 57.29578f + (isUp ? -90.0f : 90.0f);
            const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(angle, Vector3::Forward());
            for (int k = 0; k < 4; ++k)
                v[k] = turn * v[k] + Vector3{p.x, p.y, 0.0f};
        }
    }
    // Also needed for a straight text, whose mesh was rebuilt above.
    text->UpdateVertexData();
    if (_isUgui)
    {
        Unhook();
        _isRemove = true;
    }
    _isEnable = false;
}

} // namespace Orvik
