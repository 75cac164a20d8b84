/*
 * Drives TeamWorld directly, with no server or socket between. A test passes a serialized request
 * to Handle through the fixture's Call, which returns the parsed answer and keeps the whole
 * Outcome, pushes included, in a shared field. Effects are then read from the world's state, its
 * life bags or callbacks that record what they were asked. Time is a plain number the tests move
 * by hand. The cases of a table mostly run against one world, so each starts from what the earlier
 * ones left and their order matters.
 */
#include "teamserver/TeamWorld.h"

#include <gtest/gtest.h>
#include <map>

using Orvik::TeamServer::Outcome;
using Orvik::TeamServer::TeamRules;
using Orvik::TeamServer::TeamWorld;

namespace
{
// Team 5 is open and holds a leader, a co-leader and a member; team 6 is closed, asks for level 20
// and has only its leader. Of the two players without a team, uid 4 at level 22 meets both
// minimums, while uid 5 at level 2 meets only team 5's.
constexpr const char* Seed = R"({
  "teams": [
    {"team": {"teamId": 5, "name": "Sunny", "icon": "ClubBadge_01", "open": true, "minLevel": 1}},
    {"team": {"teamId": 6, "name": "Owls", "icon": "ClubBadge_01", "open": false, "minLevel": 20}}
  ],
  "players": [
    {"uid": "1", "name": "Lead", "level": 30, "teamId": 5, "role": "LEADER"},
    {"uid": "2", "name": "Co", "level": 25, "teamId": 5, "role": "MANAGER"},
    {"uid": "3", "name": "Mem", "level": 10, "teamId": 5, "role": "NORMAL"},
    {"uid": "4", "name": "Free", "level": 22},
    {"uid": "5", "name": "Low", "level": 2},
    {"uid": "9", "name": "Owl", "level": 40, "teamId": 6, "role": "LEADER"}
  ]
})";

// Gives each test a fresh world with the seed loaded and limits small enough to reach in a few
// calls.
class TeamWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TeamRules rules;
        // Team 5 starts with three members, so a single join fills it.
        rules.capacity = 4;
        // The seed's co-leader already takes this one place, so another can be appointed only
        // after a demotion.
        rules.leaderLimit = 1;
        // A request made at 10,000 holds back the same player's next one; the life test moves the
        // clock by 601 to get past it.
        rules.lifeCountDown = 600;
        rules.lifeMax = 2;
        rules.badges = {"ClubBadge_01", "ClubBadge_02"};
        // The blocked word is lower case; the tests send it in other cases and inside longer
        // words, and expect it to be found there too.
        world = std::make_unique<TeamWorld>(rules, std::vector<std::string>{"badword"});
        std::string error;
        ASSERT_TRUE(world->LoadJson(Seed, &error)) << error;
    }
    // Sends one request as uid at the current time and parses the reply as Ack. The checks are
    // EXPECT because a function that returns a value cannot use ASSERT; after a failure the caller
    // gets whatever was parsed, perhaps an empty answer.
    template <class Ack> Ack Call(int64_t uid, uint32_t id, const google::protobuf::Message& request)
    {
        last = world->Handle(uid, id, request.SerializeAsString(), now);
        Ack answer;
        EXPECT_TRUE(last.answered);
        EXPECT_TRUE(answer.ParseFromString(last.body));
        return answer;
    }
    // Gives 0 for a player without a team and also for a uid the world does not know.
    uint32_t TeamOf(int64_t uid)
    {
        for (const auto& p : world->State().players())
            if (p.uid() == uid) return p.teamid();
        return 0;
    }
    // The newest record is the last in the list, so calling this right after a request gives the
    // id that request was filed under. It returns 0 when the team is gone or has no records.
    uint64_t LastRecordId(uint32_t teamId)
    {
        for (const auto& t : world->State().teams())
            if (t.team().teamid() == teamId && t.records_size() > 0) return t.records(t.records_size() - 1).id();
        return 0;
    }

    std::unique_ptr<TeamWorld> world;
    // Replaced by every Call, so pushes must be looked at before the next request is sent.
    Outcome last;
    int64_t now = 10'000;
};

// Takes std::string rather than C strings, so a name or description with a NUL inside reaches the
// request whole.
ReqCreateTeam CreateRequest(const std::string& name, const std::string& desc, const std::string& icon)
{
    ReqCreateTeam request;
    request.mutable_team()->set_name(name);
    request.mutable_team()->set_desc(desc);
    request.mutable_team()->set_icon(icon);
    request.mutable_team()->set_open(true);
    return request;
}
} // namespace

