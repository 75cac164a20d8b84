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

bool BoardHandlerList::Add(int eventId, const void* owner, int tag, BoardEventHandler handler)
{
    for (const Entry& entry : m_Entries)
        if (!entry.removed && entry.eventId == eventId && entry.owner == owner && entry.tag == tag) return false;
    m_Entries.push_back(Entry{eventId, owner, tag, std::move(handler)});
    return true;
}

void BoardHandlerList::Remove(int eventId, const void* owner, int tag)
{
    for (Entry& entry : m_Entries)
        if (entry.eventId == eventId && entry.owner == owner && entry.tag == tag) entry.removed = true;
    Compact();
}

void BoardHandlerList::RemoveAll(const void* owner)
{
    for (Entry& entry : m_Entries)
        if (entry.owner == owner) entry.removed = true;
    Compact();
}

size_t BoardHandlerList::Count(int eventId) const
{
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                             [&](const Entry& entry)
                                             { return !entry.removed && entry.eventId == eventId; }));
}

void BoardHandlerList::Dispatch(const void* sender, const BoardEventArgs& e)
{
    ++m_DispatchDepth;
    // Handlers added during the dispatch wait for the next event; removed ones are skipped.
    const size_t count = m_Entries.size();
    const int id = e.Id();
    for (size_t i = 0; i < count && i < m_Entries.size(); ++i)
    {
        const Entry& entry = m_Entries[i];
        if (entry.removed || entry.eventId != id) continue;
        entry.handler(sender, e); // entries neither move nor leave while a dispatch runs
    }
    --m_DispatchDepth;
    Compact();
}

void BoardHandlerList::Compact()
{
    if (m_DispatchDepth == 0) std::erase_if(m_Entries, [](const Entry& entry) { return entry.removed; });
}

void LocalBoardEventBus::Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler)
{
    if (!m_Handlers.Add(eventId, owner, tag, std::move(handler)))
        Platform::Log::Error("LocalBoardEventBus: handler subscribed twice to event {0}", eventId);
}

void LocalBoardEventBus::Unsubscribe(int eventId, const void* owner, int tag)
{
    m_Handlers.Remove(eventId, owner, tag);
}

void LocalBoardEventBus::UnsubscribeAll(const void* owner)
{
    m_Handlers.RemoveAll(owner);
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
