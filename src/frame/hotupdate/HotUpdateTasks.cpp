/*
 * Brings the game's resources up to date: it settles a version description, puts the packaged
 * version list in place, verifies and compares resources, then downloads what is outdated. Each
 * processor starts its first task, and WhenAll puts a second one after it; a task ends by calling
 * Complete. Results travel through the data node component, so the resource check has to write its
 * values before the download task reads them. AppConfig.json in the persistent folder serves as a
 * stamp: CheckVersionTask compares it with the built-in configuration, and CheckResourcesTask
 * writes it once the resource check has reported.
 */
#include "frame/hotupdate/HotUpdateTasks.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/time/RealClock.h"
#include "frame/util/LocalCacheUtility.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataNodeComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/ResourceEvents.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik
{
namespace fs = std::filesystem;

namespace
{
// The one copy of the environment, used by the tasks here and, through Current, by UpdateManager.
// Until Install runs its paths are empty, so the folder functions below turn to the engine.
HotUpdateEnvironment g_Env;

double Now()
{
    return RealClock::SecondsSinceStart();
}

// The engine's folders unless the environment names others (tests).
std::filesystem::path PersistentFolder()
{
    if (!g_Env.persistentDataPath.empty()) return g_Env.persistentDataPath;
    // With neither an override nor an engine the result is an empty path, and PersistentFile then
    // yields a bare file name, which is relative to the working directory.
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine ? engine->GetFolders().persistentData : std::filesystem::path();
}

std::filesystem::path StreamingFolder()
{
    if (!g_Env.streamingAssetsPath.empty()) return g_Env.streamingAssetsPath;
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine ? engine->GetFolders().streamingAssets : std::filesystem::path();
}

std::string PersistentFile(const char* name)
{
    return (PersistentFolder() / name).string();
}

// For work that can't go on without the component. LocalCheck and PackageCopy call it inside their
// try blocks, so its exception becomes a failed task with this message.
Platform::ResourceComponent& Resource()
{
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr) throw std::runtime_error("no resource component");
    return *resource;
}

// May be null, unlike Resource(); callers test the result and go on without publishing or reading
// values.
Platform::DataNodeComponent* Nodes()
{
    return Framework::HasDataNode();
}

// The error code overload doesn't throw for a file system error, and the code is dropped: a
// missing file, or one that can't be removed, doesn't stop the version check.
void DeleteIfPresent(const fs::path& path)
{
    std::error_code ec;
    fs::remove(path, ec);
}
} // namespace

void HotUpdateEnvironment::Install(HotUpdateEnvironment environment)
{
    g_Env = std::move(environment);
    // The lambda captures nothing and reads g_Env when called, so it gives the environment of the
    // latest Install, not a copy from the time of registration.
    Platform::SeamAudit::RegisterTable([]() -> const HotUpdateEnvironment& { return g_Env; });
}
const HotUpdateEnvironment& HotUpdateEnvironment::Current()
{
    return g_Env;
}

