// The replay list and the level picker over the headless panel manager: what a press of a
// replay does by its length, that a file that is no replay changes nothing, that an empty list
// says so, and that the picker's cells follow the level file picked last.

#include "devtools/DevToolsPanels.h"
#include "devtools/ReplayPanelPresenter.h"
#include "devtools/SelectMatchPanelPresenter.h"
#include "frame/events/SceneChangeEvents.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "support/TempPath.h"
#include "support/frame/EventRecorder.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <fstream>
#include <iterator>

namespace
{
using Orvik::ReplayPanelPresenter;
using Orvik::SelectMatchPanelPresenter;
using Orvik::UIName;

// Fixture for the replay list. Each test gets its own temporary data folder with two files, one
// that plays and one that does not, and the panel's services are replaced by lambdas that only
// record. Panel services and the replay executor are shared by the whole process, so SetUp puts
// them in a known state and TearDown takes them away again.
class ReplayPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterDevToolsPanels();
        // The folder is unique to the test, so tests may delete or empty it without touching the
        // fixture files they were copied from.
        folder = Testing::UniqueTempPath("replays");
        std::filesystem::create_directories(folder / "Replay");
        for (const char* name : {"20261228042034.txt", "broken.txt"})
            std::filesystem::copy_file(std::filesystem::path(DEVTOOLS_FIXTURES) / "Replay" / name,
                                       folder / "Replay" / name);
        ReplayPanelPresenter::Services services;
        // The lambda reads the member at each call and keeps no copy of the path, so a test can
        // change the folder after SetUp and the panel sees the change.
        services.dataFolder = [this] { return folder; };
        services.upload = [this](const std::string& path) { uploads.push_back(path); };
        services.showTip = [this](const std::string& message) { tips.push_back(message); };
        ReplayPanelPresenter::SetServices(std::move(services));
        Orvik::Match::ReplayExecutor::Instance().Clear();
        // A marker set after Clear, so that a test can tell a path left untouched from one that
        // was overwritten or emptied.
        Orvik::Match::ReplayExecutor::Instance().ReplayFilePath = "before";
    }
    void TearDown() override
    {
        // The services hold lambdas that capture this fixture. They must go before the fixture
        // does, or a later call would reach a destroyed object.
        ReplayPanelPresenter::SetServices({});
        Orvik::Match::ReplayExecutor::DestroyInstance();
        std::error_code ec;
        // The overload with an error code does not throw, so trouble with deleting the folder
        // cannot fail a test that has already given its result.
        std::filesystem::remove_all(folder, ec);
        UIFixture::TearDown();
    }
    // Opens the panel through the UI manager and hands back its presenter. The pointer is not
    // checked here, so each caller asserts that it is not null before use.
    ReplayPanelPresenter* OpenPanel()
    {
        Open(UIName::ReplayPanel);
        return UI().GetUIPresenter<ReplayPanelPresenter>(UIName::ReplayPanel);
    }
    // Position of a replay by its shown name, or -1 if it is not listed. The name and path lists
    // run in parallel, so the same index serves for both. Looking up by name keeps the tests free
    // of the order in which the folder is listed, which the file system does not promise.
    int IndexOf(ReplayPanelPresenter& p, const std::string& name)
    {
        for (size_t i = 0; i < p.fileNameList.size(); ++i)
            if (p.fileNameList[i] == name) return static_cast<int>(i);
        return -1;
    }

    // Also the answer of the dataFolder service. An empty path stands for a data folder that is
    // not known yet.
    std::filesystem::path folder;
    std::vector<std::string> uploads;
    std::vector<std::string> tips;
};

TEST_F(ReplayPanelTest, ListsTheReplayFilesByNameWithoutExtension)
{
    ReplayPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->fileNameList.size(), 2u);
    // One path for each name: pressing an item takes its index in one list and applies it to the
    // other.
    ASSERT_EQ(panel->filePathList.size(), 2u);
    const int good = IndexOf(*panel, "20261228042034");
    ASSERT_GE(good, 0);
    // Paths are kept in the generic form, with forward slashes on every platform, so the expected
    // path is converted the same way.
    EXPECT_EQ(panel->filePathList[good], (folder / "Replay" / "20261228042034.txt").generic_string());
}

