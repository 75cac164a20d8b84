/*
 * Loads assets from local content and answers questions about resource lists, reporting through
 * callbacks and events. Most requests only queue: LoadAsset fills m_Pending, the other deferred
 * calls fill m_Deferred, and Update drains both, loads first, so no such answer arrives inside the
 * call that asked for it. Loaded assets stay in m_Loaded under a reference count that each
 * successful load raises and UnloadAsset lowers. The second half parses JSON lists and compares
 * files with their entries; nothing is downloaded, so a missing resource ends as a reported
 * failure.
 */
#include "platform/framework/ResourceComponent.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/framework/Crc32.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FileUtility.h"
#include "platform/framework/ResourceEvents.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Platform
{
const char* LoadResourceStatusName(LoadResourceStatus status)
{
    switch (status)
    {
    case LoadResourceStatus::Success:
        return "Success";
    case LoadResourceStatus::NotExist:
        return "NotExist";
    case LoadResourceStatus::NotReady:
        return "NotReady";
    case LoadResourceStatus::DependencyError:
        return "DependencyError";
    case LoadResourceStatus::TypeError:
        return "TypeError";
    case LoadResourceStatus::AssetError:
        return "AssetError";
    }
    // A value outside the listed enumerators still gives a printable name.
    return "Unknown";
}

// The view points into m_Bytes, so it must not outlive the asset.
std::string_view Asset::Text() const
{
    std::string_view text(reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size());
    // Skips a UTF-8 byte order mark, which a parser could otherwise take for content; the stored
    // bytes keep it.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

ResourceComponent::ResourceComponent(EventComponent& events)
    : m_Events(events), m_Resolver(Folders::DefaultContentRoots())
{
}

ResourceComponent::~ResourceComponent() = default;

AssetKind ResourceComponent::KindOf(std::string_view assetName)
{
    static constexpr std::array<std::string_view, 9> TextExtensions = {".txt", ".bytes", ".json",       ".xml", ".csv",
                                                                       ".tsv", ".dat",   ".properties", ".md"};
    const size_t dot = assetName.rfind('.');
    const size_t slash = assetName.rfind('/');
    // A dot before the last slash belongs to a folder: in "data.v2/table" the dot is at 4 and the
    // slash at 7, so the name has no extension and counts as Object.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return AssetKind::Object;
    // The extension keeps its dot and is compared with case, so "notes.TXT" does not match ".txt".
    const std::string_view extension = assetName.substr(dot);
    for (std::string_view text : TextExtensions)
        if (extension == text) return AssetKind::Text;
    return AssetKind::Object;
}

// The callback runs from a later Update; a Shutdown before then drops it.
void ResourceComponent::InitResources(std::function<void()> callback)
{
    m_Deferred.push_back(
        [this, callback = std::move(callback)]
        {
            Log::Info("Resources initialized in package mode.");
            if (callback) callback();
        });
}

void ResourceComponent::LoadAsset(const std::string& assetName, int priority, AssetKind kind,
                                  LoadAssetCallbacks callbacks, UserData userData)
{
    PendingLoad load;
    load.assetName = assetName;
    load.priority = priority;
    load.sequence = m_NextSequence++;
    // Auto is settled here from the name, so Complete compares and stores a definite kind.
    load.kind = kind == AssetKind::Auto ? KindOf(assetName) : kind;
    load.callbacks = std::move(callbacks);
    load.userData = userData;
    // The clock moves only in Update, so a request made at 10.0 and answered by an update of 0.5
    // reports a duration of 0.5.
    load.requestedAt = m_RealTime;
    m_Pending.push_back(std::move(load));
}

// The pointer is borrowed: a lookup does not raise the reference count, so it holds only while
// some load of the asset has not been unloaded.
Asset* ResourceComponent::GetLoadedAsset(const std::string& assetName) const
{
    auto found = m_Loaded.find(assetName);
    return found == m_Loaded.end() ? nullptr : found->second.asset.get();
}

void ResourceComponent::UnloadAsset(const Asset* asset)
{
    CHECK_OR_RETURN_VOID(asset != nullptr, "Asset is invalid.");
    // Matched by identity, never read: a holder may keep a pointer to an asset already let go
    // (every asset goes at shutdown while widgets still release theirs).
    for (auto it = m_Loaded.begin(); it != m_Loaded.end(); ++it)
    {
        if (it->second.asset.get() != asset) continue;
        // Two successful loads need two unloads: the second takes the count from 1 to 0 and
        // destroys the asset. The return that follows keeps the loop from advancing an erased
        // iterator.
        if (--it->second.references <= 0) m_Loaded.erase(it);
        return;
    }
    Log::Warning("Can not unload an asset which is not loaded.");
}

// Lowers the same count as the overload that takes a pointer, so either one can answer a given
// load.
void ResourceComponent::UnloadAsset(const std::string& assetName)
{
    auto found = m_Loaded.find(assetName);
    if (found == m_Loaded.end())
    {
        Log::Warning("Can not unload asset '{0}' which is not loaded.", assetName);
        return;
    }
    if (--found->second.references <= 0) m_Loaded.erase(found);
}

HasAssetResult ResourceComponent::HasAsset(const std::string& assetName) const
{
    // The name is checked first, so the resolver is not asked about a path that fails the check.
    if (!AssetPathResolver::IsSafeAssetPath(assetName)) return HasAssetResult::NotExist;
    return m_Resolver.Exists(assetName) ? HasAssetResult::AssetOnDisk : HasAssetResult::NotExist;
}

// Judges the name alone: a name with no file behind it is also ready, and HasAsset is the call
// that looks for the file.
bool ResourceComponent::IsAssetReady(const std::string& assetName) const
{
    return AssetPathResolver::IsSafeAssetPath(assetName);
}

// Complete calls this before it touches m_Loaded, so a failed load leaves no reference to unload.
void ResourceComponent::Fail(PendingLoad& load, LoadResourceStatus status, const std::string& message)
{
    Log::Error("load {0} error {1}", load.assetName, message);
    if (load.callbacks.failure) load.callbacks.failure(load.assetName, status, message, load.userData);
}

void ResourceComponent::Complete(PendingLoad& load)
{
    if (!AssetPathResolver::IsSafeAssetPath(load.assetName))
    {
        Fail(load, LoadResourceStatus::NotExist, "asset name is not a safe asset path");
        return;
    }
    Asset* asset = GetLoadedAsset(load.assetName);
    // An asset of another kind was stored without bytes, so a text request for it is refused. The
    // reverse is allowed: a request of another kind receives the text asset already loaded.
    if (asset != nullptr && asset->Kind() != load.kind && load.kind == AssetKind::Text)
    {
        Fail(load, LoadResourceStatus::TypeError, "asset is already loaded as another kind");
        return;
    }
    if (asset == nullptr)
    {
        std::optional<std::filesystem::path> path = m_Resolver.Resolve(load.assetName);
        std::vector<uint8_t> bytes;
        if (load.kind == AssetKind::Text)
        {
            if (!path)
            {
                Fail(load, LoadResourceStatus::NotExist, "asset does not exist");
                return;
            }
            std::optional<std::vector<uint8_t>> read = FileUtility::ReadBytes(*path);
            if (!read)
            {
                Fail(load, LoadResourceStatus::AssetError, "asset can not be read");
                return;
            }
            bytes = std::move(*read);
        }
        // Kinds other than Text succeed even when no file was found; the asset then has an empty
        // path and no bytes.
        auto created = std::make_unique<Asset>(load.assetName, load.kind, path.value_or(std::filesystem::path()),
                                               std::move(bytes));
        // Taken before the move below, which leaves created empty.
        asset = created.get();
        m_Loaded[load.assetName].asset = std::move(created);
    }
    // Counted before the callback runs, so the callback may unload the asset at once; nothing
    // after it reads the asset.
    m_Loaded[load.assetName].references++;
    const float duration = static_cast<float>(m_RealTime - load.requestedAt);
    if (load.callbacks.success) load.callbacks.success(load.assetName, asset, duration, load.userData);
}

void ResourceComponent::Update(float elapsed, float realElapsed)
{
    // Advanced before the early return, so time also passes while no request waits.
    m_RealTime += realElapsed;
    if (m_Pending.empty() && m_Deferred.empty()) return;
    // Swap out first: loads and answers requested by callbacks wait for the next update.
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_Deferred);
    std::vector<PendingLoad> pending;
    pending.swap(m_Pending);
    // Higher priorities run first and equal ones keep their request order: A, B and C with
    // priorities 0, 5 and 0 run as B, A, C.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingLoad& a, const PendingLoad& b) { return a.priority > b.priority; });
    for (PendingLoad& load : pending)
    {
        try
        {
            Complete(load);
        }
        catch (const std::exception& ex)
        {
            // An exception ends only this load and the rest of the batch goes on. A reference
            // counted before a success callback threw stays counted.
            Log::Error("Asset '{0}' callback failed with exception '{1}'.", load.assetName, ex.what());
        }
    }
    for (auto& answer : deferred)
    {
        try
        {
            answer();
        }
        catch (const std::exception& ex)
        {
            Log::Error("Resource callback failed with exception '{0}'.", ex.what());
        }
    }
}

// Waiting requests are dropped without an answer, and assets are let go whatever their reference
// count.
void ResourceComponent::Shutdown()
{
    m_Pending.clear();
    m_Deferred.clear();
    m_Loaded.clear();
}

// ---- version list and hot update ----

std::vector<ResourceComponent::ResourceEntry> ResourceComponent::ReadList(const std::filesystem::path& path,
                                                                          int* internalVersion) const
{
    // -1 tells the caller that no usable version was read, so it is set before anything can fail.
    if (internalVersion != nullptr) *internalVersion = -1;
    std::optional<std::string> text = FileUtility::ReadText(path);
    if (!text) return {};
    return ParseList(*text, path.string(), internalVersion);
}

namespace
{
// A whole number in the range of int; anything else makes the list broken.
int IntField(const nlohmann::json& object, const char* key, int fallback)
{
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (found->is_number_unsigned() && found->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX))
        return static_cast<int>(found->get<uint64_t>());
    // is_number_integer is also true for unsigned values, so they are excluded here:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test.
    if (found->is_number_integer() && !found->is_number_unsigned() && found->get<int64_t>() >= INT32_MIN &&
        found->get<int64_t>() <= INT32_MAX)
        return static_cast<int>(found->get<int64_t>());
    // ParseList catches this and discards the whole list, not just the one entry.
    throw std::runtime_error(std::string("\"") + key + "\" is not a whole number of 32 bits");
}
} // namespace

