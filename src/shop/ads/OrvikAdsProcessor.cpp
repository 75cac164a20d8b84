/*
 * Loads the units of one strategy entry as a batch and shows the best of them. DoRequestAds turns
 * each entry into an OrvikAdCommand, DownloadState keeps the load queue moving, and EndLoading
 * moves on to CacheState or ShowState when every unit has reported or the time is up. Load and
 * show events are matched to commands by advertiser and placement, and the commands report to
 * OrvikAdsTrack. The states hold no batch data of their own; they call back into the processor,
 * which must outlive them.
 */
#include "shop/ads/OrvikAdsProcessor.h"

#include "shop/ads/OrvikAdsTrack.h"
#include "shop/ads/OrvikSDKFacades.h"
#include "shop/ads/OrvikSDKLog.h"

namespace OrvikSDK::Runtime::Logic::Processor
{
using Ad::OrvikAdsStatus;
using Ad::OrvikAdsTrack;
using Core::OrvikSDKLog;

namespace
{
// Refills the queue on each update and ends the batch once the summed frame times reach
// RequestTime(). With a request time of 10 and frames of 0.5, the twentieth update ends it,
// whatever is still loading.
class DownloadState final : public FSM::IState
{
public:
    explicit DownloadState(OrvikAdsProcessor& p) : m_P(p) {}
    const char* Name() const override { return "DownloadState"; }
    void Enter() override { OrvikSDKLog::D("Enter DownloadState"); }
    void Exit() override {}
    void Update(float dt) override
    {
        m_P.RunDownloadQueue();
        m_Elapsed += dt;
        if (m_Elapsed >= m_P.RequestTime()) m_P.EndLoading(true);
    }

private:
    OrvikAdsProcessor& m_P;
    // Starts at zero for each batch because Init builds a new DownloadState, and a batch is loaded
    // only once per Init.
    float m_Elapsed = 0.0f;
};

// Does nothing by design of the flow: the loaded units wait here until RequestAds moves the
// processor to ShowState.
class CacheState final : public FSM::IState
{
public:
    const char* Name() const override { return "CacheState"; }
    void Enter() override {}
    void Exit() override {}
    void Update(float) override {}
};

class ShowState final : public FSM::IState
{
public:
    explicit ShowState(OrvikAdsProcessor& p) : m_P(p) {}
    const char* Name() const override { return "ShowState"; }
    void Enter() override { m_P.EnterShow(); }
    void Exit() override {}
    void Update(float) override {}

private:
    OrvikAdsProcessor& m_P;
};
} // namespace

// Any type other than 5 or 1 is only logged, so no show callback follows from here.
void ShowAdByType(const std::string& advertiserType, const std::string& placementId, int32_t adsType)
{
    if (adsType == 5)
        API::OrvikSDKInterstitialAds::Instance().ShowVideoAd(advertiserType, placementId, std::to_string(adsType));
    else if (adsType == 1)
        API::OrvikSDKRewardVideo::Instance().ShowVideoAd(advertiserType, placementId, std::to_string(adsType));
    else
        OrvikSDKLog::W("OrvikAdsLogic: adsType {0} not supported", adsType);
}

void OrvikAdCommand::Init(const OrvikAdCommandData* commandData)
{
    _commandData = commandData;
    _advertiserType = commandData ? commandData->AdvertiserType : "";
    // The server's figure is used as the eCPM and a thousandth of it as the price of one show:
    // 12.5 gives _ecpm 12.5 and _price 0.0125. OnShowPrice replaces both once the SDK reports its
    // own price.
    _price = commandData ? commandData->Price / 1000.0 : 0.0;
    _ecpm = commandData ? commandData->Price : 0.0;
    OrvikSDKLog::D("OrvikSDK ECPM from server {0} placement {1}", _ecpm, PlacementID());
}

float OrvikAdCommand::ElapsedSeconds() const
{
    // Runs until the load ends and is frozen from then on, so Show and Click both report the load
    // time and not the time on screen. It counts from the construction of the command, which
    // includes waiting in the queue; 3250 ms become 3.25.
    const auto end = _stopped ? _stop : std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - _start).count() / 1000.0f;
}

