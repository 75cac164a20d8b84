/*
 * Connects the ad layer to the game by filling tables of callbacks, so that UI and level code can
 * ask about videos and rewards without calling the ad manager themselves. InitAds hands the ad
 * manager its tracking callbacks, server address and offline flag, the last read from a file-level
 * variable at that moment. WireAdSeams then installs the sources of the advert button, the offer
 * checks and the level screens. Most of the installed callbacks look up their singleton or
 * component when called, not when wired. Results travel back through the completion callbacks that
 * the screens pass in.
 */
#include "app/AdComposition.h"

#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelScreenServices.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "shop/ads/AdAnalytics.h"
#include "shop/ads/AdvertisementBtn.h"
#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/AdvertisingPanelPresenter.h"
#include "shop/ads/OrvikAdsManager.h"
#include "ui/ViewHelp.h"

namespace Orvik::App
{
using OrvikSDK::Runtime::Ad::OrvikAdsManager;

namespace
{
// The ad scene and fly-in of each offer row the level screens claim.
const char* LevelScene(int row)
{
    // The two video services in this code ask for rows 1 and 7, while a reward request looks up
    // whatever row its caller passes, so an unlisted row must still get a valid string from the
    // default case.
    switch (row)
    {
    case 1:
        return "level_prelevel_gadgets";
    case 3:
        return "level_afterlevel_fail";
    case 7:
        return "passLevel";
    default:
        return "";
    }
}
} // namespace

void AddAdComponent(Platform::SceneObject& root, CustomComponents& custom)
{
    custom.AdvertisementComponent = root.AddComponent<AdvertisementComponent>();
    RegisterAdPanels();
}

namespace
{
bool g_AdsOffline = false;
}

void SetAdsOffline(bool offline)
{
    // Only stores the flag. InitAds copies it into its arguments, so this has to be called before
    // InitAds to have an effect.
    g_AdsOffline = offline;
}

void InitAds()
{
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    OrvikAdsManager::InitArgs args;
    args.trackAction = [](const std::string& name, nlohmann::json& properties) { Analytics::Track(name, properties); };
    args.trackGameEventPerDayAction = [](const std::string& n, const std::string& k, const std::string& v)
    { Analytics::TrackGameEventPerDay(n, k, v); };
    args.trackGameEventAction = [](const std::string& n, const std::string& k, const std::string& v)
    { Analytics::TrackGameEvent(n, k, v); };
    args.serverURL = UrlOrigin(env.ProtocolUrl());
    args.version = std::to_string(env.ProtocolVersionNum());
    args.area = env.Area();
    args.offline = g_AdsOffline;
    args.trackAdAction = [](int32_t type, int32_t source, int32_t group, int32_t advert, float cacheTime)
    { OrvikSDK::Runtime::Ad::AdAnalytics::Instance().Track(type, source, group, advert, cacheTime); };
    OrvikAdsManager::Instance().Init(args);
    OrvikAdsManager::Instance().SubscribeHasRewardVideoAd(
        [](bool has) { Platform::Log::Info("OnHasRewardVideoAd:hasReward: {0}", has); });
    // Gets the same origin as the ad manager, so both talk to one server. trackAdAction above
    // reaches this same instance.
    OrvikSDK::Runtime::Ad::AdAnalytics::Instance().Init(args.serverURL);
}

namespace
{
// The start panel's booster video and the won panel's doubling, through the advert layer.
void WireLevelVideoOffers(Level::LevelScreenServices& s)
{
    s.checkAdvertisementOpen = []
    {
        return ViewHelp().CheckAdvertisementOpen("prelevel_video_switch", "prelevel_video_level",
                                                 "prelevel_video_count", "game_start_open_ad_times");
    };
    s.wonVideoOpen = []
    {
        return ViewHelp().CheckAdvertisementOpen("level_win_video_switch", "level_win_video_level",
                                                 "level_win_video_count", "pass_level_open_ad_times");
    };
    // A key with no count today reads as 0, so the first video stores 1 and the third stores 3.
    s.countVideoToday = [](const std::string& key)
    { ViewHelp::SetRefreshDayValue(key, ViewHelp::GetDayRefreshValue(key, 0) + 1); };
    s.showWonRewardVideo = [](std::function<void(bool)> done)
    {
        // Both outcome callbacks need the one completion function. It is moved into shared storage
        // so each lambda can hold it, and it is tested before the call because calling an empty
        // std::function throws.
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
        OrvikAdsManager::Instance().ShowRewardVideoAd(
            LevelScene(7),
            [shared]
            {
                if (*shared) (*shared)(true);
            },
            [shared]
            {
                if (*shared) (*shared)(false);
            });
    };
    // Offer row 7 names the coins to double; the game server grants them only up to what the
    // last won level booked, once, so the client credits them only after it accepted.
    s.claimDoubling = [](int base, std::function<void(int)> success, std::function<void()> failed)
    {
        // With no ad component or nothing to double, the failure callback runs at once, before
        // this call returns, and no request is made.
        AdvertisementComponent* ads = Framework::HasAdvertisementComponent();
        if (ads == nullptr || base <= 0)
        {
            if (failed) failed();
            return;
        }
        // A base of 40 asks for 40 of item 1001 and, once accepted, reports 40 to success: the
        // extra amount, not the doubled total.
        std::vector<Communication::RewardRef> rewards{{.ItemId = 1001, .Num = base, .Expire = 0}};
        ads->RequestAdvertReward(
            7, "",
            [base, success, failed](bool ok)
            {
                if (ok && success)
                    success(base);
                else if (!ok && failed)
                    failed();
            },
            std::move(rewards), true);
    };
}
} // namespace

void WireAdSeams()
{
    // The town's advert button asks the ad layer itself.
    AdvertisementBtn::SetSources(AdvertisementBtn::GameSources());
    // Registers an accessor instead of a copy, so the audit reads whichever sources are current
    // when it looks.
    Platform::SeamAudit::RegisterTable([]() -> const AdvertisementBtnSources&
                                       { return AdvertisementBtn::CurrentSources(); });
    ViewHelpSeams seams;
    seams.hasRewardVideoAd = [] { return OrvikAdsManager::Instance().HasRewardVideoAd(); };
    seams.topLevel = []() -> std::optional<int> { return UserInfoModel::Instance().TopLevel; };
    // HasInstance is tested first so that asking early answers false without touching the
    // constants manager.
    seams.isInReview = [] { return ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview(); };
    ViewHelp::SetSeams(std::move(seams));
    Platform::SeamAudit::RegisterTable([]() -> const ViewHelpSeams& { return ViewHelp::Seams(); });

    // Must stay a reference: the assignments below, and those in WireLevelVideoOffers, have to
    // land in the shared services object.
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    s.hasRewardVideoAd = [] { return OrvikAdsManager::Instance().HasRewardVideoAd(); };
    s.showRewardVideo = [](std::function<void(bool)> done)
    {
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
        OrvikAdsManager::Instance().ShowRewardVideoAd(
            LevelScene(1),
            [shared]
            {
                if (*shared) (*shared)(true);
            },
            [shared]
            {
                if (*shared) (*shared)(false);
            });
    };
    s.requestAdvertReward = [](int row, std::function<void(bool)> done)
    {
        AdvertisementComponent* ads = Framework::HasAdvertisementComponent();
        if (ads == nullptr)
        {
            if (done) done(false);
            return;
        }
        // The last argument is false for row 1 and true for the others: row 3 goes out with its
        // fail scene and true.
        ads->RequestAdvertReward(row, LevelScene(row), std::move(done), std::nullopt, row != 1);
    };
    WireLevelVideoOffers(s);
}
} // namespace Orvik::App
