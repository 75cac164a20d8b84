#pragma once
// The desktop's notification service: it keeps the schedule in memory and, with --notices
// FILE, appends one JSON line per operation so a run's reminders can be read afterwards:
//   {"op":"schedule","channel":"Local_Notice1","title":..,"body":..,"fire":"2026-12-28 20:00:00","intent":"2"}
//   {"op":"cancelAll"}  {"op":"channel","id":"Local_Notice1",..}

#include "shop/notices/Notice.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class RecordingNoticePlatform final : public INoticePlatform
{
public:
    struct Scheduled
    {
        Notice notice;
        std::string channelId;
        bool repeating = false;
    };

    // An empty path records in memory only.
    explicit RecordingNoticePlatform(std::filesystem::path file = {});

    void Initial(const NoticeChannel& channel1, const NoticeChannel& channel2) override;
    Notice CreateNotice(const std::string& title, const std::string& text, DateTime fire, const std::string& small,
                        const std::string& large, const std::string& intentData) override;
    void ScheduleNotification(const Notice& notice, const std::string& channelId) override;
    void ScheduleOnceNotification(const Notice& notice, const std::string& channelId) override;
    void CancelNotification(int32_t notificationId) override;
    void DismissNotification(int32_t) override {}
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override {}
    // A desktop reminder is only recorded, never tapped: no run is opened by one.
    std::optional<std::string> OpeningIntent() override { return std::nullopt; }

    const std::vector<Scheduled>& Schedule() const { return m_Scheduled; }
    const std::vector<std::string>& Channels() const { return m_Channels; }

private:
    void Append(const std::string& line);
    void Add(const Notice& notice, const std::string& channelId, bool repeating);

    std::filesystem::path m_File;
    bool m_FileFailed = false;
    std::string m_Lines;
    int32_t m_NextId = 1;
    std::vector<Scheduled> m_Scheduled;
    std::vector<std::string> m_Channels;
};

// "yyyy-MM-dd HH:mm:ss" of a local time.
std::string NoticeTimeText(const DateTime& time);
} // namespace Orvik
