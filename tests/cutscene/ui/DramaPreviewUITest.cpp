// The developer preview panel: opens on its stories' tab with the developer folder's files
// listed, plays the chosen one from its bytes, does nothing without a choice, and refuses an
// oversized file with the list open.

#include "config/datatable/DataRowRegistry.h"
#include "cutscene/ui/PanelFixture.h"
#include "frame/core/Framework.h"
#include "platform/engine/Button.h"
#include "platform/engine/Folders.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/list/UILoopScrollView.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;

class DramaPreviewUITest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        data = UniqueTempPath("drama_preview_panel");
        const fs::path folder = data / "DramaData";
        fs::create_directories(folder);
        fs::copy_file(fs::path(ORVIK_TEST_CONTENT_DIR) / "Assets/GameMain/DramaData/Story_101.bytes",
                      folder / "a_story.bytes");
        std::ofstream(folder / "b_huge.bytes", std::ios::binary)
            << std::string(static_cast<size_t>(Orvik::DramaPreviewFiles::MaxFileBytes) + 1, 'x');
        std::ofstream(folder / "a_story.bytes.meta") << "x";
        Orvik::DramaPreviewUIPresenter::SetFolder(data, true);
        // the list's row template, built from its layout as the game's loader does
        Orvik::UILoopScrollView::SetTemplateLoader(
            [this](int32_t, std::function<void(Platform::SceneObject*)> done)
            {
                const Orvik::UILayout* row = Orvik::UILayoutLibrary::Instance().GetTemplate("DramaPreviewItem");
                Platform::SceneObject* built =
                    row != nullptr ? Orvik::UILayoutLibrary::Instance().Build(*m_Engine, *row, nullptr) : nullptr;
                if (built != nullptr) Orvik::TemplateRegistry::Instance().Attach(*built, "DramaPreviewItem");
                done(built);
            });
        Open(Orvik::UIName::DramaPreviewUI);
        panel = m_UI->GetUIPresenter<Orvik::DramaPreviewUIPresenter>(Orvik::UIName::DramaPreviewUI);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        Orvik::UILoopScrollView::SetTemplateLoader(nullptr);
        Orvik::DramaPreviewUIPresenter::SetFolder({}, false);
        PanelFixture::TearDown();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    static Orvik::eCinemaRunState State() { return Orvik::CinemaRunRoot::Instance().CinemaRunState(); }
    fs::path data;
    Orvik::DramaPreviewUIPresenter* panel = nullptr;
};

TEST_F(DramaPreviewUITest, ListsTheFolderAndPlaysTheChosenFile)
{
    panel->CheckClick(); // no choice: nothing
    EXPECT_EQ(State(), Orvik::eCinemaRunState::None);
    panel->ShowListBtnClick();
    // the folder's files, then the game's own stories
    ASSERT_GE(panel->Files().size(), 3u);
    EXPECT_EQ(std::vector<std::string>(panel->Files().begin(), panel->Files().begin() + 2),
              (std::vector<std::string>{"a_story.bytes", "b_huge.bytes"}));
    EXPECT_EQ(panel->Files()[2], "Story_101.bytes");
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->PreviewDk->Object()->ActiveSelf());
    {
        LogCapture logs;
        panel->Select(1);
        panel->CheckClick(); // too large: refused, the list stays
        EXPECT_EQ(State(), Orvik::eCinemaRunState::None);
        EXPECT_TRUE(view->PreviewDk->Object()->ActiveSelf());
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "larger than"));
    }
    panel->Select(0);
    panel->CheckClick();
    EXPECT_EQ(State(), Orvik::eCinemaRunState::Initial);
    EXPECT_FALSE(view->PreviewDk->Object()->ActiveSelf());
}

// It opens on its stories' tab: the folder listed, the list shown, that tab marked and the
// furniture tab resting until its area comes in front; one area is shown at a time.
TEST_F(DramaPreviewUITest, OpensOnTheStoriesTabWithTheListShown)
{
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_GE(panel->Files().size(), 3u);
    EXPECT_EQ(panel->Files()[0], "a_story.bytes");
    EXPECT_TRUE(view->PreviewDk->Object()->ActiveSelf());
    const auto colour = [](Platform::Component* tab)
    { return tab->Object()->GetComponent<Platform::SpriteRenderer>()->GetColor(); };
    const Platform::Color picked = colour(view->ShowListBtn);
    EXPECT_NE(picked, colour(view->ShowFurnitureBtn));
    panel->ShowFurnitureBtnClick();
    EXPECT_EQ(colour(view->ShowFurnitureBtn), picked);
    EXPECT_NE(colour(view->ShowListBtn), picked);
    EXPECT_FALSE(view->PreviewDk->Object()->ActiveSelf()); // one area at a time
    panel->FurnitureCloseClick();
    EXPECT_TRUE(view->PreviewDk->Object()->ActiveSelf());
    EXPECT_EQ(colour(view->ShowListBtn), picked);
    panel->ShowFurnitureBtnClick();
    panel->ShowListBtnClick();
    EXPECT_FALSE(view->FurnitureDk->Object()->ActiveSelf());
    EXPECT_EQ(colour(view->ShowListBtn), picked);
}

