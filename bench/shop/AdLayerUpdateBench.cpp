// The ad layer's per-frame update with ten rewarded slots on the desktop's ready fake network
// (every unit loaded, nothing on screen) must stay within 10 µs.
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "shop/ads/OrvikAdsManager.h"
#include "shop/ads/OrvikAdsStrategy.h"
#include "shop/ads/OrvikSDKAgentFactory.h"
#include "shop/ads/OrvikSDKFacades.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <memory>
#include <string>

namespace
{
using namespace OrvikSDK::Runtime;

// One rewarded placement with ten units across the networks.
std::string TenUnitStrategy()
{
    // Ten units taken modulo five names give each network two of them.
    const char* networks[] = {"applovin", "unity", "ironsource", "vungle", "admob"};
    std::string flows;
    for (int i = 0; i < 10; ++i)
    {
        if (i > 0) flows += ",";
        // Doubled braces are fmt's escape for a literal brace. The first unit comes out as
        // {"id":1,"price":10,"fUnitId":"u1","adverPlat":"applovin"}, and the last has id 10, price
        // 1 and admob, so prices fall as ids rise.
        flows += fmt::format(R"({{"id":{0},"price":{1},"fUnitId":"u{0}","adverPlat":"{2}"}})", i + 1, 10 - i,
                             networks[i % 5]);
    }
    return R"({"adver":[{"adverId":1,"adverType":1,"showDay":2,"flow":[{"id":7,"priceFlows":[)" + flows + "]}]}]}";
}
} // namespace

// Seeds a stored strategy, lets the manager settle on it untimed, then times Update alone at a 60
// Hz step.
static void BM_AdLayerUpdateTenSlots(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    // The web component is built on a reference to the event component. Locals are destroyed in
    // reverse order, so declaring events first keeps it alive longer than web.
    auto events = std::make_unique<Platform::EventComponent>();
    auto web = std::make_unique<Platform::WebRequestComponent>(*events);
    auto settings = std::make_unique<Platform::SettingComponent>();
    Orvik::BuiltinComponents builtin;
    builtin.Event = events.get();
    builtin.WebRequest = web.get();
    builtin.Setting = settings.get();
    Orvik::Framework::InitBuiltinComponents(builtin);
    // Written before the manager exists, because with the server refusing connections this stored
    // copy is the only source of the ten units.
    settings->SetString(Ad::OrvikAdsStrategy::StrategyCacheResponse, TenUnitStrategy());
    API::ResetAgents();
    Platforms::OrvikSDKAgentFactory::SetFakeMode(Platforms::FakeAdsMode::Ready);
    {
        // The inner scope destroys the manager before the agents are reset and the framework is
        // uninstalled below.
        auto manager = std::make_unique<Ad::OrvikAdsManager>();
        Ad::OrvikAdsManager::InitArgs args;
        args.serverURL = "http://127.0.0.1:1"; // refused: the stored copy applies
        manager->Init(args);
        manager->StartUpdate("42", "EU");
        // Settle: the strategy is read and every unit loads.
        for (int i = 0; i < 2000 && !(manager->RewardVideoAd.AllSlots().size() == 10 && manager->HasRewardVideoAd());
             ++i)
        {
            // Each settling pass pumps the web component, then moves the ad layer on by half a
            // second of simulated time, at most 1000 seconds over 2000 passes.
            web->Update(0.0f, 0.0f);
            manager->Update(0.5f);
            // Simulated time runs far ahead of the real connection attempt, so the loop waits for
            // the network only while a request is pending.
            if (manager->Strategy.PendingCount() > 0) web->WaitForActivity(10);
        }
        // There is no return here: after SkipWithError the timed loop runs zero passes and control
        // still reaches the teardown.
        if (manager->RewardVideoAd.AllSlots().size() != 10) state.SkipWithError("the strategy did not give ten slots");
        for (auto _ : state)
            manager->Update(1.0f / 60.0f);
        state.counters["slots"] = static_cast<double>(manager->RewardVideoAd.AllSlots().size());
    }
    API::ResetAgents();
    Platforms::OrvikSDKAgentFactory::SetFakeMode(Platforms::FakeAdsMode::NoFill);
    events->Shutdown();
    Orvik::Framework::Uninstall();
}
BENCHMARK(BM_AdLayerUpdateTenSlots);
BENCHMARK_MAIN();
