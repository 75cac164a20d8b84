/*
 * Publishes board events into the application's pool and hands pool events back to the board's own
 * subscribers. Subscribe keeps the handler in m_Handlers and hooks Route into the pool once per
 * id; the pool then calls Route, which dispatches through that list.
 */
#include "match/model/events/FrameworkBoardEventBus.h"

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"

#include <algorithm>

namespace Orvik
{

FrameworkBoardEventBus::~FrameworkBoardEventBus()
{
    // The pool outlives this object, so its Route entries must go before the object does.
    m_Pool.UnsubscribeAll(this);
}

void FrameworkBoardEventBus::Fire(const void* sender, BoardEventPtr e)
{
    // A null event is dropped here and never reaches the pool.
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
    if (!m_Handlers.Add(eventId, owner, tag, std::move(handler)))
    {
        Platform::Log::Error("FrameworkBoardEventBus: handler subscribed twice to event {0}", eventId);
        return;
    }
    if (!Routed(eventId))
    {
        // The id stays listed after Unsubscribe, so a later Subscribe to it does not hook Route
        // twice and deliver events double.
        m_RoutedIds.push_back(eventId);
        m_Pool.Subscribe(eventId, this, &FrameworkBoardEventBus::Route);
    }
}

void FrameworkBoardEventBus::Unsubscribe(int eventId, const void* owner, int tag)
{
    m_Handlers.Remove(eventId, owner, tag);
}

void FrameworkBoardEventBus::UnsubscribeAll(const void* owner)
{
    m_Handlers.RemoveAll(owner);
}

void FrameworkBoardEventBus::Route(const void* sender, const Platform::EventArgsBase& e)
{
    // Only ids of board event types are routed here, so the event is a board event.
    m_Handlers.Dispatch(sender, static_cast<const BoardEventArgs&>(e));
}

} // namespace Orvik
