/*
 * Declares tasks that each do one step and processors that own them as members and set their
 * order. A task is prepared, started and cleaned up through the protected overrides, and may watch
 * its own time in Update. The processors link and start their tasks by address, so a processor has
 * to stay in place while it is in use. Where the tasks read and write comes from
 * HotUpdateEnvironment, which is to be installed before the first processor runs.
 */
#pragma once
// The hot-update task graphs: the remote check (version description, version list), the
// local check (verify and compare resources) and the background download. The remote
// version request is switched off: the version description always comes from the device.

#include "frame/task/Processor.h"
#include "frame/task/Task.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
#define HOT_UPDATE_ENVIRONMENT(X)                                                                                      \
    /* The built-in app configuration as pretty-printed JSON; empty when not available. */                             \
    X(builtinAppConfigJson, std::string())                                                                             \
    /* ConditionMgr.CheckTableDataCondition of a condition-list row. */                                                \
    X(checkTableDataCondition, bool(int row))
// Where the tasks read and write, and what they compare with; the app root fills it.
struct HotUpdateEnvironment
{
    // An empty path here or below means the engine's own folder is used.
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    SEAM_TABLE(HotUpdateEnvironment, HOT_UPDATE_ENVIRONMENT)

    static void Install(HotUpdateEnvironment environment);
    // The reference stays valid, but a later Install changes what it shows.
    static const HotUpdateEnvironment& Current();
};

// The content of version.json; the JSON members have the same names as the fields.
struct VersionInfo
{
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    // May contain backslashes; CheckVersionTask turns them into slashes before use.
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    // Hash codes keep their 32-bit pattern in a signed int, so 4294967295 in the file is -1 here.
    int VersionListHashCode = 0;
    int VersionListCompressedLength = 0;
    int VersionListCompressedHashCode = 0;

    // None when the text is not a version description (no log) or a number in it does not
    // fit its field (logged as an error).
    static std::optional<VersionInfo> Parse(std::string_view text);
};

// Picks the version description and decides whether the version list is out of date. It also drops
// persistent version files left by another built-in configuration.
class CheckVersionTask final : public Task
{
public:
    // The same file name is used in the persistent and the streaming folder.
    static constexpr const char* m_VersionName = "version.json";
    // The same limit at which Update falls back on the local check, so the two values belong
    // together.
    int64_t TimeoutInMs() const override { return 5000; }
    void Update() override;

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    void LocalCheck();
    bool m_NeedUpdateVersion = false;
    // Empty until LocalCheck has parsed a description; reset at each start, so every run reads the
    // files again.
    std::optional<VersionInfo> m_VersionInfo;
    int m_SerialId = 0;
};

// Copies the packaged version list to the read-write folder if none is there.
class UpdateVersionTask final : public Task
{
public:
    int64_t TimeoutInMs() const override { return 5000; }
    void Update() override;

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    void PackageCopy();
    bool m_UpdateVersionComplete = false;
    bool _isUpdateVersionListCanceled = false;
};

// Has the resource component verify the local files. It waits for the component's callback without
// a limit of its own, and bad files don't make it fail.
class VerifyResourcesTask final : public Task
{
public:
    int64_t TimeoutInMs() const override { return kNoTimeLimitMs; }

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    void OnVerifyStart(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnVerifySuccess(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnVerifyFailure(Platform::EventSender, const Platform::EventArgsBase& e);
    bool m_VerifyResourcesComplete = false;
    // True between OnPrepare and OnCleanup, while the handlers are attached.
    bool m_Subscribed = false;
};

// Finds out how many resources need an update and how many compressed bytes that takes, and leaves
// both in the data nodes for UpdateResourcesTask.
class CheckResourcesTask final : public Task
{
public:
    int64_t TimeoutInMs() const override { return kNoTimeLimitMs; }

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    bool m_CheckResourcesComplete = false;
    bool m_NeedUpdateResources = false;
    int m_UpdateResourceCount = 0;
    int64_t m_UpdateResourceTotalCompressedLength = 0;
};

// Downloads the outdated resources and turns the events of each one into a total progress for
// UpdateManager.
class UpdateResourcesTask final : public Task
{
public:
    int64_t TimeoutInMs() const override { return kNoTimeLimitMs; }

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    // Bytes received so far for one resource; names are unique within m_UpdateLengthData.
    struct UpdateLengthData
    {
        std::string m_Name;
        int Length = 0;
    };
    UpdateLengthData* Find(const std::string& name);
    void RefreshProgress();
    void OnUpdateStart(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnUpdateChanged(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnUpdateSuccess(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnUpdateFailure(Platform::EventSender, const Platform::EventArgsBase& e);

    bool m_UpdateResourcesComplete = false;
    int m_UpdateCount = 0;
    // Compressed bytes of the whole download as the resource check reported them; with 0 no
    // progress is computed.
    int64_t m_UpdateTotalCompressedLength = 0;
    int m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    bool m_Subscribed = false;
};

class CheckRemoteProcessor final : public Processor
{
protected:
    void OnInit() override;
    void OnCleanup() override {}
    void OnComplete(TaskResult, const std::string&) override {}

private:
    CheckVersionTask m_CheckVersion;
    UpdateVersionTask m_UpdateVersion;
};

// Verifies first and then compares.
class CheckLocalProcessor final : public Processor
{
public:
    // A limit for the processor as a whole, as its two tasks set none of their own.
    int64_t TimeoutInMs() const override { return 15000; }

protected:
    void OnInit() override;
    void OnCleanup() override {}
    void OnComplete(TaskResult, const std::string&) override {}

private:
    VerifyResourcesTask m_Verify;
    CheckResourcesTask m_Check;
};

// Holds the download as its single task and can be initialised again after a failure.
class UpdateProcessor final : public Processor
{
public:
    int64_t TimeoutInMs() const override { return kNoTimeLimitMs; }

protected:
    void OnInit() override;
    void OnCleanup() override {}
    void OnComplete(TaskResult, const std::string&) override {}

private:
    UpdateResourcesTask _updateResourcesTask;
};
} // namespace Orvik
