#pragma once
// The stand-in behind an HTTP server on 127.0.0.1 only. Requests reach the stand-in from
// several workers at once; it serialises each player's batches and its store itself. The
// listening thread is the server's own. The workers wait on the kept-alive connections
// between their requests themselves: a connection takes a worker only while it has a request
// to serve, and the worker woken for it serves it. Each connection's headers and body must arrive within a time limit,
// each address holds a few connections at most and registers a few accounts a minute, and a batch carries a bounded
// number of bodies, so no single peer can hold the others up.

#include "gameserver/GameServer.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace Orvik::Server
{
struct HttpLimits
{
    std::chrono::milliseconds requestTime{10000}; // the whole of a request's headers and body
    std::chrono::milliseconds readPause{5000};    // the longest silence within a request
    std::chrono::seconds keepAliveIdle{5};        // an idle kept-alive connection is closed after it
    size_t keepAliveRequests = 100;
    size_t maxBodyBytes = 2u << 20;
    size_t maxBatchBodies = 1024;
    size_t workers = 32;                // requests served at once; a connection between its requests holds none
    size_t connectionsPerAddress = 8;   // below `workers`, so one address never takes them all
    double registrationsPerMinute = 30; // per address; the same number may come at once
};

class LoopbackHttpServer
{
public:
    // The stand-in is borrowed and outlives this.
    explicit LoopbackHttpServer(GameServer::GameServer& server, HttpLimits limits = {});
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

    const HttpLimits& Limits() const { return m_Limits; }

private:
    struct Bucket
    {
        double tokens = 0;
        std::chrono::steady_clock::time_point filled;
    };
    bool TakeRegistration(const std::string& address);
    // How many bodies a protocol batch carries; none when it does not decode.
    static std::optional<size_t> BodyCount(const std::string& body);

    GameServer::GameServer& m_Server;
    HttpLimits m_Limits;
    std::unique_ptr<httplib::Server> m_Http;
    std::mutex m_BucketMutex;
    std::map<std::string, Bucket> m_Buckets;
    std::thread m_Thread;
    int m_Port = 0;
    std::string m_Origin; // "http://127.0.0.1:<port>", once bound
};
} // namespace Orvik::Server
