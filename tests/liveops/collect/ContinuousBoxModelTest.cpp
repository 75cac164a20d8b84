// The treasure chain: the chain view, progress that never moves back, free and paid chests
// (bought, cancelled, answered for another product), and the login replay of purchase
// remarks that pays each remark once across a restart and a repeated login answer.

#include "liveops/collect/treasure/ContinuousBoxModel.h"

#include "CollectFixture.h"
#include "liveops/collect/remark/RemarkLedger.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"

namespace Orvik::Test
{
namespace
{
using Communication::EndlessTreasureDataRef;
using Communication::RemarkInfoRef;
using V = std::vector<int32_t>;

SingleArrayItemInfoRef Cell(const char* text)
{
    return SingleArrayItemInfoRef(std::string_view(text));
}

// The first ten rows have 3 in the fifth place and orders 1 to 10. Even orders carry 1 and product
// 141, odd ones carry zeros, so chest 2 is bought and chest 3 is free. The tests lean on that
// alternation whenever they pick the next chest by setting the index.
std::vector<TreasureChest> Rows(int count = 10)
{
    std::vector<TreasureChest> rows;
    for (int order = count; order >= 1; --order) // out of order on purpose
        rows.push_back({order, order, order % 2 == 0 ? 1 : 0, order % 2 == 0 ? 141 : 0, 3, {Cell("1001,50")}});
    // This row shares order 1 with the first chest but has 4 in the fifth place. The view cases
    // expect order 1 once, so a model that ignored that value would fail them.
    rows.push_back({100, 1, 0, 0, 4, {Cell("3004,1")}});
    return rows;
}

class ContinuousBoxModelTest : public CollectFixture
{
protected:
    void SetUp() override
    {
        CollectFixture::SetUp();
        // Product 141 pays three rewards and 142 pays one; the grant counts in the remark tests
        // add up from these.
        shop[141] = {7141, 141, {Cell("3004,2"), Cell("2001,0,3600"), Cell("1001,80")}, "gp141", "as141"};
        shop[142] = {7142, 142, {Cell("3005,1")}, "gp142", "as142"};
        // The remark list lives in a singleton, so it is emptied before Initial; otherwise the
        // login replay would already run during setup.
        UserInfoModel::Instance().RemarkInfoRefs.reset();
        model.SetRows(Rows());
        model.Initial(nullptr);
    }
    void TearDown() override
    {
        // Dropping the singleton keeps the remarks of one test from being replayed in the next.
        UserInfoModel::DestroyInstance();
        CollectFixture::TearDown();
    }
    // Writes the stored index directly, past the rule that progress never moves back, so a test
    // can also lower it. The index is the order of the last chest taken: 1 makes chest 2 the next
    // one.
    void SetIndex(int index)
    {
        UserInfoActivity::Instance().SetDataById<EndlessTreasureDataRef>(3, EndlessTreasureDataRef{index});
    }
    V Orders(const std::vector<TreasureChest>& chests)
    {
        V out;
        for (const TreasureChest& c : chests)
            out.push_back(c.ChestOrder);
        return out;
    }
    // Plays a new login on the same model. The list must be in place before Initial, which replays
    // it, and Clear comes first to end the earlier session. What was already paid has to survive
    // that Clear, as the repeated login test checks.
    void LoginWith(std::vector<RemarkInfoRef> remarks)
    {
        std::vector<std::optional<RemarkInfoRef>> list(remarks.begin(), remarks.end());
        UserInfoModel::Instance().RemarkInfoRefs = list;
        model.Clear();
        model.Initial(nullptr);
    }
    ContinuousBoxModel model;
};

struct ViewCase
{
    // Empty means that no chain data is stored at all, which must look the same as index 0.
    std::optional<int> index;
    int shownIndex;
    V orders;
};
class ChainViewTest : public ContinuousBoxModelTest, public testing::WithParamInterface<ViewCase>
{
};
// The view starts after the last taken chest but does not shrink below three. Index 7 leaves
// exactly 8, 9 and 10; index 8 leaves two, so taken chest 8 fills the row; index 10 leaves none
// and still shows the last three.
TEST_P(ChainViewTest, UntakenChestsOrTheLastThree)
{
    if (GetParam().index) SetIndex(*GetParam().index);
    const auto [index, chests] = model.GetContinuousBoxesData();
    EXPECT_EQ(index, GetParam().shownIndex);
    EXPECT_EQ(Orders(chests), GetParam().orders);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainViewTest,
    testing::Values(ViewCase{.index = std::nullopt, .shownIndex = 0, .orders = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    ViewCase{.index = 0, .shownIndex = 0, .orders = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    ViewCase{.index = 7, .shownIndex = 7, .orders = {8, 9, 10}},
                    ViewCase{.index = 8, .shownIndex = 8, .orders = {8, 9, 10}},
                    ViewCase{.index = 10, .shownIndex = 10, .orders = {8, 9, 10}},
                    ViewCase{.index = 4, .shownIndex = 4, .orders = {5, 6, 7, 8, 9, 10}}));

TEST_F(ContinuousBoxModelTest, ProgressNeverMovesBack)
{
    model.ReflushEndlessTreasure(5);
    model.ReflushEndlessTreasure(3);
    EXPECT_EQ(model.CurrentIndex(), 5);
    model.ReflushEndlessTreasure(6);
    EXPECT_EQ(model.CurrentIndex(), 6);
}

TEST_F(ContinuousBoxModelTest, FreeChestIsTakenInOrderOnly)
{
    // This local list hides the fixture's member of the same name, which records the requests
    // sent; hence the this-> further down. It is also a copy, so its positions stay put while
    // progress moves.
    const std::vector<TreasureChest> chests = model.GetContinuousBoxesData().second;
    EXPECT_FALSE(model.TakeFreeChest(chests[2])); // chest 3 before 1 and 2
    ASSERT_TRUE(model.TakeFreeChest(chests[0]));
    EXPECT_EQ(model.CurrentIndex(), 1);
    EXPECT_EQ(grants, (std::vector<Grant>{{"coins", 1001, 50}}));
    ASSERT_EQ(chests.size(), 10u);
    ASSERT_EQ(this->chests.size(), 1u);
    EXPECT_EQ((V{this->chests[0].Index, this->chests[0].Cycle, this->chests[0].ActivityId}), (V{1, 0, 3}));
    // Chest 2 is next in order by now, so the refusal can come only from its being a bought chest.
    EXPECT_FALSE(model.TakeFreeChest(chests[1])); // chest 2 is paid
}

TEST_F(ContinuousBoxModelTest, AFreeChestIsTakenAndGrantedOnlyOnTheServersAnswer)
{
    struct Case
    {
        const char* name;
        // The code handed to fail. Both 110 and -1 must leave the index and the grants untouched.
        std::optional<int> refusal; // none: the server takes it
        int index;
        std::vector<Grant> grants;
    };
    const Case cases[] = {
        {.name = "taken", .refusal = std::nullopt, .index = 1, .grants = {{"coins", 1001, 50}}},
        {.name = "refused", .refusal = 110, .index = 0, .grants = {}},
        {.name = "unanswered", .refusal = -1, .index = 0, .grants = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one model, so the progress made by the first case has to be taken back
        // before the next one starts.
        SetIndex(0);
        grants.clear();
        chests.clear();
        chestsWaiting.clear();
        // With no ready answer set, a request stays in chestsWaiting until the test answers it,
        // which opens the gap between asking and being answered.
        chestAnswer.reset();
        const TreasureChest chest = model.GetContinuousBoxesData().second.front();
        std::vector<bool> answers;
        ASSERT_TRUE(model.TakeFreeChest(chest, [&](bool taken) { answers.push_back(taken); }));
        EXPECT_FALSE(model.TakeFreeChest(chest)); // a second tap while it is on its way
        EXPECT_EQ(chests.size(), 1u);
        EXPECT_EQ(model.CurrentIndex(), 0); // nothing shows before the answer
        EXPECT_TRUE(grants.empty());
        ASSERT_EQ(chestsWaiting.size(), 1u);
        if (c.refusal)
            chestsWaiting[0].fail(*c.refusal);
        else
            chestsWaiting[0].succeed();
        // Compares the whole list, so the callback must have run exactly once, with true just when
        // there was no refusal.
        EXPECT_EQ(answers, (std::vector<bool>{!c.refusal}));
        EXPECT_EQ(model.CurrentIndex(), c.index);
        EXPECT_EQ(grants, c.grants);
        EXPECT_FALSE(model.FreeChestOnItsWay()); // the chest can be asked for again
    }
}

// The answer arrives when the model is running again for a new session. Being initialised is
// therefore not enough to accept it: the model has to tell that the request belongs to the session
// that Clear ended.
TEST_F(ContinuousBoxModelTest, AnAnswerAfterALogoutGrantsNothing)
{
    chestAnswer.reset();
    const TreasureChest chest = model.GetContinuousBoxesData().second.front();
    ASSERT_TRUE(model.TakeFreeChest(chest));
    model.Clear();
    model.Initial(nullptr);
    ASSERT_EQ(chestsWaiting.size(), 1u);
    chestsWaiting[0].succeed();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(model.CurrentIndex(), 0);
}

struct PurchaseCase
{
    int32_t productKey;
    int code;
    bool taken;
};
class PaidChestTest : public ContinuousBoxModelTest, public testing::WithParamInterface<PurchaseCase>
{
};
TEST_P(PaidChestTest, OnlyAPaidResultForTheChestsProductTakesIt)
{
    // Index 1 puts chest 2 at the front, a bought chest with product 141.
    SetIndex(1);
    const TreasureChest chest = model.GetContinuousBoxesData().second.front();
    ASSERT_EQ(chest.ChestOrder, 2);
    ASSERT_TRUE(model.BeginPurchase(chest));
    EXPECT_FALSE(model.BeginPurchase(chest)); // one purchase at a time
    EXPECT_EQ(model.OnPurchaseResult(GetParam().productKey, GetParam().code), GetParam().taken);
    EXPECT_EQ(model.CurrentIndex(), GetParam().taken ? 2 : 1);
    EXPECT_TRUE(grants.empty()); // the purchase delivers its goods itself
    if (GetParam().taken)
    {
        ASSERT_EQ(chests.size(), 1u);
        EXPECT_EQ(chests[0].Index, 2);
        EXPECT_FALSE(chests[0].Rewards); // nothing for the server to pay twice
    }
    // For product 141 with code 1 or 2 this also shows that the failed result closed the purchase:
    // a later success for the same product finds nothing waiting.
    EXPECT_FALSE(model.OnPurchaseResult(GetParam().productKey, 0)); // a repeated result pays nothing
    EXPECT_EQ(model.CurrentIndex(), GetParam().taken ? 2 : 1);
}
// Code 0 is the paid result. The last case uses 7141, the first number of the shop row, to show
// that results are matched by 141, the second one.
INSTANTIATE_TEST_SUITE_P(Cases, PaidChestTest,
                         testing::Values(PurchaseCase{.productKey = 141, .code = 0, .taken = true},
                                         PurchaseCase{.productKey = 141, .code = 1, .taken = false},
                                         PurchaseCase{.productKey = 141, .code = 2, .taken = false},
                                         PurchaseCase{.productKey = 142, .code = 0, .taken = false},
                                         PurchaseCase{.productKey = 7141, .code = 0, .taken = false}));

// An order settled at a later start (no purchase waits on the device) took the next chest on the
// server when it is a bought one of that product; anything else leaves the chain.
struct SettledCase
{
    int32_t productKey;
    PayResult result;
    // When set, a purchase is begun first. The settled result must then leave the chain alone, and
    // the index stays at 1.
    bool pending;
    int index;
};
class SettledChestTest : public ContinuousBoxModelTest, public testing::WithParamInterface<SettledCase>
{
};
TEST_P(SettledChestTest, APaidResultOfTheNextChestsProductShowsItTaken)
{
    SetIndex(1);
    if (GetParam().pending) ASSERT_TRUE(model.BeginPurchase(model.GetContinuousBoxesData().second.front()));
    auto result = BuyShopItemEventArgs::Create(GetParam().productKey, GetParam().result);
    model.OnSettledPurchase({}, *result);
    EXPECT_EQ(model.CurrentIndex(), GetParam().index);
    // In the first case the index is now 2 and chest 3 has no product, so the same result no
    // longer matches. In the other cases the reason for the first refusal still holds.
    model.OnSettledPurchase({}, *result); // the next chest is free: a second result takes nothing
    EXPECT_EQ(model.CurrentIndex(), GetParam().index);
    EXPECT_TRUE(grants.empty()); // the order delivered its goods itself
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SettledChestTest,
    testing::Values(SettledCase{.productKey = 141, .result = PayResult::Success, .pending = false, .index = 2},
                    SettledCase{.productKey = 142, .result = PayResult::Success, .pending = false, .index = 1},
                    SettledCase{.productKey = 141, .result = PayResult::Unknown, .pending = false, .index = 1},
                    SettledCase{.productKey = 141, .result = PayResult::Success, .pending = true, .index = 1}));

// A result for another product is not a failed purchase: it must not clear the waiting one, or the
// real result that follows would be lost.
TEST_F(ContinuousBoxModelTest, ResultForAnotherProductLeavesThePurchaseWaiting)
{
    SetIndex(1);
    const TreasureChest chest = model.GetContinuousBoxesData().second.front();
    model.BeginPurchase(chest);
    EXPECT_FALSE(model.OnPurchaseResult(142, 0));
    EXPECT_TRUE(model.PendingPurchase());
    EXPECT_TRUE(model.OnPurchaseResult(141, 0));
}

TEST_F(ContinuousBoxModelTest, RemarkTextKeepsItsKeyOrder)
{
    // The second chest of a fresh chain, order 2 with product 141, which gives the index and
    // shopId in the text. The time passed in does not fit in 32 bits and must come out whole.
    const TreasureChest chest = model.GetContinuousBoxesData().second[1];
    EXPECT_EQ(model.RemarkJson(chest, 1700000000123),
              R"({"reqTime":1700000000123,"index":2,"scene":1,"shopId":141,"cycle":1,"activityId":3})");
}

TEST_F(ContinuousBoxModelTest, RemarksArePaidOnceAcrossARepeatedLoginAndARestart)
{
    const RemarkInfoRef a{1, 1000, 1, 2, 141, 3};
    // Differs from the first remark just in its time, so the time has to be part of what marks a
    // remark as paid; without it this purchase would be dropped as a repeat.
    const RemarkInfoRef b{1, 2000, 1, 2, 141, 3}; // the same chest bought again later
    // The leading 2 is another scene, so this one sends no request and does not count among the
    // three below.
    const RemarkInfoRef other{2, 3000, 1, 4, 142, 3};
    const RemarkInfoRef stale{1, 4000, 0, 4, 142, 3}; // an earlier cycle
    LoginWith({a, other, b, stale});
    EXPECT_EQ(chests.size(), 3u);
    EXPECT_EQ(model.remarkInfoRef.size(), 3u);
    EXPECT_TRUE(model.isNeedShowRemarkPanel);
    // The stale remark is still paid, but its order 4 belongs to cycle 0 and must not push the
    // current cycle past chest 2.
    EXPECT_EQ(model.CurrentIndex(), 2); // the stale cycle's chest 4 moved nothing
    EXPECT_EQ((V{chests[0].Index, chests[0].Cycle, chests[2].Cycle}), (V{2, 1, 0}));
    // Two remarks for product 141 give three rewards apiece and the stale one for 142 gives one: 3
    // + 3 + 1 = 7.
    EXPECT_EQ(grants.size(), 7u);

    grants.clear();
    chests.clear();
    LoginWith({a, other, b, stale}); // the server lists them again
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(chests.empty());
    EXPECT_TRUE(model.remarkInfoRef.empty());

    // a restart: a fresh model reads the saved set
    ContinuousBoxModel restarted;
    // The login list is still in place, so a model that failed to read the saved set would pay all
    // three remarks again here.
    restarted.SetRows(Rows());
    restarted.Initial(nullptr);
    EXPECT_TRUE(grants.empty());
}

TEST_F(ContinuousBoxModelTest, RemarkOfAnUnknownShopIsDroppedAndTheRestPaid)
{
    // Product 999 is not in the shop. It stands first to show that an unusable remark does not
    // stop the replay: the second one still grants its item and moves the index to 3.
    LoginWith({{1, 10, 1, 2, 999, 3}, {1, 20, 1, 3, 142, 3}});
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3005, 1}}));
    EXPECT_EQ(model.CurrentIndex(), 3);
}

TEST_F(ContinuousBoxModelTest, ARemarkIsShownAndPaidOnlyOnTheServersAnswer)
{
    // Has to come before the login, because the replay sends its requests from within Initial.
    chestAnswer.reset();
    LoginWith({{1, 10, 1, 2, 141, 3}, {1, 20, 1, 3, 142, 3}});
    ASSERT_EQ(chestsWaiting.size(), 2u);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(model.remarkInfoRef.empty());
    chestsWaiting[0].fail(110); // paid before: nothing shows
    chestsWaiting[1].succeed();
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3005, 1}}));
    ASSERT_EQ(model.remarkInfoRef.size(), 1u);
    EXPECT_EQ(model.remarkInfoRef[0].ShopId, 142);
    EXPECT_EQ(model.CurrentIndex(), 3);
    chests.clear();
    // A refusal settles a remark just as a payment does, so it is remembered and the next login
    // sends no request for it.
    LoginWith({{1, 10, 1, 2, 141, 3}}); // the refused remark is not asked again
    EXPECT_TRUE(chests.empty());
}

