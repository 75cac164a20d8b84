#include "ui/nav/UIDragEventPass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/DragHandler.h"

#include <cmath>

namespace Orvik
{
using Platform::EventTriggerType;

void UIDragEventPass::OnNotify(EventTriggerType type, const Platform::PointerEventData& data)
{
    if (type == EventTriggerType::BeginDrag)
    {
        Parent = GetEngine().Find("_DramaScroll");
        m_ParentId = Parent ? Parent->Id() : Platform::SceneObjectId{};
        if (Parent == nullptr) return;
        const float dx = data.position.x - data.pressPosition.x, dy = data.position.y - data.pressPosition.y;
        m_BeginDragDirection = std::fabs(dx) > std::fabs(dy) ? Direction::Horizontal : Direction::Vertical;
        PassEvent(data, type);
    }
    else if (type == EventTriggerType::Drag || type == EventTriggerType::EndDrag)
        PassEvent(data, type);
}

void UIDragEventPass::PassEvent(const Platform::PointerEventData& data, EventTriggerType kind)
{
    // The strip may have gone since the drag began.
    Parent = GetEngine().Resolve(m_ParentId);
    if (Parent == nullptr || m_direction == m_BeginDragDirection) return;
    Platform::ExecuteEvents::ExecuteHierarchy(Parent, kind, data);
}

} // namespace Orvik
