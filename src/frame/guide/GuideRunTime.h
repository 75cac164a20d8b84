#pragma once
// The process-wide per-frame hub: every registered callback runs once a frame, in
// registration order. A callback is named by its owner and a tag, so the owner can take
// it out again with a freshly made key (the same owner and tag remove the last
// registration of that pair). Registering the same pair twice runs it twice a frame.
// Callbacks added during a frame's calls first run in the next frame. A callback removed
// during a frame (by itself or another) is not called again, not even later in the same
// frame: its owner may already be gone. A callback that throws is logged and the frame's
// other callbacks still run.
//
// The hub lives on a hidden scene object kept across scene changes (MonoSingleton); with
// no engine (tests, tools) `Standalone()` gives a hub that the caller ticks itself.

#include "frame/core/MonoSingleton.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Orvik
{

class GuideRunTime final : public MonoSingleton<GuideRunTime>
{
public:
    using OnUpdate = std::function<void()>;

    // The hub to use: the engine's instance when an engine runs, else the standalone one.
    static GuideRunTime& Hub();
    static GuideRunTime& Standalone();

    void Register(const void* owner, int tag, OnUpdate callback);
    void UnRegister(const void* owner, int tag);
    bool IsRegistered(const void* owner, int tag) const;
    size_t Count() const;

    // One frame's calls (the engine's per-frame step calls it; tests call it by hand).
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    struct Entry
    {
        const void* owner = nullptr;
        int tag = 0;
        OnUpdate callback;
        bool removed = false;
    };
    std::vector<Entry> m_Entries; // registration order
    OnUpdate m_Call;              // the callback running now (the list may grow under it)
    int m_TickDepth = 0;
};

} // namespace Orvik
