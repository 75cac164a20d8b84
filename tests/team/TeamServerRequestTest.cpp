/*
 * Runs the client's requests against a real team server over loopback: login with and without a
 * team, refusals, the keep-alive beats and reconnection. Results are seen from outside, through
 * recorded events, the tips shown, the model's data and the server's login count. A login only
 * opens the way; the team or the recommended teams arrive with later answers, so tests wait for
 * those separately. Tests about missed beats replace the channel's clock, so that a time-out comes
 * when the test moves it.
 */
#include "team/TeamServerRequest.h"

#include "team/TeamClientFixture.h"
#include "team/TeamEvents.h"

#include <gtest/gtest.h>

using Orvik::ConnectState;
using Orvik::TeamServerRequest;

namespace
{
class TeamServerRequestTest : public Testing::TeamClientFixture
{
protected:
    void SetUp() override
    {
        TeamClientFixture::SetUp();
        events->Watch<Orvik::LoginTeamEventArgs>();
        events->Watch<Orvik::NoTeamEventArgs>();
        events->Watch<Orvik::TeamChatDataRefreshEventArgs>();
        events->Watch<Orvik::NtfRecommendTeamEventArgs>();
    }
};
// The channel's time-outs on a clock the test moves, for the test's length.
struct ChannelClock
{
    // Holds a reference, so `ticks` has to be declared before this object and outlive it.
    explicit ChannelClock(int64_t& ticks)
    {
        Orvik::CustomNetworkComponent::SetClock([&ticks] { return ticks; });
    }
    // The clock belongs to the class, not to one channel; left in place, it would read a dead
    // local in the next test.
    ~ChannelClock() { Orvik::CustomNetworkComponent::SetClock({}); }
};
} // namespace

TEST_F(TeamServerRequestTest, ALoginNamingATeamLoadsItIntoTheModel)
{
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    // ConnectAndLogin returns at the login answer, while the team's data comes with a later one.
    ASSERT_TRUE(StepUntil([&] { return events->All<Orvik::TeamChatDataRefreshEventArgs>().size() == 1; }));
    ASSERT_EQ(events->All<Orvik::LoginTeamEventArgs>().size(), 1u);
    EXPECT_EQ(events->All<Orvik::LoginTeamEventArgs>()[0]->TeamID, 5);
    TeamModel& model = TeamModel::Instance();
    EXPECT_TRUE(model.JoinClub());
    EXPECT_EQ(model.GetSelfTeamData().name(), "Sunny Side");
    EXPECT_EQ(model.GetSelfTeamData().maxnum(), 30u); // the shipped capacity, not the server's
    ASSERT_EQ(model.GetTeamMembers().size(), 2u);
    EXPECT_EQ(model.GetTeamMembers()[0].uid(), 100); // level 30 before level 10
    ASSERT_EQ(model.GetChatData().size(), 1u);
    EXPECT_EQ(model.GetChatData()[0].chat().content(), "hi all");
    EXPECT_EQ(channel->PositionId(), 5u);
}

TEST_F(TeamServerRequestTest, ALoginWithoutTeamShowsTheNoTeamStateAndTheRecommendedTeams)
{
    StartServer();
    UsePlayer(300);
    // Set to true beforehand, so the check below shows that the login itself turned it off.
    TeamModel::Instance().SetJoinClub(true);
    ASSERT_TRUE(ConnectAndLogin());
    ASSERT_TRUE(StepUntil([&] { return !TeamModel::Instance().GetRecTeams().empty(); }));
    EXPECT_EQ(events->All<Orvik::NoTeamEventArgs>().size(), 1u);
    EXPECT_EQ(events->All<Orvik::LoginTeamEventArgs>().size(), 0u);
    EXPECT_FALSE(TeamModel::Instance().JoinClub());
    // level 5: the team asking for level 40 is not recommended
    ASSERT_EQ(TeamModel::Instance().GetRecTeams().size(), 1u);
    EXPECT_EQ(TeamModel::Instance().GetRecTeams()[0].teamid(), 5u);
}

TEST_F(TeamServerRequestTest, ARefusedLoginIsNoLogin)
{
    StartServer();
    UsePlayer(100, "stolen");
    TeamModel::Instance().Connect();
    ASSERT_TRUE(StepUntil([&] { return !tips.empty(); }));
    // Some more steps, so that a login event raised after the tip would still be caught.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(tips, std::vector<std::string>{"error_code_300101"});
    EXPECT_EQ(TeamServerRequest::Instance().GetConnectState(), ConnectState::DisConnect);
    EXPECT_EQ(events->All<Orvik::LoginTeamEventArgs>().size() + events->All<Orvik::NoTeamEventArgs>().size(), 0u);
    bool refused = false;
    TeamModel::Instance().SearchTeam("Sunny", nullptr, [&] { refused = true; });
    // No waiting here: without a login the refusal comes within the call itself.
    EXPECT_TRUE(refused);
}

