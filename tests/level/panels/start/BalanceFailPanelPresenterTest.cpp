/*
 * Opens the real panel through the UI layer and drives its presenter, with the services behind it
 * replaced by lambdas that mostly write to one log. A test sets the lives, coins and services
 * first, then opens the panel, presses through the presenter and reads the view or the log.
 * Answers from outside, such as a refill result or a store event, are delivered by the test
 * itself, so it controls what happens between press and answer. Tests that open the panel
 * repeatedly close it and pump before the next case.
 */
#include "level/panels/start/BalanceFailPanelPresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerEvents.h"
#include "player/PurchaseEvents.h"
#include "ui/core/UIEvents.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{

class BalanceFailPanelPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        Screens().energyCap = [] { return 5; };
        Screens().refillPrice = [] { return 900; };
        Screens().nextLifeRemainingMs = [this] { return remainingMs; };
        Screens().trackLife = [this](const std::string& a, int r) { log.push_back(a + " " + std::to_string(r)); };
        Screens().openShop = [this] { log.push_back("shop"); };
        Screens().showError = [this](int code) { log.push_back("error " + std::to_string(code)); };
        Screens().sendChangeEnergy = [this](int kind) { log.push_back("energy " + std::to_string(kind)); };
        // The request is not answered here. Both callbacks are kept, so a test can look at the
        // state between the press and the answer and then choose success or failure.
        Screens().buyLifeRefill = [this](std::function<void()> ok, std::function<void(int)> failed)
        {
            log.push_back("buy");
            refillOk = std::move(ok);
            refillFailed = std::move(failed);
        };
    }
    void TearDown() override
    {
        // The panels are closed and pumped while the members captured by the service lambdas are
        // still alive. The base fixture is torn down last because closing still needs its UI.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    // Opens the panel by name and then looks its presenter up under the same name, so callers test
    // the result for null before using it. Lives and services have to be set beforehand, since the
    // tests read the drawn view straight after this returns.
    BalanceFailPanelPresenter* OpenPanel()
    {
        Open(UIName::BalanceFailPanel);
        return UI().GetUIPresenter<BalanceFailPanelPresenter>(UIName::BalanceFailPanel);
    }

    // Every life pack sells at one price for these rewards.
    void SellPacks(std::vector<std::pair<int, int>> rewards)
    {
        // The rewards are captured by value because the service outlives this call. The shop's own
        // id is set 1000 above the shop id, so 501 becomes 1501 and a test can tell which of the
        // two was passed on.
        Screens().lifePackShop = [rewards](int shopId)
        {
            LevelScreenServices::LifePackShop shop;
            shop.id = shopId + 1000;
            shop.shopId = shopId;
            shop.description = "Pack";
            shop.price = "$1.99";
            shop.rewards = rewards;
            return std::optional<LevelScreenServices::LifePackShop>(shop);
        };
    }

    // Captured through the fixture by the remaining-time service, so a changed value is picked up
    // at the next read.
    int64_t remainingMs = 1739400; // shows 28:59, the part second dropped
    std::function<void()> refillOk;
    std::function<void(int)> refillFailed;
};

