// The task panel on its real layout: the list's cells (tasks, then the cooking mini-game),
// the chapter-gift preview, the flying coins of a finish, a finished row leaving the list,
// and the town screen coming back after the panel closes; the tab bar and the roles,
// pictures and dramas tabs.
#include "config/datatable/DataTableUtility.h"
#include "frame/core/Framework.h"
#include "frame/core/Singleton.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "level/UGUILevelScreens.h"
#include "level/minigame/MiniGameModel.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/core/BuildPathMacros.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDump.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"
#include "quest/taskpanel/TaskFailUIPresenter.h"
#include "quest/taskpanel/TaskPanelPresenter.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"
#include "quest/tasks/TaskSeams.h"
#include "town/map/BigMapRoot.h"
#include "ui/UIFixture.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIMaskManager.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik
{
namespace
{
// The interface fixture's measure of an effect against what it decorates.
struct Effects : Testing::UIFixture
{
    using UIFixture::DrawnSize;
    using UIFixture::ExpectEffectFits;
};

// Puts the real panel, its layouts and a headless engine on top of the quest fixture. Tests set
// the player's state with Login and the Bot lists first, then call OpenPanel, because the panel is
// built from that state. After that they drive the presenter directly and read the outcome from
// the view's widgets.
class TaskPanelViewTest : public Testing::QuestFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it installs the request-recording seams that
        // TaskSeams::Current() hands back further down.
        QuestFixture::SetUp();
        LoadShippedTable("Minigame");
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        // Layouts are read from the content directory on disk. A file that can't be opened gives
        // nullopt, which keeps a missing layout apart from an empty one; binary mode keeps the
        // bytes as stored.
        UILayoutLibrary::Instance().SetReader(
            [](const std::string& path) -> std::optional<std::string>
            {
                std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
                if (!in) return std::nullopt;
                std::ostringstream s;
                s << in.rdbuf();
                return s.str();
            });
        UGUIComponent::SetSeams({});
        CheckPanelPopMgr::SetSeams({});
        ui = engine->CreateObject("UGUIComponent")->AddComponent<UGUIComponent>();
        CustomComponents custom;
        custom.UGUI = ui;
        custom.PlayerSetting = &PlayerSetting();
        Framework::InitCustomComponents(custom);
        ui->Setup();
        // Starts from a copy of the current seams, so adding these two keeps the base fixture's
        // request recorders. Installing a fresh TaskSeams would drop them, and finishRequests
        // would stay empty.
        TaskSeams seams = TaskSeams::Current();
        seams.showTownMainUI = [this] { ++townShown; };
        // Records the call as one string, for example "Story_103 -1 -1", and does nothing else. A
        // panel that closes after a story has therefore been closed by the code under test, not by
        // this seam.
        seams.playStory = [this](const std::string& name, int task, int story)
        { stories.push_back(name + " " + std::to_string(task) + " " + std::to_string(story)); };
        TaskSeams::Install(std::move(seams));
    }
    void TearDown() override
    {
        // Takes down in reverse order of SetUp: the engine and its scene go while the framework
        // and the singletons still exist, and the base fixture goes last. ui points into that
        // scene and must not be used from here on.
        engine.reset();
        MiniGameModel::DestroyInstance();
        Framework::Uninstall();
        SingletonRegistry::DestroyAll();
        UGUIComponent::SetSeams({});
        CheckPanelPopMgr::SetSeams({});
        QuestFixture::TearDown();
    }
    // Advances the framework clock and the engine together, one tick and one frame at a time, so
    // timers have run before the engine processes the same frame. Calling Pump alone would leave
    // the engine side standing still.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            engine->RunFrames(1);
        }
    }
    // Opens the panel and waits until it can be used. The load loop gives up after ten ticks, so a
    // load that hangs ends in a failed check by the caller and not in an endless loop. The result
    // is null when no presenter came up.
    TaskPanelPresenter* OpenPanel()
    {
        ui->OpenUI(UIName::TaskPanel, UIConfig::UILayer::Panel);
        for (int i = 0; i < 10 && ui->LoadQueueLength() > 0; ++i)
            Pump();
        Frames(40); // the list comes in and the latch opens
        return ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel);
    }
    // Looks the view up afresh on each call, so it follows the panel through a close and a reopen.
    // It is null once the panel has closed, and a view pointer kept from before a close must not
    // be used after it.
    GameMain::UGUI::TaskPanel* View() const
    {
        auto* presenter = ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel);
        return presenter ? dynamic_cast<GameMain::UGUI::TaskPanel*>(presenter->GetView()) : nullptr;
    }
    // Lists the task list's children from top to bottom. A row whose destruction was requested can
    // still hang in the scene, so it is left out; otherwise a row that has just left would still
    // be counted.
    std::vector<Platform::SceneObject*> Rows() const
    {
        std::vector<Platform::SceneObject*> rows;
        if (auto* view = View())
            for (Platform::SceneObject* child : view->TaskContent->Object()->Children())
                if (!child->IsDestroyRequested()) rows.push_back(child);
        return rows;
    }

    std::unique_ptr<Platform::Engine> engine;
    // Borrowed: the component sits on an object created by the engine above.
    UGUIComponent* ui = nullptr;
    // Counts the calls to bring the town screen back, so a test can tell one return from two.
    int townShown = 0;
    std::vector<std::string> stories;
};

