/*
 * Checks the clock and event options, the clocks they drive, and how levels and the event listing
 * see an open pass. A clock text is parsed into a UTC moment and a zone offset, kept in an options
 * object, applied to the frame's and the platform's clocks, and then wired on to the layers that
 * read them. The pass tests install seams and rows, install the model, and only then call Init on
 * the registry. Clocks, hooks, seams and the registry are shared by the whole process, so a test
 * that sets them also puts them back at its end.
 */
#include "app/LiveOpsComposition.h"

#include "../liveops/pass/PassActivityRow.h"
#include "app/LevelComposition.h"
#include "frame/time/WallClock.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Time.h"
#include "shop/ads/OrvikAdsClock.h"
#include "team/protocol/CustomNetworkComponent.h"

#include <gtest/gtest.h>

namespace
{
TEST(LiveOpsOptionsTest, ClockTextsGiveTheUtcMomentAndTheZone)
{
    const int64_t base = *Orvik::LocalServer::ParseUtcDateTimeMs("2024-03-04 10:00:00");
    struct Case
    {
        const char* text;
        bool ok;
        int64_t utcMs;
        int32_t offset;
    };
    // The moment is the written time minus the zone. 10:00 at +08:00 is 02:00 UTC, so base loses
    // 28,800,000 ms and the offset is 28,800 s; 10:00 at -05:30 is 15:30 UTC, so base gains
    // 19,800,000 ms and the offset is -19,800 s. The refused texts have a space for the T, no
    // zone, a one-digit zone hour, month 13, or nothing at all.
    const Case cases[] = {
        {.text = "2024-03-04T10:00:00+08:00", .ok = true, .utcMs = base - 8 * 3600000LL, .offset = 8 * 3600},
        {.text = "2024-03-04T10:00:00-05:30",
         .ok = true,
         .utcMs = base + 5 * 3600000LL + 30 * 60000LL,
         .offset = -(5 * 3600 + 30 * 60)},
        {.text = "2024-03-04T10:00:00Z", .ok = true, .utcMs = base, .offset = 0},
        {.text = "2024-03-04 10:00:00+08:00", .ok = false, .utcMs = 0, .offset = 0},
        {.text = "2024-03-04T10:00:00", .ok = false, .utcMs = 0, .offset = 0},
        {.text = "2024-03-04T10:00:00+8:00", .ok = false, .utcMs = 0, .offset = 0},
        {.text = "2024-13-04T10:00:00Z", .ok = false, .utcMs = 0, .offset = 0},
        {.text = "", .ok = false, .utcMs = 0, .offset = 0},
    };
    for (const Case& c : cases)
    {
        int64_t utc = 0;
        int32_t offset = 0;
        EXPECT_EQ(Orvik::LocalServer::ParseClockText(c.text, utc, offset), c.ok) << c.text;
        // For a refused text only the return value is checked; the zeros in those rows are
        // fillers, not a promise about the outputs.
        if (!c.ok) continue;
        EXPECT_EQ(utc, c.utcMs) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
    }
}

TEST(LiveOpsOptionsTest, OptionsAndTheirErrors)
{
    // The tests below enter this list by index: 0 is a clock with its value at 1, 2 is the flag
    // without a value, 3 is a clock with a bad value at 4, and 5 is an option this parser does not
    // know.
    const std::vector<std::string> args = {"--clock", "2024-03-04T10:00:00Z", "--events", "--clock", "soon", "--other"};
    Orvik::App::LiveOpsOptions options;
    std::string error;
    size_t i = 0;
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    // The index stops on the value that was consumed, not after it, so a loop over the arguments
    // still has to add its own step.
    EXPECT_EQ(i, 1u);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(options.clockUtcMs.has_value());
    i = 2;
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_TRUE(options.events);
    i = 3;
    // True means the option was recognised, even though its value is bad; the fault is told
    // through the error text alone. A caller has to look at both.
    EXPECT_TRUE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_FALSE(error.empty());
    i = 5;
    // The text left by the bad clock value would otherwise still be there and hide whether an
    // unknown option leaves the error empty.
    error.clear();
    EXPECT_FALSE(Orvik::App::ParseLiveOpsOption(args, i, options, error));
    EXPECT_TRUE(error.empty());
}

// --clock fixes the moment and the zone of both clocks: the frame's and the platform's.
TEST(LiveOpsOptionsTest, TheClockOptionFixesTheMomentAndTheZoneOfBothClocks)
{
    struct Case
    {
        const char* text;
        int32_t minutes;
    };
    for (const Case& c : {Case{.text = "2024-03-04T10:00:00+08:00", .minutes = 480},
                          Case{.text = "2024-03-04T10:00:00-05:30", .minutes = -330},
                          Case{.text = "2024-03-04T10:00:00Z", .minutes = 0}})
    {
        SCOPED_TRACE(c.text);
        Orvik::App::LiveOpsOptions options;
        int64_t utc = 0;
        int32_t offset = 0;
        ASSERT_TRUE(Orvik::LocalServer::ParseClockText(c.text, utc, offset));
        options.clockUtcMs = utc;
        options.clockOffsetSeconds = offset;
        Orvik::App::ApplyLiveOpsOptions(options);
        EXPECT_EQ(Platform::WallClock::NowUnixMilliseconds(), utc);
        // The platform's clock counts the zone in minutes where the options count seconds: -19,800
        // s is -330 minutes.
        EXPECT_EQ(Platform::WallClock::LocalOffsetMinutes(), c.minutes);
        EXPECT_EQ(Orvik::WallClock::UnixMillisecondsNow(), utc);
        // The frame's clock gives the zone in ticks. Widening the minutes first keeps the whole
        // product in 64 bits.
        EXPECT_EQ(Orvik::WallClock::LocalOffsetTicksAtUtc(Orvik::WallClock::UtcNow().Ticks),
                  int64_t{c.minutes} * 60 * Orvik::DateTime::TicksPerSecond);
    }
    // Both clocks outlive the test, so the moment and the zone are taken off each of them before
    // another test reads the time.
    Orvik::App::ApplyLiveOpsOptions({});
    Platform::WallClock::SetOverride({});
    Platform::WallClock::SetOffsetOverride(std::nullopt);
    Orvik::WallClock::ResetSource();
}

TEST(LiveOpsOptionsTest, TheClockOptionReachesTheAdvertLayerTheTeamChannelAndTheTownCountdowns)
{
    int64_t utc = 0;
    int32_t offset = 0;
    ASSERT_TRUE(Orvik::LocalServer::ParseClockText("2030-06-01T12:00:00+02:00", utc, offset));
    Orvik::App::LiveOpsOptions options;
    options.clockUtcMs = utc;
    options.clockOffsetSeconds = offset;
    Orvik::App::ApplyLiveOpsOptions(options);
    // The options are applied first and the readers are wired after that; the checks below then
    // expect the given moment, 10:00 UTC, from them.
    Orvik::App::WireClocks();
    // The advert clock counts whole seconds. The text has no fraction of a second, so the division
    // loses nothing.
    EXPECT_EQ(OrvikSDK::Runtime::Ad::OrvikAdsClock::NowSeconds(), utc / 1000);
    ASSERT_TRUE(Orvik::Hud::TownHudHooks::Current().nowMs);
    EXPECT_EQ(Orvik::Hud::TownHudHooks::Current().nowMs(), utc);
    // For the team channel only the presence of a clock is checked, not the time it gives.
    EXPECT_TRUE(Orvik::CustomNetworkComponent::HasClock());
    Orvik::App::ApplyLiveOpsOptions({});
    Platform::WallClock::SetOverride({});
    Platform::WallClock::SetOffsetOverride(std::nullopt);
    Orvik::WallClock::ResetSource();
    // Wiring gave these three readers a source of their own, so resetting the two base clocks is
    // not enough; each is emptied too.
    OrvikSDK::Runtime::Ad::OrvikAdsClock::SetSource({});
    Orvik::CustomNetworkComponent::SetClock({});
    Orvik::Hud::TownHudHooks::Set({});
}

// A level reaches the live events through the frame: its double flag and pending counts are
// the helper's, and a won level's end request carries the open pass's keys.
TEST(LiveOpsLevelEventsTest, ALevelFansOutToTheOpenEvents)
{
    using namespace Orvik;
    const int64_t start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");
    Testing::InstallPassSeams([start] { return start + 10 * 1000; });
    ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
    // A level of difficulty 1 is worth 3 keys; the 6 expected in the end request comes from here
    // and from the double flag.
    MatchPassModel::CurrentSeams().levelDifficulty = [] { return std::optional<int>(1); };
    MatchPassModel::CurrentSeams().keysByDifficulty = [] { return std::map<int, int>{{1, 3}}; };
    InstallMatchPassModel();
    auto* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    ASSERT_NE(model, nullptr);
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back({0, level, {}, {}, 10});
    model->SetIslandpassRows(rows);
    ActivityMgr::Instance().Init();

    App::AppLevelLiveEvents events;
    // The flag is set through the level's events and read back from the helper's static, which
    // shows that the two share one value.
    events.SetIsDouble(true);
    EXPECT_TRUE(ActivityHelper::IsDouble);
    EXPECT_TRUE(events.IsDouble());
    struct Case
    {
        const char* name;
        int state;
        bool entry;
    };
    for (const Case& c :
         {Case{.name = "won", .state = 0, .entry = true}, Case{.name = "lost", .state = 1, .entry = false},
          Case{.name = "no move left", .state = 2, .entry = false}})
    {
        SCOPED_TRACE(c.name);
        Communication::RecordArray<Communication::ActivityDataRef> list;
        events.EndLevelAddActivityData(list, c.state);
        // A list that was never made and one that is empty both count as no entry. The assertion
        // also guards the front() calls below.
        ASSERT_EQ(list.has_value() && !list->empty(), c.entry);
        if (!c.entry) continue;
        EXPECT_EQ(list->front()->ActivityId, 6);
        EXPECT_EQ(list->front()->Cycle, 1);
        EXPECT_EQ(*list->front()->Data, std::vector<int32_t>{6}); // 3 keys, doubled
    }
    // The event listing's progress of the pass row is its season's keys.
    EXPECT_EQ(model->GetProgress(6), std::optional<int>(0));
    // An id the model does not serve gives no value instead of 0. The 0 for the pass itself comes
    // after the won level, so filling the end request has not credited its 6 keys to the season.
    EXPECT_EQ(model->GetProgress(9), std::nullopt);
    const auto type = Constant::LevelTargetType::None;
    // The pending counts are static, so the check is on the growth: 4 and then 5 add up to 9, and
    // the second call does not replace the first.
    const int before = ActivityHelper::HaveTempNumByType(type);
    events.AddTemp(static_cast<int>(type), 4);
    events.AddTemp(static_cast<int>(type), 5);
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(type), before + 9);
    ActivityHelper::RemoveTemp(type);

