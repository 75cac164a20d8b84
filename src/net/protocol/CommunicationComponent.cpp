/*
 * Turns game calls into batched POSTs and hands each answer back to the request that asked.
 * SendRequest picks a route from the method table, and online requests gather in currentChannel
 * until Flush passes the batch to StartCommunication. From there the batch waits in m_InFlight
 * under its serial id until OnPostSucceeded or OnPostFailed takes it out and runs its callbacks.
 * Failures found before posting go through m_Deferred, so Update has to be called regularly for
 * those callers to hear back. Session values taken from a login answer go into the head of later
 * batches.
 */
#include "net/protocol/CommunicationComponent.h"

#include "config/ErrorCodeDesc.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/ProtocolMethodList.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "platform/core/AddressPolicy.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Orvik
{
using Platform::Log;

namespace
{
// Index of the method table by name, built on first use and then shared. emplace keeps the first
// row if a name occurs twice.
const std::map<std::string, Communication::ProtocolMethod, std::less<>>& MethodRows()
{
    static const std::map<std::string, Communication::ProtocolMethod, std::less<>> rows = []
    {
        std::map<std::string, Communication::ProtocolMethod, std::less<>> map;
        for (const Communication::ProtocolMethod& method : Communication::ProtocolMethods)
            map.emplace(method.name, method);
        return map;
    }();
    return rows;
}

// False for a method that is not in the table. The comparison is by equality, so a row carries one
// trait at a time, not a set of flags.
bool HasTrait(const std::string& method, Communication::ProtocolMethodTrait trait)
{
    auto it = MethodRows().find(method);
    return it != MethodRows().end() && it->second.trait == trait;
}
} // namespace

CommunicationComponent::CommunicationComponent(CommunicationSettings settings, IProtocolTransport& transport,
                                               Platform::EventComponent* events,
                                               Platform::SettingComponent* settingStore)
    : m_Settings(std::move(settings)), m_Transport(transport), m_Events(events), m_SettingStore(settingStore)
{
    // Tests the parameter: with none given, the clock keeps whatever store it already had.
    if (settingStore != nullptr) CommunicationTime::Instance().SetSettingStore(settingStore);
}

// The pointer comparison leaves alone a store that someone else has since given the clock, and
// HasInstance avoids creating the clock just to clear it.
CommunicationComponent::~CommunicationComponent()
{
    // the clock outlives this component; it must not keep a store that may go with it
    if (m_SettingStore != nullptr && CommunicationTime::HasInstance() &&
        CommunicationTime::Instance().SettingStore() == m_SettingStore)
        CommunicationTime::Instance().SetSettingStore(nullptr);
}

// The URLs and the version number are derived from the settings and kept, so they are dropped here
// and rebuilt from the new settings on next use.
void CommunicationComponent::SetSettings(CommunicationSettings settings)
{
    m_Settings = std::move(settings);
    protocolURL.clear();
    registerURL.clear();
    // -1 means not computed yet; 0 cannot serve, because it is what ProtocolVersionOf returns for
    // an unusable version.
    protocolVersionNum = -1;
}

void CommunicationComponent::Start()
{
    InitMessagePack();
    ProtocolFacade::Initialize();
}

void CommunicationComponent::Update()
{
    // Calls deferred while running are for the next update.
    std::vector<std::function<void()>> calls;
    // Swapping also keeps the loop valid: a call that defers another pushes into m_Deferred, not
    // into the vector being walked.
    calls.swap(m_Deferred);
    for (auto& call : calls)
        call();
}

// ---------------------------------------------------------------- send decision

ProtocolSendType CommunicationComponent::SendTypeOf(const std::string& method) const
{
    auto it = MethodRows().find(method);
    // A row with type None is treated like a missing row. None is also the "no override" value in
    // SendRequest, so it must not come out of here as a route.
    if (it == MethodRows().end() || it->second.sendType == ProtocolSendType::None) return ProtocolSendType::Offline;
    return it->second.sendType;
}

bool CommunicationComponent::IsCacheExcluded(const std::string& method)
{
    return HasTrait(method, Communication::ProtocolMethodTrait::NoCache);
}

bool CommunicationComponent::IsErrorPanelIgnored(const std::string& method)
{
    return HasTrait(method, Communication::ProtocolMethodTrait::NoErrorPanel);
}

bool CommunicationComponent::IsSyncTrigger(const std::string& method)
{
    return HasTrait(method, Communication::ProtocolMethodTrait::SyncsCache);
}

bool CommunicationComponent::HasLocalHandler(const std::string& method)
{
    auto it = MethodRows().find(method);
    return it != MethodRows().end() && it->second.localHandler;
}

// Returns the transport's serial id when a batch was posted by this call, and 0 when the request
// was queued, handled offline, refused or handed to the reconnect chain. The route is the table's
// type, replaced by a pending override, and forced to Offline when the game is not in online mode.
int CommunicationComponent::SendRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                                        ContentFailed failed)
{
    ProtocolSendType type = SendTypeOf(method);
    if (nextProtocolSendType != ProtocolSendType::None)
    {
        type = nextProtocolSendType;
        // The override serves one request. It is cleared before anything is sent, so a request
        // made further down the chain gets its own table type again.
        nextProtocolSendType = ProtocolSendType::None;
    }
    // Decided before the online-mode test, because this route exists to log in again; tested
    // later, offline mode would turn it into a plain offline request.
    if (type == ProtocolSendType::OnlineSyncReconnect)
    {
        SendOnlineSyncReconnectRequest(method, std::move(request), std::move(success), std::move(failed));
        return 0;
    }
    const bool online = SEAM(m_Hooks, isOnlineMode).Or(true);
    if (!online) type = ProtocolSendType::Offline;
    switch (type)
    {
    case ProtocolSendType::OnlineSync:
        return SendOnlineSyncRequest(method, std::move(request), std::move(success), std::move(failed));
    case ProtocolSendType::Online:
        return SendOnlineRequest(method, std::move(request), std::move(success), std::move(failed), false);
    case ProtocolSendType::Offline:
        SendOfflineRequest(method, std::move(request), std::move(success), std::move(failed));
        return 0;
    default:
        // An unknown override sends nothing; the caller still hears back once.
        Log::Error("SendRequest {0}: unknown send type {1}", method, static_cast<int>(type));
        // Deferred to the next Update, since calling back here would reach the caller before
        // SendRequest has returned.
        Defer(
            [failed]
            {
                if (failed) failed(ProtocolCodes::NoAnswer, true);
            });
        return 0;
    }
}

