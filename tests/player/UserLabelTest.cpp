/*
 * Follows a player's labels from the range check, through the choice of titles by JSON rules, to
 * the model that stores and reports them. UserHierarchyList turns a video count and a paid amount
 * into one title per rule type. UserLabelModel keeps the totals and the source label, and
 * UserLabelMgr holds the rules that changes of the totals are measured against. Labels end up in
 * the settings, and the source is also sent to the server, which a local rig plays here.
 */
#include "frame/util/Base64Helper.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/SettingComponent.h"
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

struct RangeCase
{
    // Lower bound first, then upper bound. An upper bound of -1 means no limit, and an empty
    // vector accepts any value.
    std::vector<int32_t> range;
    double value;
    bool holds;
};

class RangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeTest, LowerExclusiveUpperInclusive)
{
    EXPECT_EQ(IsInRange(GetParam().range, GetParam().value), GetParam().holds);
}

// The lower bound itself is outside: {0, 5} refuses 0 and accepts 5, and {5, -1} refuses 5 and
// accepts 6. Neighbouring ranges can therefore share a bound without both holding at it. Values
// are doubles, so 0.01 already lies inside {0, 10}.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeTest,
    ::testing::Values(
        RangeCase{.range = {0, 5}, .value = 0, .holds = false}, RangeCase{.range = {0, 5}, .value = 1, .holds = true},
        RangeCase{.range = {0, 5}, .value = 5, .holds = true}, RangeCase{.range = {0, 5}, .value = 6, .holds = false},
        RangeCase{.range = {5, -1}, .value = 5, .holds = false}, RangeCase{.range = {5, -1}, .value = 6, .holds = true},
        RangeCase{.range = {5, -1}, .value = 100000, .holds = true}, RangeCase{.range = {}, .value = 0, .holds = true},
        RangeCase{.range = {}, .value = -3, .holds = true}, RangeCase{.range = {0, 10}, .value = 0.01, .holds = true},
        RangeCase{.range = {0, 10}, .value = 10, .holds = true},
        RangeCase{.range = {0, 10}, .value = 0, .holds = false},
        // a lower bound alone is unbounded above
        RangeCase{.range = {3}, .value = 4, .holds = true}, RangeCase{.range = {3}, .value = 3, .holds = false}));

// The entry "b" stands before "a" in the text but has the higher sort, and its "late" group holds
// from the first video on. A result of "late" where "a" also has a match would show that the sort
// was not respected. The ranges of "low" and "mid" overlap on purpose, from above 2 up to 5.
const char* Rules = R"({"UserLabel":[
  {"type":"ads","group":[
    {"type":"b","title":"","sort":2,"group":[{"title":"late","playTimes":[0,-1],"payLimit":[]}]},
    {"type":"a","title":"","sort":1,"group":[
      {"title":"low","playTimes":[0,5],"payLimit":[]},
      {"title":"mid","playTimes":[2,5],"payLimit":[]},
      {"title":"high","playTimes":[5,-1],"payLimit":[]}]}]},
  {"type":"pay","group":[
    {"type":"p","title":"","sort":1,"group":[{"title":"payer","playTimes":[],"payLimit":[0,-1]}]}]}]})";

struct TitleCase
{
    // Tested against playTimes, while paid is tested against payLimit. A group needs both to hold,
    // and an empty list puts no condition on its value.
    int32_t videos;
    double paid;
    std::string ads;
    std::string pay;
};

class HierarchyTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(HierarchyTitleTest, GetTitle)
{
    std::optional<UserHierarchyList> rules = UserHierarchyList::Parse(Rules);
    ASSERT_TRUE(rules.has_value());
    // Sorting is a separate step after Parse and has to come before GetTitle here, since the
    // expected titles rely on "a" being preferred to "b".
    for (auto& hierarchy : rules->UserLabel)
        hierarchy.SortGroup();
    const auto titles = rules->GetTitle(GetParam().videos, GetParam().paid);
    const std::vector<std::pair<std::string, std::string>> expected{{"ads", GetParam().ads}, {"pay", GetParam().pay}};
    EXPECT_EQ(titles, expected);
}

