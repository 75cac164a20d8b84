#pragma once
// Owns the whole game-server protocol: the send-type decision, batches and their envelope,
// answers and failure codes, the offline request cache and its synchronisation, and the
// server clock it feeds. One instance, created by the app root; main thread only.
//
// Callback contract: every request sent through SendRequest hears back exactly once, through
// its success or its failure callback, never before SendRequest has returned. Code 0 means
// no usable answer (transport, time-out, refused address, unreadable or mismatched answer,
// failed reconnect, or an offline method the local server does not answer).
//
// Index: send decision | online batches | answers | offline cache and sync | addresses.

#include "config/BuildInfo.h"
#include "net/protocol/CommunicationChannel.h"
#include "net/protocol/CommunicationTime.h"
#include "net/protocol/IProtocolTransport.h"
#include "net/protocol/OfflineCacheProtocol.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolSendType.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class EventComponent;
class SettingComponent;
} // namespace Platform

namespace Orvik
{
#define COMMUNICATION_HOOKS(X)                                                                                         \
    X(isOnlineMode, bool())    /* the login model's mode; empty: online */                                             \
    X(playerId, int64_t())     /* the login model's player id; empty: 0 */                                             \
    X(language, std::string()) /* head language code; empty: "" */                                                     \
    /* Re-login before a reconnect send, and the re-login plus sync after a trigger. */                                \
    X(syncStart, void(std::function<void()> onReady, std::function<void(int)> onFail))                                 \
    X(protocolSync, void(std::function<void()> onOk, std::function<void(int)> onFail))                                 \
    /* The error panel; empty: ErrorCodeDesc (which opens the panel the UI installed). */                              \
    X(showError, void(int code))                                                                                       \
    X(track, void(const std::string& eventName, const std::string& key, const std::string& value))
// What the component needs of the layers above it. The composition root fills every member
// (the start-up seam check names one left empty); a test may leave one empty.
struct CommunicationHooks
{
    SEAM_TABLE(CommunicationHooks, COMMUNICATION_HOOKS)
};

struct CommunicationSettings
{
    BuildInfo buildInfo;
    std::string env; // "test", "dev", "qa", "pre" or "pro"
    std::string branch;
    std::string appVersion; // "1.2.3"
    std::filesystem::path persistentDataPath;
    bool mobilePlatform = false; // register path "orvikRegist" instead of "regist"
};

class CommunicationComponent final
{
public:
    static constexpr const char* CacheFileName = "CommunicationCache.dat";
    // The copy of the cache's last save, beside it: it comes back when the file is not whole.
    static constexpr const char* CacheBackupFileName = "CommunicationCache.dat.backup";
    static constexpr const char* CurrentCacheFileName = "CurrentCommunicationCache.dat";
    static constexpr float ProtocolTimeoutSeconds = 5.0f;
    static constexpr int32_t ClientOS = 2;
    static constexpr const char* PlatformName = "GooglePlay";

    // transport, events and settings are borrowed and outlive the component; events and
    // settings may be none.
    CommunicationComponent(CommunicationSettings settings, IProtocolTransport& transport,
                           Platform::EventComponent* events, Platform::SettingComponent* settingStore);
    ~CommunicationComponent();
    CommunicationComponent(const CommunicationComponent&) = delete;
    CommunicationComponent& operator=(const CommunicationComponent&) = delete;

    void SetHooks(CommunicationHooks hooks) { m_Hooks = std::move(hooks); }
    // The build information and environment once start-up has read them; before the first send.
    void SetSettings(CommunicationSettings settings);
    // Start step: InitMessagePack, then registers every method (once per process).
    void Start();
    // msgpack-cxx binds each record's writer and reader at compile time (its MSGPACK_DEFINE or
    // its own msgpack_pack/msgpack_unpack), so there is no resolver chain to install; level,
    // map and cutscene records need nothing from here. Kept as the one named start-up step.
    static void InitMessagePack() {}
    // Runs the deferred failures (offline methods nobody answers, refused addresses).
    void Update();

    // --- send decision ---
    int SendRequest(const std::string& method, TypedRequest request, ContentSuccess success, ContentFailed failed);
    void SetNextProtocolSendType(ProtocolSendType value) { nextProtocolSendType = value; }
    ProtocolSendType SendTypeOf(const std::string& method) const; // the table's type, Offline when absent
    static bool IsCacheExcluded(const std::string& method);
    static bool IsErrorPanelIgnored(const std::string& method);
    static bool IsSyncTrigger(const std::string& method);
    static bool HasLocalHandler(const std::string& method);

    // --- online batches ---
    int SendOnlineRequest(const std::string& method, TypedRequest request, ContentSuccess success, ContentFailed failed,
                          bool ignoreErrorDesc);
    void Block() { block = true; }
    int Flush();
    ProtocolRequestHead BuildRequestHead();
    int GetSequence() { return sequence = NextRequestNumber(sequence); }
    int GetProtocolVersionNum();
    static int ProtocolVersionOf(const std::string& version);

