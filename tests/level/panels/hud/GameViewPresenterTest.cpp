/*
 * Runs the level HUD as a whole against a real board and checks what the player sees and what the
 * board is told. A case opens the HUD with a pointer to the board, then drives it by events fired
 * at once or by calling its click handlers. Changes go both ways: events make the HUD read the
 * board again, and the HUD writes the armed booster, the drawer flag and the bonus total back to
 * it. The scene camera and the guided-use flag are static, so they are put back after use. Board,
 * seams and slots come from the fixtures.
 */
#include "level/panels/hud/GameViewPresenter.h"

#include "frame/guide/GuideEvents.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelScreenFixture.h"
#include "level/panels/hud/GamePropItem.h"
#include "level/panels/hud/GameViewGoals.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/level/LevelDetailDefinition.h"
#include "match/session/SessionEvents.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/EventComponent.h"
#include "support/LogCapture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/TransformationUtil.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Level
{
namespace
{
using Constant::LevelTargetType;

class GameViewPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        board = std::make_unique<Match::BoardContext>(level);
        board->NumStep = 12;
        board->GetTargets().Set(LevelTargetType::BaseRed, 5);
        board->GetTargets().Set(LevelTargetType::BaseBlue, 3);
        // One count for each badge form: 2 and 1 are shown as they are, 0 gives the plus sign, and
        // 150 is cut to 99+.
        seams.items = {{3004, 2}, {3005, 0}, {3006, 150}, {3007, 1}};
        seams.topLevel = 50;
        Screens().openBuyPropPanel = [this](int id) { log.push_back("buy " + std::to_string(id)); };
        Screens().openQuitLevelPanel = [this] { log.push_back("quit"); };
        // Of the four flags only the first is logged, as the word quit after the action.
        Screens().trackLevelSetting = [this](const std::string& action, bool clickQuit, bool, bool, bool)
        { log.push_back(action + (clickQuit ? " quit" : "")); };
    }
    void TearDown() override
    {
        // The HUD was opened with a raw pointer to the board, so the screens are closed, and the
        // close is pumped through, before the board is destroyed.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        UI().CloseAllUI(UIConfig::UILayer::UI);
        Pump();
        board.reset();
        // A static flag: left set, it would make the next case start inside a guided use.
        Match::BoardContext::IsGuideUseProp = false;
        LevelScreenFixture::TearDown();
    }
    GameViewPresenter* OpenHud()
    {
        Open(UIName::GameView, UIConfig::UILayer::UI, {}, board.get());
        // The HUD is handed out only after a few pumps, so that opening it has run its course
        // before a case looks at the view.
        for (int i = 0; i < 4; ++i)
            Pump();
        return UI().GetUIPresenter<GameViewPresenter>(UIName::GameView);
    }
    GameMain::UGUI::GameView* View(GameViewPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::GameView*>(p->GetView());
    }
    // FireNow runs the handlers before it returns, so a case can check the result on the next line
    // without a Pump.
    void Publish(Platform::EventArgsPtr e) { Root().Event().FireNow(nullptr, std::move(e)); }

    LevelDetailDefinition level;
    std::unique_ptr<Match::BoardContext> board;
};

