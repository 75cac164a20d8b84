/*
 * Runs one ad unit through its load and show cycle. The state classes react to entry, exit and
 * frame time by switching the slot to another state or moving it between the lists of its manager.
 * The slot drives them from outside: DownloadAd starts the loading phases, OnEvent turns bridge
 * events into state changes, and ShowAd starts a show from Ready. Init has to run first, because
 * it sets the manager pointer that the list moves go through. The slot keeps the callbacks of the
 * current show, and the first outcome uses up both.
 */
#include "shop/ads/OrvikAdsSlot.h"

#include "shop/ads/OrvikAdsSlotsManager.h"
#include "shop/ads/OrvikSDKFacades.h"
#include "shop/ads/OrvikSDKLog.h"

#include <array>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

namespace OrvikAdsSlotStatus
{
// States refer to their slot without owning it. The slot owns them through its state machine, so
// the reference lasts as long as the state does.
class Base : public FSM::IState
{
public:
    explicit Base(OrvikAdsSlot& slot) : m_Slot(slot) {}
    void Exit() override {}

protected:
    OrvikAdsSlot& m_Slot;
    float m_Elapsed = 0.0f;
};

// A resting state with no timer. Entering it moves the slot to no list, so code that switches here
// also calls MoveToPending; without that, CheckDownload would not find the unit among the pending
// ones.
class Unavailable final : public Base
{
public:
    using Base::Base;
    const char* Name() const override { return "Unavailable"; }
    void Enter() override { OrvikSDKLog::D("Enter Unavailable"); }
    void Update(float) override {}
};

// Each visit counts its own time: a slot that once waited long still gets its full
// first phase on the next load.
class Parallel final : public Base
{
public:
    using Base::Base;
    const char* Name() const override { return "Parallel"; }
    void Enter() override
    {
        OrvikSDKLog::D("Enter Parallel");
        m_Elapsed = 0.0f;
    }
    void Update(float dt) override
    {
        m_Elapsed += dt;
        if (m_Elapsed >= OrvikAdsSlot::DefaultMaxParallelTimeout) m_Slot.ChangeState("Downloading");
    }
};

// A load the bridge never answers gives the unit back to the pending list, so it can
// compete again instead of being lost until the next strategy.
class Downloading final : public Base
{
public:
    using Base::Base;
    const char* Name() const override { return "Downloading"; }
    void Enter() override
    {
        OrvikSDKLog::D("Enter Downloading");
        m_Elapsed = 0.0f;
        // Leaving the parallel list frees a loading place: CheckDownload does not count
        // downloading slots, so another unit may start while this one is still waiting for its
        // answer.
        m_Slot.Manager()->MoveToDownloading(&m_Slot);
    }
    void Update(float dt) override
    {
        m_Elapsed += dt;
        if (m_Elapsed < OrvikAdsSlot::DefaultMaxDownloadingTimeout) return;
        m_Slot.ChangeState("Unavailable");
        m_Slot.Manager()->MoveToPending(&m_Slot);
    }
};

// The first failure waits 10 s, the second 20 s, the third 30 s, and from the eighth on it is 300
// s. Entering this state changes no list. Init builds a new object, which starts at 10 s again.
class DownloadFail final : public Base
{
public:
    using Base::Base;
    const char* Name() const override { return "DownloadFail"; }
    void Enter() override
    {
        OrvikSDKLog::D("Enter DownloadFail");
        m_Elapsed = 0.0f;
    }
    void Update(float dt) override
    {
        m_Elapsed += dt;
        if (m_Elapsed < m_Wait) return;
        m_Elapsed -= m_Wait;
        // The index is never reset: each failure of the slot waits longer, up to 300 s.
        m_Index = std::min<size_t>(m_Index + 1, Waits.size() - 1);
        // Raised on the way out, so the longer wait applies to the next failure and not to the one
        // that just ended.
        m_Wait = Waits[m_Index];
        m_Slot.ChangeState("Unavailable");
        m_Slot.Manager()->MoveToPending(&m_Slot);
    }
    float CurrentWait() const { return m_Wait; }

private:
    static constexpr std::array<float, 8> Waits = {10, 20, 30, 60, 120, 180, 240, 300};
    size_t m_Index = 0;
    float m_Wait = Waits[0];
};

class Ready final : public Base
{
public:
    using Base::Base;
    // ShowAd compares this text, through StateName, with "Ready"; a different text here would make
    // each show fail.
    const char* Name() const override { return "Ready"; }
    void Enter() override
    {
        OrvikSDKLog::D("Enter Ready");
        m_Elapsed = 0.0f;
        m_Slot.Manager()->MoveToAvailable(&m_Slot);
    }
    void Update(float dt) override
    {
        m_Elapsed += dt;
        if (m_Elapsed < OrvikAdsSlot::DefaultMaxReadyTime) return;
        // The remainder is kept, so the checks do not drift: at 1800.4 s the next period starts
        // from 0.4. A slot whose ad is still there stays Ready and is asked again one period
        // later.
        m_Elapsed -= OrvikAdsSlot::DefaultMaxReadyTime;
        if (m_Slot.IsAdAvailable()) return;
        m_Slot.ChangeState("Unavailable");
        m_Slot.Manager()->MoveToPending(&m_Slot);
    }
};

class Playing final : public Base
{
public:
    using Base::Base;
    const char* Name() const override { return "Playing"; }
    void Enter() override
    {
        OrvikSDKLog::D("Enter Playing");
        m_Slot.Manager()->MoveToPlaying(&m_Slot);
    }
    void Update(float) override {}
    // The list changes on exit, whichever event ends the show. When OnEvent calls MoveToPending
    // again afterwards, the slot still has one entry, because that method removes it before adding
    // it.
    void Exit() override
    {
        OrvikSDKLog::D("Exit Playing");
        m_Slot.Manager()->MoveToPending(&m_Slot);
    }
};
} // namespace OrvikAdsSlotStatus