// Opens the panel twice, first with files and then without, so the empty notice is seen both
// hidden and shown.
TEST_F(ReplayPanelTest, SaysSoWhenThereIsNoReplayYet)
{
    // The round with files has to come first, because the next round deletes the folder and
    // nothing puts it back.
    const bool haveFiles[] = {true, false};
    for (const bool have : haveFiles)
    {
        SCOPED_TRACE(have);
        if (!have) std::filesystem::remove_all(folder / "Replay");
        ReplayPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* view = dynamic_cast<Orvik::GameMain::UGUI::ReplayPanel*>(panel->GetView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Empty, nullptr);
        // ActiveSelf is the object's own switch, so the check does not depend on whether its
        // parents are active.
        EXPECT_EQ(view->Empty->Object()->ActiveSelf(), !have);
        // The line has its picture over it.
        Platform::SceneObject* art = view->GetObject()->FindDeep("EmptyArt");
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->ActiveSelf(), !have);
        // The panel is closed and settled before the next round, so that the second opening lists
        // the folder afresh.
        panel->Close();
        Settle();
    }
}

// Checks that the button's rectangle lies wholly inside the title bar's; a shared edge still
// counts as inside.
TEST_F(ReplayPanelTest, TheCloseButtonLiesOnTheTitleBar)
{
    ReplayPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* root = panel->GetView()->GetObject();
    Platform::SceneObject* bar = root->FindDeep("TitleBar");
    Platform::SceneObject* close = root->FindDeep("_CloseBtn");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(close, nullptr);
    // World corners put both rectangles in one space, so they can be compared whatever their
    // parents are. For upright rectangles the bottom-left and top-right corners are enough.
    const auto b = bar->GetComponent<Platform::RectTransform>()->WorldCorners();
    const auto c = close->GetComponent<Platform::RectTransform>()->WorldCorners();
    // Corners: bottom-left, top-left, top-right, bottom-right.
    EXPECT_GE(c[0].x, b[0].x);
    EXPECT_LE(c[2].x, b[2].x);
    EXPECT_GE(c[0].y, b[0].y);
    EXPECT_LE(c[2].y, b[2].y);
}

// A press shorter than four seconds plays the replay, one of four seconds or more uploads it. The
// two middle cases stand close on either side of that limit: 3.9 plays and 4.0 already uploads.
TEST_F(ReplayPanelTest, PressLengthChoosesPlayOrUpload)
{
    struct Case
    {
        double held;
        bool plays;
    };
    const Case cases[] = {{0.2, true}, {3.9, true}, {4.0, false}, {9.0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.held);
        // Earlier rounds may have left a path here, and the upload check below compares the whole
        // list.
        uploads.clear();
        ReplayPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        // A new recorder for each round, so the scene changes of an earlier round are not counted
        // again.
        Testing::EventRecorder events(Root().Event());
        events.Watch<Orvik::ChangeSceneEventArgs>();
        const int good = IndexOf(*panel, "20261228042034");
        // Copied before the press, since a press that plays closes the panel, and the presenter is
        // not touched after that.
        const std::string path = panel->filePathList[good];
        // The press is set by hand so that no real time passes. The held time is the second
        // argument less this value: 103.9 - 100 is below four, 104 - 100 is exactly four.
        panel->_pressedTime = 100.0;
        panel->PostClickEvent(good, 100.0 + c.held);
        // The results are looked at only after a pump, which lets queued events and the closing of
        // the panel go through.
        Pump();
        if (c.plays)
        {
            EXPECT_TRUE(uploads.empty());
            EXPECT_EQ(Orvik::Match::ReplayExecutor::Instance().ReplayFilePath, path);
            EXPECT_FALSE(Orvik::Match::ReplayExecutor::Instance().ReplayCache.empty());
            // Asserted and not merely expected, because the next line reads the first element.
            ASSERT_EQ(events.CountOf<Orvik::ChangeSceneEventArgs>(), 1);
            EXPECT_EQ(events.All<Orvik::ChangeSceneEventArgs>()[0]->SceneId,
                      Orvik::ChangeSceneEventArgs::ChangeSceneId::Match);
            EXPECT_FALSE(UI().IsOpenView(UIName::ReplayPanel)) << "playing closes the panel";
        }
        else
        {
            EXPECT_EQ(uploads, std::vector<std::string>{path});
            EXPECT_EQ(events.CountOf<Orvik::ChangeSceneEventArgs>(), 0);
            EXPECT_TRUE(UI().IsOpenView(UIName::ReplayPanel)) << "an upload leaves the panel open";
            // Only the upload round closes the panel by hand; a round that plays has closed it
            // already.
            panel->Close();
            Settle();
        }
        // A played round leaves its path and its data in the shared executor. Both are put back as
        // SetUp left them, so that each round starts alike.
        Orvik::Match::ReplayExecutor::Instance().Clear();
        Orvik::Match::ReplayExecutor::Instance().ReplayFilePath = "before";
    }
}