TEST_F(GameViewPresenterTest, ShowsMovesGoalsAndLowersAGoalToItsCheckMarkOnce)
{
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(View(hud)->MovesNum->Text(), "12");
    // Writing to the board does not change the text by itself; the HUD reads the step count again
    // when the event arrives.
    board->NumStep = 11;
    Publish(UpdateStepEventArgs::Create());
    EXPECT_EQ(View(hud)->MovesNum->Text(), "11");
    ASSERT_NE(hud->Goal(LevelTargetType::BaseRed), nullptr);
    // The counts add up from the red goal of 5: less 2 is 3, less 4 is -1, less 1 is -2. The check
    // mark comes with the step below zero and stays for the one after.
    struct Step
    {
        int count;
        const char* shown;
        bool check;
    } steps[] = {{.count = 2, .shown = "3", .check = false},
                 {.count = 4, .shown = "-1", .check = true},
                 {.count = 1, .shown = "-2", .check = true}};
    for (const Step& s : steps)
    {
        Publish(UpdateTargetsEventArgs::Create(nullptr, s.count, LevelTargetType::BaseRed));
        const GoalCell* cell = hud->Goal(LevelTargetType::BaseRed);
        EXPECT_EQ(cell->num, s.shown) << s.count;
        EXPECT_EQ(cell->checkShown, s.check) << s.count;
    }
    EXPECT_EQ(hud->Goal(LevelTargetType::BaseBlue)->num, "3");
    // The grid places the two cells side by side; pieces fly to where each icon is, in the
    // scene's units: the scene camera sees the point in the HUD's top bar.
    auto* scene = Engine().CreateObject("Main")->AddComponent<Platform::Camera>();
    scene->Object()->SetTag("MainCamera");
    // Ten units in front of the plane z = 0, so that points on that plane can be projected to the
    // screen below.
    scene->Object()->SetPosition({0, 0, -10});
    Orvik::TransformationUtil::SetScenceCamera(scene);
    // The frame lets the grid place its cells; the event and the reading of the positions follow
    // only then, as an earlier reading could find both icons in one spot.
    Engine().RunFrames(1);
    Publish(UpdateStepEventArgs::Create());
    const auto red = GameViewPresenter::GetTargetPos(LevelTargetType::BaseRed);
    const auto blue = GameViewPresenter::GetTargetPos(LevelTargetType::BaseBlue);
    EXPECT_NE(red[0], blue[0]);
    EXPECT_EQ(red[2], 10);
    // The stored z of 10 is replaced by 0, and x and y are projected back to pixels, which can
    // then be compared with the screen size.
    const Platform::Vector3 onScreen = scene->WorldToScreenPoint({red[0], red[1], 0});
    const Platform::Vector2Int size = Engine().ScreenSize();
    EXPECT_GT(onScreen.x, 0);
    EXPECT_LT(onScreen.x, size.x);
    EXPECT_GT(onScreen.y, size.y * 0.75f) << "in the top bar (screen points count from the bottom)";
    EXPECT_LT(onScreen.y, size.y);
    // The camera belongs to this case's world, so the static pointer to it is cleared before that
    // world ends.
    Orvik::TransformationUtil::SetScenceCamera(nullptr);
    // The goal icons are where collected pieces fly until the HUD closes.
    UI().CloseUI(UIName::GameView);
    Pump();
    // Closing the HUD clears the positions, so a piece that asks later gets zeros and not the
    // place of an icon that is gone.
    const auto zero = GameViewPresenter::GetTargetPos(LevelTargetType::BaseRed);
    EXPECT_EQ(zero[0], 0);
    EXPECT_EQ(zero[2], 0);
}

TEST_F(GameViewPresenterTest, AtTheWinTheBarsLeaveTheScreen)
{
    auto* scene = Engine().CreateObject("Main")->AddComponent<Platform::Camera>();
    scene->Object()->SetTag("MainCamera");
    scene->Object()->SetPosition({0, 0, -10});
    Orvik::TransformationUtil::SetScenceCamera(scene);
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    GameMain::UGUI::GameView* view = View(hud);
    ASSERT_NE(view, nullptr);
    hud->PlayPassLevelAnimation();
    // Screen points count from the bottom; the bars' centres go past the top and bottom edges,
    // sliding there over a second.
    const Platform::Vector2Int size = Engine().ScreenSize();
    // Converts a bar's place in the UI to the scene and from there to pixels, so both bars are
    // measured on one scale.
    const auto screenY = [&](Platform::SceneObject* bar)
    { return scene->WorldToScreenPoint(Orvik::TransformationUtil::CalTargetPos(*bar)).y; };
    // Straight after the call both centres are still on the screen, which shows that the bars
    // slide and do not jump.
    EXPECT_LT(screenY(view->TopUI->Object()), size.y);
    EXPECT_GT(screenY(view->BottomUI->Object()), 0);
    // The frames have to outlast the slide of one second, or the bars would be measured on their
    // way.
    Engine().RunFrames(70);
    EXPECT_GT(screenY(view->TopUI->Object()), size.y);
    EXPECT_LT(screenY(view->BottomUI->Object()), 0);
    Orvik::TransformationUtil::SetScenceCamera(nullptr);
}

