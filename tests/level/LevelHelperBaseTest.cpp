/*
 * These tests run the normal level's helper, which SetUp starts through the bridge, and read its
 * results directly. AddItem fills PropsDic, and the counts, exploder types and replay record are
 * all derived from that list. The remaining tests cover retry numbers, step gifts, prices, the
 * unlock table's name and event subscriptions. The replay test also goes through the
 * ReplayExecutor singleton, which carries the selection from one helper state to the next.
 */
#include "level/LevelHelperBase.h"

#include "level/LevelHelper.h"
#include "level/LevelTestSupport.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"

namespace
{
using namespace Orvik::Level;
using Testing::LevelFixture;

class LevelHelperBaseTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        // The fixture has to be set up before the bridge can start a helper on it.
        LevelFixture::SetUp();
        Bridge().Start(LevelHelperType::Level);
    }
};

TEST_F(LevelHelperBaseTest, BoosterSelectionKeepsFirstCountsAndLetsBuffsReplaceBoosters)
{
    // The adds run in order, then the removes. The expected list is compared in order as well, so
    // it also fixes the sequence of entries.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> adds;
        std::vector<int> removes;
        PropsList expected;
    };
    // 2002 and 3001 both stand for Row, so they compete. With 2002 held, adding 3001 has no
    // effect; in the other order both stay.
    const Case cases[] = {
        {.name = "booster after its buff is dropped", .adds = {{2002, 1}, {3001, 1}}, .expected = {{2002, 1}}},
        {.name = "buff after its booster keeps both",
         .adds = {{3001, 1}, {2002, 1}},
         .expected = {{3001, 1}, {2002, 1}}},
        {.name = "a second add keeps the first count", .adds = {{3002, 1}, {3002, 4}}, .expected = {{3002, 1}}},
        {.name = "remove takes the whole entry",
         .adds = {{3003, 3}, {3009, 2}},
         .removes = {3003},
         .expected = {{3009, 2}}},
        {.name = "remove of an absent id is ignored", .adds = {{3009, 2}}, .removes = {3001}, .expected = {{3009, 2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one helper, so each starts from an empty selection.
        Helper().Clear();
        for (auto [id, n] : c.adds)
            Helper().AddItem(id, n);
        // The count passed is 1, yet an entry of 3 disappears completely.
        for (int id : c.removes)
            Helper().Remove(id, 1);
        EXPECT_EQ(Helper().PropsDic, c.expected);
    }
}

TEST_F(LevelHelperBaseTest, ExploderConversionsAndTheirErrors)
{
    // Two ids can share a type, as 2002 and 3001 do for Row, so the way back has to settle on one
    // of them. 3004 has no type and gives nullopt.
    const std::pair<int, std::optional<ExploderType>> ids[] = {
        {2002, ExploderType::Row},    {3001, ExploderType::Row},    {2003, ExploderType::Square},
        {3002, ExploderType::Square}, {2004, ExploderType::Magnet}, {3003, ExploderType::Magnet},
        {3009, ExploderType::Plane},  {3004, std::nullopt},
    };
    for (auto [id, type] : ids)
        EXPECT_EQ(LevelHelperBase::ChangeExploderIdToType(id), type) << id;
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Wrong item id"));
    // Column and Row share an id: Column gives 3001, but 3001 converts to Row, so the round trip
    // does not preserve Column.
    EXPECT_EQ(LevelHelperBase::ChangeExploderTypeToId(ExploderType::Column), 3001);
    EXPECT_EQ(LevelHelperBase::ChangeExploderTypeToId(ExploderType::Plane), 3009);
    EXPECT_EQ(LevelHelperBase::ChangeExploderTypeToId(ExploderType::Magnet), 3003);

    Helper().AddItem(3009, 2);
    Helper().AddItem(3002, 1);
    // The count adds up the units, 2 + 1 = 3, not the two entries. The type list likewise repeats
    // Plane once per unit, in the order added.
    EXPECT_EQ(Helper().GetPropsDicCount(), 3);
    EXPECT_EQ(Helper().GetPropExploderType(),
              (std::vector<ExploderType>{ExploderType::Plane, ExploderType::Plane, ExploderType::Square}));
}

TEST_F(LevelHelperBaseTest, TryAgainNumberCountsUpOrFollowsTheAdvert)
{
    EXPECT_EQ(Helper().SetTryAgainNoAD(), 1);
    EXPECT_EQ(Helper().SetTryAgainNoAD(), 2);
    Helper().TryAgainCount = 2;
    Helper().SetTryAgainADState(true);
    // With the advert state set, the answer is 1, where counting on from 2 would give 3. The call
    // also clears IsWatchAD, so one advert serves one retry.
    EXPECT_EQ(Helper().SetTryAgainNoAD(), 1);
    EXPECT_FALSE(Helper().IsWatchAD);
    Helper().Reset();
    // The two counters have different rest values: -1 here and 0 for the one without adverts.
    EXPECT_EQ(Helper().TryAgainCount, -1);
    EXPECT_EQ(Helper().TryAgainCountNoAD, 0);
}

TEST_F(LevelHelperBaseTest, GiftsOfLateTryAgainNumbersAreThoseOfFive)
{
    Helper().AddStepNumPropItem(5, 3004);
    Helper().AddStepNumPropItem(5, 3005);
    // Nothing was added for 7, so it falls back to the gifts of 5. A number below 5 gets no such
    // fallback: 2 stays empty.
    EXPECT_EQ(Helper().GetAddStepGiftByNum(7), (std::vector<int>{3004, 3005}));
    EXPECT_TRUE(Helper().GetAddStepGiftByNum(2).empty());
}

TEST_F(LevelHelperBaseTest, PricesComeFromTheGoodsRows)
{
    tables.goods = {
        {11001, -1, {{3004, 1}}}, {11002, 200, {{3004, 3}}}, {11003, 150, {{3004, 1}}}, {12001, 90, {{3008, 1}}}};
    // 11001 is passed over because its price is -1, then 11002 wins with 200. The cheaper 11003 at
    // 150 comes later and is not considered.
    EXPECT_EQ(Helper().CalBuyPropCost(3004, 12001), 200); // first row with a coin price; goods id unused
    EXPECT_EQ(Helper().CalBuyPropCost(3008, 12001), 90);  // add moves: priced by its own row
    // An unknown row gives -1, and so does an item that no row contains, as with 3006 below.
    EXPECT_EQ(Helper().CalBuyPropCost(3008, 99999), -1);
    EXPECT_EQ(Helper().CalBuyPropCost(3006, 11002), -1);
}

TEST_F(LevelHelperBaseTest, ConfigTypeSelectsTheUnlockTable)
{
    // The letter's case does not matter, and an empty or unknown type falls back to the plain
    // table.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Levellimit"}, {"A", "Levellimita"}, {"b", "Levellimitb"}, {"c", "Levellimitc"}, {"x", "Levellimit"}};
    for (auto [type, table] : cases)
    {
        Helper().ConfigType = type;
        EXPECT_EQ(Helper().LevelLimitTableName(), table) << type;
    }
}

TEST_F(LevelHelperBaseTest, ReplayListCountsThePlaneTwice)
{
    Helper().AddItem(3009, 2);
    Helper().AddItem(3001, 1);
    // Each id appears once in the order added, and the second 3009 follows at the end rather than
    // beside the first.
    EXPECT_EQ(Helper().ReplayPrePropIds(), (std::vector<int>{3009, 3001, 3009}));
    Helper().ReplayRecordPreProp();
    EXPECT_EQ(Orvik::Match::ReplayExecutor::Instance().GetPreProp(), (std::map<int, int>{{3001, 1}, {3009, 2}}));
    // With the selection emptied, the 3 units counted below can only come from the record.
    Helper().Clear();
    Helper().ReadFromReplayRecord();
    EXPECT_EQ(Helper().GetPropsDicCount(), 3);
}

TEST_F(LevelHelperBaseTest, InitSubscribesOnceAndReleaseDropsEverything)
{
    const size_t held = Helper().SubscriptionCount();
    // Start has already initialised the helper, so the four subscriptions exist before the Init
    // below. A handler added to or dropped from Init changes this number.
    EXPECT_EQ(held, 4u);
    Helper().Init(); // a second Init must not leave doubled handlers behind
    EXPECT_EQ(Helper().SubscriptionCount(), held);
    // Asking the event component as well catches a doubled handler that the helper's own tally
    // might miss.
    EXPECT_EQ(events.Count(Orvik::StartLevelEventArgs::EventId), 1);
    Helper().Release();
    EXPECT_EQ(Helper().SubscriptionCount(), 0u);
    EXPECT_EQ(events.Count(Orvik::StartLevelEventArgs::EventId), 0);
}

} // namespace