TEST_F(BalanceFailPanelPresenterTest, LivesAndCountdownByTheLivesHeld)
{
    // One row per state of the panel. The title follows whether the player is in a level, while
    // the countdown, its caption and the button look follow the lives against the cap of 5: three
    // lives still count down and can be refilled, five cannot.
    struct Case
    {
        int energy;
        bool inLevel;
        const char* title;
        bool infoShown;
        const char* time;
        const char* refill; // the refill buttons' look: greyed when there is nothing to buy
    } cases[] = {
        {.energy = 0, .inLevel = true, .title = "Life.Board_3", .infoShown = true, .time = "28:59", .refill = "green"},
        {.energy = 3, .inLevel = false, .title = "Life.Board_1", .infoShown = true, .time = "28:59", .refill = "green"},
        {.energy = 5,
         .inLevel = false,
         .title = "Life.Board_1",
         .infoShown = false,
         .time = "Life.Board_4",
         .refill = "grey"}};
    for (const Case& c : cases)
    {
        seams.energy = c.energy;
        seams.enterGame = c.inLevel;
        BalanceFailPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(panel->GetView());
        EXPECT_EQ(v->Title->Text(), c.title);
        EXPECT_EQ(v->Num->Text(), std::to_string(c.energy));
        EXPECT_EQ(Shown(v->Info), c.infoShown);
        EXPECT_EQ(v->Time->Text(), c.time);
        EXPECT_EQ(v->CostTxt->Text(), "900");
        for (Platform::Button* refill : {v->RefillBtn, v->RefillBtn1})
        {
            const auto* image = refill->Object()->GetComponent<Platform::SpriteRenderer>();
            ASSERT_NE(image, nullptr);
            // The look is judged by the sprite's file name, wherever its folder is. For five lives
            // the name must contain "noframe100%grey_btn.png", on both refill buttons.
            EXPECT_NE(image->Sprite().find(std::string("noframe100%") + c.refill + "_btn.png"), std::string::npos)
                << c.energy << ": " << image->Sprite();
        }
        // The next case needs a newly opened panel, drawn from its own lives and level state.
        UI().CloseUI(UIName::BalanceFailPanel);
        Pump();
    }
}

TEST_F(BalanceFailPanelPresenterTest, TheBagsNoteKeepsThePanelsMarginAboveItsBottom)
{
    BalanceFailPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(panel->GetView());
    ASSERT_NE(v, nullptr);
    Platform::SceneObject* frame = v->UIObj->Find("Panel/_MainFrame");
    Platform::SceneObject* note = v->UIObj->Find("Panel/_MainFrame/_LifeBag/_NoFreeLifes/Why");
    Platform::SceneObject* content = v->UIObj->Find("Panel/_MainFrame/ContentIma");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(content, nullptr);
    const auto corners = [](Platform::SceneObject* o)
    { return o->GetComponent<Platform::RectTransform>()->WorldCorners(); };
    const auto edges = corners(frame);
    // the margin the panel keeps round its content card
    const float margin = corners(content)[0].x - edges[0].x;
    // Corner 0 is the bottom left, so the left side is the note's height above the frame's bottom
    // edge. The half unit absorbs layout rounding.
    EXPECT_GE(corners(note)[0].y - edges[0].y + 0.5f, margin);
}