std::vector<ResourceComponent::ResourceEntry>
ResourceComponent::ParseList(std::string_view text, const std::string& source, int* internalVersion)
{
    if (internalVersion != nullptr) *internalVersion = -1;
    std::vector<ResourceEntry> entries;
    try
    {
        // With exceptions switched off, a syntax error yields a discarded value, which is not an
        // object and so takes the same path as a document of the wrong shape.
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object())
        {
            Log::Error("Resource list '{0}' is broken.", source);
            return entries;
        }
        const int version = IntField(document, "InternalResourceVersion", -1);
        const auto resources = document.find("Resources");
        if (resources != document.end() && resources->is_array())
            for (const nlohmann::json& item : *resources)
            {
                // An item without a usable name is skipped, whereas a bad number in a named item
                // breaks the whole list.
                if (!item.is_object() || !item.contains("Name") || !item["Name"].is_string()) continue;
                ResourceEntry entry;
                entry.name = item["Name"].get<std::string>();
                entry.length = IntField(item, "Length", 0);
                // a CRC-32 may be written unsigned: its bits are the signed value
                const auto hash = item.find("HashCode");
                // For example, 4294967295 is stored as -1, the same value a list gets by writing
                // -1.
                if (hash != item.end() && hash->is_number_unsigned() && hash->get<uint64_t>() <= UINT32_MAX)
                    entry.hashCode = static_cast<int32_t>(static_cast<uint32_t>(hash->get<uint64_t>()));
                else
                    entry.hashCode = IntField(item, "HashCode", 0);
                // Without a compressed length the plain length stands in, so the download total
                // still counts the entry.
                entry.compressedLength = IntField(item, "CompressedLength", entry.length);
                // Resource names come from downloaded data: keep them under the folders.
                if (!AssetPathResolver::IsSafeAssetPath(entry.name)) continue;
                entries.push_back(std::move(entry));
            }
        // Reported only after every entry has parsed, so a list that breaks halfway leaves -1 and
        // VersionListEntries can fall back.
        if (internalVersion != nullptr) *internalVersion = version;
        return entries;
    }
    catch (const std::exception& ex)
    {
        // Lists may come from a download: a field of the wrong type is a broken list.
        Log::Error("Resource list '{0}' is broken: {1}", source, LogText(ex.what()));
        return {};
    }
}

