/*
 * Keeps the player's own team, its members, the chat lines and the recommended and searched teams
 * for the screens. Initial subscribes the handlers; pushes and answers then replace or patch that
 * state, and the handlers fire events that tell the screens to redraw. Server operations go
 * straight to TeamServerRequest, with a few adding their own handling of refused answers. Chat
 * changes pass through a queue that applies one, waits ChatStepSeconds and applies the next.
 * Player figures come from m_Sources and limits from the Teamconfig table, and Clear drops the
 * account's team state before another account starts.
 */
#include "team/TeamModel.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/core/StandInSlot.h"
#include "platform/framework/DataTableComponent.h"
#include "team/SensitiveFilter.h"
#include "team/TeamEvents.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>

using Orvik::TeamServerRequest;

namespace
{
// Gives null while the framework has no event component, so each caller tests the pointer before
// using it.
Platform::EventComponent* Events()
{
    return Orvik::Framework::HasEvent();
}

// Gives null when the table component is absent; callers treat that like a table that is not
// loaded and try again on a later call.
template <class Row> const Platform::DataTable<Row>* TableOf()
{
    Platform::DataTableComponent* tables = Orvik::Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}
} // namespace

TeamModel::TeamModel()
{
    // The texts must equal the Key cells of the Teamconfig table exactly. A row whose key is not
    // listed here is skipped by GetClubConfigByType, so a new setting needs an entry here as well
    // as its row.
    _teamEnum = {
        {"team_create_cost", TeamConfig::CreateCost},
        {"team_info_name_limit", TeamConfig::NameLimit},
        {"team_info_desc_limit", TeamConfig::DescLimit},
        {"team_info_capacity_limit", TeamConfig::CapacityLimit},
        {"team_info_leader_limit", TeamConfig::LeaderLimit},
        {"team_chat_life_countdown", TeamConfig::LifeCountDown},
        {"team_chat_life_limit", TeamConfig::LifeLimit},
        {"team_chat_lift_reward", TeamConfig::LifeReward},
        {"team_ab", TeamConfig::TeamAB},
    };
    SetSources({});
}

void TeamModel::SetLifeClock(LifeClock clock)
{
    m_LifeClock = std::move(clock);
}

void TeamModel::SetSources(Sources sources)
{
    // The composition root reads the player; a slot it left stands in with nobody's figures.
    Platform::StandInEmptySlots(sources, "no player wired: the team model reads empty figures");
    m_Sources = std::move(sources);
}

// ---------------------------------------------------------------- life cycle

void TeamModel::Initial()
{
    // m_Subscribed keeps a second Initial without a Clear between from subscribing the handlers
    // twice, which would put each chat push into the queue two times.
    if (Platform::EventComponent* events = Events(); events != nullptr && !m_Subscribed)
    {
        events->Subscribe(Orvik::NtfRecommendTeamEventArgs::EventId, this, &TeamModel::NtfRecommendTeamHandle);
        events->Subscribe(Orvik::NtfEnterTeamEventArgs::EventId, this, &TeamModel::NtfEnterTeamHandle);
        events->Subscribe(Orvik::LoginTeamEventArgs::EventId, this, &TeamModel::LoginTeamHandle);
        events->Subscribe(Orvik::NtfDetailTeamEventArgs::EventId, this, &TeamModel::DetailTeamHandle);
        events->Subscribe(Orvik::NtfMessageEventArg::EventId, this, &TeamModel::MessageNtf);
        events->Subscribe(Orvik::NtfMessageStatusEventArgs::EventId, this, &TeamModel::MessageStatusNtf);
        events->Subscribe(Orvik::TeamSysChangeEventArgs::EventId, this, &TeamModel::TeamSysChangeHandle);
        m_Subscribed = true;
    }
    // The blocked words are there for every road to a chat line or a team form, not only after
    // the town screen opened.
    SensitiveFilter::AddTableWords();
    _selfTeamData.Clear();
    _selfTeamData.set_icon("ClubBadge_01");
    _selfTeamData.set_open(true);
    // The two caches hold pointers to table rows. Emptying them makes the next lookup read the
    // tables again instead of using rows from an earlier load.
    _clubBadges.clear();
    _clubConfig.clear();
    _doNextAction = true;
}

