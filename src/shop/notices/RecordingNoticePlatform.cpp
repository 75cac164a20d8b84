/*
 * Acts as the desktop's notification service: it keeps the schedule in m_Scheduled and writes
 * channels, schedules and full cancels as JSON lines through Append. The delivery time is
 * recorded, not waited for. A failed write ends the file record, while the schedule in memory goes
 * on. Initial has to come first, as it records the channels and then clears the schedule.
 */
#include "shop/notices/RecordingNoticePlatform.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik
{
// Zero padding gives each part a fixed width, so three seconds past 9:05 reads 09:05:03 and the
// texts sort in time order.
std::string NoticeTimeText(const DateTime& time)
{
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

RecordingNoticePlatform::RecordingNoticePlatform(std::filesystem::path file) : m_File(std::move(file)) {}

void RecordingNoticePlatform::Append(const std::string& line)
{
    // An empty path means no record at all. Once m_FileFailed is set, nothing here clears it, so a
    // failure is logged once and not for each operation.
    if (m_File.empty() || m_FileFailed) return;
    // 4 MiB, or 4194304 bytes. It also bounds the cost of one write, since each Append writes all
    // of m_Lines again.
    constexpr size_t MaxRecord = 4u << 20;
    if (m_Lines.size() + line.size() > MaxRecord)
    {
        m_FileFailed = true;
        Platform::Log::Warning("notices: {0} is full; later operations are not written", m_File.string());
        return;
    }
    m_Lines += line;
    m_Lines += '\n';
    // The whole record is rewritten each time: a reader never sees half a line.
    std::string error;
    // The file is not read back first, so the first write replaces what an earlier run left there.
    if (!Platform::WriteFileAtomic(m_File, m_Lines, &error))
    {
        m_FileFailed = true;
        Platform::Log::Error("notices: writing {0} failed: {1}; the schedule is kept in memory only", m_File.string(),
                             error);
    }
}

void RecordingNoticePlatform::Initial(const NoticeChannel& channel1, const NoticeChannel& channel2)
{
    const auto* a = dynamic_cast<const AndroidNoticeChannel*>(&channel1);
    const auto* b = dynamic_cast<const AndroidNoticeChannel*>(&channel2);
    // Both channels are checked before either is recorded, so a wrong type leaves no
    // half-registered pair.
    if (a == nullptr || b == nullptr)
    {
        Platform::Log::Error("desktop notices: the channels are not the notice channels this record takes");
        return;
    }
    for (const AndroidNoticeChannel* channel : {a, b})
    {
        m_Channels.push_back(channel->Id);
        nlohmann::ordered_json j = {{"op", "channel"},
                                    {"id", channel->Id},
                                    {"name", channel->Name},
                                    {"description", channel->Description},
                                    {"importance", static_cast<int32_t>(channel->Style)},
                                    {"privacy", static_cast<int32_t>(channel->Privacy)}};
        // Indent -1 keeps the object on one line; replace puts U+FFFD in place of invalid UTF-8,
        // where the default handler would throw.
        Append(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    CancelAllScheduledNotifications();
}

Notice RecordingNoticePlatform::CreateNotice(const std::string& title, const std::string& text, DateTime fire,
                                             const std::string& small, const std::string& large,
                                             const std::string& intentData)
{
    Notice notice;
    notice.Title = title;
    notice.Body = text;
    notice.DeliveryTime = fire;
    notice.SmallIcon = small;
    notice.LargeIcon = large;
    notice.IntentData = intentData;
    return notice;
}

void RecordingNoticePlatform::Add(const Notice& notice, const std::string& channelId, bool repeating)
{
    Scheduled entry{notice, channelId, repeating};
    // The id goes into the stored copy only. Cancelling does not reset m_NextId, so a later entry
    // does not take over a cancelled id.
    entry.notice.Id = m_NextId++;
    entry.notice.Scheduled = true;
    m_Scheduled.push_back(entry);
    nlohmann::ordered_json j = {{"op", repeating ? "scheduleRepeating" : "schedule"},
                                {"id", *entry.notice.Id},
                                {"channel", channelId},
                                {"title", notice.Title},
                                {"body", notice.Body},
                                {"fire", NoticeTimeText(notice.DeliveryTime)},
                                {"intent", notice.IntentData}};
    Append(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RecordingNoticePlatform::ScheduleNotification(const Notice& notice, const std::string& channelId)
{
    // The flag changes the stored entry and the op name; no repeat interval is written.
    Add(notice, channelId, true);
}

void RecordingNoticePlatform::ScheduleOnceNotification(const Notice& notice, const std::string& channelId)
{
    Add(notice, channelId, false);
    // the desktop's own line: the phone platforms' notice services do not run here
    Platform::Log::Info("desktop notices: scheduled once: Title:{0}  -  Text:{1}  -  IntentData:{2}", notice.Title,
                        notice.Body, notice.IntentData);
}

void RecordingNoticePlatform::CancelNotification(int32_t notificationId)
{
    // An id that is not in the schedule removes nothing.
    std::erase_if(m_Scheduled, [notificationId](const Scheduled& s) { return s.notice.Id == notificationId; });
}

void RecordingNoticePlatform::CancelAllScheduledNotifications()
{
    m_Scheduled.clear();
    // Written even when nothing was pending, so in the record a scheduler pass begins with this
    // line.
    Append(R"({"op":"cancelAll"})");
}
} // namespace Orvik
