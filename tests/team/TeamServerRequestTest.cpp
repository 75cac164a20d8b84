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
} // namespace

TEST_F(TeamServerRequestTest, ALoginNamingATeamLoadsItIntoTheModel)
{
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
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
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(tips, std::vector<std::string>{"error_code_300101"});
    EXPECT_EQ(TeamServerRequest::Instance().GetConnectState(), ConnectState::DisConnect);
    EXPECT_EQ(events->All<Orvik::LoginTeamEventArgs>().size() + events->All<Orvik::NoTeamEventArgs>().size(), 0u);
    bool refused = false;
    TeamModel::Instance().SearchTeam("Sunny", nullptr, [&] { refused = true; });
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
    EXPECT_EQ(channel->LastSequence(), 0u);
}

TEST_F(TeamServerRequestTest, TheThirdBeatWithoutAnAnswerReconnects)
{
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    server->SetAnswerLiveTicks(false);
    TeamServerRequest& client = TeamServerRequest::Instance();
    constexpr int FramesPerBeat = 161; // 8/3 s at 60 frames a second, and one more
    for (int beat = 1; beat <= 2; ++beat)
    {
        for (int i = 0; i < FramesPerBeat; ++i)
            Step();
        EXPECT_EQ(client.CurrentTick(), beat);
    }
    EXPECT_EQ(server->LoginCount(), 1u);
    for (int i = 0; i < FramesPerBeat; ++i)
        Step();
    EXPECT_EQ(client.CurrentTick(), 0);
    ASSERT_TRUE(
        StepUntil([&] { return server->LoginCount() == 2 && client.GetConnectState() == ConnectState::Connect; }));
    EXPECT_TRUE(client.IsKeepAliveRunning());

    // answered beats reset the count, so misses never add up to a reconnection
    server->SetAnswerLiveTicks(true);
    for (int i = 0; i < FramesPerBeat * 4; ++i)
    {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(server->LoginCount(), 2u);
}

TEST_F(TeamServerRequestTest, TheMaintenancePushReconnectsAtOnce)
{
    StartServer();
    ASSERT_TRUE(ConnectAndLogin());
    server->BroadcastMaintain();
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
    const Case cases[] = {{6, "error_code_300115"}, {99, "error_code_300123"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tip);
        tips.clear();
        bool joined = false;
        TeamModel::Instance().ApplyTeam(
            c.team, [&](const AckApplyTeam&) { joined = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !tips.empty(); }));
        EXPECT_EQ(tips[0], c.tip);
        EXPECT_FALSE(joined);
    }
}
