/*
 * Exercises an event component that either queues an event until Update or, with FireNow,
 * dispatches it inside the call. The tests subscribe Listener objects whose handlers append
 * "label:value" strings to one log owned by the fixture, so comparing that log checks both
 * delivery and order. A Listener can also run a callback in the middle of dispatch, which is how
 * firing, subscribing and unsubscribing from inside a handler are driven. Event objects come from
 * ReferencePool, and one test follows the pool's unreleased count to see them return.
 */
#include "platform/framework/EventComponent.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Platform;

// Carries one int so that a log entry can tell which event was dispatched. The instance is pooled,
// which means Value must be reset in Clear and filled in again by Create.
class NumberEventArgs final : public EventArgsBase
{
public:
    // The number is drawn at run time, so tests compare with EventId and not with a literal.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // Takes an instance from the pool and sets its value. The Pooled handle owns the instance
    // until it is handed to a Fire call, and dropping the handle instead also returns the instance
    // to the pool.
    static Pooled<NumberEventArgs> Create(int value)
    {
        auto e = ReferencePool::Take<NumberEventArgs>();
        e->Value = value;
        return e;
    }
    void Clear() override { Value = 0; }
    int Value = 0;
};

// A second event type without data, needed to show that ids differ by type and that a subscription
// under one id is separate from one under another.
class OtherEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    void Clear() override {}
};

// Records the values it sees, under a label, into a shared log.
struct Listener
{
    std::string label;
    std::vector<std::string>* log = nullptr;
    // Points at the fixture's component, as log points at the fixture's vector. Both are borrowed,
    // so a Listener must not outlive the fixture.
    EventComponent* events = nullptr;
    std::function<void(int)> onValue;

    void OnNumber(EventSender, const EventArgsBase& e)
    {
        // The cast is unchecked. OnNumber may therefore be subscribed under
        // NumberEventArgs::EventId alone; under another id it would read a Value that does not
        // exist.
        const int value = static_cast<const NumberEventArgs&>(e).Value;
        log->push_back(label + ":" + std::to_string(value));
        // Runs after the entry is logged, so whatever the callback triggers shows up behind this
        // listener's own line.
        if (onValue) onValue(value);
    }
    void OnOther(EventSender, const EventArgsBase&) { log->push_back(label + ":other"); }
};

class EventComponentTest : public ::testing::Test
{
protected:
    // Returns the Listener by value. Subscriptions are made with its address, so the caller has to
    // keep it in a named local that stays put while subscribed.
    Listener Make(const std::string& label)
    {
        return Listener{.label = label, .log = &log, .events = &events, .onValue = {}};
    }
    EventComponent events;
    std::vector<std::string> log;
};

TEST_F(EventComponentTest, EventIdsAreDistinctPerType)
{
    EXPECT_NE(NumberEventArgs::EventId, OtherEventArgs::EventId);
    EXPECT_EQ(NumberEventArgs::Create(1)->Id(), NumberEventArgs::EventId);
}

TEST_F(EventComponentTest, FireWaitsForUpdateAndKeepsSubscriptionOrder)
{
    Listener a = Make("a"), b = Make("b");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Subscribe(NumberEventArgs::EventId, &b, &Listener::OnNumber);
    events.Fire(nullptr, NumberEventArgs::Create(1));
    events.Fire(nullptr, NumberEventArgs::Create(2));
    // Both events are still queued here; a Fire that dispatched at once would already have logged
    // a:1.
    EXPECT_TRUE(log.empty());
    events.Update(0, 0);
    // Event 1 reaches every subscriber before event 2 starts, and within an event the handlers run
    // in the order they subscribed.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

TEST_F(EventComponentTest, FireNowDispatchesInsideTheCall)
{
    Listener a = Make("a");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.FireNow(nullptr, NumberEventArgs::Create(5));
    EXPECT_EQ(log, std::vector<std::string>{"a:5"});
}

TEST_F(EventComponentTest, EventFiredDuringDispatchRunsInTheSameUpdateAfterEarlierOnes)
{
    Listener a = Make("a");
    a.onValue = [this](int value)
    {
        // The check for 1 keeps the callback from queuing another event each time it runs. Event 3
        // is added while 2 is still waiting, so it lands behind it, giving 1, 2, 3 in a single
        // Update.
        if (value == 1) events.Fire(nullptr, NumberEventArgs::Create(3));
    };
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Fire(nullptr, NumberEventArgs::Create(1));
    events.Fire(nullptr, NumberEventArgs::Create(2));
    events.Update(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "a:3"}));
    EXPECT_EQ(events.QueuedCount(), 0);
}

