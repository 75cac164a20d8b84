#pragma once
// Resources: resource mode, variant, versions, asynchronous asset loads, and the
// version-list / verify / check / update operations of hot update.
//
// Loads never complete inside the call: every load requested before a resources
// update completes in it (higher priority first, then request order); loads requested
// by callbacks during that update complete in the next one. A failure is logged
// "load {0} error {1}" and the failure callback runs.
//
// Every asset path is confined under the content roots by the engine's resolver.
// The local package stands in for the content server: remote downloads are switched
// off, so the update chain compares the version list with the files on the device.

#include "platform/engine/Folders.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class EventComponent;

class ResourceComponent final : public FrameworkComponent
{
public:
    // File names of the version list and of the local resource list.
    static constexpr const char* VersionListFileName = "GameResourceVersion.json";
    static constexpr const char* LocalResourceListFileName = "GameResourceList.json";
    static constexpr int DownloadRetryCount = 3;

    explicit ResourceComponent(EventComponent& events);
    ~ResourceComponent() override;

    // Set-up by the framework root.
    void SetResolver(AssetPathResolver resolver) { m_Resolver = std::move(resolver); }
    const AssetPathResolver& Resolver() const { return m_Resolver; }
    void SetReadOnlyPath(std::filesystem::path path) { m_ReadOnlyPath = std::move(path); }
    void SetReadWritePath(std::filesystem::path path) { m_ReadWritePath = std::move(path); }
    const std::filesystem::path& ReadOnlyPath() const { return m_ReadOnlyPath; }
    const std::filesystem::path& ReadWritePath() const { return m_ReadWritePath; }

    ResourceMode Mode() const { return m_Mode; }
    void SetResourceMode(ResourceMode mode) { m_Mode = mode; }
    const std::string& CurrentVariant() const { return m_Variant; }
    void SetCurrentVariant(std::string variant) { m_Variant = std::move(variant); }
    const std::string& ApplicableGameVersion() const { return m_ApplicableGameVersion; }
    int InternalResourceVersion() const { return m_InternalResourceVersion; }
    const std::string& GameVersion() const { return m_GameVersion; }
    int InternalGameVersion() const { return m_InternalGameVersion; }
    void SetGameVersion(std::string version, int internalGameVersion)
    {
        m_GameVersion = std::move(version);
        m_InternalGameVersion = internalGameVersion;
    }
    const std::string& UpdatePrefixUri() const { return m_UpdatePrefixUri; }
    void SetUpdatePrefixUri(std::string uri) { m_UpdatePrefixUri = std::move(uri); }

    // Package mode start-up; the callback runs in the next resources update.
    void InitResources(std::function<void()> callback);

    // Loads one asset; see the header comment for timing.
    void LoadAsset(const std::string& assetName, int priority, AssetKind kind, LoadAssetCallbacks callbacks,
                   UserData userData = nullptr);
    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, UserData userData = nullptr)
    {
        LoadAsset(assetName, 0, AssetKind::Auto, std::move(callbacks), userData);
    }
    void LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks,
                   UserData userData = nullptr)
    {
        LoadAsset(assetName, priority, AssetKind::Auto, std::move(callbacks), userData);
    }
    // Releases one load of the asset; the asset is freed with its last load.
    void UnloadAsset(const Asset* asset);
    void UnloadAsset(const std::string& assetName);
    // A loaded asset (after a completed load, before its last unload), or null.
    Asset* GetLoadedAsset(const std::string& assetName) const;
    int LoadedAssetCount() const { return static_cast<int>(m_Loaded.size()); }
    int LoadingAssetCount() const { return static_cast<int>(m_Pending.size()); }

    HasAssetResult HasAsset(const std::string& assetName) const;
    // Every safe asset path counts as present locally: shipped or drawn as a placeholder.
    bool IsAssetReady(const std::string& assetName) const;
    // "Auto" kind of a path: text for text-like extensions, object otherwise.
    static AssetKind KindOf(std::string_view assetName);

    // Version list and hot update (answers in the next resources update, through the
    // callbacks and the resource events of the event pool).
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListCompressedLength,
                           int versionListCompressedHashCode, UpdateVersionListCallbacks callbacks);
    void VerifyResources(std::function<void(bool result)> complete);
    void CheckResources(bool ignoreOtherVariant,
                        std::function<void(int movedCount, int removedCount, int updateCount, int64_t updateTotalLength,
                                           int64_t updateTotalCompressedLength)>
                            complete);
    void UpdateResources(std::function<void(bool hasErrors)> complete);
    bool IsUpdating() const { return m_Updating; }

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    struct ResourceEntry
    {
        std::string name;
        int length = 0;
        int hashCode = 0; // CRC-32 of the file as a signed 32-bit value; 0 when not given
        int compressedLength = 0;
    };
    // A version list or a local resource list (downloaded data): its entries with safe names,
    // and its "InternalResourceVersion" (-1 when absent). A list that is not a JSON object, or
    // whose fields have the wrong type or a number out of range, is broken: logged under
    // `source`, no entries and version -1.
    static std::vector<ResourceEntry> ParseList(std::string_view text, const std::string& source, int* internalVersion);

private:
    struct PendingLoad
    {
        std::string assetName;
        int priority = 0;
        int64_t sequence = 0;
        AssetKind kind = AssetKind::Auto;
        LoadAssetCallbacks callbacks;
        UserData userData = nullptr;
        double requestedAt = 0.0;
    };
    struct LoadedAsset
    {
        std::unique_ptr<Asset> asset;
        int references = 0;
    };
    void Complete(PendingLoad& load);
    void Fail(PendingLoad& load, LoadResourceStatus status, const std::string& message);
    std::vector<ResourceEntry> ReadList(const std::filesystem::path& path, int* internalVersion) const;
    std::vector<ResourceEntry> VersionListEntries() const;
    bool IsPresent(const ResourceEntry& entry) const;
    static bool IsIntact(const std::filesystem::path& file, const ResourceEntry& entry);

    EventComponent& m_Events; // the framework root creates the event pool first
    AssetPathResolver m_Resolver;
    std::filesystem::path m_ReadOnlyPath;
    std::filesystem::path m_ReadWritePath;
    ResourceMode m_Mode = ResourceMode::Package;
    std::string m_Variant;
    std::string m_ApplicableGameVersion;
    int m_InternalResourceVersion = 0;
    std::string m_GameVersion = "1.0.0";
    int m_InternalGameVersion = 0;
    std::string m_UpdatePrefixUri;

    std::vector<PendingLoad> m_Pending;
    std::map<std::string, LoadedAsset> m_Loaded;
    std::vector<std::function<void()>> m_Deferred; // answers of the next update
    int64_t m_NextSequence = 0;
    double m_RealTime = 0.0;
    bool m_Updating = false;
};
} // namespace Platform
