// Publishing through a warm event pool: Fire then the pool's update, one handler.
#include "platform/framework/EventComponent.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Platform;

// Measures events queued and delivered in batches: each iteration takes arguments from the pool,
// fills and fires them, then one update hands them to the sink.
class TickEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    void Clear() override { Value = 0; }
    int Value = 0;
};

struct Sink
{
    int64_t sum = 0;
    // The cast holds because this handler is subscribed to the id of TickEventArgs alone.
    void OnTick(EventSender, const EventArgsBase& e) { sum += static_cast<const TickEventArgs&>(e).Value; }
};

void FireAndDispatch(benchmark::State& state)
{
    EventComponent events;
    Sink sink;
    events.Subscribe(TickEventArgs::EventId, &sink, &Sink::OnTick);
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        for (int i = 0; i < perFrame; ++i)
        {
            auto e = ReferencePool::Take<TickEventArgs>();
            // A batch of 64 adds 0 + 1 + ... + 63 = 2016 to the sum; a batch of 1 adds 0.
            e->Value = i;
            events.Fire(nullptr, std::move(e));
        }
        events.Update(0.0f, 0.0f);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(FireAndDispatch)->Arg(1)->Arg(64);
} // namespace

BENCHMARK_MAIN();
