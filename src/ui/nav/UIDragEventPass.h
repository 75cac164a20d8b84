#pragma once
// A drag relay on items inside the cutscene strip: a drag across the item's own direction is
// handed to the receivers of the nearest object at or above the strip named "_DramaScroll"
// (looked up at every drag begin); a drag along it is not relayed.

#include "platform/engine/EventTrigger.h"
#include "platform/engine/SceneObjectId.h"

namespace Orvik
{

class UIDragEventPass : public Platform::Clonable<UIDragEventPass, Platform::EventTrigger>
{
public:
    enum class Direction : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };
    Direction m_direction = Direction::Horizontal;

    void PassEvent(const Platform::PointerEventData& data, Platform::EventTriggerType kind);

protected:
    void OnNotify(Platform::EventTriggerType type, const Platform::PointerEventData& data) override;
    // Drags only: taps stay with the items.
    uint32_t HandledKinds() const override
    {
        return KindBit(Platform::EventTriggerType::BeginDrag) | KindBit(Platform::EventTriggerType::Drag) |
               KindBit(Platform::EventTriggerType::EndDrag);
    }

private:
    Platform::SceneObject* Parent = nullptr; // found at each drag begin; valid for that drag
    Platform::SceneObjectId m_ParentId;
    Direction m_BeginDragDirection = Direction::Horizontal;
};

} // namespace Orvik
