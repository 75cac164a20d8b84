#include "ui/form/UGuiGroupHelper.h"

#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Orvik
{
void UGuiGroupHelper::Awake()
{
    m_CachedCanvas = Object()->GetOrAddComponent<Platform::Canvas>();
    Object()->GetOrAddComponent<Platform::GraphicRaycaster>();
}

void UGuiGroupHelper::Start()
{
    // Nested canvases of the stand-in always sort by their own order (the override is implied).
    m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
    Object()->GetOrAddComponent<Platform::RectTransform>()->Stretch();
}

void UGuiGroupHelper::SetDepth(int depth)
{
    m_Depth = depth;
    if (m_CachedCanvas != nullptr) m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}
} // namespace Orvik
