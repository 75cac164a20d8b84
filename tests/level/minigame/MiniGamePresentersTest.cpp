/*
 * Drives the mini game's start panel, its HUD and its task cell through the UI fixture, with real
 * presenters and views. What lies outside them is replaced by the callbacks in MiniGameScreenSeams
 * and by the sender given to MiniGameModel. The callbacks append words to one log, and the tests
 * compare the whole log, so the order of calls is checked along with their number. The enter-game
 * callback is stored instead of run, which lets a test look at the screen between a press and its
 * answer. Seams and model are shared between tests, so TearDown resets both.
 */
#include "level/minigame/MiniGameModel.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/minigame/MiniGameStartPresenter.h"
#include "level/minigame/MiniGameViewPresenter.h"
#include "level/panels/LevelPanelServices.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{
using Constant::LevelTargetType;

class MiniGamePresentersTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterMiniGamePanels();
        MiniGameScreenSeams& seams = MiniGameScreenSeams::Current();
        // Assigns through the reference, so whatever an earlier test left in the shared seams is
        // dropped. It has to come before the slots below are filled; a slot not set here keeps its
        // default.
        seams = {};
        seams.IsEnterGame = [this] { return inLevel; };
        seams.SendEnterGame = [this](bool changeScene, std::function<void()> action)
        {
            log.push_back(changeScene ? "begin from the town" : "begin in the level");
            // Held back, not run: the test plays the answer by calling begun() when it chooses.
            begun = std::move(action);
        };
        seams.RefreshMatchGame = [this] { log.push_back("restart"); };
        seams.PublishEndLevelTrack = [this](int result) { log.push_back("end track " + std::to_string(result)); };
        seams.LoadingToTown = [this] { log.push_back("town"); };
    }
    // The callbacks capture this fixture, so they are dropped before the base tears the UI down; a
    // panel that closes during that teardown can't write to this log.
    void TearDown() override
    {
        MiniGameScreenSeams::Current() = {};
        MiniGameModel::Instance().Configure({});
        UIFixture::TearDown();
    }
    // Null when no presenter is found or when its view is of another type, so callers assert
    // before use. The tests ask again after each Open and don't keep a view across a close.
    GameMain::UGUI::MiniGameStart* StartView()
    {
        PresenterBase* p = UI().GetUIPresenter(UIName::MiniGameStart);
        return p ? dynamic_cast<GameMain::UGUI::MiniGameStart*>(p->GetView()) : nullptr;
    }
    // A row with a single reward entry of 300, which the start panel shows as "+300".
    static MiniGameRow Row()
    {
        MiniGameRow row;
        row.Id = 1;
        row.LevelId = 1;
        SingleArrayItemInfoRef coins;
        coins.itemId = 1001;
        coins.num = 300;
        row.Reward = {coins};
        return row;
    }
    // Read by IsEnterGame at the moment of the call, so a test may change it after SetUp.
    bool inLevel = false;
    std::vector<std::string> log;
    std::function<void()> begun;
};

// In the town the log ends at "begin from the town". In a level, "restart" follows, and it comes
// from running the stored answer, not from the press.
TEST_F(MiniGamePresentersTest, PlayClosesAtOnceAndRestartsOnlyInsideALevel)
{
    for (bool level : {false, true})
    {
        SCOPED_TRACE(level ? "in a level" : "in the town");
        inLevel = level;
        log.clear();
        Open(UIName::MiniGameStart, UIConfig::UILayer::Panel, {}, Row());
        auto* view = StartView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->RewardNum->Text(), "+300");
        view->Play->ClickBtn->Press();
        Settle();
        // Checked before begun() runs; after it, the check could no longer tell an immediate close
        // from one that waited for the answer.
        EXPECT_FALSE(UI().IsOpenView(UIName::MiniGameStart)) << "Play closes before the answer";
        ASSERT_TRUE(begun);
        begun();
        const std::vector<std::string> expected = level ? std::vector<std::string>{"begin in the level", "restart"}
                                                        : std::vector<std::string>{"begin from the town"};
        EXPECT_EQ(log, expected);
        // Without this, the second round's ASSERT_TRUE(begun) would pass on the callback left by
        // the first.
        begun = nullptr;
    }
}