int CommunicationComponent::SendOnlineSyncRequest(const std::string& method, TypedRequest request,
                                                  ContentSuccess success, ContentFailed failed)
{
    // Must come before anything is queued: while block is set, SendOnlineRequest only appends, and
    // the Flush at the end sends everything gathered as one POST.
    Block();
    std::shared_ptr<ReplaySet> replay = SendCacheRequests();
    SendOnlineRequest(
        method, std::move(request),
        [this, replay, success](const TypedResponse& response)
        {
            // Answers are handed out in request order, so requests queued earlier in the batch
            // have had theirs by now. The replay is settled before the caller's callback runs.
            SettleReplay(*replay, false);
            if (success) success(response);
        },
        [this, replay, failed](int code, bool unanswered)
        {
            // The same rule as the sync batch: only the entries the server answered go.
            SettleReplay(*replay, code == ProtocolCodes::SyncKeepCache);
            if (failed) failed(code, unanswered);
        },
        false);
    return Flush();
}

// Logs in again through the syncStart hook, then takes the OnlineSync route. The lambda keeps
// copies of the request and callbacks because the hook may call it after this method has returned.
// The serial id of the eventual POST is not passed back.
void CommunicationComponent::SendOnlineSyncReconnectRequest(const std::string& method, TypedRequest request,
                                                            ContentSuccess success, ContentFailed failed)
{
    auto onReady = [this, method, request, success, failed]
    { SendOnlineSyncRequest(method, request, success, failed); };
    // The login chain's own failure code is dropped; the caller sees NoAnswer for the whole batch.
    auto onFail = [failed](int)
    {
        if (failed) failed(ProtocolCodes::NoAnswer, true);
    };
    if (SEAM(m_Hooks, syncStart).Ready())
        m_Hooks.syncStart(onReady, onFail);
    else
        onReady(); // no login chain installed: already online
}