// Each Subscribe in Initial needs its matching Unsubscribe here, with the same id and method; a
// handler added in one place must be added in the other.
void TeamModel::Clear()
{
    if (Platform::EventComponent* events = Events(); events != nullptr && m_Subscribed)
    {
        events->Unsubscribe(Orvik::NtfRecommendTeamEventArgs::EventId, this, &TeamModel::NtfRecommendTeamHandle);
        events->Unsubscribe(Orvik::NtfEnterTeamEventArgs::EventId, this, &TeamModel::NtfEnterTeamHandle);
        events->Unsubscribe(Orvik::LoginTeamEventArgs::EventId, this, &TeamModel::LoginTeamHandle);
        events->Unsubscribe(Orvik::NtfDetailTeamEventArgs::EventId, this, &TeamModel::DetailTeamHandle);
        events->Unsubscribe(Orvik::NtfMessageEventArg::EventId, this, &TeamModel::MessageNtf);
        events->Unsubscribe(Orvik::NtfMessageStatusEventArgs::EventId, this, &TeamModel::MessageStatusNtf);
        events->Unsubscribe(Orvik::TeamSysChangeEventArgs::EventId, this, &TeamModel::TeamSysChangeHandle);
    }
    m_Subscribed = false;
    // the next account in this process starts with no team state of the last one
    _hasJoinClub = false;
    _teamMembersList.clear();
    _chatData.clear();
    _recTeam.clear();
    _secTeam.clear();
    _selfTeamData.Clear();
    _actions.clear();
    _addMessage.clear();
    // A pause still running would call back into the model, reopen the gate and go on with the
    // queue after the account's state was dropped, so it is stopped before its id is forgotten.
    if (m_Pause != 0) Orvik::TimerMgr::Stop(m_Pause);
    m_Pause = 0;
    _doNextAction = true;
    m_LastLifeTime = 0;
}

// Without an event component the event is simply dropped; the model's state has changed all the
// same.
void TeamModel::Fire(Platform::EventArgsPtr e)
{
    if (Platform::EventComponent* events = Events()) events->Fire(this, std::move(e));
}

int64_t TeamModel::NowSeconds() const
{
    return m_Sources.nowSeconds();
}

// ---------------------------------------------------------------- server operations

void TeamModel::Connect()
{
    TeamServerRequest::Instance().Connect();
}

void TeamModel::DisConnect()
{
    TeamServerRequest::Instance().DisConnect();
}

Orvik::ConnectState TeamModel::GetConnectState() const
{
    return TeamServerRequest::Instance().GetConnectState();
}

void TeamModel::RequestEnterTeam(int32_t teamId, Orvik::TeamSuccess<AckEnterTeam> success, Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().RequestEnterTeam(teamId, std::move(success), std::move(failed));
}

void TeamModel::SearchTeam(const std::string& name, Orvik::TeamSuccess<AckSearchTeam> success,
                           Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().SearchTeam(name, std::move(success), std::move(failed));
}

void TeamModel::TeamDetail(int32_t teamId, Orvik::TeamSuccess<AckDetailTeam> success, Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().TeamDetail(teamId, std::move(success), std::move(failed));
}

void TeamModel::CreateTeam(const ::Team& team, Orvik::TeamSuccess<AckCreateTeam> success, Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().CreateTeam(team, std::move(success), std::move(failed));
}

void TeamModel::ModifyTeam(const ::Team& team, Orvik::TeamSuccess<AckModifyTeam> success, Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().ModifyTeam(team, std::move(success), std::move(failed));
}

void TeamModel::ManageTeam(int64_t memberId, ::ManageType type, Orvik::TeamSuccess<AckManageTeam> success,
                           Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().ManageTeam(memberId, type, std::move(success), std::move(failed));
}

