/*
 * Drives one loopback TCP connection from the caller's thread. The constructor connects; each
 * message is wrapped in an envelope and then a frame, and Receive feeds the bytes that arrive to a
 * frame reader until a message with a sequence comes out. Login and Tick are a send followed by
 * such a wait. The socket and the reader's leftover bytes are all the state, so check Ok before
 * the first send and let one caller at a time use an object.
 */
#pragma once
// A blocking TCP client speaking the team wire by hand, for the team server's tests and
// benchmarks: frames sent as given, answers read with their pushes skipped.

#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing
{
class RawClient
{
public:
    explicit RawClient(int port)
    {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_Fd < 0) return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            ::close(m_Fd);
            // With -1, Ok reports the failed connection and the destructor does not close the same
            // descriptor number again.
            m_Fd = -1;
        }
    }
    ~RawClient()
    {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    // The object owns its descriptor; a copy would close it a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Ok() const { return m_Fd >= 0; }
    // Keeps the kernel's receive buffer small, so a client that does not read backs up fast.
    void SmallReceiveBuffer()
    {
        int size = 4096;
        ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }

    bool SendMessage(uint32_t id, uint64_t sequence, const std::string& body)
    {
        ::MessageWrapper wrapper;
        wrapper.set_id(id);
        wrapper.set_sequence(sequence);
        if (!body.empty()) wrapper.set_body(body);
        // When no frame can be made, nothing is sent and the caller gets false.
        auto frame = Orvik::TeamWire::EncodeFrame(wrapper.SerializeAsString());
        return frame && SendRaw(*frame);
    }
    bool SendRaw(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            // MSG_DONTWAIT turns a full send buffer into EAGAIN, so the waiting is done in poll,
            // with a bound. MSG_NOSIGNAL turns a write to a closed connection into an error
            // instead of a SIGPIPE that would end the test process.
            const ssize_t n = ::send(m_Fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            {
                pollfd p{m_Fd, POLLOUT, 0};
                if (::poll(&p, 1, 2000) <= 0) return false; // the server does not read at all
                continue;
            }
            if (n <= 0) return false;
            // A send may take only a part: if 6000 of 10000 bytes go, the next call starts at
            // offset 6000.
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    bool Login(int64_t uid, uint64_t sequence = 1)
    {
        ::ReqLogin login;
        login.set_uid(uid);
        login.set_sk("key");
        if (!SendMessage(::REQ_ACK_LOGIN, sequence, login.SerializeAsString())) return false;
        auto answer = Receive(std::chrono::seconds(10));
        return answer && answer->id() == ::REQ_ACK_LOGIN;
    }
    // The next message with a sequence (pushes skipped), or none on time-out or close.
    std::optional<::MessageWrapper> Receive(std::chrono::milliseconds within)
    {
        // The end is fixed once, so a stream of pushes cannot stretch the wait.
        const auto end = std::chrono::steady_clock::now() + within;
        for (;;)
        {
            // Frames already buffered go first: one recv can bring several, and poll does not
            // report bytes that have been read.
            while (m_Reader.Next() == Orvik::TeamWire::FrameReader::Result::Frame)
            {
                ::MessageWrapper wrapper;
                if (wrapper.ParseFromString(m_Reader.Payload()) && wrapper.sequence() != 0) return wrapper;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // Also keeps a negative time from poll, which would then wait without limit.
            if (left.count() <= 0) return std::nullopt;
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char buffer[4096];
            const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
            if (n <= 0) return std::nullopt;
            m_Reader.Feed(buffer, static_cast<size_t>(n));
        }
    }
    // The sequence must match too, so a late answer to an earlier tick makes this false.
    bool Tick(uint64_t sequence)
    {
        ::ReqLiveTick tick;
        tick.set_timestamp(sequence);
        if (!SendMessage(::REQ_ACK_LIVE_TICK, sequence, tick.SerializeAsString())) return false;
        auto answer = Receive(std::chrono::seconds(10));
        return answer && answer->id() == ::REQ_ACK_LIVE_TICK && answer->sequence() == sequence;
    }
    // True once the server has closed this connection (end of stream or reset).
    bool ClosedByPeer(std::chrono::milliseconds within)
    {
        // Reads and throws away what is still under way, since the end of the stream shows only
        // after the bytes before it. Those bytes bypass m_Reader, so call Receive first for any
        // answer still wanted.
        const auto end = std::chrono::steady_clock::now() + within;
        char buffer[65536];
        while (std::chrono::steady_clock::now() < end)
        {
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
            if (n <= 0) return true;
        }
        return false;
    }

private:
    int m_Fd = -1;
    Orvik::TeamWire::FrameReader m_Reader;
};

} // namespace Testing
