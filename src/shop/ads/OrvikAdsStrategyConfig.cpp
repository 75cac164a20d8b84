/*
 * Turns one decoded strategy entry into a flat list of unit records and answers the request and
 * show limits taken from it. Until Init has accepted an entry, the getters give their defaults.
 * InitPlayLimit belongs after Init, because it hands the type and the maximums of the stored entry
 * to the two limits at that moment. The period strings are built anew for each check and each
 * count, so both always use the current day and hour.
 */
#include "shop/ads/OrvikAdsStrategyConfig.h"

#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikSDKLog.h"

#include <algorithm>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;
using Logic::Processor::OrvikAdCommandData;

void OrvikAdsStrategyConfig::Init(const std::optional<OrvikAdsStrategyData_V2::Adver>& advert)
{
    if (!advert)
    {
        OrvikSDKLog::W("OrvikAdsStrategyConfig: advert not exist");
        return;
    }
    if (!advert->flow)
    {
        OrvikSDKLog::W("OrvikAdsStrategyConfig: advert flow not exist");
        return;
    }
    _advert = advert;
    _commandDataList.clear();
    auto add = [&](const OrvikAdsStrategyData_V2::FlowInfo& group, const OrvikAdsStrategyData_V2::PriceFlow& flow)
    {
        OrvikAdCommandData data;
        data.AdvertID = advert->adverId;
        data.AdvertType = advert->adverType;
        data.FlowID = group.id;
        data.ID = flow.id;
        data.Price = flow.price;
        data.AppID = flow.fAppId;
        data.UnitID = flow.fUnitId;
        data.AdvertiserType = flow.adverPlat;
        _commandDataList.push_back(std::move(data));
    };
    // Two passes put the bidding units of all groups ahead of the first priced unit: groups A and
    // B with one of each give A bid, B bid, A price, B price.
    for (const auto& group : *advert->flow)
        for (const auto& flow : group.bidingFlows)
            add(group, flow);
    for (const auto& group : *advert->flow)
        for (const auto& flow : group.priceFlows)
            add(group, flow);
}

int32_t OrvikAdsStrategyConfig::MaxParallelRequestCount() const
{
    // A count of 0 or less becomes 1; 0 is also what a missing "parallelRequest" decodes to.
    return _advert ? std::max(1, _advert->parallelRequest) : DefaultParallelRequestCount;
}

float OrvikAdsStrategyConfig::RequestTime() const
{
    // A missing, zero or negative time gives the default, and a positive one is raised to at least
    // 10: 4 becomes 10, 25 stays 25.
    return _advert && _advert->requestTime > 0.0f ? std::max(10.0f, _advert->requestTime) : DefaultRequestTime;
}

void OrvikAdsStrategyConfig::InitPlayLimit()
{
    // The type number in the name keeps the counters of different ad types apart: type 1 uses
    // "1_Day" and "1_Hour". Without an entry the number is 0.
    const std::string type = std::to_string(AdvertType());
    _orvikAdsShowLimitDay.Init(type + "_Day", GetDayString(), ShowPerDay());
    _orvikAdsShowLimitHour.Init(type + "_Hour", GetHourString(), ShowPerHour());
}

bool OrvikAdsStrategyConfig::IsPlayLimited() const
{
    return _orvikAdsShowLimitDay.IsPlayLimited(GetDayString()) || _orvikAdsShowLimitHour.IsPlayLimited(GetHourString());
}

void OrvikAdsStrategyConfig::IncreasePlay()
{
    _orvikAdsShowLimitDay.Increase(GetDayString());
    _orvikAdsShowLimitHour.Increase(GetHourString());
}

std::string OrvikAdsStrategyConfig::GetDayString()
{
    return OrvikAdsClock::UtcDay(OrvikAdsClock::NowSeconds());
}

std::string OrvikAdsStrategyConfig::GetHourString()
{
    return OrvikAdsClock::UtcHour(OrvikAdsClock::NowSeconds());
}
} // namespace OrvikSDK::Runtime::Ad
