/*
 * Opens the real start panel over fake seams and checks its difficulty look, timed multiplier,
 * booster slots and the life of a start request. Server calls are not answered by themselves: the
 * send hook stores both callbacks, and a test fires them when it wants. Opening, closing and scene
 * work finish over pumps, so checks on the view come after pumping. The chosen boosters live in
 * PropsDic, shared by the slots and the start flow.
 */
#include "level/panels/start/GameStartPanelPresenter.h"

#include "level/LevelEvents.h"
#include "level/panels/LevelScreenFixture.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/panels/start/Booster.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIUtils.h"

namespace Orvik::Level
{
namespace
{

class GameStartPanelPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        seams.limits = PanelTest::NineLimits();
        // High enough to unlock the plane slot too, so tests that need locks lower it.
        seams.topLevel = 20;
        Screens().levelDifficulty = [this] { return difficulty; };
        Screens().openBalanceFail = [this] { log.push_back("no lives"); };
        // Only records the request; the test calls answer for the result and pendingSuccess for
        // the step after it, in the order it needs.
        Screens().sendEnterGame = [this](bool change, std::function<void()> success, PanelPress::Done done)
        {
            log.push_back(change ? "begin (town)" : "begin (level)");
            pendingSuccess = std::move(success);
            answer = std::move(done);
        };
        Screens().refreshMatchGame = [this] { log.push_back("restart"); };
        Screens().loadingToTown = [this] { log.push_back("town"); };
        Screens().openBuyPropPanel = [this](int id) { log.push_back("buy " + std::to_string(id)); };
        Screens().levelTargets = [] { return std::vector<std::pair<int, int>>{{0, 20}, {2, 15}}; };
    }
    void TearDown() override
    {
        // Panels left open by a test are closed and pumped out while the fixture they use is still
        // up.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    GameStartPanelPresenter* OpenPanel()
    {
        Open(UIName::GameStartPanel, UIConfig::UILayer::Panel, {}, 20);
        // The presenter is fetched only after three pumps, giving the opening time to run.
        for (int i = 0; i < 3; ++i)
            Pump();
        return UI().GetUIPresenter<GameStartPanelPresenter>(UIName::GameStartPanel);
    }
    GameMain::UGUI::GameStartPanel* View(GameStartPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::GameStartPanel*>(p->GetView());
    }
    // FireNow runs the handlers before it returns, so a test can check the result on the next
    // line.
    void Publish(Platform::EventArgsPtr e) { Root().Event().FireNow(nullptr, std::move(e)); }

    // No value stands for an unknown difficulty; the panel then looks as it does for 0.
    std::optional<int> difficulty = 0;
    std::function<void()> pendingSuccess;
    PanelPress::Done answer;
};

// Exactly one tip shows per case. Without a buff the multiplier is X1, X3 or X5 for difficulty 0,
// 1 or 2, and the card appears only above X1.
TEST_F(GameStartPanelPresenterTest, DifficultyDressesTheTipsAndTheMultiplier)
{
    struct Case
    {
        std::optional<int> difficulty;
        int tipShown;
        const char* mag;
        bool spine;
    } cases[] = {{.difficulty = 0, .tipShown = 0, .mag = "X1", .spine = false},
                 {.difficulty = 1, .tipShown = 1, .mag = "X3", .spine = true},
                 {.difficulty = 2, .tipShown = 2, .mag = "X5", .spine = true},
                 {.difficulty = std::nullopt, .tipShown = 0, .mag = "X1", .spine = false}};
    for (const Case& c : cases)
    {
        difficulty = c.difficulty;
        GameStartPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = View(panel);
        EXPECT_EQ(Shown(v->TipTxt0), c.tipShown == 0);
        EXPECT_EQ(Shown(v->TipTxt1), c.tipShown == 1);
        EXPECT_EQ(Shown(v->TipTxt2), c.tipShown == 2);
        EXPECT_EQ(v->magTxt->Text(), c.mag);
        EXPECT_EQ(Shown(v->DoubleSpine), c.spine);
        EXPECT_EQ(panel->BoosterList().size(), 4u);
        // One child for each pair that levelTargets returns.
        EXPECT_EQ(v->TargetContent->Object()->ChildCount(), 2);
        // Closed and pumped so that the next case opens a panel that reads the new difficulty.
        UI().CloseUI(UIName::GameStartPanel);
        Pump();
    }
}

// A hard level's multiplier card is drawn on the panel's frame, not floating beside it.
TEST_F(GameStartPanelPresenterTest, TheMultiplierCardLiesOnThePanel)
{
    difficulty = 1;
    GameStartPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    ASSERT_TRUE(Shown(v->DoubleSpine));
    // The drawn panel: its title bar over its main frame.
    Platform::SceneObject* top = v->UIObj->FindDeep("_TopFrame");
    Platform::SceneObject* main = v->UIObj->FindDeep("_MainFrame");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(main, nullptr);
    // Corner 0 holds the smallest x and y and corner 2 the largest, so two corners are enough to
    // test that one box lies inside another.
    const auto upper = top->GetComponent<Platform::RectTransform>()->WorldCorners();
    const auto lower = main->GetComponent<Platform::RectTransform>()->WorldCorners();
    // The allowed area runs from the main frame's bottom edge to the title bar's top edge, and is
    // as wide as the title bar.
    for (Platform::SceneObject* part : {v->DoubleSpine->Object()->Find("bg"), v->Reward->Object(), v->Gold->Object()})
    {
        ASSERT_NE(part, nullptr);
        const auto box = part->GetComponent<Platform::RectTransform>()->WorldCorners();
        EXPECT_GE(box[0].x, upper[0].x) << part->Name();
        EXPECT_GE(box[0].y, lower[0].y) << part->Name();
        EXPECT_LE(box[2].x, upper[2].x) << part->Name();
        EXPECT_LE(box[2].y, upper[2].y) << part->Name();
    }
}

TEST_F(GameStartPanelPresenterTest, TheMultiplierBuffShowsItsClockUntilItsWindowEnds)
{
    difficulty = 2;
    // The window is start and end in milliseconds. It ends 90,000 ms from now, hence the 90
    // seconds on the clock, and it doubles X5 to X10.
    seams.buffs[2005] = {now - 1000, now + 90'000};
    GameStartPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    EXPECT_EQ(v->magTxt->Text(), "X10");
    EXPECT_TRUE(Shown(v->TimeClock));
    EXPECT_EQ(panel->Strip().bone, "3");
    EXPECT_EQ(v->DoubleCountTime->Text(), UIUtils::CountdownRule(90));
    // One second past the end. SetDoubleTime is called by hand to refresh the strip, which falls
    // back to X5 and drops to y 120.
    now += 91'000;
    panel->SetDoubleTime();
    EXPECT_EQ(v->magTxt->Text(), "X5");
    EXPECT_FALSE(Shown(v->TimeClock));
    EXPECT_FLOAT_EQ(v->DoubleSpine->Object()->LocalPosition().y, 120);
}

TEST_F(GameStartPanelPresenterTest, SlotsSelectIntoThePreLevelChoiceAndAnEmptyOneOpensTheBuyPanel)
{
    // Pairs of item id and owned count: a few, none and a two-digit number, one for each way a
    // slot can show its count.
    seams.items = {{3001, 3}, {3002, 0}, {3003, 12}};
    GameStartPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto& slots = panel->BoosterList();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->numTxt1->Text(), "3");
    // A count of 3 uses numbg1, while 12 uses numbg.
    EXPECT_TRUE(Shown(slots[0]->numbg1));
    EXPECT_TRUE(Shown(slots[2]->numbg));
    // The plane follows row 8 (level 12): open at level 20, none owned, no video: the plus sign.
    EXPECT_FALSE(Shown(slots[3]->LockBg));
    EXPECT_TRUE(Shown(slots[3]->Add));
    // Tapping the content adds the item to the choice, and tapping the selected mark takes it out
    // again.
    slots[0]->ClickContent();
    EXPECT_EQ(seams.PropsDic.count(3001), 1u);
    slots[0]->ClickSelected();
    EXPECT_EQ(seams.PropsDic.count(3001), 0u);
    // With none owned, the tap asks for the buy panel and leaves the choice alone.
    slots[1]->ClickContent();
    EXPECT_TRUE(Logged("buy 3002"));
    EXPECT_EQ(seams.PropsDic.count(3002), 0u);
    // Bought from the buy panel: the slot selects it.
    seams.items[3002] = 1;
    // The stock is raised before the event, so the slot that handles it already owns one to
    // select.
    Publish(BuySuccessSelectEventArgs::Create(3002));
    EXPECT_EQ(seams.PropsDic.count(3002), 1u);
    EXPECT_TRUE(Shown(slots[1]->SelectBg));
}

TEST_F(GameStartPanelPresenterTest, SlotsBelowTheirLevelAreLockedAndIgnoreTaps)
{
    seams.topLevel = 6;
    // Slot 1 is owned but locked at level 6, so its ignored tap shows that the lock wins over the
    // stock.
    seams.items = {{3001, 1}, {3002, 1}};
    GameStartPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto& slots = panel->BoosterList();
    ASSERT_EQ(slots.size(), 4u);
    const bool locked[] = {false, true, true, true};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Shown(slots[i]->LockBg), locked[i]) << i;
        EXPECT_EQ(Shown(slots[i]->icon), !locked[i]) << i;
    }
    slots[1]->ClickContent();
    EXPECT_TRUE(seams.PropsDic.empty());
}