void TeamModel::ApplyTeam(uint32_t teamId, Orvik::TeamSuccess<AckApplyTeam> success, Orvik::TeamFailure failed)
{
    TeamServerRequest::Instance().ApplyTeam(teamId, std::move(success), std::move(failed));
}

// Passes no callbacks, so the caller learns neither the answer nor a failure from this call.
void TeamModel::ApplyOperateTeam(uint64_t messageId, bool approved)
{
    TeamServerRequest::Instance().ApplyOperateTeam(messageId, approved, nullptr, nullptr);
}

// Builds the sender's own copy of the line before the request goes out and hands it to onSent once
// the server accepts. The copy carries the type, time, text and sender uid but no message id, and
// this method does not add it to _chatData. A failed request reaches neither callback.
void TeamModel::MessageSend(const std::string& text, std::function<void(const ::Message&)> onSent,
                            std::function<void(uint32_t result)> onRefused)
{
    ::Message local;
    local.set_type(CHAT);
    // The field is unsigned: a clock reading of -1 would turn into a huge time, so anything below
    // zero is sent as 0.
    local.set_timestamp(static_cast<uint64_t>(std::max<int64_t>(0, NowSeconds())));
    local.mutable_chat()->set_content(text);
    local.mutable_sender()->set_uid(m_Sources.uid());
    TeamServerRequest::Instance().MessageSend(
        text,
        [local, onSent = std::move(onSent), onRefused = std::move(onRefused)](const AckSendMessage& answer)
        {
            // a refused line stays in the send box: only an accepted one is reported as sent
            if (answer.result() == EnumMsg::SUCCESS)
            {
                if (onSent) onSent(local);
            }
            else if (onRefused)
            {
                onRefused(answer.result());
            }
        },
        nullptr);
}

void TeamModel::Life(std::function<void(uint32_t result)> onAnswer)
{
    TeamServerRequest::Instance().Life(
        [this, onAnswer = std::move(onAnswer)](const AckLife& answer)
        {
            // a refused request starts no countdown
            if (answer.result() == EnumMsg::SUCCESS) UpdateRequestTime();
            Fire(Orvik::RefreshTeamChatUIEventArgs::Create());
            if (onAnswer) onAnswer(answer.result());
        },
        nullptr);
}

void TeamModel::GiveLife(uint64_t messageId, std::function<void()> onGiven,
                         std::function<void(uint32_t result)> onRefused)
{
    TeamServerRequest::Instance().GiveLife(
        messageId,
        [onGiven = std::move(onGiven), onRefused = std::move(onRefused)](const AckGiveLife& answer)
        {
            if (answer.result() == EnumMsg::SUCCESS)
            {
                if (onGiven) onGiven();
            }
            else if (onRefused)
            {
                onRefused(answer.result());
            }
        },
        nullptr);
}

void TeamModel::LeaveTeam(std::function<void()> onLeft, Orvik::TeamFailure failed,
                          std::function<void(uint32_t result)> onRefused)
{
    TeamServerRequest::Instance().LeaveTeam(
        [this, onLeft = std::move(onLeft), onRefused = std::move(onRefused)](const AckLeaveTeam& answer)
        {
            // the server keeps a player whose leave it refused
            if (answer.result() != EnumMsg::SUCCESS)
            {
                if (onRefused) onRefused(answer.result());
                return;
            }
            // The chat is emptied before onLeft runs, so the callback already finds no lines of
            // the team that was left.
            _chatData = {};
            if (onLeft) onLeft();
        },
        std::move(failed));
}

// ---------------------------------------------------------------- data

bool TeamModel::Open() const
{
    return SEAM(m_Sources, open).Or(false);
}

// Reads a Teamconfig cell as a whole number and gives the fallback when the row is missing, the
// text is not a number or the number does not fit in 64 bits.
int64_t TeamModel::ConfigNumber(TeamConfig key, int64_t fallback)
{
    const Orvik::DRTeamconfig* row = GetClubConfigByType(key);
    if (row == nullptr) return fallback;
    const std::string& text = row->Value();
    int64_t value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test demands that the whole cell was read: "30" gives 30, while "30s" stops at
    // the "s" and gives the fallback. An empty cell fails the first test.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return fallback;
    return value;
}

