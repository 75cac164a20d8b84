#include "server/LoopbackHttpServer.h"

#include "net/protocol/CommunicationConvertor.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <httplib.h>
#include <msgpack.hpp>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace Orvik::Server
{
namespace
{
using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

bool WaitFor(int fd, short events, int milliseconds)
{
    pollfd p{fd, events, 0};
    int result = 0;
    do
        result = ::poll(&p, 1, milliseconds);
    while (result < 0 && errno == EINTR);
    return result > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

void AddressOf(int fd, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int result = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size)
                            : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ip.clear();
    port = 0;
    if (result != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
    {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    }
    else if (address.ss_family == AF_INET6)
    {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A kept-alive connection between its requests. Its addresses are read once, at its accept.
struct Connection
{
    int fd = -1;
    std::string address; // the peer's
    int port = 0;
    std::string localAddress;
    int localPort = 0;
    size_t left = 0;         // requests it may still make
    bool watched = false;    // known to the epoll set of the waiting connections
    Clock::time_point until; // closed when no request has begun by then
};

// A socket stream whose reads of one request end at a deadline, however slowly the bytes come.
// An answer's head and body go out in one send: its writes are kept until Flush, or until the
// stream reads or waits for the peer.
class DeadlineStream final : public httplib::Stream
{
public:
    DeadlineStream(const Connection& connection, const HttpLimits& limits)
        : m_Fd(connection.fd), m_Connection(connection), m_Limits(limits)
    {
    }

    void BeginRequest() { m_Deadline = Clock::now() + m_Limits.requestTime; }
    bool Expired() const { return m_Expired; }
    // Bytes of a next request already read from the socket.
    bool Buffered() const { return m_Read < m_Size; }

    bool is_readable() const override { return m_Read < m_Size || (Flush() && WaitFor(m_Fd, POLLIN, ReadWait())); }
    bool is_writable() const override { return WaitFor(m_Fd, POLLOUT, static_cast<int>(m_Limits.readPause.count())); }
    ssize_t read(char* ptr, size_t size) override
    {
        // the library reads a request's line and headers a byte a call
        if (size == 1 && m_Read < m_Size)
        {
            *ptr = m_Buffer[m_Read++];
            return 1;
        }
        if (m_Read == m_Size)
        {
            if (!Flush()) return -1; // what the peer may be waiting for before it sends more
            // What has arrived is taken at once; only an empty socket is waited for. The
            // request's time limit holds either way.
            if (Clock::now() >= m_Deadline)
            {
                m_Expired = true;
                return -1;
            }
            ssize_t got = Receive();
            if (got < 0 && errno == EAGAIN)
            {
                const int wait = ReadWait();
                if (wait == 0 || !WaitFor(m_Fd, POLLIN, wait))
                {
                    if (Clock::now() >= m_Deadline) m_Expired = true;
                    return -1;
                }
                got = Receive();
            }
            if (got <= 0) return got;
            m_Read = 0;
            m_Size = static_cast<size_t>(got);
        }
        const size_t n = std::min(size, m_Size - m_Read);
        std::copy_n(m_Buffer + m_Read, n, ptr);
        m_Read += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        if (m_Pending.size() + size <= PendingBytes)
        {
            m_Pending.append(ptr, size);
            return static_cast<ssize_t>(size);
        }
        if (!Flush()) return -1;
        return SendNow(ptr, size);
    }
    // Sends what the writes kept; false when the peer does not take it.
    bool Flush() const
    {
        size_t at = 0;
        while (at < m_Pending.size())
        {
            const ssize_t sent = SendNow(m_Pending.data() + at, m_Pending.size() - at);
            if (sent <= 0)
            {
                m_Pending.clear();
                return false;
            }
            at += static_cast<size_t>(sent);
        }
        m_Pending.clear();
        return true;
    }
    // Asked at every request: read once a connection.
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_Connection.address;
        port = m_Connection.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_Connection.localAddress;
        port = m_Connection.localPort;
    }
    socket_t socket() const override { return m_Fd; }

private:
    ssize_t Receive()
    {
        ssize_t got = 0;
        do
            got = ::recv(m_Fd, m_Buffer, sizeof m_Buffer, MSG_DONTWAIT);
        while (got < 0 && errno == EINTR);
        return got;
    }
    // A socket with room takes the bytes at once; only a full one is waited for.
    ssize_t SendNow(const char* ptr, size_t size) const
    {
        ssize_t sent = Send(ptr, size);
        if (sent < 0 && errno == EAGAIN)
        {
            if (!is_writable()) return -1;
            sent = Send(ptr, size);
        }
        return sent;
    }
    ssize_t Send(const char* ptr, size_t size) const
    {
        ssize_t sent = 0;
        do
            sent = ::send(m_Fd, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        while (sent < 0 && errno == EINTR);
        return sent;
    }
    int ReadWait() const
    {
        return std::min(MillisecondsLeft(m_Deadline), static_cast<int>(m_Limits.readPause.count()));
    }

    int m_Fd;
    const Connection& m_Connection;
    const HttpLimits& m_Limits;
    Clock::time_point m_Deadline = Clock::now();
    bool m_Expired = false;
    char m_Buffer[4096];
    size_t m_Read = 0;
    size_t m_Size = 0;
    static constexpr size_t PendingBytes = 64 * 1024;
    mutable std::string m_Pending;
};

// The connections that wait for their next request. The workers themselves wait on their
// epoll set (one shot each), so a connection that becomes readable is served by the worker the
// kernel wakes for it, with no thread in between: idle connections hold no worker, and every
// worker is free for whichever connection has something to say. One more thread closes the
// connections idle past the limit.
class IdleConnections
{
public:
    // close: closes a connection given up (its address's count included).
    explicit IdleConnections(std::function<void(Connection&)> close) : m_Close(std::move(close)) {}
    ~IdleConnections() { Stop(); }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    // Starts `workers` workers that serve each readable connection with `serve`.
    bool Start(size_t workers, std::function<void(Connection)> serve)
    {
        m_Epoll = ::epoll_create1(EPOLL_CLOEXEC);
        m_StopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event event{};
        event.events = EPOLLIN; // level-triggered: every waiting worker sees it in turn
        event.data.fd = m_StopEvent;
        if (m_Epoll < 0 || m_StopEvent < 0 || ::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_StopEvent, &event) != 0)
        {
            CloseDescriptors();
            return false;
        }
        m_Serve = std::move(serve);
        for (size_t i = 0; i < std::max<size_t>(workers, 1); ++i)
            m_Workers.emplace_back([this] { Work(); });
        m_Sweeper = std::thread([this] { Sweep(); });
        return true;
    }
    // Ends the workers (each after the request it serves) and closes every waiting connection;
    // one parked later stays its caller's.
    void Stop()
    {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopped) return;
            m_Stopped = true;
        }
        m_SweepWake.notify_all();
        const uint64_t one = 1;
        if (m_StopEvent >= 0 && ::write(m_StopEvent, &one, sizeof one) != static_cast<ssize_t>(sizeof one))
            Platform::Log::Warning("orvik-server: the workers could not be told to stop ({0})", std::strerror(errno));
        for (std::thread& worker : m_Workers)
            if (worker.joinable()) worker.join();
        if (m_Sweeper.joinable()) m_Sweeper.join();
        std::unordered_map<int, Connection> left;
        {
            std::lock_guard lock(m_Mutex);
            left.swap(m_Waiting);
        }
        for (auto& [fd, connection] : left)
            m_Close(connection);
        CloseDescriptors();
    }
    // Hands a connection over until its next request; false (it stays the caller's) once stopped.
    bool Park(Connection& connection)
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopped || m_Epoll < 0) return false;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
        event.data.fd = connection.fd;
        const int fd = connection.fd;
        // in the table before it is armed: a worker may see it ready at once
        auto [slot, added] = m_Waiting.insert_or_assign(fd, std::move(connection));
        if (::epoll_ctl(m_Epoll, slot->second.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event) != 0)
        {
            connection = std::move(slot->second);
            m_Waiting.erase(slot);
            return false;
        }
        slot->second.watched = true;
        return true;
    }

private:
    void Work()
    {
        for (;;)
        {
            epoll_event event{};
            const int ready = ::epoll_wait(m_Epoll, &event, 1, -1);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0)
            {
                Platform::Log::Error("orvik-server: a worker cannot wait for its connections ({0})",
                                     std::strerror(errno));
                return;
            }
            if (ready == 0) continue;
            if (event.data.fd == m_StopEvent) return;
            std::optional<Connection> connection;
            {
                std::lock_guard lock(m_Mutex);
                const auto found = m_Waiting.find(event.data.fd);
                if (found == m_Waiting.end()) continue; // closed as idle meanwhile
                connection.emplace(std::move(found->second));
                m_Waiting.erase(found);
            }
            // a peer that hung up with nothing left to read is closed here
            const bool gone = (event.events & EPOLLIN) == 0 && (event.events & (EPOLLHUP | EPOLLERR | EPOLLRDHUP)) != 0;
            if (gone)
                m_Close(*connection);
            else
                m_Serve(std::move(*connection));
        }
    }

    void Sweep()
    {
        std::unique_lock lock(m_Mutex);
        while (!m_Stopped)
        {
            m_SweepWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_Stopped; });
            const auto now = Clock::now();
            std::vector<Connection> close;
            for (auto it = m_Waiting.begin(); it != m_Waiting.end();)
                if (it->second.until <= now)
                {
                    close.push_back(std::move(it->second));
                    it = m_Waiting.erase(it);
                }
                else
                    ++it;
            if (close.empty()) continue;
            lock.unlock();
            for (Connection& connection : close)
                m_Close(connection);
            lock.lock();
        }
    }

    void CloseDescriptors()
    {
        if (m_Epoll >= 0) ::close(m_Epoll);
        if (m_StopEvent >= 0) ::close(m_StopEvent);
        m_Epoll = -1;
        m_StopEvent = -1;
    }

    std::function<void(Connection&)> m_Close;
    std::function<void(Connection)> m_Serve;
    int m_Epoll = -1;
    int m_StopEvent = -1;
    std::vector<std::thread> m_Workers;
    std::thread m_Sweeper;
    std::mutex m_Mutex;
    std::condition_variable m_SweepWake;
    bool m_Stopped = false;
    std::unordered_map<int, Connection> m_Waiting;
};

