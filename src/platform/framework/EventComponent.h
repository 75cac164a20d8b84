#pragma once
// The event pool. Handlers subscribe by event id; a handler is identified by its
// receiving object together with its member function, so Unsubscribe with the same
// pair finds it. Fire and FireDelay queue (any thread); Update dispatches on the main
// thread: every queued event, including events queued by handlers during that loop,
// then at most one delayed event. FireNow dispatches at once (main thread only).
// After its handlers the event returns to the reference pool; handlers copy what they
// need and keep no reference to it.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/FrameworkComponent.h"

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform
{
// The sender of an event: any object or none; handlers compare it, never own it.
using EventSender = const void*;

class EventComponent final : public FrameworkComponent
{
public:
    using HandlerFunction = std::function<void(EventSender sender, const EventArgsBase& e)>;

    EventComponent();
    ~EventComponent() override;

    template <class C> void Subscribe(int id, C* owner, void (C::*method)(EventSender, const EventArgsBase&))
    {
        SubscribeHandler(id, MakeKey(owner, method),
                         [owner, method](EventSender sender, const EventArgsBase& e) { (owner->*method)(sender, e); });
    }
    template <class C> void Unsubscribe(int id, C* owner, void (C::*method)(EventSender, const EventArgsBase&))
    {
        UnsubscribeHandler(id, MakeKey(owner, method));
    }
    template <class C> bool Check(int id, C* owner, void (C::*method)(EventSender, const EventArgsBase&)) const
    {
        return Find(id, MakeKey(owner, method)) != nullptr;
    }
    // Handlers of static classes: identity is the function itself.
    using FreeHandler = void (*)(EventSender, const EventArgsBase&);
    void Subscribe(int id, FreeHandler function)
    {
        SubscribeHandler(id, MakeKey<FreeTag>(nullptr, function),
                         [function](EventSender sender, const EventArgsBase& e) { function(sender, e); });
    }
    void Unsubscribe(int id, FreeHandler function) { UnsubscribeHandler(id, MakeKey<FreeTag>(nullptr, function)); }
    bool Check(int id, FreeHandler function) const { return Find(id, MakeKey<FreeTag>(nullptr, function)) != nullptr; }

    // Removes every subscription whose receiving object is owner.
    void UnsubscribeAll(const void* owner);

    // Number of live handlers of an id.
    int Count(int id) const;

    void Fire(EventSender sender, EventArgsPtr e);
    void FireNow(EventSender sender, EventArgsPtr e);
    // Queued with a count of event-pool updates (frames); see Update.
    void FireDelay(EventSender sender, EventArgsPtr e, int delayFrames);

    int QueuedCount() const;
    int DelayedCount() const;

    void Update(float elapsed, float realElapsed) override;
    // Drops every queued and delayed event (they return to the pool) and all handlers.
    void Shutdown() override;

private:
    struct HandlerKey
    {
        const void* owner = nullptr;
        std::type_index ownerType = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const HandlerKey& other) const
        {
            return owner == other.owner && ownerType == other.ownerType && method == other.method;
        }
    };
    struct Handler
    {
        HandlerKey key;
        HandlerFunction function;
        bool alive = true;
    };
    struct QueuedEvent
    {
        EventSender sender = nullptr;
        EventArgsPtr e;
        int delayFrames = 0;
    };

    struct FreeTag
    {
    };
    template <class C, class M> static HandlerKey MakeKey(C* owner, M method)
    {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer too large");
        HandlerKey key;
        key.owner = owner;
        key.ownerType = typeid(C);
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    void SubscribeHandler(int id, const HandlerKey& key, HandlerFunction function);
    void UnsubscribeHandler(int id, const HandlerKey& key);
    const Handler* Find(int id, const HandlerKey& key) const;
    void Dispatch(EventSender sender, EventArgsPtr e);
    // An id for the log: with its type's name once an event of it has been dispatched (ids are
    // handed out at start-up, the same number meaning another type in another build).
    std::string Named(int id) const;
    static std::string OwnerOf(const HandlerKey& key);
    void Compact();
    bool IsMainThread() const { return std::this_thread::get_id() == m_MainThread; }

    // Handlers live behind unique_ptr so a handler that subscribes during its own call
    // does not move the function object it is running in.
    std::unordered_map<int, std::vector<std::unique_ptr<Handler>>> m_Handlers;
    std::unordered_map<int, std::type_index> m_Types; // by id, the types dispatched (main thread)
    int m_DispatchDepth = 0;
    bool m_NeedsCompact = false;

    mutable std::mutex m_QueueMutex;
    std::deque<QueuedEvent> m_Queue;
    std::vector<QueuedEvent> m_Delayed;
    std::thread::id m_MainThread;
};
} // namespace Platform
