#pragma once
// Schedules the reminders of the "Localnotification" table: every 60 s and on every change
// of the lives it cancels all pending notifications and schedules each enabled row again
// with a fresh fire time. With "Setting.NotificationVolume" set (the player turned
// notifications off) a pass only cancels. Main thread only.

#include "frame/time/DateTime.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "shop/notices/Notice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
// One table row as the scheduler reads it.
struct NoticeRow
{
    int32_t Id = 0;
    std::string Notification_title;
    std::string Notification_content;
    int32_t Switch = 0;
    int32_t Active_condition = 0;
    int32_t Period = 0;
    int32_t Platform = 0;
    int32_t Date = 0;
    std::string Time;
    std::string Content;
};

class LocalNoticePushControl
{
public:
#define LOCAL_NOTICE_SOURCES(X)                                                                                        \
    X(rows, std::optional<std::vector<NoticeRow>>()) /* The rows of platform 1; none while the table is not loaded.    \
                                                        The root reads the data table. */                              \
    X(now, DateTime())                               /* local time (the root: the wall clock) */                       \
    X(fullTimeMs, int64_t())                         /* ms until the lives are full (the user model) */                \
    X(notificationsOff, bool())                      /* the per-player setting */                                      \
    X(openGamePoint, bool())                         /* the account SDK's flag */                                      \
    X(track, void(const std::string&, const std::string&, const std::string&)) /* analytics */

    struct Sources
    {
        SEAM_TABLE(LocalNoticePushControl::Sources, LOCAL_NOTICE_SOURCES)
    };

    explicit LocalNoticePushControl(INoticePlatform& platform);
    LocalNoticePushControl(INoticePlatform& platform, Sources sources);
    ~LocalNoticePushControl();

    void Initial();
    void Tick(float dt);
    void OnEnergyChange();
    void SchedulePass();

    // Seconds from now to the row's fire time; 0 or less means the row is not scheduled.
    int32_t CaleNoticeFireTime(const NoticeRow& config) const;
    static std::string CaleNoticeIntentData(const NoticeRow& config);
    static std::string CaleChannelId(int32_t id);
    int32_t CaleNoticeIdByText(const std::string& title) const;
    void ActionPush(const std::string& strPush, const std::string& strOpenType, const std::string& strPushios);

    // The pure rule: seconds from now to the weekday's time of day; a weekday outside 1..7
    // gives 0 (logged) instead of reading past the offset tables.
    static int32_t WeekTimerSeconds(const NoticeRow& config, const DateTime& now);

    bool RowsLoaded() const
    {
        return _localNoticeConfigs.has_value();
    }

private:
    void OnEnergyChanged(Platform::EventSender, const Platform::EventArgsBase&);

    INoticePlatform& m_Platform;
    Sources m_Sources;
    Platform::SeamInstance<LocalNoticePushControl::Sources> m_Listed{m_Sources, "LocalNoticePushControl"};
    std::optional<std::vector<NoticeRow>> _localNoticeConfigs;
    float _fRunningTime = 0.0f;
    float _fFixedUpdateTime = 60.0f;
    bool m_Subscribed = false;
};
} // namespace Orvik