// The refusal must leave no trace: same path, no replay mode, no scene change and the panel still
// open. What it does give is one tip to the user and one error in the log.
TEST_F(ReplayPanelTest, AFileThatIsNoReplayChangesNothing)
{
    ReplayPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Testing::EventRecorder events(Root().Event());
    events.Watch<Orvik::ChangeSceneEventArgs>();
    // Calls the item handler directly, without the press timing. Its return value tells whether
    // the replay was started.
    EXPECT_FALSE(panel->ClickItem(IndexOf(*panel, "broken")));
    Pump();
    EXPECT_EQ(Orvik::Match::ReplayExecutor::Instance().ReplayFilePath, "before");
    EXPECT_FALSE(Orvik::Match::ReplayExecutor::Instance().IsReplayMode());
    EXPECT_EQ(events.CountOf<Orvik::ChangeSceneEventArgs>(), 0);
    EXPECT_TRUE(UI().IsOpenView(UIName::ReplayPanel));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("Replay broken cannot be played"), std::string::npos) << tips[0];
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "Replay broken cannot be played"));
}

// Here the folder itself is missing, which is more than an empty one: the panel must still open
// and list nothing.
TEST_F(ReplayPanelTest, NoReplayFolderGivesAnEmptyList)
{
    std::filesystem::remove_all(folder / "Replay");
    ReplayPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->fileNameList.empty());
}

// The data folder is known only once the engine runs, after the services were set: the
// panel reads it at each opening, and without one it lists nothing (not the working folder).
TEST_F(ReplayPanelTest, ReadsTheDataFolderWhenItOpens)
{
    // Kept aside because clearing the member is how the test takes the data folder away from the
    // service.
    const std::filesystem::path real = folder;
    folder.clear();
    ReplayPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->fileNameList.empty());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "no data folder"));
    // Closed and pumped before the folder comes back, so the next call is a new opening and reads
    // the service again.
    UI().CloseUI(UIName::ReplayPanel);
    Pump();
    folder = real;
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fileNameList.size(), 2u);
}

// Fixture for the level picker. Level files are read at once but their answers are held back in a
// queue until the test calls AnswerLoads, so a test can look at the panel both while it waits and
// after the file has come. The model's services are static, so they are set for each test and
// dropped after it.
class SelectMatchPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterDevToolsPanels();
        Orvik::LevelConfigServices services;
        // The compiled level files; answered at the next pump, as the resources would.
        services.LoadAsset = [this](const std::string& path, Orvik::LevelConfigServices::LoadSuccess ok,
                                    Orvik::LevelConfigServices::LoadFailure)
        {
            loads.push_back(path);
            // Opened in binary mode so that the bytes reach the model unaltered on every platform.
            std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / path, std::ios::binary);
            pending.push_back([ok, bytes = std::string((std::istreambuf_iterator<char>(in)), {})] { ok(bytes); });
        };
        // The model reports through this service, and here the report becomes an event on the
        // fixture's own event component.
        services.PublishReady = [this](bool succeeded)
        { Root().Event().Fire(nullptr, Orvik::LevelConfigReadyEventArgs::Create(succeeded)); };
        Orvik::LevelConfigModel::SetServices(std::move(services));
    }
    void TearDown() override
    {
        // Dropped while the fixture still exists, since the lambdas point into it.
        Orvik::LevelConfigModel::SetServices({});
        UIFixture::TearDown();
    }
    // Runs the answers held so far, then pumps so that the ready event can reach the panel.
    void AnswerLoads()
    {
        // The queue is moved out before the answers run. An answer that asks for a further load
        // then adds to the empty member and not to the vector being walked, which could invalidate
        // the loop.
        auto answers = std::move(pending);
        pending.clear();
        for (auto& a : answers)
            a();
        Pump(2);
    }
    std::vector<std::string> loads;
    std::vector<std::function<void()>> pending;
};

