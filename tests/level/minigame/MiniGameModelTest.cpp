/*
 * Tests how the mini-game model picks the game to offer, from table rows, a status list and unlock
 * rules. The fixture supplies each source as a lambda over its own members, so a test changes
 * those members and the model sees the new values. Statuses come in through the login list or the
 * local server, and status requests go out through a fake server that can refuse. Status 0 is on
 * offer, 1 is skipped and 2 is complete.
 */
#include "level/minigame/MiniGameModel.h"

#include "net/protocol/records/LoginBeans.h"
#include "platform/core/Log.h"
#include "player/PlayerEvents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using Orvik::MiniGameModel;
using Orvik::MiniGameRow;
using Orvik::Communication::MiniGameRef;
using Orvik::Communication::MiniGameRequestBean;

MiniGameRow Row(int id, int levelId, std::string abSwitch = {}, int condition = 0)
{
    MiniGameRow row;
    row.Id = id;
    row.LevelId = levelId;
    row.Test_type = std::move(abSwitch);
    row.ConditionId = condition;
    return row;
}

class MiniGameModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Run again by the test with several status lists to get an empty model for each case. It
        // does not reset the members below, such as local and hasLocal.
        MiniGameModel::DestroyInstance();
        Orvik::MiniGameSources sources;
        sources.tableRows = [this] { return rows; };
        sources.abSwitch = [this](const std::string& name) -> std::optional<bool>
        {
            auto it = switches.find(name);
            // A switch that is not configured is a third state beside on and off, and the unlock
            // rules treat it differently from off.
            if (it == switches.end()) return std::nullopt;
            return it->second;
        };
        // An id that is not in the map counts as a condition that is not met.
        sources.checkCondition = [this](int id) { return conditions.count(id) != 0 && conditions.at(id); };
        sources.send = [this](const MiniGameRequestBean& r, std::function<void()> ok, std::function<void(int)> failed)
        {
            sent.push_back(r);
            // A refused request is still recorded in sent, but leaves the local list as it was.
            if (refuse)
            {
                failed(7);
                return;
            }
            // The local server replaces or appends the entry, as its handler does.
            bool found = false;
            for (auto& e : local)
                if (e.Id == r.Id)
                {
                    e.Status = r.Status;
                    found = true;
                }
            if (!found) local.push_back({r.Id, r.Status});
            // Called after the list is updated, so that whoever reads the local list from this
            // callback finds the new status.
            ok();
        };
        sources.localList = [this] { return hasLocal ? std::optional(local) : std::nullopt; };
        Model().Configure(std::move(sources));
        Model().Initial(nullptr);
    }
    void TearDown() override { MiniGameModel::DestroyInstance(); }
    static MiniGameModel& Model() { return MiniGameModel::Instance(); }
    void Login(std::vector<std::optional<MiniGameRef>> list) { Model().MergeLoginList(list); }
    // 0 stands for no mini-game on offer; the ids of the rows start at 1.
    int Current() { return Model().GetCurMiniGame() ? Model().GetCurMiniGame()->Id : 0; }

    Testing::LogCapture logs;
    // Row 1 has both a switch and condition 3, row 2 just condition 4, and row 3 neither.
    std::vector<MiniGameRow> rows{Row(1, 1, "minigame_on", 3), Row(2, 2, "", 4), Row(3, 3)};
    std::map<std::string, bool> switches;
    std::map<int, bool> conditions;
    std::vector<MiniGameRequestBean> sent;
    std::vector<MiniGameRef> local;
    bool hasLocal = true;
    bool refuse = false;
};

