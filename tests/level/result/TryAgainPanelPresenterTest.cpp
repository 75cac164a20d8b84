/*
 * Drives the try-again panel by its buttons and checks what it asks of the rest of the game. The
 * fixture replaces the panel's outside calls with lambdas that append a word to a log, and it
 * holds the begin request's two callbacks until a test answers them. A test therefore sets the
 * seams, opens the panel, presses, answers if needed, lets the UI settle, and then compares the
 * log and whether the panel is still open.
 */
#include "level/result/TryAgainPanelPresenter.h"

#include "level/result/FailPanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class TryAgainPanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    // Builds a fresh set of seams for one case and replaces the earlier set whole. The log and the
    // stored answers are left as they were, so tests that loop clear what they compare.
    void Seams(bool inGame, int lives, bool unlimited, int difficulty = 0)
    {
        FailPanelSeams s;
        s.InGame = [inGame] { return inGame; };
        s.Energy = [lives] { return lives; };
        s.HasUnlimitedLives = [unlimited] { return unlimited; };
        s.GetDifficultyByGameType = [difficulty] { return difficulty; };
        // The second number of each pair is what remains of the goal: the goals with 0 are met and
        // the middle one lacks 3.
        s.GetConditionData = [] { return std::vector<std::pair<int, int>>{{1, 0}, {2, 3}, {3, 0}}; };
        s.OpenBalanceFail = [this] { log.push_back("no lives panel"); };
        s.SendEnterGameToService = [this](std::function<void()> ok, std::function<void()> failed)
        {
            log.push_back("begin");
            // The callbacks are stored instead of called, which lets a test press buttons while
            // the request is still unanswered.
            answers.push_back({std::move(ok), std::move(failed)});
        };
        s.UseFirstProp = [this] { log.push_back("first props"); };
        s.FireRefreshMatchGame = [this] { log.push_back("refresh"); };
        s.LoadingToTown = [this] { log.push_back("town"); };
        s.ChangeSceneToMenu = [this] { log.push_back("menu"); };
        FailPanelSeams::Set(std::move(s));
    }
    GameMain::UGUI::TryAgainPanel* OpenPanel()
    {
        Open(UIName::TryAgainPanel);
        auto* p = UI().GetUIPresenter<TryAgainPanelPresenter>(UIName::TryAgainPanel);
        // A missing presenter or a view of another type both give null, which the callers assert
        // on before pressing anything.
        return p != nullptr ? dynamic_cast<GameMain::UGUI::TryAgainPanel*>(p->GetView()) : nullptr;
    }
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    static bool Shown(const Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
    std::vector<std::string> log;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> answers;
};

// In the game a retry needs a life or unlimited lives and goes through the begin request. Outside
// it neither matters: zero lives still restart, with the first props used and no request sent.
TEST_F(TryAgainPanelPresenterTest, RetryBySceneAndLives)
{
    using Log = std::vector<std::string>;
    struct Case
    {
        const char* name;
        bool inGame;
        int lives;
        bool unlimited;
        // The whole log is compared, so an extra call or a changed order fails as well as a
        // missing one.
        Log expected;
        bool open; // the panel after the press and the answer
    } cases[] = {
        {.name = "a life left",
         .inGame = true,
         .lives = 1,
         .unlimited = false,
         .expected = {"begin", "refresh"},
         .open = false},
        {.name = "no life",
         .inGame = true,
         .lives = 0,
         .unlimited = false,
         .expected = {"no lives panel"},
         .open = true},
        {.name = "no life but unlimited lives",
         .inGame = true,
         .lives = 0,
         .unlimited = true,
         .expected = {"begin", "refresh"},
         .open = false},
        {.name = "test match",
         .inGame = false,
         .lives = 0,
         .unlimited = false,
         .expected = {"first props", "refresh"},
         .open = false},
    };
    for (const auto& c : cases)
    {
        log.clear();
        answers.clear();
        Seams(c.inGame, c.lives, c.unlimited);
        auto* view = OpenPanel();
        ASSERT_NE(view, nullptr) << c.name;
        view->PlayOnBtn->ClickBtn->Press();
        // Only rows that sent a begin request have an answer waiting; for the others this loop
        // does nothing.
        for (auto& a : answers)
            a.first();
        Settle();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(UI().IsOpenView(UIName::TryAgainPanel), c.open) << c.name;
        // The row without lives leaves its panel open, so the windows are cleared before the next
        // row opens its own.
        UI().ClearLastSceneWindow();
        Settle();
    }
}