bool OrvikAdCommand::IsAvailable() const
{
    // Asks the bridge afresh on each call, since an ad that did load may no longer be ready.
    if (_commandData == nullptr) return false;
    return API::OrvikSDKDownloadManager::Instance().IsAdAvailable(_advertiserType, _commandData->UnitID,
                                                                  std::to_string(_commandData->AdvertType));
}

std::string OrvikAdCommand::AdType() const
{
    switch (_commandData ? _commandData->AdvertType : 0)
    {
    case 1: return "rewardvideo";
    case 2: return "banner";
    case 3: return "native";
    case 4: return "appopen";
    case 5: return "interstitial";
    default: return "unknown";
    }
}

void OrvikAdCommand::Download()
{
    // An unset IsAdSDKInitialized hook counts as not initialised.
    if (_commandData != nullptr && IsAdSDKInitialized && IsAdSDKInitialized(_advertiserType))
    {
        _stopped = false;
        OrvikAdsTrack::Track(OrvikAdsTrack::EventType::Request, _commandData->ID, _commandData->FlowID,
                             _commandData->AdvertID, 0.0f);
        API::OrvikSDKDownloadManager::Instance().DownloadAd(_advertiserType, _commandData->UnitID,
                                                            std::to_string(_commandData->AdvertType));
        return;
    }
    OrvikSDKLog::W("OrvikAdCommand SDK is not initialized {0}", _advertiserType);
    // Reported at once as a finished, failed load, so the unit frees its place in the queue and
    // does not hold up the all-finished check.
    OnDownloadEvent(AdSDKNotInitialized);
}

void OrvikAdCommand::OnDownloadEvent(int32_t status)
{
    _stop = std::chrono::steady_clock::now();
    _stopped = true;
    // Means finished, not loaded: failures set it too, and _isSuccess tells them apart. Only
    // status 0 is a success.
    _isDownloaded = true;
    _isSuccess = status == 0;
    if (_isSuccess && _commandData != nullptr)
        OrvikAdsTrack::Track(OrvikAdsTrack::EventType::RequestSuccess, _commandData->ID, _commandData->FlowID,
                             _commandData->AdvertID, 0.0f);
}

void OrvikAdCommand::Show(const std::string& adScene)
{
    _adScene = adScene;
    if (_commandData == nullptr) return;
    // Tracked before the bridge is called, so a show that then fails has been tracked as well.
    OrvikAdsTrack::Track(OrvikAdsTrack::EventType::Show, _commandData->ID, _commandData->FlowID, _commandData->AdvertID,
                         ElapsedSeconds());
    ShowAdByType(_advertiserType, _commandData->UnitID, _commandData->AdvertType);
}

void OrvikAdCommand::Report(const char* pipeline) const
{
    OrvikAdsTrack::TrackSDK(pipeline, AdType(), _adScene, _advertiserType, _price, _currencyCode, _ecpm, PlacementID());
}

void OrvikAdCommand::OnShowEvent(OrvikAdsStatus status)
{
    _isShown = status == OrvikAdsStatus::Opened;
    switch (status)
    {
    case OrvikAdsStatus::Opened: Report(OrvikAdsTrack::Ad::AdImpression); break;
    case OrvikAdsStatus::Closed:
        Report(OrvikAdsTrack::Ad::AdClose);
        // Leaves the figures of this show in the shared report fields. They are the SDK's if
        // OnShowPrice came before the close, otherwise the server's.
        OrvikAdsTrack::AdSource = _advertiserType;
        OrvikAdsTrack::AdPrice = _price;
        OrvikAdsTrack::AdECPM = _ecpm;
        OrvikAdsTrack::AdCurrencyCode = _currencyCode;
        OrvikAdsTrack::AdUnitID = PlacementID();
        break;
    case OrvikAdsStatus::Clicked:
        if (_commandData != nullptr)
            OrvikAdsTrack::Track(OrvikAdsTrack::EventType::Click, _commandData->ID, _commandData->FlowID,
                                 _commandData->AdvertID, ElapsedSeconds());
        Report(OrvikAdsTrack::Ad::AdClick);
        break;
    case OrvikAdsStatus::RewardedSuccess: Report(OrvikAdsTrack::Ad::AdImpressionFinish); break;
    // Takes the unit out of GetHighestCommand, so the next show picks another one.
    case OrvikAdsStatus::Failed: _isSuccess = false; break;
    default: break;
    }
}