void TeamModel::ApplyCapacity(::Team& team)
{
    // -1 marks "no usable value", since a real capacity is not negative. A cell that is unreadable
    // or below zero therefore ends in the same branch as a missing row, and the team is left
    // untouched.
    const int64_t capacity = ConfigNumber(TeamConfig::CapacityLimit, -1);
    if (capacity < 0)
    {
        Platform::Log::Error("TeamModel: Teamconfig \"team_info_capacity_limit\" is missing; the team keeps the "
                             "server's capacity");
        return;
    }
    team.set_maxnum(static_cast<uint32_t>(capacity));
}

// The capacity is written again on each read because the handlers overwrite _selfTeamData with the
// server's team, whose own maxnum comes along with it.
const ::Team& TeamModel::GetSelfTeamData()
{
    ApplyCapacity(_selfTeamData);
    return _selfTeamData;
}

// Sorts the list, then lays the player's current head, name and name style over their own entry,
// so a local change shows without waiting for the server. Level, role and helps stay as stored.
// The result is a reference to the model's list: what a caller changes is changed for everyone,
// and the next call may reorder it.
std::vector<::Player>& TeamModel::GetTeamMembers()
{
    ReSortMembers(_teamMembersList);
    const int64_t uid = m_Sources.uid();
    for (::Player& member : _teamMembersList)
    {
        if (member.uid() != uid) continue;
        member.set_head(m_Sources.head());
        member.set_name(m_Sources.nickName());
        member.set_avatarframe(m_Sources.nameStyleItemId(1));
        member.set_avatarfont(m_Sources.nameStyleItemId(2));
        member.set_avatarlogo(m_Sources.nameStyleItemId(3));
    }
    return _teamMembersList;
}

void TeamModel::SetTeamMembers(std::vector<::Player> members)
{
    _teamMembersList = std::move(members);
    ReSortMembers(_teamMembersList);
}

void TeamModel::ReSortMembers(std::vector<::Player>& members)
{
    // level, then role number, then helps, all highest first; equal members keep their order
    std::stable_sort(members.begin(), members.end(),
                     [](const ::Player& a, const ::Player& b)
                     {
                         // The comparisons must stay strict. With >= two equal members would each
                         // come before the other, which std::stable_sort does not allow. Role
                         // decides only between equal levels, and helps only when level and role
                         // are both equal.
                         if (a.level() != b.level()) return a.level() > b.level();
                         if (a.role() != b.role()) return a.role() > b.role();
                         return a.helps() > b.helps();
                     });
}

// Counts members whose role is MANAGER; the leader is not among them.
int32_t TeamModel::GetTeamAdminCount() const
{
    return static_cast<int32_t>(std::count_if(_teamMembersList.begin(), _teamMembersList.end(),
                                              [](const ::Player& p) { return p.role() == MANAGER; }));
}

::Role TeamModel::GetSelfRole() const
{
    const int64_t uid = m_Sources.uid();
    for (const ::Player& member : _teamMembersList)
        if (member.uid() == uid) return member.role();
    // A player who is not in the list, for example before any team was loaded, counts as an
    // ordinary member.
    return NORMAL;
}

void TeamModel::SetSelfHelpCount()
{
    const int64_t uid = m_Sources.uid();
    for (::Player& member : _teamMembersList)
        if (member.uid() == uid)
        {
            // Raises the count in place and leaves the order alone; the member moves up at the
            // next sort, which GetTeamMembers does.
            member.set_helps(member.helps() + 1);
            return;
        }
}