// ---------------------------------------------------------------- online batches

int CommunicationComponent::SendOnlineRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                                              ContentFailed failed, bool ignoreErrorDesc)
{
    // Joins the open batch or starts one. Between Block and Flush, two calls put two requests into
    // one channel and both return 0; without Block, each call flushes at once.
    if (!currentChannel) currentChannel = std::make_unique<CommunicationChannel>(nullptr, false);
    ProtocolRequestContent content;
    content.Method = method;
    content.Data = std::move(request);
    // The time of queuing, not of sending; a blocked request may leave later than this.
    content.RequestTime = CommunicationTime::UnixTimeNowMilliseconds();
    content.SuccessCallback = std::move(success);
    content.FailedCallback = std::move(failed);
    content.IgnoreErrorDesc = ignoreErrorDesc || IsErrorPanelIgnored(method);
    currentChannel->requests.push_back(std::move(content));
    if (block) return 0;
    return Flush();
}

// Lifts the block even when nothing was queued, so a Block followed by an empty Flush does not
// hold back the next request.
int CommunicationComponent::Flush()
{
    block = false;
    if (!currentChannel)
    {
        Log::Error("Communication Flush with no content");
        return 0;
    }
    // The move leaves currentChannel empty, so the next request opens a new batch and cannot join
    // one already on its way.
    return StartCommunication(std::move(currentChannel));
}

// Packs the first two parts as major * 10000 + minor and ignores the rest: "1.2.3" gives 10002 and
// "12.34" gives 120034. Without a dot, or with a part that is not a whole number, the result is 0.
int CommunicationComponent::ProtocolVersionOf(const std::string& version)
{
    const size_t dot = version.find('.');
    if (dot == std::string::npos) return 0;
    const size_t second = version.find('.', dot + 1);
    auto number = [](std::string_view text)
    {
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole part must be digits: "2b" stops before the end and is rejected, and an empty
        // part, as in "1..3", fails in from_chars.
        return (ec == std::errc() && ptr == text.data() + text.size()) ? std::optional<int>(value) : std::nullopt;
    };
    auto major = number(std::string_view(version).substr(0, dot));
    auto minor = number(
        std::string_view(version).substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1));
    // from_chars accepts a minus sign, hence the negative tests. The limit on major keeps the
    // product within int: 200000 * 10000 is 2000000000.
    if (!major || !minor || *major < 0 || *minor < 0 || *major > 200000) return 0;
    return *major * 10000 + *minor;
}

int CommunicationComponent::GetProtocolVersionNum()
{
    if (protocolVersionNum < 0) protocolVersionNum = ProtocolVersionOf(m_Settings.appVersion);
    return protocolVersionNum;
}

// Not a plain getter: each call uses up one serial number. The head carries the count as it stood
// before the step, whereas GetSequence advances first and returns the new value.
ProtocolRequestHead CommunicationComponent::BuildRequestHead()
{
    ProtocolRequestHead head;
    head.ClientVersion = GetProtocolVersionNum();
    head.ClientOS = ClientOS;
    head.SessionKey = sessionKey;
    head.SerialCount = serialCount;
    serialCount = NextRequestNumber(serialCount);
    head.UniqueKey = uniqueKey;
    head.Language = SEAM(m_Hooks, language).Or(std::string());
    head.Platform = PlatformName;
    return head;
}

