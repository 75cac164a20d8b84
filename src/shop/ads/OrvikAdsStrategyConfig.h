#pragma once
// The strategy entry of one ad type, its unit records for the processor path and its two
// show limits (per UTC day and per UTC hour).

#include "shop/ads/OrvikAdCommandData.h"
#include "shop/ads/OrvikAdsShowLimit.h"
#include "shop/ads/OrvikAdsStrategyData.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsStrategyConfig
{
public:
    static constexpr int32_t DefaultParallelRequestCount = 1;
    static constexpr float DefaultRequestTime = 10.0f;

    // A null entry or one without "flow" is reported and keeps what the configuration had.
    void Init(const std::optional<OrvikAdsStrategyData_V2::Adver>& advert);
    const std::optional<OrvikAdsStrategyData_V2::Adver>& Strategy() const { return _advert; }
    const std::vector<Logic::Processor::OrvikAdCommandData>& CommandDataList() const { return _commandDataList; }
    int32_t ShowPerDay() const { return _advert ? _advert->showDay : 0; }
    int32_t ShowPerHour() const { return _advert ? _advert->showHour : 0; }
    int32_t AdvertType() const { return _advert ? _advert->adverType : 0; }
    int32_t MaxParallelRequestCount() const;
    float RequestTime() const;

    void InitPlayLimit();
    bool IsPlayLimited() const;
    void IncreasePlay();
    static std::string GetDayString();
    static std::string GetHourString();

private:
    std::optional<OrvikAdsStrategyData_V2::Adver> _advert;
    std::vector<Logic::Processor::OrvikAdCommandData> _commandDataList;
    OrvikAdsShowLimit _orvikAdsShowLimitDay;
    OrvikAdsShowLimit _orvikAdsShowLimitHour;
};
} // namespace OrvikSDK::Runtime::Ad
