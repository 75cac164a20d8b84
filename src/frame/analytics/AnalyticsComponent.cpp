/*
 * Sends the start-up events, then turns focused play time into milestone events. Start brings up
 * the facade, reports, and opens the first timing span; later focus changes close or open a span
 * and carry the sum through the player preferences. Update compares the loaded sum plus the
 * running span with the next milestone, so it needs StartPlayTime to have run.
 */
#include "frame/analytics/AnalyticsComponent.h"

#include "frame/analytics/Analytics.h"
#include "frame/time/TimeUtils.h"
#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <charconv>
#include <exception>

namespace Orvik
{
// The two lists run in parallel: index 0 pairs 300 seconds with "time_spent_5mins". Keep the
// seconds ascending, because Update looks only at the next entry.
AnalyticsComponent::AnalyticsComponent()
    : _customTimeSpentNum{300, 900, 1800, 3600, 7200, 10800}, _customTimeSpentKey{
                                                                  "time_spent_5mins",  "time_spent_15mins",
                                                                  "time_spent_30mins", "time_spent_1h",
                                                                  "time_spent_2h",     "time_spent_3h"}
{
}

void AnalyticsComponent::Start()
{
    Analytics::Init();
    // An exception here skips the remaining reports but not StartPlayTime, which stays outside the
    // block so that play time is still counted.
    try
    {
        const auto& env = Analytics::Environment();
        AnalyticsProperties start = {{"version", env.appVersion}};
        Analytics::Track("game_start", start);
        const std::string now = TimeUtils::FormatDateTimeDash(WallClock::Now());
        Analytics::UserSetOnce({{"sdk_register_version", env.appVersion},
                                {"sdk_register_build", env.versionCode},
                                {"sdk_register_date", now},
                                {"gameid", "286"}});
        Analytics::UserSet(
            {{"sdk_update_version", env.appVersion}, {"sdk_update_build", env.versionCode}, {"sdk_update_date", now}});
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
    StartPlayTime();
}

void AnalyticsComponent::StartPlayTime()
{
    Platform::PlayerPrefs* prefs = Analytics::Environment().prefs;
    const std::string today = TimeUtils::FormatDateSlash(WallClock::Now());
    if (prefs && prefs->GetString(CustomTimeSpentFlagKey, "") != today)
    {
        prefs->SetString(CustomTimeSpentFlagKey, today);
        _customTimeSpent = 0;
        prefs->SetString(CustomTimeSpentKey, "0");
        prefs->Save();
    }
    _elapsedTime.Restart();
    const std::string stored = prefs ? prefs->GetString(CustomTimeSpentKey, "0") : "0";
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // The whole text must be one number: "12a" stops early and an empty text fails, and both count
    // as 0.
    if (ec != std::errc() || end != stored.data() + stored.size())
    {
        Platform::Log::Error("AnalyticsComponent parse CustomTimeSpent error {0}", stored);
        value = 0;
    }
    _customTimeSpent = value;
}

void AnalyticsComponent::StopPlayTime()
{
    _elapsedTime.Stop();
    Platform::PlayerPrefs* prefs = Analytics::Environment().prefs;
    if (!prefs) return;
    // _customTimeSpent stays unchanged, so PlayTimeMilliseconds does not count the span twice
    // while stopped; the next StartPlayTime loads the new sum.
    prefs->SetString(CustomTimeSpentKey, std::to_string(_customTimeSpent + _elapsedTime.ElapsedMilliseconds()));
    prefs->Save();
}

void AnalyticsComponent::OnApplicationFocus(bool focused)
{
    if (focused)
        StartPlayTime();
    else
        StopPlayTime();
}

void AnalyticsComponent::Update()
{
    if (m_NextMilestone >= _customTimeSpentNum.size()) return;
    // At 300000 ms nothing happens, at 300001 the first milestone is sent. With 1000000 ms loaded
    // at launch, two successive updates handle 300 and 900 seconds, and the per-day call keeps
    // repeats out.
    if (PlayTimeMilliseconds() > int64_t{_customTimeSpentNum[m_NextMilestone]} * 1000)
    {
        Analytics::TrackGameEventPerDay("custom_time_spent", _customTimeSpentKey[m_NextMilestone], "1");
        ++m_NextMilestone;
    }
}
} // namespace Orvik