// Builds the new team's state locally: a list with the player as its one member and leader, and
// totals that match that single entry. Id, name, icon and the other settings come from the given
// team.
void TeamModel::CreateTeamSuccess(const ::Team& team)
{
    ::Player self;
    self.set_head(m_Sources.head());
    self.set_name(m_Sources.nickName());
    self.set_helps(0);
    // The level is one below topLevel and never below zero: 12 gives 11, and both 1 and 0 give 0.
    // Without the floor, -1 would become a huge unsigned level.
    self.set_level(static_cast<uint32_t>(std::max(0, m_Sources.topLevel() - 1)));
    self.set_role(LEADER);
    self.set_uid(m_Sources.uid());
    _teamMembersList.clear();
    _teamMembersList.push_back(self);
    _selfTeamData.set_teamid(team.teamid());
    _selfTeamData.set_desc(team.desc());
    _selfTeamData.set_icon(team.icon());
    _selfTeamData.set_open(team.open());
    _selfTeamData.set_name(team.name());
    _selfTeamData.set_minlevel(team.minlevel());
    _selfTeamData.set_num(1);
    _selfTeamData.set_helpstotal(0);
    _selfTeamData.set_leveltotal(self.level());
    ApplyCapacity(_selfTeamData);
}

void TeamModel::SetSecTeamData(std::vector<::Team> teams)
{
    for (::Team& team : teams)
        ApplyCapacity(team);
    _secTeam = std::move(teams);
}

void TeamModel::RemoveScrapTeam(int32_t teamId)
{
    // The stored id is unsigned, so the argument is cast before comparing. An id that is not in
    // the list changes nothing.
    auto found = std::find_if(_recTeam.begin(), _recTeam.end(),
                              [teamId](const ::Team& t) { return t.teamid() == static_cast<uint32_t>(teamId); });
    if (found != _recTeam.end()) _recTeam.erase(found);
}

void TeamModel::SetRequestTime(uint64_t lastLifeTime)
{
    // A time past any real clock would overflow as milliseconds: it counts as "long ago".
    constexpr uint64_t Latest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / 1000);
    // Latest is the largest number of seconds that still fits in 64 bits once multiplied by 1000,
    // that is 9223372036854775. Anything above it becomes 0, which makes the countdown read as
    // long over.
    const int64_t seconds = lastLifeTime > Latest ? 0 : static_cast<int64_t>(lastLifeTime);
    if (lastLifeTime > Latest)
        Platform::Log::Error("TeamModel: last life request time {0} is out of range", lastLifeTime);
    // The clock slot is handed milliseconds, while the model's own field keeps seconds. Only one
    // of the two is written, and GetLastRequestTime chooses its source by the same slot set, so
    // the slots should be filled together.
    if (SEAM(m_LifeClock, setRequestTime).Ready())
        m_LifeClock.setRequestTime(seconds * 1000);
    else
        m_LastLifeTime = seconds;
}

void TeamModel::UpdateRequestTime()
{
    if (SEAM(m_LifeClock, updateRequestTime).Ready())
        m_LifeClock.updateRequestTime();
    else
        m_LastLifeTime = NowSeconds();
}

// Returns the seconds left until the next life request, not a moment in time. With a last request
// at 1000, a countdown of 600 and the clock at 1200 it gives 400; at 1700 it gives -100, so zero
// or less means the wait is over. Without a readable countdown row the wait counts as 0.
int64_t TeamModel::GetLastRequestTime() const
{
    const int64_t last = SEAM(m_LifeClock, getLastRequestTime).Or(m_LastLifeTime);
    auto* self = const_cast<TeamModel*>(this); // the Teamconfig map fills on first use
    const int64_t countdown = self->ConfigNumber(TeamConfig::LifeCountDown, 0);
    return last + countdown - NowSeconds();
}

const Orvik::DRTeamconfig* TeamModel::GetClubConfigByType(TeamConfig key)
{
    // An empty map means "not filled yet". If the table is not loaded the map stays empty and the
    // next call tries again, so an early lookup does no lasting harm. Once filled, it is used
    // until Initial empties it.
    if (_clubConfig.empty())
        if (const auto* table = TableOf<Orvik::DRTeamconfig>())
            for (const Orvik::DRTeamconfig* row : table->GetAllDataRows())
            {
                auto known = _teamEnum.find(row->Key());
                // When two rows share a key, emplace keeps the first one and ignores the later.
                if (known != _teamEnum.end()) _clubConfig.emplace(known->second, row);
            }
    auto found = _clubConfig.find(key);
    return found == _clubConfig.end() ? nullptr : found->second;
}

