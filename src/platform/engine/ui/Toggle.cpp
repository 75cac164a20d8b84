/*
 * A toggle and its group hold plain pointers to each other, and each destructor clears the other
 * side's. Clicks and code reach SetIsOn, which may refuse the change; Notify then stores the
 * state, has the group switch the others off and runs the listeners.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Platform
{

Toggle::~Toggle()
{
    if (m_Group) m_Group->Leave(*this);
}

void Toggle::SetIsOn(bool on)
{
    if (on == m_IsOn) return;
    // A group that must keep one on refuses to switch its last one off.
    if (!on && m_Group && !m_Group->AllowSwitchOff() && !m_Group->AnyTogglesOnExcept(*this)) return;
    Notify(on);
}

// Applies a change without asking the group. The state is set before the others go off, so their
// listeners already find this toggle on: pressing B while A is on runs A's listeners with false,
// then B's with true.
void Toggle::Notify(bool on)
{
    m_IsOn = on;
    if (on && m_Group) m_Group->TurnOthersOff(*this);
    // A copy: a listener may add listeners or destroy the toggle.
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& l : listeners)
        if (l) l(on);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (group == m_Group) return;
    if (m_Group) m_Group->Leave(*this);
    m_Group = group;
    if (m_Group)
    {
        m_Group->Join(*this);
        // A toggle that joins while on wins over the members; its own listeners do not run, as its
        // state stays the same.
        if (m_IsOn) m_Group->TurnOthersOff(*this);
    }
}

void Toggle::Press()
{
    // These checks bind the pointer only; code calling SetIsOn is not held by them.
    if (!m_Interactable || !IsActiveAndEnabled()) return;
    if (Object() && !CanvasGroup::AcceptsPointer(*Object())) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnNotify(EventTriggerType type, const PointerEventData&)
{
    if (type == EventTriggerType::PointerClick) Press();
}

ToggleGroup::~ToggleGroup()
{
    for (Toggle* t : m_Toggles)
        t->m_Group = nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    return m_Toggles;
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOnExcept(const Toggle& toggle) const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [&](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff()
{
    const bool allow = m_AllowSwitchOff;
    // Lifted for the loop, as SetIsOn would otherwise refuse to switch off the last one.
    m_AllowSwitchOff = true;
    // A copy of the list, since listeners may make toggles join or leave.
    for (Toggle* t : std::vector<Toggle*>(m_Toggles))
        t->SetIsOn(false);
    m_AllowSwitchOff = allow;
}

void ToggleGroup::Join(Toggle& toggle)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.push_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle)
{
    m_Toggles.erase(std::remove(m_Toggles.begin(), m_Toggles.end(), &toggle), m_Toggles.end());
}

void ToggleGroup::TurnOthersOff(Toggle& on)
{
    // Notify(false) does not call back into the group, so this cannot recurse by itself.
    for (Toggle* t : std::vector<Toggle*>(m_Toggles))
        if (t != &on && t->IsOn()) t->Notify(false);
}

} // namespace Platform
