#pragma once
// The local offline server inside the game: a component on the framework root, reached as
// Framework::LocalServer, that answers the offline requests during the event dispatch of
// the frame after they were sent, in every run.

#include "localserver/LocalServerMessageControl.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Component.h"

#include <filesystem>
#include <memory>

namespace Orvik
{
class LocalServerComponent final : public Platform::Component
{
public:
    LocalServerComponent();
    ~LocalServerComponent() override;

    LocalServer::LocalServerMessageControl& MessageControl() { return *_messageControl; }
    // Replaces the seam to tables and live events (the subsystems that own them do this).
    void SetWorld(std::unique_ptr<LocalServer::ServerWorld> world);
    LocalServer::ServerWorld& World() { return *m_World; }

    // Login: the account's folder ("Account/{0}"); loads the state from its file.
    void OpenAccount(const std::filesystem::path& accountFolder);
    // The offline "init" answer built from the state (the login's offline fallback).
    LocalServer::MessageAnswer OfflineInit();
    // An online "init" answer copied into the state.
    void RefreshFromServer(const Communication::InitResponseBean& init);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<LocalServer::ServerWorld> m_World;
    std::unique_ptr<LocalServer::LocalServerMessageControl> _messageControl;
};
} // namespace Orvik