std::vector<ResourceComponent::ResourceEntry> ResourceComponent::VersionListEntries() const
{
    int version = -1;
    std::vector<ResourceEntry> entries = ReadList(m_ReadWritePath / VersionListFileName, &version);
    // A read-write list that is missing, broken or without a version gives way to the read-only
    // one.
    if (version < 0) entries = ReadList(m_ReadOnlyPath / VersionListFileName, &version);
    return entries;
}

bool ResourceComponent::IsIntact(const std::filesystem::path& file, const ResourceEntry& entry)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // On an error file_size returns the largest value, which the cast turns into -1. A listed
    // length of -1 would match that, so ec is tested after the call as well.
    if (static_cast<int64_t>(std::filesystem::file_size(file, ec)) != entry.length || ec) return false;
    // Files in the read-write folder may have been downloaded: the list's hash is their
    // only integrity check, so it is compared whenever the list gives one.
    if (entry.hashCode == 0) return true;
    std::optional<uint32_t> crc = FileCrc32(file);
    // Without a checksum the file counts as not intact. The cast gives the signed form that
    // ParseList stores.
    return crc && static_cast<int32_t>(*crc) == entry.hashCode;
}

bool ResourceComponent::IsPresent(const ResourceEntry& entry) const
{
    // With an empty folder path the entry name would be looked up relative to the working
    // directory, so that case is left out.
    if (!m_ReadWritePath.empty() && IsIntact(m_ReadWritePath / entry.name, entry)) return true;
    return m_Resolver.Exists(entry.name); // shipped with the package
}

