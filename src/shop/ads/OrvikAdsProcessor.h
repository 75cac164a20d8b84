/*
 * One Init serves one batch: the processor leaves EmptyState on the first CacheAds or RequestAds
 * and returns there only through another Init. Between those calls the owner has to call Update
 * each frame, which drives the queue and the time-out, and pass on the load, show and price
 * events.
 */
#pragma once
// The processor path's batch loader: loads every unit of one strategy entry with a bounded
// number of loads at once and a time-out for the batch, then keeps the batch cached or
// shows its best-paid unit that the network reports ready. Each unit is an ad command.

#include "shop/ads/OrvikAdCommandData.h"
#include "shop/ads/OrvikAdsTypes.h"
#include "shop/ads/StateMachine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Logic::Processor
{
class OrvikAdCommand
{
public:
    // Status for a load that was not even tried; OnDownloadEvent treats 0 as success and other
    // values as failure.
    static constexpr int32_t AdSDKNotInitialized = 2;
    // Whether a network's SDK reported its start (the processor path's init listener).
    static inline std::function<bool(const std::string&)> IsAdSDKInitialized;

    void Init(const OrvikAdCommandData* commandData);
    void Download();
    void OnDownloadEvent(int32_t status);
    void Show(const std::string& adScene);
    void OnShowEvent(Ad::OrvikAdsStatus status);
    void OnShowPrice(int64_t price, const std::string& currencyCode);

    const std::string& AdvertiserType() const { return _advertiserType; }
    std::string PlacementID() const { return _commandData ? _commandData->UnitID : ""; }
    // The server's figure, which ranks the units. PriceValue() and EcpmValue() are for reports and
    // follow the SDK's price once it is known.
    float Price() const { return _commandData ? _commandData->Price : 0.0f; }
    bool IsSuccess() const { return _isSuccess; }
    // True once the load has ended either way; read IsSuccess() as well.
    bool IsDownloaded() const { return _isDownloaded; }
    bool IsShown() const { return _isShown; }
    bool IsAvailable() const;
    std::string AdType() const;
    double EcpmValue() const { return _ecpm; }
    double PriceValue() const { return _price; }

private:
    float ElapsedSeconds() const;
    void Report(const char* pipeline) const;

    // Not owned; points into the list given to OrvikAdsProcessor::Init. Null gives an empty
    // placement, a price of 0 and no show.
    const OrvikAdCommandData* _commandData = nullptr;
    std::string _advertiserType;
    bool _isDownloaded = false;
    bool _isSuccess = false;
    bool _isShown = false;
    // Set at construction, when the batch is built, and not when the load itself starts.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _stop{};
    bool _stopped = false;
    std::string _adScene;
    double _price = 0.0;
    double _ecpm = 0.0;
    // Used in reports until OnShowPrice brings the SDK's currency.
    std::string _currencyCode = "USD";
};

// Shows through the bridge by ad type: 5 interstitial, 1 rewarded video.
void ShowAdByType(const std::string& advertiserType, const std::string& placementId, int32_t adsType);

class OrvikAdsProcessor
{
public:
    OrvikAdsProcessor() = default;
    // The states keep a reference to this object, so a copy would hold states that drive the
    // original.
    OrvikAdsProcessor(const OrvikAdsProcessor&) = delete;
    OrvikAdsProcessor& operator=(const OrvikAdsProcessor&) = delete;

    void Init(const std::vector<OrvikAdCommandData>* commandDataList, int32_t maxParallelRequestCount,
              float requestTime, std::function<void()> onDownloadFinish,
              std::function<void(OrvikAdsProcessor&)> onShowStart);
    void CacheAds();
    void RequestAds(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed);
    void Update(float deltaTime) { _stateMachine.Update(deltaTime); }
    void OnDownloadEvent(const std::string& advertiserType, const std::string& placementID,
                         const std::string& advertType, int32_t status);
    void OnShowEvent(const std::string& advertiserID, const std::string& placementID, Ad::OrvikAdsStatus status);
    void OnShowPrice(const std::string& advertiserID, const std::string& placementID, int64_t price,
                     const std::string& currencyCode);
    // True only while the batch waits in CacheState; it turns false again once the show starts.
    bool IsDownloaded() const { return StateName() == "CacheState"; }
    float GetHighestPrice() const;
    OrvikAdCommand* GetHighestCommand() const;
    std::string StateName() const { return _stateMachine.Current().Name(); }
    const std::vector<std::unique_ptr<OrvikAdCommand>>& Commands() const { return _commands; }
    size_t RunningCount() const { return _runningCommands.size(); }

    // Used by the states.
    void RunDownloadQueue();
    void EndLoading(bool isTimeout);
    void EnterShow();
    // Limit for the whole batch, in the unit of Update's deltaTime, not for a single load.
    float RequestTime() const { return _requestTime; }

private:
    void DoRequestAds();

    FSM::StateMachine _stateMachine;
    // Not owned, and read again when loading starts, so it must outlive the batch. Null makes a
    // request do nothing.
    const std::vector<OrvikAdCommandData>* _commandDataList = nullptr;
    // Owns the commands. Their addresses stay the same when the vector grows, which the two
    // pointer queues below rely on.
    std::vector<std::unique_ptr<OrvikAdCommand>> _commands;
    std::vector<OrvikAdCommand*> _remainingCommands;
    std::vector<OrvikAdCommand*> _runningCommands;
    // A value of 0 or less would start no load, and the batch would run into its time-out.
    int32_t _maxParallelRequestCount = 1;
    float _requestTime = 10.0f;
    // Set by the latest CacheAds or RequestAds call; EndLoading reads it to choose between
    // CacheState and ShowState.
    bool _isCache = false;
    std::function<void()> _onDownloadFinishCallback;
    std::function<void(OrvikAdsProcessor&)> _onShowStartCallback;
    std::function<void()> _onRewarded;
    std::function<void()> _onFailed;
    std::string _adScene;
};
} // namespace OrvikSDK::Runtime::Logic::Processor
