#pragma once
// Subscribes to event ids on an event pool and keeps a copy of every event it sees (the
// pool recycles the original when the handlers return), with its sender and order.

#include "platform/framework/EventComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Testing
{
class EventRecorder
{
public:
    explicit EventRecorder(Platform::EventComponent& events) : m_Events(events) {}
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    template <class T> void Watch()
    {
        m_Copiers[T::EventId] = [](const Platform::EventArgsBase& e) -> std::unique_ptr<Platform::EventArgsBase>
        { return std::make_unique<T>(static_cast<const T&>(e)); };
        m_Events.Subscribe(T::EventId, this, &EventRecorder::OnEvent);
    }

    struct Entry
    {
        int id = 0;
        Platform::EventSender sender = nullptr;
        std::unique_ptr<Platform::EventArgsBase> copy;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }
    size_t Count() const { return m_Entries.size(); }
    template <class T> std::vector<const T*> All() const
    {
        std::vector<const T*> out;
        for (const Entry& e : m_Entries)
            if (e.id == T::EventId) out.push_back(static_cast<const T*>(e.copy.get()));
        return out;
    }
    template <class T> int CountOf() const { return static_cast<int>(All<T>().size()); }
    void Clear() { m_Entries.clear(); }

private:
    void OnEvent(Platform::EventSender sender, const Platform::EventArgsBase& e);

    Platform::EventComponent& m_Events;
    std::map<int, std::function<std::unique_ptr<Platform::EventArgsBase>(const Platform::EventArgsBase&)>> m_Copiers;
    std::vector<Entry> m_Entries;
};
} // namespace Testing