// Only the read-write list is consulted, and only equality counts as updated: local version 7
// against latest 5 also needs an update. The local version is remembered in both cases, but stays
// as it was when no list could be read.
CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion)
{
    int version = -1;
    ReadList(m_ReadWritePath / VersionListFileName, &version);
    if (version >= 0)
    {
        m_InternalResourceVersion = version;
        if (version == latestInternalResourceVersion) return CheckVersionListResult::Updated;
    }
    return CheckVersionListResult::NeedUpdate;
}

void ResourceComponent::UpdateVersionList(int versionListLength, int versionListHashCode,
                                          int versionListCompressedLength, int versionListCompressedHashCode,
                                          UpdateVersionListCallbacks callbacks)
{
    // Built at the time of the call, so a prefix changed before the answer does not alter the
    // reported URI.
    const std::string uri = m_UpdatePrefixUri + "/" + VersionListFileName;
    m_Deferred.push_back(
        [callbacks = std::move(callbacks), uri]
        {
            if (callbacks.failure) callbacks.failure(uri, "remote resource downloads are switched off");
        });
}

// Takes at least two updates: one checks the files and fires the events, a later one calls
// complete. The list is read when the check runs; without a list there are no entries, and the
// result is true.
void ResourceComponent::VerifyResources(std::function<void(bool result)> complete)
{
    m_Deferred.push_back(
        [this, complete = std::move(complete)]
        {
            std::vector<ResourceEntry> local = ReadList(m_ReadWritePath / LocalResourceListFileName, nullptr);
            int64_t totalLength = 0;
            for (const ResourceEntry& entry : local)
                totalLength += entry.length;
            m_Events.Fire(this, ResourceVerifyStartEventArgs::Create(static_cast<int>(local.size()), totalLength));
            bool result = true;
            for (const ResourceEntry& entry : local)
            {
                if (IsIntact(m_ReadWritePath / entry.name, entry))
                    m_Events.Fire(this, ResourceVerifySuccessEventArgs::Create(entry.name, entry.length));
                else
                {
                    // One damaged file settles the result, but the loop goes on so that each entry
                    // gets its own event.
                    result = false;
                    m_Events.Fire(this, ResourceVerifyFailureEventArgs::Create(entry.name));
                }
            }
            // Completion follows the events, which the event pool dispatches first next frame.
            m_Deferred.push_back(
                [complete, result]
                {
                    if (complete) complete(result);
                });
        });
}