// The listener's hand-over of a new connection (parked at once, or refused) runs on a few
// threads of its own; the requests are served by the idle connections' workers, stopped before
// them. Without an epoll set the pool's threads are the workers, each serving its connection to
// the end. `current` names the idle connections while they run.
class ServingQueue final : public httplib::TaskQueue
{
public:
    ServingQueue(size_t threads, std::unique_ptr<IdleConnections> idle, std::atomic<IdleConnections*>& current)
        : m_Pool(threads), m_Idle(std::move(idle)), m_Current(current)
    {
        m_Current.store(m_Idle.get());
    }
    void enqueue(std::function<void()> fn) override { m_Pool.enqueue(std::move(fn)); }
    void shutdown() override
    {
        if (m_Idle) m_Idle->Stop();
        m_Pool.shutdown();
        m_Current.store(nullptr);
    }

private:
    httplib::ThreadPool m_Pool;
    std::unique_ptr<IdleConnections> m_Idle;
    std::atomic<IdleConnections*>& m_Current;
};

// cpp-httplib's server with its connection loop replaced: a time limit on each request's
// headers and body, a cap on the connections of one address, and a worker taken only while a
// connection has a request to serve.
class GuardedServer final : public httplib::Server
{
public:
    explicit GuardedServer(const HttpLimits& limits) : m_Limits(limits)
    {
        new_task_queue = [this]
        {
            auto idle = std::make_unique<IdleConnections>([this](Connection& c) { Close(c); });
            if (!idle->Start(m_Limits.workers, [this](Connection c) { Serve(std::move(c), true); }))
            {
                Platform::Log::Warning("orvik-server: no epoll set for idle connections ({0}); each keeps a worker",
                                       std::strerror(errno));
                idle.reset();
            }
            const size_t threads = idle ? HandOverThreads : m_Limits.workers;
            return new ServingQueue(threads, std::move(idle), m_Idle);
        };
    }

