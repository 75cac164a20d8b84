/*
 * Delivers events to the handlers subscribed to their id. Fire and FireDelay put events in queues
 * under a mutex, and Update takes them out and passes them to Dispatch; FireNow goes to Dispatch
 * directly. Handlers may subscribe, unsubscribe or fire again while a dispatch runs. For that
 * reason removal first marks a handler dead, and Compact erases it once m_DispatchDepth is back to
 * zero.
 */
#include "platform/framework/EventComponent.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/framework/FsmBase.h"

#include <algorithm>

namespace Platform
{
std::string EventComponent::Named(int id) const
{
    // m_Types is filled by Dispatch, so an id that has not been dispatched yet is logged as its
    // bare number.
    const auto type = m_Types.find(id);
    return type == m_Types.end() ? std::to_string(id) : std::to_string(id) + " " + ShortTypeName(type->second);
}

std::string EventComponent::OwnerOf(const HandlerKey& key)
{
    return key.owner == nullptr ? std::string("a static handler") : ShortTypeName(key.ownerType);
}

// The constructing thread becomes the main thread that later calls are checked against.
EventComponent::EventComponent() : m_MainThread(std::this_thread::get_id()) {}

EventComponent::~EventComponent()
{
    Shutdown();
}

void EventComponent::SubscribeHandler(int id, const HandlerKey& key, HandlerFunction function)
{
    DEBUG_ASSERT(IsMainThread());
    // Find ignores dead entries, so a handler removed and subscribed again within one dispatch
    // gets a new entry.
    if (Find(id, key) != nullptr)
    {
        Log::Error("Event '{0}' does not allow the same handler of {1} twice.", Named(id), OwnerOf(key));
        return;
    }
    // Handlers are allocated one by one so that their addresses hold when the vector grows, even
    // while one of them is running and subscribes another.
    auto handler = std::make_unique<Handler>();
    handler->key = key;
    handler->function = std::move(function);
    m_Handlers[id].push_back(std::move(handler));
}

void EventComponent::UnsubscribeHandler(int id, const HandlerKey& key)
{
    DEBUG_ASSERT(IsMainThread());
    auto found = m_Handlers.find(id);
    if (found != m_Handlers.end())
    {
        for (auto& handler : found->second)
        {
            if (!handler->alive || !(handler->key == key)) continue;
            handler->alive = false;
            if (m_DispatchDepth > 0)
                m_NeedsCompact = true; // the running dispatch skips it; erased once the dispatch is over
            else
                Compact();
            return;
        }
    }
    Log::Error("Event '{0}' has no such handler of {1} to unsubscribe.", Named(id), OwnerOf(key));
}

void EventComponent::UnsubscribeAll(const void* owner)
{
    // Covers every event id, and unlike UnsubscribeHandler it logs nothing when the owner has no
    // handlers.
    for (auto& [id, handlers] : m_Handlers)
    {
        for (auto& handler : handlers)
        {
            if (handler->key.owner == owner) handler->alive = false;
        }
    }
    if (m_DispatchDepth > 0)
        m_NeedsCompact = true;
    else
        Compact();
}

const EventComponent::Handler* EventComponent::Find(int id, const HandlerKey& key) const
{
    auto found = m_Handlers.find(id);
    if (found == m_Handlers.end()) return nullptr;
    for (const auto& handler : found->second)
    {
        if (handler->alive && handler->key == key) return handler.get();
    }
    return nullptr;
}

int EventComponent::Count(int id) const
{
    auto found = m_Handlers.find(id);
    if (found == m_Handlers.end()) return 0;
    // Dead entries can remain until the dispatch ends, so the vector's size would be too high.
    return static_cast<int>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& handler) { return handler->alive; }));
}

void EventComponent::Compact()
{
    for (auto it = m_Handlers.begin(); it != m_Handlers.end();)
    {
        auto& handlers = it->second;
        handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const auto& h) { return !h->alive; }),
                       handlers.end());
        // Ids left without handlers are dropped too. That would invalidate the map entry a running
        // Dispatch refers to, so callers check that the depth is zero first.
        it = handlers.empty() ? m_Handlers.erase(it) : std::next(it);
    }
    m_NeedsCompact = false;
}

void EventComponent::Fire(EventSender sender, EventArgsPtr e)
{
    CHECK_OR_RETURN_VOID(e != nullptr, "Event is invalid.");
    // Fire has no main-thread check; it only appends under the lock, and the handlers run later in
    // Update.
    std::lock_guard lock(m_QueueMutex);
    m_Queue.push_back(QueuedEvent{sender, std::move(e), 0});
}

