#pragma once
// The stand-in behind an HTTP server on 127.0.0.1 only. Requests are handled one at a time
// (the store has one connection); the listening thread is the server's own.

#include "gameserver/GameServer.h"

#include <memory>
#include <mutex>
#include <thread>

namespace httplib
{
class Server;
}

namespace Orvik::Server
{
class LoopbackHttpServer
{
public:
    explicit LoopbackHttpServer(GameServer::GameServer& server); // borrowed, outlives this
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // port 0: any free port. False when the port cannot be bound.
    bool Bind(int port);
    int Port() const { return m_Port; }
    // Serves on a thread of its own until Stop (or the destructor).
    void Start();
    // Serves on the calling thread until Stop is called from elsewhere.
    void Listen();
    void Stop();

private:
    GameServer::GameServer& m_Server;
    std::unique_ptr<httplib::Server> m_Http;
    std::mutex m_Mutex;
    std::thread m_Thread;
    int m_Port = 0;
};
} // namespace Orvik::Server
