// Clock flags at their limits, on a fixed wall clock.

#include "net/protocol/CommunicationTime.h"

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"
#include "net/protocol/CommunicationComponent.h"
#include "platform/framework/SettingComponent.h"

#include <gtest/gtest.h>

using Orvik::CommunicationTime;

namespace
{
constexpr int64_t Base = 1700000000000; // Unix ms
constexpr int64_t Minute = 60000;

// Pins the process-wide wall clock at a Unix time. It stands still until the next call, so time
// passes in these tests only where one of them calls this again.
void SetNow(int64_t unixMs)
{
    Orvik::WallClock::SetFixed(Orvik::DateTimHelper::ToDateTime(unixMs), 0);
}

// Each test gets its own settings, but the clock source is shared by the whole process: TearDown
// has to put it back, or tests that run later would still see Base.
class CommunicationTimeTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNow(Base); }
    void TearDown() override { Orvik::WallClock::ResetSource(); }
    Platform::SettingComponent settings;
};
} // namespace

TEST_F(CommunicationTimeTest, ServerAnchorLimitsAreStrict)
{
    // Server time more than 10 minutes ahead of the device means early, more than 1440 minutes
    // behind means late. Both limits themselves still pass: -86400000 ms raises nothing, -86400001
    // ms is late.
    struct Case
    {
        const char* name;
        int64_t serverAhead; // server time minus device time
        bool early;
        bool late;
    } cases[] = {
        {.name = "11 minutes ahead", .serverAhead = 11 * Minute, .early = true, .late = false},
        {.name = "exactly 10 minutes ahead", .serverAhead = 10 * Minute, .early = false, .late = false},
        {.name = "9 minutes ahead", .serverAhead = 9 * Minute, .early = false, .late = false},
        {.name = "exactly 24 hours behind", .serverAhead = -1440 * Minute, .early = false, .late = false},
        {.name = "24 hours and 1 ms behind", .serverAhead = -1440 * Minute - 1, .early = false, .late = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new object for each case, but on the same settings: the second case starts from the
        // early flag stored by the first and has to clear it.
        CommunicationTime time(&settings);
        time.Init();
        time.UpdateServerAnchorTime(Base + c.serverAhead);
        EXPECT_EQ(time.IsTooEarly(), c.early);
        EXPECT_EQ(time.IsTooLate(), c.late);
        EXPECT_EQ(settings.GetBool(CommunicationTime::IsTooEarlyKey), c.early);
        EXPECT_EQ(settings.GetBool(CommunicationTime::IsTooLateKey), c.late);
    }
}

TEST_F(CommunicationTimeTest, AClockMovedBackIsFlaggedAtTheNextSendAndClearedAfter)
{
    CommunicationTime time(&settings);
    int calls = 0;
    time.OnCurrentTimeIsTooEarly = [&calls] { ++calls; };
    time.Init();
    // Leaves an anchor at Base. After the clock goes back 15 minutes, the next call finds that
    // anchor ahead of the present and raises the early flag.
    time.UpdateClientAnchorTime();
    SetNow(Base - 15 * Minute);
    time.UpdateClientAnchorTime();
    EXPECT_TRUE(time.IsTooEarly());
    EXPECT_EQ(calls, 1);
    time.UpdateClientAnchorTime(); // no further jump: the anchor moved with the clock
    EXPECT_FALSE(time.IsTooEarly());
}

TEST_F(CommunicationTimeTest, FlagsSurviveARestartThroughTheSettings)
{
    {
        // The inner scope ends the first object before the second is made, so only the settings
        // can carry the flag over.
        CommunicationTime time(&settings);
        time.Init();
        time.UpdateServerAnchorTime(Base - 2000 * Minute);
        EXPECT_TRUE(time.IsTooLate());
    }
    CommunicationTime restarted(&settings);
    restarted.Init();
    EXPECT_TRUE(restarted.IsTooLate());
    EXPECT_TRUE(restarted.IsTimeInvalid());
    restarted.UpdateServerAnchorTime(Base);
    EXPECT_FALSE(restarted.IsTimeInvalid());
}

TEST_F(CommunicationTimeTest, TheProcessClockStoresItsFlagsWhileTheComponentLives)
{
    struct NoTransport final : Orvik::IProtocolTransport
    {
        int Post(const std::string&, std::string, float) override { return 1; }
    } transport;
    // The clock is one instance for the process: it is dropped here and again at the end, so no
    // anchor or flag passes between tests.
    CommunicationTime::DestroyInstance();
    {
        Orvik::CommunicationComponent comm({}, transport, nullptr, &settings);
        EXPECT_EQ(&comm.Time(), &CommunicationTime::Instance());
        CommunicationTime::Instance().Init();
        CommunicationTime::Instance().UpdateServerAnchorTime(Base + 11 * Minute);
        EXPECT_TRUE(settings.GetBool(CommunicationTime::IsTooEarlyKey));
    }
    // the component took its store away with it; the clock and its flags stay readable
    EXPECT_EQ(CommunicationTime::Instance().SettingStore(), nullptr);
    EXPECT_TRUE(CommunicationTime::Instance().IsTooEarly());
    // With no store attached this update writes nothing, so the settings keep the true value
    // stored while the component lived.
    CommunicationTime::Instance().UpdateServerAnchorTime(Base);
    EXPECT_TRUE(settings.GetBool(CommunicationTime::IsTooEarlyKey));
    CommunicationTime::DestroyInstance();
}