const std::map<int32_t, const Orvik::DRTeambadges*>& TeamModel::GetBadgeDic()
{
    // Fills on first use like the Teamconfig map. Until the badge table is loaded callers get an
    // empty map, and GetBadgeIconByID answers an empty text.
    if (_clubBadges.empty())
        if (const auto* table = TableOf<Orvik::DRTeambadges>())
            for (const Orvik::DRTeambadges* row : table->GetAllDataRows())
                _clubBadges.emplace(row->Id(), row);
    return _clubBadges;
}

std::string TeamModel::GetBadgeIconByID(int32_t id)
{
    const auto& badges = GetBadgeDic();
    auto found = badges.find(id);
    return found == badges.end() ? std::string() : found->second->Res();
}

// ---------------------------------------------------------------- analytics

void TeamModel::GTeamTrack(const std::string& action, int32_t teamId, int32_t userId)
{
    // An exception from building or sending the properties is logged and goes no further, so
    // tracking cannot break the team action it accompanies.
    try
    {
        Orvik::AnalyticsProperties properties = Orvik::AnalyticsProperties::object();
        properties["g_action"] = action;
        static const char* const WithTeam[] = {"JoinTeam", "viewTeam",     "createTeam",     "leaveTeam",
                                               "editTeam", "makeCoLeader", "demoteCoLeader", "kickOut"};
        static const char* const WithUser[] = {"makeCoLeader", "demoteCoLeader", "kickOut"};
        // The action decides which ids go along: "kickOut" is in both lists and sends team and
        // user, "JoinTeam" sends the team alone, and an unlisted action sends only its name. The
        // comparison is case-sensitive, so "joinTeam" would lose its team id.
        for (const char* name : WithTeam)
            if (action == name) properties["g_team_id"] = teamId;
        for (const char* name : WithUser)
            if (action == name) properties["g_user_id"] = userId;
        Orvik::Analytics::Track("g_team", properties);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Warning("Track {0}", error.what());
    }
}

// Sets a super property instead of sending an event. It differs from ChangeTeamTrack in the
// property it writes, so the two calls do not replace each other.
void TeamModel::TeamIdTrack(int32_t teamId)
{
    try
    {
        Orvik::AnalyticsProperties properties = Orvik::AnalyticsProperties::object();
        properties["g_common_team"] = teamId;
        Orvik::Analytics::SetSuperProperties(properties);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Warning("Track {0}", error.what());
    }
}

void TeamModel::ChangeTeamTrack(int32_t teamId)
{
    try
    {
        Orvik::AnalyticsProperties properties = Orvik::AnalyticsProperties::object();
        properties["g_user_team"] = teamId;
        Orvik::Analytics::SetSuperProperties(properties);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Warning("Track {0}", error.what());
    }
}

// ---------------------------------------------------------------- event handlers

void TeamModel::LoginTeamHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& login = static_cast<const Orvik::LoginTeamEventArgs&>(e);
    // Set before the answer arrives, because QueueChatChange drops chat pushes while this is
    // false. The answer later replaces the whole chat with the server's records.
    _hasJoinClub = true;
    RequestEnterTeam(
        login.TeamID,
        [this](const AckEnterTeam& answer)
        {
            _selfTeamData = answer.team();
            // The braces copy the message's repeated field into a new vector, which SetTeamMembers
            // then takes over and sorts.
            SetTeamMembers({answer.players().begin(), answer.players().end()});
            _chatData.assign(answer.records().begin(), answer.records().end());
            SetRequestTime(answer.lastlifetime());
            Fire(Orvik::TeamChatDataRefreshEventArgs::Create());
        },
        [] {});
}

