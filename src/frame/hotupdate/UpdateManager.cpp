/*
 * Keeps the background download going until it succeeds and tells callers whether they have to
 * wait for it. UpdateResources starts the processor, which reports to OnUpdateComplete; a failure
 * sets a retry flag and starts a frame loop, whose RetryStep calls UpdateResources again once the
 * network is reachable.
 */
#include "frame/hotupdate/UpdateManager.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ResourceComponent.h"

#include <algorithm>

namespace Orvik
{
// In editor resource mode nothing has to be downloaded, so the stored value is ignored.
float UpdateManager::Progress() const
{
    const Platform::BaseComponent* base = Framework::HasBase();
    if (base != nullptr && base->EditorResourceMode()) return 1.0f;
    return _progress;
}

void UpdateManager::SetProgress(float value)
{
    // Progress only rises and ends at 1: after 0.6, a value of 0.4 from a retry leaves 0.6.
    _progress = std::min(1.0f, std::max(_progress, value));
}

bool UpdateManager::IsNeedWaiting() const
{
    const auto& check = HotUpdateEnvironment::Current().checkTableDataCondition;
    // Without an installed condition check the answer is false, so nobody waits.
    return !IsComplete() && check && check(36);
}

bool UpdateManager::IsNeedWaitingLevel() const
{
    const auto& check = HotUpdateEnvironment::Current().checkTableDataCondition;
    return !IsComplete() && check && check(35);
}

bool UpdateManager::IsNeedWaitingDownloadComplete() const
{
    const auto& check = HotUpdateEnvironment::Current().checkTableDataCondition;
    return !IsComplete() && check && (check(35) || check(36));
}

bool UpdateManager::IsAssetReady(const std::string& assetPath)
{
    const Platform::ResourceComponent* resource = Framework::HasResource();
    return resource != nullptr && resource->IsAssetReady(assetPath);
}

void UpdateManager::UpdateResources()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // The key's mere presence turns the download off, whatever its value.
    if (engine != nullptr && engine->Prefs().HasKey(DisableUpdateKey)) return;
    _updateProcessor.SetOnComplete([this](TaskResult result, const std::string& message)
                                   { OnUpdateComplete(result, message); });
    _updateProcessor.Init();
    Analytics::TrackUpdateResources("remote_update_resources", true, 0);
}

void UpdateManager::OnUpdateComplete(TaskResult result, const std::string& message)
{
    Analytics::TrackUpdateResources("remote_update_resources", false, 0);
    if (result == TaskResult::Success)
    {
        Platform::Log::Info("Update Resources success");
        SetProgress(1.0f);
        CurrentLength = TotalLength;
        if (_sequence != 0)
        {
            TimerMgr::Stop(_sequence);
            _sequence = 0;
        }
        return;
    }
    Platform::Log::Warning("Update Resources fail.\n{0}", message);
    _retryUpdateResources = true;
    // A nonzero _sequence means the loop is already running, so repeated failures share one.
    if (_sequence == 0) _sequence = TimerMgr::LoopFrames([this] { RetryStep(); });
}

void UpdateManager::RetryStep()
{
    if (!_retryUpdateResources) return;
    const Platform::Engine* engine = Platform::Engine::Current();
    const bool online =
        engine != nullptr && engine->Device().reachability != Platform::NetworkReachability::NotReachable;
    if (!online) return;
    // Cleared before the call, because a run that fails at once sets it again, and clearing it
    // afterwards would lose that retry.
    _retryUpdateResources = false;
    UpdateResources();
}
} // namespace Orvik