// A unit with 0 failures and price 3 comes before one with 1 failure and price 5. Two units equal
// in both values give false in either direction, as a sort needs, and the stable sort then keeps
// their order.
bool SlotComesFirst(const OrvikAdsSlot* a, const OrvikAdsSlot* b)
{
    if (a->FailCount != b->FailCount) return a->FailCount < b->FailCount;
    return a->Price > b->Price;
}

// Clears the failures and rebuilds the states, so a slot starts from nothing here. The states keep
// a reference to this object, so it must not be moved or copied to another address afterwards.
void OrvikAdsSlot::Init(OrvikAdsSlotsManager* slotsManager, const std::string& advertiserType,
                        const std::string& placementId, const std::string& adType, int32_t advertID, int32_t flowID,
                        int32_t id, float price, const std::string& appID, int32_t firstLoad)
{
    _slotsManager = slotsManager;
    AdvertiserType = advertiserType;
    PlacementId = placementId;
    AdType = adType;
    FailCount = 0;
    RefreshData(advertID, flowID, id, price, appID, firstLoad);
    _stateMachine.Clear();
    _stateMachine.Add("Unavailable", std::make_unique<OrvikAdsSlotStatus::Unavailable>(*this));
    _stateMachine.Add("Parallel", std::make_unique<OrvikAdsSlotStatus::Parallel>(*this));
    _stateMachine.Add("Downloading", std::make_unique<OrvikAdsSlotStatus::Downloading>(*this));
    _stateMachine.Add("DownloadFail", std::make_unique<OrvikAdsSlotStatus::DownloadFail>(*this));
    _stateMachine.Add("Ready", std::make_unique<OrvikAdsSlotStatus::Ready>(*this));
    _stateMachine.Add("Playing", std::make_unique<OrvikAdsSlotStatus::Playing>(*this));
    _stateMachine.Change("Unavailable");
}

// Updates what a new strategy may change for a known unit. The three values used by Matches, the
// failure count and the current state stay as they were. Only a firstLoad of exactly 1 counts as
// true.
void OrvikAdsSlot::RefreshData(int32_t advertID, int32_t flowID, int32_t id, float price, const std::string& appID,
                               int32_t firstLoad)
{
    AdvertID = advertID;
    FlowID = flowID;
    ID = id;
    Price = price;
    AppID = appID;
    FirstLoad = firstLoad == 1;
}