TEST_F(GameViewPresenterTest, BoosterButtonsShowCountsAndATapArmsOpensTheBuyPanelOrIsRefused)
{
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // An empty badge means that the text is not compared; for such a button the plus sign has to
    // be visible, and for the others hidden.
    struct Case
    {
        int id;
        PropButtonState state;
        const char* badge;
    } cases[] = {{.id = 3004, .state = PropButtonState::Owned, .badge = "2"},
                 {.id = 3005, .state = PropButtonState::NoneLeft, .badge = ""},
                 {.id = 3006, .state = PropButtonState::Owned, .badge = "99+"},
                 {.id = 3007, .state = PropButtonState::Owned, .badge = "1"}};
    for (const Case& c : cases)
    {
        GamePropItem* button = hud->PropButton(c.id);
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->C2selectedIndex, c.state) << c.id;
        if (*c.badge) EXPECT_EQ(button->PropNum->Text(), c.badge) << c.id;
        EXPECT_EQ(Shown(button->Add), c.state == PropButtonState::NoneLeft) << c.id;
    }
    // None of 3005 is left, so the tap asks for the purchase panel, arms nothing and opens no
    // mask.
    hud->PropButton(3005)->OnClick();
    EXPECT_TRUE(Logged("buy 3005"));
    EXPECT_FALSE(UI().IsOpenView(UIName::PropMaskPanel));

    bool idle = false;
    // The slot reads the local variable at each tap, so the same button can be tried first with a
    // busy board and then with an idle one.
    Screens().boardIdle = [&idle] { return idle; };
    hud->PropButton(3004)->OnClick();
    EXPECT_EQ(board->UsePropId, Constant::PropType::None) << "the board is busy";
    idle = true;
    hud->PropButton(3004)->OnClick();
    Settle();
    EXPECT_EQ(board->UsePropId, Constant::PropType::Hammer);
    EXPECT_TRUE(UI().IsOpenView(UIName::PropMaskPanel));

    // A booster bought from the buy panel arms its button at once.
    UI().CloseUI(UIName::PropMaskPanel);
    Pump();
    // The hammer from the tap before is cleared, so that the booster found armed below can only
    // come from the purchase event.
    board->UsePropId = Constant::PropType::None;
    // The event carries only the id, so the new count has to be in the seams before it is fired;
    // the badge then reads 1.
    seams.items[3005] = 1;
    Publish(BuySuccessSelectEventArgs::Create(3005));
    Pump();
    Settle();
    EXPECT_EQ(board->UsePropId, Constant::PropType::Row);
    EXPECT_EQ(hud->PropButton(3005)->PropNum->Text(), "1");
}

TEST_F(GameViewPresenterTest, TheDrawerStaysShutDuringATutorialAndTheQuitRunsInsideItsClose)
{
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    bool guide = true;
    // While the slot reports a running guide the click is ignored and not tracked either: the log
    // below starts with the later, successful opening.
    Screens().guideRunning = [&guide] { return guide; };
    hud->SettingBtnClick();
    EXPECT_FALSE(hud->isShowSetting());
    guide = false;
    hud->SettingBtnClick();
    EXPECT_TRUE(hud->isShowSetting());
    // The board carries its own copy of the drawer state, which has to change together with the
    // HUD on opening and on closing.
    EXPECT_TRUE(board->GameSettingVisible);
    // With the drawer open a booster event opens no overlay.
    Publish(UsePropEventArgs::Create(Constant::PropType::Hammer));
    EXPECT_FALSE(UI().IsOpenView(UIName::PropMaskPanel));
    hud->QuitBtnClick();
    EXPECT_FALSE(hud->isShowSetting());
    EXPECT_FALSE(board->GameSettingVisible);
    // The order matters: the quit panel is asked for after the opening was tracked and before the
    // closing is, and the closing carries the quit mark.
    const std::vector<std::string> expected = {"openLevelSetting", "quit", "closeLevelSetting quit"};
    EXPECT_EQ(log, expected);
}

