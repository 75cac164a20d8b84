// Cost of one idle headless frame: a start scene of behaviours with per-frame steps, a few
// routines waiting for seconds, skeletons holding their last pose. Also counts heap
// allocations per frame (the target is none).

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> g_Allocations{0};
}

void* operator new(std::size_t n)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
using namespace Platform;

class Idle : public Component
{
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
    void LateUpdate() override { ++frames; }
};

void BM_IdleFrame(benchmark::State& state)
{
    Log::SetLevel(LogLevel::Error);
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    engine.Initialize();
    SceneObject* root = engine.CreateObject("Framework");
    for (int i = 0; i < 40; ++i)
        engine.CreateObject("c" + std::to_string(i), root)->AddComponent<Idle>();
    for (int i = 0; i < 5; ++i)
        engine.StartRoutine(*root,
                            [step = 0]() mutable -> Wait { return step++ == 0 ? Wait::Seconds(1e9f) : Wait::Done(); });
    for (int i = 0; i < 5; ++i)
        engine.CreateObject("s" + std::to_string(i), root)->AddComponent<SkeletonAnimation>();
    engine.RunFrames(3);
    long before = g_Allocations.load();
    for (auto _ : state)
        engine.Tick();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_Allocations.load() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrame);
} // namespace

BENCHMARK_MAIN();