// Takes ownership of the batch and either posts it or defers its failure. It returns the serial
// id, or 0 when the batch could not be encoded or encrypted or its address was refused.
int CommunicationComponent::StartCommunication(std::unique_ptr<CommunicationChannel> channel)
{
    if (Time().IsTimeInvalid()) Log::Warning("Time is invalid when send message");
    Time().UpdateClientAnchorTime();

    // The stored URL ends in "uid=", so a uid of 42 is simply appended. The uid stays out of the
    // stored part and may change between batches.
    const std::string url = ProtocolURL() + std::to_string(uid);
    ProtocolRequest request;
    request.Head = BuildRequestHead();
    request.BodyList.emplace();
    for (const ProtocolRequestContent& content : channel->requests)
    {
        int32_t number = content.Sequence;
        // A number set beforehand is kept, and login bodies go out with 0. Numbers are drawn in
        // queue order before encoding, so a batch refused below has still used its own.
        if (number == 0 && !channel->isLogin) number = GetSequence(); // in the body only; the request keeps 0
        request.BodyList->push_back(ProtocolRequestBody{content.Method, number, content.Data, content.RequestTime});
    }

    std::string error;
    std::optional<std::string> bytes = ProtocolEnvelope::EncodeRequest(request, &error);
    std::optional<std::string> encrypted;
    if (bytes)
    {
        if (Log::IsEnabled(Platform::LogLevel::Info))
            Log::Info("{0}", ProtocolEnvelope::ToLogJson(*bytes, true, false));
        encrypted = CommunicationConvertor::EncryptConvert(*bytes);
    }
    const bool allowed = IsAddressAllowed(url, m_Settings.env);
    if (!bytes || !encrypted || !allowed)
    {
        if (!bytes)
            Log::Error("Protocol request messagepack encode error: {0}", error);
        else if (!encrypted)
            Log::Error("Protocol request encrypt error");
        else
            Log::Error("Protocol address refused in env {0}: {1}", m_Settings.env, url);
        // std::function needs a copyable callable, which a lambda holding a unique_ptr is not, so
        // ownership moves to a shared_ptr.
        std::shared_ptr<CommunicationChannel> refused(std::move(channel));
        // Every request in the batch still hears back, but from Update, after the send call has
        // returned.
        Defer(
            [this, refused]
            {
                FailChannel(*refused, ProtocolCodes::NoAnswer);
                if (refused->finalCallback) refused->finalCallback();
            });
        return 0;
    }

    const int serialId = m_Transport.Post(url, std::move(*encrypted), ProtocolTimeoutSeconds);
    channel->serialId = serialId;
    // Filed only once Post has returned its id, so the transport must report the outcome later: a
    // result delivered from inside Post would find no entry and be ignored.
    m_InFlight[serialId] = std::move(channel);
    return serialId;
}

// ---------------------------------------------------------------- answers

void CommunicationComponent::OnPostSucceeded(int serialId, const std::string& body)
{
    auto it = m_InFlight.find(serialId);
    if (it == m_InFlight.end()) return;
    std::unique_ptr<CommunicationChannel> channel = std::move(it->second);
    // Taken out of the map before any callback runs. A second result for the same id then finds
    // nothing, and callbacks may post new batches while this channel stays alive in the local
    // pointer.
    m_InFlight.erase(it);

    std::optional<std::string> plain = CommunicationConvertor::DecryptConvert(body);
    std::optional<ProtocolResponse> response;
    std::string error;
    if (!plain)
        Log::Error("Protocol response decrypt error ({0} bytes)", body.size());
    else if (!(response = ProtocolEnvelope::DecodeResponse(*plain, &error)) || !response->Head)
    {
        Log::Error("Protocol response messagepack decode error");
        Log::Error("Protocol response: {0}", response ? std::string("nil head") : error);
        // An answer that decodes but has no head is dropped too, so the handlers below can
        // dereference Head without checking.
        response.reset();
    }
    if (!response)
    {
        // An answer nobody can read still answers every request of its batch.
        FailChannel(*channel, ProtocolCodes::NoAnswer);
    }
    else
    {
        if (Log::IsEnabled(Platform::LogLevel::Info))
            Log::Info("{0}", ProtocolEnvelope::ToLogJson(*plain, false, true));
        if (channel->isLogin)
            HandleLoginResponse(*channel, *response);
        else
            HandleNormalResponse(*channel, *response);
    }
    // Runs after every request of the batch has been settled, on success and failure alike.
    if (channel->finalCallback) channel->finalCallback();
}