// The first entry with status 0 and a table row wins, in the order in which ids first arrived. In
// the replacement case 2 arrives completed before 1; setting 2 back to 0 keeps it in front, so 2
// is offered and not 1.
TEST_F(MiniGameModelTest, CurrentMiniGameFollowsTheStatusListInItsFirstOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::optional<MiniGameRef>> first;
        std::vector<std::optional<MiniGameRef>> second;
        int expected;
    };
    const std::vector<Case> cases{
        {.name = "new player", .expected = 0},
        {.name = "first default wins", .first = {MiniGameRef{2, 0}, MiniGameRef{1, 0}}, .expected = 2},
        {.name = "a replaced entry keeps its place",
         .first = {MiniGameRef{2, 2}, MiniGameRef{1, 0}},
         .second = {MiniGameRef{2, 0}},
         .expected = 2},
        {.name = "skipped and complete are passed over",
         .first = {MiniGameRef{1, 1}, MiniGameRef{2, 2}, MiniGameRef{3, 0}},
         .expected = 3},
        {.name = "an id without a row is passed over", .first = {MiniGameRef{9, 0}, MiniGameRef{3, 0}}, .expected = 3},
        {.name = "a nil entry carries nothing", .first = {std::nullopt, MiniGameRef{1, 0}}, .expected = 1},
    };
    for (const auto& c : cases)
    {
        SetUp();
        // Without this an empty list would be filled from the local server, and the new player
        // case would not test an empty one.
        hasLocal = false;
        Login(c.first);
        Login(c.second);
        EXPECT_EQ(Current(), c.expected) << c.name;
    }
}

TEST_F(MiniGameModelTest, AnEmptyStatusListIsFilledFromTheLocalServerOnce)
{
    // The order of the local list counts too: 3 stands first and is offered before 1.
    local = {{3, 0}, {1, 0}};
    EXPECT_EQ(Current(), 3);
    local = {{1, 0}};
    EXPECT_EQ(Current(), 3); // the map is no longer empty: the local list is not read again
}

TEST_F(MiniGameModelTest, ALoginEventWithoutAListLeavesTheMapAsItWas)
{
    Login({MiniGameRef{1, 0}});
    // The log level is shared by the whole process, so it is saved here and put back after the one
    // call.
    const auto level = Platform::Log::Level();
    Platform::Log::SetLevel(Platform::LogLevel::Debug);
    Model().MergeLoginList(std::nullopt);
    Platform::Log::SetLevel(level);
    EXPECT_EQ(Model().StatusList().size(), 1u);
    EXPECT_TRUE(logs.Contains("OnLoginGetMiniGameInfo data error ."));
}

TEST_F(MiniGameModelTest, TheLoginAnswerIsMergedWhileTheModelIsStarted)
{
    hasLocal = false;
    // SetUp started the model without events, so it is started again with a source it can listen
    // to.
    Platform::EventComponent events;
    Model().Initial(&events);
    Orvik::Communication::InitResponseBean answer;
    answer.MiniGameList = std::vector<std::optional<MiniGameRef>>{MiniGameRef{2, 0}};
    events.FireNow(nullptr, Orvik::MsgGetPlayerInfoEventArgs::Create(answer));
    EXPECT_EQ(Current(), 2);
    // Has to stop the listening without emptying the map. If the second answer were heard, it
    // would mark 2 as skipped and nothing would be on offer.
    Model().Clear();
    answer.MiniGameList = std::vector<std::optional<MiniGameRef>>{MiniGameRef{2, 1}};
    events.FireNow(nullptr, Orvik::MsgGetPlayerInfoEventArgs::Create(answer));
    EXPECT_EQ(Current(), 2); // after logout the map keeps its content and hears no more answers
    events.Shutdown();
}

TEST_F(MiniGameModelTest, CookModeOffersTheFirstRowWhateverTheStatuses)
{
    Login({MiniGameRef{1, 2}, MiniGameRef{2, 2}, MiniGameRef{3, 2}});
    EXPECT_EQ(Current(), 0);
    // The flag passes over the status list: all three games are complete, yet row 1 is offered.
    Model().cookModel = true;
    EXPECT_EQ(Current(), 1);
}

