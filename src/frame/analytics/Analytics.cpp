/*
 * Builds analytics events and sends them through one SDK object, kept in a function-local state
 * with the environment that supplies versions, preferences and optional callbacks. The loading
 * trackers work in pairs: the start call stores the elapsed time under a step name, and the end
 * call subtracts it to get the step's duration. Track adds the game version to each event and
 * hands it to the SDK. Daily and per-user events first check a mark in the player preferences.
 * Call Configure before Init, because Init starts the SDK with the configured id and server.
 */
#include "frame/analytics/Analytics.h"

#include "frame/analytics/AnalyticsGuard.h"
#include "frame/time/TimeUtils.h"
#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/PlayerPrefs.h"

#include <exception>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
struct State
{
    AnalyticsEnvironment env;
    std::unique_ptr<IAnalyticsSdk> sdk;
    bool timeSinceStartRunning = false;
};

// All access to the state goes through here, so the SDK exists from the first use and Sdk() can
// dereference it without a check, even if Configure never ran.
State& S()
{
    static State state;
    if (!state.sdk)
    {
        // The desktop has no analytics service: the local one keeps the events in memory.
        Platform::LogStandInOnce("Analytics.sdk", "no analytics service on the desktop: events stay in memory");
        state.sdk = std::make_unique<LocalAnalyticsSdk>();
    }
    return state;
}

} // namespace

// Replaces the whole environment, so fields set by an earlier call are lost unless given again. A
// null sdk keeps the present one.
void Analytics::Configure(AnalyticsEnvironment environment, std::unique_ptr<IAnalyticsSdk> sdk)
{
    S().env = std::move(environment);
    if (sdk) S().sdk = std::move(sdk);
    // The callback looks up the environment when it is called, so it still gives the current one
    // after a later Configure or reset.
    Platform::SeamAudit::RegisterTable([]() -> const AnalyticsEnvironment& { return S().env; });
}

IAnalyticsSdk& Analytics::Sdk()
{
    return *S().sdk;
}
const AnalyticsEnvironment& Analytics::Environment()
{
    return S().env;
}

void Analytics::ResetForTests()
{
    S().env = AnalyticsEnvironment{};
    S().sdk = std::make_unique<LocalAnalyticsSdk>();
    S().timeSinceStartRunning = false;
    TimeSinceStart.Reset();
    TimeSinceResourceLoadStart.Reset();
    TimeSinceNetworkStart.Reset();
    // Stored step starts must go together with the watches; otherwise an end event could subtract
    // a start taken on a clock that has since been reset.
    CacheTimeDict.clear();
    s_IsDisableTrackLoadingNetwork = false;
    IsFacebookSignIn = false;
}

void Analytics::Init()
{
    // The start clock runs before the SDK does, so later totals include the time the SDK takes to
    // start.
    Touch();
    Platform::Log::Info("Analytics SDK starts with server {0}", S().env.serverUrl);
    Sdk().Start(S().env.appId, S().env.serverUrl);
    if (SEAM(S().env, dynamicSuperProperties).Ready()) Sdk().SetDynamicSuperProperties(S().env.dynamicSuperProperties);
}

// Starts the clock once and leaves a running one alone, so totals count from the first call. The
// trackers that use this clock call it themselves and therefore don't depend on Init.
void Analytics::Touch()
{
    if (!TimeSinceStart.IsRunning()) TimeSinceStart.Start();
}

void Analytics::UserSet(const AnalyticsProperties& p)
{
    Sdk().UserSet(p);
}
void Analytics::UserSetOnce(const AnalyticsProperties& p)
{
    Sdk().UserSetOnce(p);
}
void Analytics::UserAdd(const AnalyticsProperties& p)
{
    Sdk().UserAdd(p);
}
void Analytics::UserUnset(const std::vector<std::string>& names)
{
    Sdk().UserUnset(names);
}
void Analytics::UserDelete()
{
    Sdk().UserDelete();
}
void Analytics::UserAppend(const AnalyticsProperties& p)
{
    Sdk().UserAppend(p);
}
void Analytics::SetSuperProperties(const AnalyticsProperties& p)
{
    Sdk().SetSuperProperties(p);
}
void Analytics::EnableAutoTrack()
{
    Sdk().EnableAutoTrack();
}
void Analytics::SetUserID(const std::string& id)
{
    // An empty id means that no user is signed in, so it logs out instead of logging in under an
    // empty name.
    if (id.empty())
        Sdk().Logout();
    else
        Sdk().Login(id);
}
void Analytics::Save()
{
    if (S().env.prefs) S().env.prefs->Save();
}

std::string Analytics::VersionText()
{
    if (S().env.isEditor) return S().env.appVersion;
    const int resource = SEAM(S().env, currentResourceVersion).OrElse([&] { return S().env.internalResourceVersion; });
    return fmt::format("{0}.{1}", S().env.appVersion, resource);
}

