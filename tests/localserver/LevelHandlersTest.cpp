// "beginLevel" and "endLevel" against the local state.

#include "LocalServerTestWorld.h"
#include "config/Constant.h"
#include "localserver/ServerActivity.h"
#include "localserver/WonLevelBonus.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "match/model/BoardGeometry.h"
#include "match/model/level/LevelDetailDefinition.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;
// A marker that no real offset uses. The test looks for it before it computes Now - sinceUTime,
// since subtracting INT64_MIN from a non-negative time would overflow a signed 64-bit value.
constexpr int64_t Unset = INT64_MIN;

// One row holds the stock before the call, the request and what must be found afterwards. The
// expected values are checked for a refused begin too, so a refusal has to leave lives, clock and
// boosters as the row gives them.
struct BeginCase
{
    const char* name;
    // The next main level is topLevel + 1: with 11 here, level 12 is accepted while 11 and 13 are
    // refused with 20160.
    int32_t topLevel;
    int32_t levelId;
    // The stock before the begin, and before any regeneration that the begin itself books. A value
    // above the cap of 5 is allowed here: 7 comes down to 5, then one life is spent, which leaves
    // 4.
    int32_t energy;
    // A negative value puts UTime in the future, as when the device's clock was set back.
    int64_t sinceUTime; // ms before now; Unset: UTime 0
    // The request's claim to unlimited lives. With 0 a life is spent, with 1 the level begins even
    // at 0 lives and spends none, and 2 is refused with 20113 although 3 lives are there.
    int32_t energyBuff;
    // One entry for each unit wanted, so {3001, 3001} asks for two units of the same booster.
    std::vector<int32_t> items;
    // Each buff has to pair with a requested booster of its kind and pays for one unit of it. With
    // two 3001 wanted, one 2002 and two held, a single unit is taken from the stock and one is
    // left.
    std::vector<int32_t> itemsBuff;
    // Item id and count, put into the stock before the request runs.
    std::vector<std::pair<int32_t, int32_t>> held;
    int expectCode; // -1: success
    int32_t expectEnergy;
    // Now minus UTime after the call. Regeneration moves UTime forward by the whole lives it
    // grants and keeps the rest: 3600500 ms at 0 lives give two lives and leave 500 ms towards the
    // next one.
    int64_t expectUTimeBeforeNow;
    // Item id and the count left. The count -1 means that the stock has no entry for the item,
    // which differs from a stored zero; it is expected both for a booster not held before and for
    // one spent to the last unit.
    std::vector<std::pair<int32_t, int32_t>> expectHeld;
};

// The fixture only carries the row type. Its rows run under the name Cases/BeginLevelTest, so the
// plain TEST further down that uses the same suite name does not clash with it and gets no
// parameter.
class BeginLevelTest : public testing::TestWithParam<BeginCase>
{
};

// Builds a fresh rig for each row, sends one begin and then compares answer, lives, clock and
// stock. No state passes from one row to the next.
TEST_P(BeginLevelTest, AnswersAndChangesTheState)
{
    const BeginCase& c = GetParam();
    LocalServerRig rig;
    // The one league level this world lets through. It takes the place of the topLevel + 1 rule
    // for the row that begins 10000005 while TopLevel is 11.
    rig.world.league = 10000005;
    rig.model.ServerBaseInfoValue->TopLevel = c.topLevel;
    rig.User().Energy = c.energy;
    // UTime 0 stands for a clock that was not started yet. The begin must set it to Now and not
    // count the whole time since 0 as regeneration, so 3 lives stay 3 in that row.
    rig.User().UTime = c.sinceUTime == Unset ? 0 : Now - c.sinceUTime;
    for (auto [id, n] : c.held)
        rig.model.AddCommonItem({id, n});
    Comm::BeginLevelRequestBean request;
    request.LevelId = c.levelId;
    request.EnergyBuff = c.energyBuff;
    request.Items = c.items;
    request.ItemsBuff = c.itemsBuff;
    const MessageAnswer answer = rig.Run("beginLevel", request);
    if (c.expectCode < 0)
        EXPECT_TRUE(answer.success);
    else
    {
        // Stops the row when a begin that should be refused went through, because there is then no
        // refusal code to compare.
        ASSERT_FALSE(answer.success);
        EXPECT_EQ(answer.code, c.expectCode);
    }
    EXPECT_EQ(rig.User().Energy, c.expectEnergy);
    // Checked for refusals as well: the row with no life keeps its 60000 ms, so a refused attempt
    // does not cost the player the wait already done.
    EXPECT_EQ(Now - rig.User().UTime, c.expectUTimeBeforeNow);
    // Only the ids a row lists are looked at. A row with an empty list makes no statement about
    // the stock.
    for (auto [id, n] : c.expectHeld)
        EXPECT_EQ(rig.Count(id), n) << "item " << id;
}

// In the first row two lives come back from 3600500 ms and one is spent, so 1 remains; that makes
// 1800000 ms a life. With UTime an hour ahead nothing regenerates and UTime stays, yet the level
// still costs one of the 3 lives. The row with two buffs and one booster shows that the whole
// request is checked before anything is taken: the first buff has its match, but the second has
// none, and the held booster is still there after the refusal.
INSTANTIATE_TEST_SUITE_P(Cases, BeginLevelTest,
                         testing::Values(BeginCase{.name = "RegeneratesThenSpends",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 0,
                                                   .sinceUTime = 3600500,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 1,
                                                   .expectUTimeBeforeNow = 500,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "LivesAboveTheCapComeDown",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 7,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 4,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "ClockSetBackChangesNothing",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = -3600000,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 2,
                                                   .expectUTimeBeforeNow = -3600000,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "LevelOneCostsNoLife",
                                                   .topLevel = 0,
                                                   .levelId = 1,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "UnsetClockStartsNow",
                                                   .topLevel = 0,
                                                   .levelId = 1,
                                                   .energy = 3,
                                                   .sinceUTime = Unset,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "OlderLevelRefused",
                                                   .topLevel = 11,
                                                   .levelId = 11,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = 20160,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "LevelTooFarRefused",
                                                   .topLevel = 11,
                                                   .levelId = 13,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = 20160,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "NoLifeRefused",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 0,
                                                   .sinceUTime = 60000,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = 20113,
                                                   .expectEnergy = 0,
                                                   .expectUTimeBeforeNow = 60000,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "UnlimitedLivesPass",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 0,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 1,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 0,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "UnknownLifeFlagRefused",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 2,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = 20113,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "BuffCoversOneBooster",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {3001, 3001},
                                                   .itemsBuff = {2002},
                                                   .held = {{3001, 2}},
                                                   .expectCode = -1,
                                                   .expectEnergy = 2,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {{3001, 1}}},
                                         BeginCase{.name = "BuffWithoutBoosterRefused",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {2002},
                                                   .held = {},
                                                   .expectCode = 20107,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}},
                                         BeginCase{.name = "SecondBuffWithoutBoosterSpendsNothing",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {3001},
                                                   .itemsBuff = {2002, 2002},
                                                   .held = {{3001, 1}},
                                                   .expectCode = 20107,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {{3001, 1}}},
                                         BeginCase{.name = "BoosterNotHeldRefused",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {3002},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = 20107,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {{3002, -1}}},
                                         BeginCase{.name = "UnitsCountedNotStacks",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {3003, 3003},
                                                   .itemsBuff = {},
                                                   .held = {{3003, 1}},
                                                   .expectCode = 20107,
                                                   .expectEnergy = 3,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {{3003, 1}}},
                                         BeginCase{.name = "HeldBoostersSpent",
                                                   .topLevel = 11,
                                                   .levelId = 12,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {3003, 3003},
                                                   .itemsBuff = {},
                                                   .held = {{3003, 2}},
                                                   .expectCode = -1,
                                                   .expectEnergy = 2,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {{3003, -1}}},
                                         BeginCase{.name = "LeagueLevelAccepted",
                                                   .topLevel = 11,
                                                   .levelId = 10000005,
                                                   .energy = 3,
                                                   .sinceUTime = 0,
                                                   .energyBuff = 0,
                                                   .items = {},
                                                   .itemsBuff = {},
                                                   .held = {},
                                                   .expectCode = -1,
                                                   .expectEnergy = 2,
                                                   .expectUTimeBeforeNow = 0,
                                                   .expectHeld = {}}),
                         [](const testing::TestParamInfo<BeginCase>& info) { return std::string(info.param.name); });

