/*
 * Offers static reporting calls together with the callbacks and ids they use, so the whole program
 * shares one state and needs no instance. Init supplies the callbacks and InitAppsFlyerData the
 * user ids; each event then runs its callback directly, on the thread of the caller. The shared
 * state has no lock, so the calls must not overlap across threads.
 */
#pragma once
// Turns ad activity into analytics events ("g_Ad"), game events with the attribution
// record, the daily completed-ad milestones, and ad-log records for the reporter.

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsTrack
{
public:
    using TrackAction = std::function<void(const std::string& eventName, nlohmann::json& properties)>;
    using GameEventAction =
        std::function<void(const std::string& name, const std::string& key, const std::string& value)>;
    using AdAction = std::function<void(int32_t eventType, int32_t, int32_t, int32_t, float)>;

    static constexpr const char* AdLogURL = "/adLog";
    static constexpr const char* AdImpressionTodayKey = "AdImpressionToday";
    static constexpr const char* AdImpressionTodayCountKey = "AdImpressionTodayCount";

    // AdEvent is the event name, AdPipeline to AdUnitID are property keys, and texts such as
    // AdImpression are values. AdSource, AdPrice, AdECPM and AdUnitID also exist in the outer
    // class, so a key must be written as Ad::AdPrice; a bare AdPrice means the price of the last
    // ad.
    struct Ad
    {
        static constexpr const char* AdEvent = "g_Ad";
        static constexpr const char* AdPipeline = "g_ad_pipeline";
        static constexpr const char* AdType = "g_ad_type";
        static constexpr const char* AdScene = "g_ad_scene";
        static constexpr const char* AdSource = "g_ad_source";
        static constexpr const char* AdPrice = "g_ad_price";
        // The one property key here without the "g_ad_" prefix.
        static constexpr const char* AdECPM = "ecpm";
        static constexpr const char* AdPriceCurrency = "g_ad_price_currency";
        static constexpr const char* AdUnitID = "g_ad_unit_id";
        static constexpr const char* AdPopup = "adpopup";
        static constexpr const char* AdRequestUser = "request_user";
        // TrackSDK compares the pipeline with these texts to choose the properties, so a caller
        // has to pass exactly these values to get the unit id or the price sent.
        static constexpr const char* AdImpression = "impression";
        static constexpr const char* AdClick = "click";
        static constexpr const char* AdImpressionFinish = "impression_finish";
        static constexpr const char* AdRewardReceive = "reward_receive";
        static constexpr const char* AdClose = "closeAd";
        static constexpr const char* AdTypeReward = "rewardvideo";
        static constexpr const char* AdTypeInterstitial = "interstitial";
        static constexpr const char* AdSceneTest = "main_test";
        static constexpr const char* AdShopMysteriousgift = "shop_mysteriousgift";
        static constexpr const char* AdPassLevel = "passLevel";
    };
    // The numbers reach the ad callback as plain int32_t, so renumbering an entry changes what the
    // receiver reads; new entries belong at the end.
    enum class EventType : int32_t
    {
        Request = 0,
        RequestSuccess = 1,
        Show = 2,
        Click = 3,
    };

    // The last shown ad, set from the show in progress so the reward report carries it.
    static inline std::string AdSource;
    // Within this class only Reset writes these values. TrackSDK does not read them: its price,
    // currency and ecpm come from its arguments.
    static inline double AdPrice = 0.0;
    static inline double AdECPM = 0.0;
    static inline std::string AdCurrencyCode;
    static inline std::string AdUnitID;

    // The third and fourth arguments have the same type, so swapping them compiles. Without
    // trackAction each analytics event logs an error; a null trackGameEventAction or trackAdAction
    // drops its events silently.
    static void Init(TrackAction trackAction, const std::string& serverURL, GameEventAction trackGameEventPerDay,
                     GameEventAction trackGameEventAction, AdAction trackAdAction);
    static void Reset();
    // The callback receives the caller's own object by reference and may change it.
    static void Track(const std::string& eventName, nlohmann::json& properties);
    static void TrackSDK(const std::string& pipeline, const std::string& adType, const std::string& adScene,
                         const std::string& adSource, double price, const std::string& currencyCode, double ecpm,
                         const std::string& placementId);
    static void TrackGameEvent(const std::string& eventName, const std::string& action, const std::string& position,
                               const std::string& advertiserType, const std::string& adUnitId);
    // Meant to be called once per completed show, as each call raises the count by one with no
    // check for repeats.
    static void TrackAdImpression();
    static void InitAppsFlyerData(const std::string& uid, const std::string& serverId, const std::string& roleId);
    // Shares its name with the analytics call; an EventType as first argument selects this one,
    // which goes to the ad callback instead.
    static void Track(EventType eventType, int32_t adverSourceId, int32_t flowRateGroupId, int32_t adverId,
                      float cacheTime);

private:
    static inline TrackAction _trackAction;
    static inline std::string _serverURL;
    static inline GameEventAction _trackGameEventPerDay;
    static inline GameEventAction _trackGameEventAction;
    static inline AdAction _trackAdAction;
    // The first three stay until the next InitAppsFlyerData, while the last three are overwritten
    // by each TrackGameEvent.
    static inline std::string m_Uid, m_ServerId, m_RoleId, m_Position, m_Source, m_AdUnitId;
};
} // namespace OrvikSDK::Runtime::Ad