TEST_F(MiniGamePresentersTest, ASkipTheServerRefusesKeepsThePanelOpen)
{
    // The refused round runs first and shows that the panel stays; the accepted round then opens a
    // new one and sees it close.
    for (bool accepted : {false, true})
    {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        MiniGameSources sources;
        // Answers inside the press itself. The flag is captured by value because the model keeps
        // this function after the loop's variable is gone.
        sources.send = [accepted](const Communication::MiniGameRequestBean& request, std::function<void()> ok,
                                  std::function<void(int)> failed)
        {
            EXPECT_EQ(request.Status, 1);
            accepted ? ok() : failed(500);
        };
        MiniGameModel::Instance().Configure(std::move(sources));
        Open(UIName::MiniGameStart, UIConfig::UILayer::Panel, {}, Row());
        ASSERT_NE(StartView(), nullptr);
        StartView()->Skip->ClickBtn->Press();
        Settle();
        EXPECT_EQ(UI().IsOpenView(UIName::MiniGameStart), !accepted);
        // The refused round leaves the panel open, so it is closed by hand before the next round
        // opens it again. The comma keeps Settle under the same condition.
        if (!accepted) UI().CloseUI(UIName::MiniGameStart), Settle();
    }
}

TEST_F(MiniGamePresentersTest, TheHudCountsCakesAndForgetsItsIconsWhenClosed)
{
    LevelDetailDefinition level;
    Match::BoardContext board(level);
    // Goals are set before the HUD opens, which takes its totals from the board. Yellow gets none
    // on purpose: its cell still exists and reads "0/0".
    board.GetTargets().Set(LevelTargetType::BaseRed, 12);
    board.GetTargets().Set(LevelTargetType::BaseBlue, 8);
    Open(UIName::MiniGameView, UIConfig::UILayer::UI, {}, &board);
    Pump(); // the goal cells' template arrives
    auto* hud = UI().GetUIPresenter<MiniGameViewPresenter>(UIName::MiniGameView);
    ASSERT_NE(hud, nullptr);

    EXPECT_EQ(hud->Rules().Cells().at(LevelTargetType::BaseRed).num, "0/12");
    EXPECT_EQ(hud->Rules().Cells().at(LevelTargetType::BaseYellow).num, "0/0");
    EXPECT_EQ(hud->Rules().Cells().at(LevelTargetType::BaseBlue).num, "0/8");
    // The z of a recorded icon position reads as 10, and as 0 once the positions are forgotten, so
    // z tells the two states apart here and at the end of the test.
    EXPECT_FLOAT_EQ(MiniGameViewPresenter::GetTargetPos(LevelTargetType::BaseRed).z, 10.0f);

    // The texts are read with no Pump in between, so the handler has to run inside FireNow. The
    // count of 5 is added to 0 and gives "5/12"; the -1 that follows is a refresh, not a
    // subtraction, so the text doesn't fall to "4/12".
    Root().Event().FireNow(nullptr, UpdateTargetsEventArgs::Create(nullptr, 5, LevelTargetType::BaseRed));
    Root().Event().FireNow(nullptr, UpdateTargetsEventArgs::Create(nullptr, -1, LevelTargetType::BaseRed));
    EXPECT_EQ(hud->Rules().Cells().at(LevelTargetType::BaseRed).num, "5/12");
    // 8 of 8 reaches the goal, which also turns the check mark on.
    Root().Event().FireNow(nullptr, UpdateTargetsEventArgs::Create(nullptr, 8, LevelTargetType::BaseBlue));
    EXPECT_EQ(hud->Rules().Cells().at(LevelTargetType::BaseBlue).num, "8/8");
    EXPECT_TRUE(hud->Rules().Cells().at(LevelTargetType::BaseBlue).checkShown);

    hud->QuitBtnClick();
    // The presenter may be gone once Settle has finished the close, so the pointer is dropped
    // first. The last check needs no presenter because GetTargetPos is static.
    hud = nullptr;
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"end track -1", "town"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::MiniGameView));
    EXPECT_FLOAT_EQ(MiniGameViewPresenter::GetTargetPos(LevelTargetType::BaseRed).z, 0.0f);
}
TEST_F(MiniGamePresentersTest, TheThreeCakeCountersStandSideBySide)
{
    LevelDetailDefinition level;
    Match::BoardContext board(level);
    Open(UIName::MiniGameView, UIConfig::UILayer::UI, {}, &board);
    Pump(); // the goal cells' template arrives
    // No goals are set: the three cells and their icon positions exist even with totals of zero.
    // Positions that were not recorded would all have x 0 and fail the comparison below.
    const float red = MiniGameViewPresenter::GetTargetPos(LevelTargetType::BaseRed).x;
    const float yellow = MiniGameViewPresenter::GetTargetPos(LevelTargetType::BaseYellow).x;
    const float blue = MiniGameViewPresenter::GetTargetPos(LevelTargetType::BaseBlue).x;
    // Each counter has its own place, a cell's width or more from the next.
    const float xs[] = {red, yellow, blue};
    // Compares the pairs 0-1, 0-2 and 1-2. The distance is absolute, so the test doesn't fix which
    // counter stands on the left.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_GT(std::abs(xs[i] - xs[j]), 0.5f) << i << " " << j << ": " << xs[i] << " " << xs[j];
}

