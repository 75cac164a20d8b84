#include "level/result/RewardPills.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Level::RewardPills
{
namespace
{
struct PillRects
{
    Platform::RectTransform* pill;
    Platform::RectTransform* icon;
    Platform::RectTransform* figure;
    Platform::TextLabel* label;
};

Platform::RectTransform* Rect(Platform::SceneObject* o)
{
    return o != nullptr ? o->GetComponent<Platform::RectTransform>() : nullptr;
}

// Moves the element across so its centre lands on the world x, keeping its height.
void PlaceAcross(Platform::RectTransform& element, float worldX)
{
    Platform::SceneObject& o = *element.Object();
    Platform::SceneObject* parent = o.Parent();
    const Platform::Vector3 now = o.Position();
    const Platform::Vector3 want{worldX, now.y, now.z};
    const float shift = parent != nullptr ? parent->InverseTransformPoint(want).x - parent->InverseTransformPoint(now).x
                                          : want.x - now.x;
    const Platform::Vector2 at = element.AnchoredPosition();
    element.SetAnchoredPosition({at.x + shift, at.y});
}

// The figure's width as it is drawn: in the drawing's own font at the size the screen draws it
// (its canvas units times the canvas's scale, rounded), back in canvas units. A box from the
// estimate per character is narrower than a wide digit ("3"), and the drawing would shrink the
// figure into it, a size below its neighbour's.
float FigureWidth(const PillRects& p)
{
    const Platform::TextLabel& label = *p.label;
    Platform::IRenderer* drawing = label.GetEngine().Renderer();
    if (drawing == nullptr || label.Text().empty()) return std::ceil(label.PreferredSize().x);
    const auto* canvas = label.Object()->GetComponentInParent<Platform::Canvas>();
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const int drawn = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.FontSize()) * scale)));
    return std::ceil(drawing->MeasureText(label.Text(), label.Font(), drawn).x / scale);
}
} // namespace

void Fit(const std::vector<RewardPill>& row)
{
    std::vector<PillRects> rects;
    for (const RewardPill& r : row)
    {
        PillRects p{Rect(r.pill), Rect(r.icon), Rect(r.figure),
                    r.figure != nullptr ? r.figure->GetComponent<Platform::TextLabel>() : nullptr};
        if (p.pill == nullptr || p.icon == nullptr || p.figure == nullptr || p.label == nullptr)
        {
            Platform::Log::Warning("won panel: a reward pill lacks its pill, icon or figure; it stays as laid out");
            continue;
        }
        rects.push_back(p);
    }
    if (rects.empty()) return;
    float width = 0.0f;
    for (const PillRects& p : rects)
        width = std::max(width, p.icon->Size().x + Spacing + FigureWidth(p) + 2 * Margin);
    const float span = static_cast<float>(rects.size()) * width + static_cast<float>(rects.size() - 1) * RowGap;
    for (size_t i = 0; i < rects.size(); ++i)
    {
        const PillRects& p = rects[i];
        const float height = p.pill->SizeDelta().y;
        p.pill->SetSizeDelta({width, height});
        p.pill->SetAnchoredPosition(
            {-span / 2 + width / 2 + static_cast<float>(i) * (width + RowGap), p.pill->AnchoredPosition().y});
        // The figure's box is as wide as its text, just right of the icon; the two stand centred.
        const float iconWidth = p.icon->Size().x;
        const float figure = FigureWidth(p);
        p.figure->SetSizeDelta({figure, p.figure->SizeDelta().y});
        p.figure->SetAnchoredPosition({iconWidth / 2 + Spacing + figure / 2, p.figure->AnchoredPosition().y});
        const float content = iconWidth + (figure > 0 ? Spacing + figure : 0.0f);
        const Platform::Vector3 left = p.pill->Object()->TransformPoint({-content / 2 + iconWidth / 2, 0, 0});
        PlaceAcross(*p.icon, left.x);
    }
}

RewardPill PillOf(const Platform::SceneObject* panel, const char* pillPath, const Platform::Component* icon,
                  const Platform::Component* figure)
{
    return {panel != nullptr ? panel->Find(pillPath) : nullptr, icon != nullptr ? icon->Object() : nullptr,
            figure != nullptr ? figure->Object() : nullptr};
}

} // namespace Orvik::Level::RewardPills
