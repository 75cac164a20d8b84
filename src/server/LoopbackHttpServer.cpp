#include "server/LoopbackHttpServer.h"

#include <httplib.h>

namespace Orvik::Server
{
LoopbackHttpServer::LoopbackHttpServer(GameServer::GameServer& server)
    : m_Server(server), m_Http(std::make_unique<httplib::Server>())
{
    m_Http->set_payload_max_length(GameServer::GameServer::MaxBodyBytes);
    m_Http->set_tcp_nodelay(true); // small answers go out at once, not after the peer's delayed ack
    auto handle = [this](const httplib::Request& req, httplib::Response& res)
    {
        GameServer::HttpExchange exchange;
        exchange.post = req.method == "POST";
        exchange.target = req.target;
        exchange.body = req.body;
        exchange.origin = "http://127.0.0.1:" + std::to_string(m_Port);
        GameServer::HttpReply reply;
        {
            std::lock_guard lock(m_Mutex);
            reply = m_Server.Handle(exchange);
        }
        res.status = reply.status;
        if (!reply.body.empty() || reply.status == 200) res.set_content(reply.body, reply.contentType);
    };
    m_Http->Get(".*", handle);
    m_Http->Post(".*", handle);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

bool LoopbackHttpServer::Bind(int port)
{
    if (port == 0)
        m_Port = m_Http->bind_to_any_port("127.0.0.1");
    else
        m_Port = m_Http->bind_to_port("127.0.0.1", port) ? port : -1;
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
