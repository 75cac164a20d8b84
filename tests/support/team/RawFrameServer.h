#pragma once
// A loopback peer for the team channel's tests: it accepts connections on a free port, records
// every frame payload it receives and sends whatever bytes a test gives it (frames, broken
// lengths, pushes), so a test decides the order and content of what the channel reads.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Testing
{
class RawFrameServer
{
public:
    RawFrameServer();
    ~RawFrameServer();
    int Port() const { return m_Port; }

    // Raw bytes to the newest connection.
    void SendBytes(std::string bytes);
    // One frame of this payload (any length up to the limit).
    void SendFrame(const std::string& payload);
    // An envelope {id, sequence, body} as a frame.
    void SendMessage(uint32_t id, uint64_t sequence, const std::string& body);

    // Waits (bounded) for at least `count` received payloads; returns a copy of all so far.
    std::vector<std::string> WaitForPayloads(size_t count, int timeoutMs = 3000);
    std::vector<std::string> RawReceived(); // every byte received, per connection
    bool WaitForConnections(size_t count, int timeoutMs = 3000);

    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
    int m_Port = 0;
};
} // namespace Testing
