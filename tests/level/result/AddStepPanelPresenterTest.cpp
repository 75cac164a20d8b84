/*
 * Drives the add-step panel inside a UI test world, with the game, store and video services
 * replaced by callbacks in a FailPanelSeams value. Each test builds that value, installs it with
 * FailPanelSeams::Set, opens the panel at an offer index, and then presses buttons or hands in
 * store results. The fake callbacks append to one shared log, so comparing it with an expected
 * list checks which effects happened, how often and in what order. Settle runs between an action
 * and the checks that depend on the panel having closed or been laid out.
 */
#include "level/result/AddStepPanelPresenter.h"

#include "level/result/FailPanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/PurchaseEvents.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

// Parses the table's text form, with item id first and amount second: "1001,500" stands for 500 of
// item 1001.
SingleArrayItemInfoRef Item(const char* text)
{
    return SingleArrayItemInfoRef(text);
}

// The callbacks capture this, so they must not outlive the fixture object; the base class's
// TearDown replaces them with an empty set.
class AddStepPanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    // Returns a fresh set by value and installs nothing, so a test can replace single callbacks
    // before it calls FailPanelSeams::Set.
    FailPanelSeams Seams()
    {
        FailPanelSeams s;
        s.InGame = [] { return true; };
        // Read through this at call time, so a test can change the member between openings. The
        // crab figure below works the same way.
        s.TryAgainCount = [this] { return tryAgainCount; };
        s.GetLossFigures = [this]
        {
            LossFigures f;
            f.CrabNum = crab;
            return f;
        };
        s.PushOffOpenId = [] { return 0; };
        s.OpenTryAgainPanel = [this] { log.push_back("try again panel"); };
        s.PublishEndLevelTrack = [this](int r) { log.push_back("track " + std::to_string(r)); };
        s.GetAddMovesGoods = []
        {
            // Row 1 holds the +5 item 3008 and a gift, 3001, while row 2 holds 3008 alone. Opening
            // at index 1 therefore shows a gift token and opening at index 2 hides it.
            return std::vector<AddMovesGoods>{{201, 900, 1, {Item("3008,1"), Item("3001,1")}},
                                              {202, 1900, 2, {Item("3008,1")}}};
        };
        s.GetItemRows = [] { return std::vector<GiftItemRow>{{3001, "icon_row"}}; };
        s.OwnedFiveMoves = [] { return 3; };
        // Each pair is a goal and the count still missing. The first goal has 0 left and counts as
        // met; the second still needs 5.
        s.GetConditionData = [] { return std::vector<std::pair<int, int>>{{1, 0}, {2, 5}}; };
        // Every condition here passes: today's count 0 is under the cap of 3, and level 20 is
        // above the minimum 10. That leaves tryAgainCount to decide whether the video button
        // shows.
        s.AddMovesVideoGate = []
        {
            return FailChainRules::VideoGate{.InReview = false,
                                             .Switch = 1,
                                             .VideoReady = true,
                                             .MaxCount = 3,
                                             .TodayCount = 0,
                                             .TopLevel = 20,
                                             .MinLevel = 10};
        };
        // Calls the rewarded callback before returning and drops the second one, so a video counts
        // as watched as soon as it is requested.
        s.ShowRewardVideoAd = [](std::function<void()> rewarded, std::function<void()>) { rewarded(); };
        s.SetTryAgainADState = [this](bool on) { log.push_back(std::string("video state ") + (on ? "on" : "off")); };
        s.FireAddVideoStep = [this] { log.push_back("AddVideoStep"); };
        s.Purchase.AddStepNum = [this](int n) { log.push_back("tag " + std::to_string(n)); };
        s.Purchase.FireAddStep = [this] { log.push_back("AddStep"); };
        return s;
    }
    // Gives null when no presenter is registered under the name or its view has another type. The
    // index picks the price row by its Type.
    GameMain::UGUI::AddStepPanel* OpenPanel(int index)
    {
        Open(UIName::AddStepPanel, UIConfig::UILayer::Panel, {}, index);
        auto* p = Presenter();
        return p != nullptr ? dynamic_cast<GameMain::UGUI::AddStepPanel*>(p->GetView()) : nullptr;
    }
    AddStepPanelPresenter* Presenter() { return UI().GetUIPresenter<AddStepPanelPresenter>(UIName::AddStepPanel); }
    // A null component counts as hidden, so a false result alone does not prove that the object
    // exists. Where existence matters, assert it separately.
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    static bool Shown(Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
    int tryAgainCount = 1;
    // Zero sends a declined offer to the try again panel; a value above zero sends it to
    // ContinuePanel first.
    int crab = 0;
    std::vector<std::string> log;
};

