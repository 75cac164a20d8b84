#include "platform/engine/PoseBounds.h"

#include "platform/engine/Motion.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform
{
std::optional<PoseBox> PoseBounds(const SkeletonAnimation& skeleton)
{
    const SceneObject* o = skeleton.Object();
    if (o == nullptr || skeleton.Data() == nullptr) return std::nullopt;
    thread_local std::vector<MotionPart> parts;
    parts.clear();
    skeleton.Pose(parts);
    // A figure's parts are layers of its one canvas; a part off its bone turns about its joint
    // and carries the canvas round with it. The figure's footprint is the canvas where the parts
    // centred on their bones hold it, so a swinging arm does not widen it.
    thread_local std::vector<const std::string*> turning;
    turning.clear();
    bool centred = false;
    for (const SkeletonSlot& slot : skeleton.Data()->slots)
    {
        if (slot.art.size() <= TemplatePartArt.size() ||
            slot.art.compare(0, TemplatePartArt.size(), TemplatePartArt) != 0)
            continue;
        if (slot.x != 0.0f || slot.y != 0.0f)
            turning.push_back(&slot.art);
        else
            centred = true;
    }
    if (!centred) turning.clear();
    std::optional<float> x0, y0, x1, y1;
    for (const MotionPart& part : parts)
    {
        if (part.size.x <= 0.0f || part.size.y <= 0.0f) continue;
        if (std::find(turning.begin(), turning.end(), part.art) != turning.end()) continue;
        const float hw = std::fabs(part.size.x * part.scale.x) * 0.5f,
                    hh = std::fabs(part.size.y * part.scale.y) * 0.5f;
        x0 = std::min(x0.value_or(part.at.x - hw), part.at.x - hw);
        y0 = std::min(y0.value_or(part.at.y - hh), part.at.y - hh);
        x1 = std::max(x1.value_or(part.at.x + hw), part.at.x + hw);
        y1 = std::max(y1.value_or(part.at.y + hh), part.at.y + hh);
    }
    if (!x0) return std::nullopt;
    // Skeleton pixels are object units under a screen canvas, a hundredth of one in the world
    // (as for its bones).
    const Canvas* canvas = o->GetComponentInParent<Canvas>();
    const float k = canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace ? 1.0f : 0.01f;
    return PoseBox{o->TransformPoint({*x0 * k, *y0 * k, 0.0f}), o->TransformPoint({*x1 * k, *y1 * k, 0.0f})};
}
} // namespace Platform