namespace
{
// An integer member (0 when missing). A number that does not fit is refused with a logged
// error instead of being converted: a float past the range has no int value at all. Hash
// codes may also be written as their unsigned 32-bit pattern.
bool ReadVersionNumber(const nlohmann::json& j, const char* key, bool hashCode, int& out)
{
    const auto it = j.find(key);
    // A missing member is a success with 0, so even an empty JSON object gives a version
    // description, made of defaults.
    if (it == j.end())
    {
        out = 0;
        return true;
    }
    const nlohmann::json& v = *it;
    const int64_t low = std::numeric_limits<int32_t>::min();
    // Hash codes may go up to 4294967295, which the casts below turn into the int with the same 32
    // bits, here -1. Other members stop at 2147483647, so a length can't turn negative by
    // wrapping.
    const int64_t high = hashCode ? std::numeric_limits<uint32_t>::max() : std::numeric_limits<int32_t>::max();
    bool inRange = true;
    // This test has to come first: the library's is_number_integer is also true for unsigned
    // values, and one above the int64 range would wrap when read as int64_t.
    if (v.is_number_unsigned())
    {
        const uint64_t u = v.get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(high);
        if (inRange) out = static_cast<int>(static_cast<uint32_t>(u));
    }
    else if (v.is_number_integer())
    {
        const int64_t i = v.get<int64_t>();
        inRange = i >= low && i <= high;
        if (inRange) out = static_cast<int>(static_cast<uint32_t>(i));
    }
    else if (v.is_number_float())
    {
        // Truncated toward zero, as before; only values whose truncation fits are taken.
        const double d = v.get<double>();
        // The limits are exclusive and one wider than the range because the fraction is cut off:
        // 2147483647.9 becomes 2147483647 and is taken, while 2147483648.0 is refused.
        inRange = d > static_cast<double>(low) - 1.0 && d < static_cast<double>(high) + 1.0;
        // The step through int64_t is needed for negative values, since converting a negative
        // double such as -5.0 straight to uint32_t is undefined.
        if (inRange) out = static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(d)));
    }
    else
    {
        out = v.get<int>(); // booleans read as 0 or 1; any other kind throws
    }
    if (!inRange) Platform::Log::Error("Version description member '{0}' is out of range: {1}.", key, v.dump());
    // On a refusal out keeps its earlier value, so callers must look at the result before they use
    // it.
    return inRange;
}
} // namespace

