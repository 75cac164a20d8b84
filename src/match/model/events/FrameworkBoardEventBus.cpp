#include "match/model/events/FrameworkBoardEventBus.h"

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"

#include <algorithm>

namespace Orvik
{

FrameworkBoardEventBus::~FrameworkBoardEventBus()
{
    m_Pool.UnsubscribeAll(this);
}

void FrameworkBoardEventBus::Fire(const void* sender, BoardEventPtr e)
{
    if (e) m_Pool.Fire(sender, std::move(e));
}

void FrameworkBoardEventBus::FireNow(const void* sender, BoardEventPtr e)
{
    if (e) m_Pool.FireNow(sender, std::move(e));
}

void FrameworkBoardEventBus::FireDelay(const void* sender, BoardEventPtr e, int frames)
{
    if (e) m_Pool.FireDelay(sender, std::move(e), frames);
}

bool FrameworkBoardEventBus::Routed(int eventId) const
{
    return std::find(m_RoutedIds.begin(), m_RoutedIds.end(), eventId) != m_RoutedIds.end();
}

void FrameworkBoardEventBus::Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler)
{
    for (const Entry& entry : m_Handlers)
        if (!entry.removed && entry.eventId == eventId && entry.owner == owner && entry.tag == tag)
        {
            Platform::Log::Error("FrameworkBoardEventBus: handler subscribed twice to event {0}", eventId);
            return;
        }
    m_Handlers.push_back(Entry{eventId, owner, tag, std::move(handler)});
    if (!Routed(eventId))
    {
        m_RoutedIds.push_back(eventId);
        m_Pool.Subscribe(eventId, this, &FrameworkBoardEventBus::Route);
    }
}

void FrameworkBoardEventBus::Unsubscribe(int eventId, const void* owner, int tag)
{
    for (Entry& entry : m_Handlers)
        if (entry.eventId == eventId && entry.owner == owner && entry.tag == tag) entry.removed = true;
    Compact();
}

void FrameworkBoardEventBus::UnsubscribeAll(const void* owner)
{
    for (Entry& entry : m_Handlers)
        if (entry.owner == owner) entry.removed = true;
    Compact();
}

void FrameworkBoardEventBus::Compact()
{
    if (m_DispatchDepth == 0) std::erase_if(m_Handlers, [](const Entry& entry) { return entry.removed; });
}

void FrameworkBoardEventBus::Route(const void* sender, const Platform::EventArgsBase& e)
{
    // Only ids of board event types are routed here, so the event is a board event.
    const auto& boardEvent = static_cast<const BoardEventArgs&>(e);
    ++m_DispatchDepth;
    const size_t count = m_Handlers.size();
    for (size_t i = 0; i < count && i < m_Handlers.size(); ++i)
    {
        if (m_Handlers[i].removed || m_Handlers[i].eventId != e.Id()) continue;
        BoardEventHandler handler = m_Handlers[i].handler;
        handler(sender, boardEvent);
    }
    --m_DispatchDepth;
    Compact();
}

} // namespace Orvik
