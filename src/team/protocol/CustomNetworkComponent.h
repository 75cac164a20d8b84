#pragma once
// The one connection between the game and the team server. It wraps every request in the
// envelope with a fresh sequence number, keeps it until its answer comes or 0.5 s have passed,
// and hands each answer to its request's callback and each push to the callbacks registered
// for the push's id. Socket work happens on the TCP client's own thread; everything here runs
// on the main thread, in Step (called once a frame), which delivers at most 100 events.
// It knows nothing of teams: TeamServerRequest decides what to send and what answers mean.

#include "net/team/TeamMessages.h"
#include "platform/engine/Component.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvik::TeamWire
{
class TeamTcpClient;
}

namespace Orvik::Network
{
// One decoded message (any type of the schema), or null: a time-out, or a push that did
// not decode.
using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

// A callback that compares equal to another naming the same receiver and handler, so one
// made afresh removes an earlier registration.
struct MessageCallback
{
    const void* receiver = nullptr;
    const void* handler = nullptr;
    std::function<void(const Network::MessagePtr&)> invoke;

    template <class T, void (T::*Method)(const MessagePtr&)> static MessageCallback Of(T* object)
    {
        return MessageCallback{object, reinterpret_cast<const void*>(&Thunk<T, Method>),
                               [object](const MessagePtr& message) { (object->*Method)(message); }};
    }
    bool operator==(const MessageCallback& other) const
    {
        return receiver == other.receiver && handler == other.handler;
    }

private:
    template <class T, void (T::*Method)(const MessagePtr&)> static void Thunk() {}
};

struct ConnectionCallback
{
    const void* receiver = nullptr;
    const void* handler = nullptr;
    std::function<void()> invoke;

    template <class T, void (T::*Method)()> static ConnectionCallback Of(T* object)
    {
        return ConnectionCallback{object, reinterpret_cast<const void*>(&Thunk<T, Method>),
                                  [object] { (object->*Method)(); }};
    }
    bool operator==(const ConnectionCallback& other) const
    {
        return receiver == other.receiver && handler == other.handler;
    }

private:
    template <class T, void (T::*Method)()> static void Thunk() {}
};

} // namespace Orvik::Network

namespace Orvik
{
// Declared in the registry (Framework) under Orvik; Network names it too.
class CustomNetworkComponent : public Platform::Component
{
public:
    enum class Status : int32_t
    {
        Disconnected = 0,
        Disconnecting = 1,
        Connected = 2,
        Connecting = 3,
    };
    static constexpr int MaxMessageSize = 8192;
    static constexpr int64_t MaxMessageTimeout = 5'000'000; // ticks of 100 ns: 0.5 s
    static constexpr int EventBudget = 100;                 // received events handled per frame
    // the longest a headless frame waits for the team server's answers (then it goes on)
    static constexpr std::chrono::milliseconds HeadlessAnswerWait{5000};

    CustomNetworkComponent();
    ~CustomNetworkComponent() override;

    void Connect(const std::string& address, int port);
    void Disconnect();
    void SetPositionId(uint32_t positionId) { _positionId = positionId; }
    uint32_t PositionId() const { return _positionId; }
    void Register(uint32_t messageId, Network::MessageCallback callback);
    void Unregister(uint32_t messageId, const Network::MessageCallback& callback);
    // The callback is called exactly once: with the answer, or with null after 0.5 s.
    void Request(const google::protobuf::Message& request, std::function<void(const Network::MessagePtr&)> callback);
    void SubscribeConnected(Network::ConnectionCallback callback);
    void UnsubscribeConnected(const Network::ConnectionCallback& callback);
    void SubscribeDisconnected(Network::ConnectionCallback callback);
    void UnsubscribeDisconnected(const Network::ConnectionCallback& callback);
    Status CurrentStatus() const { return m_Status; }

    // One received frame's payload, as the data event hands it over (the fuzz target too).
    void Receive(const std::string& payload) { OnData(payload); }

    // The per-frame step: received events (at most 100), then the time-out sweep. The engine
    // calls it through Update; tests and the bench call it directly.
    void Step();
    size_t WaitingCount() const { return _messageCacheQueue.size(); }
    size_t QueuedEvents() const; // received events not yet handled
    uint64_t LastSequence() const { return _sequence; }
    // UTC ticks of 100 ns since 0001-01-01; the wall clock unless a test sets its own.
    static void SetClock(std::function<int64_t()> utcTicks);
    static bool HasClock();

protected:
    void Update() override { Step(); }
    void OnApplicationQuit() override;

private:
    struct MessageCache
    {
        uint64_t Sequence = 0;
        int64_t SendTime = 0;
        std::function<void(const Network::MessagePtr&)> Callback;
    };
    void OnConnected();
    void OnData(const std::string& payload);
    void OnDisconnected();
    void Sweep();
    static void SafeCall(const std::function<void(const Network::MessagePtr&)>& callback,
                         const Network::MessagePtr& message);

    uint64_t _sequence = 0;
    uint32_t _positionId = 0;
    std::map<std::string, std::vector<Network::MessageCallback>> _notificationCallbackDictionary;
    std::unique_ptr<TeamWire::TeamTcpClient> _client;
    // a client dropped while its own events were being delivered is destroyed at the next step
    std::vector<std::unique_ptr<TeamWire::TeamTcpClient>> m_Dropped;
    std::vector<Network::ConnectionCallback> OnConnectedEvent;
    std::vector<Network::ConnectionCallback> OnDisconnectedEvent;
    Status m_Status = Status::Disconnected;
    std::vector<MessageCache> _messageCacheQueue;
};
} // namespace Orvik

namespace Orvik::Network
{
using Orvik::CustomNetworkComponent;
} // namespace Orvik::Network
