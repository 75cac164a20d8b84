/*
 * Writes one sorting order either to an object's own canvas or to the renderers below it.
 * GiveOwnOrder prepares the object, stores the order in its UIDepth and calls Apply at once, so
 * the order holds before the component's Start repeats it.
 */
#include "ui/core/UIDepth.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Orvik
{
void UIDepth::Apply()
{
    Platform::SceneObject* object = Object();
    if (object == nullptr) return;
    if (isUI)
    {
        if (auto* canvas = object->GetComponent<Platform::Canvas>()) canvas->SetSortingOrder(order);
        return;
    }
    std::vector<Platform::Renderer*> renderers;
    object->GetComponentsInChildren(renderers);
    for (Platform::Renderer* r : renderers)
    {
        if (auto* mask = dynamic_cast<Platform::SpriteMask*>(r))
        {
            // Outside test mode a sprite mask gets its front bound, one above the order: 5 gives
            // 6. The continue keeps the plain order from being set as well.
            if (isTest)
                mask->SetSortingOrder(order);
            else
                mask->SetFrontSortingOrder(order + 1);
            continue;
        }
        r->SetSortingOrder(order);
    }
}

void UIDepth::GiveOwnOrder(Platform::SceneObject* object, int order, bool ui)
{
    if (object == nullptr) return;
    if (ui && object->GetComponent<Platform::Canvas>() == nullptr)
    {
        auto* canvas = object->AddComponent<Platform::Canvas>();
        // The search starts at the parent so that it can't find the canvas just added.
        if (Platform::SceneObject* parent = object->Parent())
            if (const auto* outer = parent->GetComponentInParent<Platform::Canvas>())
            {
                canvas->SetRenderMode(outer->RenderMode());
                canvas->SetReferenceResolution(outer->ReferenceResolution());
                canvas->SetMatchWidthOrHeight(outer->MatchWidthOrHeight());
            }
    }
    auto* depth = object->GetOrAddComponent<UIDepth>();
    depth->isUI = ui;
    depth->order = order;
    depth->Apply();
}
} // namespace Orvik
