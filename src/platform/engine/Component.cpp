/*
 * Forwards a component's requests to the engine through its owning object, and keeps the enabled
 * flag. Before attachment only the flag changes, and routine calls do nothing.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace Platform
{

Engine& Component::GetEngine() const
{
    return m_Object->GetEngine();
}

void Component::SetEnabled(bool enabled)
{
    // Repeating the current state must not notify the engine again.
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (m_Object) m_Object->GetEngine().NoteActivityChanged();
    if (m_Object && !m_Destroyed) m_Object->GetEngine().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && m_Object && m_Object->ActiveInHierarchy() && !m_Object->IsTemplate();
}

RoutineHandle Component::StartRoutine(RoutineStep step)
{
    // A refused start yields a default handle.
    if (!m_Object || m_Destroyed) return {};
    return m_Object->GetEngine().StartRoutine(*m_Object, std::move(step));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (m_Object) m_Object->GetEngine().StopRoutine(handle);
}

} // namespace Platform