    // The library listens with a queue of 5 waiting connections: a burst of connects from one
    // address fills it, and every other address's connect is dropped and tried again seconds
    // later. A bound socket listens again with the system's longest queue.
    void WidenBacklog()
    {
        const socket_t sock = svr_sock_;
        if (sock != INVALID_SOCKET && ::listen(sock, SOMAXCONN) != 0)
            Platform::Log::Warning("orvik-server: the queue of waiting connections stays short ({0})",
                                   std::strerror(errno));
    }

private:
    bool process_and_close_socket(socket_t sock) override
    {
        Connection connection;
        connection.fd = sock;
        AddressOf(sock, true, connection.address, connection.port);
        AddressOf(sock, false, connection.localAddress, connection.localPort);
        if (!Enter(connection.address))
        {
            ::shutdown(sock, SHUT_RDWR);
            ::close(sock);
            return false;
        }
        connection.left = m_Limits.keepAliveRequests;
        return Serve(std::move(connection), false);
    }

    // Serves the requests that are there; a connection with none yet waits for its next among
    // the idle ones (or here, without their epoll set), until the idle limit.
    bool Serve(Connection connection, bool ready)
    {
        bool ret = true;
        DeadlineStream stream(connection, m_Limits);
        while (connection.left > 0)
        {
            if (!ready && !stream.Buffered())
            {
                connection.until = Clock::now() + m_Limits.keepAliveIdle;
                IdleConnections* idle = m_Idle.load();
                if (idle != nullptr && idle->Park(connection)) return ret;
                if (!WaitForRequest(connection.fd, connection.until)) break;
            }
            ready = false;
            stream.BeginRequest();
            bool closed = false;
            ret = process_request(stream, connection.left == 1, closed, nullptr);
            ret = stream.Flush() && ret;
            --connection.left;
            if (stream.Expired())
                Platform::Log::Warning("orvik-server: a request from {0} did not arrive within {1} ms, "
                                       "closing the connection",
                                       connection.address, m_Limits.requestTime.count());
            if (!ret || closed || stream.Expired()) break;
        }
        Close(connection);
        return ret;
    }

