/*
 * Checks the client's team model: the paced queue of chat changes, member list, life countdown,
 * and sending and leaving, along with the text escaping and the word filter. The queue tests fire
 * push events straight into the event component and count frames with Pump, so they need no
 * connection. The tests that call StartServer log in first and wait with StepUntil. The fixture
 * gives each test a new model, but the word filter is static, so its tests reset it themselves.
 */
#include "team/TeamModel.h"

#include "config/datatable/DataRowRegistry.h"
#include "frame/timer/TimerMgr.h"
#include "team/SensitiveFilter.h"
#include "team/TeamClientFixture.h"
#include "team/TeamEvents.h"
#include "team/TeamText.h"
#include "team/ui/EnergyBagModel.h"

#include <gtest/gtest.h>

namespace
{
::Message Chat(uint64_t id, const std::string& text)
{
    ::Message m;
    m.set_id(id);
    m.set_type(CHAT);
    m.mutable_chat()->set_content(text);
    return m;
}

class TeamModelTest : public Testing::TeamClientFixture
{
protected:
    void SetUp() override
    {
        TeamClientFixture::SetUp();
        events->Watch<Orvik::TeamChatNewMessageEventArgs>();
        events->Watch<Orvik::UpdateTeamChatEventArgs>();
        events->Watch<Orvik::DeleteTeamChatEventArgs>();
        events->Watch<Orvik::RefreshTeamEventArgs>();
        events->Watch<Orvik::TeamSysChangeEventArgs>();
    }
    // Puts a push on the event component as if the server had sent it. The model takes it in a
    // later Pump, so nothing has changed yet when this returns.
    void PushNew(const ::Message& m)
    {
        auto push = std::make_shared<NtfMessage>();
        *push->mutable_message() = m;
        Orvik::Framework::Event().Fire(this, Orvik::NtfMessageEventArg::Create(push));
    }
    // The same for a change to an existing line: the line with this id is replaced, or removed
    // when the message is marked completed.
    void PushStatus(const ::Message& m)
    {
        auto push = std::make_shared<NtfMessageStatus>();
        *push->mutable_message() = m;
        Orvik::Framework::Event().Fire(this, Orvik::NtfMessageStatusEventArgs::Create(push));
    }
    size_t Lines() { return TeamModel::Instance().GetChatData().size(); }
};
} // namespace

TEST_F(TeamModelTest, ChatChangesAreAppliedOneEveryPointFourSeconds)
{
    TeamModel& model = TeamModel::Instance();
    model.SetJoinClub(true);
    PushNew(Chat(1, "a"));
    PushNew(Chat(2, "b"));
    PushNew(Chat(3, "c"));
    Pump(); // the pushes are dispatched: the first line goes in at once, its pause starts
    EXPECT_EQ(Lines(), 1u);
    Pump(22);
    EXPECT_EQ(Lines(), 1u);
    Pump(1); // the pause counts its first frame too: 24 frames of 1/60 s
    EXPECT_EQ(Lines(), 2u);
    Pump(23);
    EXPECT_EQ(Lines(), 2u);
    Pump(1);
    EXPECT_EQ(Lines(), 3u);
    EXPECT_EQ(model.PendingChatChanges(), 0u);
}

TEST_F(TeamModelTest, AStatusChangeForAGoneLineIsDroppedAndTheNextGoesAtOnce)
{
    TeamModel& model = TeamModel::Instance();
    model.SetJoinClub(true);
    PushNew(Chat(1, "a"));
    Pump();
    ::Message gone = Chat(99, "x");
    ::Message replaced = Chat(1, "a2");
    PushStatus(gone);
    PushStatus(replaced);
    Pump(25);
    ASSERT_EQ(Lines(), 1u);
    EXPECT_EQ(model.GetChatData()[0].chat().content(), "a2");
    ASSERT_EQ(events->All<Orvik::UpdateTeamChatEventArgs>().size(), 1u);
    EXPECT_EQ(events->All<Orvik::UpdateTeamChatEventArgs>()[0]->Index, 0);
    ::Message done = replaced;
    // The completed mark turns the same kind of push into a removal.
    done.set_completed(true);
    PushStatus(done);
    Pump(25);
    EXPECT_EQ(Lines(), 0u);
    ASSERT_EQ(events->All<Orvik::DeleteTeamChatEventArgs>().size(), 1u);
}

