#pragma once
// The receiving end of offline requests: listens for MsgSendMessageEventArgs on the event
// pool, lets the method's handler answer through exactly one of the two callbacks, then
// writes the state. A method without a handler is answered with a code, never left waiting.

#include "localserver/LocalServerMessage.h"
#include "platform/framework/EventComponent.h"

#include <functional>

namespace Orvik
{
class MsgSendMessageEventArgs;
}

namespace Orvik::LocalServer
{
class LocalServerMessageControl
{
public:
    using Clock = std::function<int64_t()>; // Unix milliseconds, UTC

    LocalServerMessageControl(ServerModel& model, ServerWorld& world, Clock clock);
    ~LocalServerMessageControl();
    LocalServerMessageControl(const LocalServerMessageControl&) = delete;
    LocalServerMessageControl& operator=(const LocalServerMessageControl&) = delete;

    // Subscribes to the event pool (once).
    void Initial(Platform::EventComponent& events);
    void Clear();
    void OnResClientMessage(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // One message: handled, answered, saved.
    void Dispatch(const MsgSendMessageEventArgs& e);
    // The world the handlers read; the component swaps in richer ones as subsystems land.
    void SetWorld(ServerWorld& world) { m_World = &world; }
    // Runs before each message is handled (the game makes sure the logged-in player's state is open).
    void SetBeforeDispatch(std::function<void()> beforeDispatch) { m_BeforeDispatch = std::move(beforeDispatch); }
    // Runs after each state write (the game saves the per-player settings there).
    void SetAfterSave(std::function<void()> afterSave) { m_AfterSave = std::move(afterSave); }

private:
    ServerModel& m_Model;
    ServerWorld* m_World; // not owning: the component's, or the test's
    Clock m_Clock;
    std::function<void()> m_BeforeDispatch;
    std::function<void()> m_AfterSave;
    Platform::EventComponent* m_Events = nullptr; // subscribed to; outlives us or Clear runs first
};
} // namespace Orvik::LocalServer