TEST(BeginLevelTest, MiniGameLevelAnswersAtOnce)
{
    LocalServerRig rig;
    // No lives at all, so the success below shows that a mini-game's level needs none, where main
    // level 12 would be refused with 20113.
    rig.User().Energy = 0;
    Comm::BeginLevelRequestBean request;
    // The rig's world takes this id for a mini-game's level without further set-up; TopLevel plays
    // no part in accepting it.
    request.LevelId = 9001;
    EXPECT_TRUE(rig.Run("beginLevel", request).success);
    EXPECT_EQ(rig.User().Energy, 0);
}

// One row gives the level's outcome and the stock while it is open, then the totals afterwards.
// The life for the begin counts as spent already, so an energy of 3 that becomes 4 is that life
// coming back.
struct EndCase
{
    const char* name;
    int32_t levelId;
    // The outcome the client reports: 0 is a win, 1 a give-up and 2 an end without a move. A win
    // and an end without a move return the life, a give-up does not, and only the win pays coins.
    int32_t state;
    int32_t energy;
    // Whether an unlimited-lives item is running at the end. The begin then took no life, so a win
    // must not hand one back.
    bool unlimited;
    // -1 stands for success; another value is the code a refusal has to carry.
    int expectCode;
    int32_t expectTopLevel;
    int32_t expectEnergy;
    int32_t expectCoin;
    int32_t expectTaskCoin;
};

// Carries the row type for the parameterised test. The plain EndLevelTest cases below share the
// name only and set up their own rigs.
class EndLevelTest : public testing::TestWithParam<EndCase>
{
};

// Sends a single end for a level that counts as open and compares the totals. TopLevel is checked
// together with the coins, since a win has to book both and a refusal neither.
TEST_P(EndLevelTest, AnswersAndChangesTheState)
{
    const EndCase& c = GetParam();
    LocalServerRig rig;
    // Makes 10000005 the current league level. Its win pays coins and returns the life like a main
    // level's win, but must leave TopLevel at 11.
    rig.world.league = 10000005;
    rig.world.bonusCoin = 40;
    // Task coins come from the world's value, not from the request, which names none. A win books
    // these 3; a give-up and an end without a move book 0.
    rig.world.bonusTaskCoin = 3;
    rig.model.ServerBaseInfoValue->TopLevel = 11;
    rig.User().Energy = c.energy;
    // One minute is far below the 1800000 ms a life takes, so no life regenerates during the call
    // and a change of one can only be the returned life.
    rig.User().UTime = Now - 60000;
    // Item 2001 runs from an hour before Now to an hour after it, so it is active when the end is
    // handled.
    if (c.unlimited) rig.model.AddSpecialItem(2001, {Now - Hour, Now + Hour}, Now);
    Comm::EndLevelRequestBean request;
    request.LevelId = c.levelId;
    request.State = c.state;
    request.Coin = 40; // the client's count, within what the level's table allows
    // EndOpenLevel ends the level as one already begun. A bare "endLevel" through Run would be
    // refused here, as the tests on the open begin below show.
    const MessageAnswer answer = rig.EndOpenLevel(request);
    EXPECT_EQ(answer.success, c.expectCode < 0);
    // The code is looked at only for a refusal; the line before has already reported an answer of
    // the wrong kind.
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, c.expectTopLevel);
    EXPECT_EQ(rig.User().Energy, c.expectEnergy);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.User().TaskCoin, c.expectTaskCoin);
}