TEST_F(TeamModelTest, SystemNoticesChangeTheMembersButTwoKindsNeverBecomeChatLines)
{
    TeamModel& model = TeamModel::Instance();
    model.SetJoinClub(true);
    ::Player a, b;
    a.set_uid(1);
    a.set_level(10);
    b.set_uid(2);
    b.set_level(30);
    model.SetTeamMembers({a, b});
    struct Case
    {
        ::SysMessageType type;
        int64_t subject;
        size_t members;
        bool line;
        bool kick;
    };
    // The cases share one model, so `members` is a running count and their order matters: 2 at the
    // start, 3 after player 7 enters, still 3 when 7 enters again, 3 when 42, who is not in the
    // list, is kicked, and 2 after 7 leaves.
    const Case cases[] = {
        {.type = APPOINT, .subject = 1, .members = 2, .line = true, .kick = false},
        {.type = UNDO_MANAGE, .subject = 1, .members = 2, .line = false, .kick = false},
        {.type = APPOINT_LEADER, .subject = 1, .members = 2, .line = false, .kick = false},
        {.type = ENTER, .subject = 7, .members = 3, .line = true, .kick = false},
        {.type = ENTER, .subject = 7, .members = 3, .line = true, .kick = false},
        {.type = KICKED, .subject = 42, .members = 3, .line = true, .kick = true},
        {.type = LEAVE, .subject = 7, .members = 2, .line = true, .kick = false},
    };
    size_t lines = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        ::Message m;
        // A case without a line leaves `lines` as it was, so the second, third and fourth notices
        // all have id 101; of these only the fourth becomes a line, so no two chat lines share an
        // id.
        m.set_id(100 + lines);
        m.set_type(SYS);
        m.mutable_sys()->set_type(c.type);
        m.mutable_sender()->set_uid(c.subject);
        PushNew(m);
        // Longer than the 24-frame pause, so each notice is applied before the next one is pushed.
        Pump(30);
        if (c.line) ++lines;
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(model.GetTeamMembers().size(), c.members);
        ASSERT_FALSE(events->All<Orvik::RefreshTeamEventArgs>().empty());
        EXPECT_EQ(events->All<Orvik::RefreshTeamEventArgs>().back()->Kick, c.kick);
    }
    // The two kinds that give no line still raise this event.
    EXPECT_EQ(events->All<Orvik::TeamSysChangeEventArgs>().size(), std::size(cases));
}

TEST_F(TeamModelTest, MembersAreOrderedByLevelThenRoleThenHelps)
{
    std::vector<::Player> members(4);
    // Columns: uid, level, role, helps.
    const int values[4][4] = {{1, 10, LEADER, 0}, {2, 30, NORMAL, 1}, {3, 20, MANAGER, 5}, {4, 20, NORMAL, 0}};
    for (int i = 0; i < 4; ++i)
    {
        members[i].set_uid(values[i][0]);
        members[i].set_level(values[i][1]);
        members[i].set_role(static_cast<::Role>(values[i][2]));
        members[i].set_helps(values[i][3]);
    }
    TeamModel::ReSortMembers(members);
    std::vector<int64_t> order;
    for (const ::Player& p : members)
        order.push_back(p.uid());
    // Level decides first, highest in front, so the leader at level 10 comes last. Players 3 and 4
    // tie at level 20, and the NORMAL one with 0 helps goes before the MANAGER with 5.
    EXPECT_EQ(order, (std::vector<int64_t>{2, 4, 3, 1}));
}