TEST_F(EventComponentTest, HandlerRemovedBeforeItsTurnIsSkippedAndSelfRemovalKeepsTheNext)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    // Runs once, during event 1. By then a has logged and removes both itself and c: b must still
    // get its turn although the entry before it is gone, and c must be passed over although it was
    // subscribed when the event began. Event 2 then finds b alone, hence a:1, b:1, b:2.
    a.onValue = [&](int)
    {
        events.Unsubscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber); // itself
        events.Unsubscribe(NumberEventArgs::EventId, &c, &Listener::OnNumber); // one after b
    };
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Subscribe(NumberEventArgs::EventId, &b, &Listener::OnNumber);
    events.Subscribe(NumberEventArgs::EventId, &c, &Listener::OnNumber);
    events.FireNow(nullptr, NumberEventArgs::Create(1));
    events.FireNow(nullptr, NumberEventArgs::Create(2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
    EXPECT_EQ(events.Count(NumberEventArgs::EventId), 1);
}

TEST_F(EventComponentTest, HandlerSubscribedDuringDispatchWaitsForTheNextEvent)
{
    Listener a = Make("a"), b = Make("b");
    a.onValue = [&](int value)
    {
        // Subscribing on the first value alone avoids registering b twice, which counts as an
        // error. The new handler misses event 1, already under way, and sees event 2 after a.
        if (value == 1) events.Subscribe(NumberEventArgs::EventId, &b, &Listener::OnNumber);
    };
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.FireNow(nullptr, NumberEventArgs::Create(1));
    events.FireNow(nullptr, NumberEventArgs::Create(2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
}

TEST_F(EventComponentTest, IdentityIsObjectPlusMethod)
{
    Listener a = Make("a"), b = Make("b");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Subscribe(NumberEventArgs::EventId, &b, &Listener::OnNumber);
    events.Subscribe(OtherEventArgs::EventId, &a, &Listener::OnOther);
    // The object is subscribed under this id, but with OnNumber, so asking about OnOther must be
    // false.
    EXPECT_FALSE(events.Check(NumberEventArgs::EventId, &a, &Listener::OnOther));
    events.Unsubscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    EXPECT_FALSE(events.Check(NumberEventArgs::EventId, &a, &Listener::OnNumber));
    // Removing a's handler must leave b's, which has the same method on another object, and a's
    // own OnOther under the other id.
    EXPECT_TRUE(events.Check(NumberEventArgs::EventId, &b, &Listener::OnNumber));
    EXPECT_TRUE(events.Check(OtherEventArgs::EventId, &a, &Listener::OnOther));
}

TEST_F(EventComponentTest, DuplicateHandlerAndMissingUnsubscribeAreErrors)
{
    Testing::LogCapture capture;
    Listener a = Make("a");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    // The second Subscribe logs one error and adds nothing, so the handler count stays at 1. The
    // captured total then rises by one for each misuse: 2 after removing a handler that was not
    // subscribed, 3 after firing a null event.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(events.Count(NumberEventArgs::EventId), 1);
    events.Unsubscribe(OtherEventArgs::EventId, &a, &Listener::OnOther);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    events.Fire(nullptr, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST_F(EventComponentTest, DelayedEventsDispatchAtMostOnePerUpdate)
{
    Listener a = Make("a");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.FireDelay(nullptr, NumberEventArgs::Create(1), 3);
    events.FireDelay(nullptr, NumberEventArgs::Create(2), 3);
    std::vector<int> dispatchedAt;
    for (int frame = 1; frame <= 6; ++frame)
    {
        // Comparing the log size around each Update shows in which frame a dispatch took place.
        // The loop runs two frames past the expected 3 and 4, so a late extra dispatch would be
        // noticed too.
        const size_t before = log.size();
        events.Update(0, 0);
        if (log.size() > before) dispatchedAt.push_back(frame);
    }
    // The first is due after three updates; the second was not counted in that update,
    // so it is due in the next one.
    EXPECT_EQ(dispatchedAt, (std::vector<int>{3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2"}));
}

TEST_F(EventComponentTest, DispatchedEventsGoBackToThePoolCleared)
{
    // The count belongs to the pool and not to this fixture, so the test compares against a
    // baseline instead of zero.
    const int32_t outBefore = ReferencePool::UnreleasedCount();
    {
        auto unpublished = NumberEventArgs::Create(9); // dropped: still goes home
    }
    Listener a = Make("a");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    events.Fire(nullptr, NumberEventArgs::Create(4));
    events.FireDelay(nullptr, NumberEventArgs::Create(5), 1);
    // Two are out: the queued event and the delayed one. The dropped instance is already back and
    // does not count.
    EXPECT_EQ(ReferencePool::UnreleasedCount(), outBefore + 2);
    // A delay of 1 is due in this first Update, so one call releases both events.
    events.Update(0, 0);
    EXPECT_EQ(ReferencePool::UnreleasedCount(), outBefore);
    // A reused instance starts cleared.
    auto reused = ReferencePool::Take<NumberEventArgs>();
    EXPECT_EQ(reused->Value, 0);
}

TEST_F(EventComponentTest, FireFromAnotherThreadIsDispatchedOnUpdate)
{
    Listener a = Make("a");
    events.Subscribe(NumberEventArgs::EventId, &a, &Listener::OnNumber);
    std::thread worker(
        [this]
        {
            for (int i = 0; i < 100; ++i)
                events.Fire(nullptr, NumberEventArgs::Create(i));
        });
    // Joining first guarantees that all 100 events are queued before Update, and also that the log
    // is touched by the test thread alone, since handlers run inside Update. Events from one
    // thread keep their order, so the log runs from a:0 to a:99.
    worker.join();
    events.Update(0, 0);
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front(), "a:0");
    EXPECT_EQ(log.back(), "a:99");
}
} // namespace

namespace
{
// A free function has no object to keep a count in, so the count lives at file level.
int g_FreeCalls = 0;
void OnFree(Platform::EventSender, const Platform::EventArgsBase&)
{
    g_FreeCalls++;
}

// Subscribes with a function pointer and no object, so the function itself is what Check and
// Unsubscribe match. The second FireNow comes after removal and must leave the count at 1.
TEST(EventComponentFreeTest, StaticHandlersAreIdentifiedByFunction)
{
    Platform::EventComponent events;
    events.Subscribe(NumberEventArgs::EventId, &OnFree);
    EXPECT_TRUE(events.Check(NumberEventArgs::EventId, &OnFree));
    events.FireNow(nullptr, NumberEventArgs::Create(1));
    events.Unsubscribe(NumberEventArgs::EventId, &OnFree);
    events.FireNow(nullptr, NumberEventArgs::Create(2));
    EXPECT_EQ(g_FreeCalls, 1);
}
} // namespace