std::optional<VersionInfo> VersionInfo::Parse(std::string_view text)
{
    try
    {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return std::nullopt;
        VersionInfo v;
        // A missing member takes the default given here, but one of the wrong type, such as a
        // number for LatestGameVersion, throws and so rejects the whole text.
        v.ForceUpdateGame = j.value("ForceUpdateGame", false);
        v.LatestGameVersion = j.value("LatestGameVersion", std::string());
        v.UpdatePrefixUri = j.value("UpdatePrefixUri", std::string());
        // The chain stops at the first number that doesn't fit, so one error is logged even if
        // several are out of range.
        const bool numbersFit =
            ReadVersionNumber(j, "InternalGameVersion", false, v.InternalGameVersion) &&
            ReadVersionNumber(j, "InternalResourceVersion", false, v.InternalResourceVersion) &&
            ReadVersionNumber(j, "VersionListLength", false, v.VersionListLength) &&
            ReadVersionNumber(j, "VersionListHashCode", true, v.VersionListHashCode) &&
            ReadVersionNumber(j, "VersionListCompressedLength", false, v.VersionListCompressedLength) &&
            ReadVersionNumber(j, "VersionListCompressedHashCode", true, v.VersionListCompressedHashCode);
        if (!numbersFit) return std::nullopt;
        return v;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

// --- CheckVersionTask ---

void CheckVersionTask::OnPrepare()
{
    // The flag true marks the start of the step and false in OnCleanup its end, so both calls have
    // to carry the same step name.
    Analytics::TrackUpdateResources("remote_check_version", true, 0);
    Platform::Log::Info("Update: CheckVersionTask Start {0}", Now());
}

void CheckVersionTask::OnStart()
{
    m_NeedUpdateVersion = false;
    m_VersionInfo.reset();
    // The remote version request is switched off: the device's description is used.
    LocalCheck();
}

// Falls back on the local check if the task is still open after 5000 ms. The guard keeps a
// finished or cleaned-up task from running the check and completing again on later ticks.
void CheckVersionTask::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (ElapsedMilliseconds() >= 5000)
    {
        m_SerialId = 0;
        LocalCheck();
    }
}

// Tries version.json in the persistent folder first and the one in the streaming folder second,
// then hands the outcome to the resource component and the data nodes. A persistent copy that
// doesn't parse is logged but isn't fatal, since the streaming one can take its place. Exceptions
// on the way end the task as failed, with their text in the message.
void CheckVersionTask::LocalCheck()
{
    try
    {
        const std::string appConfigPath = PersistentFile("AppConfig.json");
        // True only if the stamp in the persistent folder matches the built-in configuration. A
        // missing, unparsable or different stamp leaves it false, and so does an empty built-in
        // text.
        bool keep = false;
        if (const auto cached = LocalCacheUtility::Load(appConfigPath))
        {
            const std::string builtin = SEAM(g_Env, builtinAppConfigJson).Or(std::string());
            try
            {
                // Parsed values are compared, not text, so other spacing or another order of
                // object members still counts as equal.
                keep = !builtin.empty() && nlohmann::json::parse(*cached) == nlohmann::json::parse(builtin);
            }
            catch (const std::exception&)
            {
                keep = false;
            }
            if (!keep) LocalCacheUtility::Delete(appConfigPath);
        }
        if (!keep)
        {
            // These files go with the old stamp. Left in place, the old version.json would be
            // preferred to the streaming one below, and PackageCopy, which copies only where no
            // version list exists, would keep the old list.
            DeleteIfPresent(PersistentFolder() / m_VersionName);
            const fs::path rw = Resource().ReadWritePath();
            if (!rw.empty())
            {
                DeleteIfPresent(rw / Platform::ResourceComponent::VersionListFileName);
                DeleteIfPresent(rw / Platform::ResourceComponent::LocalResourceListFileName);
            }
        }
        if (!m_VersionInfo)
        {
            if (const auto text = LocalCacheUtility::Load(PersistentFile(m_VersionName)))
            {
                m_VersionInfo = VersionInfo::Parse(*text);
                if (!m_VersionInfo) Platform::Log::Error("Parse VersionInfo PersistentDataPath failure.");
            }
        }
        if (!m_VersionInfo)
        {
            if (const auto text = LocalCacheUtility::Load((StreamingFolder() / m_VersionName).string()))
            {
                m_VersionInfo = VersionInfo::Parse(*text);
                // The text is saved as it was read, so the next run finds it in the persistent
                // folder, provided the stamp matches by then.
                if (m_VersionInfo) LocalCacheUtility::Save(PersistentFile(m_VersionName), *text);
            }
        }
        if (!m_VersionInfo)
        {
            Platform::Log::Error("Parse VersionInfo StreamingAssets failure.");
            Complete(TaskResult::Fail, "Parse VersionInfo failure.");
            return;
        }
        Platform::ResourceComponent& resource = Resource();
        Platform::Log::Info("Latest game version is '{0} ({1})', local game version is '{2} ({3})'.",
                            m_VersionInfo->LatestGameVersion, m_VersionInfo->InternalGameVersion,
                            resource.GameVersion(), resource.InternalGameVersion());
        std::string prefix = m_VersionInfo->UpdatePrefixUri;
        std::replace(prefix.begin(), prefix.end(), '\\', '/');
        resource.SetUpdatePrefixUri(prefix);
        // Only the internal resource version decides whether the version list needs an update; the
        // game versions above are just logged.
        m_NeedUpdateVersion = resource.CheckVersionList(m_VersionInfo->InternalResourceVersion) ==
                              Platform::CheckVersionListResult::NeedUpdate;
        if (Platform::DataNodeComponent* nodes = Nodes())
        {
            nodes->SetBool("NeedUpdateVersion", m_NeedUpdateVersion);
            // The lengths and hash codes are written only when an update is needed. A reader has
            // to test NeedUpdateVersion first, because otherwise the nodes may be unset or hold
            // values of an earlier check.
            if (m_NeedUpdateVersion)
            {
                nodes->SetInt("VersionListLength", m_VersionInfo->VersionListLength);
                nodes->SetInt("VersionListHashCode", m_VersionInfo->VersionListHashCode);
                nodes->SetInt("VersionListCompressedLength", m_VersionInfo->VersionListCompressedLength);
                nodes->SetInt("VersionListCompressedHashCode", m_VersionInfo->VersionListCompressedHashCode);
            }
        }
        Complete(TaskResult::Success, "");
    }
    catch (const std::exception& e)
    {
        Complete(TaskResult::Fail, std::string("CheckVersionTask failed ") + e.what());
    }
}

void CheckVersionTask::OnCleanup()
{
    m_SerialId = 0;
    Analytics::TrackUpdateResources("remote_check_version", false, 0);
    Platform::Log::Info("Update: CheckVersionTask End {0}", Now());
}

// --- UpdateVersionTask ---

void UpdateVersionTask::OnPrepare()
{
    Analytics::TrackUpdateResources("remote_update_version", true, 0);
    Platform::Log::Info("Update: UpdateVersionTask Start {0}", Now());
}

void UpdateVersionTask::OnStart()
{
    m_UpdateVersionComplete = false;
    _isUpdateVersionListCanceled = false;
    PackageCopy();
}

// Repeats the copy if the task is still open after 5000 ms, which does no harm to a list already
// there: PackageCopy leaves it alone.
void UpdateVersionTask::Update()
{
    if (IsCleanup || IsCompleted) return;
    if (ElapsedMilliseconds() >= 5000)
    {
        _isUpdateVersionListCanceled = true;
        PackageCopy();
    }
}

// Gives the read-write folder a version list when it has none, for instance after LocalCheck
// deleted it. With nothing to copy the task still succeeds; only a failed read or write, or a
// missing resource component, makes it fail.
void UpdateVersionTask::PackageCopy()
{
    try
    {
        Platform::ResourceComponent& resource = Resource();
        const fs::path rw = resource.ReadWritePath();
        const fs::path ro = resource.ReadOnlyPath();
        const char* name = Platform::ResourceComponent::VersionListFileName;
        std::error_code ec;
        // The paths are tested for empty first, since an empty folder joined with the name would
        // point into the working directory. An existing list in the read-write folder is never
        // overwritten, as it may be newer than the packaged one. With ec, exists reports an error
        // as false instead of throwing.
        if (!rw.empty() && !ro.empty() && !fs::exists(rw / name, ec) && fs::exists(ro / name, ec))
        {
            std::string bytes, why;
            if (!Platform::ReadWholeFile(ro / name, bytes))
                throw std::runtime_error("cannot read " + (ro / name).string());
            if (!Platform::WriteFileAtomic(rw / name, bytes, &why)) throw std::runtime_error(why);
        }
        m_UpdateVersionComplete = true;
        Complete(TaskResult::Success, "");
    }
    catch (const std::exception& e)
    {
        Complete(TaskResult::Fail, std::string("UpdateVersionTask failed ") + e.what());
    }
}

void UpdateVersionTask::OnCleanup()
{
    Analytics::TrackUpdateResources("remote_update_version", false, 0);
    Platform::Log::Info("Update: UpdateVersionTask End {0}", Now());
}

// --- VerifyResourcesTask ---

void VerifyResourcesTask::OnPrepare()
{
    // The handlers are attached here, before OnStart, so events raised while VerifyResources is
    // still being called reach them too.
    Platform::EventComponent& events = Framework::Event();
    events.Subscribe(Platform::ResourceVerifyStartEventArgs::EventId, this, &VerifyResourcesTask::OnVerifyStart);
    events.Subscribe(Platform::ResourceVerifySuccessEventArgs::EventId, this, &VerifyResourcesTask::OnVerifySuccess);
    events.Subscribe(Platform::ResourceVerifyFailureEventArgs::EventId, this, &VerifyResourcesTask::OnVerifyFailure);
    m_Subscribed = true;
    Analytics::TrackUpdateResources("local_verify_resources", true, 0);
    Platform::Log::Info("Update: VerifyResourcesTask Start {0}", Now());
}

void VerifyResourcesTask::OnStart()
{
    m_VerifyResourcesComplete = false;
    // The callback holds a bare this pointer, so the task has to stay alive until the resource
    // component has reported.
    Resource().VerifyResources(
        [this](bool result)
        {
            m_VerifyResourcesComplete = true;
            Platform::Log::Info("Verify resources complete, result is '{0}'.", result ? "True" : "False");
            // The task succeeds whatever result says: a failed verification is only logged, and
            // the resource check that follows goes ahead.
            Complete(TaskResult::Success, "");
        });
}

void VerifyResourcesTask::OnVerifyStart(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // The cast relies on the subscription in OnPrepare, which ties this handler to the one event
    // id whose arguments have this type. The other handlers rest on the same pairing.
    const auto& e = static_cast<const Platform::ResourceVerifyStartEventArgs&>(base);
    Platform::Log::Info("Start verify resources, verify resource count '{0}', verify resource total length '{1}'.",
                        e.Count, e.TotalLength);
}

void VerifyResourcesTask::OnVerifySuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    Platform::Log::Info("Verify resource '{0}' success.",
                        static_cast<const Platform::ResourceVerifySuccessEventArgs&>(base).Name);
}