    // --- transport results (main thread) ---
    void OnPostSucceeded(int serialId, const std::string& body);
    void OnPostFailed(int serialId, const std::string& message);

    // --- offline requests, cache and sync ---
    void SendOfflineRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                            ContentFailed failed);
    void CacheRequest(const std::string& method, const TypedRequest& request);
    int SendSyncRequest(std::function<void()> success, std::function<void(int)> failed);
    int SendLoginRequest(std::function<void()> success, std::function<void(int)> failed);
    void TrySyncProtocols(const std::string& method);
    void InitOfflineCache();
    void LoadOfflineCache();
    void SaveOfflineCache();
    void DeleteOfflineCache(const std::set<uint64_t>& localIds);
    bool HasOfflineCacheRequests() const;
    enum class CacheFileFault : int32_t
    {
        None = 0,
        NotJson = 1,
        NotAnArray = 2,
        BadEntries = 3, // skipped: no object, no registered method, or a record that does not decode
        BadTail = 4,    // an array cut short or broken after its last whole entry (a write cut off)
    };
    // The entries of a cache file's text that can be replayed, in order; an absent time is now.
    static std::vector<OfflineCacheProtocol> ParseCacheText(std::string_view text, int64_t now, CacheFileFault& fault);
    const std::vector<OfflineCacheProtocol>& OfflineCache() const { return offlineCacheList; }
    bool IsSyncRunning() const { return m_SyncRunning; }

    // --- addresses and session ---
    std::string ServerUrl() const;
    const std::string& ProtocolURL();
    const std::string& RegisterURL();
    int ServerID() const;
    // Plain http only to a loopback host in "pre" and "pro"; https anywhere.
    static bool IsAddressAllowed(const std::string& url, const std::string& env);
    void SetSessionKey(std::string sk) { sessionKey = std::move(sk); }
    void SetUid(int64_t val) { uid = val; }
    int64_t GetUid() const { return uid; }
    void CorrectSequence(int val) { sequence = val; }
    int Sequence() const { return sequence; }
    int SerialCount() const { return serialCount; }
    const std::optional<std::string>& UniqueKey() const { return uniqueKey; }
    int64_t ServerTimeStamp() const { return serverTimeStamp; }
    void SetServerTimeStamp(int64_t value);
    int64_t LocalTimeStamp() const { return localTimeStamp; }
    // The process clock (CommunicationTime::Instance()); the component only feeds it.
    CommunicationTime& Time() { return CommunicationTime::Instance(); }
    std::filesystem::path PlayerDataDirectory(int64_t playerId) const;

private:
    struct ReplaySet;

    int StartCommunication(std::unique_ptr<CommunicationChannel> channel);
    void FailChannel(CommunicationChannel& channel, int code);
    void HandleNormalResponse(CommunicationChannel& channel, const ProtocolResponse& response);
    void HandleLoginResponse(CommunicationChannel& channel, const ProtocolResponse& response);
    void HandleHeaderError(int errorCode);
    void Fail(ProtocolRequestContent& content, int code, bool wholeBatch);
    int SendOnlineSyncRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                              ContentFailed failed);
    void SendOnlineSyncReconnectRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                                        ContentFailed failed);
    std::shared_ptr<ReplaySet> SendCacheRequests();
    void SettleReplay(ReplaySet& replay, bool keepAll);
    void FinishSync();
    std::filesystem::path CacheFilePath() const;
    std::filesystem::path CacheBackupPath() const;
    std::filesystem::path CurrentCacheFilePath() const;
    void MoveAside(const std::filesystem::path& path, const std::string& reason) const;
    void Defer(std::function<void()> call) { m_Deferred.push_back(std::move(call)); }

    CommunicationSettings m_Settings;
    IProtocolTransport& m_Transport;
    Platform::EventComponent* m_Events;
    CommunicationHooks m_Hooks;
    Platform::SettingComponent* m_SettingStore;

    bool block = false;
    std::unique_ptr<CommunicationChannel> currentChannel;
    std::string protocolURL;
    std::string registerURL;
    int sequence = 0;
    int serialCount = 0;
    std::optional<std::string> sessionKey;
    int64_t uid = 0;
    std::optional<std::string> uniqueKey;
    std::vector<OfflineCacheProtocol> offlineCacheList;
    bool m_CacheLoaded = false;
    int64_t m_CachePlayerId = 0;
    uint64_t m_NextLocalId = 1;
    ProtocolSendType nextProtocolSendType = ProtocolSendType::None;
    int protocolVersionNum = -1;
    int64_t serverTimeStamp = 0;
    int64_t localTimeStamp = 0;

    std::map<int, std::unique_ptr<CommunicationChannel>> m_InFlight; // by serial id
    std::vector<std::function<void()>> m_Deferred;
    int m_RefusedSerial = 0; // serial ids of batches refused before sending (negative)
    bool m_SyncRunning = false;
    std::vector<std::pair<std::function<void()>, std::function<void(int)>>> m_SyncWaiting;
};
} // namespace Orvik