    void Close(Connection& connection)
    {
        Leave(connection.address);
        ::shutdown(connection.fd, SHUT_RDWR);
        ::close(connection.fd);
        connection.fd = -1;
    }

    // Waits for the next request of a kept-alive connection, no longer than `until`.
    bool WaitForRequest(int sock, Clock::time_point until) const
    {
        while (svr_sock_ != INVALID_SOCKET)
        {
            const int left = MillisecondsLeft(until);
            if (left == 0) return false;
            pollfd p{sock, POLLIN, 0};
            const int result = ::poll(&p, 1, std::min(left, 100));
            if (result > 0) return (p.revents & POLLIN) != 0 || (p.revents & (POLLHUP | POLLERR)) == 0;
            if (result < 0 && errno != EINTR) return false;
        }
        return false;
    }

    bool Enter(const std::string& address)
    {
        std::lock_guard lock(m_Mutex);
        size_t& open = m_Open[address];
        if (open >= m_Limits.connectionsPerAddress)
        {
            Platform::Log::Warning("orvik-server: {0} already holds {1} connections; refusing another", address, open);
            if (open == 0) m_Open.erase(address);
            return false;
        }
        ++open;
        return true;
    }
    void Leave(const std::string& address)
    {
        std::lock_guard lock(m_Mutex);
        auto found = m_Open.find(address);
        if (found != m_Open.end() && --found->second == 0) m_Open.erase(found);
    }

    // New connections only pass through them on their way to the idle ones.
    static constexpr size_t HandOverThreads = 2;

    const HttpLimits& m_Limits;
    std::atomic<IdleConnections*> m_Idle{nullptr};
    std::mutex m_Mutex;
    std::map<std::string, size_t> m_Open;
};

bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(GameServer::GameServer& server, HttpLimits limits)
    : m_Server(server), m_Limits(limits), m_Http(std::make_unique<GuardedServer>(m_Limits))
{
    m_Http->set_payload_max_length(std::min(m_Limits.maxBodyBytes, GameServer::GameServer::MaxBodyBytes));
    m_Http->set_tcp_nodelay(true); // small answers go out at once, not after the peer's delayed ack
    // The library only writes these into each answer's Keep-Alive header: it tells the peer
    // this server's own limits, not the library's defaults.
    m_Http->set_keep_alive_max_count(m_Limits.keepAliveRequests);
    m_Http->set_keep_alive_timeout(static_cast<time_t>(m_Limits.keepAliveIdle.count()));
    auto handle = [this](const httplib::Request& req, httplib::Response& res)
    {
        const bool post = req.method == "POST";
        if (post && (EndsWith(req.path, "/regist") || EndsWith(req.path, "/orvikRegist")) &&
            !TakeRegistration(req.remote_addr))
        {
            Platform::Log::Warning("orvik-server: too many registrations from {0}, refused", req.remote_addr);
            res.status = 429;
            res.set_content(R"({"result":0,"message":"too many registrations from this address; try again later"})",
                            "application/json");
            return;
        }
        // Every body takes a byte at least, so only a longer batch can carry too many.
        if (post && EndsWith(req.path, "/protocol") && req.body.size() > m_Limits.maxBatchBodies)
            if (const auto count = BodyCount(req.body); count && *count > m_Limits.maxBatchBodies)
            {
                Platform::Log::Warning("orvik-server: a batch of {0} bodies from {1} refused (at most {2})", *count,
                                       req.remote_addr, m_Limits.maxBatchBodies);
                res.status = 413;
                res.set_content("too many bodies in one batch", "text/plain");
                return;
            }
        GameServer::HttpExchange exchange;
        exchange.post = post;
        exchange.target = req.target;
        exchange.body = req.body;
        exchange.origin = m_Origin;
        GameServer::HttpReply reply = m_Server.Handle(exchange); // it keeps each player's batches in order
        res.status = reply.status;
        // the answer's bytes moved, not copied (the library's setter copies them)
        if (!reply.body.empty() || reply.status == 200)
        {
            res.body = std::move(reply.body);
            res.set_header("Content-Type", reply.contentType);
        }
    };
    m_Http->Get(".*", handle);
    m_Http->Post(".*", handle);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

bool LoopbackHttpServer::TakeRegistration(const std::string& address)
{
    // 0: registration is closed (every new account is refused, with the refusal's message)
    if (m_Limits.registrationsPerMinute <= 0) return false;
    const auto now = std::chrono::steady_clock::now();
    const double burst = std::max(1.0, m_Limits.registrationsPerMinute);
    std::lock_guard lock(m_BucketMutex);
    auto [found, added] = m_Buckets.try_emplace(address, Bucket{burst, now});
    Bucket& bucket = found->second;
    const double minutes = std::chrono::duration<double>(now - bucket.filled).count() / 60.0;
    bucket.tokens = std::min(burst, bucket.tokens + minutes * m_Limits.registrationsPerMinute);
    bucket.filled = now;
    if (m_Buckets.size() > 4096) // forget full buckets so the table stays small
        for (auto it = m_Buckets.begin(); it != m_Buckets.end();)
            it = (it != found && it->second.tokens >= burst) ? m_Buckets.erase(it) : std::next(it);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

std::optional<size_t> LoopbackHttpServer::BodyCount(const std::string& body)
{
    const std::optional<std::string> plain = CommunicationConvertor::DecryptRequest(body);
    if (!plain) return std::nullopt;
    try
    {
        const msgpack::object_handle handle = msgpack::unpack(plain->data(), plain->size());
        const msgpack::object& root = handle.get();
        if (root.type != msgpack::type::ARRAY || root.via.array.size < 2) return std::nullopt;
        const msgpack::object& bodies = root.via.array.ptr[1];
        if (bodies.type != msgpack::type::ARRAY) return std::nullopt;
        return bodies.via.array.size;
    }
    catch (const std::exception&)
    {
        return std::nullopt; // the stand-in answers what does not decode
    }
}

bool LoopbackHttpServer::Bind(int port)
{
    if (port == 0)
        m_Port = m_Http->bind_to_any_port("127.0.0.1");
    else
        m_Port = m_Http->bind_to_port("127.0.0.1", port) ? port : -1;
    if (m_Port > 0) static_cast<GuardedServer&>(*m_Http).WidenBacklog();
    m_Origin = "http://127.0.0.1:" + std::to_string(m_Port);
    return m_Port > 0;
}

void LoopbackHttpServer::Start()
{
    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
}

void LoopbackHttpServer::Listen()
{
    m_Http->listen_after_bind();
}

void LoopbackHttpServer::Stop()
{
    m_Http->stop();
    if (m_Thread.joinable()) m_Thread.join();
}
} // namespace Orvik::Server