    ActivityMgr::Instance().Clear();
    // Clearing the registry also drops the double flag, so one session's doubling does not reach
    // the next. This is read before the instance is destroyed.
    EXPECT_FALSE(events.IsDouble());
    MatchPassModel::CurrentSeams() = {};
    ActivityMgr::DestroyInstance();
    UserInfoActivity::DestroyInstance();
    ActivityMgr::ResetDrActivities();
    ActivitySeams::Reset();
}
} // namespace

namespace
{
// The event listing reads the rows while they are loaded: a row inside its window whose
// condition holds lists as open, with its cycle and the pass's keys as progress.
TEST(LiveOpsEventLinesTest, ARowInsideItsWindowListsAsOpen)
{
    using namespace Orvik;
    const int64_t start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");
    struct Case
    {
        const char* name;
        int64_t atMs;
        const char* expect;
    };
    // The trailing comma in the expected text matters: without it, cycle 10 or 12 would match as
    // cycle 1.
    const Case cases[] = {
        {.name = "inside the first window",
         .atMs = start + 10 * 1000,
         .expect = "\"id\":6,\"kind\":\"MatchPass\",\"open\":true,\"cycle\":1,"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The moment is copied into the lambda, so the installed clock does not depend on the
        // loop's case.
        Testing::InstallPassSeams([at = c.atMs] { return at; });
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        InstallMatchPassModel();
        ActivityMgr::Instance().Init();
        const std::vector<std::string> lines = App::EventLines();
        // The pass row's line; the ranked events add lines of their own.
        std::string row;
        // rfind from position 0 tests for a prefix, and the comma after the 6 keeps out ids such
        // as 60. With no such line the row stays empty and the check below fails.
        for (const std::string& line : lines)
            if (line.rfind("{\"id\":6,", 0) == 0) row = line;
        EXPECT_NE(row.find(c.expect), std::string::npos) << row;

        ActivityMgr::Instance().Clear();
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
    }
}
} // namespace
