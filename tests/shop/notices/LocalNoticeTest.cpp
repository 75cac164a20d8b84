/*
 * Checks when reminders are scheduled, and with what content, without a device or a real clock.
 * Harness gives the push control its table, time and settings through functions, and a recording
 * platform keeps what was scheduled. The first Tick only loads the rows. A scheduling pass comes
 * after 60 s of further ticks, or at once through OnEnergyChange or SchedulePass. The weekday
 * arithmetic is tested directly through WeekTimerSeconds, which needs no harness.
 */
#include "shop/notices/LocalNoticeComponent.h"
#include "shop/notices/LocalNoticePushControl.h"
#include "shop/notices/RecordingNoticePlatform.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Orvik;

namespace
{
// The condition picks the fields that count: 1 uses period in seconds, 2 uses the time until lives
// are full, 3 uses date (1 Monday to 7 Sunday) with time and content. Title and text are made from
// the id, so a row can be found by its title.
NoticeRow Row(int32_t id, int32_t condition, int32_t period = 0, int32_t date = 0, std::string time = "",
              std::string content = "", int32_t enabled = 1)
{
    NoticeRow row;
    row.Id = id;
    row.Notification_title = "title" + std::to_string(id);
    row.Notification_content = "text" + std::to_string(id);
    row.Switch = enabled;
    row.Active_condition = condition;
    row.Period = period;
    row.Platform = 1;
    row.Date = date;
    row.Time = std::move(time);
    row.Content = std::move(content);
    return row;
}

// The sources capture this and read the fields at each call, so a test can change the time, the
// table or a setting between passes. For the same reason a harness must stay where it was built.
struct Harness
{
    explicit Harness(std::vector<NoticeRow> rows, DateTime now) : now(now)
    {
        LocalNoticePushControl::Sources s;
        s.rows = [this]() -> std::optional<std::vector<NoticeRow>> { return table; };
        s.now = [this] { return this->now; };
        s.fullTimeMs = [this] { return fullMs; };
        s.notificationsOff = [this] { return off; };
        s.openGamePoint = [] { return false; };
        // Keeps the first two values as "push:type" and ignores the third.
        s.track = [this](const std::string& push, const std::string& type, const std::string&)
        { tracked.push_back(push + ":" + type); };
        table = std::move(rows);
        control = std::make_unique<LocalNoticePushControl>(platform, s);
    }
    void Load() { control->Tick(0.0f); }
    std::optional<std::vector<NoticeRow>> table;
    DateTime now;
    int64_t fullMs = 0;
    bool off = false;
    std::vector<std::string> tracked;
    // Declared before control, which is built on it, so it is destroyed after it.
    RecordingNoticePlatform platform;
    std::unique_ptr<LocalNoticePushControl> control;
};

// 2026-12-28 is a Monday.
DateTime Local(int day, int hour, int minute = 0)
{
    return DateTime::FromParts(2026, 12, day, hour, minute, 0, 0, DateTimeKind::Local);
}
} // namespace