// A null node counts as inactive, so EXPECT_FALSE(Active(x)) also passes when x is missing.
// Parents are not consulted: a node with its own flag on counts as active under a hidden parent.
bool Active(const Platform::SceneObject* node)
{
    return node != nullptr && node->ActiveSelf();
}
// Reads the flag of the object the widget sits on, so a widget that is itself disabled on an
// active object still counts as active.
template <class T> bool Active(T* widget)
{
    return widget != nullptr && widget->Object()->ActiveSelf();
}
// The child is dereferenced unchecked, so i has to be below the parent's child count. The result
// is null when that child has no T.
template <class T> T* Binder(Platform::SceneObject* parent, int i)
{
    return parent->Child(i)->GetComponent<T>();
}

// The pop-up of a task whose stars are short: its Play opens the level's start panel over
// the town and closes itself, once (it used to end the game).
TEST_F(TaskPanelViewTest, PlayOnTheStarsShortPopUpOpensTheStartPanel)
{
    Login(1, 0, {});
    // The services struct holds just the addresses of these two locals, so the level helpers
    // configured with it have to be destroyed before this test returns, as its last lines do.
    Level::UGUILevelScreens screens;
    Level::NullLevelLiveEvents live;
    Level::LevelServices services;
    services.screens = &screens;
    services.liveEvents = &live;
    Level::LevelHelperPool::Instance().Configure(services, Level::LevelHelperPool::DefaultFactories());
    // Needed before Play is pressed, since the press opens GameStartPanel, which is one of the
    // level's panels.
    Level::RegisterLevelPanels();
    ui->OpenUI(UIName::TaskFailUI, UIConfig::UILayer::Panel);
    Frames(10);
    auto* presenter = ui->GetUIPresenter<TaskFailUIPresenter>(UIName::TaskFailUI);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::TaskFailUI*>(presenter->GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Active(view->BtnContinue));
    view->BtnContinue->Press();
    // Closing the pop-up and opening the start panel take frames to finish, so the state is
    // checked after thirty of them and not right after the press.
    Frames(30);
    EXPECT_FALSE(ui->IsOpenView(UIName::TaskFailUI));
    EXPECT_TRUE(ui->IsOpenView(UIName::GameStartPanel));
    // The start panel is closed and gets ten frames to go before the level helpers behind it are
    // destroyed.
    ui->CloseUI(UIName::GameStartPanel);
    Frames(10);
    Level::LevelHelperBridge::DestroyInstance();
    Level::LevelHelperPool::DestroyInstance();
}

TEST_F(TaskPanelViewTest, TheCurrentMiniGameHasItsCellAfterTheTasks)
{
    Login(1, 0, {});
    // Supplies a single made-up row in place of the configured mini-game rows. Its Name is also
    // the cell's object name, which is how the check below recognises it.
    MiniGameModel::Instance().Configure({.tableRows = []
                                         {
                                             MiniGameRow row;
                                             row.Id = 7;
                                             row.Name = "MiniGame.Name.1";
                                             row.Icon = "Cook1";
                                             return std::vector<MiniGameRow>{row};
                                         }});
    MiniGameModel::Instance().cookModel = true;
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->HasMiniGameItem());
    const std::vector<Platform::SceneObject*> rows = Rows();
    // The mini-game cell is not part of TaskData, so the list holds one child more than there are
    // tasks, and the cell is the last of them.
    ASSERT_EQ(rows.size(), panel->TaskData().size() + 1);
    auto* cell = rows.back()->GetComponent<GameMain::UGUI::MiniGameTaskItemPrefab>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(rows.back()->Name(), "MiniGame.Name.1");
    EXPECT_NE(cell->CookDesInfo->Text(), "");
}

// A task that takes two costs shows both on its button (task 103 takes 5 stars and 100
// coins; its button used to show only the stars).
TEST_F(TaskPanelViewTest, ATaskButtonShowsEveryCostItTakes)
{
    // With 101 and 102 finished, task 103 is open and gets a row.
    Login(1, 0, {101, 102});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    GameMain::UGUI::TaskItemPrefab* two = nullptr;
    // Rows are found by object name, which is the task's name key, so the test does not depend on
    // their order.
    for (Platform::SceneObject* row : Rows())
        if (row->Name() == "Task.Name.103") two = row->GetComponent<GameMain::UGUI::TaskItemPrefab>();
    ASSERT_NE(two, nullptr);
    // The widget names run against the costs: goldNum carries the 5 stars, while coinNum carries
    // the 100 coins.
    EXPECT_EQ(two->goldNum->Text(), "5");
    ASSERT_NE(two->coinNum, nullptr);
    EXPECT_TRUE(Active(two->coin));
    EXPECT_TRUE(Active(two->coinNum));
    EXPECT_EQ(two->coinNum->Text(), "100");
}

