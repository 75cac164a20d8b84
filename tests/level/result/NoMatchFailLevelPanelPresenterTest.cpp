/*
 * Drives the panel shown when no match is left through its real view: the tests press its buttons
 * or tap its mask and compare the log that the replaced seams write. As in the game, the success
 * action of an end request waits in pending until Answer runs it, which lets a test look at the
 * panel while a request is open. One test apart from the fixture reads the shipped dictionary
 * instead and checks the wording of the panel's texts.
 */
#include "level/result/NoMatchFailLevelPanelPresenter.h"

#include "level/result/FailPanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Orvik::Level
{
namespace
{

class NoMatchFailLevelPanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    // Fills the seams with recorders. The lambdas hold this and write to the fixture's log, so the
    // seams belong to the running test. With inGame false the success action runs inside the
    // request and pending stays empty.
    void Seams(bool inGame)
    {
        FailPanelSeams s;
        s.GetDifficultyByGameType = [] { return 2; };
        s.InGame = [inGame] { return inGame; };
        s.QuitAndSuccessGame = [this, inGame](int state, int, std::function<void()> ok)
        {
            log.push_back("end " + std::to_string(state));
            if (inGame)
                pending.push_back(std::move(ok));
            else
                ok();
        };
        s.PublishEndLevelTrack = [this](int r) { log.push_back("track " + std::to_string(r)); };
        s.OpenStartLevelPanel = [this] { log.push_back("start panel"); };
        s.LoadingToTown = [this] { log.push_back("town"); };
        s.ChangeSceneToMenu = [this] { log.push_back("menu"); };
        FailPanelSeams::Set(std::move(s));
    }
    // Gives null when the presenter is not there or its view has another type, so callers assert
    // on the result before they use it.
    GameMain::UGUI::NoMatchFailLevelPanel* OpenPanel()
    {
        Open(UIName::NoMatchFailLevelPanel);
        auto* p = UI().GetUIPresenter<NoMatchFailLevelPanelPresenter>(UIName::NoMatchFailLevelPanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::NoMatchFailLevelPanel*>(p->GetView()) : nullptr;
    }
    // Plays the answer to the requests sent so far. The list is moved out first, so an action that
    // sends a new request adds to a fresh pending and does not disturb the loop, and a second
    // Answer does not run the same actions again.
    void Answer()
    {
        auto answers = std::move(pending);
        for (auto& ok : answers)
            ok();
        Settle();
    }
    std::vector<std::string> log;
    std::vector<std::function<void()>> pending;
};

// The shipped dictionary's texts of the panel say that no match is left, not that the level
// is a hard one (the start panel's tip).
TEST(NoMatchFailLevelPanelTexts, TellThatNoMatchIsLeft)
{
    std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / "i18n" / "keys.tsv");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::string> english;
    for (std::string line; std::getline(in, line);)
    {
        // Each line is read as key, tab, English text, tab, rest. For "A\tHi\tX" the tabs are at 1
        // and 4, so the text starts at 2 and is 4 - 1 - 1 = 2 long: "Hi". A line without a tab is
        // skipped. Without a second tab, text is npos, the length becomes huge and substr cuts it
        // to the end of the line.
        const size_t key = line.find('\t');
        if (key == std::string::npos) continue;
        const size_t text = line.find('\t', key + 1);
        english[line.substr(0, key)] = line.substr(key + 1, text - key - 1);
    }
    const char* keys[] = {"Level.Notice001_1", "Level.Notice001_2", "Level.Notice001_3"};
    for (const char* k : keys)
    {
        // Must come before the lookups below: operator[] would add an empty text for an absent
        // key, and an empty text holds neither word, so the checks would pass without testing
        // anything.
        ASSERT_TRUE(english.count(k)) << k;
        EXPECT_EQ(english[k].find("Hard"), std::string::npos) << k << ": " << english[k];
        EXPECT_EQ(english[k].find("harder"), std::string::npos) << k << ": " << english[k];
    }
    EXPECT_NE(english["Level.Notice001_1"].find("Match"), std::string::npos) << english["Level.Notice001_1"];
}

TEST_F(NoMatchFailLevelPanelPresenterTest, ButtonsAndWhereEachLeads)
{
    using Log = std::vector<std::string>;
    enum class Way
    {
        Play,
        Close,
        Mask
    };
    struct Case
    {
        const char* name;
        bool inGame;
        Way way;
        Log expected;
    } cases[] = {
        {.name = "play again", .inGame = true, .way = Way::Play, .expected = {"end 2", "track 1", "start panel"}},
        {.name = "close in the game", .inGame = true, .way = Way::Close, .expected = {"track 1", "end 2", "town"}},
        {.name = "mask tap in the game", .inGame = true, .way = Way::Mask, .expected = {"track 1", "end 2", "town"}},
        {.name = "close in a test match", .inGame = false, .way = Way::Close, .expected = {"track 1", "end 2", "menu"}},
        {.name = "play in a test match",
         .inGame = false,
         .way = Way::Play,
         .expected = {"end 2", "track 1", "start panel"}},
    };
    for (const auto& c : cases)
    {
        // The cases share one fixture, so the entries of the case before have to go. pending needs
        // no such step, because Answer empties it.
        log.clear();
        // The seams go in before the panel opens, since the sprites checked right after opening
        // depend on the difficulty they return.
        Seams(c.inGame);
        auto* view = OpenPanel();
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_TRUE(view->play->Object()->ActiveSelf());
        EXPECT_FALSE(view->quite->Object()->ActiveSelf());
        // The seam returns difficulty 2, so all three pictures have to come from index 2 of their
        // tables.
        EXPECT_EQ(view->MainFrame->Sprite(), StaticData::difficultyBg[2]);
        EXPECT_EQ(view->TopFrame->Sprite(), StaticData::difficultyTopBg[2]);
        EXPECT_EQ(view->ContentIma->Sprite(), StaticData::difficultyCommonBg[2]);
        // The title wears the titles' gradient, as the other level panels' do.
        auto* title = dynamic_cast<Platform::RichText*>(view->Title);
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(title->CharacterSpacing(), 2.25f);
        // The order in the expected logs depends on the way taken: Play sends the end request
        // first and tracks after the answer, while Close and Mask track first and then send it.
        // The mask is not a button of the view, so its tap goes straight to the presenter.
        if (c.way == Way::Play)
            view->play->ClickBtn->Press();
        else if (c.way == Way::Close)
            view->CloseBtn->Press();
        else
            UI().GetUIPresenter<NoMatchFailLevelPanelPresenter>(UIName::NoMatchFailLevelPanel)->MaskClick(nullptr);
        // Needed outside the game too: there is no action left to run there, but the Settle inside
        // it comes before the check that the panel has gone.
        Answer();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_FALSE(UI().IsOpenView(UIName::NoMatchFailLevelPanel)) << c.name;
    }
}

TEST_F(NoMatchFailLevelPanelPresenterTest, WhilePlayIsPendingTheCloseButtonAndMaskDoNothing)
{
    Seams(true);
    auto* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    // This first press sends the request; the three inputs after it, a second press of play among
    // them, must neither add a request nor close the panel.
    view->play->ClickBtn->Press();
    view->CloseBtn->Press();
    UI().GetUIPresenter<NoMatchFailLevelPanelPresenter>(UIName::NoMatchFailLevelPanel)->MaskClick(nullptr);
    view->play->ClickBtn->Press();
    EXPECT_TRUE(UI().IsOpenView(UIName::NoMatchFailLevelPanel));
    EXPECT_EQ(pending.size(), 1u); // one state-2 request: one life back
    Answer();
    EXPECT_EQ(log, (std::vector<std::string>{"end 2", "track 1", "start panel"}));
}

// Without the level's seams (the start-up check lists them) the panel still lets the player
// out, and says which seam is missing.
TEST_F(NoMatchFailLevelPanelPresenterTest, UnfilledSeamsAreLoggedAndThePanelStillCloses)
{
    // Starts before the panel opens, so that errors logged while opening or closing are both
    // caught.
    Testing::LogCapture logs;
    auto* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    view->CloseBtn->Press();
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::NoMatchFailLevelPanel));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "QuitAndSuccessGame is not filled"));
    // This second error shows that the close carries on past the missing end request up to the
    // scene change, and that it heads for the menu when InGame is not filled either.
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "ChangeSceneToMenu is not filled"));
}

} // namespace
} // namespace Orvik::Level
