/*
 * Defines what the scheduler and a notification service exchange: Initial registers two channels,
 * CreateNotice fills a Notice, and a separate schedule call files it under a channel id.
 */
#pragma once
// Platform-neutral local notifications: the notice, the channel description and the
// platform interface behind which a notification service sits.

#include "frame/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik
{
// The table's Active_condition is cast straight to this type, so the numbers are part of the
// table's format; other values reach the default branches of the scheduler and give no reminder.
enum class eLocalNoticeCondition : int32_t
{
    Back = 1,
    EnergyFull = 2,
    WeekTimer = 3,
};

enum class eLocalNoticePlatformType : int32_t
{
    Android = 1,
    IOS = 2,
};

// The recording platform writes the number as "importance" (Popup as 4), so renumbering changes
// the record.
enum class NotificationStyle : int32_t
{
    None = 0,
    NoSound = 2,
    Default = 3,
    Popup = 4,
};

enum class PrivacyMode : int32_t
{
    Secret = -1,
    Private = 0,
    Public = 1,
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in
// RecordingNoticePlatform::Initial depends on.
class NoticeChannel
{
public:
    virtual ~NoticeChannel() = default;
};

class AndroidNoticeChannel final : public NoticeChannel
{
public:
    AndroidNoticeChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description))
    {
    }
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
};

struct Notice
{
    // Empty until the notice is scheduled; the recording platform numbers its own copy, so the
    // caller's Notice stays without an id.
    std::optional<int32_t> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Data;
    std::string Group;
    std::optional<int32_t> BadgeNumber;
    bool ShouldAutoCancel = false;
    DateTime DeliveryTime;
    int64_t RepeatIntervalSeconds = 0;
    bool Scheduled = false;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string IntentData;
    int32_t Seconds = 0;
};

class INoticePlatform
{
public:
    virtual ~INoticePlatform() = default;
    virtual void Initial(const NoticeChannel& channel1, const NoticeChannel& channel2) = 0;
    virtual Notice CreateNotice(const std::string& title, const std::string& text, DateTime fire,
                                const std::string& small, const std::string& large, const std::string& intentData) = 0;
    virtual void ScheduleNotification(const Notice& notice, const std::string& channelId) = 0;
    virtual void ScheduleOnceNotification(const Notice& notice, const std::string& channelId) = 0;
    virtual void CancelNotification(int32_t notificationId) = 0;
    virtual void DismissNotification(int32_t notificationId) = 0;
    // Called at the start of each scheduling pass, so an implementation has to accept that nothing
    // is pending.
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // The intent data of the notification that opened the app, if any.
    virtual std::optional<std::string> OpeningIntent() = 0;
};
} // namespace Orvik