TEST_F(GameViewPresenterTest, BonusCoinsCountEveryCoinAndASkipSettlesTheTotal)
{
    board->Difficulty = 1;
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Publish(PlayBonusAnimationEventArgs::Create());
    EXPECT_TRUE(hud->isGameOver());
    // Difficulty 1 starts the total at its base of 100 before any coin flies.
    EXPECT_EQ(board->BonusRewardCoinNum, 100);
    hud->SettingBtnClick();
    EXPECT_FALSE(hud->isShowSetting()) << "the drawer stays shut after the celebration began";
    int arrived = 0;
    // The two events bring 5 and 2 coins, so the total goes from 100 to 107. The callback runs
    // once for an event and not once for a coin, and it has run by the time Publish returns,
    // although no frame passes.
    Publish(CoinFlyToObjEventArgs::Create(13, 5, [&arrived] { ++arrived; }));
    Publish(CoinFlyToObjEventArgs::Create(20, 2, [&arrived] { ++arrived; }));
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(board->BonusRewardCoinNum, 107);
    EXPECT_EQ(View(hud)->tarCoinNum->Text(), "107");
    Publish(SkipBonusAnimationEventArgs::Create());
    // A second skip must leave everything as the first one left it: no moves, and a total of 107.
    Publish(SkipBonusAnimationEventArgs::Create());
    EXPECT_EQ(board->NumStep, 0);
    EXPECT_EQ(board->BonusRewardCoinNum, 107);
    EXPECT_EQ(View(hud)->MovesNum->Text(), "0");
}

// A tap skips the show: the board counts the coins of the moves and specials left into its
// total first, and the skip shows that total; it never falls back to the coins landed so far.
TEST_F(GameViewPresenterTest, ASkipPaysWhatTheBoardCountedForTheShowLeft)
{
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Publish(PlayBonusAnimationEventArgs::Create());
    EXPECT_EQ(board->BonusRewardCoinNum, 10);
    // No coin has landed, so the HUD's own count is still the base of 10. The skip has to take the
    // 300 from the board; writing 10 back would lose the 290.
    board->BonusRewardCoinNum += 290; // the bonus period's count of the skipped show
    Publish(SkipBonusAnimationEventArgs::Create());
    EXPECT_EQ(board->BonusRewardCoinNum, 300);
    EXPECT_EQ(View(hud)->tarCoinNum->Text(), "300");
}

TEST_F(GameViewPresenterTest, AGuidedBoosterHidesItsBadgeAndOnlyReportsTheTap)
{
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    std::vector<int> reported;
    Screens().guideItemRealUse = [&reported](int id) { reported.push_back(id); };
    // The badge is hidden although 150 of item 3006 are owned.
    hud->GuidePropStart(3006);
    EXPECT_FALSE(Shown(hud->PropButton(3006)->PropNumBg));
    // In a guided use the tap goes to the guide's slot and arms nothing, which the two checks
    // below hold apart.
    hud->PropButton(3006)->OnClick();
    EXPECT_EQ(reported, std::vector<int>{3006});
    EXPECT_EQ(board->UsePropId, Constant::PropType::None);
    // This is the step that really arms the booster, here 3007, and it opens the mask as an
    // ordinary tap would.
    hud->GuidePropUse(3007);
    Settle();
    EXPECT_EQ(board->UsePropId, Constant::PropType::Refresh);
    EXPECT_TRUE(UI().IsOpenView(UIName::PropMaskPanel));
}