// The note a refill pressed with full lives gives stands in the content card, in the line the
// countdown's caption leaves empty, clear of everything else the panel shows in that state.
TEST_F(BalanceFailPanelPresenterTest, TheFullLivesNoteStandsInTheCardClearOfTheRest)
{
    struct Case
    {
        int energy;
        std::optional<bool> team; // the team lives switch: none, off or on
        int bag;
        bool offer; // the lives pack's condition
    } cases[] = {
        {.energy = 5, .team = true, .bag = 0, .offer = false},
        {.energy = 5, .team = true, .bag = 2, .offer = true},
        {.energy = 5, .team = std::nullopt, .bag = 0, .offer = false},
        {.energy = 3, .team = true, .bag = 0, .offer = false},
        {.energy = 0, .team = true, .bag = 0, .offer = true},
        {.energy = 0, .team = false, .bag = 2, .offer = true},
    };
    // One pack is on sale in every case, so whether the offer appears depends on the condition and
    // the lives alone.
    Screens().lifePackRows = [] { return std::vector<LifePackRow>{{1, 501, 40, 1}}; };
    SellPacks({{1001, 300}});
    // Reduces a rectangle to left, bottom, right and top, taken from the opposite corners 0 and 2.
    const auto box = [](Platform::SceneObject* o)
    {
        const auto corners = o->GetComponent<Platform::RectTransform>()->WorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Boxes overlap when they reach into each other by more than half a unit on both axes, so
    // touching edges pass. With one box from 0 to 10 and the next from 10 to 20, the test 10 < 9.5
    // fails and they count as clear.
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b)
    { return a[0] < b[2] - 0.5f && b[0] < a[2] - 0.5f && a[1] < b[3] - 0.5f && b[1] < a[3] - 0.5f; };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.energy << " lives, bag " << c.bag);
        seams.energy = c.energy;
        // The case's values are copied into the lambdas because the services keep them after the
        // case table is gone, and the panels are still closed in TearDown after that.
        Screens().teamLivesSwitch = [team = c.team] { return team; };
        Screens().lifeBagCount = [bag = c.bag] { return bag; };
        Screens().checkTableCondition = [offer = c.offer](int id) { return offer && id == 37; };
        BalanceFailPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(panel->GetView());
        ASSERT_NE(v, nullptr);
        // The condition alone is not enough: the second case meets it with five lives and must
        // show no offer.
        EXPECT_EQ(Shown(v->LifeGift), c.offer && c.energy == 0);
        panel->EnergyClick();
        // The press is made in every case, but only five lives, the full cap, may answer with the
        // note.
        ASSERT_EQ(Shown(v->Tips), c.energy == 5);
        // Measured even where the note is hidden, so its place in the card is checked in every
        // case.
        const auto tips = box(v->Tips->Object());
        const auto card = box(v->UIObj->Find("Panel/_MainFrame/ContentIma"));
        EXPECT_TRUE(tips[0] >= card[0] && tips[1] >= card[1] && tips[2] <= card[2] && tips[3] <= card[3]);
        // the offer and the bag's note, shown or not, and whatever else this state shows
        EXPECT_FALSE(overlap(tips, box(v->LifeGift->Object())));
        EXPECT_FALSE(overlap(tips, box(v->UIObj->Find("Panel/_MainFrame/_LifeBag/_NoFreeLifes/Why"))));
        for (const char* other : {"_Info", "_TargetContent/_Icon", "GameObject", "_RefillBtn", "_LifeBag/_RefillBtn1",
                                  "_LifeBag/_NoFreeLifes", "_LifeBag/_HasFreeLifes"})
        {
            Platform::SceneObject* o = v->UIObj->Find(std::string("Panel/_MainFrame/") + other);
            ASSERT_NE(o, nullptr) << other;
            // These parts matter only when they are on screen together with the note, unlike the
            // offer and the bag's note above, which are compared whether shown or not.
            if (Shown(v->Tips) && o->ActiveInHierarchy()) EXPECT_FALSE(overlap(tips, box(o))) << other;
        }
        // A life spent while the note shows: the countdown's caption takes its line back.
        seams.energy = c.energy == 5 ? 4 : c.energy;
        // The lives must be lowered before the event goes out, since FireNow runs the handlers at
        // once and the check follows without a pump. For the full cases this is the step from 5 to
        // 4.
        Root().Event().FireNow(nullptr, ChangeEnergyEventArgs::Create(std::nullopt, c.energy));
        EXPECT_FALSE(Shown(v->Tips) && Shown(v->Info));
        UI().CloseUI(UIName::BalanceFailPanel);
        Pump();
    }
}

TEST_F(BalanceFailPanelPresenterTest, TheRefillReportsItsResultFromTheAnswer)
{
    struct Case
    {
        int energy;
        int64_t coins;
        int answer; // 0 success, another value the failure code, -2 no request
        std::vector<std::string> expected;
    } cases[] = {
        {.energy = 5, .coins = 5000, .answer = -2, .expected = {"openLife -1"}},
        {.energy = 2, .coins = 899, .answer = -2, .expected = {"openLife -1", "buyLife 0", "shop"}},
        {.energy = 2, .coins = 900, .answer = 0, .expected = {"openLife -1", "buy", "buyLife 1", "energy 2"}},
        {.energy = 2, .coins = 900, .answer = 20112, .expected = {"openLife -1", "buy", "buyLife 0", "error 20112"}},
    };
    for (const Case& c : cases)
    {
        // Cleared before the panel opens, so the comparison covers the whole case from opening to
        // answer and nothing from the one before.
        log.clear();
        seams.energy = c.energy;
        coins = c.coins;
        BalanceFailPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        panel->EnergyClick();
        // In the cases without a request no callback has been stored yet, and calling an empty
        // std::function throws.
        if (c.answer != -2)
        {
            EXPECT_FALSE(UI().IsOpenView(UIName::BalanceFailPanel)) << "the panel closes with the request";
            // The answer comes after the panel has closed, so reporting it cannot depend on an
            // open panel. Success must add "buyLife 1" and "energy 2", while 20112 must add
            // "buyLife 0" and that error code.
            if (c.answer == 0)
                refillOk();
            else
                refillFailed(c.answer);
        }
        EXPECT_EQ(log, c.expected) << c.energy << " " << c.coins;
        // After a buy the panel is already closed, so the layer is cleared as a whole instead of
        // closing the panel by name.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
    }
}

