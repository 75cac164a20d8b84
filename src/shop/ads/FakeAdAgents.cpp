/*
 * Simulates an ad SDK inside the process, from download to show to reward, with the outcome chosen
 * by one mode. The agents keep no fields of their own: they work on a single FakeAdNetwork record
 * fetched through SharedNetwork(), so what the download agent loads, either show agent can use up.
 * A unit starts as a timed task, moves to the loaded set when Update has aged it enough, and
 * leaves the set when it is shown. Listeners have to be set through Init before their callbacks
 * run, or those callbacks are dropped. The API singletons at the end build their agents on first
 * use, and ResetAgents returns everything but the mode to its starting state.
 */
#include "shop/ads/FakeAdAgents.h"

#include "shop/ads/OrvikMainThreadDispatcher.h"
#include "shop/ads/OrvikSDKFacades.h"
#include "shop/ads/OrvikSDKLog.h"

#include <functional>
#include <initializer_list>

namespace OrvikSDK::Runtime::Platforms
{
namespace
{
// Kept apart from the record so that the choice survives ResetSharedNetwork: the next record
// created copies its mode from here.
FakeAdsMode g_Mode = FakeAdsMode::NoFill;
std::shared_ptr<Fake::FakeAdNetwork> g_Network;
} // namespace

// The match is exact and case-sensitive, so "Ready" or an empty text yields nullopt rather than a
// default mode.
std::optional<FakeAdsMode> ParseFakeAdsMode(const std::string& text)
{
    if (text == "ready") return FakeAdsMode::Ready;
    if (text == "nofill") return FakeAdsMode::NoFill;
    if (text == "fail") return FakeAdsMode::Fail;
    return std::nullopt;
}

const char* FakeAdsModeName(FakeAdsMode mode)
{
    switch (mode)
    {
    case FakeAdsMode::Ready:
        return "ready";
    case FakeAdsMode::Fail:
        return "fail";
    default:
        return "nofill";
    }
}

// Returns whether the argument was this option, not whether it was valid, so the caller has to
// look at error as well. On success i is left on the value: with {"--fake-ads", "fail"} and i = 0
// it returns true with i = 1, and the caller's own step moves past both. On a missing or unknown
// value i and the mode stay unchanged. args[i] must exist.
bool ParseFakeAdsOption(const std::vector<std::string>& args, size_t& i, std::string& error)
{
    if (args[i] != "--fake-ads") return false;
    // The bounds test comes first, so the option as the last argument gives nullopt instead of
    // reading past the end.
    std::optional<FakeAdsMode> mode = i + 1 < args.size() ? ParseFakeAdsMode(args[i + 1]) : std::nullopt;
    if (!mode)
    {
        error = "--fake-ads needs ready, nofill or fail";
        return true;
    }
    ++i;
    OrvikSDKAgentFactory::SetFakeMode(*mode);
    return true;
}

// Takes effect on a live record too. Downloads already running finish under the new mode, since
// Update reads the mode only when a task completes.
void OrvikSDKAgentFactory::SetFakeMode(FakeAdsMode mode)
{
    g_Mode = mode;
    if (g_Network) g_Network->mode = mode;
}

FakeAdsMode OrvikSDKAgentFactory::FakeMode()
{
    return g_Mode;
}

std::unique_ptr<Interface::IOrvikSDKAgent> OrvikSDKAgentFactory::BuildOrvikSDKAgent()
{
    Core::OrvikSDKLog::D("BuildOrvikSDKAgent");
    return std::make_unique<Fake::FakeSDKAgent>();
}

std::unique_ptr<Interface::IOrvikSDKDownloadAgent> OrvikSDKAgentFactory::BuildOrvikSDKDownloadAgent()
{
    Core::OrvikSDKLog::D("BuildOrvikSDKDownloadAgent");
    return std::make_unique<Fake::FakeDownloadAgent>();
}

std::unique_ptr<Interface::IOrvikSDKRewardVideoAdAgent> OrvikSDKAgentFactory::BuildOrvikSDKRewardVideoAgent()
{
    Core::OrvikSDKLog::D("BuildOrvikSDKRewardVideoAgent");
    return std::make_unique<Fake::FakeRewardVideoAdAgent>();
}

std::unique_ptr<Interface::IOrvikSDKInterstitialAdAgent> OrvikSDKAgentFactory::BuildOrvikSDKInterstitialAdAgentAgent()
{
    Core::OrvikSDKLog::D("BuildOrvikSDKInterstitialAdAgentAgent");
    return std::make_unique<Fake::FakeInterstitialAdAgent>();
}

namespace Fake
{
// Creates the record on first use, so no agent depends on another having been called before it.
// After a reset the same path makes a new record with no listeners, loads or tasks.
std::shared_ptr<FakeAdNetwork> SharedNetwork()
{
    if (!g_Network)
    {
        g_Network = std::make_shared<FakeAdNetwork>();
        g_Network->mode = g_Mode;
    }
    return g_Network;
}

// Drops only this file's reference. Closures still in the dispatcher keep the old record alive and
// go on using its listeners, not those of a later record.
void ResetSharedNetwork()
{
    g_Network.reset();
}

namespace
{
// Defers a call on the record. The record is fixed here, when the call is queued, while its fields
// are read only when the call runs.
void Queue(std::function<void(FakeAdNetwork&)> call)
{
    OrvikMainThreadDispatcher::Instance().Enqueue([net = SharedNetwork(), call = std::move(call)] { call(*net); });
}

template <class Listener> using ShowStep = std::function<void(Listener&, const std::string&, const std::string&)>;

// The show of a loaded unit: its steps in order, each a queued call to the listener then set;
// a unit not loaded, or any show while the network fails, answers the show's failure alone.
template <class Listener>
void ShowLoaded(Listener* FakeAdNetwork::*listener, const FakeAdNetwork::Unit& unit,
                void (Listener::*showFailed)(const std::string&, const std::string&, int32_t, const std::string&),
                std::initializer_list<ShowStep<Listener>> steps)
{
    FakeAdNetwork& net = *SharedNetwork();
    // The load is used up before the mode is checked, so a show that fails in Fail mode costs the
    // unit as well and it has to be downloaded again.
    const bool had = net.loaded.erase(unit) != 0;
    // Copies, because the queued steps run after the caller's strings may be gone.
    const std::string a = std::get<0>(unit), p = std::get<1>(unit);
    const auto queue = [&](ShowStep<Listener> step)
    {
        Queue(
            [listener, a, p, step = std::move(step)](FakeAdNetwork& n)
            {
                // A listener detached with Init(nullptr) between queuing and running turns the
                // step into nothing.
                if (Listener* l = n.*listener) step(*l, a, p);
            });
    };
    if (!had || net.mode == FakeAdsMode::Fail)
    {
        queue([showFailed](Listener& l, const std::string& a, const std::string& p)
              { (l.*showFailed)(a, p, 1, "show failed"); });
        return;
    }
    // The elements of an initializer_list are const and end with the caller's expression, so each
    // step is copied into its closure.
    for (const ShowStep<Listener>& step : steps)
        queue(step);
}
} // namespace

// Reports success for every name in the list, one queued call each, whatever the mode is. NoFill
// and Fail therefore show up only at download and show time.
void FakeSDKAgent::InitApplication(Interface::IOrvikSDKInitListener* listener)
{
    Core::OrvikSDKLog::D("Call OrvikSDKAgent.InitApplication");
    SharedNetwork()->init = listener;
    static const char* const networks[] = {"unity",    "admob",  "ironsource", "fb",
                                           "applovin", "vungle", "chartboost", "fyber"};
    for (const char* n : networks)
        Queue(
            [name = std::string(n)](FakeAdNetwork& net)
            {
                if (net.init) net.init->InitSuccess(name);
            });
}

void FakeDownloadAgent::Init(Interface::IOrvikSDKDownloadListener* listener)
{
    SharedNetwork()->download = listener;
}

void FakeDownloadAgent::DownloadVideoAd(const std::string& advertiserType, const std::string& placementId,
                                        const std::string& adsType)
{
    Core::OrvikSDKLog::D("Call OrvikSDKDownloadAgent.DownloadVideoAd {0} {1} {2}", advertiserType, placementId,
                         adsType);
    // Requests are not merged: asking twice for one unit makes two tasks and two callbacks, though
    // the loaded set holds the unit once.
    SharedNetwork()->downloading.push_back({{advertiserType, placementId, adsType}, 0.0f});
}

bool FakeDownloadAgent::IsVideoAdAvailable(const std::string& advertiserType, const std::string& placementId,
                                           const std::string& adsType)
{
    return SharedNetwork()->loaded.count({advertiserType, placementId, adsType}) != 0;
}

// Ages each task and settles those that reach FakeLoadTime. With steps of 0.4 s a task stands at
// 0.4, 0.8 and then 1.2, so it completes on the third call. The index moves on only past
// unfinished tasks, because erasing one brings its successor to the same position.
void FakeDownloadAgent::Update(float deltaTime)
{
    FakeAdNetwork& net = *SharedNetwork();
    for (size_t i = 0; i < net.downloading.size();)
    {
        FakeAdNetwork::Task& task = net.downloading[i];
        task.elapsed += deltaTime;
        if (task.elapsed < FakeLoadTime)
        {
            ++i;
            continue;
        }
        // Copied before the erase, which leaves the task reference dangling.
        const FakeAdNetwork::Unit unit = task.unit;
        net.downloading.erase(net.downloading.begin() + static_cast<std::ptrdiff_t>(i));
        // Fail mode fills too: its failure comes from the show, not from the load.
        const bool fill = net.mode != FakeAdsMode::NoFill;
        // The unit counts as available from here on, before the listener has been told by the
        // queued call.
        if (fill) net.loaded.insert(unit);
        Queue(
            [unit, fill](FakeAdNetwork& n)
            {
                if (!n.download) return;
                const auto& [a, p, t] = unit;
                if (fill)
                    n.download->OnDownloadSuccess(a, p, t, "fake download succeeded");
                else
                    n.download->OnDownloadFail(a, p, t, "no fill");
            });
    }
}

void FakeRewardVideoAdAgent::Init(Interface::IOrvikSDKRewardVideoListener* listener)
{
    SharedNetwork()->reward = listener;
}

void FakeRewardVideoAdAgent::ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                                         const std::string& adsType)
{
    Core::OrvikSDKLog::D("Call OrvikSDKRewardVideoAdAgent.ShowVideoAd {0} {1} {2}", advertiserType, placementId,
                         adsType);
    using Listener = Interface::IOrvikSDKRewardVideoListener;
    // Queued in this order, so the reward arrives before the close.
    ShowLoaded<Listener>(
        &FakeAdNetwork::reward, {advertiserType, placementId, adsType}, &Listener::OnRewardedVideoAdShowFailed,
        {[](Listener& l, const std::string& a, const std::string& p) { l.OnRewardedVideoAdOpened(a, p, 0, ""); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnRewardedVideoAdShowPrice(a, p, 5, "USD"); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnRewardedVideoAdRewarded(a, p, true); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnRewardedVideoAdClosed(a, p); }});
}

void FakeInterstitialAdAgent::Init(Interface::IOrvikSDKInterstitialAdsListener* listener)
{
    SharedNetwork()->interstitial = listener;
}

void FakeInterstitialAdAgent::ShowVideoAd(const std::string& advertiserType, const std::string& placementId,
                                          const std::string& adsType)
{
    using Listener = Interface::IOrvikSDKInterstitialAdsListener;
    // Here the price comes before the open, the reverse of the rewarded video, so a listener for
    // both kinds can't rely on one order.
    ShowLoaded<Listener>(
        &FakeAdNetwork::interstitial, {advertiserType, placementId, adsType}, &Listener::OnInterstitialAdShowFailed,
        {[](Listener& l, const std::string& a, const std::string& p) { l.OnInterstitialAdShowPrice(a, p, 5, "USD"); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnInterstitialAdOpened(a, p, 0, ""); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnInterstitialAdRewarded(a, p, true); },
         [](Listener& l, const std::string& a, const std::string& p) { l.OnInterstitialAdClosed(a, p); }});
}
} // namespace Fake
} // namespace OrvikSDK::Runtime::Platforms

