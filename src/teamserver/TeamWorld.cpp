/*
 * Keeps teams and players in one protobuf World message and answers client requests against it.
 * Handle decodes a body by its request id, calls the matching method and returns an Outcome: the
 * answer for the sender plus pushes addressed by uid, which the caller has to deliver. Membership
 * is stored on the players as a team id, so member lists and totals are worked out when needed.
 * Changes raise m_Dirty, which TakeDirty reads and lowers so that the caller knows when to store
 * the bytes of Save. Nothing here takes a lock, so calls must not overlap.
 */
#include "teamserver/TeamWorld.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <google/protobuf/util/json_util.h>

namespace Orvik::TeamServer
{
using TeamServerState::StoredPlayer;
using TeamServerState::StoredTeam;

namespace
{
// Changes ASCII letters only and leaves other bytes as they are, whatever the locale. Search and
// the check for a taken name both compare through it.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// None only when the bytes do not parse. Fields left out of a well-formed body read as their
// defaults, so a decoded request can still carry team id 0 or an empty name.
template <class Req> std::optional<Req> Decode(const std::string& body)
{
    Req request;
    if (!request.ParseFromString(body)) return std::nullopt;
    return request;
}

template <class Ack> std::string ResultOnly(uint32_t result)
{
    Ack answer;
    answer.set_result(result);
    return answer.SerializeAsString();
}
} // namespace

TeamWorld::TeamWorld(TeamRules rules, const std::vector<std::string>& blockedWords) : m_Rules(std::move(rules))
{
    for (const std::string& word : blockedWords)
        m_Words.AddSensitiveWord(word);
    // Ids start at 1 because team id 0 on a player means no team.
    m_World.set_nextteamid(1);
    m_World.set_nextmessageid(1);
}

// Parses into a separate World first, so bytes that do not parse leave the current state
// untouched.
bool TeamWorld::Load(const std::string& bytes)
{
    TeamServerState::World world;
    if (!world.ParseFromString(bytes)) return false;
    m_World = std::move(world);
    // A counter of 0 would hand out team id 0, which FindTeam never finds.
    if (m_World.nextteamid() == 0) m_World.set_nextteamid(1);
    if (m_World.nextmessageid() == 0) m_World.set_nextmessageid(1);
    return true;
}

bool TeamWorld::LoadJson(const std::string& json, std::string* error)
{
    TeamServerState::World world;
    google::protobuf::util::JsonParseOptions options;
    // An unknown field is an error, so a misspelt name in a seed is reported and not silently
    // dropped.
    options.ignore_unknown_fields = false;
    const auto status = google::protobuf::util::JsonStringToMessage(json, &world, options);
    if (!status.ok())
    {
        if (error) *error = std::string(status.message());
        return false;
    }
    // ids handed out later never collide with the seeded ones
    uint32_t maxTeam = 0;
    uint64_t maxMessage = 0;
    for (const StoredTeam& team : world.teams())
    {
        maxTeam = std::max(maxTeam, team.team().teamid());
        for (const ::Message& record : team.records())
            maxMessage = std::max(maxMessage, record.id());
    }
    // With a highest seeded team id of 7 and no counter in the JSON, the next team gets 8. A
    // seeded counter of 20 stays 20.
    world.set_nextteamid(std::max(world.nextteamid(), maxTeam + 1));
    // The type is spelled out so that std::max compiles even where protobuf's 64-bit type differs
    // from uint64_t.
    world.set_nextmessageid(std::max<uint64_t>(world.nextmessageid(), maxMessage + 1));
    m_World = std::move(world);
    // Raised so that the seed gets stored in place of the earlier teams.
    m_Dirty = true;
    return true;
}

std::string TeamWorld::Save() const
{
    return m_World.SerializeAsString();
}

// Reading lowers the flag, so a change is reported once. If the save that follows fails, the flag
// does not come back by itself.
bool TeamWorld::TakeDirty()
{
    const bool dirty = m_Dirty;
    m_Dirty = false;
    return dirty;
}

// The pointer goes into m_World. Adding players does not move existing ones and nothing here
// removes one, so it holds until Load or LoadJson replaces the world.
StoredPlayer* TeamWorld::FindPlayer(int64_t uid)
{
    for (StoredPlayer& player : *m_World.mutable_players())
        if (player.uid() == uid) return &player;
    return nullptr;
}

const StoredPlayer* TeamWorld::FindPlayer(int64_t uid) const
{
    for (const StoredPlayer& player : m_World.players())
        if (player.uid() == uid) return &player;
    return nullptr;
}

// A uid seen for the first time gets a record at once, with a made-up name and level 1 until
// SetProfile brings the real ones. Use FindPlayer where an unknown uid must stay unknown.
StoredPlayer& TeamWorld::PlayerOf(int64_t uid)
{
    if (StoredPlayer* player = FindPlayer(uid)) return *player;
    StoredPlayer* player = m_World.add_players();
    player->set_uid(uid);
    player->set_name("Player" + std::to_string(uid));
    player->set_level(1);
    player->set_role(NORMAL);
    m_Dirty = true;
    return *player;
}

StoredTeam* TeamWorld::FindTeam(uint32_t teamId)
{
    if (teamId == 0) return nullptr;
    for (StoredTeam& team : *m_World.mutable_teams())
        if (team.team().teamid() == teamId) return &team;
    return nullptr;
}

// Members come in the order in which the players were first stored, not in the order in which they
// joined.
std::vector<StoredPlayer*> TeamWorld::MembersOf(uint32_t teamId)
{
    std::vector<StoredPlayer*> members;
    // Without this, id 0 would collect the players who have no team.
    if (teamId == 0) return members;
    for (StoredPlayer& player : *m_World.mutable_players())
        if (player.teamid() == teamId) members.push_back(&player);
    return members;
}

::Team TeamWorld::Summary(const StoredTeam& stored)
{
    ::Team team = stored.team();
    // The totals are counted afresh and overwrite whatever the stored team holds: members of level
    // 10 and 25 give num 2 and leveltotal 35. The maximum comes from the current rules, so a
    // changed capacity shows on old teams too.
    uint32_t helps = 0;
    uint32_t levels = 0;
    uint32_t count = 0;
    for (const StoredPlayer* member : MembersOf(team.teamid()))
    {
        helps += member->helps();
        levels += member->level();
        ++count;
    }
    team.set_num(count);
    team.set_maxnum(m_Rules.capacity);
    team.set_helpstotal(helps);
    team.set_leveltotal(levels);
    return team;
}

::Player TeamWorld::PlayerRecord(const StoredPlayer& player) const
{
    ::Player record;
    // A snapshot of the player. Where it is kept in a record, as sender or operator, it does not
    // follow later changes of name, level or role.
    record.set_uid(player.uid());
    record.set_name(player.name());
    record.set_head(player.head());
    record.set_level(player.level());
    record.set_role(player.role());
    record.set_helps(player.helps());
    record.set_avatarframe(player.avatarframe());
    record.set_avatarfont(player.avatarfont());
    record.set_avatarlogo(player.avatarlogo());
    return record;
}

void TeamWorld::SetProfile(int64_t uid, const Profile& profile)
{
    StoredPlayer& player = PlayerOf(uid);
    // An empty name keeps the one already stored, while the other fields are overwritten even when
    // empty.
    if (!profile.name.empty()) player.set_name(profile.name);
    player.set_head(profile.head);
    player.set_level(profile.level);
    player.set_avatarframe(profile.avatarFrame);
    player.set_avatarfont(profile.avatarFont);
    player.set_avatarlogo(profile.avatarLogo);
    m_Dirty = true;
}

AckLogin TeamWorld::Login(int64_t uid)
{
    StoredPlayer& player = PlayerOf(uid);
    // A stored id whose team no longer exists is cleared before the answer, so the client is not
    // told of a team that cannot be found.
    if (player.teamid() != 0 && FindTeam(player.teamid()) == nullptr) player.set_teamid(0);
    AckLogin answer;
    answer.set_teamid(player.teamid());
    return answer;
}

std::vector<Push> TeamWorld::AfterLogin(int64_t uid)
{
    std::vector<Push> pushes;
    const StoredPlayer* player = FindPlayer(uid);
    // Only a known player without a team gets recommendations. The push goes out even if no team
    // fits.
    if (player == nullptr || player->teamid() != 0) return pushes;
    NtfRecommendTeam recommend;
    for (const StoredTeam& stored : m_World.teams())
    {
        ::Team team = Summary(stored);
        // Leaves out full teams and those whose minimum level is above the player's: at level 5, a
        // team asking for 6 is skipped. Closed teams are offered too, since Apply files a request
        // there.
        if (team.num() >= m_Rules.capacity || team.minlevel() > player->level()) continue;
        *recommend.add_list() = team;
        // Takes the first ten that fit in stored order; there is no ranking.
        if (recommend.list_size() >= 10) break;
    }
    pushes.push_back({uid, NTF_RECOMMEND_TEAM, recommend.SerializeAsString()});
    return pushes;
}

AckEnterTeam TeamWorld::EnterAnswer(StoredTeam& team, const StoredPlayer& player)
{
    AckEnterTeam answer;
    *answer.mutable_team() = Summary(team);
    for (StoredPlayer* member : MembersOf(team.team().teamid()))
        *answer.add_players() = PlayerRecord(*member);
    const int size = team.records_size();
    // With 70 records and recordsKept at 50, the window starts at index 20. Completed entries
    // inside it are then skipped but still count towards it, so fewer than 50 may be sent.
    const int first = std::max(0, size - static_cast<int>(m_Rules.recordsKept));
    for (int i = first; i < size; ++i)
        if (!team.records(i).completed()) *answer.add_records() = team.records(i);
    answer.set_lastlifetime(player.lastlifetime());
    return answer;
}

::Message& TeamWorld::AddRecord(StoredTeam& team, ::Message message, int64_t now)
{
    // Sets id and time over whatever the message carried. The counter only grows, so a client can
    // name one record by its id for as long as that record exists.
    message.set_id(m_World.nextmessageid());
    m_World.set_nextmessageid(m_World.nextmessageid() + 1);
    // A time below zero is stored as 0, since the field is unsigned and would wrap.
    message.set_timestamp(static_cast<uint64_t>(std::max<int64_t>(0, now)));
    *team.add_records() = std::move(message);
    // finished entries beyond the kept window go; open ones (requests, applications) stay
    while (team.records_size() > static_cast<int>(m_Rules.recordsKept) * 2)
    {
        auto* records = team.mutable_records();
        // CHAT and SYS are named here because they are stored without the completed flag, so the
        // flag alone would keep them for good.
        auto finished =
            std::find_if(records->begin(), records->end(),
                         [](const ::Message& m) { return m.completed() || m.type() == CHAT || m.type() == SYS; });
        // When the list holds only open requests and applications, it is allowed to grow past the
        // limit.
        if (finished == records->end()) break;
        records->erase(finished);
    }
    m_Dirty = true;
    // The reference points into the team's own records and holds only until they change again, so
    // callers copy it into a push at once.
    return *team.mutable_records(team.records_size() - 1);
}

// Serializes once and addresses the same bytes to whoever is a member at this moment, the sender
// included. Callers that change membership must therefore choose whether to push before or after
// the change.
void TeamWorld::PushToTeam(Outcome& out, uint32_t teamId, uint32_t id, const google::protobuf::Message& body)
{
    const std::string bytes = body.SerializeAsString();
    for (StoredPlayer* member : MembersOf(teamId))
        out.pushes.push_back({member->uid(), id, bytes});
}

// The subject is the player the event is about and goes in as sender; the actor, when there is
// one, is the member who caused it. The subject must be in the team during this call to receive
// the push.
void TeamWorld::SysMessage(Outcome& out, StoredTeam& team, const StoredPlayer& subject, const StoredPlayer* actor,
                           ::SysMessageType type, int64_t now)
{
    ::Message message;
    message.set_type(SYS);
    *message.mutable_sender() = PlayerRecord(subject);
    message.mutable_sys()->set_type(type);
    if (actor != nullptr) *message.mutable_sys()->mutable_operator_() = PlayerRecord(*actor);
    // EnterAnswer skips completed entries, so a true here would hide the line from those who enter
    // later.
    message.set_completed(false);
    ::Message& stored = AddRecord(team, std::move(message), now);
    NtfMessage push;
    *push.mutable_message() = stored;
    PushToTeam(out, team.team().teamid(), NTF_MESSAGE, push);
}

// Expects that the caller has checked capacity and that the player has no team; Join itself
// refuses nothing.
void TeamWorld::Join(Outcome& out, StoredTeam& team, StoredPlayer& player, int64_t now)
{
    // Set before the message below, so that the newcomer receives the ENTER line and is counted in
    // the summary of the enter answer.
    player.set_teamid(team.team().teamid());
    player.set_role(NORMAL);
    m_Dirty = true;
    SysMessage(out, team, player, nullptr, ENTER, now);
    // the player is put into the team by the pushed enter answer
    out.pushes.push_back({player.uid(), REQ_ACK_ENTER_TEAM, EnterAnswer(team, player).SerializeAsString()});
}

// Helps, life bag, kicks and the time of the last life request stay with the player, so changing
// teams does not shorten the wait in AskLives.
void TeamWorld::RemoveMember(StoredPlayer& player)
{
    player.set_teamid(0);
    player.set_role(NORMAL);
    m_Dirty = true;
}

bool TeamWorld::TextAllowed(const std::string& text, size_t maxBytes) const
{
    // The limit counts bytes, not characters: a letter that takes two bytes in UTF-8 counts twice.
    // Empty text passes, so a caller that needs content must test for it.
    return text.size() <= maxBytes && text.find('\0') == std::string::npos && !m_Words.HasSensitive(text);
}

// The client's own rule for a team name: ASCII letters, digits and spaces. Anything else
// (markup, NUL, tabs, line breaks) would reach every member's screen as the team's name.
bool TeamWorld::NameCharactersAllowed(const std::string& name)
{
    // Bytes of non-ASCII letters fall outside all four cases and are refused. An empty name passes
    // here; Create stops it through nameMinBytes.
    for (const unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')) return false;
    return true;
}

bool TeamWorld::BadgeAllowed(const std::string& icon) const
{
    // An empty badge list means no restriction, so teams can still be made when the badge table
    // gave no rows.
    if (m_Rules.badges.empty()) return true;
    return std::find(m_Rules.badges.begin(), m_Rules.badges.end(), icon) != m_Rules.badges.end();
}

Outcome TeamWorld::Handle(int64_t uid, uint32_t id, const std::string& body, int64_t now)
{
    Outcome out;
    // The record exists from here on, even if the request turns out to be unreadable. The methods
    // below get this reference and change the stored player directly.
    StoredPlayer& player = PlayerOf(uid);
    auto answer = [&out](std::string bytes)
    {
        out.answered = true;
        out.body = std::move(bytes);
    };
    switch (id)
    {
    case REQ_ACK_LIVE_TICK:
    {
        AckLiveTick tick;
        if (auto request = Decode<ReqLiveTick>(body)) tick.set_timestamp(request->timestamp());
        answer(tick.SerializeAsString());
        break;
    }
    case REQ_ACK_ENTER_TEAM:
    {
        auto request = Decode<ReqEnterTeam>(body);
        StoredTeam* team = request ? FindTeam(request->teamid()) : nullptr;
        // If the body did not decode, team is null and the first test ends the condition, so
        // request is not read. A player can only enter the team they already belong to; joining
        // goes through Apply.
        if (team == nullptr || player.teamid() != request->teamid())
        {
            answer(ResultOnly<AckEnterTeam>(EnumMsg::TEAM_ENTER_FAILED));
            break;
        }
        answer(EnterAnswer(*team, player).SerializeAsString());
        break;
    }
    case REQ_ACK_SEARCH_TEAM:
    {
        AckSearchTeam found;
        auto request = Decode<ReqSearchTeam>(body);
        const std::string needle = request ? Lower(request->name()) : std::string();
        // An empty needle is found in any name, so it is answered with an empty list and not with
        // the first 20 teams.
        if (!needle.empty())
            for (const StoredTeam& stored : m_World.teams())
            {
                if (Lower(stored.team().name()).find(needle) == std::string::npos) continue;
                *found.add_list() = Summary(stored);
                if (found.list_size() >= 20) break;
            }
        answer(found.SerializeAsString());
        break;
    }
    case REQ_ACK_DETAIL_TEAM:
    {
        // An unknown team is answered with an empty detail, as this answer is given no result
        // code.
        AckDetailTeam detail;
        auto request = Decode<ReqDetailTeam>(body);
        if (StoredTeam* team = request ? FindTeam(request->teamid()) : nullptr)
        {
            *detail.mutable_team() = Summary(*team);
            for (StoredPlayer* member : MembersOf(team->team().teamid()))
                *detail.add_players() = PlayerRecord(*member);
        }
        answer(detail.SerializeAsString());
        break;
    }
    case REQ_ACK_CREATE_TEAM:
    {
        AckCreateTeam created;
        auto request = Decode<ReqCreateTeam>(body);
        // Create returns the new team's id or 0, and both fields of the answer are drawn from that
        // one number.
        const uint32_t teamId = request ? Create(player, *request, out, now) : 0;
        created.set_result(teamId != 0 ? EnumMsg::SUCCESS : EnumMsg::TEAM_CREATE_FAILED);
        created.set_teamid(teamId);
        answer(created.SerializeAsString());
        break;
    }
    case REQ_ACK_MODIFY_TEAM:
    {
        auto request = Decode<ReqModifyTeam>(body);
        answer(ResultOnly<AckModifyTeam>(request ? Modify(player, *request, out) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_MANAGE_TEAM:
    {
        auto request = Decode<ReqManageTeam>(body);
        answer(ResultOnly<AckManageTeam>(request ? Manage(player, *request, out, now) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_APPLY_TEAM:
    {
        auto request = Decode<ReqApplyTeam>(body);
        answer(ResultOnly<AckApplyTeam>(request ? Apply(player, *request, out, now) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_APPLY_OPERATE:
    {
        auto request = Decode<ReqApplyOperate>(body);
        answer(ResultOnly<AckApplyOperate>(request ? ApplyOperate(player, *request, out, now) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_MESSAGE_SEND:
    {
        auto request = Decode<ReqSendMessage>(body);
        answer(ResultOnly<AckSendMessage>(request ? Send(player, *request, out, now) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_LIFE:
        answer(ResultOnly<AckLife>(AskLives(player, out, now)));
        break;
    case REQ_ACK_GIVE_LIFE:
    {
        auto request = Decode<ReqGiveLife>(body);
        answer(ResultOnly<AckGiveLife>(request ? GiveLife(player, *request, out) : EnumMsg::UNKNOWN));
        break;
    }
    case REQ_ACK_LEAVE_TEAM:
        answer(ResultOnly<AckLeaveTeam>(Leave(player, out, now)));
        break;
    default:
        break; // no answer: the client's request times out
    }
    return out;
}

// Returns 0 for any refusal and does not say which rule failed. No record changes until the charge
// has gone through.
uint32_t TeamWorld::Create(StoredPlayer& player, const ReqCreateTeam& request, Outcome& out, int64_t now)
{
    const ::Team& wanted = request.team();
    if (player.teamid() != 0) return 0;
    if (wanted.name().size() < m_Rules.nameMinBytes || !NameCharactersAllowed(wanted.name()) ||
        !TextAllowed(wanted.name(), m_Rules.nameMaxBytes))
        return 0;
    if (!TextAllowed(wanted.desc(), m_Rules.descMaxBytes) || !BadgeAllowed(wanted.icon())) return 0;
    // Names are unique without regard to case: "Red Fox" blocks "red fox".
    for (const StoredTeam& other : m_World.teams())
        if (Lower(other.team().name()) == Lower(wanted.name())) return 0;
    // Charged last, so a refused request costs nothing; a member's second request stops above.
    if (m_CreateCharge && !m_CreateCharge(player.uid()))
    {
        Platform::Log::Info("Team server: player {0} cannot pay for a team; none is created", player.uid());
        return 0;
    }
    // Nothing below can refuse any more, so a player who was charged does get the team.
    StoredTeam* team = m_World.add_teams();
    ::Team* record = team->mutable_team();
    record->set_teamid(m_World.nextteamid());
    m_World.set_nextteamid(m_World.nextteamid() + 1);
    // Only the fields a client may choose are copied. The id comes from the counter, and totals
    // sent in the request are ignored.
    record->set_name(wanted.name());
    record->set_icon(wanted.icon());
    record->set_desc(wanted.desc());
    record->set_open(wanted.open());
    record->set_minlevel(wanted.minlevel());
    player.set_teamid(record->teamid());
    player.set_role(LEADER);
    m_Dirty = true;
    return record->teamid();
}

uint32_t TeamWorld::Modify(StoredPlayer& player, const ReqModifyTeam& request, Outcome& out)
{
    StoredTeam* team = FindTeam(player.teamid());
    // A player without a team has id 0, for which FindTeam gives null. Leader and manager may both
    // modify.
    if (team == nullptr || player.role() == NORMAL) return EnumMsg::UNKNOWN;
    const ::Team& wanted = request.team();
    // Id 0 in the request stands for the player's own team; any other id must match it.
    if (wanted.teamid() != 0 && wanted.teamid() != player.teamid()) return EnumMsg::UNKNOWN;
    if (!TextAllowed(wanted.desc(), m_Rules.descMaxBytes) || !BadgeAllowed(wanted.icon())) return EnumMsg::UNKNOWN;
    ::Team* record = team->mutable_team();
    // The name is not taken over, even if the request carries another, so the check for taken
    // names is needed in Create alone.
    record->set_icon(wanted.icon());
    record->set_desc(wanted.desc());
    record->set_open(wanted.open());
    record->set_minlevel(wanted.minlevel());
    m_Dirty = true;
    AckDetailTeam detail;
    *detail.mutable_team() = Summary(*team);
    for (StoredPlayer* member : MembersOf(player.teamid()))
        *detail.add_players() = PlayerRecord(*member);
    // Members get the new state under the id of the detail answer, the player who made the change
    // included.
    PushToTeam(out, player.teamid(), REQ_ACK_DETAIL_TEAM, detail);
    return EnumMsg::SUCCESS;
}

uint32_t TeamWorld::Manage(StoredPlayer& player, const ReqManageTeam& request, Outcome& out, int64_t now)
{
    StoredTeam* team = FindTeam(player.teamid());
    StoredPlayer* target = FindPlayer(request.uid());
    // A non-null team means the player's id is not 0, so two players without a team cannot pass as
    // teammates here.
    if (team == nullptr || target == nullptr || target->teamid() != player.teamid() || target == &player)
        return EnumMsg::UNKNOWN;
    switch (request.type())
    {
    case APPOINT_MANAGER:
    {
        if (player.role() != LEADER || target->role() != NORMAL) return EnumMsg::UNKNOWN;
        int managers = 0;
        for (StoredPlayer* member : MembersOf(player.teamid()))
            if (member->role() == MANAGER) ++managers;
        // Counts managers only, not the leader: with a limit of 3, the fourth appointment is
        // refused.
        if (managers >= m_Rules.leaderLimit) return EnumMsg::UNKNOWN;
        target->set_role(MANAGER);
        SysMessage(out, *team, *target, &player, APPOINT, now);
        break;
    }
    case UNDO_MANAGER:
        if (player.role() != LEADER || target->role() != MANAGER) return EnumMsg::UNKNOWN;
        target->set_role(NORMAL);
        SysMessage(out, *team, *target, &player, UNDO_MANAGE, now);
        break;
    case KICK_OUT:
    {
        // a leader removes anyone, a co-leader only ordinary members
        if (player.role() == NORMAL || target->role() == LEADER) return EnumMsg::UNKNOWN;
        if (player.role() == MANAGER && target->role() != NORMAL) return EnumMsg::UNKNOWN;
        SysMessage(out, *team, *target, &player, KICKED, now); // the kicked one hears it too
        RemoveMember(*target);
        // Apply refuses a team whose id is in this list, so the kicked player cannot simply apply
        // again.
        target->add_kickedfrom(team->team().teamid());
        break;
    }
    default:
        return EnumMsg::UNKNOWN;
    }
    m_Dirty = true;
    return EnumMsg::SUCCESS;
}

// The order of the tests decides which code the client sees: a kicked player of too low a level
// hears of the kick, not of the level.
uint32_t TeamWorld::Apply(StoredPlayer& player, const ReqApplyTeam& request, Outcome& out, int64_t now)
{
    if (player.teamid() != 0) return EnumMsg::TEAM_APPLY_HAS_TEAM;
    StoredTeam* team = FindTeam(request.teamid());
    if (team == nullptr) return EnumMsg::TEAM_APPLY_TEAM_NOT_EXIST;
    const auto& kicked = player.kickedfrom();
    if (std::find(kicked.begin(), kicked.end(), request.teamid()) != kicked.end()) return EnumMsg::TEAM_APPLY_KICKED;
    if (player.level() < team->team().minlevel()) return EnumMsg::TEAM_APPLY_LEVEL_LACK;
    if (MembersOf(request.teamid()).size() >= m_Rules.capacity) return EnumMsg::TEAM_ENTER_FAILED;
    if (team->team().open())
    {
        Join(out, *team, player, now);
        return EnumMsg::SUCCESS;
    }
    // Reached only for a closed team. A repeated request gets the same code as the first one but
    // adds no second record.
    for (const ::Message& record : team->records())
        if (record.type() == APPLY && !record.completed() && record.sender().uid() == player.uid())
            return EnumMsg::TEAM_APPLY_WAIT_APPROVAL; // one open application per team
    ::Message application;
    application.set_type(APPLY);
    *application.mutable_sender() = PlayerRecord(player);
    ::Message& stored = AddRecord(*team, std::move(application), now);
    NtfMessage push;
    *push.mutable_message() = stored;
    PushToTeam(out, request.teamid(), NTF_MESSAGE, push);
    return EnumMsg::TEAM_APPLY_WAIT_APPROVAL;
}

uint32_t TeamWorld::ApplyOperate(StoredPlayer& player, const ReqApplyOperate& request, Outcome& out, int64_t now)
{
    StoredTeam* team = FindTeam(player.teamid());
    if (team == nullptr || player.role() == NORMAL) return EnumMsg::UNKNOWN;
    ::Message* application = nullptr;
    for (::Message& record : *team->mutable_records())
        if (record.id() == request.messageid() && record.type() == APPLY) application = &record;
    // A decided application cannot be decided again, so two managers who answer the same one do
    // not both take effect.
    if (application == nullptr || application->completed()) return EnumMsg::UNKNOWN;
    // The sender inside the record is a snapshot from the time of applying, so the live player is
    // looked up by uid.
    StoredPlayer* applicant = FindPlayer(application->sender().uid());
    uint32_t result = EnumMsg::SUCCESS;
    if (request.approved())
    {
        // Time has passed since the application, so team membership and capacity are tested again.
        // If one fails, the application is still used up and the applicant has to apply anew.
        if (applicant == nullptr)
            result = EnumMsg::UNKNOWN;
        else if (applicant->teamid() != 0)
            result = EnumMsg::TEAM_APPLY_JOIN_OTHER_TEAM;
        else if (MembersOf(team->team().teamid()).size() >= m_Rules.capacity)
            result = EnumMsg::TEAM_ENTER_FAILED;
    }
    // decided either way: the entry is finished and leaves everyone's list
    application->set_completed(true);
    NtfMessageStatus status;
    *status.mutable_message() = *application;
    PushToTeam(out, team->team().teamid(), NTF_MESSAGE_STATUS, status);
    m_Dirty = true;
    // Comes last because Join adds a record, and AddRecord may then trim the application just
    // completed. The pointer must not be used after this.
    if (request.approved() && result == EnumMsg::SUCCESS) Join(out, *team, *applicant, now);
    return result;
}

uint32_t TeamWorld::Send(StoredPlayer& player, const ReqSendMessage& request, Outcome& out, int64_t now)
{
    StoredTeam* team = FindTeam(player.teamid());
    if (team == nullptr) return EnumMsg::UNKNOWN;
    if (request.content().empty() || !TextAllowed(request.content(), m_Rules.chatMaxBytes)) return EnumMsg::UNKNOWN;
    ::Message line;
    line.set_type(CHAT);
    *line.mutable_sender() = PlayerRecord(player);
    line.mutable_chat()->set_content(request.content());
    ::Message& stored = AddRecord(*team, std::move(line), now);
    NtfMessage push;
    *push.mutable_message() = stored;
    PushToTeam(out, player.teamid(), NTF_MESSAGE, push);
    return EnumMsg::SUCCESS;
}

uint32_t TeamWorld::AskLives(StoredPlayer& player, Outcome& out, int64_t now)
{
    StoredTeam* team = FindTeam(player.teamid());
    if (team == nullptr) return EnumMsg::UNKNOWN;
    // With a countdown of 28800 and a last request at 1000000, asking is refused up to 1028799 and
    // allowed at 1028800. A stored 0 means the player has not asked yet.
    if (player.lastlifetime() != 0 && static_cast<int64_t>(player.lastlifetime()) + m_Rules.lifeCountDown > now)
        return EnumMsg::TEAM_LIFT_TIME_LIMIT;
    for (const ::Message& record : team->records())
        if (record.type() == LIFE && !record.completed() && record.sender().uid() == player.uid())
            return EnumMsg::TEAM_LIFE_NUM_LIMIT; // one open request at a time
    ::Message request;
    request.set_type(LIFE);
    *request.mutable_sender() = PlayerRecord(player);
    request.mutable_life()->set_current(0);
    // The maximum is fixed in the record, so a later change of the rule does not alter requests
    // already open.
    request.mutable_life()->set_max(m_Rules.lifeMax);
    ::Message& stored = AddRecord(*team, std::move(request), now);
    // Set only after the refusals above, so a refused request does not restart the wait. AddRecord
    // has already raised m_Dirty for this change.
    player.set_lastlifetime(static_cast<uint64_t>(std::max<int64_t>(0, now)));
    NtfMessage push;
    *push.mutable_message() = stored;
    PushToTeam(out, player.teamid(), NTF_MESSAGE, push);
    return EnumMsg::SUCCESS;
}

uint32_t TeamWorld::GiveLife(StoredPlayer& player, const ReqGiveLife& request, Outcome& out)
{
    StoredTeam* team = FindTeam(player.teamid());
    if (team == nullptr) return EnumMsg::UNKNOWN;
    ::Message* ask = nullptr;
    for (::Message& record : *team->mutable_records())
        if (record.id() == request.messageid() && record.type() == LIFE) ask = &record;
    if (ask == nullptr || ask->sender().uid() == player.uid()) return EnumMsg::UNKNOWN;
    if (ask->completed() || ask->life().current() >= ask->life().max()) return EnumMsg::TEAM_GIVE_LIFE_COMPLETED;
    const auto& givers = ask->life().uids();
    // One player gives at most one life to a request, so a maximum of 5 needs five different
    // givers.
    if (std::find(givers.begin(), givers.end(), player.uid()) != givers.end()) return EnumMsg::TEAM_GIVE_LIFE_repeated;
    // The asker must still be in the giver's team. This is the last refusal before the payment, so
    // a gift that cannot be counted is not paid.
    StoredPlayer* receiver = FindPlayer(ask->sender().uid());
    if (receiver == nullptr || receiver->teamid() != player.teamid()) return EnumMsg::TEAM_LIFE_NUM_LIMIT;
    // the giver's reward is the game server's, paid once per message even if this count is lost
    if (m_GiftPay && !m_GiftPay(player.uid(), ask->id())) return EnumMsg::UNKNOWN;
    // the life is counted here, once: the giver's helps, the receiver's bag and the request
    Message::Life* life = ask->mutable_life();
    life->add_uids(player.uid());
    life->set_current(life->current() + 1);
    // With a maximum of 5, the fifth life completes the request; a sixth giver gets
    // TEAM_GIVE_LIFE_COMPLETED.
    if (life->current() >= life->max()) ask->set_completed(true);
    player.set_helps(player.helps() + 1);
    // The bag holds one entry per life, the giver's name, so the same name can stand in it several
    // times.
    receiver->add_lifebag(player.name());
    m_Dirty = true;
    NtfMessageStatus status;
    *status.mutable_message() = *ask;
    PushToTeam(out, player.teamid(), NTF_MESSAGE_STATUS, status);
    return EnumMsg::SUCCESS;
}

uint32_t TeamWorld::Leave(StoredPlayer& player, Outcome& out, int64_t now)
{
    StoredTeam* team = FindTeam(player.teamid());
    if (team == nullptr) return EnumMsg::UNKNOWN;
    const uint32_t teamId = team->team().teamid();
    // Sent while the player is still a member, so the one who leaves gets the LEAVE line too.
    SysMessage(out, *team, player, nullptr, LEAVE, now);
    // Read before RemoveMember, which sets the role back to NORMAL.
    const bool wasLeader = player.role() == LEADER;
    RemoveMember(player);
    std::vector<StoredPlayer*> rest = MembersOf(teamId);
    if (rest.empty())
    {
        // the last one out closes the team
        auto* teams = m_World.mutable_teams();
        for (auto it = teams->begin(); it != teams->end(); ++it)
            if (it->team().teamid() == teamId)
            {
                // The erase ends the life of the object behind team and makes the iterator
                // unusable, so the loop stops and the method returns without touching either.
                teams->erase(it);
                break;
            }
        return EnumMsg::SUCCESS;
    }
    if (wasLeader)
    {
        // the highest co-leader, else the highest member, leads on
        StoredPlayer* next = nullptr;
        // For a normal member of level 40 and managers of level 10 and 25, next moves from 40 to
        // 10, because a manager beats any normal member, and then to 25. On equal role and level
        // the earlier one stays.
        for (StoredPlayer* member : rest)
            if (next == nullptr || (member->role() == MANAGER && next->role() != MANAGER) ||
                (member->role() == next->role() && member->level() > next->level()))
                next = member;
        // The list is not empty here, so the loop has set next.
        next->set_role(LEADER);
        SysMessage(out, *team, *next, nullptr, APPOINT_LEADER, now);
    }
    return EnumMsg::SUCCESS;
}

// Gives a copy in the order in which the lives were given. A position in this list is the index
// TakeLives expects, and it shifts once a lower one is taken.
std::vector<std::string> TeamWorld::LifeBag(int64_t uid) const
{
    const StoredPlayer* player = FindPlayer(uid);
    if (player == nullptr) return {};
    return {player->lifebag().begin(), player->lifebag().end()};
}

// Removes the lives at these indexes and returns the givers' names. A takeId other than 0 marks a
// stored take that may be applied more than once; a repeat finds its id and returns nothing.
std::vector<std::string> TeamWorld::TakeLives(int64_t uid, const std::vector<int32_t>& indexes, int64_t takeId)
{
    StoredPlayer* player = FindPlayer(uid);
    std::vector<std::string> taken;
    if (player == nullptr) return taken;
    if (takeId != 0)
    {
        auto* applied = player->mutable_appliedtakes();
        if (std::find(applied->begin(), applied->end(), takeId) != applied->end()) return taken;
        // a take is looked for only until its stored record is gone, right after it is applied
        constexpr int Kept = 16;
        // Noted before the lives are taken and even if no index fits, so the same take cannot
        // remove other lives later.
        applied->Add(takeId);
        // Drops the oldest ids first: with 17 in the list, the first one goes.
        if (applied->size() > Kept) applied->erase(applied->begin(), applied->begin() + (applied->size() - Kept));
        m_Dirty = true;
    }
    std::vector<int32_t> sorted = indexes;
    std::sort(sorted.begin(), sorted.end());
    // Without this, indexes 2 and 2 would take two lives, as the next one slides into place 2
    // after the first erase.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // highest first, so the lower indexes stay valid; each life leaves the bag once
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    {
        // Indexes outside the bag are skipped, and the others still count.
        if (*it < 0 || *it >= player->lifebag_size()) continue;
        // From a bag of A, B, C, the indexes 0 and 2 return C, then A, and leave B. The result
        // runs from the highest index down, whatever order was asked for.
        taken.push_back(player->lifebag(*it));
        player->mutable_lifebag()->erase(player->mutable_lifebag()->begin() + *it);
    }
    if (!taken.empty()) m_Dirty = true;
    return taken;
}
} // namespace Orvik::TeamServer
