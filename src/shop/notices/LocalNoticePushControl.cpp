/*
 * Keeps the platform's pending reminders in step with the table, the lives and the clock. Tick
 * asks for the rows each frame until it gets some, reports at most once how the app was opened,
 * and counts time from the next frame on. The timer and the energy event both end in SchedulePass,
 * which builds the schedule from scratch. The platform is held by reference and has to outlive
 * this object.
 */
#include "shop/notices/LocalNoticePushControl.h"

#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "platform/core/StandInSlot.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerEvents.h"

#include <charconv>

namespace Orvik
{
namespace
{
// Day offsets from this week's Monday, indexed by weekday minus 1. Six entries are enough for next
// week: a weekday before today is at most 6, as today is at most 7.
constexpr int32_t NextWeekDayIndex[6] = {7, 8, 9, 10, 11, 12};
constexpr int32_t CurWeekDayIndex[7] = {0, 1, 2, 3, 4, 5, 6};

bool ParseNumber(std::string_view text, int& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "8a", " 8", an empty text and a value too large for int
    // all fail. "-1" parses, and the range check in ParseTimeOfDay turns it away.
    return ec == std::errc() && end == text.data() + text.size();
}

// "H" or "H:M" of a 24-hour clock; anything else logs and reads as 00:00.
void ParseTimeOfDay(const std::string& text, int& hour, int& minute)
{
    hour = 0;
    minute = 0;
    const size_t colon = text.find(':');
    bool ok = false;
    if (colon == std::string::npos)
        ok = ParseNumber(text, hour);
    else if (text.find(':', colon + 1) == std::string::npos)
        ok = ParseNumber(std::string_view(text).substr(0, colon), hour) &&
             ParseNumber(std::string_view(text).substr(colon + 1), minute);
    if (!ok || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    {
        Platform::Log::Error("DRLocalnotification time value error , value : {0}", text);
        // A failed parse may have set one half already, as "12:xx" does, so both are cleared.
        hour = 0;
        minute = 0;
    }
}

int32_t SecondsBetween(const DateTime& from, const DateTime& to)
{
    // Rounded up: a reminder may come a part of a second late, never early.
    const int64_t ticks = to.Ticks - from.Ticks;
    // With 1.2 s left this gives 2; a negative span is cut towards zero.
    const int64_t seconds = ticks > 0 ? (ticks + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond
                                      : ticks / DateTime::TicksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

} // namespace

LocalNoticePushControl::LocalNoticePushControl(INoticePlatform& platform) : LocalNoticePushControl(platform, Sources{})
{
}

LocalNoticePushControl::LocalNoticePushControl(INoticePlatform& platform, Sources sources)
    : m_Platform(platform), m_Sources(std::move(sources))
{
    // The composition root reads the table, the clocks, the setting and the SDK; a slot it left
    // stands in empty (no rows: nothing is scheduled).
    Platform::StandInEmptySlots(m_Sources, "not wired: no reminders are scheduled from it");
}

LocalNoticePushControl::~LocalNoticePushControl()
{
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent()) events->UnsubscribeAll(this);
}

void LocalNoticePushControl::Initial()
{
    Platform::EventComponent* events = Framework::HasEvent();
    // Without an event component a change of the lives starts no pass by itself; the timer in Tick
    // still does.
    if (events == nullptr) return;
    events->Subscribe(ChangeEnergyEventArgs::EventId, this, &LocalNoticePushControl::OnEnergyChanged);
    m_Subscribed = true;
}

void LocalNoticePushControl::Tick(float dt)
{
    if (!_localNoticeConfigs || _localNoticeConfigs->empty())
    {
        _localNoticeConfigs = m_Sources.rows();
        if (!_localNoticeConfigs) return;
        if (_localNoticeConfigs->empty())
        {
            // An empty table counts as not loaded: RowsLoaded stays false and the next Tick asks
            // again.
            _localNoticeConfigs.reset();
            return;
        }
        _fRunningTime = 0.0f;
        if (m_Sources.openGamePoint()) return;
        if (std::optional<std::string> intent = m_Platform.OpeningIntent())
            ActionPush("push", *intent, "");
        else
            ActionPush("nopush", "", "");
        return;
    }
    _fRunningTime += dt;
    if (_fRunningTime >= _fFixedUpdateTime)
    {
        SchedulePass();
        _fRunningTime = 0.0f;
    }
}

void LocalNoticePushControl::OnEnergyChanged(Platform::EventSender, const Platform::EventArgsBase&)
{
    SchedulePass();
}

void LocalNoticePushControl::OnEnergyChange()
{
    SchedulePass();
}

void LocalNoticePushControl::SchedulePass()
{
    // Cancelling comes before the checks, so turning reminders off also removes those already
    // pending, and a new pass does not add a second copy of a row.
    m_Platform.CancelAllScheduledNotifications();
    if (!_localNoticeConfigs) return;
    if (m_Sources.notificationsOff()) return; // the player turned reminders off
    const DateTime now = m_Sources.now();
    for (const NoticeRow& row : *_localNoticeConfigs)
    {
        if (row.Switch != 1) continue;
        const int32_t seconds = CaleNoticeFireTime(row);
        // Covers lives that are already full, an unknown condition, a bad weekday and a Period of
        // 0 or less.
        if (seconds <= 0) continue;
        Notice notice = m_Platform.CreateNotice(row.Notification_title, row.Notification_content,
                                                now.AddSeconds(seconds), "icon_0", "icon_1", CaleNoticeIntentData(row));
        m_Platform.ScheduleOnceNotification(notice, CaleChannelId(row.Id));
    }
}

int32_t LocalNoticePushControl::WeekTimerSeconds(const NoticeRow& config, const DateTime& now)
{
    int hour = 0;
    int minute = 0;
    ParseTimeOfDay(config.Time, hour, minute);
    if (config.Date < 1 || config.Date > 7)
    {
        Platform::Log::Error("DRLocalnotification {0} has weekday {1}, not 1 to 7; it is not scheduled", config.Id,
                             config.Date);
        return 0;
    }
    // Sunday comes as 0 and is counted as 7, the last day of a week that starts on Monday.
    const int today = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();
    const DateTime monday = now.Date().AddDays(-(today - 1));
    const int64_t timeOfDay = hour * DateTime::TicksPerHour + minute * DateTime::TicksPerMinute;
    // Example for Wednesday 10:00 (today = 3) and a row time of 09:00: weekday 1 gives 7, next
    // Monday, 428400 s away; weekday 5 gives 4, this Friday; weekday 3 gives 2, today, which has
    // passed and moves on a week to 601200 s.
    int64_t days = 0;
    if (config.Date < today)
        days = NextWeekDayIndex[config.Date - 1];
    else if (config.Date > today)
        days = CurWeekDayIndex[config.Date - 1];
    else
        days = today - 1;
    // Only a weekday equal to today can land at or before now. An exact match moves on too, since
    // 0 seconds would mean not scheduled.
    DateTime target = monday.AddDays(days).AddTicks(timeOfDay);
    // Today's time already passed: next week's occurrence, so a player who leaves in the
    // evening is still reminded.
    if (target.Ticks <= now.Ticks) target = target.AddDays(7);
    return SecondsBetween(now, target);
}

int32_t LocalNoticePushControl::CaleNoticeFireTime(const NoticeRow& config) const
{
    int32_t seconds = 0;
    switch (static_cast<eLocalNoticeCondition>(config.Active_condition))
    {
    case eLocalNoticeCondition::Back:
        // Counted from each pass, so every pass pushes the reminder back: with Period 3600 it
        // falls due an hour after the last one.
        seconds = config.Period;
        break;
    case eLocalNoticeCondition::EnergyFull:
    {
        const int64_t t = m_Sources.fullTimeMs();
        // Less than a second left counts as full: -1 keeps the row out of the schedule and skips
        // the log line below.
        if (t < 1000) return -1;
        seconds = static_cast<int32_t>(std::min<int64_t>((t + 999) / 1000, INT32_MAX)); // never before full
        break;
    }
    case eLocalNoticeCondition::WeekTimer:
        seconds = WeekTimerSeconds(config, m_Sources.now());
        break;
    default:
        seconds = 0;
        break;
    }
    Platform::Log::Info("CaleNoticeFireTime : ConfigId {0}    Second {1}", config.Id, seconds);
    return seconds;
}

// Tick reports this text as the open type when OpeningIntent returns it. The leading digits are
// not the enum values: Back is 1 but gives "2".
std::string LocalNoticePushControl::CaleNoticeIntentData(const NoticeRow& config)
{
    switch (static_cast<eLocalNoticeCondition>(config.Active_condition))
    {
    case eLocalNoticeCondition::Back:
        return "2";
    case eLocalNoticeCondition::EnergyFull:
        return "1";
    case eLocalNoticeCondition::WeekTimer:
        return "4|" + config.Content;
    default:
        return "";
    }
}

std::string LocalNoticePushControl::CaleChannelId(int32_t id)
{
    // The same texts as LocalNoticeCenter's ChannelId1 and ChannelId2, written out again; a change
    // there has to be made here too.
    return id == 1 ? "Local_Notice1" : "Local_Notice2";
}

int32_t LocalNoticePushControl::CaleNoticeIdByText(const std::string& title) const
{
    if (!_localNoticeConfigs) return 0;
    // With duplicate titles the first row wins; 0 stands for no match and for rows not loaded yet.
    for (const NoticeRow& row : *_localNoticeConfigs)
        if (row.Notification_title == title) return row.Id;
    return 0;
}

void LocalNoticePushControl::ActionPush(const std::string& strPush, const std::string& strOpenType,
                                        const std::string& strPushios)
{
    m_Sources.track(strPush, strOpenType, strPushios);
    Platform::Log::Info("ActionPush [g_open_push {0} ]  -  [g_open_type {1} ]  -  [g_push_ios {2} ]", strPush,
                        strOpenType, strPushios);
}
} // namespace Orvik