// The catch-up row's head shows a picture under its count of unwatched cutscenes (it was a
// plain lilac square).
TEST_F(TaskPanelViewTest, TheCatchUpRowsHeadShowsAPicture)
{
    Login(2, 0, {});
    // Cutscenes 1 and 2 are unwatched and belong to the first chapter, while the player is already
    // in the second. That gives a catch-up row with a count of 2.
    UserInfoModel::Instance().Bot.TriviaBot = std::vector<int32_t>{1, 2};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    GameMain::UGUI::TaskItemPrefab* row = nullptr;
    for (Platform::SceneObject* r : Rows())
        if (r->Name() == "Task.Name.301") row = r->GetComponent<GameMain::UGUI::TaskItemPrefab>();
    // The catch-up row goes by the name Task.Name.301, although the player is in chapter 2.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Active(row->headIcon));
    EXPECT_NE(row->headIcon->Sprite(), "");
    EXPECT_EQ(row->DramaCount->Text(), "2");
}

// Opened before the town was ever entered (on its own, as the contact sheet opens it), the
// panel still shows the room the next task restores: its picture drawn with art, and its name.
TEST_F(TaskPanelViewTest, TheRoomBeingRestoredShowsBeforeTheTownWasEntered)
{
    // The base fixture does not load this table, so the test adds it before the panel opens.
    LoadShippedTable("Furnituregroup");
    struct Case
    {
        const char* name;
        int chapter, split;
        std::vector<int> finished;
        const char* shell;
    };
    const Case cases[] = {
        {.name = "a new player", .chapter = 1, .split = 0, .finished = {}, .shell = "RoomShell_001.png"},
        {.name = "the lobby done", .chapter = 1, .split = 1, .finished = {101, 102, 103}, .shell = "RoomShell_002.png"},
        {.name = "the second chapter", .chapter = 2, .split = 0, .finished = {}, .shell = "RoomShell_003.png"},
    };
    // Guards the premise: had the town been entered already, the cases below would prove nothing
    // about a panel opened before it.
    ASSERT_FALSE(Town::BigMapRoot::Instance().IsEntered());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Login(c.chapter, c.split, c.finished);
        ASSERT_NE(OpenPanel(), nullptr);
        GameMain::UGUI::TaskPanel* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(Active(view->RoomView));
        EXPECT_NE(view->RoomName->Text(), "");
        // Searches the pictures the engine reports as shown, not the widget, so an active widget
        // that draws nothing fails here. If several paths match, the last one is kept.
        std::optional<Platform::UiPicture> room;
        for (const Platform::UiPicture& p : Platform::UiInspect::ShownPictures(*engine))
            if (Platform::UiInspect::PathMatches(p.path, "_RoomView")) room = p;
        ASSERT_TRUE(room.has_value()) << "the room picture is drawn";
        EXPECT_TRUE(room->sprite.ends_with(c.shell)) << room->sprite;
        EXPECT_GT(room->screen.width, 0.0f);
        EXPECT_GT(room->screen.height, 0.0f);
        // A sprite name alone would pass even without art behind it, so the file is looked up on
        // disk and must not be empty.
        const std::filesystem::path art = std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / room->sprite;
        ASSERT_TRUE(std::filesystem::exists(art)) << art;
        EXPECT_GT(std::filesystem::file_size(art), 0u);
        // Closing between the cases makes the next OpenPanel build a new panel from the next
        // login. Without it the room of the earlier case could still be showing.
        ui->CloseUI(UIName::TaskPanel);
        Frames(10);
    }
}

TEST_F(TaskPanelViewTest, TheGiftPreviewIsFilledOnceWithTheChapterAward)
{
    Login(1, 0, {});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto award = TaskMgr::GetChapterAward(TaskMgr::GetChapter());
    ASSERT_FALSE(award.empty());
    // Opens the preview, closes it through the mask and opens it again. If the second opening
    // filled the box once more, the child count below would be twice the award's size.
    View()->BtnGift->Press();
    View()->GiftBtnMask->Press();
    View()->BtnGift->Press();
    Platform::SceneObject* box = View()->GiftContent->Object();
    EXPECT_TRUE(box->ActiveSelf());
    ASSERT_EQ(box->ChildCount(), static_cast<int>(award.size()));
    for (size_t i = 0; i < award.size(); ++i)
    {
        Platform::SceneObject* gift = box->Child(static_cast<int>(i));
        EXPECT_EQ(gift->Name(), "Gift_" + std::to_string(award[i].itemId));
        auto* binder = gift->GetComponent<GameMain::UGUI::TaskGiftItemPrefab>();
        ASSERT_NE(binder, nullptr);
        EXPECT_EQ(binder->Num->Text(), TaskPanelPresenter::GiftCountText(award[i].itemId, award[i].num));
    }
    // The text depends on the item as well as the number: item 1001 shows the bare amount, 200 as
    // "200", while item 3004 gets a prefix, 2 as "x2".
    EXPECT_EQ(TaskPanelPresenter::GiftCountText(1001, 200), "200");
    EXPECT_EQ(TaskPanelPresenter::GiftCountText(3004, 2), "x2");
}

