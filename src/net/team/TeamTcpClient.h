#pragma once
// The team connection's TCP message client: framing as TeamFrame.h, connecting, reading and
// writing on an I/O thread of its own. Its connected, data and disconnected events wait in a
// queue until the owner's thread takes them out with Tick, so every handler runs on the
// owner's thread (the game's main thread). Handlers are plain members; set them before
// Connect. Destroying the client closes the socket and joins its thread; no event follows.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Orvik::TeamWire
{
class TeamTcpClient
{
public:
    explicit TeamTcpClient(size_t maxMessageSize);
    ~TeamTcpClient();
    TeamTcpClient(const TeamTcpClient&) = delete;
    TeamTcpClient& operator=(const TeamTcpClient&) = delete;

    std::function<void()> onConnected;
    std::function<void(const std::string& payload)> onData;
    std::function<void()> onDisconnected; // also when an attempt fails
    // The client's own lines (level 1 info, 2 warning, 3 error); called on the owner's thread
    // from Tick, or at once for calls made on it.
    std::function<void(int level, const std::string& line)> log;

    // Returns at once; the attempt runs on the I/O thread. Once per client.
    void Connect(const std::string& address, int port);
    // Queues one payload. False (and a log line) when not connected or too large.
    bool Send(std::string payload);
    // Delivers at most `budget` queued events, oldest first; returns how many.
    int Tick(int budget);
    // Closes the connection; the events still queued are dropped, none follows.
    void Disconnect();
    bool IsConnected() const { return m_Connected.load(); }
    size_t QueuedCount(); // events waiting for Tick (tests and the bench)
    // Waits up to `most` until an event other than a log line waits for Tick; true if one does.
    // A headless run waits so, so that an answer comes in the same frame on any machine.
    bool WaitForEvent(std::chrono::milliseconds most);
    size_t MaxMessageSize() const { return m_MaxMessageSize; }

private:
    struct Impl;
    struct Event
    {
        enum class Kind
        {
            Connected,
            Data,
            Disconnected,
            Log
        } kind = Kind::Data;
        std::string payload;
        int level = 0;
    };
    void Push(Event event);

    size_t m_MaxMessageSize;
    std::shared_ptr<Impl> m_Impl;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::deque<Event> m_Events;
    std::atomic<bool> m_Connected{false};
    std::atomic<bool> m_Closed{false};
    bool m_Started = false;
};
} // namespace Orvik::TeamWire