bool OrvikAdsSlot::IsAdAvailable() const
{
    return API::OrvikSDKDownloadManager::Instance().IsAdAvailable(AdvertiserType, PlacementId, AdType);
}

// The state changes before the request goes out, so an event raised during the request is not
// overwritten by Parallel.
void OrvikAdsSlot::DownloadAd()
{
    ChangeState("Parallel");
    API::OrvikSDKDownloadManager::Instance().DownloadAd(AdvertiserType, PlacementId, AdType);
}

void OrvikAdsSlot::ShowAd(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed)
{
    _adScene = adScene;
    _onRewarded = std::move(onRewarded);
    _onFailed = std::move(onFailed);
    if (StateName() != "Ready")
    {
        OrvikSDKLog::E("{0} ShowAd failed, state is {1}", "OrvikAdsSlot", StateName());
        // Both callbacks are cleared before the call, so a handler that calls ShowAd again does
        // not have its new callbacks wiped afterwards.
        auto failed = std::move(_onFailed);
        _onRewarded = nullptr;
        _onFailed = nullptr;
        if (failed) failed();
        return;
    }
    ChangeState("Playing");
    if (AdType == OrvikAdType::RewardVideoAd)
        API::OrvikSDKRewardVideo::Instance().ShowVideoAd(AdvertiserType, PlacementId, AdType);
    else if (AdType == OrvikAdType::InterstitialAd)
        API::OrvikSDKInterstitialAds::Instance().ShowVideoAd(AdvertiserType, PlacementId, AdType);
    else
    {
        OrvikSDKLog::W("OrvikAdsLogic: adsType {0} not supported", AdType);
        auto failed = std::move(_onFailed);
        _onRewarded = nullptr;
        _onFailed = nullptr;
        if (failed) failed();
    }
}

void OrvikAdsSlot::OnEvent(OrvikAdsEvent adsEvent)
{
    // A show ends in one outcome only: the first reward or failure takes both callbacks,
    // so a repeated callback can never claim a second reward.
    auto takeRewarded = [this]
    {
        // A moved-from std::function has an unspecified value, so the member is set to null
        // explicitly; the test for a second outcome depends on that.
        auto f = std::move(_onRewarded);
        _onRewarded = nullptr;
        _onFailed = nullptr;
        return f;
    };
    auto takeFailed = [this]
    {
        auto f = std::move(_onFailed);
        _onRewarded = nullptr;
        _onFailed = nullptr;
        return f;
    };
    switch (adsEvent)
    {
    case OrvikAdsEvent::DownloadSuccess: ChangeState("Ready"); break;
    case OrvikAdsEvent::DownloadFail:
        ++FailCount;
        ChangeState("DownloadFail");
        break;
    // Closing leaves both callbacks in place, so a reward reported after the close still finds its
    // receiver.
    case OrvikAdsEvent::Closed:
        ChangeState("Unavailable");
        _slotsManager->MoveToPending(this);
        break;
    case OrvikAdsEvent::RewardedSuccess:
        if (auto f = takeRewarded()) f();
        break;
    case OrvikAdsEvent::RewardedFailed:
        ++FailCount;
        if (auto f = takeFailed()) f();
        break;
    case OrvikAdsEvent::Failed:
    {
        // The caller is told last, when the slot is already pending again, so a handler that asks
        // for another ad meets lists that are up to date.
        ++FailCount;
        ChangeState("Unavailable");
        _slotsManager->MoveToPending(this);
        // A show that failed before any outcome tells its caller, who would wait forever.
        if (auto f = takeFailed()) f();
        break;
    }
    default: break;
    }
}

// The price arrives in millionths of the currency: 5000 gives _price 0.005 and _ecpm 5.0, the
// value of a thousand shows. Casting before the division keeps the fraction.
void OrvikAdsSlot::OnShowPrice(int64_t price, const std::string& currencyCode)
{
    _currencyCode = currencyCode;
    _price = static_cast<double>(price) / 1000000.0;
    _ecpm = static_cast<double>(price) / 1000.0;
    OrvikSDKLog::D("OrvikSDK ECPM from SDK {0} advertiser: {1} placement: {2}", _ecpm, AdvertiserType, PlacementId);
}
} // namespace OrvikSDK::Runtime::Ad