TEST_F(TaskPanelViewTest, AFinishFliesCoinsThenTheRowLeavesAndTheTownComesBack)
{
    Login(1, 0, {});
    UserInfoModel::Instance().TaskCoin = 20;
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TaskMgr::canClick);
    // Kept for the reopened panel, which should show the same number of items while the finished
    // row plays out.
    const size_t shown = panel->ShownItems();
    panel->BtnClick(101);
    // The frame counts below add up from the click: coins in flight at 30, the first landings by
    // 55, all of them landed by 80, and the request sent and the panel closed by 150. Changing one
    // wait shifts every later check.
    Frames(30);
    // the coins are in the air on the panel's flight layer
    EXPECT_EQ(View()->AnimRoot->Object()->ChildCount(), 5);
    Frames(25);
    // each coin lands on the task's button with a sparkle round the button
    int sparkles = 0;
    for (Platform::SceneObject* row : Rows())
    {
        Platform::SceneObject* start = row->FindDeep("_StartPos");
        Platform::SceneObject* button = row->FindDeep("_BtnClick");
        // Rows without both nodes have no button for a coin to land on. The sparkles hang under
        // _StartPos, but their size is measured against the button.
        if (start == nullptr || button == nullptr) continue;
        for (Platform::SceneObject* sparkle : start->Children())
            if (auto* effect = sparkle->GetComponent<Platform::ParticleSystem>())
            {
                ++sparkles;
                Effects::ExpectEffectFits(*effect, Effects::DrawnSize(*button));
            }
    }
    // The size checks above run once per sparkle found, so without this line the test would pass
    // with no sparkle at all.
    EXPECT_GT(sparkles, 0);
    Frames(25); // all landed; the cost floats up before the request goes out
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->AnimRoot->Object()->ChildCount(), 0);
    // The counter drops as the coins land, before the request goes out. The cost comes from the
    // table: 5 for task 101, so 20 becomes 15.
    EXPECT_EQ(panel->ShownTaskCoins(), 20 - TaskMgr::TaskCoinCost(*DataTableUtility::GetTaskConfigById(101)));
    Frames(70);
    ASSERT_EQ(finishRequests.size(), 1u);
    EXPECT_EQ(townShown, 1); // the panel closed and slid the town back in
    // The presenter is gone, so the panel pointer from the first opening is stale; the next lines
    // assign it anew before using it.
    EXPECT_EQ(ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel), nullptr);

    // opened again, the finished row is back to play out; then it leaves and the task it
    // opened takes its place
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The same count as before the finish: row 101 still stands in the list and nothing has been
    // added to it yet.
    EXPECT_EQ(panel->ShownItems(), shown);
    EXPECT_TRUE(panel->HasItem(101));
    Frames(180);
    EXPECT_FALSE(panel->HasItem(101));
    EXPECT_TRUE(panel->HasItem(102));
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(TaskMgr::canClick);
}

TEST_F(TaskPanelViewTest, LockedTabsShowTheirLockAndStayOnTheTasks)
{
    // Tabs 1 to 3 open with task 101, so a player who has finished nothing finds them locked.
    Login(1, 0, {});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::pair<Platform::SpriteRenderer*, Platform::SpriteRenderer*> looks[] = {
        {View()->RoleIcon, View()->RoleLock},
        {View()->PhotoIcon, View()->PhotoLock},
        {View()->DramaIcon, View()->DramaLock}};
    for (const auto& [icon, lock] : looks)
    {
        EXPECT_FALSE(Active(icon));
        EXPECT_TRUE(Active(lock));
    }
    // nothing is built for a locked tab, and a click keeps the tasks tab as it is
    EXPECT_EQ(View()->RoleList->Object()->ChildCount(), 0);
    EXPECT_EQ(View()->PhotoContent->Object()->ChildCount(), 0);
    EXPECT_EQ(View()->DramaContent->Object()->ChildCount(), 0);
    for (int tab : {1, 2, 3})
    {
        panel->SetTab(tab);
        // A click on a locked tab is ignored outright: the current tab stays 0, and so do the list
        // and the selected mark.
        EXPECT_EQ(panel->CurrentTab(), 0) << tab;
        EXPECT_TRUE(Active(View()->TaskScroll)) << tab;
        EXPECT_TRUE(Active(View()->TaslLangM)) << tab;
    }
}