// At the cap of 5 the returned life is lost and the stock stays 5. The refused row names level 13
// while 12 is next: the code is 110, not the 20160 that a begin gives, and TopLevel, lives and
// coins all stay as they were.
INSTANTIATE_TEST_SUITE_P(Cases, EndLevelTest,
                         testing::Values(EndCase{.name = "WonRaisesTopLevelAndReturnsTheLife",
                                                 .levelId = 12,
                                                 .state = 0,
                                                 .energy = 3,
                                                 .unlimited = false,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 12,
                                                 .expectEnergy = 4,
                                                 .expectCoin = 40,
                                                 .expectTaskCoin = 3},
                                         EndCase{.name = "WonWithUnlimitedLivesReturnsNone",
                                                 .levelId = 12,
                                                 .state = 0,
                                                 .energy = 3,
                                                 .unlimited = true,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 12,
                                                 .expectEnergy = 3,
                                                 .expectCoin = 40,
                                                 .expectTaskCoin = 3},
                                         EndCase{.name = "WonAtTheCapLosesTheLife",
                                                 .levelId = 12,
                                                 .state = 0,
                                                 .energy = 5,
                                                 .unlimited = false,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 12,
                                                 .expectEnergy = 5,
                                                 .expectCoin = 40,
                                                 .expectTaskCoin = 3},
                                         EndCase{.name = "GivenUpKeepsTheLifeSpent",
                                                 .levelId = 12,
                                                 .state = 1,
                                                 .energy = 3,
                                                 .unlimited = false,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 11,
                                                 .expectEnergy = 3,
                                                 .expectCoin = 0,
                                                 .expectTaskCoin = 0},
                                         EndCase{.name = "NoMoveReturnsTheLife",
                                                 .levelId = 12,
                                                 .state = 2,
                                                 .energy = 3,
                                                 .unlimited = false,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 11,
                                                 .expectEnergy = 4,
                                                 .expectCoin = 0,
                                                 .expectTaskCoin = 0},
                                         EndCase{.name = "LeagueLevelKeepsTopLevel",
                                                 .levelId = 10000005,
                                                 .state = 0,
                                                 .energy = 3,
                                                 .unlimited = false,
                                                 .expectCode = -1,
                                                 .expectTopLevel = 11,
                                                 .expectEnergy = 4,
                                                 .expectCoin = 40,
                                                 .expectTaskCoin = 3},
                                         EndCase{.name = "LevelTooFarRefused",
                                                 .levelId = 13,
                                                 .state = 0,
                                                 .energy = 3,
                                                 .unlimited = false,
                                                 .expectCode = 110,
                                                 .expectTopLevel = 11,
                                                 .expectEnergy = 3,
                                                 .expectCoin = 0,
                                                 .expectTaskCoin = 0}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A level ends only after its own begin, once: an end without one books nothing.
TEST(EndLevelTest, AnEndNeedsItsLevelsOpenBegin)
{
    // The last field has one entry for each end sent, so its length decides how often the end is
    // repeated. {true, false} sends the same win twice and expects the second to be refused,
    // because the first end used up the begin.
    const struct
    {
        const char* name;
        std::optional<int32_t> begun; // the level begun before the end; none: no begin
        int32_t ends;                 // the level the end names
        std::vector<bool> accepted;   // of each end sent, in order
    } cases[] = {
        {.name = "no begin", .begun = std::nullopt, .ends = 12, .accepted = {false}},
        {.name = "its begin", .begun = 12, .ends = 12, .accepted = {true, false}},
        {.name = "another level's begin", .begun = 10000005, .ends = 12, .accepted = {false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        rig.world.league = 10000005;
        rig.model.ServerBaseInfoValue->TopLevel = 11;
        // Enough for the begin to take a life where the row has one: both level 12 and league
        // level 10000005 cost one and leave 2.
        rig.User().Energy = 3;
        // With the clock at Now nothing regenerates, which keeps the count of lives exact.
        rig.User().UTime = Now;
        if (c.begun)
        {
            Comm::BeginLevelRequestBean begin;
            begin.LevelId = *c.begun;
            ASSERT_TRUE(rig.Run("beginLevel", begin).success);
        }
        // Read after the begin, not before it, because the begin may have spent a life. For level
        // 12 this is 2, and the accepted win brings it to 3; without a begin it is 3 and must stay
        // 3.
        const int32_t lives = rig.User().Energy;
        // State is left at its default, which counts as a win, as the raised TopLevel shows.
        Comm::EndLevelRequestBean won;
        won.LevelId = c.ends;
        won.Coin = 40;
        for (size_t i = 0; i < c.accepted.size(); ++i)
        {
            // Run is used directly so that only the row's own begin can open the level.
            // EndOpenLevel would supply the open level and hide the rule under test.
            const MessageAnswer answer = rig.Run("endLevel", won);
            EXPECT_EQ(answer.success, c.accepted[i]) << "end " << i;
            if (!answer.success) EXPECT_EQ(answer.code, 110);
        }
        // The first end decides whether anything is paid. In the row with two ends the totals
        // below must match one win, 40 coins and not 80, so the refused repeat has to book
        // nothing.
        const bool paid = c.accepted.front();
        EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, paid ? 12 : 11);
        EXPECT_EQ(rig.User().Coin, paid ? 40 : 0);
        EXPECT_EQ(rig.User().Energy, paid ? lives + 1 : lives);
    }
}

// The coins lie below the mini-game reward of 50 and are booked as sent. TopLevel has to stay 0,
// since a mini-game's win is no step on the main road.
TEST(EndLevelTest, MiniGameLevelAddsTheRequestsCoinsOnly)
{
    LocalServerRig rig;
    Comm::EndLevelRequestBean request;
    request.LevelId = 9001;
    request.Coin = 25;
    EXPECT_TRUE(rig.EndOpenLevel(request).success);
    EXPECT_EQ(rig.User().Coin, 25);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, 0);
}

// A mini-game's level pays once: a give-up pays nothing and leaves it to play, a game stored as
// played pays nothing.
TEST(EndLevelTest, AMiniGamesLevelPaysOnce)
{
    struct Case
    {
        const char* name;
        // The status stored for the game before the first end: 0 is still to play, 1 skipped, 2
        // completed. Both 1 and 2 close it to payment.
        int32_t storedStatus;
        std::vector<int32_t> states; // the level ends sent, in order
        // Runs parallel to states and tells whether the end is accepted, not whether coins come.
        // The give-up in the second row is true here although it adds nothing to the 50 coins.
        std::vector<bool> paid;
        int32_t coins;
    };
    const Case cases[] = {
        {.name = "won twice", .storedStatus = 0, .states = {0, 0}, .paid = {true, false}, .coins = 50},
        {.name = "given up then won", .storedStatus = 0, .states = {1, 0, 0}, .paid = {true, true, false}, .coins = 50},
        {.name = "completed before", .storedStatus = 2, .states = {0}, .paid = {false}, .coins = 0},
        {.name = "skipped before", .storedStatus = 1, .states = {0}, .paid = {false}, .coins = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        // Pairs the game's id 7 with its level id 9001. The end names the level, while the stored
        // status belongs to the game, so the handler needs this link to find out whether the game
        // was played.
        rig.world.miniGames = {{7, 9001}};
        // Stored under the game's id 7, not the level's 9001. This is what an earlier session
        // would have left behind.
        MiniGamePart(rig.model).MiniGameList = {{7, c.storedStatus}};
        for (size_t i = 0; i < c.states.size(); ++i)
        {
            Comm::EndLevelRequestBean request;
            request.LevelId = 9001;
            request.State = c.states[i];
            request.Coin = 50;
            // The level is ended as an open one each time, so the second win's refusal comes from
            // the game having paid already and not from a missing begin.
            const MessageAnswer answer = rig.EndOpenLevel(request);
            EXPECT_EQ(answer.success, c.paid[i]) << "end " << i;
            if (!answer.success) EXPECT_EQ(answer.code, 110);
        }
        // The sum over all ends of the row. Two wins at 50 coins still give 50, and a give-up
        // before the win does not use up the payment.
        EXPECT_EQ(rig.User().Coin, c.coins);
    }
}

// A mini-game's level ends only after its own begin: an end with no level open, or with another
// level open, pays nothing and leaves the game to play.
TEST(EndLevelTest, AMiniGamesLevelPaysOnlyAfterItsBegin)
{
    struct Case
    {
        const char* name;
        std::optional<int32_t> open; // the level begun before the end; none: no begin
        // Covers the success of the end, the coins and the record of the paid game, since the
        // three must agree.
        bool paid;
    };
    // The middle row opens main level 1, which a new player may begin, and then ends 9001. A check
    // that merely asked whether some level is open would let it through.
    const Case cases[] = {{.name = "no begin", .open = std::nullopt, .paid = false},
                          {.name = "another level begun", .open = 1, .paid = false},
                          {.name = "its begin", .open = 9001, .paid = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        // Game 7 owns level 9001, with no stored status for it, so the game still counts as one to
        // play.
        rig.world.miniGames = {{7, 9001}};
        if (c.open)
        {
            Comm::BeginLevelRequestBean begin;
            begin.LevelId = *c.open;
            ASSERT_TRUE(rig.Run("beginLevel", begin).success);
        }
        Comm::EndLevelRequestBean request;
        request.LevelId = 9001;
        request.Coin = 50;
        // Sent through Run, since the row alone decides which level is open.
        const MessageAnswer answer = rig.Run("endLevel", request);
        EXPECT_EQ(answer.success, c.paid);
        EXPECT_EQ(rig.User().Coin, c.paid ? 50 : 0);
        // The record holds the game's id 7 and not the level's id. It stays empty after a refusal,
        // so the player can still begin the level properly and be paid.
        EXPECT_EQ(ActionPart(rig.model).PaidMiniGames, c.paid ? std::vector<int32_t>{7} : std::vector<int32_t>{});
    }
}

// A won level books the weekly board's pieces it brought to the open board's round, at most what
// its table allows; the board's update then takes no more for that round.
TEST(EndLevelTest, AWonLevelBooksTheBoardsPiecesUpToItsTable)
{
    struct Case
    {
        const char* name;
        // Whether activity 6 is open when the level ends. When it is closed, the level is still
        // accepted but its pieces go nowhere.
        bool boardOpen;
        int32_t state;
        // The pieces the client says the level brought. The value is taken as a claim: below 0 it
        // books 0, and above the level's maximum it books the maximum.
        int32_t pegTop;
        // What the round must hold. It matters only for a win with the board open; in the other
        // rows no round is recorded at all.
        int32_t earned;
    };
    // The same maximum the handler has to reach from the rig's own level facts, as this test sets
    // none in the world. No laid cells are named, and the check after the loop shows that the
    // whole board is then assumed.
    const int32_t most = WonLevelBoardPiecesMax(LevelBonusFacts{.difficulty = 0, .numStep = 20});
    const Case cases[] = {
        {.name = "won", .boardOpen = true, .state = 0, .pegTop = 12, .earned = 12},
        {.name = "more than the level allows", .boardOpen = true, .state = 0, .pegTop = 1'000'000, .earned = most},
        {.name = "negative", .boardOpen = true, .state = 0, .pegTop = -5, .earned = 0},
        {.name = "lost", .boardOpen = true, .state = 1, .pegTop = 12, .earned = 0},
        {.name = "board closed", .boardOpen = false, .state = 0, .pegTop = 12, .earned = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        // Activity 6 is the board; the same id is used to open it and to ask for its cycle. It
        // must be in the world's list before CycleById is called.
        rig.world.activities.push_back({6, 3, Now - 25 * 24 * Hour, 604800});
        if (c.boardOpen) rig.world.open = {6};
        Comm::EndLevelRequestBean request;
        request.LevelId = 1;
        request.State = c.state;
        request.PegTop = c.pegTop;
        // The end succeeds in all five rows: a claim that is too high or negative is corrected and
        // does not cost the player the level.
        ASSERT_TRUE(rig.EndOpenLevel(request).success);
        // The round is keyed by the activity's cycle at Now, so pieces from different rounds are
        // kept apart.
        const std::vector<ServerBoardRound> expected{{rig.world.CycleById(6, Now), c.earned}};
        // A win with a negative claim records the round with 0 pieces, whereas a loss or a closed
        // board records no round. The two outcomes differ, which is why the list is compared and
        // not just the count.
        EXPECT_EQ(ActionPart(rig.model).BoardRounds,
                  c.boardOpen && c.state == 0 ? expected : std::vector<ServerBoardRound>{});
    }
    EXPECT_EQ(most, 2 * (20 + Orvik::Match::BoardCellCount)); // no moves gained while it was open

    // A new round's count starts beside the round before it; older rounds are let go.
    LocalServerRig rig;
    rig.world.activities.push_back({6, 3, Now - 25 * 24 * Hour, 604800});
    rig.world.open = {6};
    const int32_t cycle = rig.world.CycleById(6, Now);
    // Two earlier rounds are stored. The booking has to open a third one and keep only the direct
    // predecessor of the current cycle.
    ActionPart(rig.model).BoardRounds = {{cycle - 2, 5}, {cycle - 1, 7}};
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    request.PegTop = 3;
    ASSERT_TRUE(rig.EndOpenLevel(request).success);
    // The 7 pieces of the previous round stay unchanged and the new count begins at 3, not at 10.
    // The round two cycles back is gone, so the list does not grow from round to round.
    EXPECT_EQ(ActionPart(rig.model).BoardRounds, (std::vector<ServerBoardRound>{{cycle - 1, 7}, {cycle, 3}}));
}

// Mini-game and main level ids share one number space: mini-game levels 1 and 2 here.
struct SharedIdCase
{
    const char* name;
    int32_t topLevel;
    // Both 1 and 2 are valid ids on either road, so the id alone does not tell which of the two is
    // being played.
    int32_t levelId;
    std::optional<bool> runningMiniGame; // what the client beside the server says
    // With true the begin costs no life and TopLevel stays; with false the level counts as the
    // next main level and raises TopLevel.
    bool expectMiniGame;
};

// Carries the shared-id rows. The test body and its rows stand further down, after the bonus
// tests.
class SharedLevelIdTest : public testing::TestWithParam<SharedIdCase>
{
};

// One row gives a win's claimed coins and the facts of the level they are held against.
struct BonusCase
{
    const char* name;
    // The coins the request asks for. They are booked as sent up to the level's maximum and cut to
    // it above; a negative claim books 0.
    int32_t claimed;
    // What the level's table says of it. With nullopt the world has no entry for the level, so
    // there is no maximum to hold the claim against and none of it is booked.
    std::optional<LevelBonusFacts> facts;
    int32_t expectCoin;
};

class WonLevelBonusTest : public testing::TestWithParam<BonusCase>
{
};

// Both servers book the request's count against the level's own table: no more than its
// difficulty's win coins and the bonus cap.
TEST_P(WonLevelBonusTest, TheClaimIsBookedWithinWhatTheLevelAllows)
{
    const BonusCase& c = GetParam();
    LocalServerRig rig;
    // Replaces the facts the rig's world would give for the level, so that the row alone sets the
    // maximum.
    rig.world.levelFacts = c.facts;
    rig.world.bonusCoin = 7; // this process's board count only warns
    rig.model.ServerBaseInfoValue->TopLevel = 11;
    rig.User().Energy = 3;
    rig.User().UTime = Now;
    Comm::EndLevelRequestBean won;
    won.LevelId = 12;
    won.State = 0;
    won.Coin = c.claimed;
    // The win has to be accepted in each row, also with a negative claim or without a table. Only
    // the coins depend on the facts.
    ASSERT_TRUE(rig.EndOpenLevel(won).success);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, 12) << "the level is won whatever its bonus";
}

// The cap: the difficulty's win coins (10, 100, 150) and the bonus cap, whatever the moves and
// cells the level has.
constexpr int32_t Cap = Orvik::Constant::LevelRewardCoins::BonusCap;
// The first row claims one coin less than the maximum and gets it unchanged, which shows that the
// maximum is not simply paid out. The rows with 12 laid cells and with 90 steps plus 40 added
// moves expect the same 10 + Cap as the plain easy level, so neither cells nor moves enter the
// coin maximum. Without a table a modest claim of 64 still gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WonLevelBonusTest,
    testing::Values(BonusCase{.name = "AsCounted",
                              .claimed = 10 + Cap - 1,
                              .facts = LevelBonusFacts{.difficulty = 0, .numStep = 20},
                              .expectCoin = 10 + Cap - 1},
                    BonusCase{.name = "EasyAtMost",
                              .claimed = 100000,
                              .facts = LevelBonusFacts{.difficulty = 0, .numStep = 20},
                              .expectCoin = 10 + Cap},
                    BonusCase{.name = "NormalAtMost",
                              .claimed = 100000,
                              .facts = LevelBonusFacts{.difficulty = 1, .numStep = 20},
                              .expectCoin = 100 + Cap},
                    BonusCase{.name = "HardAtMost",
                              .claimed = 100000,
                              .facts = LevelBonusFacts{.difficulty = 2, .numStep = 30},
                              .expectCoin = 150 + Cap},
                    BonusCase{
                        .name = "FewCellsAtMost",
                        .claimed = 100000,
                        .facts = LevelBonusFacts{.difficulty = 0, .numStep = 20, .addedMoves = 0, .laidCells = 12},
                        .expectCoin = 10 + Cap},
                    BonusCase{.name = "ManyMovesAtMost",
                              .claimed = 100000,
                              .facts = LevelBonusFacts{.difficulty = 0, .numStep = 90, .addedMoves = 40},
                              .expectCoin = 10 + Cap},
                    BonusCase{.name = "Negative",
                              .claimed = -5,
                              .facts = LevelBonusFacts{.difficulty = 0, .numStep = 20},
                              .expectCoin = 0},
                    BonusCase{.name = "NoTable", .claimed = 64, .facts = std::nullopt, .expectCoin = 0}),
    [](const testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

// A booster's first one comes with the win that opens its unlock level, once: winning level 7
// gives the hammer that unlocks at level 8; a loss, another level's win or a league level gives none.
TEST(BoosterUnlockTest, TheWinThatOpensABoostersLevelGivesTheFirstOne)
{
    struct Case
    {
        const char* name;
        // The level being ended is topLevel + 1, so 6 stands for an attempt at level 7.
        int32_t topLevel;
        int32_t state;
        // Hammers held after the end; the rig starts without any, so 1 can only come from this
        // win.
        int32_t expectHammers;
    };
    // The rows on both sides of level 7 pin the moment: winning 6 is too early, and winning 8 is
    // too late, because the hammer belonged to the win before it. A gift tied to having passed the
    // unlock level, and not to the step that opens it, would fail the last row.
    const Case cases[] = {{.name = "level 7 won", .topLevel = 6, .state = 0, .expectHammers = 1},
                          {.name = "level 7 lost", .topLevel = 6, .state = 1, .expectHammers = 0},
                          {.name = "level 6 won", .topLevel = 5, .state = 0, .expectHammers = 0},
                          {.name = "level 8 won", .topLevel = 7, .state = 0, .expectHammers = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        rig.world.levelFacts = LevelBonusFacts{.difficulty = 0, .numStep = 20};
        rig.model.ServerBaseInfoValue->TopLevel = c.topLevel;
        rig.User().Energy = 3;
        rig.User().UTime = Now;
        Comm::EndLevelRequestBean end;
        // The next level in order; an end for another main level would be refused and the row
        // would stop at the ASSERT.
        end.LevelId = c.topLevel + 1;
        end.State = c.state;
        ASSERT_TRUE(rig.EndOpenLevel(end).success);
        // Count gives -1 for an item the stock has no entry for, so the value is raised to 0
        // before it is compared with the expected number.
        EXPECT_EQ(std::max(rig.Count(3004), 0), c.expectHammers);
        EXPECT_LE(rig.Count(3008), 0) << "the +5 is open from the start: none is given";
    }
}

// Tests the rule without a server. The short initialisers fill the facts in the order difficulty,
// steps, added moves, laid cells, so {0, 25, 10} is an easy level of 25 steps with 10 moves
// gained.
TEST(WonLevelBonusRuleTest, TheMaximumIsTheWinCoinsAndTheBonusCap)
{
    // Steps of 0 still give the full maximum, since the sum consists of the win coins and the cap
    // alone.
    EXPECT_EQ(WonLevelBonusMax({0, 0}), 10 + Cap);
    EXPECT_EQ(WonLevelBonusMax({1, 10}), 100 + Cap);
    EXPECT_EQ(WonLevelBonusMax({2, 10}), 150 + Cap);
    EXPECT_EQ(WonLevelBonusMax({0, 25, 10}), WonLevelBonusMax({0, 0})) << "moves added while open raise nothing";
    // Difficulty 9 counts as 2, the highest, and -4 steps as 0. A bad table value therefore gives
    // an ordinary maximum and no negative or huge one.
    EXPECT_EQ(WonLevelBonusMax({9, -4}), WonLevelBonusMax({2, 0})) << "out-of-range facts are clamped";
    EXPECT_EQ(WonLevelBonusMax({0, 20, 0, 30}), WonLevelBonusMax({0, 20})) << "nor do the cells the board lays";
    // Ties the server's rule to the shared constant function. If one side changes alone, the board
    // would show coins that the server does not book.
    EXPECT_EQ(WonLevelBonusMax(*std::optional<LevelBonusFacts>(LevelBonusFacts{.difficulty = 1})),
              Orvik::Constant::WonLevelCoinsMax(1))
        << "the servers and the board share one rule";
    // Unlike the coin maximum, the limit for pieces depends on steps and cells: 2 * (20 + 30) is
    // 100 pieces.
    EXPECT_EQ(WonLevelBoardPiecesMax({0, 20, 0, 30}), 2 * (20 + 30)) << "no moves assumed bought";
    // Seven gained moves raise the limit by 14, from 100 to 114 pieces.
    EXPECT_EQ(WonLevelBoardPiecesMax({0, 20, 7, 30}), 2 * (20 + 7 + 30)) << "the moves it gained while open count";
}

// The board's total, as the level hands it over: below the cap as counted, above it the cap.
TEST(WonLevelBonusRuleTest, TheBoardsTotalIsCappedAsTheServersCapIt)
{
    // A row gives the difficulty, the board's own total and the coins that remain after the cap.
    const struct
    {
        int difficulty;
        int32_t counted;
        // The row with 170 computes its result because the cap's size decides it: a cap of at
        // least 20 lets 170 through, a smaller one cuts it. The exact maximum, 10 + Cap, passes
        // whole, and one coin above it is cut. Difficulty 7 has no win coins here, so Cap alone is
        // left; this differs from WonLevelBonusMax, which treats a difficulty that is too high as
        // 2.
        int32_t paid;
    } cases[] = {{.difficulty = 0, .counted = 10, .paid = 10},
                 {.difficulty = 0, .counted = 10 + Cap, .paid = 10 + Cap},
                 {.difficulty = 0, .counted = 500, .paid = 10 + Cap},
                 {.difficulty = 1, .counted = 100 + Cap + 1, .paid = 100 + Cap},
                 {.difficulty = 2, .counted = 170, .paid = std::min(170, 150 + Cap)},
                 {.difficulty = 2, .counted = -3, .paid = 0},
                 {.difficulty = 7, .counted = 999, .paid = Cap}};
    for (const auto& c : cases)
        EXPECT_EQ(Orvik::Constant::CapWonLevelCoins(c.difficulty, c.counted), c.paid)
            << c.difficulty << " " << c.counted;
}

// A table entry's facts count the cells its board lays: each cell one of its tile groups lists,
// once, whatever the tile types; cells off the board are not counted.
TEST(WonLevelBonusRuleTest, TheFactsCountTheCellsTheLevelLays)
{
    using Orvik::Constant::BoardTileType;
    // Builds one tile group: the cells it lists and a single property that carries the type. The
    // type varies between the rows only to show that it has no influence on the count.
    const auto group = [](std::vector<int32_t> cells, BoardTileType type)
    {
        Orvik::LevelTileDefinition tile;
        // The list was taken by value, so it can be moved into the tile; wholeBoard itself stays
        // usable, as the call copies it.
        tile.indexList = std::move(cells);
        tile.properties.push_back({type, nullptr});
        return tile;
    };
    std::vector<int32_t> wholeBoard(Orvik::Match::BoardCellCount);
    // Fills in each valid cell index once, from 0 to BoardCellCount - 1, which gives the largest
    // count a level can reach.
    for (int32_t i = 0; i < Orvik::Match::BoardCellCount; ++i)
        wholeBoard[static_cast<size_t>(i)] = i;
    struct Case
    {
        const char* name;
        std::vector<Orvik::LevelTileDefinition> tiles;
        int32_t laidCells;
    };
    // In the row with two groups, cell 12 is in both: {10, 11, 12} and {12, 13} list five entries
    // but cover four cells. In the row with cells off the board, -1, 99 and 1000 lie outside and
    // only 5 counts. Adding up the list sizes would give 5 and 4 instead of 4 and 1.
    const Case cases[] = {
        {.name = "no tiles", .tiles = {}, .laidCells = 0},
        {.name = "a few cells", .tiles = {group({10, 11, 12, 19, 20, 21}, BoardTileType::Base)}, .laidCells = 6},
        {.name = "a cell in two groups counts once",
         .tiles = {group({10, 11, 12}, BoardTileType::Base), group({12, 13}, BoardTileType::Producer)},
         .laidCells = 4},
        {.name = "blocker and empty cells are laid",
         .tiles = {group({0, 1}, BoardTileType::Empty), group({2}, BoardTileType::Sand)},
         .laidCells = 3},
        {.name = "cells off the board are not",
         .tiles = {group({-1, 5, 99, 1000}, BoardTileType::Base)},
         .laidCells = 1},
        {.name = "the whole board",
         .tiles = {group(wholeBoard, BoardTileType::Base)},
         .laidCells = Orvik::Match::BoardCellCount},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Orvik::LevelDetailDefinition detail;
        // The values differ from the zero defaults used elsewhere, so a fact that is not copied
        // from the table entry shows up below.
        detail.difficulty = 1;
        detail.numStep = 25;
        detail.tiles = c.tiles;
        const LevelBonusFacts facts = LevelBonusFactsOf(detail);
        EXPECT_EQ(facts.difficulty, 1);
        EXPECT_EQ(facts.numStep, 25);
        // A table entry knows nothing of moves gained during play, so its facts start with 0 of
        // them.
        EXPECT_EQ(facts.addedMoves, 0);
        EXPECT_EQ(facts.laidCells, c.laidCells);
        // The coin maximum is 100 + Cap in all rows, from no cells to the whole board: the count
        // of cells is reported in the facts but does not change the coins.
        EXPECT_EQ(WonLevelBonusMax(facts), 100 + Cap);
    }
}

// What the open level gained (five moves for each +5 item used, two for the losing screen's
// video) does not raise its win's cap: the moves-left bonus is capped whatever was bought.
TEST(WonLevelBonusRuleTest, MovesGainedWhileOpenDoNotRaiseTheCap)
{
    struct Case
    {
        const char* name;
        int32_t itemsUsed; // +5 items used
        int32_t videos;    // the losing screen's videos watched
        // When false, the item is used before the begin, so it falls outside the open level. The
        // coins must come out the same in both orders.
        bool openFirst;    // the level is begun before they are used
    };
    // The gains range from none to ten moves, and the last row moves the item ahead of the begin.
    // All five expect the same 10 + Cap, so a maximum that grew with the moves would fail in the
    // rows with a gain.
    const Case cases[] = {{.name = "nothing gained", .itemsUsed = 0, .videos = 0, .openFirst = true},
                          {.name = "two +5 items", .itemsUsed = 2, .videos = 0, .openFirst = true},
                          {.name = "a video", .itemsUsed = 0, .videos = 1, .openFirst = true},
                          {.name = "an item and a video", .itemsUsed = 1, .videos = 1, .openFirst = true},
                          {.name = "an item used before the begin", .itemsUsed = 1, .videos = 0, .openFirst = false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        rig.world.levelFacts = LevelBonusFacts{.difficulty = 0, .numStep = 20};
        rig.model.ServerBaseInfoValue->TopLevel = 11;
        rig.User().Energy = 3;
        rig.User().UTime = Now;
        // Five of the +5 item are held, more than the two that a row uses at most, so useItems is
        // not refused for want of stock.
        rig.model.AddCommonItem({Orvik::Constant::RebirthGift, 5});
        Comm::BeginLevelRequestBean begin;
        begin.LevelId = 12;
        // A failed begin stops the test at once; otherwise the end below would be refused for
        // another reason than the one tested.
        if (c.openFirst) ASSERT_TRUE(rig.Run("beginLevel", begin).success);
        for (int32_t i = 0; i < c.itemsUsed; ++i)
        {
            Comm::UseItemsRequestBean use;
            use.LevelId = 12;
            // One unit for each request, so two items mean two separate calls while the level is
            // open.
            use.Items = std::vector<int32_t>{Orvik::Constant::RebirthGift};
            ASSERT_TRUE(rig.Run("useItems", use).success);
        }
        for (int32_t i = 0; i < c.videos; ++i)
        {
            Comm::AdvertRewardRequestBean video;
            video.Id = 3;
            ASSERT_TRUE(rig.Run("advertReward", video).success);
        }
        if (!c.openFirst) ASSERT_TRUE(rig.Run("beginLevel", begin).success);
        // Taken right before the end, so that coins the earlier calls may have given do not enter
        // the difference.
        const int32_t before = rig.User().Coin;
        Comm::EndLevelRequestBean won;
        won.LevelId = 12;
        // Far above the maximum, so the booked amount shows the maximum itself.
        won.Coin = 100000;
        // Run and not EndOpenLevel: the moves belong to the level that this test began, and the
        // end has to meet that same open level.
        ASSERT_TRUE(rig.Run("endLevel", won).success);
        EXPECT_EQ(rig.User().Coin - before, 10 + Cap);
    }
}

// Plays a begin and an end with the same id and checks that both took the same road. A begin
// booked on one road and an end on the other would show as a wrong life count, TopLevel or coin
// total.
TEST_P(SharedLevelIdTest, BeginAndEndBookTheRightRoad)
{
    const SharedIdCase& c = GetParam();
    LocalServerRig rig;
    // Makes 1 and 2 mini-game levels, while the main road uses the same numbers.
    rig.world.miniGameLevels = {1, 2};
    rig.world.runningMiniGame = c.runningMiniGame;
    // Differs from the 30 coins of the request on purpose, so the totals below show that the
    // request's count is booked and not the world's.
    rig.world.bonusCoin = 40;
    rig.model.ServerBaseInfoValue->TopLevel = c.topLevel;
    rig.User().Energy = 3;
    rig.User().UTime = Now;
    Comm::BeginLevelRequestBean begin;
    begin.LevelId = c.levelId;
    // Both roads must accept the begin. For the row with TopLevel 1 and level 1 that is only
    // possible as a mini-game, since a main level already won is refused.
    ASSERT_TRUE(rig.Run("beginLevel", begin).success);
    // A main level other than 1 costs a life; a mini-game none.
    EXPECT_EQ(rig.User().Energy, c.expectMiniGame || c.levelId == 1 ? 3 : 2);
    Comm::EndLevelRequestBean end;
    end.LevelId = c.levelId;
    end.State = 0;
    end.Coin = 30;
    ASSERT_TRUE(rig.Run("endLevel", end).success);
    if (c.expectMiniGame)
    {
        // The player's place on the main road must not move, even where the id equals TopLevel +
        // 1.
        EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, c.topLevel);
        EXPECT_EQ(rig.User().Coin, 30);
    }
    else
    {
        EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, c.levelId);
        EXPECT_EQ(rig.User().Coin, 30); // the request's count, within the level's maximum
    }
}

// When the client names the road, its word decides: with TopLevel 1, level 2 is a mini-game or the
// next main level depending on the flag. When it says nothing, the id is compared with TopLevel: 2
// is the next main level after 1 and is taken as that, while after 5 it is an old main level that
// could not be begun, so it can only be the mini-game's.
INSTANTIATE_TEST_SUITE_P(LevelHandlers, SharedLevelIdTest,
                         testing::Values(SharedIdCase{.name = "ClientSaysMiniGameTwo",
                                                      .topLevel = 1,
                                                      .levelId = 2,
                                                      .runningMiniGame = true,
                                                      .expectMiniGame = true},
                                         SharedIdCase{.name = "ClientSaysMiniGameOneAfterLevelOne",
                                                      .topLevel = 1,
                                                      .levelId = 1,
                                                      .runningMiniGame = true,
                                                      .expectMiniGame = true},
                                         SharedIdCase{.name = "ClientSaysMainLevelOne",
                                                      .topLevel = 0,
                                                      .levelId = 1,
                                                      .runningMiniGame = false,
                                                      .expectMiniGame = false},
                                         SharedIdCase{.name = "ClientSaysMainLevelTwo",
                                                      .topLevel = 1,
                                                      .levelId = 2,
                                                      .runningMiniGame = false,
                                                      .expectMiniGame = false},
                                         SharedIdCase{.name = "UnknownRoadNextMainLevelWins",
                                                      .topLevel = 1,
                                                      .levelId = 2,
                                                      .runningMiniGame = std::nullopt,
                                                      .expectMiniGame = false},
                                         SharedIdCase{.name = "UnknownRoadOlderIdIsTheMiniGame",
                                                      .topLevel = 5,
                                                      .levelId = 2,
                                                      .runningMiniGame = std::nullopt,
                                                      .expectMiniGame = true}),
                         [](const testing::TestParamInfo<SharedIdCase>& info) { return std::string(info.param.name); });

struct MiniGameCoinCase
{
    const char* name;
    int32_t state;
    // The client's own count, which is held against the mini-game's fixed reward of 50 coins.
    int32_t askedCoin;
    int32_t expectCoin;
};

// Carries the row type; the rows use a rig without stored mini-game records.
class MiniGameCoinTest : public testing::TestWithParam<MiniGameCoinCase>
{
};

// No row is refused: the test reads only how much of the asked sum is booked.
TEST_P(MiniGameCoinTest, BooksNoMoreThanTheReward)
{
    const MiniGameCoinCase& c = GetParam();
    LocalServerRig rig;
    Comm::EndLevelRequestBean request;
    request.LevelId = 9001;
    request.State = c.state;
    request.Coin = c.askedCoin;
    // A sum that is too high or negative does not make the end fail. It is corrected, and the end
    // still succeeds.
    EXPECT_TRUE(rig.EndOpenLevel(request).success);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
}

// The booked coins are the asked sum held between 0 and 50: 100000 becomes 50 and -20 becomes 0,
// so a negative claim takes nothing from the player. After a give-up the result is 0 even though
// 50 was asked for.
INSTANTIATE_TEST_SUITE_P(
    LevelHandlers, MiniGameCoinTest,
    testing::Values(MiniGameCoinCase{.name = "TheReward", .state = 0, .askedCoin = 50, .expectCoin = 50},
                    MiniGameCoinCase{
                        .name = "MoreThanTheRewardIsCut", .state = 0, .askedCoin = 100000, .expectCoin = 50},
                    MiniGameCoinCase{.name = "NegativeIsNothing", .state = 0, .askedCoin = -20, .expectCoin = 0},
                    MiniGameCoinCase{.name = "GivenUpIsNothing", .state = 1, .askedCoin = 50, .expectCoin = 0}),
    [](const testing::TestParamInfo<MiniGameCoinCase>& info) { return std::string(info.param.name); });

TEST(EndLevelTest, FullStockRestartsTheClock)
{
    LocalServerRig rig;
    // One below the cap of 5, so the life returned by the win fills the stock.
    rig.User().Energy = 4;
    // Far less than the 1800000 ms a life needs, so the fifth life comes from the win and not from
    // the clock.
    rig.User().UTime = Now - 100000;
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    EXPECT_TRUE(rig.EndOpenLevel(request).success);
    EXPECT_EQ(rig.User().Energy, 5);
    // The 100000 ms already waited are dropped. If UTime stayed behind while the stock is full,
    // the next life spent would come back too early by the time gathered before.
    EXPECT_EQ(rig.User().UTime, Now);
}

TEST(EndLevelTest, WonLevelCarriesTheOpenEvents)
{
    LocalServerRig rig;
    // The events that may take something from the win: 1 collects pieces, 3 is the pass and 4 the
    // wheel.
    rig.world.open = {1, 3, 4};
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    // Set after InitLocalServerActivities, so that this wheel is the one the end meets. It belongs
    // to day 6 and has counters and prize levels above zero, which makes a restart on day 7
    // visible.
    ServerActivity::SetDataById(rig.model, 4, Comm::WheelRef{6, 2, 1, 0, std::vector<int32_t>(8, 1)});
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    // Two kinds of piece are reported, and only kind 7 belongs to the event. A result of 56
    // instead of 6 would mean that kind 8 was counted too.
    request.ClearPiece = Records<Comm::LevelPieceRef>({{7, 6}, {8, 50}});
    // The entry is addressed to activity 3, the pass, and carries the 5 keys collected.
    request.ActivityData = Records<Comm::ActivityDataRef>({{3, 4, std::vector<int32_t>{5}}});
    // One day after the wheel's stored day, which triggers the restart of its counters.
    request.Day = 7;
    request.IncrSpinNum = 1;
    ASSERT_TRUE(rig.EndOpenLevel(request).success);

    const auto push = ServerActivity::GetDataById<Comm::ActivityLevelDataRef>(rig.model, 1);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->CurNum, 6);
    const auto pass = ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Num, 5);
    // The size shows that the reward states were set up for the whole table when the pass data was
    // written.
    EXPECT_EQ(pass->RewardState->size(), 81u);
    EXPECT_FALSE(pass->Vip);
    // The world is told of the pass's progress exactly once for this win, with the values 0 and 5.
    ASSERT_EQ(rig.world.passProgress.size(), 1u);
    EXPECT_EQ(rig.world.passProgress[0], std::make_pair(0, 5));
    const auto wheel = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->Day, 7); // a new day: counters restart
    // Counted from zero for the new day: the stored 2 is dropped and this win is the first, so the
    // result is 1 and not 3.
    EXPECT_EQ(wheel->LevelNum, 1);
    EXPECT_EQ(wheel->SpinTotal, 1);
    // The prize levels restart with the day too: all eight go from 1 to 0.
    EXPECT_EQ(*wheel->PrizeLevel, std::vector<int32_t>(8, 0));
}

// Won levels add wheel spins up to the day's count of the table, whatever the client asks for.
TEST(EndLevelTest, WonLevelsAddWheelSpinsUpToTheTablesCount)
{
    LocalServerRig rig;
    rig.world.open = {4};
    // The most spins a day's wins can add up to, taken from the world and not from the request.
    rig.world.wheelSpins = 2;
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    // The stored day equals the request's day 7, so here the counters go on from their stored
    // values and do not restart.
    ServerActivity::SetDataById(rig.model, 4, Comm::WheelRef{7, 2, 1, 0, std::vector<int32_t>(8, 0)});
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    request.Day = 7;
    request.IncrSpinNum = 1;
    // Three wins ask for one spin each, which is more than the day's count of 2 leaves room for.
    for (int i = 0; i < 3; ++i)
    {
        // The levels have to rise 1, 2, 3, since each win raises TopLevel and makes only the
        // following level acceptable.
        request.LevelId = i + 1;
        ASSERT_TRUE(rig.EndOpenLevel(request).success);
    }
    const auto wheel = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->SpinTotal, 2);
    // The count of won levels goes on after the spins have reached their limit: 2 stored and 3 won
    // make 5.
    EXPECT_EQ(wheel->LevelNum, 5);
}

TEST(EndLevelTest, ClosedCollectionEventLosesItsData)
{
    // The world opens no event here, in contrast to the tests above, so activity 1 is closed when
    // the level ends.
    LocalServerRig rig;
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    // Data left over from a time when the event was open; without it the check below would prove
    // nothing.
    ServerActivity::SetDataById(rig.model, 1, Comm::ActivityLevelDataRef{0, 9, 0});
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    request.ClearPiece = Records<Comm::LevelPieceRef>({{7, 6}});
    ASSERT_TRUE(rig.EndOpenLevel(request).success);
    // The leftover data is removed and not merely left alone: the reported pieces are not added to
    // it, and the old progress cannot carry over into a later opening.
    EXPECT_FALSE(ServerActivity::getActById(rig.model, 1)->Data);
}
} // namespace

