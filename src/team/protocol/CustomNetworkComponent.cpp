/*
 * Matches the team server's frames to what the game is waiting for. Request numbers each envelope
 * and queues its callback; OnData looks that number up in the queue, while a frame numbered 0 is a
 * push and goes by its ProtocolMap type name to the registered callbacks. Step frees dropped
 * clients, lets the current one deliver its events, then expires old requests in Sweep. Disconnect
 * may run inside such an event, so a client is parked in m_Dropped instead of being destroyed on
 * the spot.
 */
#include "team/protocol/CustomNetworkComponent.h"

#include "frame/time/WallClock.h"
#include "net/team/TeamFrame.h"
#include "net/team/TeamTcpClient.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "team/protocol/ProtocolMap.h"

#include <exception>

namespace Orvik
{
using Network::ConnectionCallback;
using Network::MessageCallback;
using Network::MessageParser;
using Network::MessagePtr;
using Network::ProtocolMap;

namespace
{
constexpr const char* Name = "CustomNetworkComponent";

std::function<int64_t()>& ClockSlot()
{
    static std::function<int64_t()> clock;
    return clock;
}

int64_t UtcTicks()
{
    if (ClockSlot()) return ClockSlot()();
    return WallClock::UtcNow().Ticks;
}
} // namespace

// The clock is shared by all components. An empty function brings the wall clock back, since
// UtcTicks tests the slot on each call.
void CustomNetworkComponent::SetClock(std::function<int64_t()> utcTicks)
{
    ClockSlot() = std::move(utcTicks);
}

bool CustomNetworkComponent::HasClock()
{
    return static_cast<bool>(ClockSlot());
}

CustomNetworkComponent::CustomNetworkComponent()
{
    m_Status = Status::Disconnected;
    // Fills the name-to-id tables that Request relies on; until it has run, GetMessageId returns 0
    // for each request.
    ProtocolMap::Init();
}

CustomNetworkComponent::~CustomNetworkComponent()
{
    if (_client)
    {
        _client->onConnected = nullptr;
        _client->onData = nullptr;
        _client->onDisconnected = nullptr;
    }
}

// The callbacks are in place before the client starts, so even its first event finds them. The
// status stays Connecting until OnConnected, OnDisconnected or Disconnect changes it, and a
// headless Step waits on that.
void CustomNetworkComponent::Connect(const std::string& address, int port)
{
    m_Status = Status::Connecting;
    // every caller disconnects first; a client still here is dropped with its thread
    if (_client) m_Dropped.push_back(std::move(_client));
    _client = std::make_unique<TeamWire::TeamTcpClient>(MaxMessageSize);
    _client->onConnected = [this] { OnConnected(); };
    _client->onData = [this](const std::string& payload) { OnData(payload); };
    _client->onDisconnected = [this] { OnDisconnected(); };
    _client->log = [](int level, const std::string& line)
    {
        if (level >= 3)
            Platform::Log::Error("{0}", line);
        else if (level == 2)
            Platform::Log::Warning("{0}", line);
        else
            Platform::Log::Info("{0}", line);
    };
    _client->Connect(address, port);
}

// Clears the callbacks first, so a disconnect asked for here does not reach OnDisconnected or its
// subscribers. Waiting requests stay queued and get null from Sweep once their time is up.
void CustomNetworkComponent::Disconnect()
{
    m_Status = Status::Disconnecting;
    if (!_client) return;
    _client->onConnected = nullptr;
    _client->onData = nullptr;
    _client->onDisconnected = nullptr;
    _client->Disconnect();
    // the client may be delivering the event that led here: it goes at the next step
    m_Dropped.push_back(std::move(_client));
}

// Callbacks are stored under the push's type name, not its id, and only ids in the push table have
// one. Registering the same callback twice makes each push call it twice.
void CustomNetworkComponent::Register(uint32_t messageId, MessageCallback callback)
{
    const auto type = ProtocolMap::GetNotificationType(messageId);
    if (!type)
    {
        Platform::Log::Error("{0} do not contains messageId {1}", Name, ProtocolMap::NameOf(messageId));
        return;
    }
    _notificationCallbackDictionary[*type].push_back(std::move(callback));
}

void CustomNetworkComponent::Unregister(uint32_t messageId, const MessageCallback& callback)
{
    const auto type = ProtocolMap::GetNotificationType(messageId);
    if (!type)
    {
        Platform::Log::Error("{0} do not contains messageId {1}", Name, ProtocolMap::NameOf(messageId));
        return;
    }
    auto list = _notificationCallbackDictionary.find(*type);
    if (list == _notificationCallbackDictionary.end())
    {
        Platform::Log::Error("{0} do not register {1}", Name, *type);
        return;
    }
    // Removes one registration per call: of two equal ones, the later stays. An emptied list
    // remains in the dictionary, which OnData allows for.
    for (auto it = list->second.begin(); it != list->second.end(); ++it)
    {
        if (*it == callback)
        {
            list->second.erase(it);
            return;
        }
    }
    Platform::Log::Error("{0} do not contains callback {1}", Name, *type);
}

void CustomNetworkComponent::SubscribeConnected(ConnectionCallback callback)
{
    OnConnectedEvent.push_back(std::move(callback));
}

void CustomNetworkComponent::UnsubscribeConnected(const ConnectionCallback& callback)
{
    for (auto it = OnConnectedEvent.begin(); it != OnConnectedEvent.end(); ++it)
        if (*it == callback)
        {
            OnConnectedEvent.erase(it);
            return;
        }
}

void CustomNetworkComponent::SubscribeDisconnected(ConnectionCallback callback)
{
    OnDisconnectedEvent.push_back(std::move(callback));
}

void CustomNetworkComponent::UnsubscribeDisconnected(const ConnectionCallback& callback)
{
    for (auto it = OnDisconnectedEvent.begin(); it != OnDisconnectedEvent.end(); ++it)
        if (*it == callback)
        {
            OnDisconnectedEvent.erase(it);
            return;
        }
}

void CustomNetworkComponent::Request(const google::protobuf::Message& request,
                                     std::function<void(const MessagePtr&)> callback)
{
    const uint32_t id = ProtocolMap::GetMessageId(request);
    if (id == 0)
    {
        Platform::Log::Error("{0} do not have messageId for {1}", Name, request.GetDescriptor()->full_name());
        return;
    }
    // Counting up before use makes the first number 1, which keeps 0 free to mark pushes. The
    // count is not reset on a new connection, so a late answer cannot match a newer request.
    ++_sequence;
    MessageWrapper wrapper;
    wrapper.set_id(id);
    wrapper.set_sequence(_sequence);
    std::string body;
    request.SerializeToString(&body);
    if (!body.empty()) wrapper.set_body(std::move(body));
    Position* position = wrapper.mutable_position();
    position->set_positiontype(TEAM);
    position->set_positionid(_positionId);
    std::string payload;
    wrapper.SerializeToString(&payload);
    // payloads carry chat, names and ids: debug level only; the login's key never
    if (id != REQ_ACK_LIVE_TICK && id != REQ_ACK_LOGIN && Platform::Log::IsEnabled(Platform::LogLevel::Debug))
        Platform::Log::Debug("CustomNetworkComponent request: {0}", TeamWire::HexOf(payload));
    // Queued even when there is no client: the entry then times out in Sweep, so the caller's
    // callback still gets its null.
    _messageCacheQueue.push_back(MessageCache{_sequence, UtcTicks(), std::move(callback)});
    if (_client)
        _client->Send(std::move(payload));
    else
        Platform::Log::Error("CustomNetworkComponent not connected, send fail");
}

void CustomNetworkComponent::OnConnected()
{
    m_Status = Status::Connected;
    Platform::Log::Info("Client Connected");
    const auto subscribers = OnConnectedEvent; // a subscriber may unsubscribe
    for (const ConnectionCallback& callback : subscribers)
        if (callback.invoke) callback.invoke();
}

void CustomNetworkComponent::OnDisconnected()
{
    m_Status = Status::Disconnected;
    Platform::Log::Info("Client Disconnected");
    const auto subscribers = OnDisconnectedEvent;
    for (const ConnectionCallback& callback : subscribers)
        if (callback.invoke) callback.invoke();
}

// Keeps one throwing callback from stopping the others: OnData goes on to the next push callback
// and Sweep to the next expired request.
void CustomNetworkComponent::SafeCall(const std::function<void(const MessagePtr&)>& callback, const MessagePtr& message)
{
    try
    {
        callback(message);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Error("{0} callback has exception: {1}", Name, error.what());
    }
    catch (...)
    {
        Platform::Log::Error("{0} callback has exception: {1}", Name, "unknown");
    }
}

void CustomNetworkComponent::OnData(const std::string& payload)
{
    if (payload.empty())
    {
        Platform::Log::Warning("Receive data is null");
        return;
    }
    MessageWrapper wrapper;
    if (!wrapper.ParseFromString(payload))
    {
        // outside input: dropped here so the step goes on with the next frame
        Platform::Log::Error("{0} dropped a frame of {1} bytes that does not decode", Name, payload.size());
        return;
    }
    const uint32_t id = wrapper.id();
    if (id != REQ_ACK_LIVE_TICK && Platform::Log::IsEnabled(Platform::LogLevel::Debug))
        Platform::Log::Debug("Receive Data: {0}", TeamWire::HexOf(payload));
    Platform::Log::Info("ID: {0} + sequence: {1}", id, wrapper.sequence());
    const MessageParser* parser = ProtocolMap::GetMessageParser(id);
    if (parser == nullptr)
    {
        Platform::Log::Error("{0} do not have messageParser for {1}", Name, ProtocolMap::NameOf(id));
        return;
    }
    // A nonzero sequence means an answer, even for ids that can also arrive as pushes, such as
    // REQ_ACK_ENTER_TEAM. An answer that comes after Sweep has removed its entry finds no match
    // and is only logged.
    if (wrapper.sequence() != 0)
    {
        for (size_t i = 0; i < _messageCacheQueue.size(); ++i)
        {
            if (_messageCacheQueue[i].Sequence != wrapper.sequence()) continue;
            std::shared_ptr<google::protobuf::Message> message = (*parser)(wrapper.body());
            if (!message)
            {
                // the request waits on and times out: its callback still runs exactly once
                Platform::Log::Error("{0} answer for {1} does not decode, dropped", Name, ProtocolMap::NameOf(id));
                return;
            }
            // Taken out of the queue before the call, because the callback may send a request of
            // its own; that grows the vector and can move its entries.
            auto callback = std::move(_messageCacheQueue[i].Callback);
            _messageCacheQueue.erase(_messageCacheQueue.begin() + static_cast<std::ptrdiff_t>(i));
            if (callback) SafeCall(callback, message);
            return;
        }
        Platform::Log::Warning("{0} do not have message callback for {1}", Name, ProtocolMap::NameOf(id));
        return;
    }
    Platform::Log::Info("{0} got notification for {1}", Name, ProtocolMap::NameOf(id));
    const auto type = ProtocolMap::GetNotificationType(id);
    if (!type)
    {
        Platform::Log::Error("{0} do not have messageParser for {1}", Name, ProtocolMap::NameOf(id));
        return;
    }
    auto list = _notificationCallbackDictionary.find(*type);
    if (list == _notificationCallbackDictionary.end())
    {
        Platform::Log::Error("{0} do not have type for {1}", Name, ProtocolMap::NameOf(id));
        return;
    }
    // An empty list is what Unregister leaves behind, so it is no error and the body need not be
    // decoded. Otherwise one decoded message is shared by all the callbacks.
    if (list->second.empty()) return;
    std::shared_ptr<google::protobuf::Message> message = (*parser)(wrapper.body());
    if (!message)
    {
        Platform::Log::Error("{0} push {1} does not decode, dropped", Name, ProtocolMap::NameOf(id));
        return;
    }
    // a callback may change the registrations: deliver to the list as it was
    const std::vector<MessageCallback> callbacks = list->second;
    for (const MessageCallback& callback : callbacks)
        if (callback.invoke) SafeCall(callback.invoke, message);
}

// The index moves on only past entries that are kept, because erasing shifts the next entry into
// its place. Requests sent by a callback join at the end and are looked at in the same pass.
void CustomNetworkComponent::Sweep()
{
    const int64_t now = UtcTicks();
    for (size_t i = 0; i < _messageCacheQueue.size();)
    {
        // The limit itself is still in time: a request sent at tick 10,000,000 is kept at
        // 15,000,000 and expires at 15,000,001.
        if (now <= _messageCacheQueue[i].SendTime + MaxMessageTimeout)
        {
            ++i;
            continue;
        }
        Platform::Log::Warning("{0} message timeout, sequence {1}", Name, _messageCacheQueue[i].Sequence);
        auto callback = std::move(_messageCacheQueue[i].Callback);
        _messageCacheQueue.erase(_messageCacheQueue.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) SafeCall(callback, nullptr);
    }
}

// Events come before the sweep, so an answer handled in this frame still counts, even if its 0.5 s
// ran out since the last one.
void CustomNetworkComponent::Step()
{
    m_Dropped.clear();
    if (TeamWire::TeamTcpClient* client = _client.get())
    {
        client->Tick(EventBudget);
        // Headless, the frame waits for what the team server owes it (the connection's outcome,
        // the answers to the requests sent): they come in this frame on a fast machine and a
        // busy one alike, so a run is the same run frame for frame.
        const Platform::Engine* engine = Platform::Engine::Current();
        // One deadline covers all passes of the loop. Requests do not expire while it runs, as
        // Sweep comes after it, so here they may wait longer than 0.5 s.
        const auto deadline = std::chrono::steady_clock::now() + HeadlessAnswerWait;
        // A callback may drop or replace the client, and comparing pointers then ends the wait.
        // The old client sits in m_Dropped until the next step, so a new one cannot have the same
        // address.
        while (engine != nullptr && engine->IsHeadless() && _client.get() == client &&
               (m_Status == Status::Connecting || !_messageCacheQueue.empty()))
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !client->WaitForEvent(left)) break;
            if (client->Tick(EventBudget) == 0) break;
        }
    }
    Sweep();
}

size_t CustomNetworkComponent::QueuedEvents() const
{
    return _client ? _client->QueuedCount() : 0;
}

// Unlike Disconnect, leaves the client, its callbacks and the status in place.
void CustomNetworkComponent::OnApplicationQuit()
{
    if (_client) _client->Disconnect();
}
} // namespace Orvik