// Writes game_version into the caller's own object, so passing the same object a second time logs
// the existing-key warning and overwrites the value. Anything that isn't a JSON object is replaced
// by an empty one first, losing its content.
void Analytics::Track(const std::string& eventName, AnalyticsProperties& properties)
{
    if (!properties.is_object()) properties = AnalyticsProperties::object();
    if (properties.contains("game_version"))
        Platform::Log::Warning("Analytics.Track has exist key {0}", "game_version");
    properties["game_version"] = VersionText();
    AnalyticsGuarded("Analytics.Track error: ", [&] { Sdk().Track(eventName, properties); });
    // Each tracked event also updates a user property with the time, so the user record shows when
    // the last event was sent.
    UserSet({{"g_user_event_time", TimeUtils::FormatDateTimeDash(WallClock::Now())}});
}

void Analytics::Track(const std::string& eventName)
{
    AnalyticsProperties p = AnalyticsProperties::object();
    Track(eventName, p);
}

void Analytics::TrackGameEvent(const std::string& name, const std::string& key, const std::string& value)
{
    AnalyticsGuarded("Analytics.TrackGameEvent error: ",
                     [&]
                     {
                         if (SEAM(S().env, gameEventSink).Ready())
                             S().env.gameEventSink(name, key, value);
                         else
                             Platform::Log::Debug("Game event {0} {1} {2}", name, key, value);
                     });
}

// The player id is part of the key, so players sharing a device keep separate marks: player 42 and
// key "login" read "Analytics_42_login". Without an id, 0 is used. No store and no entry both read
// as an empty string.
std::string Analytics::Get(const std::string& key)
{
    if (!S().env.prefs) return {};
    const int64_t player = SEAM(S().env, playerId).Or(0);
    return S().env.prefs->GetString(fmt::format("Analytics_{0}_{1}", player, key), "");
}

// Must build the key exactly as Get does, or the marks would never be found. Saving at once keeps
// the mark if the game stops abruptly.
void Analytics::Set(const std::string& key, const std::string& value)
{
    if (!S().env.prefs) return;
    const int64_t player = SEAM(S().env, playerId).Or(0);
    S().env.prefs->SetString(fmt::format("Analytics_{0}_{1}", player, key), value);
    S().env.prefs->Save();
}

// The mark belongs to the key, not the event name, so two names with the same key share one event
// per day. Any date other than the stored one counts as a new day, even an earlier one. Without a
// preference store nothing is remembered and every call sends.
void Analytics::TrackGameEventPerDay(const std::string& name, const std::string& key, const std::string& value)
{
    AnalyticsGuarded("Track error ",
                     [&]
                     {
                         const std::string today = TimeUtils::FormatDateSlash(WallClock::Now());
                         if (Get(key) == today) return;
                         // The mark is written before the event goes out, so a failure while
                         // sending doesn't lead to a second attempt that day.
                         Set(key, today);
                         TrackGameEvent(name, key, value);
                     });
}

// Works like the daily version but stores a fixed flag instead of a date. Both write the same
// preference entry for a key, so a key must belong to only one of them; otherwise each would
// overwrite the other's mark.
void Analytics::TrackGameEventPerUser(const std::string& name, const std::string& key, const std::string& value)
{
    AnalyticsGuarded("Track error ",
                     [&]
                     {
                         if (Get(key) == HasSetFlag) return;
                         Set(key, HasSetFlag);
                         TrackGameEvent(name, key, value);
                     });
}

// Starting a step again replaces its stored time. The end call must read the same watch, since the
// number means nothing on another clock.
int64_t Analytics::StartStep(const std::string& step, const Stopwatch& watch)
{
    const int64_t now = watch.ElapsedMilliseconds();
    CacheTimeDict[step] = now;
    return now;
}

// A step that was never started gives 0, so its duration comes out as the whole elapsed time. The
// entry stays after an end event.
int64_t Analytics::StepStart(const std::string& step)
{
    auto found = CacheTimeDict.find(step);
    return found == CacheTimeDict.end() ? 0 : found->second;
}

// Call this before TrackLoadingResourceLoad and TrackUpdateResources, as both take their times
// from this watch.
void Analytics::TrackLoadingResourceLoadStart()
{
    TimeSinceResourceLoadStart.Restart();
}

void Analytics::TrackLoadingResourceLoad(const std::string& step, bool isStart)
{
    const int64_t now = TimeSinceResourceLoadStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    p["g_chipset_name"] = S().env.chipsetName;
    if (isStart)
    {
        StartStep(step, TimeSinceResourceLoadStart);
        p["g_resource_load_state"] = step + "_start";
        p["g_resource_load_step_time"] = int32_t{0};
    }
    else
    {
        p["g_resource_load_state"] = step + "_end";
        // A step started at 1200 ms and ended at 1850 ms reports a step time of 650 and a total of
        // 1850.
        p["g_resource_load_step_time"] = now - StepStart(step);
    }
    p["g_resource_load_total_time"] = now;
    Track("g_resource_load", p);
}