void CommunicationComponent::OnPostFailed(int serialId, const std::string& message)
{
    auto it = m_InFlight.find(serialId);
    if (it == m_InFlight.end()) return;
    std::unique_ptr<CommunicationChannel> channel = std::move(it->second);
    m_InFlight.erase(it);
    Log::Info("req failed {0}", message);
    // A transport failure says nothing about which requests reached the server, so all of them are
    // reported as unanswered.
    FailChannel(*channel, ProtocolCodes::NoAnswer);
    if (channel->finalCallback) channel->finalCallback();
}

void CommunicationComponent::FailChannel(CommunicationChannel& channel, int code)
{
    for (ProtocolRequestContent& content : channel.requests)
        Fail(content, code, true);
}

// Shows the error, then tells the request. IgnoreErrorDesc and the three codes tested here
// suppress only the display; the callback still gets the code.
void CommunicationComponent::Fail(ProtocolRequestContent& content, int code, bool unanswered)
{
    if (!content.IgnoreErrorDesc && code != ProtocolCodes::NoAnswer && code != ProtocolCodes::RetryInit &&
        code != ProtocolCodes::OrderGrantedBefore)
    {
        if (SEAM(m_Hooks, showError).Ready())
            m_Hooks.showError(code);
        else
            ErrorCodeDesc::Instance().ToString(code);
    }
    if (content.FailedCallback) content.FailedCallback(code, unanswered);
}

// Only logs; failing the requests is left to the caller.
void CommunicationComponent::HandleHeaderError(int errorCode)
{
    if (errorCode == ProtocolCodes::ServerNetworkError) Log::Error("Server Report Network Error");
}

void CommunicationComponent::SetServerTimeStamp(int64_t value)
{
    serverTimeStamp = value;
    // Read together with the server's value, so the two stamps form a pair describing the same
    // moment.
    localTimeStamp = CommunicationTime::UnixTimeNowMilliseconds();
}

// Bodies belong to requests by position, not by sequence number. The server time is taken from the
// head before its error code is tested, so a rejected batch also updates the clock.
void CommunicationComponent::HandleNormalResponse(CommunicationChannel& channel, const ProtocolResponse& response)
{
    const ProtocolResponseHead& head = *response.Head;
    SetServerTimeStamp(head.TimeStamp);
    Time().UpdateServerAnchorTime(head.TimeStamp);
    // A head error covers the whole batch: the bodies are not read and each request gets the
    // head's code with wholeBatch set.
    if (head.ErrorCode != 0)
    {
        HandleHeaderError(head.ErrorCode);
        for (ProtocolRequestContent& content : channel.requests)
            Fail(content, head.ErrorCode, true);
        return;
    }
    static const std::vector<std::optional<ProtocolResponseBody>> none;
    const std::vector<std::optional<ProtocolResponseBody>>& bodies = response.BodyList ? *response.BodyList : none;
    // A wrong count is logged but does not void the batch. With three requests and two bodies, the
    // first two are handled normally and the third gets NoAnswer; surplus bodies are ignored.
    if (bodies.size() != channel.requests.size()) Log::Error("Communication Error: response num can not match request");
    for (size_t i = 0; i < channel.requests.size(); ++i)
    {
        ProtocolRequestContent& content = channel.requests[i];
        if (i >= bodies.size())
        {
            Fail(content, ProtocolCodes::NoAnswer, true); // no body: unanswered, not forgotten
            continue;
        }
        if (!bodies[i])
        {
            Log::Error("Communication Error: nil response body for {0}", content.Method);
            Fail(content, ProtocolCodes::NoAnswer, true); // unanswered, like a missing body
            continue;
        }
        const ProtocolResponseBody& body = *bodies[i];
        // Tested before the method name, so a refusal keeps its own code even if the body names no
        // method. wholeBatch is false because the server did answer this request.
        if (body.ReturnCode != 0)
            Fail(content, body.ReturnCode, false);
        else if (body.Method.value_or("") != content.Method)
        {
            // Its data has another method's type: never hand it over as this one's answer.
            Log::Error("Communication Error: response method can not match request");
            Fail(content, ProtocolCodes::NoAnswer, true);
        }
        else if (content.SuccessCallback)
            content.SuccessCallback(body.Data);
    }
}

