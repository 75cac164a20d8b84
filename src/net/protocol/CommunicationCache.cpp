// CommunicationComponent: offline requests, the request cache with its two files, replay and
// the synchronisation batch.

#include "frame/core/Framework.h"
#include "frame/util/Base64Helper.h"
#include "frame/util/LocalCacheUtility.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "net/protocol/records/LoginBeans.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Orvik
{
using Platform::Log;

// The cache entries one batch replays, and which of them the server really answered.
struct CommunicationComponent::ReplaySet
{
    // Local ids in the order the entries were put into the batch. Ids are kept instead of pointers
    // because offlineCacheList can grow or shrink before the answer arrives.
    std::vector<uint64_t> ids;
    // Filled by the callbacks of the single requests and read by SettleReplay, which takes these
    // entries out of the cache.
    std::set<uint64_t> answered;
    bool heldBack = false; // entries after one still out wait for its answer
};

namespace
{
// A player id only as a positive 64-bit JSON integer; anything else is none.
std::optional<int64_t> ReadPlayerId(const nlohmann::json& object)
{
    // Also catches text that did not parse: the callers parse without exceptions, and the
    // discarded value they then pass in is not an object.
    if (!object.is_object()) return std::nullopt;
    auto it = object.find("PlayerId");
    if (it == object.end()) return std::nullopt;
    if (it->is_number_unsigned())
    {
        const uint64_t value = it->get<uint64_t>();
        // A value above the signed maximum would turn negative in the cast below.
        if (value == 0 || value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(value);
    }
    if (it->is_number_integer() && it->get<int64_t>() > 0) return it->get<int64_t>();
    return std::nullopt;
}
} // namespace

std::filesystem::path CommunicationComponent::PlayerDataDirectory(int64_t playerId) const
{
    return m_Settings.persistentDataPath / "Account" / std::to_string(playerId);
}

std::filesystem::path CommunicationComponent::CacheFilePath() const
{
    // Follows m_CachePlayerId, so the same call names another file once InitOfflineCache has taken
    // over a new player.
    return PlayerDataDirectory(m_CachePlayerId) / CacheFileName;
}

std::filesystem::path CommunicationComponent::CacheBackupPath() const
{
    return PlayerDataDirectory(m_CachePlayerId) / CacheBackupFileName;
}

std::filesystem::path CommunicationComponent::CurrentCacheFilePath() const
{
    // Lies outside the player directories because HasOfflineCacheRequests reads it to find out
    // which player's directory to look in.
    return m_Settings.persistentDataPath / CurrentCacheFileName;
}

// ---------------------------------------------------------------- offline requests

void CommunicationComponent::SendOfflineRequest(const std::string& method, TypedRequest request, ContentSuccess success,
                                                ContentFailed failed)
{
    if (!HasLocalHandler(method) || m_Events == nullptr || m_Events->Count(MsgSendMessageEventArgs::EventId) == 0)
    {
        // Nobody would ever answer: fail on the next update rather than leave the caller waiting.
        Log::Warning("offline {0} has no local handler", method);
        // The second argument tells the caller that nobody answered (true); a handler that refuses
        // the request passes false through onFailed below.
        Defer(
            [method, failed]
            {
                Log::Info("offline {0} failed: {1}", method, ProtocolCodes::NoAnswer);
                if (failed) failed(ProtocolCodes::NoAnswer, true);
            });
        return;
    }
    // Shared by both callbacks, so a success after a failure, or the other way round, counts as a
    // second answer too. Without it a handler answering twice would put the request into the cache
    // twice.
    auto answered = std::make_shared<bool>(false);
    auto onSuccess = [this, method, request, success, answered](const TypedResponse& response)
    {
        if (*answered)
        {
            Log::Error("offline {0} answered twice; the second answer is ignored", method);
            return;
        }
        *answered = true;
        if (success) success(response);
        // Cached before the sync is tried, so a method that triggers a sync finds its own entry in
        // the batch.
        CacheRequest(method, request);
        TrySyncProtocols(method);
    };
    auto onFailed = [method, failed, answered](int code)
    {
        if (*answered)
        {
            Log::Error("offline {0} answered twice; the second answer is ignored", method);
            return;
        }
        *answered = true;
        Log::Info("offline {0} failed: {1}", method, code);
        if (failed) failed(code, false);
    };
    // onSuccess already holds its own copy of the request, made when the lambda was built, so
    // moving the original here leaves the data for CacheRequest intact.
    m_Events->Fire(this, MsgSendMessageEventArgs::Create(method, std::move(request), onSuccess, onFailed));
}

// Appends the request to the cache and writes the files. A request without data keeps raw empty,
// which becomes null in the file; otherwise the encoded bytes are stored as Base64, since they
// have to fit into a JSON string.
void CommunicationComponent::CacheRequest(const std::string& method, const TypedRequest& request)
{
    if (IsCacheExcluded(method)) return;
    std::optional<std::string> raw;
    if (request.data)
    {
        std::optional<std::string> bytes = ProtocolEnvelope::EncodeRequestData(method, request);
        if (!bytes)
        {
            Log::Error("CacheRequest {0}: the record cannot be written; not cached", method);
            return;
        }
        raw = Base64Helper::Encode(*bytes);
    }
    if (!m_CacheLoaded) Log::Warning("CacheRequest {0} before the cache was loaded; kept until it is", method);
    // Sequence 0 means that no number has been given yet; SendCacheRequests may give one. The
    // local id identifies the entry in memory and is not written to the file.
    offlineCacheList.push_back(
        OfflineCacheProtocol{CommunicationTime::UnixTimeNowMilliseconds(), method, raw, 0, m_NextLocalId++, false});
    SaveOfflineCache();
}

void CommunicationComponent::TrySyncProtocols(const std::string& method)
{
    if (!IsSyncTrigger(method)) return;
    auto onOk = [] { Log::Info("ProtocolSync success"); };
    auto onFail = [this](int code)
    {
        // loud under --dev, where a developer watches; a warning on players' devices
        const Platform::BaseComponent* base = Framework::HasBase();
        if (base != nullptr && base->IsDeveloper())
            Log::Error("ProtocolSync failed error code: {0}", code);
        else
            Log::Warning("ProtocolSync failed error code: {0}", code);
        // Tracking is a side matter: an exception from the hook is logged here and does not reach
        // whoever reports the failed sync.
        try
        {
            SEAM(m_Hooks, track)("g_fb_error", "g_fb_error", std::to_string(code));
        }
        catch (const std::exception& e)
        {
            Log::Warning("Track g_fb_error failed: {0}", e.what());
        }
    };
    // A protocolSync hook that is set takes the place of the sync below and gets the same two
    // callbacks.
    if (SEAM(m_Hooks, protocolSync).Ready())
        m_Hooks.protocolSync(onOk, onFail);
    else
        SendSyncRequest(onOk, onFail);
}

// ---------------------------------------------------------------- replay and sync

std::shared_ptr<CommunicationComponent::ReplaySet> CommunicationComponent::SendCacheRequests()
{
    // Puts the cached entries, oldest first, on the current channel and marks them in flight;
    // sending is left to the caller. The returned set is shared with the callbacks of the requests
    // and has to be handed to SettleReplay, or the entries stay in flight and hold back later
    // batches.
    auto replay = std::make_shared<ReplaySet>();
    // The numbers already given to cached entries go into the counter before a new one is drawn,
    // so that entries loaded from the file are taken into account.
    for (const OfflineCacheProtocol& entry : offlineCacheList)
        sequence = NewerRequestNumber(entry.sequence, sequence);
    for (OfflineCacheProtocol& entry : offlineCacheList)
    {
        // Another batch carries it: sending it twice would grant it twice, and the entries after
        // it wait too, since the server applies a player's batches in the order they arrive and
        // a second batch may overtake the first (a task paid before the level that paid for it).
        if (entry.inFlight)
        {
            replay->heldBack = true;
            break;
        }
        TypedRequest data;
        if (entry.requestRaw)
        {
            std::optional<std::string> bytes = Base64Helper::Decode(*entry.requestRaw);
            std::string error;
            std::optional<TypedRequest> decoded =
                bytes ? ProtocolEnvelope::DecodeRequestData(entry.methodName, *bytes, &error) : std::nullopt;
            if (!decoded)
            {
                Log::Error("Cached {0} cannot be decoded and is not replayed: {1}", entry.methodName, error);
                // The entry is neither marked nor listed, so it stays in the cache while the ones
                // after it still go out.
                continue;
            }
            data = std::move(*decoded);
        }
        // An entry that already has a number keeps it when it is sent again, so a repeat carries
        // the same number as the first try. While the counter is 0 none are handed out and the
        // entry goes out with 0.
        if (sequence != 0 && entry.sequence == 0) entry.sequence = sequence = NextRequestNumber(sequence);
        entry.inFlight = true;
        const uint64_t id = entry.localId;
        replay->ids.push_back(id);
        if (!currentChannel) currentChannel = std::make_unique<CommunicationChannel>(nullptr, false);
        ProtocolRequestContent content;
        content.Method = entry.methodName;
        content.Data = std::move(data);
        content.RequestTime = entry.requestTime;
        content.Sequence = entry.sequence;
        // An answer is noted by id and the entry itself left alone; removal waits for
        // SettleReplay, when the outcome of the whole batch is known.
        content.SuccessCallback = [replay, id](const TypedResponse&) { replay->answered.insert(id); };
        content.FailedCallback = [replay, id](int, bool unanswered)
        {
            if (!unanswered) replay->answered.insert(id); // refused on its own: the server has seen it
        };
        content.IgnoreErrorDesc = true;
        currentChannel->requests.push_back(std::move(content));
    }
    if (!replay->ids.empty()) SaveOfflineCache(); // the numbers are in the file before anything is sent
    return replay;
}

// Ends the flight of a batch: its entries may be sent again, and the answered ones leave the cache
// unless keepAll is set. With ids 4, 5 and 6 of which 4 and 6 were answered, 5 stays for the next
// sync. SendSyncRequest calls it before FinishSync, while m_SyncRunning is still true, so the sync
// started at the end is queued and FinishSync picks it up.
void CommunicationComponent::SettleReplay(ReplaySet& replay, bool keepAll)
{
    std::set<uint64_t> remove;
    for (uint64_t id : replay.ids)
    {
        auto it = std::find_if(offlineCacheList.begin(), offlineCacheList.end(),
                               [id](const OfflineCacheProtocol& e) { return e.localId == id; });
        if (it == offlineCacheList.end()) continue;
        // Cleared for unanswered entries as well; one left in flight would stop every later replay
        // at its place in the list.
        it->inFlight = false;
        if (!keepAll && replay.answered.count(id) != 0) remove.insert(id);
    }
    if (!remove.empty()) DeleteOfflineCache(remove);
    // What waited behind an earlier batch goes now, in a sync of its own (after the running one).
    if (replay.heldBack && std::any_of(offlineCacheList.begin(), offlineCacheList.end(),
                                       [](const OfflineCacheProtocol& e) { return !e.inFlight; }))
        SendSyncRequest([] { Log::Info("ProtocolSync success"); },
                        [](int code) { Log::Warning("ProtocolSync failed error code: {0}", code); });
}

// Replays the cache and closes the batch with a SyncEnd request, whose answer settles the replayed
// entries. Returns the result of Flush, or 0 when another sync is running and this one has only
// been queued; its callbacks then run with the result of the sync that FinishSync starts.
int CommunicationComponent::SendSyncRequest(std::function<void()> success, std::function<void(int)> failed)
{
    if (m_SyncRunning)
    {
        // One sync at a time: this one runs when the current one has its answer.
        m_SyncWaiting.emplace_back(std::move(success), std::move(failed));
        return 0;
    }
    m_SyncRunning = true;
    Block();
    // Comes before the SyncEnd request is made, so the cached requests are already on the channel
    // when it is added.
    std::shared_ptr<ReplaySet> replay = SendCacheRequests();
    TypedRequest syncEnd{std::make_shared<Communication::SyncEndRequestBean>(),
                         typeid(Communication::SyncEndRequestBean)};
    SendOnlineRequest(
        Communication::ProtocolMethodNames::SyncEnd, std::move(syncEnd),
        [this, replay, success](const TypedResponse&)
        {
            // Settling first takes the answered entries out, so neither the next sync nor the
            // success callback finds them still cached.
            SettleReplay(*replay, false);
            FinishSync();
            if (success) success();
        },
        [this, replay, failed](int code, bool)
        {
            // A head code, a transport failure or an unreadable answer answered none of them.
            SettleReplay(*replay, code == ProtocolCodes::SyncKeepCache);
            FinishSync();
            if (failed) failed(code);
        },
        true);
    return Flush();
}

// Joins all waiting syncs into one. If three calls were queued during the running sync, a single
// new one goes out and its result is passed to the three success or failure callbacks in the order
// they came.
void CommunicationComponent::FinishSync()
{
    // Has to be cleared before the SendSyncRequest below, which would otherwise queue itself again
    // with nothing left to start it.
    m_SyncRunning = false;
    if (m_SyncWaiting.empty()) return;
    // The two callbacks share one list, and taking it out of the member lets calls made during the
    // new sync start a fresh queue.
    auto waiting = std::make_shared<decltype(m_SyncWaiting)>(std::move(m_SyncWaiting));
    m_SyncWaiting.clear();
    SendSyncRequest(
        [waiting]
        {
            for (auto& entry : *waiting)
                if (entry.first) entry.first();
        },
        [waiting](int code)
        {
            for (auto& entry : *waiting)
                if (entry.second) entry.second(code);
        });
}

// ---------------------------------------------------------------- files

void CommunicationComponent::InitOfflineCache()
{
    // Requests cached before the player was known belong to this player too.
    std::vector<OfflineCacheProtocol> early;
    // Applies to the first load. On a later call, as for a change of player, the list in memory is
    // dropped and replaced by what the new player's files hold.
    if (!m_CacheLoaded) early.swap(offlineCacheList);
    offlineCacheList.clear();
    // Set before loading, because the paths of the cache files are built from it; without a
    // playerId hook it is 0.
    m_CachePlayerId = SEAM(m_Hooks, playerId).Or(0);
    // SaveOfflineCache does nothing until this is true, so it has to be set before the load, which
    // may rewrite a repaired file, and before the early entries are saved.
    m_CacheLoaded = true;
    LoadOfflineCache();
    if (!early.empty())
    {
        // The early requests go behind the loaded ones, which come from an earlier session and
        // have to be replayed first. Their local ids stay unique, as both kinds draw from
        // m_NextLocalId.
        offlineCacheList.insert(offlineCacheList.end(), early.begin(), early.end());
        SaveOfflineCache();
    }
}

void CommunicationComponent::MoveAside(const std::filesystem::path& path, const std::string& reason) const
{
    std::filesystem::path aside = path;
    aside += ".bad-" + std::to_string(CommunicationTime::UnixTimeNowMilliseconds());
    std::error_code ec;
    // The error_code form does not throw: when the rename fails, the file stays where it is and
    // loading goes on.
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Log::Error("CommunicationCache: {0}; could not move {1} aside: {2}", reason, path.string(), ec.message());
    else
        Log::Error("CommunicationCache: {0}; moved to {1}", reason, aside.string());
}

// Reads the entries that can be replayed and reports in fault what was wrong with the text.
// Entries that fail a check are left out and do not stop the rest. Local ids are not set here;
// LoadOfflineCache hands them out.
std::vector<OfflineCacheProtocol> CommunicationComponent::ParseCacheText(std::string_view text, int64_t now,
                                                                         CacheFileFault& fault)
{
    std::vector<OfflineCacheProtocol> entries;
    fault = CacheFileFault::None;
    // Each whole entry of the top array as it is read: a text cut off keeps the entries before
    // its bad tail.
    std::vector<nlohmann::json> whole;
    bool topArray = false;
    const nlohmann::json::parser_callback_t keep =
        [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed)
    {
        if (depth == 0 && event == nlohmann::json::parse_event_t::array_start) topArray = true;
        // Depth 1 is a direct element of the top array. For the text [{"a":1},{"b": the first
        // object ends at depth 1 and is kept, its value 1 lies at depth 2 and is passed over, and
        // the second object never ends.
        if (topArray && depth == 1 &&
            (event == nlohmann::json::parse_event_t::object_end || event == nlohmann::json::parse_event_t::value ||
             event == nlohmann::json::parse_event_t::array_end))
            whole.push_back(parsed);
        return true;
    };
    // With exceptions off, a text that does not parse comes back as a discarded value, which the
    // branches below tell apart from valid JSON.
    nlohmann::json json = nlohmann::json::parse(text, keep, false);
    // Needs at least one whole entry: a text cut off inside its first element is reported as
    // NotJson.
    if (json.is_discarded() && topArray && !whole.empty())
    {
        fault = CacheFileFault::BadTail;
        json = nlohmann::json(std::move(whole));
    }
    else if (json.is_discarded() || !json.is_array())
    {
        fault = json.is_discarded() ? CacheFileFault::NotJson : CacheFileFault::NotAnArray;
        return entries;
    }
    for (const nlohmann::json& element : json)
    {
        OfflineCacheProtocol entry;
        auto method = element.is_object() ? element.find(OfflineCacheProtocol::KeyMethodName) : element.end();
        // The order of the tests matters: method can be compared and read only once the element is
        // known to be an object that has the key. A method name missing from the registry fails
        // too, since its data could not be decoded for a replay.
        if (!element.is_object() || method == element.end() || !method->is_string() ||
            !ProtocolRegistry::Instance().Find(method->get<std::string>()))
        {
            fault = CacheFileFault::BadEntries;
            continue;
        }
        entry.methodName = method->get<std::string>();
        auto raw = element.find(OfflineCacheProtocol::KeyRequestRaw);
        if (raw != element.end() && !raw->is_null())
        {
            std::optional<std::string> bytes =
                raw->is_string() ? Base64Helper::Decode(raw->get<std::string>()) : std::nullopt;
            // Decoded here just as a test, so that a damaged record shows up at load and not in
            // the middle of a replay; the entry keeps the Base64 text.
            if (!bytes || !ProtocolEnvelope::DecodeRequestData(entry.methodName, *bytes))
            {
                fault = CacheFileFault::BadEntries;
                continue;
            }
            entry.requestRaw = raw->get<std::string>();
        }
        auto time = element.find(OfflineCacheProtocol::KeyRequestTime);
        entry.requestTime = (time != element.end() && time->is_number_integer()) ? time->get<int64_t>() : 0;
        if (entry.requestTime == 0) entry.requestTime = now;
        auto seq = element.find(OfflineCacheProtocol::KeySequence);
        // Numbers past the wrap are negative; a request that lost its number would be sent
        // again under a new one and granted twice.
        if (seq != element.end() && seq->is_number_integer() &&
            seq->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            seq->get<int64_t>() <= std::numeric_limits<int32_t>::max())
            entry.sequence = static_cast<int32_t>(seq->get<int64_t>());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Fills the list from the player's file, or from the copy of the last save when the file is
// missing or damaged as a whole. A damaged file is moved aside and the entries that were kept are
// written anew. With neither file there, the list ends up empty.
void CommunicationComponent::LoadOfflineCache()
{
    offlineCacheList.clear();
    const std::filesystem::path path = CacheFilePath();
    const int64_t now = CommunicationTime::UnixTimeNowMilliseconds();
    std::optional<std::string> text = LocalCacheUtility::Load(path.string());
    CacheFileFault fault = CacheFileFault::None;
    std::vector<OfflineCacheProtocol> entries;
    if (text) entries = ParseCacheText(*text, now, fault);
    // Taken before the copy can replace entries, as the message about a broken tail reports what
    // the file itself held.
    const size_t wholeInFile = entries.size();
    // A file that is not whole, or gone: the copy of the last save comes back when it reads whole
    // and holds no fewer entries than the file kept (entries only leave the cache answered).
    bool restored = false;
    if (!text || fault == CacheFileFault::NotJson || fault == CacheFileFault::NotAnArray ||
        fault == CacheFileFault::BadTail)
    {
        const std::optional<std::string> kept = LocalCacheUtility::Load(CacheBackupPath().string());
        CacheFileFault keptFault = CacheFileFault::None;
        std::vector<OfflineCacheProtocol> copy =
            kept ? ParseCacheText(*kept, now, keptFault) : std::vector<OfflineCacheProtocol>{};
        // If the file still gave 2 whole entries, a copy with 3 replaces them and a copy with 1
        // does not. An absent copy parses to an empty list and is turned down by the same test.
        if (keptFault == CacheFileFault::None && !copy.empty() && copy.size() >= entries.size())
        {
            entries = std::move(copy);
            restored = true;
        }
        else if (kept && keptFault != CacheFileFault::None)
            Log::Error("CommunicationCache: the last good copy {0} does not read whole either",
                       CacheBackupPath().string());
    }
    offlineCacheList = std::move(entries);
    // Local ids are not in the file, so loaded entries get new ones from the counter that
    // CacheRequest uses too.
    for (OfflineCacheProtocol& entry : offlineCacheList)
        entry.localId = m_NextLocalId++;
    // Moving aside comes before the save at the end, which writes to the same path and would
    // overwrite the damaged original.
    switch (fault)
    {
    case CacheFileFault::None:
        break;
    case CacheFileFault::NotJson:
        MoveAside(path, "not JSON");
        break;
    case CacheFileFault::NotAnArray:
        MoveAside(path, "not an array");
        break;
    case CacheFileFault::BadEntries:
        // Keep the whole original for inspection, and go on with the entries that replay.
        MoveAside(path, "entries that cannot be replayed");
        break;
    case CacheFileFault::BadTail:
        MoveAside(path, "a broken tail after " + std::to_string(wholeInFile) + " whole entries");
        break;
    }
    if (restored)
        Log::Error("CommunicationCache: {0} is back from its last good copy {1} ({2} entries)", path.string(),
                   CacheBackupPath().string(), offlineCacheList.size());
    if (restored || (text && fault != CacheFileFault::None)) SaveOfflineCache();
}

// Writes the whole list each time, to the file and then to its copy, and records the player in the
// pointer file. An empty list is not written; removing the files is up to DeleteOfflineCache. The
// in-flight mark is left out, so after a restart the entries can be sent again under their saved
// numbers.
void CommunicationComponent::SaveOfflineCache()
{
    if (offlineCacheList.empty() || !m_CacheLoaded) return;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const OfflineCacheProtocol& entry : offlineCacheList)
    {
        nlohmann::ordered_json object;
        object[OfflineCacheProtocol::KeyRequestTime] = entry.requestTime;
        object[OfflineCacheProtocol::KeyMethodName] = entry.methodName;
        object[OfflineCacheProtocol::KeyRequestRaw] =
            entry.requestRaw ? nlohmann::ordered_json(*entry.requestRaw) : nlohmann::ordered_json(nullptr);
        object[OfflineCacheProtocol::KeySequence] = entry.sequence;
        array.push_back(std::move(object));
    }
    const std::string text = array.dump();
    // The copy is touched only after the file was saved; if that fails, the copy still holds the
    // last save that worked.
    if (LocalCacheUtility::Save(CacheFilePath().string(), text))
        LocalCacheUtility::Save(CacheBackupPath().string(), text);
    Log::Info("CommunicationCache: {0}", text);
    nlohmann::ordered_json current;
    current["PlayerId"] = m_CachePlayerId;
    const std::string currentText = current.dump();
    LocalCacheUtility::Save(CurrentCacheFilePath().string(), currentText);
    Log::Info("CurrentCommunicationCache: {0}", currentText);
}

void CommunicationComponent::DeleteOfflineCache(const std::set<uint64_t>& localIds)
{
    const size_t before = offlineCacheList.size();
    // Walks backwards, since erasing shifts the entries behind i, and those have been checked
    // already. The test comes before the decrement, so the unsigned index stops after 0 without
    // wrapping inside the loop.
    for (size_t i = offlineCacheList.size(); i-- > 0;)
        if (localIds.count(offlineCacheList[i].localId) != 0)
            offlineCacheList.erase(offlineCacheList.begin() + static_cast<std::ptrdiff_t>(i));
    if (offlineCacheList.empty())
    {
        // The copy first: a copy left without its file would bring answered entries back.
        LocalCacheUtility::Delete(CacheBackupPath().string());
        LocalCacheUtility::Delete(CacheFilePath().string());
        // The pointer file may name another player whose cache still waits.
        std::optional<std::string> current = LocalCacheUtility::Load(CurrentCacheFilePath().string());
        // Text that names no valid player gives an empty optional, which equals no id, so the
        // pointer file is then left in place.
        if (current && ReadPlayerId(nlohmann::json::parse(*current, nullptr, false)) == m_CachePlayerId)
            LocalCacheUtility::Delete(CurrentCacheFilePath().string());
    }
    else if (offlineCacheList.size() != before)
        SaveOfflineCache();
}

// Looks at the disk alone, so it can be asked before a player is known or a cache loaded. It
// reports that a file exists, not that its entries can be replayed.
bool CommunicationComponent::HasOfflineCacheRequests() const
{
    std::optional<std::string> text = LocalCacheUtility::Load(CurrentCacheFilePath().string());
    if (!text || text->empty()) return false;
    std::optional<int64_t> playerId = ReadPlayerId(nlohmann::json::parse(*text, nullptr, false));
    if (!playerId)
    {
        Log::Warning("CurrentCommunicationCache names no valid player id");
        return false;
    }
    std::error_code ec;
    // The copy alone is enough, because LoadOfflineCache can bring the entries back from it. An
    // error while looking counts as no file.
    return std::filesystem::exists(PlayerDataDirectory(*playerId) / CacheFileName, ec) ||
           std::filesystem::exists(PlayerDataDirectory(*playerId) / CacheBackupFileName, ec);
}
} // namespace Orvik