TEST_F(GameViewPresenterTest, TheGuideEventsDriveAGuidedBoosterFromStartToCompletion)
{
    // Ids 3005 to 3007 name their own button; any other id guides the first one.
    const std::pair<int, int> cases[] = {{3005, 3005}, {3006, 3006}, {3007, 3007}, {3004, 3004}, {42, 3004}};
    for (const auto& [guided, button] : cases)
    {
        GameViewPresenter* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        // Cleared first, so that a true flag afterwards can only come from the event.
        Match::BoardContext::IsGuideUseProp = false;
        Publish(GuideItemUseEventArgs::Create(guided));
        EXPECT_TRUE(Match::BoardContext::IsGuideUseProp) << guided;
        EXPECT_FALSE(Shown(hud->PropButton(button)->PropNumBg)) << guided;
        EXPECT_FALSE(Shown(hud->PropButton(button)->Add)) << guided;
        UI().CloseUI(UIName::GameView);
        // The close has to finish before the flag is read, since closing the HUD is what ends a
        // guided use that was not completed.
        Settle();
        EXPECT_FALSE(Match::BoardContext::IsGuideUseProp) << "a closed HUD leaves no guided use behind";
    }

    // Without a slot the tap is answered on the bus, and the HUD arms the booster.
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Publish(GuideItemUseEventArgs::Create(3006));
    // With no slot set for the guide, the tap puts its answer on the event bus. That answer is
    // queued, unlike the events these cases fire themselves, so the booster is armed only after
    // the Pump.
    hud->PropButton(3006)->OnClick();
    EXPECT_EQ(board->UsePropId, Constant::PropType::None) << "the answer is queued";
    Pump();
    Settle();
    EXPECT_EQ(static_cast<int>(board->UsePropId), 3006);
    Publish(UsePropCompleteEventArgs::Create(static_cast<Constant::PropType>(3006)));
    EXPECT_FALSE(Match::BoardContext::IsGuideUseProp) << "the booster's completion ends the guided use";
}

TEST_F(GameViewPresenterTest, APreviewWithoutABoardOpensEmpty)
{
    // A string is passed where a board pointer is expected. The HUD then has no board and shows 0
    // moves.
    Open(UIName::GameView, UIConfig::UILayer::UI, {}, std::string("sample"));
    GameViewPresenter* hud = UI().GetUIPresenter<GameViewPresenter>(UIName::GameView);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(View(hud)->MovesNum->Text(), "0");
    // With no board there is no goal cell to lower and no total to write, so these three events
    // have to pass without touching either.
    Publish(UpdateTargetsEventArgs::Create(nullptr, -1, LevelTargetType::BaseRed));
    Publish(PlayBonusAnimationEventArgs::Create());
    Publish(SkipBonusAnimationEventArgs::Create());
    EXPECT_EQ(hud->Goal(LevelTargetType::BaseRed), nullptr);
}