// Follows one visit to the picker: nothing shown, set A, set B in its place, then a level started
// from the list.
TEST_F(SelectMatchPanelTest, PickingAVariantShowsItsLevelsAndALaterPickReplacesThem)
{
    Open(UIName::SelectMatchPanel);
    auto* panel = UI().GetUIPresenter<SelectMatchPanelPresenter>(UIName::SelectMatchPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownCount(), 0) << "no cell before a pick";
    panel->LevelAClick();
    EXPECT_EQ(panel->ShownCount(), 0) << "the list waits for the file";
    AnswerLoads();
    const int countA = panel->ShownCount();
    // Without this the comparison below would also pass with nothing loaded, as zero equals zero.
    EXPECT_GT(countA, 0);
    EXPECT_EQ(countA, Orvik::LevelConfigModel::ConfigsCount());
    EXPECT_EQ(panel->ShownSet(), "A");
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::SelectMatchPanel*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    // Colour of a set's button. The test only compares buttons with each other, so the actual
    // colours may change freely.
    const auto tint = [](Orvik::GameMain::UGUI::BlueBtnCrc_LPrefab* set)
    { return set->ClickBtn->Object()->GetComponent<Platform::SpriteRenderer>()->GetColor(); };
    EXPECT_NE(tint(view->LevelA), tint(view->LevelB)) << "the listed set stands out";
    EXPECT_EQ(tint(view->LevelB), tint(view->LevelC));
    panel->LevelBClick();
    AnswerLoads();
    EXPECT_EQ(panel->ShownCount(), Orvik::LevelConfigModel::ConfigsCount());
    EXPECT_EQ(panel->ShownSet(), "B");
    // A has gone back to the plain colour it shares with C, so the mark moves with the pick and
    // does not pile up.
    EXPECT_EQ(tint(view->LevelA), tint(view->LevelC));
    EXPECT_NE(tint(view->LevelB), tint(view->LevelA));
    // One load for each pick, in the order of the picks.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NE(loads[0].find("levelConfigA"), std::string::npos);
    EXPECT_NE(loads[1].find("levelConfigB"), std::string::npos);

    // Created only now, so that just the events of the level press are counted.
    Testing::EventRecorder events(Root().Event());
    events.Watch<Orvik::ChangeSceneEventArgs>();
    panel->LevelBtnClick(0);
    Pump();
    ASSERT_EQ(events.CountOf<Orvik::ChangeSceneEventArgs>(), 1);
    EXPECT_EQ(events.All<Orvik::ChangeSceneEventArgs>()[0]->SceneId, Orvik::ChangeSceneEventArgs::ChangeSceneId::Match);
    EXPECT_FALSE(UI().IsOpenView(UIName::SelectMatchPanel));
}

// The close button leaves the picker without a level.
TEST_F(SelectMatchPanelTest, TheCloseButtonClosesThePicker)
{
    Open(UIName::SelectMatchPanel);
    auto* panel = UI().GetUIPresenter<SelectMatchPanelPresenter>(UIName::SelectMatchPanel);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::SelectMatchPanel*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CloseBtn, nullptr);
    Testing::EventRecorder events(Root().Event());
    events.Watch<Orvik::ChangeSceneEventArgs>();
    // Presses the view's button and not a presenter method, so the wiring between the two is
    // tested as well.
    view->CloseBtn->Press();
    Pump();
    EXPECT_FALSE(UI().IsOpenView(UIName::SelectMatchPanel));
    EXPECT_EQ(events.CountOf<Orvik::ChangeSceneEventArgs>(), 0);
}
} // namespace
