/*
 * Fixes the texts, numbers and callback signatures that the ad code has to agree on, and holds no
 * state. Every listener call names its network by the advertiser type text, so one listener object
 * can serve several networks. The download and show calls add the placement id, which tells the
 * units of one network apart. All listener methods are pure virtual, so an implementer has to
 * supply the full set, even for calls it ignores.
 */
#pragma once
// The ad layer's shared vocabulary: ad type texts, network names, slot events, show
// statuses and the three listener interfaces the bridge agents call back.

#include <cstdint>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
namespace OrvikAdType
{
// These are C strings, so == between two of them compares addresses; one side has to be a
// std::string for the text to be compared.
inline constexpr const char* RewardVideoAd = "1";
inline constexpr const char* InterstitialAd = "5";
} // namespace OrvikAdType

namespace OrvikAdsConst
{
inline constexpr const char* AdvertiserTypeUnity = "unity";
inline constexpr const char* AdvertiserTypeAdMob = "admob";
inline constexpr const char* AdvertiserTypeIronSource = "ironsource";
inline constexpr const char* AdvertiserTypeFacebook = "fb";
inline constexpr const char* AdvertiserTypeAppLovin = "applovin";
inline constexpr const char* AdvertiserTypeVunble = "vungle";
inline constexpr const char* AdvertiserTypeChartboost = "chartboost";
inline constexpr const char* AdvertiserTypeFyber = "fyber";
} // namespace OrvikAdsConst

namespace OrvikAdsData
{
// 1 "admob", 2 "fb", 3 "unity"; "" for any other number.
std::string GetAdvertiserName(int32_t id);
} // namespace OrvikAdsData

// Covers both the download and the show. From Opened on, each event has a namesake in
// OrvikAdsStatus whose number is lower by 2: Closed is 3 here and 1 there. A plain cast between
// the two enums therefore changes the meaning.
enum class OrvikAdsEvent : int32_t
{
    DownloadSuccess = 0,
    DownloadFail = 1,
    Opened = 2,
    Closed = 3,
    Clicked = 4,
    RewardedSuccess = 5,
    RewardedFailed = 6,
    Failed = 7,
    Price = 8,
    Limited = 9,
};

// Covers the show only, so no value stands for a download result. Opened is 0, so a
// zero-initialised status reads as opened and not as unset.
enum class OrvikAdsStatus : int32_t
{
    Opened = 0,
    Closed = 1,
    Clicked = 2,
    RewardedSuccess = 3,
    RewardedFailed = 4,
    Failed = 5,
    Price = 6,
    Limited = 7,
};

// Both calls take four texts in the same order: network, placement, ad type, message. Swapped
// arguments still compile, so the order has to be checked by eye.
class IOrvikSDKDownloadListener
{
public:
    // Lets an implementer be deleted through a pointer to the interface; the other listeners have
    // one for the same reason.
    virtual ~IOrvikSDKDownloadListener() = default;
    virtual void OnDownloadSuccess(const std::string& advertiserType, const std::string& placementId,
                                   const std::string& adType, const std::string& message) = 0;
    virtual void OnDownloadFail(const std::string& advertiserType, const std::string& placementId,
                                const std::string& adType, const std::string& message) = 0;
};

// Its method names differ from those of the interstitial listener, so one class can implement both
// without a clash.
class IOrvikSDKRewardVideoListener
{
public:
    virtual ~IOrvikSDKRewardVideoListener() = default;
    virtual void OnRewardedVideoAdOpened(const std::string& advertiserType, const std::string& placementId,
                                         int32_t status, const std::string& message) = 0;
    virtual void OnRewardedVideoAdClosed(const std::string& advertiserType, const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdPlayClicked(const std::string& advertiserType, const std::string& placementId) = 0;
    // The outcome is in isRewarded, so the call alone does not mean that a reward is due.
    virtual void OnRewardedVideoAdRewarded(const std::string& advertiserType, const std::string& placementId,
                                           bool isRewarded) = 0;
    virtual void OnRewardedVideoAdShowFailed(const std::string& advertiserType, const std::string& placementId,
                                             int32_t status, const std::string& message) = 0;
    // The price is a whole number here, while OrvikAdsTrack::TrackSDK takes a double. The
    // signature fixes no scale, so whoever converts it must know the unit the sender uses.
    virtual void OnRewardedVideoAdShowPrice(const std::string& advertiserType, const std::string& placementId,
                                            int64_t price, const std::string& currencyCode) = 0;
};

// Matches the rewarded listener call for call, the rewarded result included, so a change to one
// signature usually needs its counterpart here.
class IOrvikSDKInterstitialAdsListener
{
public:
    virtual ~IOrvikSDKInterstitialAdsListener() = default;
    virtual void OnInterstitialAdOpened(const std::string& advertiserType, const std::string& placementId,
                                        int32_t status, const std::string& message) = 0;
    virtual void OnInterstitialAdClosed(const std::string& advertiserType, const std::string& placementId) = 0;
    virtual void OnInterstitialAdPlayClicked(const std::string& advertiserType, const std::string& placementId) = 0;
    virtual void OnInterstitialAdRewarded(const std::string& advertiserType, const std::string& placementId,
                                          bool isRewarded) = 0;
    virtual void OnInterstitialAdShowFailed(const std::string& advertiserType, const std::string& placementId,
                                            int32_t status, const std::string& message) = 0;
    virtual void OnInterstitialAdShowPrice(const std::string& advertiserType, const std::string& placementId,
                                           int64_t price, const std::string& currencyCode) = 0;
};

// Results carry the network but no placement, so they concern the network as a whole and not a
// single ad unit.
class IOrvikSDKInitListener
{
public:
    virtual ~IOrvikSDKInitListener() = default;
    virtual void InitSuccess(const std::string& advertiserType) = 0;
    virtual void InitFail(const std::string& advertiserType, const std::string& message) = 0;
};
} // namespace OrvikSDK::Runtime::Ad