TEST(LocalNoticeTest, WeekTimerFireTimesIncludingPastWeekdays)
{
    struct Case
    {
        const char* name;
        DateTime now;
        int32_t date;
        const char* time;
        DateTime expect;
    };
    // A weekday already past, or today with its time gone, moves to the next week. Monday 21:00
    // with Date 1 and "20" gives 7 days less one hour, 601200 s.
    const Case cases[] = {
        {.name = "Monday before the time: today",
         .now = Local(28, 10),
         .date = 1,
         .time = "20",
         .expect = Local(28, 20)},
        {.name = "Monday after the time: next Monday",
         .now = Local(28, 21),
         .date = 1,
         .time = "20",
         .expect = DateTime::FromParts(2027, 1, 4, 20, 0)},
        {.name = "Sunday, Date 1: the next day",
         .now = Local(27, 9),
         .date = 1,
         .time = "8:30",
         .expect = Local(28, 8, 30)},
        {.name = "Monday, Date 7: the coming Sunday",
         .now = Local(28, 9),
         .date = 7,
         .time = "7:30",
         .expect = DateTime::FromParts(2027, 1, 3, 7, 30)},
        {.name = "Wednesday, Date 3, time passed: next Wednesday",
         .now = Local(30, 22),
         .date = 3,
         .time = "20:00",
         .expect = DateTime::FromParts(2027, 1, 6, 20, 0)},
        {.name = "Friday, Date 2 (past weekday): next week's Tuesday",
         .now = DateTime::FromParts(2027, 1, 1, 12, 0),
         .date = 2,
         .time = "9",
         .expect = DateTime::FromParts(2027, 1, 5, 9, 0)},
        {.name = "three-part time reads as midnight",
         .now = Local(28, 9),
         .date = 2,
         .time = "7:30:00",
         .expect = Local(29, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoticeRow row = Row(3, 3, 0, c.date, c.time);
        const int32_t seconds = LocalNoticePushControl::WeekTimerSeconds(row, c.now);
        // Both times fall on whole seconds, so the division loses nothing.
        EXPECT_EQ(seconds, (c.expect.Ticks - c.now.Ticks) / DateTime::TicksPerSecond);
        EXPECT_GT(seconds, 0);
    }
}

TEST(LocalNoticeTest, RemindersNeverComeBeforeTheirMoment)
{
    // From half a second past 10:00, 35999.5 s remain until 20:00. Rounding down would fire early,
    // so the result must be 36000, which lands half a second late. The other two fractions test
    // both ends of the second.
    for (const int64_t fraction : {int64_t{1}, DateTime::TicksPerSecond / 2, DateTime::TicksPerSecond - 1})
    {
        SCOPED_TRACE(fraction);
        const DateTime now = Local(28, 10).AddTicks(fraction);
        const int32_t seconds = LocalNoticePushControl::WeekTimerSeconds(Row(3, 3, 0, 1, "20"), now);
        EXPECT_GE(now.AddSeconds(seconds).Ticks, Local(28, 20).Ticks);
        EXPECT_LT(now.AddSeconds(seconds).Ticks, Local(28, 20).Ticks + DateTime::TicksPerSecond);
    }
}

TEST(LocalNoticeTest, ABadWeekdayOrTimeNeverCrashesTheScheduler)
{
    // The two extreme values would overflow careless day arithmetic, so the range has to be
    // checked first.
    for (int32_t date : {0, -1, 8, 100, INT32_MIN, INT32_MAX})
    {
        Testing::LogCapture log;
        EXPECT_EQ(LocalNoticePushControl::WeekTimerSeconds(Row(5, 3, 0, date, "20"), Local(28, 9)), 0) << date;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "not 1 to 7")) << date;
    }
    // Only the log is checked here, because a bad time still gives a result: it is read as
    // midnight. The capture is new in each round, so an earlier message can not pass for this one.
    for (const char* time : {"7:30:00", "x", "25", "7:61", ""})
    {
        Testing::LogCapture log;
        LocalNoticePushControl::WeekTimerSeconds(Row(5, 3, 0, 2, time), Local(28, 9));
        EXPECT_TRUE(log.Contains("DRLocalnotification time value error , value : " + std::string(time))) << time;
    }
}

