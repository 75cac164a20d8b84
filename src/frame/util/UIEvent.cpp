/*
 * Keeps one callback per event kind and runs it with the owning object when that kind is notified.
 */
#include "frame/util/UIEvent.h"

#include "platform/engine/SceneObject.h"

namespace Orvik
{
UIEvent* UIEvent::Add(Platform::SceneObject* object)
{
    if (object == nullptr) return nullptr;
    return object->GetOrAddComponent<UIEvent>();
}

void UIEvent::AddFunction(Platform::EventTriggerType kind, KeyAction action)
{
    m_KeyActions[kind] = std::move(action);
}

void UIEvent::OnNotify(Platform::EventTriggerType kind, const Platform::PointerEventData&)
{
    auto it = m_KeyActions.find(kind);
    // An entry can hold an empty function, and calling one would throw std::bad_function_call.
    if (it == m_KeyActions.end() || !it->second) return;
    KeyAction action = it->second; // the callback may replace itself
    action(Object());
}

uint32_t UIEvent::HandledKinds() const
{
    uint32_t kinds = 0;
    for (const auto& [kind, action] : m_KeyActions)
        if (action) kinds |= KindBit(kind);
    return kinds;
}

void UIEvent::OnDestroy()
{
    for (auto& [kind, action] : m_KeyActions)
        action = nullptr;
    m_KeyActions.clear();
}
} // namespace Orvik