TEST_F(TeamWorldTest, CreatingATeamChecksNameDescriptionBadgeAndMembership)
{
    struct Case
    {
        const char* name;
        int64_t uid;
        ReqCreateTeam request;
        bool created;
    };
    // Except for the first case, each row spoils one thing for the same teamless uid 4, so the
    // refusal has one cause. The good request must stay last: once it succeeds, uid 4 has a team
    // and would be refused for that alone. "sunny" against the seeded "Sunny" shows that names are
    // compared without regard to case. The NUL strings give their length because the constructor
    // would otherwise stop at the NUL.
    const Case cases[] = {
        {.name = "already in a team",
         .uid = 3,
         .request = CreateRequest("Fresh", "", "ClubBadge_01"),
         .created = false},
        {.name = "name too short", .uid = 4, .request = CreateRequest("ab", "", "ClubBadge_01"), .created = false},
        {.name = "name too long",
         .uid = 4,
         .request = CreateRequest(std::string(17, 'n'), "", "ClubBadge_01"),
         .created = false},
        {.name = "blocked word in the name",
         .uid = 4,
         .request = CreateRequest("The BadWords", "", "ClubBadge_01"),
         .created = false},
        {.name = "blocked word in the description",
         .uid = 4,
         .request = CreateRequest("Fresh", "so badword", "ClubBadge_01"),
         .created = false},
        {.name = "description too long",
         .uid = 4,
         .request = CreateRequest("Fresh", std::string(121, 'd'), "ClubBadge_01"),
         .created = false},
        {.name = "unknown badge", .uid = 4, .request = CreateRequest("Fresh", "", "<sprite=1>"), .created = false},
        {.name = "name taken", .uid = 4, .request = CreateRequest("sunny", "", "ClubBadge_01"), .created = false},
        {.name = "markup in the name",
         .uid = 4,
         .request = CreateRequest("<b>Fresh</b>", "", "ClubBadge_01"),
         .created = false},
        {.name = "a NUL in the name",
         .uid = 4,
         .request = CreateRequest(std::string("Fre\0sh", 6), "", "ClubBadge_01"),
         .created = false},
        {.name = "a tab in the name",
         .uid = 4,
         .request = CreateRequest("Fre\tsh", "", "ClubBadge_01"),
         .created = false},
        {.name = "a line break in the name",
         .uid = 4,
         .request = CreateRequest("Fre\nsh", "", "ClubBadge_01"),
         .created = false},
        {.name = "an underscore in the name",
         .uid = 4,
         .request = CreateRequest("Fre_sh", "", "ClubBadge_01"),
         .created = false},
        {.name = "letters beyond ASCII",
         .uid = 4,
         .request = CreateRequest("Fr\xC3\xA9sh", "", "ClubBadge_01"),
         .created = false},
        {.name = "a NUL in the description",
         .uid = 4,
         .request = CreateRequest("Fresh", std::string("a\0b", 3), "ClubBadge_01"),
         .created = false},
        {.name = "fine", .uid = 4, .request = CreateRequest("Fresh 2", "all welcome", "ClubBadge_02"), .created = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto answer = Call<AckCreateTeam>(c.uid, REQ_ACK_CREATE_TEAM, c.request);
        // Only success or refusal is compared, so the table does not fix which code a refusal
        // carries.
        EXPECT_EQ(answer.result() == EnumMsg::SUCCESS, c.created);
        if (c.created)
        {
            // The seed's highest team id is 6 and the refused requests before this one used up no
            // id.
            EXPECT_EQ(answer.teamid(), 7u); // after the seeded ids
            EXPECT_EQ(TeamOf(c.uid), 7u);
        }
    }
}

TEST_F(TeamWorldTest, CreatingChargesThePriceOnceAndOnlyForATeamMade)
{
    std::map<int64_t, int> balance{{4, 150}, {5, 40}}; // price 100
    // Every uid that was asked to pay, including those who could not, so a needless charge attempt
    // shows up here.
    std::vector<int64_t> charged;
    // Stands in for the account: it takes 100 or refuses and leaves the balance alone. Uid 5 has
    // 40 and is refused; uid 4 goes from 150 to 50.
    world->SetCreateCharge(
        [&](int64_t uid)
        {
            charged.push_back(uid);
            if (balance[uid] < 100) return false;
            balance[uid] -= 100;
            return true;
        });
    struct Case
    {
        const char* name;
        int64_t uid;
        ReqCreateTeam request;
        bool created;
        // The whole list up to and including this case, not only what the case adds.
        std::vector<int64_t> chargedSoFar;
    };
    // The short name never reaches the charge, so the list stays empty. Uid 5 is asked and
    // refused, then uid 4 is asked and pays. The last case comes from uid 4 again, now a member,
    // and must stop before the charge, so the list does not grow.
    const Case cases[] = {
        {.name = "refused by the rules: never asked to pay",
         .uid = 4,
         .request = CreateRequest("ab", "", "ClubBadge_01"),
         .created = false,
         .chargedSoFar = {}},
        {.name = "short balance: no team",
         .uid = 5,
         .request = CreateRequest("Poor", "", "ClubBadge_01"),
         .created = false,
         .chargedSoFar = {5}},
        {.name = "paid",
         .uid = 4,
         .request = CreateRequest("Fresh", "", "ClubBadge_01"),
         .created = true,
         .chargedSoFar = {5, 4}},
        {.name = "the same request again: in a team, no second charge",
         .uid = 4,
         .request = CreateRequest("Fresh2", "", "ClubBadge_01"),
         .created = false,
         .chargedSoFar = {5, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto answer = Call<AckCreateTeam>(c.uid, REQ_ACK_CREATE_TEAM, c.request);
        EXPECT_EQ(answer.result() == EnumMsg::SUCCESS, c.created);
        EXPECT_EQ(charged, c.chargedSoFar);
    }
    EXPECT_EQ(balance[4], 50);
    EXPECT_EQ(balance[5], 40);
    // A refused payment must leave no membership behind.
    EXPECT_EQ(TeamOf(5), 0u);
}

TEST_F(TeamWorldTest, ApplyingChecksTeamLevelKicksAndCapacity)
{
    ReqApplyTeam apply;
    struct Case
    {
        const char* name;
        int64_t uid;
        uint32_t team;
        uint32_t result;
    };
    // Order matters here. Waiting for approval leaves uid 4 without a team, so the last case gets
    // as far as the capacity check. Uid 5 joins before it and brings team 5 from three members to
    // its limit of four, which is why uid 4 is then turned away from an open team.
    const Case cases[] = {
        {.name = "has a team", .uid = 3, .team = 6, .result = EnumMsg::TEAM_APPLY_HAS_TEAM},
        {.name = "no such team", .uid = 4, .team = 99, .result = EnumMsg::TEAM_APPLY_TEAM_NOT_EXIST},
        {.name = "level below the minimum", .uid = 5, .team = 6, .result = EnumMsg::TEAM_APPLY_LEVEL_LACK},
        {.name = "closed team: waits", .uid = 4, .team = 6, .result = EnumMsg::TEAM_APPLY_WAIT_APPROVAL},
        {.name = "open team: joins", .uid = 5, .team = 5, .result = EnumMsg::SUCCESS},
        {.name = "open team now full", .uid = 4, .team = 5, .result = EnumMsg::TEAM_ENTER_FAILED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        apply.set_teamid(c.team);
        EXPECT_EQ(Call<AckApplyTeam>(c.uid, REQ_ACK_APPLY_TEAM, apply).result(), c.result);
    }
    EXPECT_EQ(TeamOf(5), 5u);
    // the joiner is put into the team by the pushed enter answer; the members hear the notice
    bool entered = false;
    for (const auto& push : last.pushes)
        entered |= push.id == REQ_ACK_ENTER_TEAM;
    EXPECT_FALSE(entered); // the last call was refused: nothing pushed
}

TEST_F(TeamWorldTest, AnApplicationIsDecidedOnceByALeaderOrCoLeader)
{
    ReqApplyTeam apply;
    apply.set_teamid(6);
    Call<AckApplyTeam>(4, REQ_ACK_APPLY_TEAM, apply);
    // The application is filed as a record of team 6, and the leader decides it by that record's
    // id.
    const uint64_t application = LastRecordId(6);
    ASSERT_NE(application, 0u);
    ReqApplyOperate decide;
    decide.set_messageid(application);
    decide.set_approved(true);
    EXPECT_EQ(Call<AckApplyOperate>(9, REQ_ACK_APPLY_OPERATE, decide).result(), EnumMsg::SUCCESS);
    EXPECT_EQ(TeamOf(4), 6u);
    bool entered = false;
    // The applicant did not send this request, so the pushed enter answer is how he learns of it.
    // The loop has to run before the second decision, which replaces the stored outcome.
    for (const auto& push : last.pushes)
        entered |= push.uid == 4 && push.id == REQ_ACK_ENTER_TEAM;
    EXPECT_TRUE(entered);
    // The same id again must be refused, or one application could be acted on twice.
    EXPECT_EQ(Call<AckApplyOperate>(9, REQ_ACK_APPLY_OPERATE, decide).result(), EnumMsg::UNKNOWN);
}

TEST_F(TeamWorldTest, RolesDecideWhoManagesWhom)
{
    struct Case
    {
        const char* name;
        int64_t actor;
        int64_t target;
        ::ManageType type;
        uint32_t result;
    };
    // Roles change along the table. Uid 2 holds the only co-leader place, so appointing uid 3
    // fails until uid 2 is demoted. Uid 3 then takes the place and, as co-leader, may kick uid 2,
    // who is by now a plain member. In the last case the leader of team 5 reaches for a player of
    // team 6 and is refused.
    const Case cases[] = {
        {.name = "member cannot kick", .actor = 3, .target = 2, .type = KICK_OUT, .result = EnumMsg::UNKNOWN},
        {.name = "co-leader cannot appoint",
         .actor = 2,
         .target = 3,
         .type = APPOINT_MANAGER,
         .result = EnumMsg::UNKNOWN},
        {.name = "co-leader limit reached",
         .actor = 1,
         .target = 3,
         .type = APPOINT_MANAGER,
         .result = EnumMsg::UNKNOWN},
        {.name = "co-leader cannot kick the leader",
         .actor = 2,
         .target = 1,
         .type = KICK_OUT,
         .result = EnumMsg::UNKNOWN},
        {.name = "leader demotes", .actor = 1, .target = 2, .type = UNDO_MANAGER, .result = EnumMsg::SUCCESS},
        {.name = "leader appoints", .actor = 1, .target = 3, .type = APPOINT_MANAGER, .result = EnumMsg::SUCCESS},
        {.name = "co-leader kicks a member", .actor = 3, .target = 2, .type = KICK_OUT, .result = EnumMsg::SUCCESS},
        {.name = "someone of another team", .actor = 1, .target = 9, .type = KICK_OUT, .result = EnumMsg::UNKNOWN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReqManageTeam manage;
        manage.set_uid(c.target);
        manage.set_type(c.type);
        EXPECT_EQ(Call<AckManageTeam>(c.actor, REQ_ACK_MANAGE_TEAM, manage).result(), c.result);
    }
    EXPECT_EQ(TeamOf(2), 0u);
    ReqApplyTeam apply;
    apply.set_teamid(5);
    // Team 5 is open and has two of its four places taken, so only the kick can be the reason for
    // this answer.
    EXPECT_EQ(Call<AckApplyTeam>(2, REQ_ACK_APPLY_TEAM, apply).result(), EnumMsg::TEAM_APPLY_KICKED);
}

TEST_F(TeamWorldTest, ALifeIsGivenOnceAndRequestsKeepTheirInterval)
{
    EXPECT_EQ(Call<AckLife>(3, REQ_ACK_LIFE, ReqLife()).result(), EnumMsg::SUCCESS);
    const uint64_t ask = LastRecordId(5);
    // The clock has not moved since the first request, so the interval is still running.
    EXPECT_EQ(Call<AckLife>(3, REQ_ACK_LIFE, ReqLife()).result(), EnumMsg::TEAM_LIFT_TIME_LIMIT);
    ReqGiveLife give;
    give.set_messageid(ask);
    struct Case
    {
        const char* name;
        int64_t giver;
        uint32_t result;
    };
    // The request belongs to uid 3, who cannot answer it himself. Two different givers bring it to
    // the limit of two lives, and the repeated gift between them must not count as one of them.
    const Case cases[] = {
        {.name = "own request", .giver = 3, .result = EnumMsg::UNKNOWN},
        {.name = "first life", .giver = 1, .result = EnumMsg::SUCCESS},
        {.name = "same giver again", .giver = 1, .result = EnumMsg::TEAM_GIVE_LIFE_repeated},
        {.name = "second life fills it", .giver = 2, .result = EnumMsg::SUCCESS},
        {.name = "not in the team", .giver = 9, .result = EnumMsg::UNKNOWN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Call<AckGiveLife>(c.giver, REQ_ACK_GIVE_LIFE, give).result(), c.result);
    }
    // The bag holds the givers' names in the order they gave, and TakeLives picks from it by
    // index.
    EXPECT_EQ(world->LifeBag(3), (std::vector<std::string>{"Lead", "Co"}));
    // taken out once: the same index twice, or again later, gives nothing more
    EXPECT_EQ(world->TakeLives(3, {0, 0}).size(), 1u);
    // Index 0 was named twice, yet only "Lead" is gone; had the second 0 been applied to the
    // shortened bag, "Co" would have gone as well.
    EXPECT_EQ(world->LifeBag(3), std::vector<std::string>{"Co"});
    // The clock is now 10,601, one past the 600 that the first request had to wait out.
    now += 601;
    EXPECT_EQ(Call<AckLife>(3, REQ_ACK_LIFE, ReqLife()).result(), EnumMsg::SUCCESS);
}

TEST_F(TeamWorldTest, AGiversRewardIsPaidByTheGameServerBeforeTheLifeCounts)
{
    std::vector<std::pair<int64_t, uint64_t>> paid;
    bool payWorks = false;
    // While payWorks is false this refuses and notes nothing, as if the game server could not
    // store the reward.
    world->SetGiftPay(
        [&](int64_t uid, uint64_t messageId)
        {
            if (payWorks) paid.emplace_back(uid, messageId);
            return payWorks;
        });
    EXPECT_EQ(Call<AckLife>(3, REQ_ACK_LIFE, ReqLife()).result(), EnumMsg::SUCCESS);
    const uint64_t ask = LastRecordId(5);
    ReqGiveLife give;
    give.set_messageid(ask);
    // not stored at the game server: no life, and the giver may try again
    EXPECT_EQ(Call<AckGiveLife>(1, REQ_ACK_GIVE_LIFE, give).result(), EnumMsg::UNKNOWN);
    // The life must not be in the bag when the payment failed, or the retry below would give it
    // twice.
    EXPECT_TRUE(world->LifeBag(3).empty());
    payWorks = true;
    EXPECT_EQ(Call<AckGiveLife>(1, REQ_ACK_GIVE_LIFE, give).result(), EnumMsg::SUCCESS);
    EXPECT_EQ(Call<AckGiveLife>(1, REQ_ACK_GIVE_LIFE, give).result(), EnumMsg::TEAM_GIVE_LIFE_repeated);
    EXPECT_EQ(Call<AckGiveLife>(3, REQ_ACK_GIVE_LIFE, give).result(), EnumMsg::UNKNOWN);
    // One entry after three calls with payment working: the repeated gift and the gift to oneself
    // were refused before the callback, which would have noted them.
    EXPECT_EQ(paid, (std::vector<std::pair<int64_t, uint64_t>>{{1, ask}}));
    EXPECT_EQ(world->LifeBag(3), std::vector<std::string>{"Lead"});
}

TEST_F(TeamWorldTest, BlockedChatIsRefusedAndTheLastOneOutClosesTheTeam)
{
    ReqSendMessage line;
    line.set_content("you BADWORD");
    // The blocked word is found in capitals too, and nothing may be pushed to the members for a
    // refused line.
    EXPECT_EQ(Call<AckSendMessage>(3, REQ_ACK_MESSAGE_SEND, line).result(), EnumMsg::UNKNOWN);
    EXPECT_TRUE(last.pushes.empty());
    // Markup that would be refused in a team name is accepted in chat.
    line.set_content("hello <b>team</b>");
    EXPECT_EQ(Call<AckSendMessage>(3, REQ_ACK_MESSAGE_SEND, line).result(), EnumMsg::SUCCESS);
    EXPECT_EQ(last.pushes.size(), 3u); // every member, the sender too

    EXPECT_EQ(Call<AckLeaveTeam>(9, REQ_ACK_LEAVE_TEAM, ReqLeaveTeam()).result(), EnumMsg::SUCCESS);
    ReqDetailTeam detail;
    detail.set_teamid(6);
    // Uid 9 was the only member of team 6, so his leaving removes the team and its details come
    // back without one.
    EXPECT_FALSE(Call<AckDetailTeam>(1, REQ_ACK_DETAIL_TEAM, detail).has_team());
    EXPECT_EQ(Call<AckLeaveTeam>(9, REQ_ACK_LEAVE_TEAM, ReqLeaveTeam()).result(), EnumMsg::UNKNOWN);
}

TEST_F(TeamWorldTest, StateSurvivesASaveAndABrokenSeedChangesNothing)
{
    TeamRules rules;
    // The copy has default rules and no blocked words, so the comparison is about the saved state
    // alone.
    TeamWorld copy(rules, {});
    ASSERT_TRUE(copy.Load(world->Save()));
    EXPECT_EQ(copy.State().SerializeAsString(), world->State().SerializeAsString());
    std::string error;
    // A number where the list of teams belongs must fail with a message.
    EXPECT_FALSE(copy.LoadJson(R"({"teams": 3})", &error));
    EXPECT_FALSE(error.empty());
    // Both bytes say that more follow, so the field tag never ends and the protobuf parse fails.
    EXPECT_FALSE(copy.Load("\xFF\xFF"));
    // The six seeded players are still there, so neither failed load cleared or half replaced the
    // state.
    EXPECT_EQ(copy.State().players_size(), 6);
}