// With no streak to lose, declining opens the try again panel and then reports the end of the
// level. With a crab count of 2 the log stays empty, because ContinuePanel opens in between and
// neither step has happened yet.
TEST_F(AddStepPanelPresenterTest, DecliningLeadsByWhatIsAtStake)
{
    struct Case
    {
        int crab;
        bool continuePanel;
        std::vector<std::string> log;
    } cases[] = {{.crab = 0, .continuePanel = false, .log = {"try again panel", "track 1"}},
                 {.crab = 2, .continuePanel = true, .log = {}}};
    for (const auto& c : cases)
    {
        // The fixture lives through the whole loop, so entries of the previous case would
        // otherwise be compared with this one's list.
        log.clear();
        crab = c.crab;
        FailPanelSeams::Set(Seams());
        auto* view = OpenPanel(2);
        ASSERT_NE(view, nullptr);
        view->CloseBtn->Press();
        view->CloseBtn->Press(); // a second press while closing does nothing more
        Settle();
        EXPECT_EQ(log, c.log) << c.crab;
        EXPECT_FALSE(UI().IsOpenView(UIName::AddStepPanel)) << c.crab;
        EXPECT_EQ(UI().IsOpenView(UIName::ContinuePanel), c.continuePanel) << c.crab;
        // Called for both cases, including the one where this panel did not open, so that no panel
        // is carried into the next round.
        UI().Close(UIName::ContinuePanel);
        Settle();
    }
}

// The loop checks when the button shows; the part after it checks what a watched video gives. The
// video has its own event, so a plain "AddStep" in the log would fail the test.
TEST_F(AddStepPanelPresenterTest, VideoOnlyTheFirstTimeAndItsTwoMoves)
{
    struct Case
    {
        int tryAgainCount;
        bool shown;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases)
    {
        tryAgainCount = c.tryAgainCount;
        FailPanelSeams::Set(Seams());
        auto* view = OpenPanel(c.tryAgainCount);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->Advertising), c.shown) << c.tryAgainCount;
        UI().Close(UIName::AddStepPanel);
        Settle();
    }
    log.clear();
    // The last case left this at 2, which hides the video button, so it must go back to 1 before
    // the panel opens again.
    tryAgainCount = 1;
    FailPanelSeams::Set(Seams());
    auto* view = OpenPanel(1);
    view->Advertising->Press();
    Settle();
    // The order matters: the number of moves, 2, is handed over before the event that announces
    // them fires.
    EXPECT_EQ(log, (std::vector<std::string>{"video state on", "tag 2", "AddVideoStep"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::AddStepPanel));
}