TEST_F(TaskPanelViewTest, TheTabBarMarksTheSelectedTabAndAnimatesIt)
{
    // Finishing task 101 unlocks the other three tabs, so each SetTab below takes effect.
    Login(1, 0, {101});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    GameMain::UGUI::TaskPanel* view = View();
    // the first look is still: the tasks icon raised, its background grown
    EXPECT_EQ(view->TaskIcon->Object()->LocalPosition(), (Platform::Vector3{2, 25, 0}));
    EXPECT_FLOAT_EQ(view->TaskTabBg->Object()->LocalScale().x, 1.2f);
    EXPECT_FALSE(view->TaskIcon->Object()->GetComponent<Platform::Animator>()->Enabled());
    // Tab 0 comes last because it is selected from the start and stands still then. Coming back to
    // it from tab 3 shows that it animates like the others once it is chosen.
    for (int tab : {1, 2, 3, 0})
    {
        panel->SetTab(tab);
        ASSERT_EQ(panel->CurrentTab(), tab);
        // These arrays share one index, the tab number: 0 tasks, 1 roles, 2 pictures, 3 dramas. A
        // new tab needs its entry at the same place in each of them.
        Platform::SpriteRenderer* marks[] = {view->TaslLangM, view->RoleLangM, view->PhotoLangM, view->DramaLangM};
        Platform::SpriteRenderer* plain[] = {view->TaskTabNoSelect, view->RoleTabNoSelect, view->PhotoTabNoSelect,
                                             view->DramaTabNoSelect};
        Platform::SpriteRenderer* icons[] = {view->TaskIcon, view->RoleIcon, view->PhotoIcon, view->DramaIcon};
        Platform::TextLabel* titles[] = {view->TaskTitle, view->RoleTitle, view->PhotoTitle, view->DramaTitle};
        Platform::SpriteRenderer* bgs[] = {view->TaskTabBg, view->RoleTabBg, view->PhotoTabBg, view->DramaTabBg};
        Platform::Button* buttons[] = {view->TaslLang, view->RoleLang, view->PhotoLang, view->DramaLang};
        // Read after SetTab and inside the loop, because these are plain values and not widgets;
        // taken once outside, they would describe the first look for each tab.
        const bool areas[] = {Active(view->TaskScroll), Active(view->RoleContent), Active(view->PhotoScroll),
                              Active(view->DramaScroll)};
        // Goes over all four tabs after each switch, so the tab just left must be back in its
        // plain look too. No frame runs in between, which means SetTab has to put these states in
        // place at once.
        for (int j = 0; j < 4; ++j)
        {
            const bool selected = j == tab;
            EXPECT_EQ(Active(marks[j]), selected) << tab << " " << j;
            EXPECT_EQ(Active(plain[j]), !selected) << tab << " " << j;
            EXPECT_EQ(areas[j], selected) << tab << " " << j;
            EXPECT_EQ(buttons[j]->Object()->GetComponent<Platform::SpriteRenderer>()->Sprite(),
                      selected ? TaskPanelPresenter::SelectIcon : TaskPanelPresenter::NoSelectIcon)
                << tab << " " << j;
            auto* iconAnim = icons[j]->Object()->GetComponent<Platform::Animator>();
            auto* titleAnim = titles[j]->Object()->GetComponent<Platform::Animator>();
            EXPECT_EQ(iconAnim->Enabled(), selected) << tab << " " << j;
            EXPECT_EQ(titleAnim->Enabled(), selected) << tab << " " << j;
            if (selected)
            {
                EXPECT_EQ(iconAnim->CurrentState().name, "Ani_TaskIcon");
                EXPECT_EQ(titleAnim->CurrentState().name, "Ani_TaskTitle");
            }
            // A caption is hidden by scaling it to 0, not by switching it off. With tab 1
            // selected, title 1 has scale 1 and the other three 0, while background 1 has scale
            // 1.2 and the rest 1.
            EXPECT_FLOAT_EQ(titles[j]->Object()->LocalScale().x, selected ? 1.0f : 0.0f) << tab << " " << j;
            EXPECT_FLOAT_EQ(bgs[j]->Object()->LocalScale().x, selected ? 1.2f : 1.0f) << tab << " " << j;
            // the selected icon stands over its caption, not on it
            EXPECT_EQ(icons[j]->Object()->LocalPosition(),
                      selected ? (Platform::Vector3{2, 25, 0}) : (Platform::Vector3{0, 0, 0}))
                << tab << " " << j;
        }
    }
}

TEST_F(TaskPanelViewTest, TaskRowsMoveAsideForAnotherTabAndSlideBackIn)
{
    Login(1, 0, {101});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The loops below check nothing when the list is empty, so it must hold at least one row.
    ASSERT_FALSE(Rows().empty());
    panel->SetTab(1);
    for (Platform::SceneObject* row : Rows())
        EXPECT_EQ(row->Find("_MomeBg")->LocalPosition(), (Platform::Vector3{650, 0, 0}));
    panel->SetTab(0);
    Frames(60);
    for (Platform::SceneObject* row : Rows())
        EXPECT_NEAR(row->Find("_MomeBg")->LocalPosition().x, 0.0f, 0.01f);
}