TEST_F(BalanceFailPanelPresenterTest, ALivesPackCountsOnlyItsOwnResultAndWaitsForTheConfirmation)
{
    seams.energy = 0;
    Screens().teamLivesSwitch = [] { return std::optional<bool>(false); };
    Screens().checkTableCondition = [](int id) { return id == 37; };
    // The second row has the lower order, but its shop 502 counts as bought, so the offer falls to
    // the row with shop 501. Its purchase id is therefore 1501.
    Screens().lifePackRows = [] { return std::vector<LifePackRow>{{1, 501, 40, 2}, {2, 502, 70, 1}}; };
    Screens().isShopBought = [](int shopId) { return shopId == 502; };
    SellPacks({{1001, 300}, {3004, 2}});
    bool accepted = false;
    // The answer is read by reference, so one hook can refuse the first press and accept the later
    // ones. Each request is logged before the answer, refused or not.
    Screens().sendBuyRequestById = [this, &accepted](int id, int shopId)
    {
        log.push_back("pay " + std::to_string(id) + " " + std::to_string(shopId));
        return accepted;
    };
    BalanceFailPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(panel->GetView());
    ASSERT_TRUE(panel->PackOffered());
    EXPECT_TRUE(Shown(v->LifeGift));
    // Reward 1001 feeds the gold figure and reward 3004 the item count, so the two have to be told
    // apart by their ids.
    EXPECT_EQ(v->LifeGift->GoldNum->Text(), "300");
    EXPECT_EQ(v->LifeGift->ItemNum->Text(), "X2");
    EXPECT_EQ(v->LifeGift->BuyBtn->TextInfo->Text(), "$1.99");

    panel->ClickBuyLiftGift(); // refused: no network
    EXPECT_FALSE(panel->Purchase().buying());
    accepted = true;
    panel->ClickBuyLiftGift();
    // The request just accepted is still pending, so this press must send nothing. Of the three
    // presses so far, two reach the store.
    panel->ClickBuyLiftGift();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pay 1501 501"), 2) << "the refused press, then one more";

    // The store fails: the message box, and the button is live again.
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(1501, PayResult::Failed));
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
    EXPECT_FALSE(panel->Purchase().buying());
    UI().CloseUI(UIName::CommonPopWindow);
    Pump();

    // The failed purchase has ended, so this press starts a new one that the following results are
    // matched against.
    panel->ClickBuyLiftGift();
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(777, PayResult::Success));
    EXPECT_FALSE(UI().IsOpenView(UIName::BuyGoldConfirmPanl)) << "another purchase's result";
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(1501, PayResult::Success));
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::BuyGoldConfirmPanl));
    // The new lives are in place before the confirmation closes, because that close is what asks
    // for the energy and redraws the panel. With five lives the offer must then disappear.
    seams.energy = 5;
    Root().Event().FireNow(nullptr, UGUICloseEventArgs::Create(UIName::CommonTips));
    EXPECT_FALSE(Logged("energy -1")) << "another panel closing first";
    Root().Event().FireNow(nullptr, UGUICloseEventArgs::Create(UIName::BuyGoldConfirmPanl));
    EXPECT_TRUE(Logged("energy -1"));
    EXPECT_EQ(v->Num->Text(), "5");
    EXPECT_FALSE(Shown(v->LifeGift));
    EXPECT_FALSE(panel->Purchase().buying());
}

} // namespace
} // namespace Orvik::Level