// Each goal has a bar of its own under its icon, apart from the next goal's, and its fill grows
// from the bar's left end: three goals read as three, not as icons on one long track.
TEST_F(MiniGamePresentersTest, EachCakeCounterHasItsOwnBarFilledFromTheLeft)
{
    LevelDetailDefinition level;
    Match::BoardContext board(level);
    board.GetTargets().Set(LevelTargetType::BaseRed, 12);
    board.GetTargets().Set(LevelTargetType::BaseYellow, 12);
    board.GetTargets().Set(LevelTargetType::BaseBlue, 12);
    Open(UIName::MiniGameView, UIConfig::UILayer::UI, {}, &board);
    Pump(); // the goal cells' template arrives
    auto* hud = UI().GetUIPresenter<MiniGameViewPresenter>(UIName::MiniGameView);
    ASSERT_NE(hud, nullptr);
    // 6 of 12 puts the red fill at one half, while the other two stay at zero.
    Root().Event().FireNow(nullptr, UpdateTargetsEventArgs::Create(nullptr, 6, LevelTargetType::BaseRed));
    Platform::SceneObject* row = hud->GetView()->GetObject()->FindDeep("_ItemContent");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ChildCount(), 3);
    // Corners run bottom left, top left, top right, bottom right. So [0].x is a left edge, [2].x a
    // right edge, [1].y a top and [0].y a bottom.
    const auto corners = [](Platform::SceneObject* o)
    { return o->GetComponent<Platform::RectTransform>()->WorldCorners(); };
    // Lower than any real position, so the first bar has nothing to run into.
    float lastRight = -1e9f;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        Platform::SceneObject* cell = row->Child(i);
        Platform::SceneObject* track = cell->FindDeep("SliderBg");
        Platform::SceneObject* fill = cell->FindDeep("_Slider");
        Platform::SceneObject* icon = cell->FindDeep("_Icon");
        ASSERT_TRUE(track && fill && icon);
        const auto t = corners(track), f = corners(fill), c = corners(icon);
        EXPECT_GT(t[0].x, lastRight) << "the bar runs into the goal before it";
        lastRight = t[2].x;
        EXPECT_LT(t[1].y, c[0].y + 0.01f) << "the bar lies under its icon";
        // The fill may begin 2.7% of the track's width in from the left, give or take 3%. For a
        // track 100 wide, that accepts offsets from -0.3 to 5.7.
        EXPECT_NEAR(f[0].x - t[0].x, (t[2].x - t[0].x) * 0.027f, (t[2].x - t[0].x) * 0.03f)
            << "the fill starts at the bar's left end";
        EXPECT_LE(f[2].x, t[2].x + 0.001f);
    }
    // The red goal half done: its fill reaches about the bar's middle.
    Platform::SceneObject* red = row->Child(0);
    // Measured from the track's left end and not the fill's own, so the small inset counts as part
    // of the length. Values from 0.45 to 0.55 pass.
    const auto t = corners(red->FindDeep("SliderBg")), f = corners(red->FindDeep("_Slider"));
    EXPECT_NEAR((f[2].x - t[0].x) / (t[2].x - t[0].x), 0.5f, 0.05f);
}

