#pragma once
// What the game knows of the player's team: membership, the own team, its members in display
// order, the chat list, the recommended and searched teams and the Teamconfig and Teambadges
// rows. It is the screens' one entry to the team server (each request forwards to
// TeamServerRequest), turns the client's events into data changes and fires the events the
// screens redraw from. Pushed chat changes go through a paced queue: one change, then 0.4 s
// of game time before the next. Clear (logout) empties every list, the queue and the flag.
// Main thread only.

#include "config/datatable/rows/DRTeambadges.h"
#include "config/datatable/rows/DRTeamconfig.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "frame/timer/CoreCoroutines.h"
#include "net/team/TeamMessages.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "team/TeamServerRequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TeamModel final : public Orvik::IModelBase, public Orvik::ModelSingle<TeamModel>
{
public:
    enum class TeamConfig : int32_t
    {
        CreateCost = 0,
        NameLimit = 1,
        DescLimit = 2,
        CapacityLimit = 3,
        LeaderLimit = 4,
        LifeCountDown = 5,
        LifeLimit = 6,
        LifeReward = 7,
        TeamAB = 8,
    };
    static constexpr float ChatStepSeconds = 0.4f;

    // The bag of lives keeps the time of the last life request (the composition root wires it);
    // a slot left empty logs once and the model keeps the value itself. The enter-team answer
    // carries it in Unix seconds (the team server's unit); the bag takes Unix milliseconds and
    // answers in seconds.
#define TEAM_LIFE_CLOCK(X)                                                                                             \
    X(setRequestTime, void(int64_t lastLifeTimeMs)) /* from the enter-team answer */                                   \
    X(updateRequestTime, void())                    /* a request was accepted: now */                                  \
    X(getLastRequestTime, int64_t())                /* Unix seconds */

    struct LifeClock
    {
        SEAM_TABLE(TeamModel::LifeClock, TEAM_LIFE_CLOCK)
    };
    // What the model reads of the player and the world; the composition root reads the user
    // model, the name styles, the condition registry and the clock (an empty slot stands in).
#define TEAM_MODEL_SOURCES(X)                                                                                          \
    X(uid, int64_t())                                                                                                  \
    X(nickName, std::string())                                                                                         \
    X(head, std::string())                                                                                             \
    X(topLevel, int32_t())                                                                                             \
    X(nameStyleItemId, std::string(int32_t type)) /* 1 frame, 2 style, 3 tag; "0" for none */                          \
    X(open, bool())                               /* condition 44 */                                                   \
    X(nowSeconds, int64_t())                      /* Unix seconds */

    struct Sources
    {
        SEAM_TABLE(TeamModel::Sources, TEAM_MODEL_SOURCES)
    };
    void SetLifeClock(LifeClock clock);
    const LifeClock& CurrentLifeClock() const
    {
        return m_LifeClock;
    }
    void SetSources(Sources sources);
    const Sources& CurrentSources() const
    {
        return m_Sources;
    }

    // ---- IModelBase ----
    void Initial() override;
    void Clear() override;

    // ---- team server operations ----
    void Connect();
    void DisConnect();
    Orvik::ConnectState GetConnectState() const;
    void RequestEnterTeam(int32_t teamId, Orvik::TeamSuccess<AckEnterTeam> success, Orvik::TeamFailure failed);
    void SearchTeam(const std::string& name, Orvik::TeamSuccess<AckSearchTeam> success, Orvik::TeamFailure failed);
    void TeamDetail(int32_t teamId, Orvik::TeamSuccess<AckDetailTeam> success, Orvik::TeamFailure failed);
    void CreateTeam(const ::Team& team, Orvik::TeamSuccess<AckCreateTeam> success, Orvik::TeamFailure failed);
    void ModifyTeam(const ::Team& team, Orvik::TeamSuccess<AckModifyTeam> success, Orvik::TeamFailure failed);
    void ManageTeam(int64_t memberId, ::ManageType type, Orvik::TeamSuccess<AckManageTeam> success,
                    Orvik::TeamFailure failed);
    void ApplyTeam(uint32_t teamId, Orvik::TeamSuccess<AckApplyTeam> success, Orvik::TeamFailure failed);
    void ApplyOperateTeam(uint64_t messageId, bool approved);
    // `onSent` gets the local record only when the server accepted the line; `onRefused` gets
    // the result (0 never) so the send box keeps the text. A time-out calls neither.
    void MessageSend(const std::string& text, std::function<void(const ::Message&)> onSent,
                     std::function<void(uint32_t result)> onRefused = nullptr);
    // The last-request time moves only when the server accepted the request.
    void Life(std::function<void(uint32_t result)> onAnswer = nullptr);
    // `onGiven` runs only on result 0 (the life counts once, on the server's word).
    void GiveLife(uint64_t messageId, std::function<void()> onGiven,
                  std::function<void(uint32_t result)> onRefused = nullptr);
    // Leaving takes effect (chat emptied, callback) only on result 0; `onRefused` gets the code.
    void LeaveTeam(std::function<void()> onLeft, Orvik::TeamFailure failed,
                   std::function<void(uint32_t result)> onRefused = nullptr);

    // ---- data ----
    bool JoinClub() const
    {
        return _hasJoinClub;
    }
    void SetJoinClub(bool value)
    {
        _hasJoinClub = value;
    }
    bool Open() const;
    int32_t NameLimit() const
    {
        return _nameLimit;
    }
    uint32_t LevelSection() const
    {
        return _levelSection;
    }
    const ::Team& GetSelfTeamData();
    void SetSelfTeamData(const ::Team& team)
    {
        _selfTeamData = team;
    }
    std::vector<::Player>& GetTeamMembers();
    void SetTeamMembers(std::vector<::Player> members);
    static void ReSortMembers(std::vector<::Player>& members);
    int32_t GetTeamMemberCount() const
    {
        return static_cast<int32_t>(_teamMembersList.size());
    }
    int32_t GetTeamAdminCount() const;
    ::Role GetSelfRole() const;
    void SetSelfHelpCount();
    void CreateTeamSuccess(const ::Team& team);
    const std::vector<::Team>& GetRecTeams() const
    {
        return _recTeam;
    }
    const std::vector<::Team>& GetSecTeams() const
    {
        return _secTeam;
    }
    void SetSecTeamData(std::vector<::Team> teams);
    void RemoveScrapTeam(int32_t teamId);
    std::vector<::Message>& GetChatData()
    {
        return _chatData;
    }
    void ClearChatData()
    {
        _chatData.clear();
    }
    // Seconds until the next life request is allowed; below 1 means now.
    int64_t GetLastRequestTime() const;
    const Orvik::DRTeamconfig* GetClubConfigByType(TeamConfig key);
    const std::map<int32_t, const Orvik::DRTeambadges*>& GetBadgeDic();
    std::string GetBadgeIconByID(int32_t id);
    // Teamconfig value as a number; the fallback when the row is missing or not a number.
    int64_t ConfigNumber(TeamConfig key, int64_t fallback);

    void GTeamTrack(const std::string& action, int32_t teamId, int32_t userId);
    void TeamIdTrack(int32_t teamId);
    void ChangeTeamTrack(int32_t teamId);

    // The paced queue's waiting changes (tests).
    size_t PendingChatChanges() const
    {
        return _actions.size();
    }

private:
    friend class Orvik::Singleton<TeamModel>;
    TeamModel();

    enum class ChangeKind
    {
        NewMessage,
        StatusChange,
    };
    void NtfRecommendTeamHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void NtfEnterTeamHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void LoginTeamHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void DetailTeamHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void MessageNtf(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void MessageStatusNtf(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void TeamSysChangeHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void QueueChatChange(const ::Message& message, ChangeKind kind);
    void DoNextAction();
    void DoNextActions();
    void ApplyCapacity(::Team& team);
    void Fire(Platform::EventArgsPtr e);
    int64_t NowSeconds() const;
    void UpdateRequestTime();
    // lastLifeTime: Unix seconds, as the enter-team answer carries it.
    void SetRequestTime(uint64_t lastLifeTime);

    bool _hasJoinClub = false;
    int32_t _nameLimit = 3;
    uint32_t _levelSection = 50;
    std::map<int32_t, const Orvik::DRTeambadges*> _clubBadges;
    std::map<TeamConfig, const Orvik::DRTeamconfig*> _clubConfig;
    std::map<std::string, TeamConfig> _teamEnum;
    std::vector<::Player> _teamMembersList;
    std::vector<::Message> _chatData;
    std::vector<::Team> _recTeam;
    std::vector<::Team> _secTeam;
    ::Team _selfTeamData;
    std::deque<ChangeKind> _actions;
    bool _doNextAction = true;
    std::deque<::Message> _addMessage;
    Orvik::RoutineHandle m_Pause = 0;
    bool m_Subscribed = false;
    int64_t m_LastLifeTime = 0; // used while no bag is wired
    LifeClock m_LifeClock;
    Sources m_Sources;
};