namespace OrvikSDK::Runtime::API
{
using Platforms::OrvikSDKAgentFactory;

OrvikSDKDownloadManager& OrvikSDKDownloadManager::Instance()
{
    static OrvikSDKDownloadManager instance;
    return instance;
}
// Builds the agent on the first call and keeps it. A replacement picks up the running downloads
// and loads, since they live in the shared record.
IOrvikSDKDownloadAgent& OrvikSDKDownloadManager::Agent()
{
    if (!m_Agent) m_Agent = OrvikSDKAgentFactory::BuildOrvikSDKDownloadAgent();
    return *m_Agent;
}

OrvikSDKRewardVideo& OrvikSDKRewardVideo::Instance()
{
    static OrvikSDKRewardVideo instance;
    return instance;
}
IOrvikSDKRewardVideoAdAgent& OrvikSDKRewardVideo::Agent()
{
    if (!m_Agent) m_Agent = OrvikSDKAgentFactory::BuildOrvikSDKRewardVideoAgent();
    return *m_Agent;
}

OrvikSDKInterstitialAds& OrvikSDKInterstitialAds::Instance()
{
    static OrvikSDKInterstitialAds instance;
    return instance;
}
IOrvikSDKInterstitialAdAgent& OrvikSDKInterstitialAds::Agent()
{
    if (!m_Agent) m_Agent = OrvikSDKAgentFactory::BuildOrvikSDKInterstitialAdAgentAgent();
    return *m_Agent;
}

OrvikSDKAPI& OrvikSDKAPI::Instance()
{
    static OrvikSDKAPI instance;
    return instance;
}
IOrvikSDKAgent& OrvikSDKAPI::Agent()
{
    if (!m_Agent) m_Agent = OrvikSDKAgentFactory::BuildOrvikSDKAgent();
    return *m_Agent;
}

// Clears the dispatcher before letting go of the record, which queued closures would otherwise
// share. The new record starts with null listeners, so each Init has to be called again, while the
// mode set by SetFakeMode stays.
void ResetAgents()
{
    OrvikSDKDownloadManager::Instance().SetAgent(nullptr);
    OrvikSDKRewardVideo::Instance().SetAgent(nullptr);
    OrvikSDKInterstitialAds::Instance().SetAgent(nullptr);
    OrvikSDKAPI::Instance().SetAgent(nullptr);
    Platforms::OrvikMainThreadDispatcher::Instance().Clear();
    Platforms::Fake::ResetSharedNetwork();
}
} // namespace OrvikSDK::Runtime::API
