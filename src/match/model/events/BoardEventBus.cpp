#include "match/model/events/BoardEventBus.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik
{

// Queued and delayed events still waiting go home with their handles.
LocalBoardEventBus::~LocalBoardEventBus() = default;

void LocalBoardEventBus::Fire(const void* sender, BoardEventPtr e)
{
    if (!e) return;
    m_Queue.push_back(Queued{sender, std::move(e), 0});
}

void LocalBoardEventBus::FireNow(const void* sender, BoardEventPtr e)
{
    if (!e) return;
    Dispatch(sender, *e);
}

void LocalBoardEventBus::FireDelay(const void* sender, BoardEventPtr e, int frames)
{
    if (!e) return;
    m_Delayed.push_back(Queued{sender, std::move(e), frames});
}

void LocalBoardEventBus::Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler)
{
    for (const Entry& entry : m_Handlers)
    {
        if (!entry.removed && entry.eventId == eventId && entry.owner == owner && entry.tag == tag)
        {
            Platform::Log::Error("LocalBoardEventBus: handler subscribed twice to event {0}", eventId);
            return;
        }
    }
    m_Handlers.push_back(Entry{eventId, owner, tag, std::move(handler)});
}

void LocalBoardEventBus::Unsubscribe(int eventId, const void* owner, int tag)
{
    for (Entry& entry : m_Handlers)
        if (entry.eventId == eventId && entry.owner == owner && entry.tag == tag) entry.removed = true;
    if (m_DispatchDepth == 0) std::erase_if(m_Handlers, [](const Entry& entry) { return entry.removed; });
}

void LocalBoardEventBus::UnsubscribeAll(const void* owner)
{
    for (Entry& entry : m_Handlers)
        if (entry.owner == owner) entry.removed = true;
    if (m_DispatchDepth == 0) std::erase_if(m_Handlers, [](const Entry& entry) { return entry.removed; });
}

size_t LocalBoardEventBus::HandlerCount(int eventId) const
{
    return static_cast<size_t>(std::count_if(m_Handlers.begin(), m_Handlers.end(),
                                             [&](const Entry& entry)
                                             { return !entry.removed && entry.eventId == eventId; }));
}

void LocalBoardEventBus::Dispatch(const void* sender, const BoardEventArgs& e)
{
    ++m_DispatchDepth;
    // Handlers added during the dispatch wait for the next event; removed ones are skipped.
    const size_t count = m_Handlers.size();
    for (size_t i = 0; i < count && i < m_Handlers.size(); ++i)
    {
        if (m_Handlers[i].removed || m_Handlers[i].eventId != e.Id()) continue;
        BoardEventHandler handler = m_Handlers[i].handler; // the list may grow while it runs
        handler(sender, e);
    }
    --m_DispatchDepth;
    if (m_DispatchDepth == 0) std::erase_if(m_Handlers, [](const Entry& entry) { return entry.removed; });
}

void LocalBoardEventBus::DispatchQueued()
{
    // Events queued by handlers during this loop are delivered in the same loop.
    for (size_t i = 0; i < m_Queue.size(); ++i)
    {
        Queued item = std::move(m_Queue[i]);
        Dispatch(item.sender, *item.event);
    }
    m_Queue.clear();
    for (size_t i = 0; i < m_Delayed.size(); ++i)
    {
        if (--m_Delayed[i].frames > 0) continue;
        Queued item = std::move(m_Delayed[i]);
        m_Delayed.erase(m_Delayed.begin() + static_cast<std::ptrdiff_t>(i));
        Dispatch(item.sender, *item.event);
        break; // at most one delayed event per dispatch
    }
}

} // namespace Orvik
