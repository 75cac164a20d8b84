/*
 * Delivers board events inside the process, either at once or from two waiting lists that
 * DispatchQueued empties step by step. The bus owns the waiting events, while BoardHandlerList
 * owns the handlers and calls them in subscription order. Handlers may publish, subscribe and
 * unsubscribe while they run, so removal first marks an entry and Compact erases it once the
 * outermost dispatch has ended.
 */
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
    // The parameter e keeps the event alive until the handlers have returned; its handle is
    // released after that.
    Dispatch(sender, *e);
}

void LocalBoardEventBus::FireDelay(const void* sender, BoardEventPtr e, int frames)
{
    if (!e) return;
    // The count drops by one per DispatchQueued call, so 3 means the third call at the earliest,
    // and 0 or 1 the first.
    m_Delayed.push_back(Queued{sender, std::move(e), frames});
}

bool BoardHandlerList::Add(int eventId, const void* owner, int tag, BoardEventHandler handler)
{
    List& list = m_ByEvent[eventId];
    // Entries marked as removed do not block a new one, so a handler can unsubscribe and subscribe
    // again within one dispatch.
    for (const Entry& entry : list)
        if (!entry.removed && entry.owner == owner && entry.tag == tag) return false;
    list.push_back(Entry{eventId, owner, tag, std::move(handler)});
    return true;
}

void BoardHandlerList::Remove(int eventId, const void* owner, int tag)
{
    const auto found = m_ByEvent.find(eventId);
    if (found == m_ByEvent.end()) return;
    for (Entry& entry : found->second)
        if (entry.owner == owner && entry.tag == tag) entry.removed = m_Removed = true;
    Compact();
}

void BoardHandlerList::RemoveAll(const void* owner)
{
    for (auto& [id, list] : m_ByEvent)
        for (Entry& entry : list)
            if (entry.owner == owner) entry.removed = m_Removed = true;
    Compact();
}

size_t BoardHandlerList::Count(int eventId) const
{
    const auto found = m_ByEvent.find(eventId);
    if (found == m_ByEvent.end()) return 0;
    return static_cast<size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const Entry& entry) { return !entry.removed; }));
}

void BoardHandlerList::Dispatch(const void* sender, const BoardEventArgs& e)
{
    const auto found = m_ByEvent.find(e.Id());
    if (found == m_ByEvent.end()) return;
    ++m_DispatchDepth;
    // Handlers added during the dispatch wait for the next event; removed ones are skipped.
    const List& list = found->second;
    // The count is taken before the first call, which keeps entries appended by handlers out of
    // this round.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i)
    {
        const Entry& entry = list[i];
        if (!entry.removed) entry.handler(sender, e); // entries neither move nor leave while a dispatch runs
    }
    --m_DispatchDepth;
    Compact();
}

void BoardHandlerList::Compact()
{
    // Erasing earlier could destroy a handler that is still running. With nested dispatches only
    // the outermost brings the depth back to 0 and erases.
    if (m_DispatchDepth != 0 || !m_Removed) return;
    for (auto& [id, list] : m_ByEvent)
        std::erase_if(list, [](const Entry& entry) { return entry.removed; });
    m_Removed = false;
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
        // Moved out first, because a handler that calls Fire may make the vector reallocate.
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
        // Entries behind this one keep their count for this call: two events with frames 1 go out
        // on two successive calls.
        break; // at most one delayed event per dispatch
    }
}

} // namespace Orvik
