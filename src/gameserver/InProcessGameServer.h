#pragma once
// The stand-in answering the game inside the process: every web request to the game server's
// origin (protocol, registration, level patches, A/B assignment, constants, shop and advert
// configuration) is answered by it through the web-request layer, on a later frame and with
// no socket, so a default run sends nothing off the machine. Main thread only.

#include "gameserver/GameServer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
class WebRequestComponent;
}

namespace Orvik::GameServer
{
class InProcessGameServer
{
public:
    using Opener = std::function<std::unique_ptr<GameServer>()>;
    explicit InProcessGameServer(std::unique_ptr<GameServer> server) : m_Server(std::move(server)) {}
    // Opens the server at the first request it answers, so a run that never calls the game
    // server makes no database; an opener that gives none answers every request with 503.
    explicit InProcessGameServer(Opener opener) : m_Opener(std::move(opener)) {}
    ~InProcessGameServer();
    InProcessGameServer(const InProcessGameServer&) = delete;
    InProcessGameServer& operator=(const InProcessGameServer&) = delete;

    // Routes serverUrl's origin to the stand-in; web is borrowed until Uninstall or the end of
    // this object. False when the address has no origin.
    bool Install(Platform::WebRequestComponent& web, const std::string& serverUrl);
    void Uninstall();
    // Forgets the web-request component without touching it (it is already gone).
    void Abandon() { m_Web = nullptr; }
    const Platform::WebRequestComponent* InstalledOn() const { return m_Web; }

    // Opens it when it is not open yet; none when it cannot be opened.
    GameServer* Server();
    const std::string& Origin() const { return m_Origin; }

    // "scheme://host:port" with the scheme's default port written out; none for an address
    // that is not http or https.
    static std::optional<std::string> OriginOf(const std::string& url);
    // The path and query of an address ("/" when it has none).
    static std::string TargetOf(const std::string& url);

private:
    std::unique_ptr<GameServer> m_Server;
    Opener m_Opener;
    Platform::WebRequestComponent* m_Web = nullptr;
    std::string m_Origin;
};
} // namespace Orvik::GameServer
