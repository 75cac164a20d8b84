#pragma once
// The local offline server inside the game: a component on the framework root, reached as
// Framework::LocalServer, that answers the offline requests during the event dispatch of
// the frame after they were sent, in every run.

#include "localserver/LocalServerMessageControl.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Component.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Orvik
{
// The device server's word to the client's battle-pass model after a won level: the key
// count before and the updated record (set by the pass subsystem; unset, nobody hears it).
std::function<void(int32_t numBefore, const Communication::BattlePassRef& record)>& PassProgressListener();
#define LEAGUE_LISTENERS(X)                                                                                            \
    X(onWin, void(int64_t uid, int32_t addNum))                                                                        \
    X(leagueLevel, std::optional<int32_t>())
// The same for the island league: a won level's cups, and the league level being played
// (none while no league level is played). Set by the league; unset, nothing happens.
struct LeagueListeners
{
    SEAM_TABLE(LeagueListeners, LEAGUE_LISTENERS)
};
LeagueListeners& LeagueListener();
// The client's models that take their parts of an online "init" copied into the state (the
// bag of lives, the labels, the live-event frame's cached data). Set by the composition root.
std::function<void(const Communication::InitResponseBean& init)>& ServerRefreshListener();

class LocalServerComponent final : public Platform::Component
{
public:
    // persistentDataPath: the data folder that holds the per-account folders "Account/{0}".
    explicit LocalServerComponent(std::filesystem::path persistentDataPath = {});
    ~LocalServerComponent() override;

    LocalServer::LocalServerMessageControl& MessageControl() { return *_messageControl; }
    // Replaces the seam to tables and live events (the subsystems that own them do this).
    void SetWorld(std::unique_ptr<LocalServer::ServerWorld> world);
    LocalServer::ServerWorld& World() { return *m_World; }

    // Login: the account's folder ("Account/{0}"); loads the state from its file.
    void OpenAccount(const std::filesystem::path& accountFolder);
    // The same for a player id: "<data folder>/Account/<playerId>".
    void OpenPlayer(int64_t playerId);
    // Opens the state of the player the per-player settings name, when that is another one
    // than the open state's (so the state follows the login even where nobody opened it).
    void FollowPlayer();
    // The offline "init" answer built from the state (the login's offline fallback).
    LocalServer::MessageAnswer OfflineInit();
    // The same through a pair of callbacks, exactly one of which runs; the state is written
    // after it.
    void OfflineInit(const Communication::InitRequestBean& request,
                     const std::function<void(const Communication::InitResponseBean&)>& success,
                     const std::function<void(int code)>& failed);
    // The game server's mail details as they reached the device, kept in the state (and
    // saved) so that a read offline grants what was sent, not what the request says.
    void RememberMails(const std::vector<Communication::MailRef>& details);
    // An online "init" answer copied into the state.
    void RefreshFromServer(const Communication::InitResponseBean& init);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OfflineInit(const Communication::InitRequestBean& request,
                     const std::function<void(const Communication::InitResponseBean&)>& success,
                     const std::function<void(int code)>& failed, LocalServer::MessageAnswer* out);

    std::filesystem::path m_PersistentDataPath;
    int64_t m_OpenPlayerId = 0;
    std::unique_ptr<LocalServer::ServerWorld> m_World;
    std::unique_ptr<LocalServer::LocalServerMessageControl> _messageControl;
};
} // namespace Orvik