TEST_F(TaskPanelViewTest, RolesShowTheirLockAndTheSelectedProfile)
{
    // Finished tasks 101 and 102 open three of the six cards; 104 is the highest finished one, so
    // cards waiting for chapter 2 and later stay locked.
    Login(1, 1, {101, 102, 103, 104});
    // Lists roles 1 and 2 as new. One red point is expected all the same, on the second card,
    // because role 1 does not show its own.
    UserInfoModel::Instance().Bot.RoleBot = std::vector<int32_t>{1, 2};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* list = View()->RoleList->Object();
    ASSERT_EQ(list->ChildCount(), 6);
    struct Case
    {
        const char* name;
        bool unlocked, red;
    };
    // role 1 (task 101) never shows its own red point; role 3 waits for task 201; Leo's card
    // (task 102) is open, Ivy's (203) and Tom's (501) wait
    const Case cases[] = {{.name = "Role.Name.1", .unlocked = true, .red = false},
                          {.name = "Role.Name.3", .unlocked = true, .red = true},
                          {.name = "Role.Name.4", .unlocked = false, .red = false},
                          {.name = "Role.Name.2", .unlocked = true, .red = false},
                          {.name = "Role.Name.5", .unlocked = false, .red = false},
                          {.name = "Role.Name.6", .unlocked = false, .red = false}};
    // The cases follow the order of the list, not the number in the name: index 1 is Role.Name.3
    // and index 3 is Role.Name.2.
    for (int i = 0; i < 6; ++i)
    {
        auto* item = Binder<GameMain::UGUI::RoleItemPrefab>(list, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(list->Child(i)->Name(), cases[i].name);
        EXPECT_EQ(Active(item->RoleIcon), cases[i].unlocked) << i;
        EXPECT_EQ(Active(item->DefaultIcon), !cases[i].unlocked) << i;
        EXPECT_EQ(Active(item->RedPoint), cases[i].red) << i;
        EXPECT_EQ(Active(item->Selection), i == 0) << i;
    }
    EXPECT_EQ(View()->job->Text(), "Role.Job.1");
    // a click on a new role selects it and hides its red point; a locked one changes nothing
    panel->RoleClick(1);
    // RoleClick takes the index in the list, so 1 means the second card. Its object is named
    // Role.Name.3, yet its profile shows Role.Job.2.
    EXPECT_TRUE(Active(Binder<GameMain::UGUI::RoleItemPrefab>(list, 1)->Selection));
    EXPECT_FALSE(Active(Binder<GameMain::UGUI::RoleItemPrefab>(list, 1)->RedPoint));
    EXPECT_EQ(View()->job->Text(), "Role.Job.2");
    // Index 2 is Role.Name.4, which is locked, so the selection and the profile stay with the
    // second card.
    panel->RoleClick(2);
    EXPECT_TRUE(Active(Binder<GameMain::UGUI::RoleItemPrefab>(list, 1)->Selection));
    EXPECT_FALSE(Active(Binder<GameMain::UGUI::RoleItemPrefab>(list, 2)->Selection));
    EXPECT_EQ(View()->job->Text(), "Role.Job.2");
}

TEST_F(TaskPanelViewTest, TabRedPointsGlow)
{
    Login(1, 0, {101});
    // A new role 1 lights the tab's red point, even though the role's own card shows none.
    UserInfoModel::Instance().Bot.RoleBot = std::vector<int32_t>{1};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(View()->RoleRed));
    EXPECT_FALSE(Active(View()->PhotoRed));
    // Exactly one glow hangs under the shown red point; the picture tab's hidden one gets none, as
    // the last line checks.
    ASSERT_EQ(View()->RoleRed->Object()->ChildCount(), 1);
    Platform::SceneObject* glow = View()->RoleRed->Object()->Child(0);
    EXPECT_EQ(glow->Name(), TaskPanelPresenter::RedPointGlow);
    ASSERT_NE(glow->GetComponent<Platform::ParticleSystem>(), nullptr);
    Effects::ExpectEffectFits(*glow->GetComponent<Platform::ParticleSystem>(),
                              Effects::DrawnSize(*View()->RoleRed->Object()));
    EXPECT_EQ(glow->LocalPosition(), (Platform::Vector3{0.5f, 2.5f, 0}));
    EXPECT_EQ(View()->PhotoRed->Object()->ChildCount(), 0);
}