namespace
{
struct PassKeysCase
{
    const char* name;
    // Keys stored before the win. The value may lie above the cap, as in the row with 420, to show
    // that the end also lowers a stock that is too high.
    int32_t numBefore;
    bool vip; // holds the pass item 2006
    // Keys the client reports for this win; they are held between 0 and 10 before they are added.
    int32_t sent;
    int32_t expectNum;
};

// Carries the rows for the pass; each row starts from its own stored key count.
class PassKeysTest : public testing::TestWithParam<PassKeysCase>
{
};

// Caps of the test rows: free T(31) = 300, VIP T(81) = 800; one win brings at most 10.
TEST_P(PassKeysTest, KeysAreBoundedByTheServersOwnTable)
{
    const PassKeysCase& c = GetParam();
    LocalServerRig rig;
    rig.world.open = {3};
    // The most keys one win can bring. The world supplies it, so the client's number is only a
    // claim.
    rig.world.passKeysMax = 10;
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    // The stored pass is marked as not VIP in all rows. The higher cap therefore has to follow
    // from the item added below and not from this flag.
    ServerActivity::SetDataById(rig.model, 3, Comm::BattlePassRef{c.numBefore, {}, {}, false});
    // The item's time begins exactly at Now, so the start of the interval has to count as active.
    if (c.vip) rig.model.AddSpecialItem(2006, {Now, Now + Hour}, Now);
    Comm::EndLevelRequestBean request;
    request.LevelId = 1;
    request.ActivityData = Records<Comm::ActivityDataRef>({{3, 4, std::vector<int32_t>{c.sent}}});
    ASSERT_TRUE(rig.EndOpenLevel(request).success);
    // The total is cut after the win's keys are added, so both limits apply: first 10 for the win,
    // then 300 or 800 for the pass.
    EXPECT_EQ(ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3)->Num, c.expectNum);
}