TEST_F(TryAgainPanelPresenterTest, OneBeginRequestPerPressAndAFailureKeepsThePanel)
{
    Seams(true, 2, false);
    auto* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    view->PlayOnBtn->ClickBtn->Press();
    // Pressed while the first request is unanswered, this must not send a second one, as the count
    // below shows.
    view->PlayOnBtn->ClickBtn->Press();
    view->CloseBtn->Press(); // waits for the answer
    ASSERT_EQ(answers.size(), 1u);
    // The failure callback ends the wait, so the next press sends a new request and the count
    // reaches 2.
    answers[0].second();
    EXPECT_TRUE(UI().IsOpenView(UIName::TryAgainPanel));
    view->PlayOnBtn->ClickBtn->Press();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(TryAgainPanelPresenterTest, CloseLeavesAndTheContentFollowsTheLevel)
{
    struct Case
    {
        bool inGame;
        int difficulty;
        const char* leave;
    } cases[] = {{.inGame = true, .difficulty = 0, .leave = "town"},
                 {.inGame = false, .difficulty = 2, .leave = "menu"},
                 {.inGame = true, .difficulty = 1, .leave = "town"}};
    for (const auto& c : cases)
    {
        log.clear();
        Seams(c.inGame, 1, false, c.difficulty);
        auto* view = OpenPanel();
        ASSERT_NE(view, nullptr);
        // Each difficulty has its own tip, and exactly one of the three may show.
        EXPECT_EQ(Shown(view->TipTxt), c.difficulty == 0);
        EXPECT_EQ(Shown(view->TipTxt1), c.difficulty == 1);
        EXPECT_EQ(Shown(view->TipTxt2), c.difficulty == 2);
        EXPECT_EQ(view->MainFrame->Sprite(), StaticData::difficultyBg[static_cast<size_t>(c.difficulty)]);
        Platform::SceneObject* goals = view->TargetContent->Object();
        ASSERT_EQ(goals->ChildCount(), 3);
        // The sprite follows the remaining count: the met goals take state 0 and the middle one
        // takes state 1.
        const char* checks[] = {StaticData::chechState[0], StaticData::chechState[1], StaticData::chechState[0]};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(goals->Child(i)->FindDeep("_Check")->GetComponent<Platform::SpriteRenderer>()->Sprite(),
                      checks[i])
                << i;
        // The goal still missing shows how many are left, not a mark alone.
        EXPECT_TRUE(Shown(goals->Child(0)->FindDeep("_Check")));
        EXPECT_FALSE(Shown(goals->Child(0)->FindDeep("_Num")));
        // The unmet goal has its mark hidden although its sprite is set, and the figure takes its
        // place.
        EXPECT_FALSE(Shown(goals->Child(1)->FindDeep("_Check")));
        EXPECT_TRUE(Shown(goals->Child(1)->FindDeep("_Num")));
        EXPECT_EQ(goals->Child(1)->FindDeep("_Num")->GetComponent<Platform::TextLabel>()->Text(), "3");
        view->CloseBtn->Press();
        Settle();
        // Leaving is the only entry, so closing sends no begin request and goes to the town from a
        // game or to the menu from a test match.
        EXPECT_EQ(log, (std::vector<std::string>{c.leave}));
        EXPECT_FALSE(UI().IsOpenView(UIName::TryAgainPanel));
    }
}

} // namespace
} // namespace Orvik::Level