TEST_F(TaskPanelViewTest, PicturesShowOnTheStandAndALockedOneIsOnlyRemembered)
{
    Login(1, 1, {101, 102, 103});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* list = View()->PhotoContent->Object();
    ASSERT_EQ(list->ChildCount(), 5);
    // Task 103 is the last one finished, so the first picture (task 102) is open and the second
    // (task 104) is not.
    const bool unlocked[] = {true, false, false, false, false}; // tasks 102, 104, 203, 405, 503
    for (int i = 0; i < 5; ++i)
    {
        auto* item = Binder<GameMain::UGUI::PhotoItemPrefab>(list, i);
        EXPECT_EQ(list->Child(i)->Name(), "photo" + std::to_string(i + 1));
        EXPECT_EQ(Active(item->photoIcon), unlocked[i]) << i;
        EXPECT_EQ(Active(item->defaultPhoto), !unlocked[i]) << i;
        EXPECT_EQ(Active(item->select), i == 0) << i;
    }
    // the standing picture draws the skeleton's own texture; its caption fades in
    EXPECT_FALSE(panel->PhotoMainTexture().empty());
    EXPECT_EQ(panel->PhotoOverrideTexture(), panel->PhotoMainTexture());
    EXPECT_NE(View()->PhotoSpine->Object()->GetComponent<Platform::SkeletonAnimation>(), nullptr);
    panel->SetTab(2);
    auto* caption = View()->PhotoText->Object()->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(caption, nullptr);
    // The caption starts at 0 as soon as the tab is entered and has reached 1 after ninety frames.
    // Reading it before any frame runs proves that there is a fade.
    EXPECT_FLOAT_EQ(caption->Alpha(), 0.0f);
    Frames(90);
    EXPECT_FLOAT_EQ(caption->Alpha(), 1.0f);
    EXPECT_EQ(View()->PhotoText->Text(), "Photo.Caption.1");

    // Picture 1 is locked. The click moves PhotoIndex to 1, but the selection frame stays on
    // picture 0, so the index and the marked picture differ from here on.
    panel->PhotoClick(1);
    EXPECT_EQ(panel->PhotoIndex(), 1);
    EXPECT_TRUE(Active(Binder<GameMain::UGUI::PhotoItemPrefab>(list, 0)->select));
    EXPECT_FALSE(Active(Binder<GameMain::UGUI::PhotoItemPrefab>(list, 1)->select));
    panel->SetTab(0);
    panel->SetTab(2);
    // No frame has run since the tab was entered again. Had the caption been shown anew it would
    // be back at 0, as on the first entry.
    EXPECT_FLOAT_EQ(caption->Alpha(), 1.0f); // nothing shown again
}

TEST_F(TaskPanelViewTest, DramasArePagedByChapterWithTheirLocks)
{
    struct Case
    {
        int chapter, split;
        std::vector<int> finished;
        int page;
        std::vector<bool> playable; // cutscenes 1..9
    };
    // A cutscene opens once enough tasks are done in total: 1, 3, 5, 9, 11, 16, 25, 26 and 30 for
    // cutscenes 1 to 9. In the second case the eight tasks of chapter 1 plus 201 make 9, which
    // opens four. In the third, fifteen earlier tasks plus one make 16, which opens six.
    const Case cases[] = {
        {.chapter = 1,
         .split = 1,
         .finished = {101, 102, 103},
         .page = 0,
         .playable = {true, true, false, false, false, false, false, false, false}},
        {.chapter = 2,
         .split = 0,
         .finished = {201},
         .page = 1,
         .playable = {true, true, true, true, false, false, false, false, false}},
        {.chapter = 3,
         .split = 0,
         .finished = {401},
         .page = 2,
         .playable = {true, true, true, true, true, true, false, false, false}},
        {.chapter = 4,
         .split = 0,
         .finished = {501},
         .page = 3,
         .playable = {true, true, true, true, true, true, true, true, false}},
        // all unlocked: the last page
        {.chapter = 5, .split = 0, .page = 3, .playable = {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases)
    {
        Login(c.chapter, c.split, c.finished);
        TaskPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        Platform::SceneObject* pages = View()->DramaContent->Object();
        ASSERT_EQ(pages->ChildCount(), 4);
        EXPECT_EQ(View()->indexlist->Object()->ChildCount(), 4);
        EXPECT_EQ(View()->indexlist->Object()->Child(3)->Name(), "toggle3");
        EXPECT_EQ(panel->DramaPage(), c.page) << c.chapter;
        // Runs on across the pages, since the cutscenes are numbered through and not per chapter.
        // It ends at 10 when the four pages hold exactly nine items together, which the check
        // after the loop relies on.
        int id = 1;
        for (int p = 0; p < 4; ++p)
        {
            EXPECT_EQ(pages->Child(p)->Name(), "DramaList" + std::to_string(p));
            Platform::SceneObject* items = Binder<GameMain::UGUI::DramaListPrefab>(pages, p)->DramaItemC->Object();
            for (int i = 0; i < items->ChildCount(); ++i, ++id)
            {
                auto* item = items->Child(i)->GetComponent<GameMain::UGUI::DramaItemPrefab>();
                EXPECT_EQ(items->Child(i)->Name(), "Drama_" + std::to_string(id));
                // Cutscene ids start at 1 and the vector at 0.
                const bool playable = c.playable[static_cast<size_t>(id - 1)];
                EXPECT_EQ(Active(item->Play), playable) << c.chapter << " " << id;
                EXPECT_EQ(Active(item->Lock), !playable) << c.chapter << " " << id;
                EXPECT_EQ(Active(item->DramaMask), !playable) << c.chapter << " " << id;
            }
        }
        EXPECT_EQ(id, 10);
        // Closes the panel so that the next case is built from its own login.
        ui->CloseUI(UIName::TaskPanel);
        Frames(2);
    }
}

TEST_F(TaskPanelViewTest, NewCutscenesUnlockOnceAndPagesDrawEarlierItemsOnTop)
{
    Login(1, 1, {101, 102, 103});
    // Marks cutscene 2 as new. Three finished tasks meet its threshold, so it is open but still
    // has its unlock animation to play.
    UserInfoModel::Instance().Bot.DramaBot = std::vector<int32_t>{2};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* items =
        Binder<GameMain::UGUI::DramaListPrefab>(View()->DramaContent->Object(), 0)->DramaItemC->Object();
    auto* fresh = items->Find("Drama_2")->GetComponent<GameMain::UGUI::DramaItemPrefab>();
    // new: playable already, its lock waits for the tab
    EXPECT_FALSE(Active(fresh->DramaMask));
    EXPECT_TRUE(Active(fresh->Lock));
    EXPECT_FALSE(Active(fresh->Play));
    EXPECT_EQ(panel->PendingUnlockAnims(), 1u);
    // Taken before the dramas tab is first entered, because that entry reverses the order of the
    // children.
    const Platform::Vector3 firstAt = items->Child(0)->LocalPosition();
    panel->SetTab(3);
    EXPECT_EQ(panel->PendingUnlockAnims(), 0u);
    ASSERT_EQ(items->ChildCount(), 3);
    // The first entry turns the children round so that Drama_1 is the last sibling and is drawn
    // over the ones before it. Its place on the page does not change: it still stands at the
    // position it had as the first child.
    EXPECT_EQ(items->Child(0)->Name(), "Drama_3");
    EXPECT_EQ(items->Child(2)->Name(), "Drama_1");
    EXPECT_EQ(items->Child(2)->LocalPosition(), firstAt);
    // The skeleton sits on a child of the lock widget, not on the widget itself.
    auto* lock = fresh->Lock->Object()->Child(0)->GetComponent<Platform::SkeletonAnimation>();
    Frames(40); // the resting loop ends, then the lock opens
    EXPECT_EQ(lock->CurrentAnimationName(), "open");
    // The lock gives way to the Play button only after its opening animation has ended.
    Frames(60);
    EXPECT_FALSE(Active(fresh->Lock));
    EXPECT_TRUE(Active(fresh->Play));
    // the second entry reverses nothing and opens nothing
    panel->SetTab(0);
    panel->SetTab(3);
    // Reversing a second time would put Drama_1 first again.
    EXPECT_EQ(items->Child(0)->Name(), "Drama_3");
}

TEST_F(TaskPanelViewTest, AnUnlockedCutsceneReplaysAndALockedOneDoesNot)
{
    Login(1, 1, {101, 102, 103});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TaskMgr::canClick);
    panel->DramaClick(3); // needs five tasks
    EXPECT_TRUE(stories.empty());
    EXPECT_NE(ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel), nullptr);
    // Cutscene 2 needs three tasks, which is just what this player has finished.
    panel->DramaClick(2);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(stories[0], "Story_103 -1 -1");
    // The story seam here just records, so it is the panel that closes itself for a replay.
    EXPECT_EQ(ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel), nullptr);
}

