#pragma once
// The game's client of the team server, on the team channel: it connects, logs in with the
// player's user id (`UserInfoModel.Uid`) and the game login's session key, keeps the connection
// alive with a keep-alive request every 8/3 s and reconnects at the third beat in a row without
// an answer, turns pushes into team events and shows a tip when the server refuses a request.
// One operation per request; each takes a success callback (the answer) and a failure callback
// (called at once when not logged in). The session key and payloads are never logged above
// debug level. Main thread only. Used through TeamModel.

#include "frame/core/Singleton.h"
#include "frame/timer/CoreCoroutines.h"
#include "net/team/TeamMessages.h"
#include "platform/core/SeamAudit.h"
#include "team/ConnectState.h"
#include "team/protocol/CustomNetworkComponent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Orvik
{
template <class Answer> using TeamSuccess = std::function<void(const Answer&)>;
using TeamFailure = std::function<void()>;

class TeamServerRequest final : public Singleton<TeamServerRequest>
{
public:
    static constexpr float LiveTickInterval = 8.0f / 3.0f; // seconds of game time

    // Where the login's id and key and the server's address come from; the defaults read the
    // user and login models and the Basic table. Tests replace them.
#define TEAM_SERVER_REQUEST_SOURCES(X)                                                                                 \
    X(uid, int64_t())                                                                                                  \
    X(sessionKey, std::string())                                                                                       \
    X(address, std::string())                                                                                          \
    X(port, std::string())                                                                                             \
    X(showTip, void(const std::string& key))       /* ErrorCodeDesc.ShowTip */                                         \
    X(channel, Network::CustomNetworkComponent*()) /* Framework.CustomNetwork */                                       \
    X(beforeConnect, void())                       /* the offline game starts its own team server here */

    struct Sources
    {
        SEAM_TABLE(TeamServerRequest::Sources, TEAM_SERVER_REQUEST_SOURCES)
    };
    void SetSources(Sources sources);
    const Sources& CurrentSources() const
    {
        return m_Sources;
    }

    void Connect();
    void DisConnect();
    ConnectState GetConnectState() const
    {
        return _connectState;
    }
    int32_t CurrentTick() const
    {
        return currentTick;
    }
    bool IsKeepAliveRunning() const
    {
        return m_KeepAlive != 0;
    }

    void RequestLiveTick(TeamSuccess<AckLiveTick> success);
    void RequestEnterTeam(int32_t teamId, TeamSuccess<AckEnterTeam> success, TeamFailure failed);
    void SearchTeam(const std::string& name, TeamSuccess<AckSearchTeam> success, TeamFailure failed);
    void TeamDetail(int32_t teamId, TeamSuccess<AckDetailTeam> success, TeamFailure failed);
    void CreateTeam(const ::Team& team, TeamSuccess<AckCreateTeam> success, TeamFailure failed);
    void ModifyTeam(const ::Team& team, TeamSuccess<AckModifyTeam> success, TeamFailure failed);
    void ManageTeam(int64_t memberId, ::ManageType type, TeamSuccess<AckManageTeam> success, TeamFailure failed);
    void ApplyTeam(uint32_t teamId, TeamSuccess<AckApplyTeam> success, TeamFailure failed);
    void ApplyOperateTeam(uint64_t messageId, bool approved, TeamSuccess<AckApplyOperate> success, TeamFailure failed);
    void MessageSend(const std::string& text, TeamSuccess<AckSendMessage> success, TeamFailure failed);
    void Life(TeamSuccess<AckLife> success, TeamFailure failed);
    void GiveLife(uint64_t messageId, TeamSuccess<AckGiveLife> success, TeamFailure failed);
    void LeaveTeam(TeamSuccess<AckLeaveTeam> success, TeamFailure failed);

    // A tip "error_code_300{result}" for results of 2 and above.
    void ShowErrorCode(uint32_t result);

    // The keep-alive beat (the timer calls it; tests too).
    void LiveTickBeat();

private:
    friend class Singleton<TeamServerRequest>;
    TeamServerRequest();

    Network::CustomNetworkComponent* Channel() const;
    void InstanceOnOnConnectedEvent();
    void InstanceOnOnDisconnectedEvent() {}
    void GetMessage(const Network::MessagePtr& message);
    void ChangeMessage(const Network::MessagePtr& message);
    void RecommendTeam(const Network::MessagePtr& message);
    void NtfEnterTeam(const Network::MessagePtr& message);
    void NtfDetailTeam(const Network::MessagePtr& message);
    void Maintain(const Network::MessagePtr& message);
    std::array<std::pair<uint32_t, Network::MessageCallback>, 7> Pushes();
    void RegisterPushes(Network::CustomNetworkComponent& channel);
    void UnregisterPushes(Network::CustomNetworkComponent& channel);
    bool Refuse(const TeamFailure& failed) const;
    void ShowTip(const std::string& key) const;

    int32_t currentTick = 0; // beats sent since the last answered one
    bool m_BeatWaiting = false;
    int m_BeatGeneration = 0; // a new connection ignores the answers to the old one's beats
    RoutineHandle m_KeepAlive = 0;
    ConnectState _connectState = ConnectState::DisConnect;
    Sources m_Sources;
    // The pushes are wired while connected; the channel's registrations follow this flag.
    bool m_Wired = false;
};
} // namespace Orvik
