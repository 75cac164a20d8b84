// Any bytes as one client's stream to the team server over loopback, read by its sessions as
// they read every client: frames, their envelopes and the request bodies of a logged-in
// player. Checks: the server neither crashes nor stops; after each stream a new client still
// logs in and gets its live tick answered. The world starts empty for every input.

#include "FuzzSupport.h"
#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"
#include "teamserver/TeamServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// poll and recv, again after a signal (libFuzzer's time-out check interrupts them).
int Poll(int fd, int milliseconds)
{
    pollfd p{fd, POLLIN, 0};
    int result = 0;
    do
        result = ::poll(&p, 1, milliseconds);
    while (result < 0 && errno == EINTR);
    return result;
}

ssize_t Receive(int fd, char* buffer, size_t size)
{
    ssize_t n = 0;
    do
        n = ::recv(fd, buffer, size, 0);
    while (n < 0 && errno == EINTR);
    return n;
}

int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Each connection from another loopback address: thousands of runs a second leave their
    // closed connections in TIME_WAIT, which would use up the local ports of one address.
    static uint32_t next = 0;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | (next++ % 65534 + 1));
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int connected = fd < 0 ? -1 : ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (connected != 0 && errno == EINTR)
    {
        // the connection goes on after the signal; it is made once the socket is writable
        pollfd p{fd, POLLOUT, 0};
        while (::poll(&p, 1, 5000) < 0 && errno == EINTR)
        {
        }
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (connected != 0) OrvikFuzz::Fail("the team server does not accept");
    // Closed with a reset, so the closed connections of thousands of runs a second do not
    // wait in TIME_WAIT.
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    return fd;
}

void SendAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // closed by the server: that is its answer to a broken stream
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Reads until the server closes; false when it is still open after the time given.
bool DrainToClose(int fd, int milliseconds)
{
    char buffer[65536];
    for (;;)
    {
        if (Poll(fd, milliseconds) <= 0) return false;
        if (Receive(fd, buffer, sizeof buffer) <= 0) return true;
    }
}

std::string Frame(uint32_t id, uint64_t sequence, const std::string& body)
{
    MessageWrapper wrapper;
    wrapper.set_id(id);
    wrapper.set_sequence(sequence);
    wrapper.set_body(body);
    return *Orvik::TeamWire::EncodeFrame(wrapper.SerializeAsString());
}

bool AnswersALoggedInTick(int port)
{
    const int fd = Connect(port);
    ReqLogin login;
    login.set_uid(99);
    login.set_sk("k");
    const std::string bytes = Frame(REQ_ACK_LOGIN, 1, login.SerializeAsString()) +
                              Frame(REQ_ACK_LIVE_TICK, 2, ReqLiveTick().SerializeAsString());
    SendAll(fd, bytes.data(), bytes.size());
    Orvik::TeamWire::FrameReader reader;
    bool ticked = false;
    char buffer[4096];
    while (!ticked)
    {
        if (Poll(fd, 5000) <= 0) break;
        const ssize_t n = Receive(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        reader.Feed(buffer, static_cast<size_t>(n));
        while (reader.Next() == Orvik::TeamWire::FrameReader::Result::Frame)
        {
            MessageWrapper wrapper;
            if (wrapper.ParseFromString(reader.Payload()) && wrapper.id() == REQ_ACK_LIVE_TICK) ticked = true;
        }
    }
    ::close(fd);
    return ticked;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    static const std::unique_ptr<Orvik::TeamServer::TeamServer> server = []
    {
        Orvik::TeamServer::TeamServerOptions options;
        options.checkLogin = [](int64_t uid, const std::string& key) { return uid > 0 && !key.empty(); };
        options.nowSeconds = [] { return int64_t{1800000000}; };
        auto made = std::make_unique<Orvik::TeamServer::TeamServer>(options);
        if (!made->Start()) OrvikFuzz::Fail("the team server does not start");
        return made;
    }();
    static const std::string empty = Orvik::TeamServer::TeamWorld(Orvik::TeamServer::TeamRules{}, {}).Save();
    server->WithWorld([](Orvik::TeamServer::TeamWorld& world) { world.Load(empty); });

    const int fd = Connect(server->Port());
    SendAll(fd, reinterpret_cast<const char*>(data), size);
    // Bytes of 0xFF end whatever frame the input left open and then read as a length above
    // the limit: the server closes the stream once it has read all of the input.
    static const std::string end(Orvik::TeamWire::MaxMessageSize + 2 * Orvik::TeamWire::FrameHeaderSize, '\xFF');
    SendAll(fd, end.data(), end.size());
    const bool closed = DrainToClose(fd, 10000);
    ::close(fd);
    if (!closed) OrvikFuzz::Fail("the server kept a finished stream open");
    if (!AnswersALoggedInTick(server->Port())) OrvikFuzz::Fail("the server stopped answering");
    return 0;
}
