#pragma once
// Builds the agents for the running platform. On the desktop the agents are a fake
// advertising network chosen by --fake-ads: "ready" fills every load after a second and
// plays every show to its reward; "nofill" (the default) answers every load with no fill;
// "fail" fills loads but every show fails.

#include "shop/ads/OrvikSDKAgents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Platforms
{
enum class FakeAdsMode
{
    Ready,
    NoFill,
    Fail,
};

std::optional<FakeAdsMode> ParseFakeAdsMode(const std::string& text);
const char* FakeAdsModeName(FakeAdsMode mode);

// "--fake-ads ready|nofill|fail": true when args[i] is the option (i then steps over its
// value); a bad value fills error.
bool ParseFakeAdsOption(const std::vector<std::string>& args, size_t& i, std::string& error);

class OrvikSDKAgentFactory
{
public:
    static std::unique_ptr<Interface::IOrvikSDKAgent> BuildOrvikSDKAgent();
    static std::unique_ptr<Interface::IOrvikSDKDownloadAgent> BuildOrvikSDKDownloadAgent();
    static std::unique_ptr<Interface::IOrvikSDKRewardVideoAdAgent> BuildOrvikSDKRewardVideoAgent();
    static std::unique_ptr<Interface::IOrvikSDKInterstitialAdAgent> BuildOrvikSDKInterstitialAdAgentAgent();

    // The fake network's behaviour for agents built from now on.
    static void SetFakeMode(FakeAdsMode mode);
    static FakeAdsMode FakeMode();
};
} // namespace OrvikSDK::Runtime::Platforms