// With 1 video "mid" fails, because its lower bound 2 is not passed, so "low" remains. With 6
// videos "low" and "mid" have both ended at 5 and "high" takes over. A payment of 0.5 is above the
// exclusive bound 0 and gives "payer", while 0 gives an empty title.
INSTANTIATE_TEST_SUITE_P(Table, HierarchyTitleTest,
                         ::testing::Values(
                             // no group of "a" holds at 0: the later entry "b" answers
                             TitleCase{.videos = 0, .paid = 0, .ads = "", .pay = ""},
                             TitleCase{.videos = 1, .paid = 0, .ads = "low", .pay = ""},
                             // two groups hold: the later one wins
                             TitleCase{.videos = 3, .paid = 0.5, .ads = "mid", .pay = "payer"},
                             TitleCase{.videos = 6, .paid = 0, .ads = "high", .pay = ""}));

TEST(HierarchyParseTest, TextThatIsNotAnObjectIsRefused)
{
    EXPECT_FALSE(UserHierarchyList::Parse("[1,2]").has_value());
    EXPECT_FALSE(UserHierarchyList::Parse("{\"UserLabel\":").has_value());
    // Wrong types inside a valid object are tolerated. The number 5 as type leaves the string
    // empty, and the bare 3 in the list is dropped, so one entry remains.
    const auto odd = UserHierarchyList::Parse(R"({"UserLabel":[{"type":5,"group":"x"}, 3]})");
    ASSERT_TRUE(odd.has_value());
    ASSERT_EQ(odd->UserLabel.size(), 1u);
    EXPECT_TRUE(odd->UserLabel[0].type.empty());
}

class UserLabelTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // Columns are separated by tabs and the first one is empty, so the id follows the leading
        // tab. The row order matters to the tests that match several labels.
        LoadTable("Orvik.DRLabelname", "Labelname.txt", "\t1\torganic\n\t2\tsocial\n\t3\tvideo\n");
        rig = std::make_unique<Testing::ProtocolTestRig>();
        rig->InstallLocalServer();
    }
    void TearDown() override
    {
        // The model is a shared instance that outlives the test, so it is reset first, while the
        // rig and the fixture still exist. The rig goes next and the base fixture last, the
        // reverse of SetUp.
        model.ResetForTests();
        rig.reset();
        PlayerFixture::TearDown();
    }
    Platform::SettingComponent& Settings() { return Root().Setting(); }
    UserLabelModel& model = UserLabelModel::Instance();
    std::unique_ptr<Testing::ProtocolTestRig> rig;
};

struct SourceCase
{
    const char* name;
    // The label saved before the call; when it is empty, no setting is written at all.
    std::string stored;
    std::string text;
    std::string expected;
};

class SourceLabelTest : public UserLabelTest, public ::testing::WithParamInterface<SourceCase>
{
};

TEST_P(SourceLabelTest, SetLabel)
{
    const SourceCase& c = GetParam();
    if (!c.stored.empty()) Settings().SetString(UserLabelModel::UsrSource, c.stored);
    model.SetLabel(c.text);
    EXPECT_EQ(Settings().GetString(UserLabelModel::UsrSource), c.expected);
}

