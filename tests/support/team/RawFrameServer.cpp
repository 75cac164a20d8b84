/*
 * Accepts TCP connections on a free loopback port and records what arrives both as raw bytes and
 * as unpacked frame payloads, while tests send back bytes, frames or wrapped messages. One thread
 * runs the io context, and all socket work after construction happens there; senders only post to
 * it. The received lists are shared with the test's thread under the mutex, and the condition
 * variable wakes the waiting calls after each connection or read.
 */
#include "support/team/RawFrameServer.h"

#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"

#include <array>
#include <asio.hpp>
#include <chrono>
#include <thread>

namespace Testing
{
struct RawFrameServer::Impl
{
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> sockets;
    std::vector<std::string> payloads;
    // One entry for each connection, in the order of acceptance. Entries are not removed, so an
    // index handed to Read stays valid.
    std::vector<std::string> raw;

    void Accept()
    {
        acceptor.async_accept(
            [this](const asio::error_code& error, asio::ip::tcp::socket socket)
            {
                // Returning without a new accept ends the chain, which is what happens when the
                // destructor closes the acceptor.
                if (error) return;
                auto shared = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
                size_t index = 0;
                {
                    std::lock_guard lock(mutex);
                    sockets.push_back(shared);
                    raw.emplace_back();
                    index = raw.size() - 1;
                }
                changed.notify_all();
                Read(shared, std::make_shared<Orvik::TeamWire::FrameReader>(), index);
                Accept();
            });
    }

    void Read(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<Orvik::TeamWire::FrameReader> reader,
              size_t index)
    {
        // The handler captures the buffer, socket and reader by shared pointer, which keeps them
        // alive until the read completes.
        auto buffer = std::make_shared<std::array<char, 4096>>();
        socket->async_read_some(asio::buffer(*buffer),
                                [this, socket, reader, buffer, index](const asio::error_code& error, size_t size)
                                {
                                    if (error) return;
                                    reader->Feed(buffer->data(), size);
                                    {
                                        std::lock_guard lock(mutex);
                                        // The raw record includes length prefixes and unfinished
                                        // frames, which the payload list leaves out.
                                        raw[index].append(buffer->data(), size);
                                        // One read can finish several frames or none, so the
                                        // reader is drained until it has no whole frame left.
                                        // Payloads of all connections go into this one list.
                                        while (reader->Next() == Orvik::TeamWire::FrameReader::Result::Frame)
                                            payloads.push_back(reader->Payload());
                                    }
                                    changed.notify_all();
                                    Read(socket, reader, index);
                                });
    }
};

RawFrameServer::RawFrameServer() : m_Impl(std::make_unique<Impl>())
{
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_Impl->acceptor.open(endpoint.protocol());
    m_Impl->acceptor.bind(endpoint);
    m_Impl->acceptor.listen();
    m_Port = m_Impl->acceptor.local_endpoint().port();
    m_Impl->Accept();
    // The first accept is queued before this, since run returns at once when it has no work.
    m_Impl->thread = std::thread([impl = m_Impl.get()] { impl->io.run(); });
}

RawFrameServer::~RawFrameServer()
{
    // Closing is posted so that it cannot overlap a handler using the same sockets. Stopping the
    // context then ends run, and the join can return.
    asio::post(m_Impl->io,
               [impl = m_Impl.get()]
               {
                   asio::error_code ignored;
                   impl->acceptor.close(ignored);
                   for (auto& socket : impl->sockets)
                       socket->close(ignored);
                   impl->io.stop();
               });
    m_Impl->thread.join();
}

// Returns before anything is sent. The bytes go to the newest connection and are dropped if there
// is none yet, so wait with WaitForConnections first.
void RawFrameServer::SendBytes(std::string bytes)
{
    asio::post(m_Impl->io,
               [impl = m_Impl.get(), data = std::make_shared<std::string>(std::move(bytes))]
               {
                   std::shared_ptr<asio::ip::tcp::socket> socket;
                   {
                       std::lock_guard lock(impl->mutex);
                       if (impl->sockets.empty()) return;
                       socket = impl->sockets.back();
                   }
                   asio::error_code ignored;
                   // The write blocks the io thread until all bytes are handed over, so successive
                   // sends keep their order; an error is ignored.
                   asio::write(*socket, asio::buffer(*data), ignored);
               });
}

void RawFrameServer::SendFrame(const std::string& payload)
{
    std::string frame;
    // The prefix is the payload's length in four bytes, highest first, not counting itself: 300
    // bytes give 00 00 01 2C.
    const auto size = static_cast<uint32_t>(payload.size());
    frame.push_back(static_cast<char>(size >> 24));
    frame.push_back(static_cast<char>(size >> 16));
    frame.push_back(static_cast<char>(size >> 8));
    frame.push_back(static_cast<char>(size));
    SendBytes(frame + payload);
}

void RawFrameServer::SendMessage(uint32_t id, uint64_t sequence, const std::string& body)
{
    MessageWrapper wrapper;
    wrapper.set_id(id);
    wrapper.set_sequence(sequence);
    if (!body.empty()) wrapper.set_body(body);
    SendFrame(wrapper.SerializeAsString());
}

// On a time-out it returns what has arrived so far, and it may also return more than count, so the
// caller must check the size.
std::vector<std::string> RawFrameServer::WaitForPayloads(size_t count, int timeoutMs)
{
    std::unique_lock lock(m_Impl->mutex);
    m_Impl->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return m_Impl->payloads.size() >= count; });
    return m_Impl->payloads;
}

std::vector<std::string> RawFrameServer::RawReceived()
{
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->raw;
}

// Counts every connection accepted so far, including those the peer has since closed; false means
// the time ran out.
bool RawFrameServer::WaitForConnections(size_t count, int timeoutMs)
{
    std::unique_lock lock(m_Impl->mutex);
    return m_Impl->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_Impl->sockets.size() >= count; });
}
} // namespace Testing
