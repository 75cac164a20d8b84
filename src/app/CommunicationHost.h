#pragma once
// Owns the game-server protocol for the app: the communication component and its web-request
// transport, created when the framework's components exist, ticked every frame, and given the
// build information and environment once start-up has read them.

#include "gameserver/InProcessGameServer.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/WebRequestTransport.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Orvik::App
{
class CommunicationHost final : public Platform::Component
{
public:
    explicit CommunicationHost(std::filesystem::path persistentDataPath)
        : m_PersistentDataPath(std::move(persistentDataPath))
    {
    }
    ~CommunicationHost() override;
    // Build information, environment and version; ignored before the component exists.
    void Configure(const BuildInfo& buildInfo, const std::string& env, const std::string& branch);
    CommunicationComponent* Communication() const { return m_Communication.get(); }
    // The default: the environment's game-server address is answered by the stand-in inside
    // the process, its data in "<persistent data>/GameServer", its rows from the game's loaded
    // tables. Off (--server, --offline): the address goes out as configured. Takes effect at
    // the next Configure.
    void SetInProcessGameServer(bool enabled);
    GameServer::InProcessGameServer* InProcessServer() const { return m_InProcess.get(); }
    // What the component needs of the login layer; applied when the component is built.
    void SetHooks(CommunicationHooks hooks);
    // --server URL: the game server of every environment for this run.
    void SetServerOverride(std::string url) { m_ServerOverride = std::move(url); }
    // The public key (PEM) of the store this run pays at: the in-process server grants orders
    // on its receipts only. Empty: no store, every order is refused.
    static void SetStoreKey(std::string pem);

protected:
    void Start() override;
    void Update() override;
    // Every component still exists here; in the destructor the event pool may be gone.
    void OnDestroy() override;

private:
    void StartInProcessGameServer(const std::string& env);

    std::filesystem::path m_PersistentDataPath;
    CommunicationHooks m_Hooks;
    std::string m_ServerOverride;
    std::unique_ptr<WebRequestTransport> m_Transport;
    std::unique_ptr<CommunicationComponent> m_Communication;
    bool m_InProcessEnabled = false;
    std::unique_ptr<GameServer::InProcessGameServer> m_InProcess;
};
} // namespace Orvik::App
