// The task panel on its real layout: the list's cells (tasks, then the cooking mini-game),
// the chapter-gift preview, the flying coins of a finish, a finished row leaving the list,
// and the town screen coming back after the panel closes.
#include "config/datatable/DataTableUtility.h"
#include "frame/core/Framework.h"
#include "frame/core/Singleton.h"
#include "level/minigame/MiniGameModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "quest/support/QuestFixture.h"
#include "quest/taskpanel/TaskPanelPresenter.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"
#include "quest/tasks/TaskSeams.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIMaskManager.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Orvik
{
namespace
{
class TaskPanelViewTest : public Testing::QuestFixture
{
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        LoadShippedTable("Minigame");
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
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
        TaskSeams seams = TaskSeams::Current();
        seams.showTownMainUI = [this] { ++townShown; };
        TaskSeams::Install(std::move(seams));
    }
    void TearDown() override
    {
        engine.reset();
        MiniGameModel::DestroyInstance();
        Framework::Uninstall();
        SingletonRegistry::DestroyAll();
        UGUIComponent::SetSeams({});
        CheckPanelPopMgr::SetSeams({});
        QuestFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            engine->RunFrames(1);
        }
    }
    TaskPanelPresenter* OpenPanel()
    {
        ui->OpenUI(UIName::TaskPanel, UIConfig::UILayer::Panel);
        for (int i = 0; i < 10 && ui->LoadQueueLength() > 0; ++i)
            Pump();
        Frames(40); // the list comes in and the latch opens
        return ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel);
    }
    GameMain::UGUI::TaskPanel* View() const
    {
        auto* presenter = ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel);
        return presenter ? dynamic_cast<GameMain::UGUI::TaskPanel*>(presenter->GetView()) : nullptr;
    }
    std::vector<Platform::SceneObject*> Rows() const
    {
        std::vector<Platform::SceneObject*> rows;
        if (auto* view = View())
            for (Platform::SceneObject* child : view->TaskContent->Object()->Children())
                if (!child->IsDestroyRequested()) rows.push_back(child);
        return rows;
    }

    std::unique_ptr<Platform::Engine> engine;
    UGUIComponent* ui = nullptr;
    int townShown = 0;
};

TEST_F(TaskPanelViewTest, TheCurrentMiniGameHasItsCellAfterTheTasks)
{
    Login(1, 0, {});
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
    ASSERT_EQ(rows.size(), panel->TaskData().size() + 1);
    auto* cell = rows.back()->GetComponent<GameMain::UGUI::MiniGameTaskItemPrefab>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(rows.back()->Name(), "MiniGame.Name.1");
    EXPECT_NE(cell->CookDesInfo->Text(), "");
}

TEST_F(TaskPanelViewTest, TheGiftPreviewIsFilledOnceWithTheChapterAward)
{
    Login(1, 0, {});
    TaskPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto award = TaskMgr::GetChapterAward(TaskMgr::GetChapter());
    ASSERT_FALSE(award.empty());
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
    const size_t shown = panel->ShownItems();
    panel->BtnClick(101);
    Frames(30);
    // the coins are in the air on the panel's flight layer
    EXPECT_EQ(View()->AnimRoot->Object()->ChildCount(), 5);
    Frames(50); // all landed; the cost floats up before the request goes out
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->AnimRoot->Object()->ChildCount(), 0);
    EXPECT_EQ(panel->ShownTaskCoins(), 20 - TaskMgr::TaskCoinCost(*DataTableUtility::GetTaskConfigById(101)));
    Frames(70);
    ASSERT_EQ(finishRequests.size(), 1u);
    EXPECT_EQ(townShown, 1); // the panel closed and slid the town back in
    EXPECT_EQ(ui->GetUIPresenter<TaskPanelPresenter>(UIName::TaskPanel), nullptr);

    // opened again, the finished row is back to play out; then it leaves and the task it
    // opened takes its place
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownItems(), shown);
    EXPECT_TRUE(panel->HasItem(101));
    Frames(180);
    EXPECT_FALSE(panel->HasItem(101));
    EXPECT_TRUE(panel->HasItem(102));
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(TaskMgr::canClick);
}

TEST(TaskPanelRows, RowsCloseUpToFixedHeights)
{
    const std::pair<int, float> cases[] = {{0, -106}, {1, -280}, {9, -1672}, {10, -1846}};
    for (const auto& [row, y] : cases)
        EXPECT_FLOAT_EQ(TaskPanelPresenter::MoveY(row), y) << row;
}
} // namespace
} // namespace Orvik
