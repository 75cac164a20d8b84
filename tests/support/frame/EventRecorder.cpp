/*
 * Copies an event through the copier stored for its id and appends it; destruction undoes the
 * subscription of every id that has a copier.
 */
#include "support/frame/EventRecorder.h"

namespace Testing
{
EventRecorder::~EventRecorder()
{
    for (const auto& [id, copier] : m_Copiers)
        m_Events.Unsubscribe(id, this, &EventRecorder::OnEvent);
}

void EventRecorder::OnEvent(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    auto found = m_Copiers.find(e.Id());
    if (found == m_Copiers.end()) return;
    m_Entries.push_back(Entry{e.Id(), sender, found->second(e)});
}
} // namespace Testing
