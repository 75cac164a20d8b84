#pragma once
// The background resource download: its progress, its completion and the waiting tests
// of the screens. A failed download runs again as soon as the device has a network.

#include "frame/core/Singleton.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/timer/CoreCoroutines.h"

#include <cstdint>
#include <string>

namespace Orvik
{
class UpdateManager final : public Singleton<UpdateManager>
{
public:
    static inline bool IsUseRemoteVersionCheck = false;
    static constexpr const char* DisableUpdateKey = "Developer_DisableUpdate";

    int64_t CurrentLength = 0;
    int64_t TotalLength = 0;

    void UpdateResources();
    bool IsComplete() const { return CurrentLength == TotalLength; }
    float Progress() const;
    // Never goes down and never exceeds 1.
    void SetProgress(float value);
    bool IsNeedWaiting() const;
    bool IsNeedWaitingLevel() const;
    bool IsNeedWaitingDownloadComplete() const;
    static bool IsAssetReady(const std::string& assetPath);
    bool RetryPending() const { return _retryUpdateResources; }

private:
    friend class Singleton<UpdateManager>;
    UpdateManager() = default;
    void OnUpdateComplete(TaskResult result, const std::string& message);
    void RetryStep();

    UpdateProcessor _updateProcessor;
    float _progress = 0.0f;
    bool _retryUpdateResources = false;
    RoutineHandle _sequence = 0;
};
} // namespace Orvik
