/*
 * Runs one TCP connection on a private I/O thread and hands its events to the owner through a
 * locked queue. Connect posts the attempt; once it succeeds, a read loop feeds the frame reader
 * and Push queues each payload, which Tick later passes to the handlers. Send goes the other way,
 * posting a finished frame to a write queue that only the I/O thread touches. The socket, reader
 * and write queue therefore need no lock, while the event queue is guarded by m_Mutex and the
 * connected and closed flags are atomic. A client connects once; another attempt needs a new
 * object.
 */
#include "net/team/TeamTcpClient.h"

#include "net/team/TeamFrame.h"

#include <algorithm>
#include <array>
#include <asio.hpp>

namespace Orvik::TeamWire
{
struct TeamTcpClient::Impl
{
    asio::io_context io;
    // Keeps run() from returning when no operation is pending, for example after a failed attempt;
    // the destructor releases it.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    asio::ip::tcp::socket socket{io};
    asio::ip::tcp::resolver resolver{io};
    std::array<char, 4096> readBuffer{};
    FrameReader reader;
    std::deque<std::string> writes;
    bool ended = false; // the disconnected event was queued (I/O thread only)
};

TeamTcpClient::TeamTcpClient(size_t maxMessageSize) : m_MaxMessageSize(maxMessageSize), m_Impl(std::make_shared<Impl>())
{
}

TeamTcpClient::~TeamTcpClient()
{
    // Raised first, so Push drops whatever the closing socket still reports.
    m_Closed = true;
    if (m_Started)
    {
        auto impl = m_Impl;
        asio::post(impl->io,
                   [impl]
                   {
                       asio::error_code ignored;
                       impl->resolver.cancel();
                       impl->socket.close(ignored);
                       impl->work.reset();
                       impl->io.stop();
                   });
        // The posted handlers capture this, so the thread must have finished before the members
        // are destroyed.
        if (m_Thread.joinable()) m_Thread.join();
    }
}

void TeamTcpClient::Push(Event event)
{
    if (m_Closed) return;
    {
        std::lock_guard lock(m_Mutex);
        m_Events.push_back(std::move(event));
    }
    // Notified after the lock is released, so a woken waiter does not run straight into a held
    // mutex.
    m_Arrived.notify_all();
}

void TeamTcpClient::Connect(const std::string& address, int port)
{
    if (m_Started) return;
    m_Started = true;
    Impl* impl = m_Impl.get();
    auto fail = [this, impl](const std::string& what, const asio::error_code& error)
    {
        // Closing the socket can make a pending operation fail too; the flag keeps Disconnected
        // from being queued twice.
        if (impl->ended) return;
        impl->ended = true;
        m_Connected = false;
        // The reason is queued ahead of the Disconnected event, so the owner sees the log line
        // before its handler runs.
        Push({Event::Kind::Log, what + ": " + error.message(), 2});
        Push({Event::Kind::Disconnected, {}, 0});
        asio::error_code ignored;
        impl->socket.close(ignored);
    };
    // The read loop lives on the I/O thread; each step feeds the frame reader.
    auto readLoop = std::make_shared<std::function<void()>>();
    *readLoop = [this, impl, fail, readLoop]
    {
        // One read is pending at a time: the next starts only after the buffer has been fed to the
        // reader, so readBuffer can be reused.
        impl->socket.async_read_some(
            asio::buffer(impl->readBuffer),
            [this, impl, fail, readLoop](const asio::error_code& error, size_t size)
            {
                if (error)
                {
                    fail("TeamTcpClient read ended", error);
                    return;
                }
                impl->reader.Feed(impl->readBuffer.data(), size);
                // One read may bring several frames or only part of one. The largest frame, 4 +
                // 8192 bytes, takes at least three reads of 4096.
                for (;;)
                {
                    const FrameReader::Result result = impl->reader.Next();
                    if (result == FrameReader::Result::NeedMore) break;
                    if (result == FrameReader::Result::BadLength)
                    {
                        Push({Event::Kind::Log,
                              "TeamTcpClient frame length " + std::to_string(impl->reader.BadLengthValue()) +
                                  " is outside 1.." + std::to_string(m_MaxMessageSize) + ", closing the connection",
                              3});
                        // The error code only supplies the text for the log line; no socket
                        // operation has failed here.
                        fail("TeamTcpClient closed", asio::error::invalid_argument);
                        return;
                    }
                    // The event takes its own copy, since the next call to Next may overwrite the
                    // reader's payload.
                    Push({Event::Kind::Data, impl->reader.Payload(), 0});
                }
                (*readLoop)();
            });
    };
    auto onConnect = [this, impl, fail, readLoop](const asio::error_code& connectError)
    {
        if (connectError)
        {
            fail("TeamTcpClient cannot connect", connectError);
            return;
        }
        asio::error_code ignored;
        // Sends small frames without waiting to merge them; if the option cannot be set, the
        // connection goes on without it.
        impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        // Set before the event is queued, so that a Send from within onConnected is accepted.
        m_Connected = true;
        Push({Event::Kind::Connected, {}, 0});
        (*readLoop)();
    };
    asio::post(impl->io,
               [impl, address, port, fail, onConnect]
               {
                   // a numeric address needs no name lookup (and no lookup thread)
                   asio::error_code parseError;
                   const asio::ip::address numeric = asio::ip::make_address(address, parseError);
                   if (!parseError)
                   {
                       impl->socket.async_connect(asio::ip::tcp::endpoint(numeric, static_cast<unsigned short>(port)),
                                                  onConnect);
                       return;
                   }
                   impl->resolver.async_resolve(
                       address, std::to_string(port),
                       [impl, fail, onConnect](const asio::error_code& error,
                                               const asio::ip::tcp::resolver::results_type& endpoints)
                       {
                           if (error)
                           {
                               fail("TeamTcpClient cannot resolve the address", error);
                               return;
                           }
                           // Tries the resolved endpoints in turn, so an error arrives only when
                           // none of them accepts.
                           asio::async_connect(
                               impl->socket, endpoints,
                               [onConnect](const asio::error_code& connectError, const asio::ip::tcp::endpoint&)
                               { onConnect(connectError); });
                       });
               });
    m_Thread = std::thread(
        [impl = m_Impl, readLoop]() mutable
        {
            impl->io.run();
            // break the read loop's cycle once the thread is done with it
            *readLoop = nullptr;
        });
}

bool TeamTcpClient::Send(std::string payload)
{
    if (!m_Connected || m_Closed)
    {
        if (log) log(2, "TeamTcpClient is not connected, the message is not sent");
        return false;
    }
    auto frame = EncodeFrame(payload);
    // Both limits apply: with a maximum of 1000, a payload of 1500 bytes can be framed but is
    // still refused.
    if (!frame || payload.size() > m_MaxMessageSize)
    {
        if (log) log(3, "TeamTcpClient message of " + std::to_string(payload.size()) + " bytes is not sent");
        return false;
    }
    Impl* impl = m_Impl.get();
    asio::post(impl->io,
               [this, impl, data = std::move(*frame)]() mutable
               {
                   // A non-empty queue means a write is in flight, and its completion picks up the
                   // new frame. Starting a second async_write on the socket could mix the bytes of
                   // two frames.
                   const bool idle = impl->writes.empty();
                   impl->writes.push_back(std::move(data));
                   if (!idle) return;
                   // The pending write holds the writer; the writer only looks itself up, so a
                   // write the closing context never completes frees it instead of leaking a cycle.
                   auto writeNext = std::make_shared<std::function<void()>>();
                   std::weak_ptr<std::function<void()>> weakWriter = writeNext;
                   *writeNext = [this, impl, weakWriter]
                   {
                       std::shared_ptr<std::function<void()>> writer = weakWriter.lock();
                       if (!writer) return;
                       // The buffer only points into the front string, so the string stays queued
                       // until the write completes; push_back on a deque does not move it.
                       asio::async_write(impl->socket, asio::buffer(impl->writes.front()),
                                         [this, impl, writer](const asio::error_code& error, size_t)
                                         {
                                             if (error)
                                             {
                                                 impl->writes.clear();
                                                 return; // the read side reports the end
                                             }
                                             impl->writes.pop_front();
                                             if (!impl->writes.empty()) (*writer)();
                                         });
                   };
                   (*writeNext)();
               });
    // True means queued, not sent; a later write error shows only as the connection ending.
    return true;
}

int TeamTcpClient::Tick(int budget)
{
    int delivered = 0;
    // m_Closed is checked before each event, so a handler that calls Disconnect stops the delivery
    // at once.
    while (delivered < budget && !m_Closed)
    {
        Event event;
        {
            // The lock covers only the removal. Handlers run without it, so they may call Send or
            // Disconnect, and the I/O thread can go on queuing.
            std::lock_guard lock(m_Mutex);
            if (m_Events.empty()) break;
            event = std::move(m_Events.front());
            m_Events.pop_front();
        }
        switch (event.kind)
        {
        case Event::Kind::Log:
            if (log) log(event.level, event.payload);
            // Continues the while loop and skips the count: with a budget of 2 and Log, Connected,
            // Data, Data queued, three are taken, 2 is returned and the last Data waits.
            continue; // log lines are not counted as events
        case Event::Kind::Connected:
            if (onConnected) onConnected();
            break;
        case Event::Kind::Data:
            if (onData) onData(event.payload);
            break;
        case Event::Kind::Disconnected:
            if (onDisconnected) onDisconnected();
            break;
        }
        ++delivered;
    }
    return delivered;
}

bool TeamTcpClient::WaitForEvent(std::chrono::milliseconds most)
{
    std::unique_lock lock(m_Mutex);
    // The condition is tested before waiting, so an event already queued returns at once. A log
    // line wakes the thread but does not end the wait; a closed client does, with true.
    return m_Arrived.wait_for(lock, most,
                              [this]
                              {
                                  return m_Closed.load() ||
                                         std::any_of(m_Events.begin(), m_Events.end(),
                                                     [](const Event& e) { return e.kind != Event::Kind::Log; });
                              });
}

size_t TeamTcpClient::QueuedCount()
{
    std::lock_guard lock(m_Mutex);
    size_t count = 0;
    for (const Event& event : m_Events)
        if (event.kind != Event::Kind::Log) ++count;
    return count;
}

void TeamTcpClient::Disconnect()
{
    if (m_Closed) return;
    m_Closed = true;
    m_Connected = false;
    {
        std::lock_guard lock(m_Mutex);
        m_Events.clear();
    }
    // Without Connect no thread runs the io_context, so a posted close would not be carried out.
    if (!m_Started) return;
    auto impl = m_Impl;
    // Ends the socket only; the I/O thread keeps running until the destructor stops it.
    asio::post(impl->io,
               [impl]
               {
                   asio::error_code ignored;
                   impl->resolver.cancel();
                   impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                   impl->socket.close(ignored);
               });
}
} // namespace Orvik::TeamWire