TEST_F(TeamModelTest, LifeCountdownAndLogoutReset)
{
    TeamModel& model = TeamModel::Instance();
    int64_t last = 0;
    // The three functions store a request time, stamp it with the present time, and read it back.
    model.SetLifeClock({[&](int64_t t) { last = t; }, [&] { last = now; }, [&] { return last; }});
    // no Teamconfig table loaded here: the countdown reads 0 seconds and the capacity stays
    last = 1000;
    now = 1500;
    // 1000 + 0 - 1500 = -500: the value goes below zero once the countdown is over.
    EXPECT_EQ(model.GetLastRequestTime(), -500);
    model.SetJoinClub(true);
    PushNew(Chat(1, "a"));
    PushNew(Chat(2, "b"));
    // One frame applies the first line and leaves the second waiting, so Clear has both a shown
    // line and a pending change to drop.
    Pump();
    model.Clear();
    EXPECT_FALSE(model.JoinClub());
    EXPECT_TRUE(model.GetChatData().empty());
    EXPECT_EQ(model.PendingChatChanges(), 0u);
    Pump(60); // the pause of the old account applies nothing
    EXPECT_TRUE(model.GetChatData().empty());
    model.Initial();
    EXPECT_EQ(model.GetSelfTeamData().icon(), "ClubBadge_01");
    EXPECT_TRUE(model.GetSelfTeamData().open());
}

TEST_F(TeamModelTest, TheLastLifeRequestOfTheEnterAnswerKeepsItsCountdownInTheBag)
{
    // The team server counts in Unix seconds; the bag of lives keeps milliseconds. A time no
    // clock can reach counts as no request.
    struct Case
    {
        std::string sent;
        int64_t handedMs, bagSeconds;
    };
    // With `now` at 1,700,000,000, the first case sends 1,699,999,990 s, hands over
    // 1,699,999,990,000 ms and reads 1,699,999,990 s back from the bag. The second sends the
    // largest 64-bit unsigned value, which cannot be turned into milliseconds, so 0 is handed
    // over.
    const Case cases[] = {{.sent = std::to_string(now - 10), .handedMs = (now - 10) * 1000, .bagSeconds = now - 10},
                          {.sent = "18446744073709551615", .handedMs = 0, .bagSeconds = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sent);
        StartServer();
        std::string seed = Testing::TeamSeed;
        const std::string ann = R"("name": "Ann",)";
        // Ann is uid 100, the fixture's default player. The text sought must match TeamSeed to the
        // space; otherwise find returns npos and replace throws.
        seed.replace(seed.find(ann), ann.size(), ann + R"( "lastLifeTime": ")" + c.sent + R"(",)");
        ASSERT_TRUE(server->SeedJson(seed, nullptr));
        events->Watch<Orvik::TeamChatDataRefreshEventArgs>();
        using Orvik::EnergyBag::EnergyBagModel;
        EnergyBagModel& bag = EnergyBagModel::Instance();
        EnergyBagModel::Sources sources;
        sources.nowMs = [this] { return now * 1000; };
        bag.SetSources(std::move(sources));
        bag.Reset();
        std::vector<int64_t> handed;
        TeamModel& model = TeamModel::Instance();
        // The first function notes each time handed over before passing it to the bag, so the test
        // can check that it happened exactly once.
        model.SetLifeClock({[&](int64_t ms)
                            {
                                handed.push_back(ms);
                                bag.SetRequestTime(ms);
                            },
                            [&] { bag.UpdateRequestTime(); }, [&] { return bag.GetLastRequestTime(); }});
        ASSERT_TRUE(ConnectAndLogin());
        ASSERT_TRUE(StepUntil([&] { return !events->All<Orvik::TeamChatDataRefreshEventArgs>().empty(); }));
        EXPECT_EQ(handed, (std::vector<int64_t>{c.handedMs}));
        EXPECT_EQ(bag.GetLastRequestTime(), c.bagSeconds);
        if (c.bagSeconds != 0)
            EXPECT_EQ(model.GetLastRequestTime(), -10) << "no Teamconfig table here: the countdown adds 0 s";
        // The functions refer to locals of this pass of the loop, so the model has to let go of
        // them before the pass ends.
        model.SetLifeClock({});
        EnergyBagModel::DestroyInstance();
        TeamModel::Instance().DisConnect();
        // Without this the next case would find the old refresh event and not wait for its own.
        events->Clear();
    }
}

