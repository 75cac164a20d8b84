#pragma once
// Downloads the ad strategy (GET "/newAdConfig") at once after StartUpdate and then every
// 1800 s of frame time, keeps the last good answer under "StrategyCacheResponse", falls
// back to that copy or the shipped file, and applies it to the two ad type configurations.
// The exchanges are polled in Update, so everything runs on the main thread.

#include "shop/ads/OrvikAdsStrategyConfig.h"
#include "shop/ads/OrvikAdsStrategyData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class HttpOperation;
}

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsStrategy
{
public:
    static constexpr float UpdateInterval = 1800.0f;
    static constexpr const char* StrategyCacheResponse = "StrategyCacheResponse";
    static constexpr const char* AdStrategyAndroidPath = "AdStrategy/AdStrategy-Android.json";
    static constexpr const char* AdStrategyIosPath = "AdStrategy/AdStrategy-iOS.json";
    static inline bool IsAutoRequest = true;
    static inline bool IsForceFakeData = false;

    void Init(const std::string& serverURL, const std::string& area, const std::string& version,
              const std::string& channel, const std::string& ct, const std::string& packageName, bool force);
    void StartUpdate(const std::string& uid, const std::string& area);
    void Update(float deltaTime);
    // Sets the timer so the next download starts after waitTime seconds of updates.
    void StartDownload(float waitTime) { _elapsedTime = UpdateInterval - waitTime; }
    void SetElapsedTime(float seconds) { _elapsedTime = seconds; }
    // The game server's address is known for sure only once the player is logged in.
    void SetServerURL(const std::string& serverURL) { _serverURL = serverURL; }
    // Offline (no game server is reached): no download; the stored copy or the shipped file.
    void SetOffline(bool offline) { _offline = offline; }

    std::vector<std::function<void()>> OnDownloadComplete;
    OrvikAdsStrategyConfig& RewardAdsStrategyConfig() { return _rewardAdsStrategyConfig; }
    OrvikAdsStrategyConfig& InterstitialStrategyConfig() { return _interstitialAdsStrategyConfig; }
    const std::optional<OrvikAdsStrategyData_V2::Strategy>& CurrentStrategy() const { return _strategy; }
    bool IsForceRequest() const { return _isForceRequest; }
    std::string BuildUrl() const;
    int PendingCount() const { return static_cast<int>(m_Pending.size()); }
    // Reads a shipped file by its resource path; tests replace it.
    static inline std::function<std::optional<std::string>(const std::string&)> ResourceReader;

private:
    void StartAttempt();
    void OnResponse(const Platform::HttpOperation& op);
    void ParseAndApply(bool success, const std::string& body);
    std::optional<OrvikAdsStrategyData_V2::Strategy> ShippedStrategy();
    void Apply(const OrvikAdsStrategyData_V2::Strategy& strategy);
    void RaiseComplete();

    bool _isForceRequest = true;
    std::optional<std::string> _cacheResponse;
    std::string _serverURL;
    std::string _area;
    std::string _version;
    std::string _channel = "1";
    std::string _ct = "0";
    std::string _packageName;
    std::string _uid;
    std::optional<OrvikAdsStrategyData_V2::Strategy> _strategy;
    float _elapsedTime = UpdateInterval;
    bool _startUpdate = false;
    bool _offline = false;
    OrvikAdsStrategyConfig _rewardAdsStrategyConfig;
    OrvikAdsStrategyConfig _interstitialAdsStrategyConfig;
    std::vector<std::shared_ptr<Platform::HttpOperation>> m_Pending;
};

// The built-in development strategy (only under IsForceFakeData).
const char* DevelopmentStrategyText();
} // namespace OrvikSDK::Runtime::Ad