// The waiter stands in the head anchor wearing the level's difficulty as its skin.
TEST_F(GameViewPresenterTest, TheWaiterStandsInTheHeadAnchorInTheDifficultysSkin)
{
    // The waiter is made from a template found through the manifest, so the content has to be
    // listed before the HUD opens.
    ASSERT_TRUE(Engine().Manifest().LoadFromRoots({ORVIK_CONTENT_DIR}));
    for (int difficulty : {0, 1, 2})
    {
        board->Difficulty = difficulty;
        GameViewPresenter* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        Platform::SceneObject* head = hud->HeadObject();
        ASSERT_NE(head, nullptr) << difficulty;
        EXPECT_EQ(head->Name(), "Waiter");
        EXPECT_EQ(head->Parent(), View(hud)->HeadView->Object());
        // The HUD is opened three times over the loop, so a waiter left behind by an earlier
        // opening would raise this count.
        EXPECT_EQ(View(hud)->HeadView->Object()->ChildCount(), 1) << "one waiter however often the HUD opens";
        EXPECT_EQ(head->Layer(), 5);
        EXPECT_FLOAT_EQ(head->LocalScale().x, 0.85f);
        EXPECT_FLOAT_EQ(head->LocalScale().y, 0.85f);
        EXPECT_FLOAT_EQ(head->LocalPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(head->LocalPosition().y, 0.0f);
        auto* skeleton = head->GetComponent<Platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        // The skin name is the difficulty as text: "0", "1" or "2".
        EXPECT_EQ(skeleton->Skin(), std::to_string(difficulty));
        EXPECT_EQ(skeleton->CurrentAnimationName(), "idle");
        ASSERT_NE(skeleton->GetCurrent(0), nullptr);
        EXPECT_TRUE(skeleton->GetCurrent(0)->Loop());
        UI().CloseUI(UIName::GameView);
        Pump();
    }
}

// WCAG contrast ratio of two 8-bit colours.
double Contrast(const Rgba8& a, const Rgba8& b)
{
    auto luminance = [](const Rgba8& c)
    {
        auto channel = [](int v)
        {
            // A channel is scaled to 0..1 and its sRGB curve undone, because luminance adds up
            // only in linear light; near black the curve is a straight line.
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Byte channels become fractions of 255, so 255 gives exactly 1. The views hold their colours in
// this form, and the checks compare against it.
Platform::Color ToColor(const Rgba8& c)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The counts sit on the cards beside their captions; the captions' colour follows the
// difficulty's cards, and the counts take it too. A goal's count lies over its picture (a red
// piece under a dark red count), so it stands on a plate of its card's colour, drawn under it,
// that it reads on at every difficulty.
TEST_F(GameViewPresenterTest, TheCountsTakeTheCaptionsColourOfTheirDifficulty)
{
    for (int difficulty : {0, 1, 2})
    {
        SCOPED_TRACE(difficulty);
        board->Difficulty = difficulty;
        GameViewPresenter* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        const Rgba8 c = GameViewCaptionColour(difficulty);
        const Platform::Color caption = ToColor(c);
        ASSERT_NE(View(hud)->moveTxt, nullptr);
        EXPECT_EQ(View(hud)->moveTxt->GetColor(), caption);
        EXPECT_EQ(View(hud)->MovesNum->GetColor(), caption);
        const Rgba8 plate = GameViewCountPlateColour(difficulty);
        // 4.5 is the WCAG level AA minimum for text of normal size.
        EXPECT_GE(Contrast(c, plate), 4.5) << "the count reads on its plate";
        std::vector<GameMain::UGUI::CommonItemPrefab*> goals;
        // The search covers the whole world and not just this HUD, so the loops below keep only
        // the cells whose parent is its goal grid.
        Engine().FindComponentsOfType(goals);
        int shown = 0;
        for (auto* goal : goals)
            if (goal->Num != nullptr && goal->Object()->Parent() == View(hud)->targetContent->Object())
            {
                ++shown;
                EXPECT_EQ(goal->Num->GetColor(), caption);
                ASSERT_NE(goal->NumPlate, nullptr);
                Platform::SceneObject* under = goal->NumPlate->Object();
                EXPECT_TRUE(under->ActiveInHierarchy());
                EXPECT_EQ(goal->NumPlate->GetColor(), ToColor(plate));
                EXPECT_EQ(under->Parent(), goal->Num->Object()->Parent());
                // Siblings are drawn in index order, so the plate needs the lower index to lie
                // behind the number.
                EXPECT_LT(under->SiblingIndex(), goal->Num->Object()->SiblingIndex()) << "drawn under the count";
                auto* plateRect = under->GetComponent<Platform::RectTransform>();
                auto* numRect = goal->Num->Object()->GetComponent<Platform::RectTransform>();
                ASSERT_NE(plateRect, nullptr);
                ASSERT_NE(numRect, nullptr);
                for (int axis : {0, 1})
                {
                    // On each axis the plate's centre and size are compared with those of the
                    // count: its edges, half a size to either side of the centre, must reach at
                    // least as far. Comparing the raw positions like this works because both hang
                    // under the same parent.
                    const float pc = axis == 0 ? plateRect->AnchoredPosition().x : plateRect->AnchoredPosition().y;
                    const float nc = axis == 0 ? numRect->AnchoredPosition().x : numRect->AnchoredPosition().y;
                    const float ps = axis == 0 ? plateRect->SizeDelta().x : plateRect->SizeDelta().y;
                    const float ns = axis == 0 ? numRect->SizeDelta().x : numRect->SizeDelta().y;
                    EXPECT_LE(pc - ps / 2, nc - ns / 2) << axis;
                    EXPECT_GE(pc + ps / 2, nc + ns / 2) << axis;
                }
            }
        // SetUp gives the board a red and a blue goal. Without this count the loop would also pass
        // if it had found no cell at all.
        EXPECT_EQ(shown, 2) << "the level's two goals";
        // A met goal shows its check mark in place of the count and its plate.
        Publish(UpdateTargetsEventArgs::Create(nullptr, 5, LevelTargetType::BaseRed));
        // Only red, 5 less 5, is met. Its number and plate are hidden together while both stay
        // visible for blue, so comparing the two states fits either cell.
        for (auto* goal : goals)
            if (goal->NumPlate != nullptr && goal->Object()->Parent() == View(hud)->targetContent->Object())
                EXPECT_EQ(goal->NumPlate->Object()->ActiveSelf(), goal->Num->Object()->ActiveSelf());
        // Closed in each round, so that the next difficulty is read by a newly opened HUD.
        UI().CloseUI(UIName::GameView);
        Pump();
    }
}

// At the celebration the waiter plays its closing animation and then idles again; a skip
// freezes it.
TEST_F(GameViewPresenterTest, TheWaiterClosesAtTheCelebrationAndASkipFreezesIt)
{
    ASSERT_TRUE(Engine().Manifest().LoadFromRoots({ORVIK_CONTENT_DIR}));
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    auto* skeleton = hud->HeadObject()->GetComponent<Platform::SkeletonAnimation>();
    Publish(PlayBonusAnimationEventArgs::Create());
    EXPECT_EQ(skeleton->CurrentAnimationName(), "end");
    // The closing animation is run a hundredth of a second past its length, so that it is surely
    // over and idle has taken its place.
    skeleton->Advance(skeleton->AnimationDuration("end") + 0.01f);
    EXPECT_EQ(skeleton->CurrentAnimationName(), "idle");
    Publish(SkipBonusAnimationEventArgs::Create());
    // The freeze does two things: time stops for the skeleton, and the current animation is taken
    // off, which leaves an empty name.
    EXPECT_EQ(skeleton->TimeScale(), 0.0f);
    EXPECT_EQ(skeleton->CurrentAnimationName(), "");
}

TEST_F(GameViewPresenterTest, AMissingWaiterTemplateIsLoggedAndTheHudStillWorks)
{
    // With an empty manifest the template cannot be found, whatever an earlier case had loaded.
    Engine().Manifest() = Platform::AssetManifest();
    // The capture has to exist before the HUD opens, because the error is logged during the
    // opening.
    Testing::LogCapture logs;
    GameViewPresenter* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->HeadObject(), nullptr);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "waiter template"));
    EXPECT_EQ(View(hud)->HeadView->Object()->ChildCount(), 0);
    // The rest of the HUD is filled in all the same: the moves and the booster buttons do not
    // depend on the waiter.
    EXPECT_EQ(View(hud)->MovesNum->Text(), "12");
    ASSERT_NE(hud->PropButton(3004), nullptr);
    // The celebration, the skip and a direct freeze would each act on the waiter, so all three
    // have to cope with its absence. The moves at 0 below show that the skip still did its other
    // work.
    Publish(PlayBonusAnimationEventArgs::Create());
    Publish(SkipBonusAnimationEventArgs::Create());
    hud->FreezeHead();
    EXPECT_EQ(board->NumStep, 0);
}

} // namespace
} // namespace Orvik::Level