// A login batch holds one request, so only the first request and the first body are looked at.
void CommunicationComponent::HandleLoginResponse(CommunicationChannel& channel, const ProtocolResponse& response)
{
    const ProtocolResponseHead& head = *response.Head;
    if (channel.requests.empty()) return;
    ProtocolRequestContent& content = channel.requests.front();
    if (head.ErrorCode != 0)
    {
        HandleHeaderError(head.ErrorCode);
        Fail(content, head.ErrorCode, true);
        return;
    }
    if (!response.BodyList || response.BodyList->empty() || !response.BodyList->front())
    {
        Log::Error("Login failed with empty response body");
        Fail(content, ProtocolCodes::NoAnswer, true);
        return;
    }
    const ProtocolResponseBody& body = *response.BodyList->front();
    if (body.ReturnCode != 0)
    {
        Fail(content, body.ReturnCode, false);
        return;
    }
    // Adopted only after both error checks, so a failed login leaves the old session values in
    // place, and before the success callback, so requests sent from it already use the new ones.
    uniqueKey = head.UniqueKey;
    serialCount = head.SerialCount;
    sequence = head.Sequence;
    if (content.SuccessCallback) content.SuccessCallback(body.Data);
}

int CommunicationComponent::SendLoginRequest(std::function<void()> success, std::function<void(int)> failed)
{
    // Uses a channel of its own and bypasses currentChannel, so a login can go out while a blocked
    // batch is still gathering and does not become part of it.
    auto channel = std::make_unique<CommunicationChannel>(nullptr, true);
    ProtocolRequestContent content;
    content.Method = Communication::ProtocolMethodNames::Login;
    content.RequestTime = CommunicationTime::UnixTimeNowMilliseconds();
    content.SuccessCallback = [success](const TypedResponse&)
    {
        if (success) success();
    };
    content.FailedCallback = [failed](int code, bool)
    {
        if (failed) failed(code);
    };
    channel->requests.push_back(std::move(content));
    return StartCommunication(std::move(channel));
}

// ---------------------------------------------------------------- addresses

std::string CommunicationComponent::ServerUrl() const
{
    std::optional<std::string> url = m_Settings.buildInfo.ServerUrlForEnv(m_Settings.env);
    if (!url)
    {
        Log::Error("ServerUrl wrong branch: {0} env: {1}", m_Settings.branch, m_Settings.env);
        return std::string();
    }
    return *url;
}

// Built on first use and kept until SetSettings clears it, so a missing server address is logged
// when the URL is built, not at each send.
const std::string& CommunicationComponent::ProtocolURL()
{
    if (protocolURL.empty()) protocolURL = ServerUrl() + "protocol?uid=";
    return protocolURL;
}

const std::string& CommunicationComponent::RegisterURL()
{
    if (registerURL.empty()) registerURL = ServerUrl() + (m_Settings.mobilePlatform ? "orvikRegist" : "regist");
    return registerURL;
}

// The four environments before "pro" share one id; an unknown name is logged and gives 0.
int CommunicationComponent::ServerID() const
{
    const std::string& env = m_Settings.env;
    if (env == "test" || env == "dev" || env == "qa" || env == "pre") return 9997;
    if (env == "pro") return 3;
    Log::Error("ServerID wrong branch: {0} env: {1}", m_Settings.branch, env);
    return 0;
}

// StartCommunication asks this for every batch with the complete URL, uid included, before
// anything is posted.
bool CommunicationComponent::IsAddressAllowed(const std::string& url, const std::string& env)
{
    return Platform::IsAddressAllowed(url, env);
}
} // namespace Orvik
