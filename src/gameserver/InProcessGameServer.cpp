/*
 * Turns each request the web-request component hands over into an HttpExchange for the game
 * server, and the reply into a local answer. Install keeps the server's origin and registers two
 * callbacks that capture this object: one picks requests by comparing origins, the other gets the
 * server through Server, which may open it there. The destructor calls into the component while
 * m_Web is set, so a component that goes first needs Uninstall or Abandon before that.
 */
#include "gameserver/InProcessGameServer.h"

#include "platform/framework/WebRequestComponent.h"

#include <cctype>

namespace Orvik::GameServer
{
namespace
{
std::string Lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast through unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where the authority ends: at the first '/', '?' or '#' after "://".
size_t AuthorityEnd(const std::string& url, size_t start)
{
    const size_t end = url.find_first_of("/?#", start);
    return end == std::string::npos ? url.size() : end;
}
} // namespace

InProcessGameServer::~InProcessGameServer()
{
    Uninstall();
}

std::optional<std::string> InProcessGameServer::OriginOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::string name = Lower(url.substr(0, scheme));
    if (name != "http" && name != "https") return std::nullopt;
    const size_t start = scheme + 3;
    std::string authority = Lower(url.substr(start, AuthorityEnd(url, start) - start));
    if (authority.find('@') != std::string::npos || authority.empty()) return std::nullopt;
    const size_t colon = authority.rfind(':');
    const bool bracketed = authority.front() == '[';
    // Colons inside brackets belong to an IPv6 address: "[::1]" still gets the default port,
    // "[::1]:8080" keeps its own.
    const bool hasPort = colon != std::string::npos && (!bracketed || colon > authority.find(']'));
    if (!hasPort) authority += name == "https" ? ":443" : ":80";
    return name + "://" + authority;
}

std::string InProcessGameServer::TargetOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return "/";
    const size_t end = AuthorityEnd(url, scheme + 3);
    std::string target = url.substr(end);
    const size_t hash = target.find('#');
    if (hash != std::string::npos) target.resize(hash);
    if (target.empty() || target.front() != '/') target.insert(target.begin(), '/');
    return target;
}

bool InProcessGameServer::Install(Platform::WebRequestComponent& web, const std::string& serverUrl)
{
    std::optional<std::string> origin = OriginOf(serverUrl);
    if (!origin) return false;
    // Comes after the origin check, so a bad address leaves an earlier route standing, and before
    // m_Web changes, so the former component drops its callbacks.
    Uninstall();
    m_Web = &web;
    m_Origin = *origin;
    Platform::LocalHttpRoute route;
    route.matches = [this](const std::string& url) { return OriginOf(url) == m_Origin; };
    route.answer = [this](const Platform::HttpRequestSpec& spec) -> std::optional<Platform::LocalHttpAnswer>
    {
        HttpExchange exchange;
        exchange.post = spec.post;
        exchange.target = TargetOf(spec.url);
        exchange.body.assign(spec.body.begin(), spec.body.end());
        exchange.origin = m_Origin;
        GameServer* server = Server();
        HttpReply reply = server != nullptr ? server->Handle(exchange) : HttpReply{503, {}, "text/plain"};
        Platform::LocalHttpAnswer answer;
        answer.status = reply.status;
        answer.body.assign(reply.body.begin(), reply.body.end());
        return answer;
    };
    web.SetLocalRoute(std::move(route));
    return true;
}

GameServer* InProcessGameServer::Server()
{
    if (!m_Server && m_Opener)
    {
        m_Server = m_Opener();
        m_Opener = nullptr; // one try; a server that cannot open stays closed for this run
    }
    return m_Server.get();
}

void InProcessGameServer::Uninstall()
{
    if (m_Web != nullptr) m_Web->SetLocalRoute({});
    m_Web = nullptr;
}
} // namespace Orvik::GameServer