// With 795 stored and the item held, 10 more would make 805, which is cut to 800. Without the item
// 300 is the end: 5 more add nothing, and a stock of 420 falls to 300 even though 0 keys were
// sent. A claim of -40 counts as 0 and leaves the 50 as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassKeysTest,
    testing::Values(
        PassKeysCase{.name = "Plain", .numBefore = 0, .vip = false, .sent = 5, .expectNum = 5},
        PassKeysCase{.name = "MoreThanAWinBrings", .numBefore = 0, .vip = false, .sent = 5000, .expectNum = 10},
        PassKeysCase{.name = "Negative", .numBefore = 50, .vip = false, .sent = -40, .expectNum = 50},
        PassKeysCase{.name = "FreeAtItsCap", .numBefore = 300, .vip = false, .sent = 5, .expectNum = 300},
        PassKeysCase{.name = "FreeAboveItsCap", .numBefore = 420, .vip = false, .sent = 0, .expectNum = 300},
        PassKeysCase{.name = "VipPastTheFreeCap", .numBefore = 300, .vip = true, .sent = 5, .expectNum = 305},
        PassKeysCase{.name = "VipAtItsCap", .numBefore = 795, .vip = true, .sent = 10, .expectNum = 800}),
    [](const testing::TestParamInfo<PassKeysCase>& info) { return std::string(info.param.name); });
} // namespace