TEST_F(AddStepPanelPresenterTest, TokensAndGoalCells)
{
    struct Case
    {
        int index;
        bool giftShown;
        int owned;                             // +5 items the player holds: a badge only while there are some
    } cases[] = {{1, true, 3}, {2, false, 0}}; // row 2 holds only the +5 item
    for (const auto& c : cases)
    {
        FailPanelSeams s = Seams();
        // Copies the number into the callback, so the seam holds no reference to the loop's case.
        s.OwnedFiveMoves = [owned = c.owned] { return owned; };
        FailPanelSeams::Set(s);
        auto* view = OpenPanel(c.index);
        ASSERT_NE(view, nullptr);
        Platform::SceneObject* content = view->AddContent->Object();
        // The gift token is a child even when it is hidden, which is why Child(1) can be read for
        // row 2 as well.
        ASSERT_EQ(content->ChildCount(), 2);
        EXPECT_EQ(Shown(content->Child(0)->FindDeep("_numbg")), c.owned > 0) << c.index;
        if (c.owned > 0)
            EXPECT_EQ(content->Child(0)->FindDeep("_numTxt")->GetComponent<Platform::TextLabel>()->Text(),
                      std::to_string(c.owned));
        EXPECT_EQ(Shown(content->Child(1)), c.giftShown) << c.index;
        EXPECT_EQ(Shown(view->Pluse), c.giftShown) << c.index;
        // A single gift uses the _icon3 slot. Its sprite path is built from the name in the item
        // row: 3001 gives "icon_row", placed between the item folder and ".png".
        if (c.giftShown)
            EXPECT_EQ(content->Child(1)->FindDeep("_icon3")->GetComponent<Platform::SpriteRenderer>()->Sprite(),
                      "Assets/GameMain/Sprites/Item/icon_row.png");
        Platform::SceneObject* goals = view->TargetContent->Object();
        // One cell for each pair from GetConditionData, in the same order.
        ASSERT_EQ(goals->ChildCount(), 2);
        EXPECT_TRUE(Shown(goals->Child(0)->FindDeep("_Check"))); // goal done
        EXPECT_FALSE(Shown(goals->Child(0)->FindDeep("_Num")));
        EXPECT_FALSE(Shown(goals->Child(1)->FindDeep("_Check")));
        EXPECT_EQ(goals->Child(1)->FindDeep("_Num")->GetComponent<Platform::TextLabel>()->Text(), "5");
        UI().Close(UIName::AddStepPanel);
        Settle();
    }
}

