/*
 * Runs the game's link to the team server: it dials the channel, logs the player in, keeps the
 * link alive and carries the team requests. Connect wires the handlers and dials; the channel's
 * connected notice then sends the login, whose accepted answer sets the state to Connect. Refuse
 * checks that state before each team request, and the reply goes to the caller's callback, often
 * after an error tip. Pushes become events that the rest of the game listens to. DisConnect undoes
 * Connect, and both three missed beats and a maintenance push run the two in that order.
 */
#include "team/TeamServerRequest.h"

#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/core/StandInSlot.h"
#include "platform/framework/EventComponent.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"

#include <charconv>

namespace Orvik
{
using Network::MessageCallback;
using Network::MessagePtr;

namespace
{
// Null for an absent message and for one of another type, so a single null check in a reply
// handler covers both. The pointer is borrowed and holds only as long as the message does.
template <class T> const T* As(const MessagePtr& message)
{
    return message ? dynamic_cast<const T*>(message.get()) : nullptr;
}

// Same test as As, but the result shares ownership, so an event can keep the message after the
// channel's handler has returned.
template <class T> std::shared_ptr<const T> ShareAs(const MessagePtr& message)
{
    return message ? std::dynamic_pointer_cast<const T>(message) : nullptr;
}

void FireEvent(const void* sender, Platform::EventArgsPtr e)
{
    // Without an event component the event is dropped silently and its arguments are freed here.
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(sender, std::move(e));
}
} // namespace

TeamServerRequest::TeamServerRequest()
{
    SetSources({});
}

void TeamServerRequest::SetSources(Sources sources)
{
    // The composition root fills the player, the address and the channel; a slot it left
    // stands in empty (no channel: nothing connects).
    Platform::StandInEmptySlots(sources, "not wired: the team client has nothing to connect with");
    m_Sources = std::move(sources);
}

Network::CustomNetworkComponent* TeamServerRequest::Channel() const
{
    // Asked afresh on each use and not cached. Reply handlers ask again too, because the channel
    // can be gone by the time an answer arrives.
    return m_Sources.channel();
}

void TeamServerRequest::ShowTip(const std::string& key) const
{
    SEAM(m_Sources, showTip)(key);
}

// The pushes and replies the channel hands to this request; wiring and unwiring walk the same list.
std::array<std::pair<uint32_t, Network::MessageCallback>, 7> TeamServerRequest::Pushes()
{
    // Each entry binds an id to a method of this object. The array length in the return type must
    // change with the list: a longer list does not compile, and a shorter one leaves a blank entry
    // that would be registered as well.
    return {{
        {NTF_MESSAGE, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::GetMessage>(this)},
        {NTF_MESSAGE_STATUS, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::ChangeMessage>(this)},
        {NTF_RECOMMEND_TEAM, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::RecommendTeam>(this)},
        {REQ_ACK_ENTER_TEAM, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::NtfEnterTeam>(this)},
        {REQ_ACK_DETAIL_TEAM, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::NtfDetailTeam>(this)},
        {REQ_ACK_MESSAGE_SEND, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::GetMessage>(this)},
        {NTF_MAINTAIN, MessageCallback::Of<TeamServerRequest, &TeamServerRequest::Maintain>(this)},
    }};
}

// Must be paired with UnregisterPushes; m_Wired records which of the two ran last.
void TeamServerRequest::RegisterPushes(Network::CustomNetworkComponent& channel)
{
    channel.SubscribeConnected(
        Network::ConnectionCallback::Of<TeamServerRequest, &TeamServerRequest::InstanceOnOnConnectedEvent>(this));
    channel.SubscribeDisconnected(
        Network::ConnectionCallback::Of<TeamServerRequest, &TeamServerRequest::InstanceOnOnDisconnectedEvent>(this));
    // Pushes() builds a fresh array that lives for the whole loop, so its callbacks can be moved
    // out.
    for (auto& [id, callback] : Pushes())
        channel.Register(id, std::move(callback));
}

void TeamServerRequest::UnregisterPushes(Network::CustomNetworkComponent& channel)
{
    channel.UnsubscribeConnected(
        Network::ConnectionCallback::Of<TeamServerRequest, &TeamServerRequest::InstanceOnOnConnectedEvent>(this));
    channel.UnsubscribeDisconnected(
        Network::ConnectionCallback::Of<TeamServerRequest, &TeamServerRequest::InstanceOnOnDisconnectedEvent>(this));
    // These callbacks are new objects, not the ones registered earlier, so the channel has to
    // match them by target object and method.
    for (const auto& [id, callback] : Pushes())
        channel.Unregister(id, callback);
}

// Can be called again while connected: the handlers and the beat timer are each guarded, and only
// the dialling is repeated.
void TeamServerRequest::Connect()
{
    // Runs before the channel, address and port are read, so whatever the hook prepares is already
    // in place for them.
    SEAM(m_Sources, beforeConnect)();
    Network::CustomNetworkComponent* channel = Channel();
    if (channel == nullptr)
    {
        Platform::Log::Error("TeamServerRequest has no team channel; the team server is not reached");
        return;
    }
    // a second Connect without DisConnect would wire every handler twice
    if (!m_Wired)
    {
        RegisterPushes(*channel);
        m_Wired = true;
    }
    const std::string address = m_Sources.address();
    const std::string portText = m_Sources.port();
    int port = 0;
    // from_chars skips no blanks and stops at the first non-digit, so the end pointer must be
    // checked as well. "8080" passes; "80a" stops before the "a" and is refused, an empty text
    // gives an error code, and "70000" parses but fails the 65535 limit.
    const auto parsed = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (address.empty() || parsed.ec != std::errc() || parsed.ptr != portText.data() + portText.size() || port <= 0 ||
        port > 65535)
    {
        Platform::Log::Error("TeamServerRequest: the Basic table's \"socket_ip\" \"{0}\" or \"socket_port\" \"{1}\" "
                             "is not usable; not connecting",
                             address, portText);
    }
    else
    {
        channel->Connect(address, port);
    }
    // Handle 0 means no timer runs. The check keeps a repeated Connect from starting a second beat
    // beside the first.
    if (m_KeepAlive == 0)
    {
        m_KeepAlive = TimerMgr::CallInterval([this] { LiveTickBeat(); }, LiveTickInterval, -1, true);
        Platform::Log::Info("TeamConnection :Connect");
    }
}

void TeamServerRequest::DisConnect()
{
    // Set first, so from here on Refuse turns new team requests away.
    _connectState = ConnectState::DisConnect;
    if (Network::CustomNetworkComponent* channel = Channel())
    {
        // Handlers come off before the channel closes, so a notice raised by Disconnect itself no
        // longer reaches this object.
        if (m_Wired) UnregisterPushes(*channel);
        channel->Disconnect();
    }
    m_Wired = false;
    // The flag must be cleared here: the answer to a beat still under way is ignored once the
    // generation moves on, so nothing else would clear it and the next connection would never send
    // a beat.
    m_BeatWaiting = false;
    ++m_BeatGeneration;
    if (m_KeepAlive != 0)
    {
        TimerMgr::Stop(m_KeepAlive);
        // Back to 0, or the next Connect would take the stopped timer for a running one.
        m_KeepAlive = 0;
    }
}

// Runs on every connection, so a reconnect logs in again with the uid and session key as they are
// at that moment.
void TeamServerRequest::InstanceOnOnConnectedEvent()
{
    Network::CustomNetworkComponent* channel = Channel();
    if (channel == nullptr) return;
    ReqLogin login;
    login.set_uid(m_Sources.uid());
    login.set_sk(m_Sources.sessionKey());
    channel->Request(login,
                     [this](const MessagePtr& message)
                     {
                         // An absent or unreadable answer leaves the connection state as it was;
                         // only a readable one decides it.
                         const AckLogin* answer = As<AckLogin>(message);
                         if (answer == nullptr)
                         {
                             Platform::Log::Warning("Deserialize AckLogin failed");
                             return;
                         }
                         Platform::Log::Info("AckLogin: result: {0} teamId: {1}", answer->result(), answer->teamid());
                         // a refused login is no login: no team state follows from it
                         if (answer->result() != EnumMsg::SUCCESS)
                         {
                             _connectState = ConnectState::DisConnect;
                             ShowErrorCode(answer->result());
                             return;
                         }
                         // Team id 0 means the player has no team. The model's membership flag is
                         // lowered before the event goes out, so a listener that asks JoinClub
                         // already sees false.
                         if (answer->teamid() != 0)
                         {
                             FireEvent(this, LoginTeamEventArgs::Create(static_cast<int32_t>(answer->teamid())));
                         }
                         else
                         {
                             TeamModel::Instance().SetJoinClub(false);
                             FireEvent(this, NoTeamEventArgs::Create());
                         }
                         // With no team this sets position 0, the same value a successful leave
                         // sets.
                         if (Network::CustomNetworkComponent* ch = Channel()) ch->SetPositionId(answer->teamid());
                         _connectState = ConnectState::Connect;
                     });
}

void TeamServerRequest::LiveTickBeat()
{
    // One beat at a time: a beat counts as missed only once its answer failed to come within
    // the channel's time-out, so beats on a fast frame clock cannot outrun the answers.
    if (m_BeatWaiting) return;
    // Checked before the waiting flag is raised; a flag raised without a request would block all
    // later beats.
    Network::CustomNetworkComponent* channel = Channel();
    if (channel == nullptr) return;
    // Counts the beat as missed in advance, and its answer sets the count back to 0. Three beats
    // in a row without an answer bring it to 1, 2 and 3, and the third reconnects because 3 > 2.
    ++currentTick;
    m_BeatWaiting = true;
    // Copied into the callback, so the answer can be matched to the connection that sent the beat.
    // DisConnect raises the member, which makes older answers differ.
    const int generation = m_BeatGeneration;
    ReqLiveTick request;
    request.set_timestamp(static_cast<uint64_t>(WallClock::UtcNow().Ticks));
    channel->Request(request,
                     [this, generation](const MessagePtr& message)
                     {
                         if (generation != m_BeatGeneration) return; // a beat of an earlier connection
                         m_BeatWaiting = false;
                         if (As<AckLiveTick>(message) != nullptr)
                             currentTick = 0;
                         else if (currentTick > 2)
                         {
                             // Reset before reconnecting, so the new connection again has three
                             // beats to miss.
                             currentTick = 0;
                             DisConnect(); // stops the beat; Connect starts the next one interval on
                             Connect();
                         }
                     });
}

// A one-off beat for a caller. It leaves the miss count and the waiting flag alone, so it neither
// delays nor prevents a reconnect, and without a channel it returns without any callback.
void TeamServerRequest::RequestLiveTick(TeamSuccess<AckLiveTick> success)
{
    Network::CustomNetworkComponent* channel = Channel();
    if (channel == nullptr) return;
    ReqLiveTick request;
    request.set_timestamp(static_cast<uint64_t>(WallClock::UtcNow().Ticks));
    channel->Request(request,
                     [success = std::move(success)](const MessagePtr& message)
                     {
                         const AckLiveTick* answer = As<AckLiveTick>(message);
                         if (answer == nullptr)
                         {
                             Platform::Log::Warning("Deserialize LiveTick failed");
                             return;
                         }
                         if (success) success(*answer);
                     });
}

// True means the caller must stop; `failed` has then already run, inside the caller's own call.
// False also promises a channel, which is why the requests use Channel() without testing it.
// `failed` covers only this case: once a request is sent, a lost answer does not reach it.
bool TeamServerRequest::Refuse(const TeamFailure& failed) const
{
    if (_connectState != ConnectState::DisConnect && Channel() != nullptr) return false;
    if (failed) failed();
    return true;
}

void TeamServerRequest::ShowErrorCode(uint32_t result)
{
    // Results 0 and 1 show nothing. From 2 on the number is appended to the key: 5 gives
    // "error_code_3005" and 12 gives "error_code_30012".
    if (result < 2) return;
    ShowTip(fmt::format("error_code_300{0}", result));
}

namespace
{
// An answer shows its error tip, then reaches the callback: on any result, or only on result 0.
template <class Ack>
std::function<void(const MessagePtr&)> OnAnswer(TeamServerRequest* client, const char* warning,
                                                TeamSuccess<Ack> success, bool anyResult)
{
    // The client is held as a plain pointer, so it must outlive every request still waiting for
    // its answer.
    return [client, warning, success = std::move(success), anyResult](const MessagePtr& message)
    {
        const Ack* answer = As<Ack>(message);
        if (answer == nullptr)
        {
            Platform::Log::Warning("{0}", warning);
            return;
        }
        client->ShowErrorCode(answer->result());
        // The tip is shown first, so a callback that gets a refusal need not show the code again.
        // An empty callback is allowed.
        if ((anyResult || answer->result() == EnumMsg::SUCCESS) && success) success(*answer);
    };
}

// The usual answer: the error tip, then the callback only on result 0.
template <class Ack>
std::function<void(const MessagePtr&)> OnResultZero(TeamServerRequest* client, const char* warning,
                                                    TeamSuccess<Ack> success)
{
    return OnAnswer<Ack>(client, warning, std::move(success), false);
}

// The answer goes to the caller whatever its result; the caller reads it.
template <class Ack>
std::function<void(const MessagePtr&)> OnAnyResult(TeamServerRequest* client, const char* warning,
                                                   TeamSuccess<Ack> success)
{
    return OnAnswer<Ack>(client, warning, std::move(success), true);
}
} // namespace

// The position is not set here but in NtfEnterTeam, from the team the server names.
void TeamServerRequest::RequestEnterTeam(int32_t teamId, TeamSuccess<AckEnterTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqEnterTeam request;
    request.set_teamid(static_cast<uint32_t>(teamId));
    Channel()->Request(request,
                       OnResultZero<AckEnterTeam>(this, "Deserialize ReqEnterTeam failed", std::move(success)));
}

void TeamServerRequest::SearchTeam(const std::string& name, TeamSuccess<AckSearchTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqSearchTeam request;
    request.set_name(name);
    Channel()->Request(request,
                       [success = std::move(success)](const MessagePtr& message)
                       {
                           const AckSearchTeam* answer = As<AckSearchTeam>(message);
                           if (answer == nullptr)
                           {
                               Platform::Log::Warning("Deserialize ReqSearchTeam failed");
                               return;
                           }
                           // The answer is passed on whatever it holds and no tip is shown, so the
                           // caller has to judge it.
                           if (success) success(*answer);
                       });
}

void TeamServerRequest::TeamDetail(int32_t teamId, TeamSuccess<AckDetailTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    // The id is known beforehand, so the position is set before the request goes out; CreateTeam
    // has to wait for the answer to learn its id.
    Channel()->SetPositionId(static_cast<uint32_t>(teamId));
    ReqDetailTeam request;
    request.set_teamid(static_cast<uint32_t>(teamId));
    Channel()->Request(request,
                       [this, teamId, success = std::move(success)](const MessagePtr& message)
                       {
                           const AckDetailTeam* answer = As<AckDetailTeam>(message);
                           if (answer == nullptr) return;
                           // An answer with no team or no players means the team is gone:
                           // `success` is not called and the branch below clears it away.
                           if (answer->has_team() && answer->players_size() > 0)
                           {
                               if (success) success(*answer);
                               return;
                           }
                           // The model is told before the event is fired, so a listener that
                           // redraws the recommended teams finds the removal done.
                           TeamModel::Instance().RemoveScrapTeam(teamId);
                           ShowTip("Team.Pop_20");
                           FireEvent(this, ChangeRecTeamEventArgs::Create());
                       });
}

void TeamServerRequest::CreateTeam(const ::Team& team, TeamSuccess<AckCreateTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqCreateTeam request;
    *request.mutable_team() = team;
    Channel()->Request(request,
                       [this, success = std::move(success)](const MessagePtr& message)
                       {
                           const AckCreateTeam* answer = As<AckCreateTeam>(message);
                           if (answer == nullptr)
                           {
                               Platform::Log::Warning("Deserialize ReqCreateTeam failed");
                               return;
                           }
                           ShowErrorCode(answer->result());
                           if (answer->result() != EnumMsg::SUCCESS) return;
                           // The server assigns the id, so the position can follow only now. It is
                           // set before the callback, so requests made from there already run
                           // under the new team.
                           if (Network::CustomNetworkComponent* ch = Channel()) ch->SetPositionId(answer->teamid());
                           if (success) success(*answer);
                       });
}

// Sends the whole team record and not just the changed fields, so the caller must pass a complete
// one.
void TeamServerRequest::ModifyTeam(const ::Team& team, TeamSuccess<AckModifyTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqModifyTeam request;
    *request.mutable_team() = team;
    Channel()->Request(request,
                       OnResultZero<AckModifyTeam>(this, "Deserialize ReqModifyTeam failed", std::move(success)));
}

// One request serves every management action, with `type` choosing which. A refusal shows its tip
// and does not reach `success`.
void TeamServerRequest::ManageTeam(int64_t memberId, ::ManageType type, TeamSuccess<AckManageTeam> success,
                                   TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqManageTeam request;
    request.set_uid(memberId);
    request.set_type(type);
    Channel()->Request(request,
                       OnResultZero<AckManageTeam>(this, "Deserialize ReqManageTeam failed", std::move(success)));
}

void TeamServerRequest::ApplyTeam(uint32_t teamId, TeamSuccess<AckApplyTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    Channel()->SetPositionId(teamId);
    ReqApplyTeam request;
    request.set_teamid(teamId);
    Channel()->Request(request,
                       [this, success = std::move(success)](const MessagePtr& message)
                       {
                           const AckApplyTeam* answer = As<AckApplyTeam>(message);
                           if (answer == nullptr)
                           {
                               Platform::Log::Warning("Deserialize ReqApplyTeam failed");
                               return;
                           }
                           // This result has its own text; going through ShowErrorCode as well
                           // would show a second tip.
                           if (answer->result() == EnumMsg::TEAM_APPLY_KICKED)
                               ShowTip("Team.Pop_4");
                           else
                               ShowErrorCode(answer->result()); // a refusal is never silent
                           if (answer->result() == EnumMsg::SUCCESS && success) success(*answer);
                       });
}

// Approving and rejecting use the same request. `success` means the server accepted the decision,
// so it also runs for a rejection.
void TeamServerRequest::ApplyOperateTeam(uint64_t messageId, bool approved, TeamSuccess<AckApplyOperate> success,
                                         TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqApplyOperate request;
    request.set_messageid(messageId);
    request.set_approved(approved);
    Channel()->Request(request,
                       OnResultZero<AckApplyOperate>(this, "Deserialize ReqApplyOperate failed", std::move(success)));
}

// Any readable result reaches the callback, so the caller must check it before treating the line
// as sent. This lets the model report a refusal and keep the player's text.
void TeamServerRequest::MessageSend(const std::string& text, TeamSuccess<AckSendMessage> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqSendMessage request;
    request.set_content(text);
    Channel()->Request(request,
                       OnAnyResult<AckSendMessage>(this, "Deserialize ReqSendMessage failed", std::move(success)));
}

// The callback also gets refusals, so the caller must test for result 0 before it moves the
// last-request time.
void TeamServerRequest::Life(TeamSuccess<AckLife> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    Channel()->Request(ReqLife(), OnAnyResult<AckLife>(this, "Deserialize ReqLife failed", std::move(success)));
}

// As with Life, the callback gets every readable result; only 0 means the life was given.
void TeamServerRequest::GiveLife(uint64_t messageId, TeamSuccess<AckGiveLife> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    ReqGiveLife request;
    request.set_messageid(messageId);
    Channel()->Request(request, OnAnyResult<AckGiveLife>(this, "Deserialize ReqGiveLife failed", std::move(success)));
}

void TeamServerRequest::LeaveTeam(TeamSuccess<AckLeaveTeam> success, TeamFailure failed)
{
    if (Refuse(failed)) return;
    Channel()->Request(ReqLeaveTeam(),
                       [this, success = std::move(success)](const MessagePtr& message)
                       {
                           const AckLeaveTeam* answer = As<AckLeaveTeam>(message);
                           if (answer == nullptr)
                           {
                               Platform::Log::Warning("Deserialize ReqLeaveTeam failed");
                               return;
                           }
                           ShowErrorCode(answer->result());
                           // a refused leave keeps the player where the server keeps them
                           if (answer->result() == EnumMsg::SUCCESS)
                               if (Network::CustomNetworkComponent* ch = Channel()) ch->SetPositionId(0);
                           // Outside the result check on purpose: a refusal is passed on too, so
                           // the caller must look for result 0 before it clears any team data.
                           if (success) success(*answer);
                       });
}

void TeamServerRequest::GetMessage(const MessagePtr& message)
{
    // A message of another type gives an event holding a null pointer, so listeners must test it.
    // The same holds for the two handlers below.
    FireEvent(this, NtfMessageEventArg::Create(ShareAs<::NtfMessage>(message)));
}

void TeamServerRequest::ChangeMessage(const MessagePtr& message)
{
    FireEvent(this, NtfMessageStatusEventArgs::Create(ShareAs<::NtfMessageStatus>(message)));
}

void TeamServerRequest::RecommendTeam(const MessagePtr& message)
{
    FireEvent(this, NtfRecommendTeamEventArgs::Create(ShareAs<::NtfRecommendTeam>(message)));
}

void TeamServerRequest::NtfEnterTeam(const MessagePtr& message)
{
    auto answer = ShareAs<::AckEnterTeam>(message);
    // Unlike the pushes above, this one is tested here, because the team id is read from it before
    // the event is made.
    if (!answer) return;
    if (Network::CustomNetworkComponent* ch = Channel()) ch->SetPositionId(answer->team().teamid());
    FireEvent(this, NtfEnterTeamEventArgs::Create(std::move(answer)));
}

void TeamServerRequest::NtfDetailTeam(const MessagePtr& message)
{
    const auto* answer = As<::AckDetailTeam>(message);
    if (answer == nullptr) return;
    // The players are copied into a vector of their own, so the event does not depend on the
    // message staying alive.
    std::vector<::Player> players(answer->players().begin(), answer->players().end());
    FireEvent(this, NtfDetailTeamEventArgs::Create(answer->team(), std::move(players)));
}

void TeamServerRequest::Maintain(const MessagePtr&)
{
    // the channel delivers from a copy of its lists and drops the old client at its next step
    DisConnect();
    // DisConnect has removed the handlers and stopped the beat, so this wires and starts both
    // anew, and the login follows once the channel reports the connection.
    Connect();
}
} // namespace Orvik
