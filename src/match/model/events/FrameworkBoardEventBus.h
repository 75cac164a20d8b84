#pragma once
// The board's events published into the application's event pool. The level session
// makes one per level with the pool and hands it to the board; it must outlive the
// board. Subscriptions made through it are routed by one pool handler per event id
// (this object plus Route), so other subscribers of the pool see the same events.

#include "match/model/events/BoardEventBus.h"

namespace Platform
{
class EventComponent;
}

namespace Orvik
{

class FrameworkBoardEventBus final : public BoardEventBus
{
public:
    explicit FrameworkBoardEventBus(Platform::EventComponent& pool) : m_Pool(pool) {}
    ~FrameworkBoardEventBus() override;
    FrameworkBoardEventBus(const FrameworkBoardEventBus&) = delete;
    FrameworkBoardEventBus& operator=(const FrameworkBoardEventBus&) = delete;

    void Fire(const void* sender, BoardEventPtr e) override;
    void FireNow(const void* sender, BoardEventPtr e) override;
    void FireDelay(const void* sender, BoardEventPtr e, int frames) override;
    void Subscribe(int eventId, const void* owner, int tag, BoardEventHandler handler) override;
    void Unsubscribe(int eventId, const void* owner, int tag) override;
    void UnsubscribeAll(const void* owner) override;

private:
    void Route(const void* sender, const Platform::EventArgsBase& e);
    bool Routed(int eventId) const;

    Platform::EventComponent& m_Pool; // borrowed; outlives this bus
    BoardHandlerList m_Handlers;
    std::vector<int> m_RoutedIds;
};

} // namespace Orvik