// Takes over a team the server has put the player in, without a request from here. The state is
// stored before either event is fired, so handlers reading the model find the new team.
// JoinTeamEventArgs carries the server's own figures, not the sorted list.
void TeamModel::NtfEnterTeamHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& push = static_cast<const Orvik::NtfEnterTeamEventArgs&>(e);
    if (!push.result) return;
    const AckEnterTeam& answer = *push.result;
    _selfTeamData = answer.team();
    SetTeamMembers({answer.players().begin(), answer.players().end()});
    _chatData.assign(answer.records().begin(), answer.records().end());
    _hasJoinClub = true;
    Fire(Orvik::TeamChatDataRefreshEventArgs::Create());
    Fire(Orvik::JoinTeamEventArgs::Create(answer.team(), {answer.players().begin(), answer.players().end()}));
}

void TeamModel::DetailTeamHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& push = static_cast<const Orvik::NtfDetailTeamEventArgs&>(e);
    _selfTeamData = push.teamInfo;
    SetTeamMembers(push.Players);
    // Sends copies of the stored state, so listeners get the members in sorted order rather than
    // in the push's order.
    Fire(Orvik::RefreshTeamEventArgs::Create(_selfTeamData, _teamMembersList, false));
}

void TeamModel::NtfRecommendTeamHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& push = static_cast<const Orvik::NtfRecommendTeamEventArgs&>(e);
    // Emptied before the payload test, so a push without a result leaves no old recommendations on
    // show.
    _recTeam.clear();
    if (!push.result) return;
    for (const ::Team& team : push.result->list())
    {
        _recTeam.push_back(team);
        ApplyCapacity(_recTeam.back());
    }
}

void TeamModel::MessageNtf(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& push = static_cast<const Orvik::NtfMessageEventArg&>(e);
    if (!push.result) return;
    QueueChatChange(push.result->message(), ChangeKind::NewMessage);
}

void TeamModel::MessageStatusNtf(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& push = static_cast<const Orvik::NtfMessageStatusEventArgs&>(e);
    if (!push.result) return;
    QueueChatChange(push.result->message(), ChangeKind::StatusChange);
}

// System messages are first fired as an event, which TeamSysChangeHandle uses to patch the
// members. UNDO_MANAGE and APPOINT_LEADER end there and add no chat line; the others go on into
// the queue like normal chat, provided the player is in a team.
void TeamModel::QueueChatChange(const ::Message& message, ChangeKind kind)
{
    if (message.type() == SYS)
    {
        Fire(Orvik::TeamSysChangeEventArgs::Create(message));
        if (message.sys().type() == UNDO_MANAGE || message.sys().type() == APPOINT_LEADER) return;
    }
    if (!_hasJoinClub) return;
    // The two queues run in parallel: entry n of one belongs to entry n of the other. They must be
    // filled, popped and cleared together, or a message would be handled as the wrong kind of
    // change.
    _addMessage.push_back(message);
    _actions.push_back(kind);
    DoNextAction();
}

// Applies at most one visible change, then shuts the gate until the pause ends. If three new lines
// arrive together, the first shows at once, the second after ChatStepSeconds and the third after
// twice that. With the gate shut or the queue empty the call does nothing.
void TeamModel::DoNextAction()
{
    while (!_actions.empty() && _doNextAction)
    {
        const ChangeKind kind = _actions.front();
        _actions.pop_front();
        ::Message message = std::move(_addMessage.front());
        _addMessage.pop_front();
        if (kind == ChangeKind::NewMessage)
        {
            // The gate closes before the event is fired, so a change queued by a listener waits
            // its turn behind the pause.
            _doNextAction = false;
            // Copied here because the next line moves the message into the event.
            _chatData.push_back(message);
            Fire(Orvik::TeamChatNewMessageEventArgs::Create(std::move(message)));
            DoNextActions();
            return;
        }
        auto found = std::find_if(_chatData.begin(), _chatData.end(),
                                  [&message](const ::Message& line) { return line.id() == message.id(); });
        if (found == _chatData.end()) continue; // gone meanwhile: the next change goes at once
        // Worked out before the erase below, which makes the iterator invalid. Listeners get the
        // position the line had while it was still in the list.
        const auto index = static_cast<int32_t>(found - _chatData.begin());
        _doNextAction = false;
        // A completed message is taken out of the chat; any other status replaces the stored line
        // at the same place.
        if (message.completed())
        {
            _chatData.erase(found);
            Fire(Orvik::DeleteTeamChatEventArgs::Create(index));
        }
        else
        {
            *found = std::move(message);
            Fire(Orvik::UpdateTeamChatEventArgs::Create(index));
        }
        DoNextActions();
        return;
    }
}

