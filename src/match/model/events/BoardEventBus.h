#pragma once
// Board events and the bus they travel on. Every event type follows the pooled-event
// convention: a class-wide `EventId` (a counter, distinct per type, meaningless outside
// this run), `Id()`, a static `Create(...)` that fills a new instance without
// publishing it, and `Clear()`. `Fire` queues for the next dispatch, `FireNow`
// dispatches at once, `FireDelay` after a number of dispatches (frames).
//
// Board events are events of the application's event pool (Platform::EventArgsBase,
// ids from the one id counter, instances from the reference pool). The board reaches
// them only through BoardEventBus: FrameworkBoardEventBus publishes into the event pool
// (the game), LocalBoardEventBus dispatches in-process (headless tools and tests).
// Handlers get the event by const reference and must copy what they need: the object
// goes back to its pool when the handlers return.

#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orvik
{

class BoardEventArgs : public Platform::EventArgsBase
{
};

// A pooled instance of T, held by the pool's own handle from here on: published, it goes
// home after dispatch; dropped on any other path, it goes home at once.
template <class T> Platform::Pooled<T> TakeBoardEvent()
{
    return Platform::ReferencePool::Take<T>();
}

using BoardEventPtr = Platform::Pooled<BoardEventArgs>;
// sender: the publishing object (may be null); compared by identity only.
using BoardEventHandler = std::function<void(const void* sender, const BoardEventArgs& e)>;

class BoardEventBus
{
public:
    virtual ~BoardEventBus() = default;

    virtual void Fire(const void* sender, BoardEventPtr e) = 0;
    virtual void FireNow(const void* sender, BoardEventPtr e) = 0;
    virtual void FireDelay(const void* sender, BoardEventPtr e, int frames) = 0;

    // A handler is identified by (owner, tag); the same pair twice on one id is refused.
    virtual void Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler) = 0;
    virtual void Unsubscribe(int eventId, const void* owner, int tag) = 0;
    virtual void UnsubscribeAll(const void* owner) = 0;
};

// The handler list both buses keep: subscription order, (owner, tag) identity, and
// removal that waits while a dispatch is running so the loop never loses its place.
class BoardHandlerList
{
public:
    // False when (eventId, owner, tag) is already there; the handler is then dropped.
    bool Add(int eventId, const void* owner, int tag, BoardEventHandler handler);
    void Remove(int eventId, const void* owner, int tag);
    void RemoveAll(const void* owner);
    void Dispatch(const void* sender, const BoardEventArgs& e);
    size_t Count(int eventId) const;

private:
    struct Entry
    {
        int eventId;
        const void* owner;
        int tag;
        BoardEventHandler handler;
        bool removed = false;
    };
    void Compact();

    // The entries of each event id in subscription order, so a dispatch walks only its
    // own. The map's nodes and a deque's entries stay in place while handlers subscribe
    // during a dispatch, so a running handler is called where it stands, not copied.
    using List = std::deque<Entry>;
    std::unordered_map<int, List> m_ByEvent;
    bool m_Removed = false; // some entry waits to be compacted away
    int m_DispatchDepth = 0;
};

// In-process bus: queued events are delivered by DispatchQueued (once per frame, by
// whoever owns the frame loop), including events queued during that dispatch; then at
// most one delayed event whose count has run out.
class LocalBoardEventBus final : public BoardEventBus
{
public:
    LocalBoardEventBus() = default;
    ~LocalBoardEventBus() override;
    void Fire(const void* sender, BoardEventPtr e) override;
    void FireNow(const void* sender, BoardEventPtr e) override;
    void FireDelay(const void* sender, BoardEventPtr e, int frames) override;
    void Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler) override;
    void Unsubscribe(int eventId, const void* owner, int tag) override;
    void UnsubscribeAll(const void* owner) override;

    void DispatchQueued();
    size_t QueuedCount() const { return m_Queue.size(); }
    size_t HandlerCount(int eventId) const { return m_Handlers.Count(eventId); }

private:
    struct Queued
    {
        const void* sender;
        BoardEventPtr event;
        int frames = 0;
    };
    void Dispatch(const void* sender, const BoardEventArgs& e) { m_Handlers.Dispatch(sender, e); }

    BoardHandlerList m_Handlers;
    std::vector<Queued> m_Queue;
    std::vector<Queued> m_Delayed;
};

// Shared code of the event types.
#define ORVIK_BOARD_EVENT(Name)                                                                                        \
public:                                                                                                                \
    static inline const int EventId = ::Platform::NextEventTypeId();                                                   \
    int Id() const override                                                                                            \
    {                                                                                                                  \
        return EventId;                                                                                                \
    }

// A board event that carries nothing but its kind.
#define ORVIK_EMPTY_BOARD_EVENT(Name)                                                                                  \
    class Name final : public BoardEventArgs                                                                           \
    {                                                                                                                  \
        ORVIK_BOARD_EVENT(Name)                                                                                        \
    public:                                                                                                            \
        static Platform::Pooled<Name> Create() { return TakeBoardEvent<Name>(); }                                      \
        void Clear() override {}                                                                                       \
    };

} // namespace Orvik