void OrvikAdCommand::OnShowPrice(int64_t price, const std::string& currencyCode)
{
    _currencyCode = currencyCode;
    // A reported price of 12500 gives _price 0.0125 and _ecpm 12.5. Price() still returns the
    // server's figure, so the ranking of the units does not change.
    _price = static_cast<double>(price) / 1000000.0;
    _ecpm = static_cast<double>(price) / 1000.0;
    OrvikSDKLog::D("OrvikSDK ECPM from SDK {0} placement {1}", _ecpm, PlacementID());
}

void OrvikAdsProcessor::Init(const std::vector<OrvikAdCommandData>* commandDataList, int32_t maxParallelRequestCount,
                             float requestTime, std::function<void()> onDownloadFinish,
                             std::function<void(OrvikAdsProcessor&)> onShowStart)
{
    _commandDataList = commandDataList;
    _maxParallelRequestCount = maxParallelRequestCount;
    _requestTime = requestTime;
    _onDownloadFinishCallback = std::move(onDownloadFinish);
    _onShowStartCallback = std::move(onShowStart);
    // The two queues hold raw pointers into _commands, so they are emptied before the commands are
    // destroyed.
    _remainingCommands.clear();
    _runningCommands.clear();
    _commands.clear();
    _isCache = false;
    _stateMachine.Clear();
    _stateMachine.Add("EmptyState", std::make_unique<FSM::EmptyState>());
    _stateMachine.Add("DownloadState", std::make_unique<DownloadState>(*this));
    _stateMachine.Add("CacheState", std::make_unique<CacheState>());
    _stateMachine.Add("ShowState", std::make_unique<ShowState>(*this));
    _stateMachine.Change("EmptyState");
}

void OrvikAdsProcessor::CacheAds()
{
    _isCache = true;
    // Loading starts only from EmptyState. A later call does not load the batch again; during a
    // download it only makes the batch end in CacheState.
    if (StateName() == "EmptyState") DoRequestAds();
}

void OrvikAdsProcessor::RequestAds(const std::string& adScene, std::function<void()> onRewarded,
                                   std::function<void()> onFailed)
{
    _isCache = false;
    _adScene = adScene;
    // An empty callback leaves the one from an earlier request in place.
    if (onRewarded) _onRewarded = std::move(onRewarded);
    if (onFailed) _onFailed = std::move(onFailed);
    const std::string state = StateName();
    // During DownloadState nothing more is needed: with _isCache now false, EndLoading goes to
    // ShowState by itself.
    if (state == "EmptyState")
        DoRequestAds();
    else if (state == "CacheState" || state == "ShowState")
        _stateMachine.Change("ShowState");
}

void OrvikAdsProcessor::DoRequestAds()
{
    if (_commandDataList == nullptr) return;
    for (const OrvikAdCommandData& data : *_commandDataList)
    {
        auto command = std::make_unique<OrvikAdCommand>();
        // The command keeps a pointer to the list element, so the list must neither change nor go
        // away while the batch lives.
        command->Init(&data);
        _remainingCommands.push_back(command.get());
        _commands.push_back(std::move(command));
    }
    RunDownloadQueue();
    _stateMachine.Change("DownloadState");
}

void OrvikAdsProcessor::RunDownloadQueue()
{
    // With a limit of 2 and five units, the first call starts two and leaves three waiting.
    while (!_remainingCommands.empty() && static_cast<int32_t>(_runningCommands.size()) < _maxParallelRequestCount)
    {
        OrvikAdCommand* command = _remainingCommands.front();
        _remainingCommands.erase(_remainingCommands.begin());
        command->Download();
        _runningCommands.push_back(command);
    }
    // Finished loads are removed after the filling loop, so a freed place is used on the next
    // call. Going backwards keeps the remaining indices valid while erasing.
    for (size_t i = _runningCommands.size(); i-- > 0;)
        if (_runningCommands[i]->IsDownloaded()) _runningCommands.erase(_runningCommands.begin() + static_cast<std::ptrdiff_t>(i));
}