// Contrast ratio of two colours by the web's accessibility rules (1 to 21).
double ContrastRatio(Platform::Color a, Platform::Color b)
{
    // Relative luminance, from 0 for black to 1 for white. The three weights add up to 1, and the
    // channels are expected in the range 0 to 1.
    auto lum = [](Platform::Color c)
    {
        // Undoes the sRGB curve, since the weights apply to linear light. Very dark values lie on
        // the curve's straight part and are just divided.
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    // Sorting the two makes the result the same whichever colour is passed first.
    const double hi = std::max(lum(a), lum(b)), lo = std::min(lum(a), lum(b));
    // The added 0.05 keeps black from causing a division by zero and sets the upper end: white on
    // black gives 1.05 / 0.05 = 21.
    return (hi + 0.05) / (lo + 0.05);
}

// A missing goal's count is red, as it marks what is still to do, and reads: it stands on a
// light plate drawn under it and covering it, at a large size (3:1 for 26 px and up, 4.5:1
// below). A met goal shows its check mark with neither count nor plate.
TEST_F(AddStepPanelPresenterTest, MissingCountsAreRedOnALightPlateThatTheyReadOn)
{
    FailPanelSeams::Set(Seams());
    auto* view = OpenPanel(1);
    ASSERT_NE(view, nullptr);
    Settle();
    Platform::SceneObject* goals = view->TargetContent->Object();
    ASSERT_EQ(goals->ChildCount(), 2);
    Platform::SceneObject* met = goals->Child(0);
    // Asserted first because Shown also returns false for a missing object, and the plate has to
    // exist here and be hidden.
    ASSERT_NE(met->FindDeep("_NumPlate"), nullptr);
    EXPECT_FALSE(Shown(met->FindDeep("_NumPlate")));
    Platform::SceneObject* missing = goals->Child(1);
    Platform::SceneObject* num = missing->FindDeep("_Num");
    Platform::SceneObject* plate = missing->FindDeep("_NumPlate");
    ASSERT_TRUE(num != nullptr && plate != nullptr);
    EXPECT_TRUE(Shown(num));
    EXPECT_TRUE(Shown(plate));
    auto* label = num->GetComponent<Platform::TextLabel>();
    auto* image = plate->GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(label != nullptr && image != nullptr);
    const Platform::Color count = label->GetColor();
    EXPECT_GT(count.r, 0.6f);
    EXPECT_LT(std::max(count.g, count.b), 0.25f) << "red marks a goal still missing";
    // The size limit is inclusive: a 26 px label needs 3:1, while one of 24 or 25 px, still
    // allowed below, needs 4.5:1.
    const double needed = label->FontSize() >= 26 ? 3.0 : 4.5;
    EXPECT_GE(ContrastRatio(count, image->GetColor()), needed) << "the count reads on its plate";
    EXPECT_GE(label->FontSize(), 24);
    // Sibling indexes and anchored positions can be compared only between children of the same
    // parent, so the checks below rest on this one.
    EXPECT_EQ(plate->Parent(), num->Parent());
    EXPECT_LT(plate->SiblingIndex(), num->SiblingIndex()) << "the plate is drawn under the count";
    auto* plateRect = plate->GetComponent<Platform::RectTransform>();
    auto* numRect = num->GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(plateRect != nullptr && numRect != nullptr);
    const Platform::Vector2 pc = plateRect->AnchoredPosition(), nc = numRect->AnchoredPosition();
    const Platform::Vector2 ps = plateRect->SizeDelta(), ns = numRect->SizeDelta();
    // Treats each anchored position as the centre of its box and compares all four edges. A count
    // 40 wide at x = 0 spans -20 to 20, so a plate at the same centre must be at least 40 wide.
    EXPECT_LE(pc.x - ps.x / 2, nc.x - ns.x / 2);
    EXPECT_GE(pc.x + ps.x / 2, nc.x + ns.x / 2);
    EXPECT_LE(pc.y - ps.y / 2, nc.y - ns.y / 2);
    EXPECT_GE(pc.y + ps.y / 2, nc.y + ns.y / 2);
    EXPECT_GE(ns.y, static_cast<float>(label->FontSize())) << "the count's box holds its size";
}

// The shipped panel shows every remaining goal side by side, the two tokens apart, and one
// captioned buy button: the use-owned button of the template stays hidden.
TEST_F(AddStepPanelPresenterTest, EveryGoalHasItsPlaceAndTheOneButtonBuys)
{
    tryAgainCount = 2; // no video: the buy button stands alone in the middle
    FailPanelSeams::Set(Seams());
    auto* view = OpenPanel(1);
    ASSERT_NE(view, nullptr);
    Settle(); // the layout runs late in the frame
    Platform::SceneObject* goals = view->TargetContent->Object();
    ASSERT_EQ(goals->ChildCount(), 2);
    // Cells that were never laid out would sit at the same x. The absolute difference accepts
    // either order from left to right.
    EXPECT_GT(std::abs(goals->Child(0)->Position().x - goals->Child(1)->Position().x), 0.01f);
    Platform::SceneObject* tokens = view->AddContent->Object();
    ASSERT_EQ(tokens->ChildCount(), 2);
    EXPECT_GT(std::abs(tokens->Child(0)->Position().x - tokens->Child(1)->Position().x), 0.01f);
    EXPECT_FALSE(Shown(view->PlayBtn));
    EXPECT_TRUE(Shown(view->PlayOnBtn));
    EXPECT_FALSE(view->PlayOnTxt->Text().empty());
}

// Covers the pack's purchase guard: two presses send one store request, a result for shop id 12
// changes nothing, and the result for 11 grants the moves and opens the reward panel.
TEST_F(AddStepPanelPresenterTest, PackOfferGrantsOnlyForItsOwnPurchase)
{
    FailPanelSeams s = Seams();
    // The countdown is in seconds: 3500 is 58 * 60 + 20, which the panel shows as "58:20".
    s.ChooseGiftPack = [] { return GiftPackChoice{._shopId = 11, .IceCountDownTime = 3500}; };
    s.PackClaimItems = [](int) { return std::vector<SingleArrayItemInfoRef>{Item("1001,500")}; };
    s.PackStore.SendBuyRequestById = [this](int id) { log.push_back("store " + std::to_string(id)); };
    FailPanelSeams::Set(std::move(s));
    auto* view = OpenPanel(1);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->GiftFrameIce));
    EXPECT_FALSE(Shown(view->BattlePass));
    EXPECT_EQ(view->TimeIce->Text(), "58:20");
    EXPECT_FLOAT_EQ(view->panel->Object()->LocalPosition().y, 121.0f);
    view->ButBtnIce->ClickBtn->Press();
    view->ButBtnIce->ClickBtn->Press();
    Presenter()->BuyOver(12, PayResult::Success); // someone else's pack
    EXPECT_TRUE(UI().IsOpenView(UIName::AddStepPanel));
    Presenter()->BuyOver(11, PayResult::Success);
    Settle();
    // A single "store 11" shows that the second press was ignored. There is no "tag" entry either,
    // so this path fires AddStep without calling AddStepNum.
    EXPECT_EQ(log, (std::vector<std::string>{"store 11", "AddStep"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::AddStepPanel));
    EXPECT_TRUE(UI().IsOpenView(UIName::LevelGetRewardPanel));
}