TEST_F(TaskPanelViewTest, ANewFirstCutsceneOpensTheDramasOnTheFirstPage)
{
    // The eight tasks of chapter 1 plus 201 make nine, which belongs to page 1. The new cutscene 1
    // lies on page 0, and it decides both the tab and the page.
    Login(2, 0, {201}); // progress alone would show the second page
    UserInfoModel::Instance().Bot.DramaBot = std::vector<int32_t>{1};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentTab(), 3);
    EXPECT_EQ(panel->DramaPage(), 0);
    EXPECT_TRUE(Active(View()->DramaScroll));
    EXPECT_FALSE(Active(View()->TaskScroll));
    EXPECT_TRUE(View()->indexlist->Object()->Child(0)->GetComponent<Platform::Toggle>()->IsOn());
    // opened straight on the dramas, its tab animates at once
    EXPECT_EQ(View()->DramaIcon->Object()->GetComponent<Platform::Animator>()->CurrentState().name, "Ani_TaskIcon");
}

TEST_F(TaskPanelViewTest, AfterTheFirstTasksStoryThePanelShowsTheTasksUntilTheRowHasLeft)
{
    Login(1, 0, {101});
    // A finished id in this list makes the panel bring its row back to play out. Without it, the
    // new cutscene 1 would open the panel on the dramas tab straight away.
    TaskModel::Instance().Tasks.push_back(101); // paid, its story played: the row plays its finish
    UserInfoModel::Instance().Bot.DramaBot = std::vector<int32_t>{1};
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentTab(), 0);
    EXPECT_TRUE(Active(View()->TaskScroll));
    // Long enough for the finished row to leave the list; the switch to the dramas tab waits for
    // that.
    Frames(240);
    EXPECT_EQ(panel->CurrentTab(), 3) << "the new cutscene's tab follows the finish";
}

// Needs no fixture, because MoveY depends on the row number alone. Rows are 174 apart, starting at
// -106: row 1 is -106 - 174 = -280 and row 10 is -106 - 1740 = -1846.
TEST(TaskPanelRows, RowsCloseUpToFixedHeights)
{
    const std::pair<int, float> cases[] = {{0, -106}, {1, -280}, {9, -1672}, {10, -1846}};
    for (const auto& [row, y] : cases)
        EXPECT_FLOAT_EQ(TaskPanelPresenter::MoveY(row), y) << row;
}
} // namespace
} // namespace Orvik
