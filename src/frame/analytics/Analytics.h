#pragma once
// The analytics facade: events with property dictionaries (each gets "game_version" and
// stamps "g_user_event_time"), user and super properties, a login id, game events for the
// account SDK (optionally once per local day or once per player, with markers in the
// engine's player preferences under "Analytics_{0}_{1}"), and the timing of start-up
// steps. No analytics failure reaches a caller.

#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/time/RealClock.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class PlayerPrefs;
}

namespace Orvik
{

#define ANALYTICS_ENVIRONMENT(X)                                                                                       \
    /* The framework's internal resource version as it stands (an update check can change it); */                      \
    /* when set it replaces internalResourceVersion. */                                                                \
    X(currentResourceVersion, int())                                                                                   \
    X(playerId, int64_t()) /* the user-info model's player id; 0 before login */                                       \
    X(gameEventSink, void(const std::string&, const std::string&, const std::string&)) /* account SDK */               \
    X(dynamicSuperProperties, AnalyticsProperties())
// What the facade needs from the rest of the system; the app root fills it.
struct AnalyticsEnvironment
{
    std::string appVersion = "0.0.0";
    std::string versionCode = "0";
    int internalResourceVersion = 0;
    SEAM_TABLE(AnalyticsEnvironment, ANALYTICS_ENVIRONMENT)
    bool isEditor = false;
    std::string chipsetName = "unknown";
    Platform::PlayerPrefs* prefs = nullptr; // the engine's player preferences
    std::string appId;                      // analytics app id (configuration value, never logged)
    std::string serverUrl;                  // analytics service address
};

class Analytics
{
public:
    static constexpr const char* HasSetFlag = "1";

    static void Configure(AnalyticsEnvironment environment, std::unique_ptr<IAnalyticsSdk> sdk);
    static IAnalyticsSdk& Sdk();
    static const AnalyticsEnvironment& Environment();
    static void ResetForTests();

    static void Init();
    static void UserSet(const AnalyticsProperties& properties);
    static void UserSetOnce(const AnalyticsProperties& properties);
    static void UserAdd(const AnalyticsProperties& properties);
    static void UserUnset(const std::vector<std::string>& names);
    static void UserDelete();
    static void UserAppend(const AnalyticsProperties& properties);
    static void SetSuperProperties(const AnalyticsProperties& properties);
    static void EnableAutoTrack();
    static void SetUserID(const std::string& id);
    static void Save();

    static std::string VersionText();
    static void Track(const std::string& eventName, AnalyticsProperties& properties);
    static void Track(const std::string& eventName);
    static void TrackGameEvent(const std::string& name, const std::string& key, const std::string& value);
    static void TrackGameEventPerDay(const std::string& name, const std::string& key, const std::string& value);
    static void TrackGameEventPerUser(const std::string& name, const std::string& key, const std::string& value);
    static std::string Get(const std::string& key);
    static void Set(const std::string& key, const std::string& value);

    static void TrackLoadingResourceLoadStart();
    static void TrackLoadingResourceLoad(const std::string& step, bool isStart);
    static void TrackUpdateResources(const std::string& step, bool isStart, int from);
    static void DisableTrackLoadingNetwork();
    static void TrackLoadingNetworkStart();
    static void TrackLoadingNetwork(const std::string& step, bool isStart, bool isOnline);
    static void TrackLoadingNetworkResult(bool result);
    static void TrackLoadingServerData(const std::string& step, bool result, bool isStart);
    static void TrackLoadingGame(const std::string& gameType, bool isStart);
    static void TrackLoadingClickPlay(int buttonType, bool isStart, const std::string& result);
    static void TrackFacebookSignIn(int entrance);
    static void TrackFacebookSignInResult(AnalyticsProperties& properties);
    static void TrackFacebookSignOutResult(int logoutType);

    static bool IsDisableTrackLoadingNetwork() { return s_IsDisableTrackLoadingNetwork; }

private:
    static void Touch(); // the start stopwatch runs from the first use of the facade
    static int64_t StartStep(const std::string& step, const Stopwatch& watch);
    static int64_t StepStart(const std::string& step);

    static inline Stopwatch TimeSinceStart;
    static inline Stopwatch TimeSinceResourceLoadStart;
    static inline Stopwatch TimeSinceNetworkStart;
    static inline std::map<std::string, int64_t> CacheTimeDict;
    static inline bool s_IsDisableTrackLoadingNetwork = false;
    static inline bool IsFacebookSignIn = false;
};

} // namespace Orvik