namespace
{
using namespace Testing;

// On a game server the world names no league level: the stored round that runs decides which
// league level is next, and a won one is counted in the round, not as the top level.
struct StoredLeagueCase
{
    const char* name;
    // 0 is a round still being played, 1 a round whose reward was claimed. The claimed one lets no
    // level begin, even with an hour left.
    int32_t state;      // the round's State
    int64_t endFromNow; // its EndTime, ms from now
    // The next level's id follows from it as 10000000 + won + 1: after two won levels only
    // 10000003 is accepted.
    int32_t won;        // its Level: league levels won
    int32_t levelId;
    // Holds for the begin and for the end alike: a refused begin opens nothing, so the end that
    // follows has to be refused too.
    bool accepted;
};

// Carries the league rows, which differ in the stored round and the level asked for.
class StoredLeagueLevelTest : public testing::TestWithParam<StoredLeagueCase>
{
};

// Begins and ends the same league level through the real handlers, then checks that a win moved
// the round by one and left the main road alone.
TEST_P(StoredLeagueLevelTest, TheRunningRoundPlaysItsNextLevel)
{
    const StoredLeagueCase& c = GetParam();
    LocalServerRig rig; // its world names no league level
    // An arbitrary place on the main road, far from the league's ids, so a league win that was
    // booked there by mistake would change it visibly.
    rig.model.ServerBaseInfoValue->TopLevel = 60;
    rig.User().Energy = 3;
    Comm::IslandLeagueDataRef league;
    league.Id = 1;
    league.State = c.state;
    league.EndTime = Now + c.endFromNow;
    league.Level = c.won;
    // The round is stored with the user, and this is where the handlers have to find it, since the
    // world gives no league level.
    rig.User().IslandLeagueDataRef = league;
    Comm::BeginLevelRequestBean begin;
    begin.LevelId = c.levelId;
    EXPECT_EQ(rig.Run("beginLevel", begin).success, c.accepted);
    Comm::EndLevelRequestBean won;
    won.LevelId = c.levelId;
    // Sent whatever the begin answered, so that a refused level is also shown to pay nothing at
    // its end.
    EXPECT_EQ(rig.Run("endLevel", won).success, c.accepted);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->TopLevel, 60) << "a league level is not the top level";
    // An accepted win raises the count by exactly one, which makes the following id the next
    // playable level. A refusal leaves the count as it was.
    EXPECT_EQ(rig.User().IslandLeagueDataRef->Level, c.won + (c.accepted ? 1 : 0));
}

