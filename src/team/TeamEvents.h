#pragma once
// The team events: the client turns answers and pushes into the first group, the team model
// turns those into the second for the screens, and the screens publish the third. All are
// published with Fire. Pushes are held by shared pointer, so a handler may keep one; the
// lists are copies.

#include "net/team/TeamMessages.h"
#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvik
{
#define ORVIK_TEAM_EVENT_ID                                                                                            \
    static inline const int EventId = Platform::NextEventTypeId();                                                     \
    int Id() const override                                                                                            \
    {                                                                                                                  \
        return EventId;                                                                                                \
    }

// ---- published by the team server client ----

class LoginTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<LoginTeamEventArgs> Create(int32_t teamId)
    {
        auto e = Platform::ReferencePool::Take<LoginTeamEventArgs>();
        e->TeamID = teamId;
        return e;
    }
    void Clear() override {}
    int32_t TeamID = 0;
};

class NoTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NoTeamEventArgs> Create() { return Platform::ReferencePool::Take<NoTeamEventArgs>(); }
    void Clear() override {}
};

// The name keeps its missing "s": screens grep for it.
class NtfMessageEventArg final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NtfMessageEventArg> Create(std::shared_ptr<const ::NtfMessage> result)
    {
        auto e = Platform::ReferencePool::Take<NtfMessageEventArg>();
        e->result = std::move(result);
        return e;
    }
    void Clear() override { result.reset(); }
    std::shared_ptr<const ::NtfMessage> result; // none for a push that was no NtfMessage
};

class NtfMessageStatusEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NtfMessageStatusEventArgs> Create(std::shared_ptr<const ::NtfMessageStatus> result)
    {
        auto e = Platform::ReferencePool::Take<NtfMessageStatusEventArgs>();
        e->result = std::move(result);
        return e;
    }
    void Clear() override { result.reset(); }
    std::shared_ptr<const ::NtfMessageStatus> result;
};

class NtfRecommendTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NtfRecommendTeamEventArgs> Create(std::shared_ptr<const ::NtfRecommendTeam> result)
    {
        auto e = Platform::ReferencePool::Take<NtfRecommendTeamEventArgs>();
        e->result = std::move(result);
        return e;
    }
    void Clear() override { result.reset(); }
    std::shared_ptr<const ::NtfRecommendTeam> result;
};

class NtfEnterTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NtfEnterTeamEventArgs> Create(std::shared_ptr<const ::AckEnterTeam> result)
    {
        auto e = Platform::ReferencePool::Take<NtfEnterTeamEventArgs>();
        e->result = std::move(result);
        return e;
    }
    void Clear() override {}
    std::shared_ptr<const ::AckEnterTeam> result;
};

class NtfDetailTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<NtfDetailTeamEventArgs> Create(::Team teamInfo, std::vector<::Player> players)
    {
        auto e = Platform::ReferencePool::Take<NtfDetailTeamEventArgs>();
        e->teamInfo = std::move(teamInfo);
        e->Players = std::move(players);
        return e;
    }
    void Clear() override {}
    ::Team teamInfo;
    std::vector<::Player> Players;
};

class ChangeRecTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<ChangeRecTeamEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ChangeRecTeamEventArgs>();
    }
    void Clear() override {}
};

// ---- published by the team model ----

class TeamSysChangeEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<TeamSysChangeEventArgs> Create(::Message result)
    {
        auto e = Platform::ReferencePool::Take<TeamSysChangeEventArgs>();
        e->result = std::move(result);
        return e;
    }
    void Clear() override {}
    ::Message result;
};

class TeamChatDataRefreshEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<TeamChatDataRefreshEventArgs> Create()
    {
        return Platform::ReferencePool::Take<TeamChatDataRefreshEventArgs>();
    }
    void Clear() override {}
};

class JoinTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<JoinTeamEventArgs> Create(::Team teamInfo, std::vector<::Player> players)
    {
        auto e = Platform::ReferencePool::Take<JoinTeamEventArgs>();
        e->teamInfo = std::move(teamInfo);
        e->Players = std::move(players);
        return e;
    }
    void Clear() override {}
    ::Team teamInfo;
    std::vector<::Player> Players;
};

class RefreshTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<RefreshTeamEventArgs> Create(::Team team, std::vector<::Player> players, bool kick)
    {
        auto e = Platform::ReferencePool::Take<RefreshTeamEventArgs>();
        e->Team = std::move(team);
        e->Players = std::move(players);
        e->Kick = kick;
        return e;
    }
    void Clear() override {}
    std::vector<::Player> Players;
    ::Team Team;
    bool Kick = false;
};

class TeamChatNewMessageEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<TeamChatNewMessageEventArgs> Create(::Message msg)
    {
        auto e = Platform::ReferencePool::Take<TeamChatNewMessageEventArgs>();
        e->msg = std::move(msg);
        return e;
    }
    void Clear() override { msg.Clear(); }
    ::Message msg;
};

class UpdateTeamChatEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<UpdateTeamChatEventArgs> Create(int32_t index)
    {
        auto e = Platform::ReferencePool::Take<UpdateTeamChatEventArgs>();
        e->Index = index;
        return e;
    }
    void Clear() override { Index = 0; }
    int32_t Index = 0;
};

class DeleteTeamChatEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<DeleteTeamChatEventArgs> Create(int32_t index)
    {
        auto e = Platform::ReferencePool::Take<DeleteTeamChatEventArgs>();
        e->Index = index;
        return e;
    }
    void Clear() override { Index = 0; }
    int32_t Index = 0;
};

class RefreshTeamChatUIEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<RefreshTeamChatUIEventArgs> Create()
    {
        return Platform::ReferencePool::Take<RefreshTeamChatUIEventArgs>();
    }
    void Clear() override {}
};

// ---- published by the team screens ----

class CreateTeamEventArgs final : public Platform::EventArgsBase
{
public:
    ORVIK_TEAM_EVENT_ID
    static Platform::Pooled<CreateTeamEventArgs> Create(::Team teamInfo)
    {
        auto e = Platform::ReferencePool::Take<CreateTeamEventArgs>();
        e->teamInfo = std::move(teamInfo);
        return e;
    }
    void Clear() override {}
    ::Team teamInfo;
};

#define ORVIK_TEAM_EMPTY_EVENT(Name)                                                                                   \
    class Name final : public Platform::EventArgsBase                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        ORVIK_TEAM_EVENT_ID                                                                                            \
        static Platform::Pooled<Name> Create() { return Platform::ReferencePool::Take<Name>(); }                       \
        void Clear() override {}                                                                                       \
    };

ORVIK_TEAM_EMPTY_EVENT(LeaveTeamEventArgs)
ORVIK_TEAM_EMPTY_EVENT(KickOutEventArgs)
ORVIK_TEAM_EMPTY_EVENT(RefreshHelpRedEventArgs)
ORVIK_TEAM_EMPTY_EVENT(RefreshTeamBadgeEventArgs)

#undef ORVIK_TEAM_EMPTY_EVENT
#undef ORVIK_TEAM_EVENT_ID
} // namespace Orvik