void VerifyResourcesTask::OnVerifyFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    Platform::Log::Warning("Verify resource '{0}' failure.",
                           static_cast<const Platform::ResourceVerifyFailureEventArgs&>(base).Name);
}

void VerifyResourcesTask::OnCleanup()
{
    // The flag makes the removal happen once for each OnPrepare, even if cleanup is called twice
    // or without a preparation.
    if (m_Subscribed)
    {
        // HasEvent may give null, unlike the reference used in OnPrepare, so cleanup also works
        // when the event component is gone.
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(Platform::ResourceVerifyStartEventArgs::EventId, this,
                                &VerifyResourcesTask::OnVerifyStart);
            events->Unsubscribe(Platform::ResourceVerifySuccessEventArgs::EventId, this,
                                &VerifyResourcesTask::OnVerifySuccess);
            events->Unsubscribe(Platform::ResourceVerifyFailureEventArgs::EventId, this,
                                &VerifyResourcesTask::OnVerifyFailure);
        }
        m_Subscribed = false;
    }
    Analytics::TrackUpdateResources("local_verify_resources", false, 0);
    Platform::Log::Info("Update: VerifyResourcesTask End {0}", Now());
}

// --- CheckResourcesTask ---

void CheckResourcesTask::OnPrepare()
{
    // Cleared before the start, so a second run doesn't show the counts of the first while its
    // check is under way.
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalCompressedLength = 0;
    Analytics::TrackUpdateResources("local_check_resources", true, 0);
    Platform::Log::Info("Update: CheckResourcesTask Start {0}", Now());
}