TEST_F(GameStartPanelPresenterTest, PlaySendsOnceClosesOnSuccessAndTheCloseButtonEmptiesTheChoice)
{
    GameStartPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->StartLevel();
    // Ignored, because the first request has no answer yet.
    panel->StartLevel();
    EXPECT_EQ(log, std::vector<std::string>{"begin (town)"});
    // The failed answer frees the Play button; the event that follows must not close the panel.
    answer(false, 5);
    GameViewBoardEvents::FireStartLevel(false);
    EXPECT_TRUE(UI().IsOpenView(UIName::GameStartPanel)) << "a failed start leaves the panel open";
    panel->StartLevel();
    EXPECT_EQ(log.size(), 2u) << "Play is live again after a failure";

    answer(true, 0);
    pendingSuccess();
    EXPECT_FALSE(Logged("restart")) << "from the town the scene change starts the level";
    // This event, not the success callback, closes the panel when starting from the town.
    GameViewBoardEvents::FireStartLevel(true);
    Pump();
    EXPECT_FALSE(UI().IsOpenView(UIName::GameStartPanel));
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);

    seams.energy = 0;
    log.clear();
    panel->StartLevel();
    EXPECT_EQ(log, std::vector<std::string>{"no lives"});
    seams.energy = 5;

    // An answer that comes after the panel closed is dropped.
    panel->StartLevel();
    UI().CloseUI(UIName::GameStartPanel);
    Pump();
    // The panel that sent this request is gone; the next OpenPanel must still give a working one.
    answer(true, 0);
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);

    seams.PropsDic[3001] = 1;
    // Inside a level, closing the panel also leaves for the town and clears the booster picked
    // above.
    seams.enterGame = true;
    panel->ClosePanel();
    Pump();
    EXPECT_FALSE(UI().IsOpenView(UIName::GameStartPanel));
    EXPECT_TRUE(Logged("town"));
    EXPECT_TRUE(seams.PropsDic.empty());
}

} // namespace
} // namespace Orvik::Level