void OrvikAdsProcessor::OnDownloadEvent(const std::string& advertiserType, const std::string& placementID,
                                        const std::string& advertType, int32_t status)
{
    OrvikSDKLog::D("OrvikAdsProcessor OnDownloadEvent {0} {1} {2} {3}", advertiserType, placementID, advertType, status);
    // Results that arrive after the time-out are dropped. Such units stay unfinished and are
    // passed over by GetHighestCommand.
    if (StateName() != "DownloadState") return;
    // Every command with this advertiser and placement is marked, so a unit listed twice is
    // finished by one event. The ad type is not compared.
    for (auto& c : _commands)
        if (c->AdvertiserType() == advertiserType && c->PlacementID() == placementID) c->OnDownloadEvent(status);
    // Units still waiting in the queue are unfinished too, so the batch cannot end early just
    // because all running loads are done.
    for (auto& c : _commands)
        if (!c->IsDownloaded()) return;
    OrvikSDKLog::D("OrvikAdsProcessor OnDownloadEvent isAllDownloaded True");
    EndLoading(false);
}

void OrvikAdsProcessor::EndLoading(bool isTimeout)
{
    OrvikSDKLog::D("OnDownloadFinish isTimeout {0}", isTimeout ? "True" : "False");
    _stateMachine.Change(_isCache ? "CacheState" : "ShowState");
    if (_onDownloadFinishCallback) _onDownloadFinishCallback();
}

void OrvikAdsProcessor::EnterShow()
{
    OrvikSDKLog::D("Enter ShowState");
    // The owner is told which processor is showing before the bridge is called, so it can be ready
    // for the show events.
    if (_onShowStartCallback) _onShowStartCallback(*this);
    if (OrvikAdCommand* best = GetHighestCommand()) best->Show(_adScene);
}

OrvikAdCommand* OrvikAdsProcessor::GetHighestCommand() const
{
    OrvikAdCommand* best = nullptr;
    // A unit must beat the price strictly, so one priced 0 is not chosen and a tie goes to the
    // earlier one: of 12, 30 and 30 the second wins.
    float price = 0.0f;
    for (const auto& c : _commands)
        if (c->IsDownloaded() && c->IsSuccess() && c->IsAvailable() && c->Price() > price)
        {
            best = c.get();
            price = c->Price();
        }
    return best;
}

float OrvikAdsProcessor::GetHighestPrice() const
{
    const OrvikAdCommand* best = GetHighestCommand();
    return best ? best->Price() : 0.0f;
}

void OrvikAdsProcessor::OnShowEvent(const std::string& advertiserID, const std::string& placementID,
                                    OrvikAdsStatus status)
{
    for (auto& c : _commands)
        if (c->AdvertiserType() == advertiserID && c->PlacementID() == placementID)
        {
            c->OnShowEvent(status);
            // Only the first match takes the event, so a unit listed twice does not report one
            // show twice.
            break;
        }
    std::function<void()>* action = nullptr;
    if (status == OrvikAdsStatus::Failed) action = &_onFailed;
    if (status == OrvikAdsStatus::RewardedSuccess) action = &_onRewarded;
    // Other statuses, RewardedFailed among them, run no callback and leave both in place.
    if (action == nullptr || !*action) return;
    // One outcome uses up both callbacks, so a reward followed by a failure runs only the first.
    // They are moved out and cleared before the call, because the callback may call RequestAds and
    // set new ones that must not be wiped.
    auto run = std::move(*action);
    _onRewarded = nullptr;
    _onFailed = nullptr;
    run();
}

void OrvikAdsProcessor::OnShowPrice(const std::string& advertiserID, const std::string& placementID, int64_t price,
                                    const std::string& currencyCode)
{
    for (auto& c : _commands)
        if (c->AdvertiserType() == advertiserID && c->PlacementID() == placementID)
        {
            c->OnShowPrice(price, currencyCode);
            return;
        }
}
} // namespace OrvikSDK::Runtime::Logic::Processor