void ResourceComponent::CheckResources(bool ignoreOtherVariant,
                                       std::function<void(int, int, int, int64_t, int64_t)> complete)
{
    m_Deferred.push_back(
        [this, complete = std::move(complete)]
        {
            int updateCount = 0;
            int64_t length = 0;
            int64_t compressedLength = 0;
            for (const ResourceEntry& entry : VersionListEntries())
            {
                if (IsPresent(entry)) continue;
                updateCount++;
                length += entry.length;
                compressedLength += entry.compressedLength;
            }
            // Two missing entries of lengths 100 and 50, the first compressed to 60 and the second
            // without a compressed length, give 2, 150 and 110.
            if (complete) complete(0, 0, updateCount, length, compressedLength);
        });
}

void ResourceComponent::UpdateResources(std::function<void(bool hasErrors)> complete)
{
    CHECK_OR_RETURN_VOID(!m_Updating, "Resources are already updating.");
    // Set at the call and not in the deferred step, so a second request in the same frame is
    // already refused.
    m_Updating = true;
    m_Deferred.push_back(
        [this, complete = std::move(complete)]
        {
            bool hasErrors = false;
            for (const ResourceEntry& entry : VersionListEntries())
            {
                if (IsPresent(entry)) continue;
                // No content server: every attempt of a missing resource fails at once.
                const std::string uri = m_UpdatePrefixUri + "/" + entry.name;
                // The start event carries the attempts already failed and the failure event
                // includes the current one: with a limit of 3, starts report 0, 1, 2 and failures
                // 1, 2, 3.
                for (int retry = 1; retry <= DownloadRetryCount; ++retry)
                {
                    m_Events.Fire(this, ResourceUpdateStartEventArgs::Create(entry.name, uri, 0, entry.compressedLength,
                                                                             retry - 1));
                    m_Events.Fire(this,
                                  ResourceUpdateFailureEventArgs::Create(entry.name, uri, retry, DownloadRetryCount,
                                                                         "remote resource downloads are switched off"));
                }
                hasErrors = true;
            }
            // Cleared before completion is queued, so complete may itself call UpdateResources
            // again.
            m_Updating = false;
            // Fired whether or not resources failed; the overall outcome reaches the caller
            // through hasErrors, one update later.
            m_Events.Fire(this, ResourceUpdateAllCompleteEventArgs::Create());
            m_Deferred.push_back(
                [complete, hasErrors]
                {
                    if (complete) complete(hasErrors);
                });
        });
}
} // namespace Platform