TEST(LocalNoticeTest, APassSchedulesEachConditionOnItsChannelWithItsIntent)
{
    // Three of the five rows can be scheduled: row 4 is switched off and row 6 has a condition
    // that is not known.
    Harness h({Row(1, 1, 86400), Row(2, 2), Row(3, 3, 0, 1, "20", "monday"), Row(4, 1, 60, 0, "", "", 0), Row(6, 9)},
              Local(28, 10));
    h.fullMs = 90'500;
    h.Load();
    EXPECT_EQ(h.tracked, std::vector<std::string>{"nopush:"});
    EXPECT_TRUE(h.platform.Schedule().empty()) << "nothing is scheduled on the loading frame";
    h.control->Tick(59.0f);
    EXPECT_TRUE(h.platform.Schedule().empty());
    // 59 + 1 completes the 60 s before the first pass.
    h.control->Tick(1.0f);
    const auto& s = h.platform.Schedule();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].channelId, "Local_Notice1");
    EXPECT_EQ(s[0].notice.IntentData, "2");
    // The period of 86400 s is one day, counted from the time of the pass.
    EXPECT_EQ(s[0].notice.DeliveryTime, Local(29, 10));
    EXPECT_EQ(s[1].channelId, "Local_Notice2");
    EXPECT_EQ(s[1].notice.IntentData, "1");
    EXPECT_EQ(s[1].notice.DeliveryTime, Local(28, 10).AddSeconds(91)) << "90.5 s to full: never before";
    // For a weekday reminder the intent also carries the row's content, after a bar.
    EXPECT_EQ(s[2].notice.IntentData, "4|monday");
    EXPECT_EQ(s[2].notice.DeliveryTime, Local(28, 20));
    EXPECT_EQ(s[2].notice.SmallIcon, "icon_0");
    EXPECT_EQ(s[2].notice.LargeIcon, "icon_1");

    // Lives full (or under a second to go): that row is dropped at the next pass, silently.
    h.fullMs = 999;
    Testing::LogCapture log;
    // Runs a new pass at once. It replaces the earlier schedule, so two entries remain, not five.
    h.control->OnEnergyChange();
    EXPECT_EQ(h.platform.Schedule().size(), 2u);
    EXPECT_FALSE(log.Contains("ConfigId 2 "));
}

TEST(LocalNoticeTest, TheNotificationSettingTurnsRemindersOff)
{
    Harness h({Row(1, 1, 86400)}, Local(28, 10));
    h.Load();
    h.control->SchedulePass();
    EXPECT_EQ(h.platform.Schedule().size(), 1u);
    h.off = true;
    // A pass with the setting off also withdraws what an earlier pass had scheduled.
    h.control->SchedulePass();
    EXPECT_TRUE(h.platform.Schedule().empty());
}

TEST(LocalNoticeTest, AnEmptyOrMissingTableIsRetriedAndSchedulesNothing)
{
    Harness h({}, Local(28, 10));
    // No value means that the table could not be read, unlike the empty table tried below. Neither
    // counts as loaded, so the next tick asks again.
    h.table.reset();
    h.Load();
    EXPECT_FALSE(h.control->RowsLoaded());
    // An energy change before the rows are there must do nothing.
    h.control->OnEnergyChange();
    EXPECT_TRUE(h.platform.Schedule().empty());
    h.table = std::vector<NoticeRow>{};
    h.Load();
    EXPECT_FALSE(h.control->RowsLoaded());
    h.table = std::vector<NoticeRow>{Row(1, 1, 30)};
    h.Load();
    EXPECT_TRUE(h.control->RowsLoaded());
    EXPECT_EQ(h.control->CaleNoticeIdByText("title1"), 1);
    EXPECT_EQ(h.control->CaleNoticeIdByText("nope"), 0);
}

TEST(LocalNoticeTest, TheRecordFileHoldsOneJsonLinePerOperation)
{
    // The process id keeps test programs that run at the same time from sharing the file.
    const auto file =
        std::filesystem::temp_directory_path() / ("orvik_notices_" + std::to_string(::getpid()) + ".jsonl");
    {
        // The inner scope destroys the platform before the file is read back.
        RecordingNoticePlatform platform(file);
        AndroidNoticeChannel a("Local_Notice1", "Game Channel", "Generic notifications");
        AndroidNoticeChannel b("Local_Notice2", "Game Channel", "Generic notifications");
        platform.Initial(a, b);
        platform.ScheduleOnceNotification(platform.CreateNotice("T", "B", Local(29, 10), "icon_0", "icon_1", "2"),
                                          "Local_Notice1");
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(file);
    // Initial writes three of the lines, two channels and a cancelAll, and the reminder adds the
    // fourth.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("op":"channel","id":"Local_Notice1")"), std::string::npos);
    EXPECT_EQ(lines[2], R"({"op":"cancelAll"})");
    EXPECT_EQ(lines[3], R"({"op":"schedule","id":1,"channel":"Local_Notice1","title":"T","body":"B",)"
                        R"("fire":"2026-12-29 10:00:00","intent":"2"})");
}