void TeamModel::DoNextActions()
{
    m_Pause = Orvik::TimerMgr::SetTimeout(
        [this]
        {
            // Cleared before DoNextAction, which may start a new pause and store its id. Clearing
            // it afterwards would lose that id, and Clear could no longer stop the timer.
            m_Pause = 0;
            _doNextAction = true;
            DoNextAction();
        },
        ChatStepSeconds);
}

void TeamModel::TeamSysChangeHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const ::Message& message = static_cast<const Orvik::TeamSysChangeEventArgs&>(e).result;
    // This is the model's own list, already sorted. The iterator found below stays valid only
    // while nothing sorts, grows or shrinks the list, so GetTeamMembers must not be called again
    // in this handler.
    std::vector<::Player>& members = GetTeamMembers();
    // Called for its effect: it writes the configured capacity into _selfTeamData, which the
    // refresh event at the end copies.
    GetSelfTeamData();
    const ::Player& subject = message.sender();
    const int64_t uid = subject.uid();
    auto listed = std::find_if(members.begin(), members.end(), [uid](const ::Player& p) { return p.uid() == uid; });
    bool kick = false;
    // Takes the member's helps and level out of the team totals, then erases the entry. The totals
    // are read through the iterator, so the erase must come last. Each figure stops at 0 instead
    // of wrapping: a total of 5 less 8 helps gives 0. A sender who is not listed changes nothing.
    auto removeSubject = [&]
    {
        if (listed == members.end()) return;
        _selfTeamData.set_num(_selfTeamData.num() > 0 ? _selfTeamData.num() - 1 : 0);
        _selfTeamData.set_helpstotal(
            _selfTeamData.helpstotal() >= listed->helps() ? _selfTeamData.helpstotal() - listed->helps() : 0);
        _selfTeamData.set_leveltotal(
            _selfTeamData.leveltotal() >= listed->level() ? _selfTeamData.leveltotal() - listed->level() : 0);
        members.erase(listed);
    };
    auto setRole = [&](::Role role)
    {
        for (::Player& member : members)
            if (member.uid() == uid) member.set_role(role);
    };
    switch (message.sys().type())
    {
    case ENTER:
        if (listed != members.end())
        {
            _selfTeamData.set_num(_selfTeamData.num() + 1);
        }
        else
        {
            ::Player member;
            member.set_uid(subject.uid());
            member.set_name(subject.name());
            member.set_head(subject.head());
            member.set_helps(subject.helps());
            member.set_level(subject.level());
            member.set_avatarfont(subject.avatarfont());
            member.set_avatarframe(subject.avatarframe());
            member.set_avatarlogo(subject.avatarlogo());
            member.set_role(NORMAL);
            // The new member stands at the end until the next sort, so the refresh event below
            // carries the list in that order.
            members.push_back(member);
            _selfTeamData.set_num(_selfTeamData.num() + 1);
            _selfTeamData.set_leveltotal(_selfTeamData.leveltotal() + member.level());
        }
        break;
    case LEAVE:
        removeSubject();
        break;
    case APPOINT:
        setRole(MANAGER);
        break;
    case KICKED:
        TeamIdTrack(0);
        kick = true;
        removeSubject();
        break;
    case UNDO_MANAGE:
        setRole(NORMAL);
        break;
    case APPOINT_LEADER:
        setRole(LEADER);
        break;
    // Other system messages change no data, yet the refresh event is still fired with the current
    // state.
    default:
        break;
    }
    Fire(Orvik::RefreshTeamEventArgs::Create(_selfTeamData, _teamMembersList, kick));
}