// With two levels won, both neighbours of 10000003 are refused: 10000002 was already won and
// 10000004 lies ahead. The row with an end time of -1 is only one millisecond past, so a round
// stops taking levels as soon as its time is over, although its state is still 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredLeagueLevelTest,
    testing::Values(
        StoredLeagueCase{.name = "FirstLevelOfAFreshRound",
                         .state = 0,
                         .endFromNow = Hour,
                         .won = 0,
                         .levelId = 10000001,
                         .accepted = true},
        StoredLeagueCase{.name = "TheNextAfterTwoWon",
                         .state = 0,
                         .endFromNow = Hour,
                         .won = 2,
                         .levelId = 10000003,
                         .accepted = true},
        StoredLeagueCase{.name = "ALevelAlreadyWon",
                         .state = 0,
                         .endFromNow = Hour,
                         .won = 2,
                         .levelId = 10000002,
                         .accepted = false},
        StoredLeagueCase{
            .name = "ALevelAhead", .state = 0, .endFromNow = Hour, .won = 2, .levelId = 10000004, .accepted = false},
        StoredLeagueCase{
            .name = "ARoundOver", .state = 0, .endFromNow = -1, .won = 0, .levelId = 10000001, .accepted = false},
        StoredLeagueCase{
            .name = "ARoundClaimed", .state = 1, .endFromNow = Hour, .won = 0, .levelId = 10000001, .accepted = false}),
    [](const testing::TestParamInfo<StoredLeagueCase>& info) { return std::string(info.param.name); });
} // namespace