void EventComponent::FireDelay(EventSender sender, EventArgsPtr e, int delayFrames)
{
    CHECK_OR_RETURN_VOID(e != nullptr, "Event is invalid.");
    std::lock_guard lock(m_QueueMutex);
    // The delay is counted in calls to Update, not in time.
    m_Delayed.push_back(QueuedEvent{sender, std::move(e), delayFrames});
}

void EventComponent::FireNow(EventSender sender, EventArgsPtr e)
{
    CHECK_OR_RETURN_VOID(e != nullptr, "Event is invalid.");
    DEBUG_ASSERT(IsMainThread());
    Dispatch(sender, std::move(e));
}

int EventComponent::QueuedCount() const
{
    std::lock_guard lock(m_QueueMutex);
    return static_cast<int>(m_Queue.size());
}

int EventComponent::DelayedCount() const
{
    std::lock_guard lock(m_QueueMutex);
    return static_cast<int>(m_Delayed.size());
}

void EventComponent::Dispatch(EventSender sender, EventArgsPtr e)
{
    // Recorded even when nobody listens, so that log messages can name the type from now on.
    m_Types.try_emplace(e->Id(), typeid(*e));
    auto found = m_Handlers.find(e->Id());
    if (found != m_Handlers.end())
    {
        // Depth rather than a flag, because a handler may call FireNow: the inner dispatch goes
        // from 2 back to 1 and leaves the compaction to the outer one.
        m_DispatchDepth++;
        std::vector<std::unique_ptr<Handler>>& handlers = found->second;
        // Handlers subscribed during this dispatch wait for the next event. The vector may
        // grow while we walk it, so it is walked by index; entries are erased only after
        // the outermost dispatch, so the map entry and the indices stay valid.
        const size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i)
        {
            Handler* handler = handlers[i].get();
            // Tested right before the call, so a handler removed by an earlier one in this same
            // dispatch is not run.
            if (!handler->alive) continue;
            try
            {
                handler->function(sender, *e);
            }
            catch (const std::exception& ex)
            {
                // The exception is logged and the loop goes on, so the remaining handlers still
                // get the event.
                Log::Error("Event '{0}' handler failed with exception '{1}'.", Named(e->Id()), ex.what());
            }
        }
        m_DispatchDepth--;
        if (m_DispatchDepth == 0 && m_NeedsCompact) Compact();
    }
    e.reset(); // back to the reference pool, Clear runs
}

void EventComponent::Update(float elapsed, float realElapsed)
{
    DEBUG_ASSERT(IsMainThread());
    // Runs until the queue is empty, so events that handlers Fire meanwhile are delivered in this
    // same update.
    for (;;)
    {
        QueuedEvent next;
        {
            // The lock covers only the removal. Handlers run without it, because they may call
            // Fire, which takes the same mutex.
            std::lock_guard lock(m_QueueMutex);
            if (m_Queue.empty()) break;
            next = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        Dispatch(next.sender, std::move(next.e));
    }

    QueuedEvent due;
    {
        std::lock_guard lock(m_QueueMutex);
        for (size_t i = 0; i < m_Delayed.size(); ++i)
        {
            // A delay of 3 is due in the third scan (2, 1, 0); delays of 0 and 1 are both due in
            // the first. This scan follows the queue, so a delay of 1 set by a handler above can
            // come due in this very update. If two entries both stand at 1, the first goes now and
            // the second in the next update.
            if (--m_Delayed[i].delayFrames > 0) continue;
            due = std::move(m_Delayed[i]);
            m_Delayed.erase(m_Delayed.begin() + static_cast<std::ptrdiff_t>(i));
            break; // at most one delayed event per update; the ones behind it are not counted down
        }
    }
    if (due.e) Dispatch(due.sender, std::move(due.e));
}

void EventComponent::Shutdown()
{
    // Waiting events are dropped without being dispatched. They are swapped into locals so that
    // they are released after the lock is given up.
    std::deque<QueuedEvent> queue;
    std::vector<QueuedEvent> delayed;
    {
        std::lock_guard lock(m_QueueMutex);
        queue.swap(m_Queue);
        delayed.swap(m_Delayed);
    }
    // During a dispatch the handlers stay, since the loop in Dispatch still refers to them.
    if (m_DispatchDepth == 0) m_Handlers.clear();
}
} // namespace Platform
