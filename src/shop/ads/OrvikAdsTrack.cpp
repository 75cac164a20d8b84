/*
 * Passes ad activity on to the callbacks that Init installs. An event whose callback is empty is
 * dropped, with or without a log line, so Init has to come before the first event that matters.
 * InitAppsFlyerData fills the user part of the record that TrackGameEvent sends; before that call
 * those fields go out as empty texts. TrackAdImpression keeps its date and count in the settings
 * component and does nothing without it.
 */
#include "shop/ads/OrvikAdsTrack.h"

#include "frame/core/Framework.h"
#include "platform/framework/SettingComponent.h"
#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikSDKLog.h"

#include <exception>
#include <fmt/format.h>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

void OrvikAdsTrack::Init(TrackAction trackAction, const std::string& serverURL, GameEventAction trackGameEventPerDay,
                         GameEventAction trackGameEventAction, AdAction trackAdAction)
{
    _trackAction = std::move(trackAction);
    _serverURL = serverURL;
    _trackGameEventPerDay = std::move(trackGameEventPerDay);
    _trackGameEventAction = std::move(trackGameEventAction);
    _trackAdAction = std::move(trackAdAction);
}

void OrvikAdsTrack::Reset()
{
    // Empty callbacks switch the reporting off. The ids from InitAppsFlyerData and the last
    // position, source and unit id are left as they are.
    Init(nullptr, "", nullptr, nullptr, nullptr);
    AdSource.clear();
    AdPrice = 0.0;
    AdECPM = 0.0;
    AdCurrencyCode.clear();
    AdUnitID.clear();
}

void OrvikAdsTrack::Track(const std::string& eventName, nlohmann::json& properties)
{
    if (!_trackAction)
    {
        OrvikSDKLog::E("OrvikAdsTrack: Not initialized");
        return;
    }
    _trackAction(eventName, properties);
}

void OrvikAdsTrack::TrackSDK(const std::string& pipeline, const std::string& adType, const std::string& adScene,
                             const std::string& adSource, double price, const std::string& currencyCode, double ecpm,
                             const std::string& placementId)
{
    // A standard exception from building the record, from formatting or from the callback itself
    // ends as a warning here, so a failed report does not break the ad flow that called it.
    try
    {
        nlohmann::json p = nlohmann::json::object();
        p[Ad::AdPipeline] = pipeline;
        p[Ad::AdType] = adType;
        p[Ad::AdScene] = adScene;
        p[Ad::AdSource] = adSource;
        // The unit id goes along only with these five stages; any other, such as "request_user",
        // is sent without it.
        if (pipeline == Ad::AdImpression || pipeline == Ad::AdImpressionFinish || pipeline == Ad::AdClick ||
            pipeline == Ad::AdRewardReceive || pipeline == Ad::AdClose)
            p[Ad::AdUnitID] = placementId;
        // Price data is added only for the finished impression and the reward. The price is sent
        // as text with six decimals, 0.0123 as "0.012300", while the ecpm stays a number.
        if (pipeline == Ad::AdImpressionFinish || pipeline == Ad::AdRewardReceive)
        {
            OrvikSDKLog::D("OrvikSDK ECPM track {0}", ecpm);
            p[Ad::AdPrice] = fmt::format("{0:.6f}", price);
            p[Ad::AdPriceCurrency] = currencyCode;
            p[Ad::AdECPM] = ecpm;
        }
        Track(Ad::AdEvent, p);
    }
    catch (const std::exception& e)
    {
        OrvikSDKLog::W("Track {0}", e.what());
    }
}

void OrvikAdsTrack::TrackGameEvent(const std::string& eventName, const std::string& action, const std::string& position,
                                   const std::string& advertiserType, const std::string& adUnitId)
{
    // Stored ahead of the callback check, so the last values are kept even when nothing is sent.
    m_Position = position;
    m_Source = advertiserType;
    m_AdUnitId = adUnitId;
    if (!_trackGameEventAction) return;
    // ordered_json keeps the order of insertion, so the text starts with "uid" and ends with
    // "ad_unit_id"; plain json would sort the keys.
    nlohmann::ordered_json record;
    record["uid"] = m_Uid;
    record["serverid"] = m_ServerId;
    record["roleId"] = m_RoleId;
    record["position"] = m_Position;
    record["source"] = m_Source;
    record["ad_unit_id"] = m_AdUnitId;
    // The replace handler substitutes invalid UTF-8 in the record. The default strict one would
    // throw, and nothing here catches it.
    _trackGameEventAction(eventName, action, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void OrvikAdsTrack::TrackAdImpression()
{
    Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
    if (prefs == nullptr) return;
    const std::string today = OrvikAdsClock::LocalDate(OrvikAdsClock::NowSeconds(), "%Y/%m/%d");
    // Any date text other than the stored one, earlier ones included, starts the count again at 0.
    if (prefs->GetString(AdImpressionTodayKey, "") != today)
    {
        prefs->SetString(AdImpressionTodayKey, today);
        prefs->SetInt(AdImpressionTodayCountKey, 0);
    }
    const int32_t count = prefs->GetInt(AdImpressionTodayCountKey, 0) + 1;
    prefs->SetInt(AdImpressionTodayCountKey, count);
    // Saved before the milestone lookup, so a show that hits no milestone or finds no callback is
    // counted too.
    prefs->Save();
    static const std::map<int32_t, std::string> milestones = {
        {1, "ad_complete_1"}, {3, "ad_complete_3"}, {5, "ad_complete_5"}, {10, "ad_complete_10"}};
    // Only the exact counts report: the 3rd show sends "ad_complete_3", the 4th sends nothing, and
    // after the 10th there is silence until the date changes.
    auto it = milestones.find(count);
    if (it == milestones.end()) return;
    if (!_trackGameEventPerDay)
    {
        OrvikSDKLog::E("OrvikAdsTrack: _trackGameEventPerDay is null");
        return;
    }
    OrvikSDKLog::I("TrackAdImpression: {0}", it->second);
    _trackGameEventPerDay("custom_active", it->second, "1");
}

void OrvikAdsTrack::InitAppsFlyerData(const std::string& uid, const std::string& serverId, const std::string& roleId)
{
    m_Uid = uid;
    m_ServerId = serverId;
    m_RoleId = roleId;
}

void OrvikAdsTrack::Track(EventType eventType, int32_t adverSourceId, int32_t flowRateGroupId, int32_t adverId,
                          float cacheTime)
{
    if (_trackAdAction)
        _trackAdAction(static_cast<int32_t>(eventType), adverSourceId, flowRateGroupId, adverId, cacheTime);
}
} // namespace OrvikSDK::Runtime::Ad