// Shares the watch and the step table with TrackLoadingResourceLoad, so a step name open in both
// at once would have its start overwritten.
void Analytics::TrackUpdateResources(const std::string& step, bool isStart, int from)
{
    const int64_t now = TimeSinceResourceLoadStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    p["g_update_version"] = VersionText();
    if (isStart)
    {
        StartStep(step, TimeSinceResourceLoadStart);
        p["g_update_step"] = step + "_start";
        p["g_update_step_time"] = int32_t{0};
    }
    else
    {
        p["g_update_step"] = step + "_end";
        p["g_update_step_time"] = now - StepStart(step);
    }
    p["g_update_total_time"] = now;
    // 0 stands for no origin given, and the property is then left out rather than sent as 0.
    if (from != 0) p["g_update_from"] = from;
    Track("g_update", p);
}

void Analytics::DisableTrackLoadingNetwork()
{
    s_IsDisableTrackLoadingNetwork = true;
}

void Analytics::TrackLoadingNetworkStart()
{
    // When tracking is disabled the watch isn't restarted, and the step events are dropped as
    // well.
    if (!s_IsDisableTrackLoadingNetwork) TimeSinceNetworkStart.Restart();
}

void Analytics::TrackLoadingNetwork(const std::string& step, bool isStart, bool isOnline)
{
    if (s_IsDisableTrackLoadingNetwork) return;
    const int64_t now = TimeSinceNetworkStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    if (isStart)
    {
        StartStep(step, TimeSinceNetworkStart);
        p["g_network_state"] = step + "_start";
        p["g_network_step_time"] = int32_t{0};
    }
    else
    {
        // The online flag matters only at the end: step "login" ends as "login_online_end" or
        // "login_offline_end".
        p["g_network_state"] = step + (isOnline ? "_online_end" : "_offline_end");
        p["g_network_step_time"] = now - StepStart(step);
    }
    p["g_network_total_time"] = now;
    Track("g_network", p);
}

// Uses the same event name as the single steps; the bare "success" or "fail" state and the absent
// step time tell this closing event apart.
void Analytics::TrackLoadingNetworkResult(bool result)
{
    AnalyticsProperties p = AnalyticsProperties::object();
    p["g_network_state"] = result ? "success" : "fail";
    p["g_network_total_time"] = TimeSinceNetworkStart.ElapsedMilliseconds();
    Track("g_network", p);
}

// The step is both the event name and the prefix of its properties, so "g_login" sends
// g_login_start and g_login_time. The result counts only in the end event.
void Analytics::TrackLoadingServerData(const std::string& step, bool result, bool isStart)
{
    Touch();
    const int64_t now = TimeSinceStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    if (isStart)
    {
        StartStep(step, TimeSinceStart);
        p[step + "_start"] = 1;
        p[step + "_time"] = int32_t{0};
    }
    else
    {
        p[step + "_end"] = result ? "success" : "fail";
        p[step + "_time"] = now - StepStart(step);
    }
    Track(step, p);
}

// The start is stored under one fixed name whatever the game type, so only one load can be timed
// at once and a new start replaces the previous one.
void Analytics::TrackLoadingGame(const std::string& gameType, bool isStart)
{
    Touch();
    const std::string step = "g_loading_game";
    const int64_t now = TimeSinceStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    if (isStart)
    {
        StartStep(step, TimeSinceStart);
        p["g_loading_game_start"] = 1;
        p["g_loading_game_type"] = gameType;
    }
    else
    {
        p["g_loading_game_end"] = 1;
        p["g_loading_game_type"] = gameType;
        p["g_loading_game_time"] = now - StepStart(step);
    }
    Track(step, p);
}

// The button type is sent with the start event and only logged at the end, where the result and
// the time since the click are sent instead.
void Analytics::TrackLoadingClickPlay(int buttonType, bool isStart, const std::string& result)
{
    Touch();
    Platform::Log::Info("TrackLoadingClickPlay buttonType: {0} isStart: {1}", buttonType, isStart ? "True" : "False");
    const std::string step = "g_click_play";
    const int64_t now = TimeSinceStart.ElapsedMilliseconds();
    AnalyticsProperties p = AnalyticsProperties::object();
    if (isStart)
    {
        StartStep(step, TimeSinceStart);
        p["g_click_start"] = buttonType;
    }
    else
    {
        p["g_click_status"] = result;
        p["g_click_time"] = now - StepStart(step);
    }
    Track(step, p);
}

void Analytics::TrackFacebookSignIn(int entrance)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         // Opens the gate that TrackFacebookSignInResult checks, so it must be
                         // called before the result arrives.
                         IsFacebookSignIn = true;
                         AnalyticsProperties p = {{"g_sign_from", entrance}};
                         Track("g_fb_sign_in", p);
                     });
}

// A result is dropped unless a sign-in was tracked earlier. The flag isn't cleared here, so
// further results also go out. They share the event name with the sign-in itself, which is the one
// carrying g_sign_from.
void Analytics::TrackFacebookSignInResult(AnalyticsProperties& properties)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         if (IsFacebookSignIn) Track("g_fb_sign_in", properties);
                     });
}

void Analytics::TrackFacebookSignOutResult(int logoutType)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         AnalyticsProperties p = {{"g_fb_out", 1}, {"g_fb_out_type", logoutType}};
                         Track("g_fb_sign_out", p);
                     });
}

} // namespace Orvik