// The search ignores letter case and finds a label anywhere in the text. "video-social" contains
// two labels, and the row order decides: social is row 2 and video row 3. A stored label from the
// table blocks a new one, but a stored "nature" does not, so a later text can still replace that
// fallback.
INSTANTIATE_TEST_SUITE_P(
    Table, SourceLabelTest,
    ::testing::Values(
        SourceCase{.name = "AnyLetterCase", .stored = "", .text = "  Facebook_SOCIAL_ads ", .expected = "social"},
        SourceCase{.name = "FirstRowWins", .stored = "", .text = "video-social", .expected = "social"},
        SourceCase{.name = "NoneGivesNature", .stored = "", .text = "tiktok", .expected = "nature"},
        SourceCase{.name = "EmptyChangesNothing", .stored = "", .text = "", .expected = ""},
        SourceCase{.name = "AStoredLabelStays", .stored = "video", .text = "social", .expected = "video"},
        SourceCase{.name = "NatureIsNotALabelOfTheTable", .stored = "nature", .text = "social", .expected = "social"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserLabelTest, TheSourceIsReportedUntilTheServerTookIt)
{
    model.SetLabel("organic search");
    rig->Frame();
    EXPECT_EQ(rig->offlineMethods, std::vector<std::string>{"label"});
    EXPECT_TRUE(Settings().GetBool(UserLabelModel::IsSetUserSource));
    // The accepted flag is set by now, so this second call must not queue another request, and the
    // count stays at one after the next frame.
    model.SendProto();
    rig->Frame();
    EXPECT_EQ(rig->offlineMethods.size(), 1u) << "nothing more once accepted";
    EXPECT_EQ(model.TitleDic()->at(UserLabelModel::UsrSource), "organic");
}

TEST_F(UserLabelTest, TotalsRecomputeTheTitlesOneTypeAtATime)
{
    UserLabelMgr& mgr = UserLabelMgr::Instance();
    mgr.SetData(Rules);
    mgr.Init(); // loads the saved titles first
    // Three videos change the ads title to "mid", and "pay" stays absent until the paid total
    // moves. The 1.5 below is above 0 and yields "payer", with the ads title unchanged.
    model.AddPlayTimes(3, false);
    EXPECT_EQ(model.TitleDic()->at("ads"), "mid");
    EXPECT_EQ(model.TitleDic()->count("pay"), 0u) << "one type changes per value change";
    model.AddPayCount(1.5, false);
    EXPECT_EQ(model.TitleDic()->at("pay"), "payer");
    // The titles are read back from the settings as well, which shows that a change is stored and
    // not merely held in memory. The empty defaults turn a missing key into a plain mismatch.
    const nlohmann::json saved = Settings().GetObject(UserLabelModel::LabelSaveKey);
    EXPECT_EQ(saved.value("ads", ""), "mid");
    EXPECT_EQ(saved.value("pay", ""), "payer");
}

TEST_F(UserLabelTest, TheShippedLabelConstantIsRulesOfTheRightShape)
{
    std::string bytes;
    ASSERT_TRUE(Platform::ReadWholeFile(
        std::filesystem::path(ORVIK_CONTENT_DIR) / "Assets/GameMain/Configs/Constants.json", bytes));
    // Malformed JSON throws here and fails the test. The rules sit in the "param" list as a Base64
    // text under the key "label", so they must decode before they can be parsed.
    const nlohmann::json constants = nlohmann::json::parse(bytes);
    std::string value;
    for (const auto& entry : constants.at("param"))
        if (entry.value("key", "") == "label") value = entry.value("value", "");
    const std::optional<std::string> json = Base64Helper::DecodeBase64(value);
    ASSERT_TRUE(json.has_value());
    const std::optional<UserHierarchyList> rules = UserHierarchyList::Parse(*json);
    ASSERT_TRUE(rules.has_value());
    const auto titles = rules->GetTitle(12, 0.0);
    // The pairs follow the order of the types in the shipped rules, where "pay" comes before
    // "ads". The values are those for 12 videos and no payment.
    const std::vector<std::pair<std::string, std::string>> expected{{"pay", "free"}, {"ads", "many"}};
    EXPECT_EQ(titles, expected);
}

TEST_F(UserLabelTest, OnlyASuccessfulPurchaseAddsItsPrice)
{
    ShopConstantsHelp::ShopConstantData product;
    product.shopId = 120;
    product.price = 4.99f;
    // The product is captured by value, so the stored function stays valid after this test's local
    // variable is gone.
    GetPlayerSeams().currentShops = [product] { return std::vector<ShopConstantsHelp::ShopConstantData>{product}; };
    model.ActionReg(nullptr);
    for (PayResult result : {PayResult::Failed, PayResult::Canceled, PayResult::Success})
        Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(120, result));
    // A successful purchase of an id that the shop list does not contain adds nothing, so the
    // total stays at the one price of product 120. The comparison allows a small margin because
    // 4.99 is held as a float and read as a double.
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(121, PayResult::Success));
    EXPECT_NEAR(model.GetPayCount(), 4.99, 1e-5);
}
} // namespace
} // namespace Orvik