// The stories are rows of a clipped list, one a row; a chosen row alone wears the check mark,
// and Play can be pressed once a story is chosen.
TEST_F(DramaPreviewUITest, AChosenRowAloneWearsTheCheckMark)
{
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    Pump(5); // the row template arrives, then the rows in sight are lent
    Platform::SceneObject* content = view->PreviewScroll->Object()->Find("Content");
    ASSERT_NE(content, nullptr);
    Platform::SceneObject* first = content->Find("0");
    Platform::SceneObject* second = content->Find("1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->FindDeep("_Check")->ActiveSelf());
    EXPECT_FALSE(view->Check->Interactable()); // nothing to play yet, and greyed
    const auto play = [&] { return view->Check->Object()->GetComponent<Platform::SpriteRenderer>()->GetColor(); };
    const Platform::Color greyed = play();
    panel->Select(1);
    EXPECT_TRUE(view->Check->Interactable());
    EXPECT_NE(play(), greyed);
    EXPECT_FALSE(first->FindDeep("_Check")->ActiveSelf());
    EXPECT_TRUE(second->FindDeep("_Check")->ActiveSelf());
    panel->Select(0);
    EXPECT_TRUE(first->FindDeep("_Check")->ActiveSelf());
    EXPECT_FALSE(second->FindDeep("_Check")->ActiveSelf());
}

// A row shows its story's title over its chapter; a file no task plays (a developer's own
// script) shows its name alone, in the title's place.
TEST_F(DramaPreviewUITest, AFileNoTaskPlaysShowsItsNameAlone)
{
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    Pump(5);
    Platform::SceneObject* first = view->PreviewScroll->Object()->Find("Content/0");
    ASSERT_NE(first, nullptr);
    Platform::SceneObject* name = first->FindDeep("_Name");
    Platform::SceneObject* chapter = first->FindDeep("_Chapter");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(name->GetComponent<Platform::TextLabel>()->Text(), "a_story.bytes");
    EXPECT_FALSE(chapter->ActiveSelf());
}

// A story a task plays is named as the player knows it: the task, and under it its chapter, not
// the file.
TEST_F(DramaPreviewUITest, AStoryATaskPlaysShowsItsTaskOverItsChapter)
{
    Orvik::RegisterDataRowClasses();
    for (const std::string name : {"Task", "Story", "Chapter"})
    {
        std::string text;
        ASSERT_TRUE(Platform::ReadWholeFile(fs::path(ORVIK_CONTENT_DIR) / "tables" / (name + ".txt"), text));
        auto* table = Root().DataTable().CreateDataTable("Orvik.DR" + name);
        ASSERT_NE(table, nullptr);
        std::string error;
        ASSERT_TRUE(Root().DataTable().ParseData(table, name + ".txt", text, error)) << error;
    }
    panel->ShowListBtnClick();
    auto* view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
    ASSERT_NE(view, nullptr);
    Pump(5);
    ASSERT_GE(panel->Files().size(), 3u);
    ASSERT_EQ(panel->Files()[2], "Story_101.bytes");
    Platform::SceneObject* row = view->PreviewScroll->Object()->Find("Content/2");
    ASSERT_NE(row, nullptr);
    Platform::SceneObject* name = row->FindDeep("_Name");
    Platform::SceneObject* chapter = row->FindDeep("_Chapter");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(chapter, nullptr);
    // the tables' keys, in the player's language where one is loaded
    const auto shown = [](const char* key)
    {
        return Orvik::Framework::HasLocalization() != nullptr ? Orvik::Framework::Localization().GetString(key)
                                                              : std::string(key);
    };
    EXPECT_EQ(name->GetComponent<Platform::TextLabel>()->Text(), shown("Task.Name.101"));
    EXPECT_TRUE(chapter->ActiveSelf());
    EXPECT_EQ(chapter->GetComponent<Platform::TextLabel>()->Text(), shown("Chapter.Name.1"));
    // Both lines stand padded inside the row's card, each taller than its type's line by half a
    // pixel at least, so a canvas scaled down still draws the line inside its box.
    Platform::SceneObject* card = row->FindDeep("_Btn");
    ASSERT_NE(card, nullptr);
    const auto box = [](Platform::SceneObject* o)
    { return o->GetComponent<Platform::RectTransform>()->WorldCorners(); };
    const auto edges = box(card);
    const float scale = (edges[2].y - edges[0].y) / card->GetComponent<Platform::RectTransform>()->Size().y;
    for (Platform::SceneObject* line : {name, chapter})
    {
        SCOPED_TRACE(line->Name());
        const auto at = box(line);
        EXPECT_GE((at[0].x - edges[0].x) / scale, 10.0f);
        EXPECT_GE((at[0].y - edges[0].y) / scale, 10.0f);
        EXPECT_GE((edges[2].y - at[2].y) / scale, 10.0f);
        EXPECT_LE(line->GetComponent<Platform::TextLabel>()->PreferredSize().y + 0.5f, (at[2].y - at[0].y) / scale);
    }
    EXPECT_GE(box(name)[0].y + 0.5f, box(chapter)[2].y) << "the lines keep apart";
}

TEST_F(DramaPreviewUITest, OutsideDeveloperModeNothingIsListed)
{
    Orvik::DramaPreviewUIPresenter::SetFolder(data, false);
    panel->ShowListBtnClick();
    EXPECT_TRUE(panel->Files().empty());
    panel->Select(0);
    panel->CheckClick();
    EXPECT_EQ(State(), Orvik::eCinemaRunState::None);
}
} // namespace
} // namespace Testing
