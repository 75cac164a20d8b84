/*
 * Holds the identity, strategy data and show callbacks of one ad unit together with the state
 * machine that drives it. Init has to come before the other calls, since it registers the states
 * that ChangeState and StateName work on. After that, Update passes frame time to the current
 * state, while DownloadAd, ShowAd and OnEvent change it from outside.
 */
#pragma once
// One ad unit of the strategy with its own states: Unavailable, Parallel (first loading
// phase), Downloading, DownloadFail (a growing wait), Ready and Playing.

#include "shop/ads/OrvikAdsTypes.h"
#include "shop/ads/StateMachine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsSlotsManager;

class OrvikAdsSlot
{
public:
    // In seconds: an unanswered load spends 60 in Parallel and 540 in Downloading, 600 in total,
    // before the unit is pending again.
    static constexpr float DefaultMaxParallelTimeout = 60.0f;
    static constexpr float DefaultMaxDownloadingTimeout = 540.0f;
    static constexpr float DefaultMaxReadyTime = 1800.0f;

    void Init(OrvikAdsSlotsManager* slotsManager, const std::string& advertiserType, const std::string& placementId,
              const std::string& adType, int32_t advertID, int32_t flowID, int32_t id, float price,
              const std::string& appID, int32_t firstLoad);
    void RefreshData(int32_t advertID, int32_t flowID, int32_t id, float price, const std::string& appID,
                     int32_t firstLoad);
    void Update(float dt) { _stateMachine.Update(dt); }
    bool IsAdAvailable() const;
    void DownloadAd();
    void ChangeState(const std::string& id) { _stateMachine.Change(id); }
    std::string StateName() const { return _stateMachine.Current().Name(); }
    void ShowAd(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed);
    void OnEvent(OrvikAdsEvent adsEvent);
    void OnShowPrice(int64_t price, const std::string& currencyCode);
    // The three values together identify a slot; the same placement under another network or ad
    // type is a different one.
    bool Matches(const std::string& advertiserType, const std::string& placementId, const std::string& adType) const
    {
        return AdvertiserType == advertiserType && PlacementId == placementId && AdType == adType;
    }
    OrvikAdsSlotsManager* Manager() const { return _slotsManager; }
    double EcpmValue() const { return _ecpm; }
    const std::string& AdScene() const { return _adScene; }

    std::string AdvertiserType;
    std::string PlacementId;
    std::string AdType;
    int32_t AdvertID = 0;
    int32_t FlowID = 0;
    int32_t ID = 0;
    float Price = 0.0f;
    std::string AppID;
    bool FirstLoad = false;
    // Grows with failed loads and failed shows, and pushes the unit back in the waterfall.
    // RefreshData leaves it alone.
    int32_t FailCount = 0;

private:
    FSM::StateMachine _stateMachine;
    OrvikAdsSlotsManager* _slotsManager = nullptr;
    // Reported by the SDK through OnShowPrice, unlike Price, which comes from the strategy and
    // decides the order.
    double _price = 0.0;
    double _ecpm = 0.0;
    std::string _currencyCode = "USD";
    std::string _adScene;
    std::function<void()> _onRewarded;
    std::function<void()> _onFailed;
};

// Waterfall order: fewest failures first, then the highest price.
bool SlotComesFirst(const OrvikAdsSlot* a, const OrvikAdsSlot* b);
} // namespace OrvikSDK::Runtime::Ad