TEST_F(TeamModelTest, ARefusedChatLineIsNotReportedSentAndARefusedLeaveKeepsTheChat)
{
    StartServer({"badword"});
    ASSERT_TRUE(ConnectAndLogin());
    TeamModel& model = TeamModel::Instance();
    ASSERT_TRUE(StepUntil([&] { return model.GetChatData().size() == 1; }));
    int sent = 0;
    std::vector<uint32_t> refused;
    // The blocked word is given in lower case and sent in mixed case, so the refusal also shows
    // that the match ignores case.
    model.MessageSend(
        "a BadWord here", [&](const ::Message&) { ++sent; }, [&](uint32_t result) { refused.push_back(result); });
    // A wrong text adds 100, so a total of 1 proves that the success callback ran once, and for
    // "fine".
    model.MessageSend(
        "fine", [&](const ::Message& local) { sent += local.chat().content() == "fine" ? 1 : 100; },
        [&](uint32_t result) { refused.push_back(result); });
    // Two lines are the seeded "hi all" and "fine"; the refused text adds none.
    ASSERT_TRUE(StepUntil([&] { return sent + refused.size() == 2 && model.GetChatData().size() == 2; }));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(refused, std::vector<uint32_t>{EnumMsg::UNKNOWN});

    int left = 0;
    refused.clear();
    model.LeaveTeam([&] { ++left; }, nullptr, [&](uint32_t r) { refused.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return left == 1; }));
    EXPECT_TRUE(model.GetChatData().empty());
    // The player has no team by now, so the second leave is refused. This line, put in by hand,
    // shows whether a refusal clears the chat.
    model.GetChatData().push_back(Chat(5, "kept"));
    model.LeaveTeam([&] { ++left; }, nullptr, [&](uint32_t r) { refused.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return !refused.empty(); }));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(model.GetChatData().size(), 1u);
}

TEST(TeamTextTest, MarkupInPlayerTextIsNeverReadAsTags)
{
    // A zero-width space (E2 80 8B in UTF-8) goes after each "<", so no tag name follows it
    // directly. The literal is split after \x8B because the "c" of "color" is a hex digit and
    // would be read as part of the escape.
    EXPECT_EQ(Orvik::TeamText::EscapeRichText("<color=red>x</color>"), "<\xE2\x80\x8B"
                                                                       "color=red>x<\xE2\x80\x8B/color>");
    EXPECT_EQ(Orvik::TeamText::EscapeRichText("plain"), "plain");
}

TEST_F(TeamModelTest, TheBlockedWordsAreThereOnceTheTeamModelStarts)
{
    SensitiveFilter::Reset();
    Orvik::RegisterDataRowClasses();
    auto* table = Root().DataTable().CreateDataTable("Orvik.DRSensitivewordenglish");
    ASSERT_NE(table, nullptr);
    std::string error;
    ASSERT_TRUE(Root().DataTable().ParseData(table, "Sensitivewordenglish.txt", "\t1\tbadword\n", error)) << error;
    // Loading the table alone does not fill the filter; Initial does.
    EXPECT_FALSE(SensitiveFilter::HasSensitive("a badword here"));
    TeamModel::Instance().Initial(); // the login's start of the models, no town screen opened
    EXPECT_TRUE(SensitiveFilter::HasSensitive("a badword here"));
    // The filter outlives the fixture, so the word must not stay for later tests.
    SensitiveFilter::Reset();
}

TEST(SensitiveFilterTest, TheGameFilterFindsWordsAtEveryOffset)
{
    SensitiveFilter::Reset();
    EXPECT_FALSE(SensitiveFilter::HasSensitive("xab"));
    SensitiveFilter::AddSensitiveWord("abc");
    SensitiveFilter::AddSensitiveWord("b");
    EXPECT_TRUE(SensitiveFilter::HasSensitive("xab"));
    // At offset 0, "ab" begins "abc" but does not finish it. The search has to start again at
    // offset 1 to find "b".
    EXPECT_TRUE(SensitiveFilter::HasSensitive("ab"));
    SensitiveFilter::Reset();
}