TEST_F(MiniGamePresentersTest, TheDrawerPausesOnOpeningAndTracksOnlyItsClosingAndNotDuringAGuide)
{
    bool guide = false;
    MiniGameScreenSeams& seams = MiniGameScreenSeams::Current();
    // Captured by reference, so the loop below can switch the guide on and off between clicks.
    seams.IsGuide = [&guide] { return guide; };
    seams.PauseContext = [this] { log.push_back("pause"); };
    seams.TrackSettingClosed = [this](bool quit, bool, bool) { log.push_back(quit ? "closed after quit" : "closed"); };
    // The cast gives the argument the pointer type the other tests pass; a bare nullptr would have
    // a type of its own. The drawer has to work with no board.
    Open(UIName::MiniGameView, UIConfig::UILayer::UI, {}, static_cast<Match::BoardContext*>(nullptr));
    auto* hud = UI().GetUIPresenter<MiniGameViewPresenter>(UIName::MiniGameView);
    ASSERT_NE(hud, nullptr);
    struct Step
    {
        bool guide;
        bool shownAfter;
        std::vector<std::string> log;
    };
    // Runs parallel to the steps table: entry i belongs to step i, so a step added to one needs an
    // entry in the other.
    struct StepClip
    {
        const char* clip; // the panel animator's state after the step
    };
    const Step steps[] = {
        // a guide runs: nothing opens
        {.guide = true, .shownAfter = false},
        // opening pauses and sends nothing
        {.guide = false, .shownAfter = true, .log = {"pause"}},
        // closing sends the setting event
        {.guide = false, .shownAfter = false, .log = {"closed"}},
    };
    const StepClip clips[] = {{"Idle"}, {"Ani_MIniGame_Show"}, {"Ani_MIniGame_Hide"}};
    ASSERT_NE(hud->anim, nullptr);
    // The steps share one HUD and build on each other: the third click closes what the second
    // opened, so their order matters.
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        const Step& step = steps[i];
        guide = step.guide;
        log.clear();
        hud->SettingBtnClick({});
        EXPECT_EQ(hud->isShowSetting, step.shownAfter);
        EXPECT_EQ(log, step.log);
        // Read straight after the click with no Pump, so the animator must change state within the
        // click itself.
        EXPECT_EQ(hud->anim->CurrentState().name, clips[i].clip) << i;
        // The drawer's buttons show only while it is open.
        auto* view = dynamic_cast<GameMain::UGUI::MiniGameView*>(hud->GetView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->QuitBtn->Object()->ActiveSelf(), step.shownAfter) << i;
    }
}

TEST_F(MiniGamePresentersTest, TheTaskCellShowsTheMiniGameAndItsPlayClosesTheTaskPanel)
{
    ViewHelp help;
    Platform::SceneObject* made = nullptr;
    // The load answers through the callback, and Pump gives it time to arrive; until then made
    // stays null.
    help.LoadPrefab(UguiIPrefabName::MiniGameTaskItem, [&](Platform::SceneObject* o) { made = o; });
    Pump();
    ASSERT_NE(made, nullptr);
    auto* cell = made->GetComponent<GameMain::UGUI::MiniGameTaskItemPrefab>();
    ASSERT_NE(cell, nullptr);
    MiniGameRow row = Row();
    row.Name = "MiniGame.Name.1";
    int closed = 0;
    // The callback stands for closing the task panel that holds the cell; one press of Play must
    // run it exactly once.
    FillMiniGameTaskItem(*cell, row, help, [&closed] { ++closed; });
    // Expected texts go through the same lookup as the cell, so the test doesn't depend on the
    // wording in the dictionary.
    EXPECT_EQ(cell->CookDesInfo->Text(), LevelPanels::Localized("MiniGame.Name.1"));
    EXPECT_EQ(cell->CookGo->Text(), LevelPanels::Localized("Level.Button.Play"));
    cell->CookPaly->Press();
    EXPECT_EQ(closed, 1);
}
} // namespace
} // namespace Orvik::Level