TEST_F(AddStepPanelPresenterTest, PackShowsItsProductSlidesInAndHearsTheStoresResult)
{
    FailPanelSeams s = Seams();
    s.ChooseGiftPack = [] { return GiftPackChoice{._shopId = 11, .IceCountDownTime = 3500}; };
    // Item 1001 supplies the large coin amount, 500. The other two items become the cells, hence
    // the two children expected below.
    s.PackClaimItems = [](int) {
        return std::vector<SingleArrayItemInfoRef>{Item("1001,500"), Item("3004,1"), Item("2001,0,3600")};
    };
    s.PackFace = [](int shopId) {
        return std::optional<GiftPackFace>(GiftPackFace{"Pack." + std::to_string(shopId), "HK$1.99"});
    };
    s.PackStore.SendBuyRequestById = [this](int id) { log.push_back("store " + std::to_string(id)); };
    FailPanelSeams::Set(std::move(s));
    auto* view = OpenPanel(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ButBtnIce->TextInfo->Text(), "HK$1.99");
    EXPECT_EQ(view->BigGoldIce->Text(), "500");
    EXPECT_EQ(view->itemContentIce->Object()->ChildCount(), 2); // the coins are the amount, not a cell
    // Taken before any further frames run; afterwards the frame would already be at its resting
    // place and the slide could not be told from a fixed position.
    const float start = view->GiftFrameIce->Object()->LocalPosition().y;
    // Must run long enough to cover the whole slide, or the resting position checked below is not
    // reached.
    Engine().RunFrames(60); // the 0.8 s slide
    EXPECT_NE(start, -286.0f);
    EXPECT_NEAR(view->GiftFrameIce->Object()->LocalPosition().y, -286.0f, 0.5f);
    // The store's result reaches the panel by its event, once the pack's purchase is under way.
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(11, Orvik::PayResult::Success));
    // The same result event arrives before the buy button was pressed, so the panel ignores it and
    // stays open.
    EXPECT_TRUE(UI().IsOpenView(UIName::AddStepPanel));
    view->ButBtnIce->ClickBtn->Press();
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(11, Orvik::PayResult::Success));
    Settle();
    // One "AddStep" for two identical events confirms that the early one granted nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"store 11", "AddStep"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::AddStepPanel));
    EXPECT_TRUE(UI().IsOpenView(UIName::LevelGetRewardPanel));
}

} // namespace
} // namespace Orvik::Level
