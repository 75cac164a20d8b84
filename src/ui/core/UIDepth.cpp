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
            if (isTest)
                mask->SetSortingOrder(order);
            else
                mask->SetFrontSortingOrder(order + 1);
            continue;
        }
        r->SetSortingOrder(order);
    }
}
} // namespace Orvik
