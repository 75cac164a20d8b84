#pragma once
// The slots of one ad type: which units load, how many at once and in which order, the
// routing of bridge callbacks to the right slot, and the show of the first ready unit.

#include "shop/ads/OrvikAdsSlot.h"
#include "shop/ads/OrvikAdsStrategyData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsSlotsManager
{
public:
    static constexpr int32_t DefaultMaxFillCount = 4;
    static constexpr int32_t DefaultMaxParallelCount = 1;

    void DownloadAds(const std::optional<OrvikAdsStrategyData_V2::Adver>& advert);
    void Update(float deltaTime);
    bool HasAd() const;
    void ShowAd(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed);
    void OnEvent(OrvikAdsEvent adsEvent, const std::string& advertiserType, const std::string& placementId,
                 const std::string& adType);
    void OnShowPrice(const std::string& advertiserType, const std::string& placementId, const std::string& adType,
                     int64_t price, const std::string& currencyCode);
    void MoveToPending(OrvikAdsSlot* slot);
    void MoveToDownloading(OrvikAdsSlot* slot);
    void MoveToAvailable(OrvikAdsSlot* slot);
    void MoveToPlaying(OrvikAdsSlot* slot);
    void TryToDownloadPendingAd() { _isDownloadRequired = true; }
    void CheckDownload();
    void Init() {}
    void Terminate() {}

    // Called when rewarded availability may have changed (the ad manager re-evaluates).
    std::function<void()> OnAvailabilityChanged;

    // Views for tests and the debug panel.
    const std::vector<OrvikAdsSlot*>& AllSlots() const { return _allSlots; }
    const std::vector<OrvikAdsSlot*>& PendingSlots() const { return _pendingSlots; }
    const std::vector<OrvikAdsSlot*>& ParallelSlots() const { return _parallelSlots; }
    const std::vector<OrvikAdsSlot*>& DownloadingSlots() const { return _downloadingSlots; }
    const std::vector<OrvikAdsSlot*>& AvailableSlots() const { return _availableSlots; }
    const std::vector<OrvikAdsSlot*>& PlayingSlots() const { return _playingSlots; }
    bool IsPlayingAd() const { return _isPlayingAd; }
    int32_t MaxFillCount() const { return _maxFillCount; }
    int32_t MaxParallelCount() const { return _maxParallelCount; }
    OrvikAdsSlot* FindSlot(const std::string& advertiserType, const std::string& placementId,
                           const std::string& adType) const;

private:
    bool Contains(const OrvikAdsSlot* slot) const;
    void RemoveFromLists(OrvikAdsSlot* slot);
    void StartLoading(OrvikAdsSlot* slot);
    void Notify()
    {
        if (OnAvailabilityChanged) OnAvailabilityChanged();
    }

    int32_t _maxFillCount = DefaultMaxFillCount;
    int32_t _maxParallelCount = DefaultMaxParallelCount;
    bool _isPlayingAd = false;
    bool _isDownloadRequired = false;
    std::vector<OrvikAdsSlot*> _allSlots;
    std::vector<OrvikAdsSlot*> _recycleSlots;
    std::vector<OrvikAdsSlot*> _pendingSlots;
    std::vector<OrvikAdsSlot*> _parallelSlots;
    std::vector<OrvikAdsSlot*> _downloadingSlots;
    std::vector<OrvikAdsSlot*> _availableSlots;
    std::vector<OrvikAdsSlot*> _playingSlots;
    // Owns every slot ever made; a dropped slot stays alive (unreachable) so a late
    // callback or a pointer held by a state never dangles.
    std::vector<std::unique_ptr<OrvikAdsSlot>> m_Owned;
};
} // namespace OrvikSDK::Runtime::Ad