TEST_F(TeamServerRequestTest, RequestsBeforeTheLoginAnswerAreRefusedAtOnce)
{
    StartServer();
    int refusals = 0;
    auto refuse = [&] { ++refusals; };
    TeamServerRequest& client = TeamServerRequest::Instance();
    client.RequestEnterTeam(5, nullptr, refuse);
    client.SearchTeam("x", nullptr, refuse);
    client.TeamDetail(5, nullptr, refuse);
    client.CreateTeam({}, nullptr, refuse);
    client.ModifyTeam({}, nullptr, refuse);
    client.ManageTeam(1, KICK_OUT, nullptr, refuse);
    client.ApplyTeam(5, nullptr, refuse);
    client.ApplyOperateTeam(1, true, nullptr, refuse);
    client.MessageSend("x", nullptr, refuse);
    client.Life(nullptr, refuse);
    client.GiveLife(1, nullptr, refuse);
    client.LeaveTeam(nullptr, refuse);
    EXPECT_EQ(refusals, 12);
    // Sequence 0 shows that none of the twelve calls got as far as a channel request.
    EXPECT_EQ(channel->LastSequence(), 0u);
}

TEST_F(TeamServerRequestTest, TheThirdBeatWithoutAnAnswerReconnects)
{
    // Each beat's wait runs out at once.
    int64_t ticks = 0;
    const ChannelClock clock(ticks);
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    server->SetAnswerLiveTicks(false);
    TeamServerRequest& client = TeamServerRequest::Instance();
    constexpr int FramesPerBeat = 161; // 8/3 s at 60 frames a second, and one more
    auto beat = [&]
    {
        for (int i = 0; i < FramesPerBeat; ++i)
            Step();
        // Moves the clock just past the limit, so the next Step ends the beat's wait without an
        // answer. No real time has to pass.
        ticks += Orvik::CustomNetworkComponent::MaxMessageTimeout + 1;
        Step();
    };
    for (int missed = 1; missed <= 2; ++missed)
    {
        beat();
        EXPECT_EQ(client.CurrentTick(), missed);
    }
    EXPECT_EQ(server->LoginCount(), 1u);
    beat();
    // The counter runs 1, 2 and then back to 0, as the third miss starts a new connection.
    EXPECT_EQ(client.CurrentTick(), 0);
    ASSERT_TRUE(
        StepUntil([&] { return server->LoginCount() == 2 && client.GetConnectState() == ConnectState::Connect; }));
    EXPECT_TRUE(client.IsKeepAliveRunning());

    // answered beats reset the count, so misses never add up to a reconnection
    server->SetAnswerLiveTicks(true);
    // Four beats are more than the three misses that reconnect, so a count that did not go back to
    // 0 would show up as a third login.
    for (int i = 0; i < 4; ++i)
    {
        for (int f = 0; f < FramesPerBeat; ++f)
            Step();
        // The answer needs real time on the socket, but the test's clock stands still, so this
        // wait cannot turn into a miss.
        ASSERT_TRUE(StepUntil([&] { return client.CurrentTick() == 0; }));
    }
    EXPECT_EQ(server->LoginCount(), 2u);
}

TEST_F(TeamServerRequestTest, BeatsOnAFastFrameClockWaitForTheirAnswerInsteadOfReconnecting)
{
    // Frames far faster than the wire: many beat intervals pass before any answer could come.
    int64_t ticks = 0;
    const ChannelClock clock(ticks);
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    server->SetAnswerLiveTicks(false);
    TeamServerRequest& client = TeamServerRequest::Instance();
    // 966 frames are 16.1 s of frame time, or six beat intervals, yet `ticks` stays at 0 and no
    // wait runs out.
    for (int i = 0; i < 161 * 6; ++i)
        Step();
    EXPECT_EQ(client.CurrentTick(), 1); // the first beat still waits for its answer
    EXPECT_EQ(server->LoginCount(), 1u);
    EXPECT_EQ(client.GetConnectState(), ConnectState::Connect);
}

TEST_F(TeamServerRequestTest, TheMaintenancePushReconnectsAtOnce)
{
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    server->BroadcastMaintain();
    // The login count comes first: the state alone could still be the Connect of the old
    // connection.
    ASSERT_TRUE(StepUntil([&] { return server->LoginCount() == 2; }));
    ASSERT_TRUE(StepUntil([&] { return TeamServerRequest::Instance().GetConnectState() == ConnectState::Connect; }));
}

TEST_F(TeamServerRequestTest, RefusalsShowTheirTipAndApplyIsNeverSilent)
{
    StartServer();
    UsePlayer(300);
    ASSERT_TRUE(ConnectAndLogin());
    struct Case
    {
        uint32_t team;
        const char* tip;
    };
    // level 5 below 40; a team that does not exist
    const Case cases[] = {{.team = 6, .tip = "error_code_300115"}, {.team = 99, .tip = "error_code_300123"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tip);
        // Emptied for each case, so the wait below ends on this case's tip and not on the last
        // one's.
        tips.clear();
        bool joined = false;
        // No refusal callback is given, and the tip has to appear all the same.
        TeamModel::Instance().ApplyTeam(
            c.team, [&](const AckApplyTeam&) { joined = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !tips.empty(); }));
        EXPECT_EQ(tips[0], c.tip);
        EXPECT_FALSE(joined);
    }
}
