#pragma once
// The team events: the client turns answers and pushes into the first group, the team model
// turns those into the second for the screens, and the screens publish the third. All are
// published with Fire. Pushes are held by shared pointer, so a handler may keep one; the
// lists are copies. Most events have one of four shapes (nothing, an answer, a team with its
// members, a chat index), each written once below.

#include "net/team/TeamMessages.h"
#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvik
{
// The id of each event type and the pool every event is taken from.
template <class Self> class TeamEvent : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }

protected:
    static Platform::Pooled<Self> Take() { return Platform::ReferencePool::Take<Self>(); }
};

// An event that says only that something happened.
template <class Self> class TeamSignalEvent : public TeamEvent<Self>
{
public:
    static Platform::Pooled<Self> Create() { return TeamEvent<Self>::Take(); }
    void Clear() override {}
};

// An event that carries one answer or push.
template <class Self, class Result> class TeamResultEvent : public TeamEvent<Self>
{
public:
    static Platform::Pooled<Self> Create(Result result)
    {
        auto e = TeamEvent<Self>::Take();
        e->result = std::move(result);
        return e;
    }
    void Clear() override { result = Result(); }
    Result result;
};

// An event that carries a team and its members.
template <class Self> class TeamRosterEvent : public TeamEvent<Self>
{
public:
    static Platform::Pooled<Self> Create(::Team team, std::vector<::Player> players)
    {
        auto e = TeamEvent<Self>::Take();
        e->teamInfo = std::move(team);
        e->Players = std::move(players);
        return e;
    }
    void Clear() override {}
    ::Team teamInfo;
    std::vector<::Player> Players;
};

// An event about one chat entry, by its index.
template <class Self> class TeamChatIndexEvent : public TeamEvent<Self>
{
public:
    static Platform::Pooled<Self> Create(int32_t index)
    {
        auto e = TeamEvent<Self>::Take();
        e->Index = index;
        return e;
    }
    void Clear() override { Index = 0; }
    int32_t Index = 0;
};

// ---- published by the team server client ----

class LoginTeamEventArgs final : public TeamEvent<LoginTeamEventArgs>
{
public:
    static Platform::Pooled<LoginTeamEventArgs> Create(int32_t teamId)
    {
        auto e = Take();
        e->TeamID = teamId;
        return e;
    }
    void Clear() override {}
    int32_t TeamID = 0;
};

class NoTeamEventArgs final : public TeamSignalEvent<NoTeamEventArgs>
{
};

// The name keeps its missing "s": screens grep for it. The result is none for a push that was
// no NtfMessage.
class NtfMessageEventArg final : public TeamResultEvent<NtfMessageEventArg, std::shared_ptr<const ::NtfMessage>>
{
};

class NtfMessageStatusEventArgs final
    : public TeamResultEvent<NtfMessageStatusEventArgs, std::shared_ptr<const ::NtfMessageStatus>>
{
};

class NtfRecommendTeamEventArgs final
    : public TeamResultEvent<NtfRecommendTeamEventArgs, std::shared_ptr<const ::NtfRecommendTeam>>
{
};

class NtfEnterTeamEventArgs final : public TeamResultEvent<NtfEnterTeamEventArgs, std::shared_ptr<const ::AckEnterTeam>>
{
};

class NtfDetailTeamEventArgs final : public TeamRosterEvent<NtfDetailTeamEventArgs>
{
};

class ChangeRecTeamEventArgs final : public TeamSignalEvent<ChangeRecTeamEventArgs>
{
};

// ---- published by the team model ----

class TeamSysChangeEventArgs final : public TeamResultEvent<TeamSysChangeEventArgs, ::Message>
{
};

class TeamChatDataRefreshEventArgs final : public TeamSignalEvent<TeamChatDataRefreshEventArgs>
{
};

class JoinTeamEventArgs final : public TeamRosterEvent<JoinTeamEventArgs>
{
};

class RefreshTeamEventArgs final : public TeamEvent<RefreshTeamEventArgs>
{
public:
    static Platform::Pooled<RefreshTeamEventArgs> Create(::Team team, std::vector<::Player> players, bool kick)
    {
        auto e = Take();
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

class TeamChatNewMessageEventArgs final : public TeamEvent<TeamChatNewMessageEventArgs>
{
public:
    static Platform::Pooled<TeamChatNewMessageEventArgs> Create(::Message msg)
    {
        auto e = Take();
        e->msg = std::move(msg);
        return e;
    }
    void Clear() override { msg.Clear(); }
    ::Message msg;
};

class UpdateTeamChatEventArgs final : public TeamChatIndexEvent<UpdateTeamChatEventArgs>
{
};

class DeleteTeamChatEventArgs final : public TeamChatIndexEvent<DeleteTeamChatEventArgs>
{
};

class RefreshTeamChatUIEventArgs final : public TeamSignalEvent<RefreshTeamChatUIEventArgs>
{
};

// ---- published by the team screens ----

class CreateTeamEventArgs final : public TeamEvent<CreateTeamEventArgs>
{
public:
    static Platform::Pooled<CreateTeamEventArgs> Create(::Team teamInfo)
    {
        auto e = Take();
        e->teamInfo = std::move(teamInfo);
        return e;
    }
    void Clear() override {}
    ::Team teamInfo;
};

class LeaveTeamEventArgs final : public TeamSignalEvent<LeaveTeamEventArgs>
{
};

class KickOutEventArgs final : public TeamSignalEvent<KickOutEventArgs>
{
};

class RefreshHelpRedEventArgs final : public TeamSignalEvent<RefreshHelpRedEventArgs>
{
};

class RefreshTeamBadgeEventArgs final : public TeamSignalEvent<RefreshTeamBadgeEventArgs>
{
};
} // namespace Orvik
