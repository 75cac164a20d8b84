#include "ui/nav/UIDragEventPass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <cmath>
#include <vector>

namespace Orvik
{
using Platform::EventTriggerType;
using Platform::SceneObject;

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
    // Every receiver on the nearest object that takes the kind: a pager's scroll view moves
    // the pages and the pager beside it snaps them when the drag ends.
    for (SceneObject* o = Parent; o != nullptr; o = o->Parent())
    {
        std::vector<Platform::EventTrigger*> receivers;
        for (const auto& c : o->Components())
            if (auto* t = dynamic_cast<Platform::EventTrigger*>(c.get());
                t != nullptr && t != this && !t->IsDestroyed() && t->IsActiveAndEnabled() && t->Handles(kind))
                receivers.push_back(t);
        if (receivers.empty()) continue;
        for (Platform::EventTrigger* t : receivers)
            if (!t->IsDestroyed()) t->Notify(kind, data);
        return;
    }
}

} // namespace Orvik