void CheckResourcesTask::OnStart()
{
    // The two unnamed counts are ignored. Everything hangs on the third: with 0 resources to
    // update, NeedUpdateResources becomes false and UpdateResourcesTask later succeeds without a
    // download.
    Resource().CheckResources(false,
                              [this](int, int, int updateCount, int64_t totalLength, int64_t compressedLength)
                              {
                                  m_CheckResourcesComplete = true;
                                  m_UpdateResourceCount = updateCount;
                                  m_NeedUpdateResources = updateCount > 0;
                                  m_UpdateResourceTotalCompressedLength = compressedLength;
                                  Platform::Log::Info("Check resources complete, '{0}' resources need to update, "
                                                      "compressed length is '{1}', uncompressed length is '{2}'.",
                                                      updateCount, compressedLength, totalLength);
                                  // These nodes are the input of UpdateResourcesTask::OnStart, so
                                  // they are written before Complete lets anything that waits for
                                  // this task go on.
                                  if (Platform::DataNodeComponent* nodes = Nodes())
                                  {
                                      nodes->SetBool("NeedUpdateResources", m_NeedUpdateResources);
                                      nodes->SetInt("UpdateResourceCount", m_UpdateResourceCount);
                                      nodes->SetInt64("UpdateResourceTotalCompressedLength",
                                                      m_UpdateResourceTotalCompressedLength);
                                  }
                                  const std::string appConfigPath = PersistentFile("AppConfig.json");
                                  // LocalCheck has deleted a stamp that didn't match, so one still
                                  // present after it is right and needs no rewrite. Writing it
                                  // only now means that a run cut short before this point makes
                                  // the next LocalCheck discard the persistent version files
                                  // again.
                                  if (!LocalCacheUtility::IsExist(appConfigPath))
                                  {
                                      const std::string builtin = SEAM(g_Env, builtinAppConfigJson).Or(std::string());
                                      if (!builtin.empty()) LocalCacheUtility::Save(appConfigPath, builtin);
                                  }
                                  Complete(TaskResult::Success, "");
                              });
}

