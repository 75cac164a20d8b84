#pragma once
// The cutscene runner's state and its two events. They live this low because the town
// procedure, the guides and the town's main screen listen to them.

#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <string>

namespace Orvik
{

// Parse means pause.
enum class eCinemaRunState : int32_t
{
    None = 0,
    Initial = 1,
    Loop = 2,
    Check = 3,
    Parse = 4,
    Skip = 5,
    End = 6,
    EndDo = 7,
};

// The runner's state for the layers below it (the town's characters and furniture taps hold
// still while it is not None). The runner keeps it current; main thread only.
struct CinemaRunStateNow
{
    static eCinemaRunState Get() { return s_State; }
    static bool IsPlaying() { return s_State != eCinemaRunState::None; }
    static void Set(eCinemaRunState state) { s_State = state; }

private:
    static inline eCinemaRunState s_State = eCinemaRunState::None;
};

// Fired (queued) whenever a play is asked for, before its script loads.
class DramaBeginPlayEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<DramaBeginPlayEventArgs> Create()
    {
        return Platform::ReferencePool::Take<DramaBeginPlayEventArgs>();
    }
    void Clear() override {}
};

// Fired (queued) once per play from the closing step, with End and the script's name; also
// when a script fails to load, so the town gets its main screen back.
class DramaStateChangeEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<DramaStateChangeEventArgs> Create(eCinemaRunState state, std::string param)
    {
        auto e = Platform::ReferencePool::Take<DramaStateChangeEventArgs>();
        e->CinemaRunState = state;
        e->strParam = std::move(param);
        return e;
    }
    void Clear() override {} // kept: the fields stay as they are until the next Create
    eCinemaRunState CinemaRunState = eCinemaRunState::None;
    std::string strParam;
};

} // namespace Orvik