TEST_F(ContinuousBoxModelTest, AnswerWithoutChestRemarksShowsNoPanel)
{
    LoginWith({{2, 10, 1, 2, 141, 3}});
    EXPECT_TRUE(model.isNeedShowRemarkPanel);
    EXPECT_TRUE(model.remarkInfoRef.empty());
    EXPECT_TRUE(grants.empty());
}

struct LedgerCase
{
    const char* text;
    size_t entries;
};
class RemarkLedgerTest : public testing::TestWithParam<LedgerCase>
{
};
// Damage is handled at two levels. An entry that is too short, holds a string or has a number
// beyond 32 bits is dropped alone, so "[[1,141],[2,141,3]]" keeps one. Text that is not a list, or
// does not parse, gives nothing: the missing last bracket costs even the complete entry.
TEST_P(RemarkLedgerTest, BadStoredTextKeepsWhatIsSound)
{
    EXPECT_EQ(RemarkLedger::Decode(GetParam().text).size(), GetParam().entries);
}
INSTANTIATE_TEST_SUITE_P(Cases, RemarkLedgerTest,
                         testing::Values(LedgerCase{.text = "[[1,141,2],[2,141,3]]", .entries = 2},
                                         LedgerCase{.text = "", .entries = 0},
                                         LedgerCase{.text = "{\"a\":1}", .entries = 0},
                                         LedgerCase{.text = "[[1,141],[2,141,3]]", .entries = 1},
                                         LedgerCase{.text = "[[1,99999999999,2]]", .entries = 0},
                                         LedgerCase{.text = "[[1,\"x\",2]]", .entries = 0},
                                         LedgerCase{.text = "[[1,141,2]", .entries = 0}));

TEST(RemarkLedgerRoundTrip, EncodeThenDecodeKeepsTheNewestCapacity)
{
    std::vector<RemarkLedger::Key> keys;
    // The count must be above Capacity for anything to be cut. The first part of the key rises
    // with i, so it tells which end was dropped.
    for (int i = 0; i < 300; ++i)
        keys.emplace_back(i, 141, i % 7);
    std::vector<RemarkLedger::Key> decoded = RemarkLedger::Decode(RemarkLedger::Encode(keys));
    ASSERT_EQ(decoded.size(), RemarkLedger::Capacity);
    EXPECT_EQ(decoded.back(), keys.back());
    // The oldest keys go first: with 300 keys numbered from 0, the first survivor is number 300
    // minus Capacity, and the order is kept up to the last one.
    EXPECT_EQ(std::get<0>(decoded.front()), 300 - static_cast<int64_t>(RemarkLedger::Capacity));
}
} // namespace
} // namespace Orvik::Test