void CheckResourcesTask::OnCleanup()
{
    Analytics::TrackUpdateResources("local_check_resources", false, 0);
    Platform::Log::Info("Update: CheckResourcesTask End {0}", Now());
}

// --- UpdateResourcesTask ---

void UpdateResourcesTask::OnPrepare()
{
    // Attached before OnStart so that no start event is missed: the other handlers know a resource
    // only if OnUpdateStart has entered it in m_UpdateLengthData.
    Platform::EventComponent& events = Framework::Event();
    events.Subscribe(Platform::ResourceUpdateStartEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateStart);
    events.Subscribe(Platform::ResourceUpdateChangedEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateChanged);
    events.Subscribe(Platform::ResourceUpdateSuccessEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateSuccess);
    events.Subscribe(Platform::ResourceUpdateFailureEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateFailure);
    m_Subscribed = true;
}

void UpdateResourcesTask::OnCleanup()
{
    if (!m_Subscribed) return;
    m_Subscribed = false;
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    events->Unsubscribe(Platform::ResourceUpdateStartEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateStart);
    events->Unsubscribe(Platform::ResourceUpdateChangedEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateChanged);
    events->Unsubscribe(Platform::ResourceUpdateSuccessEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateSuccess);
    events->Unsubscribe(Platform::ResourceUpdateFailureEventArgs::EventId, this, &UpdateResourcesTask::OnUpdateFailure);
}

void UpdateResourcesTask::OnStart()
{
    Platform::DataNodeComponent* nodes = Nodes();
    // Without data nodes, or when the check found nothing to update, there is no work, and that
    // counts as success. UpdateManager then sets its progress to 1.
    if (nodes == nullptr || !nodes->GetBool("NeedUpdateResources"))
    {
        Complete(TaskResult::Success, "");
        return;
    }
    m_UpdateResourcesComplete = false;
    m_UpdateCount = nodes->GetInt("UpdateResourceCount");
    m_UpdateTotalCompressedLength = nodes->GetInt64("UpdateResourceTotalCompressedLength");
    m_UpdateSuccessCount = 0;
    // A retry runs this same task object again, so entries of the failed run have to go or their
    // bytes would be counted twice.
    m_UpdateLengthData.clear();
    Platform::Log::Info("Start update resources...");
    Resource().UpdateResources(
        [this](bool hasErrors)
        {
            if (!hasErrors)
            {
                m_UpdateResourcesComplete = true;
                Platform::Log::Info("Update resources complete with no errors.");
                Complete(TaskResult::Success, "");
            }
            else
            {
                Platform::Log::Warning("Update resources complete with errors.");
                // This failure reaches UpdateManager::OnUpdateComplete, which arranges another
                // run.
                Complete(TaskResult::Fail, "Update resources complete with errors.");
            }
        });
}

// Returns a pointer into the vector, valid only until the next push_back or erase; null for a name
// without an entry.
UpdateResourcesTask::UpdateLengthData* UpdateResourcesTask::Find(const std::string& name)
{
    for (auto& d : m_UpdateLengthData)
        if (d.m_Name == name) return &d;
    return nullptr;
}

// Adds up the bytes of all entries and passes the sum on to UpdateManager. With entries of 30 and
// 20 bytes and a total of 200, the progress is 50 / 200 = 0.25. The division is done in double,
// since a float can't hold every byte count above 16777216.
void UpdateResourcesTask::RefreshProgress()
{
    int64_t sum = 0;
    for (const auto& d : m_UpdateLengthData)
        sum += d.Length;
    UpdateManager& manager = UpdateManager::Instance();
    // A check that reported nothing to download has no length to divide by.
    if (m_UpdateTotalCompressedLength > 0)
        manager.SetProgress(
            static_cast<float>(static_cast<double>(sum) / static_cast<double>(m_UpdateTotalCompressedLength)));
    // Unlike the progress, which SetProgress never lowers, this length can fall, for example when
    // a failed resource is taken out.
    manager.CurrentLength = sum;
    manager.TotalLength = m_UpdateTotalCompressedLength;
}