// A switch that is off locks the game even when its condition is met. A switch that is on or not
// configured leaves the decision to the condition.
TEST_F(MiniGameModelTest, UnlockStateIsTheSwitchThenTheCondition)
{
    struct Case
    {
        std::optional<bool> abSwitch;
        bool condition;
        bool expected;
    };
    const std::vector<Case> cases{
        {.abSwitch = std::nullopt, .condition = true, .expected = true},
        {.abSwitch = std::nullopt, .condition = false, .expected = false},
        {.abSwitch = true, .condition = true, .expected = true},
        {.abSwitch = true, .condition = false, .expected = false},
        {.abSwitch = false, .condition = true, .expected = false},
    };
    for (const auto& c : cases)
    {
        switches.clear();
        if (c.abSwitch) switches["minigame_on"] = *c.abSwitch;
        conditions[3] = c.condition;
        EXPECT_EQ(Model().GetMiniUnlockState(1), c.expected);
    }
}

TEST_F(MiniGameModelTest, AWonLevelSetsEveryUnlockedMiniGameBackToDefault)
{
    // Only row 1 qualifies: its switch is not configured and condition 3 is met. Condition 4 fails
    // for row 2, and row 3 has condition 0, which is not in the map. One request is therefore
    // expected, not three.
    conditions = {{3, true}, {4, false}};
    local = {{1, 2}};
    Login({MiniGameRef{1, 2}});
    EXPECT_EQ(Current(), 0);
    Model().UnlockMiniGame();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Id, 1);
    EXPECT_EQ(sent[0].Status, 0);
    // Both an absent and an empty reward list are accepted.
    EXPECT_FALSE(sent[0].Rewards.has_value() && !sent[0].Rewards->empty());
    EXPECT_EQ(Current(), 1); // completed, and offered again
}

// After the success game 1 has status 1 and is no longer offered. The refused request for game 2
// reports false and leaves its status at 0, so 2 stays on offer.
TEST_F(MiniGameModelTest, AStatusRequestReportsItsResultAndOnlySuccessRefreshesTheMap)
{
    Login({MiniGameRef{1, 0}});
    std::vector<bool> results;
    Model().MiniGame(1, 1, {}, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(logs.Contains("MiniGameProtocol Success"));

    Login({MiniGameRef{2, 0}});
    refuse = true;
    Model().MiniGame(2, 1, {}, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// Rows whose switch is not configured are passed over, and the first configured one decides alone.
// With b off and c on the answer is off, although a later switch is on. With none configured it is
// off as well.
TEST_F(MiniGameModelTest, TheAbSwitchIsTheFirstConfiguredRowsOnly)
{
    rows = {Row(1, 1, "a"), Row(2, 2, "b"), Row(3, 3, "c")};
    EXPECT_FALSE(Model().GetAbTestIsOpen());
    switches = {{"b", true}, {"c", false}};
    EXPECT_TRUE(Model().GetAbTestIsOpen());
    switches = {{"b", false}, {"c", true}};
    EXPECT_FALSE(Model().GetAbTestIsOpen());
}

TEST_F(MiniGameModelTest, RowLookupsAndRewards)
{
    EXPECT_EQ(Model().GetMiniDataByLevelID(2)->Id, 2);
    EXPECT_FALSE(Model().GetMiniDataByLevelID(8).has_value());
    EXPECT_FALSE(Model().GetMiniDataByID(8).has_value());

    struct Case
    {
        const char* text;
        int coins;
        int first;
    };
    // CoinReward takes the amount of the first 1001 entry and FirstRewardNum that of the first
    // entry of any kind. For "3004,2|1001,30|1001,90" this gives 30 and 2.
    for (const Case& c :
         std::vector<Case>{{"", 0, 0}, {"3005,1", 0, 1}, {"1001,50|3004,1", 50, 50}, {"3004,2|1001,30|1001,90", 30, 2}})
    {
        MiniGameRow row;
        std::string text = c.text;
        size_t start = 0;
        // Splits the text at each bar. The check for empty text keeps "" from adding one blank
        // entry, so that case tests a row with no rewards at all.
        while (!text.empty() && start <= text.size())
        {
            const size_t bar = text.find('|', start);
            row.Reward.emplace_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        EXPECT_EQ(row.CoinReward(), c.coins) << c.text;
        EXPECT_EQ(row.FirstRewardNum(), c.first) << c.text;
    }
}

} // namespace
