#pragma once
// The rules of the team server stand-in on its state: teams, members, chat, applications and
// lives. It checks what a client only checks for show (names, descriptions and chat against
// the blocked words and the limits, the join level, the capacity, the roles, the interval
// between life requests), and a life given counts once. Handle takes one decoded request of a
// logged-in player and gives the answer body and the pushes to send. Not thread-safe: the
// server calls it under its lock.

#include "net/team/SensitiveWordSet.h"
#include "net/team/TeamMessages.h"
#include "teamserver/proto/teamstate.pb.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::TeamServer
{
struct TeamRules
{
    size_t nameMinBytes = 3;
    size_t nameMaxBytes = 16;                        // "team_info_name_limit"
    size_t descMaxBytes = 120;                       // "team_info_desc_limit"
    uint32_t capacity = 30;                          // "team_info_capacity_limit"
    int32_t leaderLimit = 3;                         // "team_info_leader_limit": most co-leaders
    int64_t lifeCountDown = 28800;                   // "team_chat_life_countdown", seconds
    uint32_t lifeMax = 5;                            // "team_chat_life_limit": lives one request asks for
    size_t chatMaxBytes = 300;                       // longest chat line
    size_t recordsKept = 50;                         // chat entries handed out on entering
    std::vector<std::string> badges{"ClubBadge_01"}; // Teambadges' names; empty allows any
};

// What the server knows of a player from the game server (name, look, level).
struct Profile
{
    std::string name;
    std::string head;
    uint32_t level = 1;
    std::string avatarFrame = "0";
    std::string avatarFont = "0";
    std::string avatarLogo = "0";
};

struct Push
{
    int64_t uid = 0;
    uint32_t id = 0;
    std::string body;
};

struct Outcome
{
    bool answered = false; // false: no answer for this id
    std::string body;
    std::vector<Push> pushes;
};

class TeamWorld
{
public:
    TeamWorld(TeamRules rules, const std::vector<std::string>& blockedWords);

    // The state as stored (binary) or as a seed fixture (the proto's JSON form).
    bool Load(const std::string& bytes);
    bool LoadJson(const std::string& json, std::string* error);
    std::string Save() const;
    const TeamServerState::World& State() const { return m_World; }
    bool TakeDirty();

    // Records the profile (a player unknown so far is added without a team).
    void SetProfile(int64_t uid, const Profile& profile);
    AckLogin Login(int64_t uid);
    // The recommended teams pushed to a player without a team after the login.
    std::vector<Push> AfterLogin(int64_t uid);
    Outcome Handle(int64_t uid, uint32_t id, const std::string& body, int64_t nowSeconds);

    // Lives waiting in a player's bag (names of the givers), and taking them out (exchanged).
    std::vector<std::string> LifeBag(int64_t uid) const;
    // takeId: the game server's stored take these lives are; one applied before takes nothing.
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes, int64_t takeId = 0);

    // Takes the price of a new team from the player's balance at the game server, once every
    // other check has passed; false (short, or no such player) makes no team. None: free.
    void SetCreateCharge(std::function<bool(int64_t uid)> charge) { m_CreateCharge = std::move(charge); }
    // Pays the giver's reward of a life given, once every other check has passed; false (not
    // stored) gives no life. None: the server pays nothing.
    void SetGiftPay(std::function<bool(int64_t uid, uint64_t messageId)> pay) { m_GiftPay = std::move(pay); }

private:
    TeamServerState::StoredPlayer* FindPlayer(int64_t uid);
    const TeamServerState::StoredPlayer* FindPlayer(int64_t uid) const;
    TeamServerState::StoredPlayer& PlayerOf(int64_t uid);
    TeamServerState::StoredTeam* FindTeam(uint32_t teamId);
    std::vector<TeamServerState::StoredPlayer*> MembersOf(uint32_t teamId);
    ::Team Summary(const TeamServerState::StoredTeam& team);
    ::Player PlayerRecord(const TeamServerState::StoredPlayer& player) const;
    AckEnterTeam EnterAnswer(TeamServerState::StoredTeam& team, const TeamServerState::StoredPlayer& player);
    ::Message& AddRecord(TeamServerState::StoredTeam& team, ::Message message, int64_t now);
    void PushToTeam(Outcome& out, uint32_t teamId, uint32_t id, const google::protobuf::Message& body);
    void SysMessage(Outcome& out, TeamServerState::StoredTeam& team, const TeamServerState::StoredPlayer& subject,
                    const TeamServerState::StoredPlayer* actor, ::SysMessageType type, int64_t now);
    void Join(Outcome& out, TeamServerState::StoredTeam& team, TeamServerState::StoredPlayer& player, int64_t now);
    void RemoveMember(TeamServerState::StoredPlayer& player);
    bool TextAllowed(const std::string& text, size_t maxBytes) const;
    static bool NameCharactersAllowed(const std::string& name);
    bool BadgeAllowed(const std::string& icon) const;

    uint32_t Create(TeamServerState::StoredPlayer& player, const ReqCreateTeam& request, Outcome& out, int64_t now);
    uint32_t Modify(TeamServerState::StoredPlayer& player, const ReqModifyTeam& request, Outcome& out);
    uint32_t Manage(TeamServerState::StoredPlayer& player, const ReqManageTeam& request, Outcome& out, int64_t now);
    uint32_t Apply(TeamServerState::StoredPlayer& player, const ReqApplyTeam& request, Outcome& out, int64_t now);
    uint32_t ApplyOperate(TeamServerState::StoredPlayer& player, const ReqApplyOperate& request, Outcome& out,
                          int64_t now);
    uint32_t Send(TeamServerState::StoredPlayer& player, const ReqSendMessage& request, Outcome& out, int64_t now);
    uint32_t AskLives(TeamServerState::StoredPlayer& player, Outcome& out, int64_t now);
    uint32_t GiveLife(TeamServerState::StoredPlayer& player, const ReqGiveLife& request, Outcome& out);
    uint32_t Leave(TeamServerState::StoredPlayer& player, Outcome& out, int64_t now);

    TeamRules m_Rules;
    TeamWire::SensitiveWordSet m_Words;
    TeamServerState::World m_World;
    bool m_Dirty = false;
    std::function<bool(int64_t uid)> m_CreateCharge;
    std::function<bool(int64_t uid, uint64_t messageId)> m_GiftPay;
};
} // namespace Orvik::TeamServer
