#pragma once
// The strategy records (the "adver" entries with their flow groups and flows) and the
// decoder of the strategy JSON. The decoder reads outside input: a bad text gives no
// strategy and the reason, never an exception.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Ad::OrvikAdsStrategyData_V2
{
struct PriceFlow
{
    int32_t id = 0;
    float price = 0.0f;
    std::string fAppId;
    std::string fUnitId;
    std::string adverPlat;
    int32_t firstLoad = 0;
};
using BidingFlow = PriceFlow;

struct FlowInfo
{
    int32_t id = 0;
    std::vector<BidingFlow> bidingFlows;
    std::vector<PriceFlow> priceFlows;
};

struct Adver
{
    int32_t adverId = 0;
    int32_t adverType = 0;
    int32_t parallelRequest = 0;
    int32_t maxFill = 0;
    int32_t autoRequest = 0;
    float bottomPrice = 0.0f;
    int32_t showDay = 0;
    int32_t showHour = 0;
    int32_t showInterval = 0;
    float requestTime = 0.0f;
    std::optional<std::vector<FlowInfo>> flow; // absent: "advert flow not exist"
};

struct Strategy
{
    // A null entry of the list stays as an empty optional.
    std::vector<std::optional<Adver>> adver;
};

// Decodes a strategy; on failure answers nothing and puts the reason in error.
std::optional<Strategy> ParseStrategy(const std::string& text, std::string& error);
} // namespace OrvikSDK::Runtime::Ad::OrvikAdsStrategyData_V2
