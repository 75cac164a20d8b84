#pragma once
// One callback per pointer or drag notification of an interface element, without a
// component of its own for each screen. Callers use down, up, click, begin and end drag.

#include "platform/engine/EventTrigger.h"

#include <functional>
#include <map>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class UIEvent final : public Platform::Clonable<UIEvent, Platform::EventTrigger>
{
public:
    using KeyAction = std::function<void(Platform::SceneObject*)>;

    UIEvent() = default;
    // A copied element keeps its configured entries; the callbacks stay with the original.
    UIEvent(const UIEvent& other) : Clonable(other) {}

    // The object's UIEvent, added when it has none.
    static UIEvent* Add(Platform::SceneObject* object);
    // At most one callback per kind: a new one replaces the old.
    void AddFunction(Platform::EventTriggerType kind, KeyAction action);
    static bool IsChooseEnum(int value) { return value >= 0 && value < Platform::EventTriggerTypeCount; }
    size_t ActionCount() const { return m_KeyActions.size(); }

protected:
    void OnNotify(Platform::EventTriggerType kind, const Platform::PointerEventData& data) override;
    // The kinds with a callback: a tap on a row with a click callback still lets its list scroll.
    uint32_t HandledKinds() const override;
    void OnDestroy() override;

private:
    std::map<Platform::EventTriggerType, KeyAction> m_KeyActions;
};
} // namespace Orvik