void UpdateResourcesTask::OnUpdateStart(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::ResourceUpdateStartEventArgs&>(base);
    if (UpdateLengthData* d = Find(e.Name))
    {
        // A second start for a known name reuses its entry and counts from 0 again; a second entry
        // would add its bytes twice.
        Platform::Log::Warning("Update resource '{0}' is invalid.", e.Name);
        d->Length = 0;
        RefreshProgress();
        return;
    }
    // A new entry has 0 bytes and can't change the sum, so no refresh is needed.
    m_UpdateLengthData.push_back({e.Name, 0});
}

void UpdateResourcesTask::OnUpdateChanged(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::ResourceUpdateChangedEventArgs&>(base);
    UpdateLengthData* d = Find(e.Name);
    if (d == nullptr)
    {
        Platform::Log::Warning("Update resource '{0}' is invalid.", e.Name);
        return;
    }
    // The event carries the bytes so far, not an increase, so the value is replaced and not added.
    d->Length = e.CurrentLength;
    RefreshProgress();
}

void UpdateResourcesTask::OnUpdateSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::ResourceUpdateSuccessEventArgs&>(base);
    Platform::Log::Info("Update resource '{0}' success.", e.Name);
    UpdateLengthData* d = Find(e.Name);
    if (d == nullptr)
    {
        Platform::Log::Warning("Update resource '{0}' is invalid.", e.Name);
        return;
    }
    // Sets the full compressed size, whatever the last change event reported, because the total
    // the sum is divided by is also in compressed bytes.
    d->Length = e.CompressedLength;
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

void UpdateResourcesTask::OnUpdateFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::ResourceUpdateFailureEventArgs&>(base);
    // With a total of 3, a failure with retry count 3 is the last and only logs a warning; counts
    // 0 to 2 go on below.
    if (e.RetryCount >= e.TotalRetryCount)
    {
        Platform::Log::Warning("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
                               e.Name, e.DownloadUri, e.ErrorMessage, e.RetryCount);
        return;
    }
    Platform::Log::Info("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", e.Name,
                        e.DownloadUri, e.ErrorMessage, e.RetryCount);
    const auto before = m_UpdateLengthData.size();
    // The entry is removed along with its partial bytes, so a new start event for this name adds
    // it afresh and isn't taken for a duplicate.
    std::erase_if(m_UpdateLengthData, [&](const UpdateLengthData& d) { return d.m_Name == e.Name; });
    if (before == m_UpdateLengthData.size()) Platform::Log::Warning("Update resource '{0}' is invalid.", e.Name);
    RefreshProgress();
}

// --- processors ---

void CheckRemoteProcessor::OnInit()
{
    // Clearing the flags lets the same task objects run again when the processor is initialised a
    // second time.
    m_CheckVersion.IsStarted = false;
    m_UpdateVersion.IsStarted = false;
    // The link outlives a run, so it is made only while m_CheckVersion has no followers; a second
    // Init would otherwise add it again. Only the first task is started here, as the link brings
    // in the other.
    if (m_CheckVersion.GetSubsequentTasks().empty()) m_UpdateVersion.WhenAll({&m_CheckVersion});
    Start({&m_CheckVersion});
}

void CheckLocalProcessor::OnInit()
{
    m_Verify.IsStarted = false;
    m_Check.IsStarted = false;
    // Verification comes first, so the comparison works on files that have already been checked.
    // As above, the link is made once.
    if (m_Verify.GetSubsequentTasks().empty()) m_Check.WhenAll({&m_Verify});
    Start({&m_Verify});
}

void UpdateProcessor::OnInit()
{
    // Runs for the first download and for every retry, since UpdateManager initialises the same
    // processor each time.
    _updateResourcesTask.IsStarted = false;
    Start({&_updateResourcesTask});
}
} // namespace Orvik
