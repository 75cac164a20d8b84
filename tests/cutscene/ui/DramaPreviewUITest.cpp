// The developer preview panel: lists the developer folder's files, plays the chosen one from
// its bytes, does nothing without a choice, and refuses an oversized file with the list open.

#include "cutscene/ui/PanelFixture.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"
#include "ui/generated/UIViews.h"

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
        Open(Orvik::UIName::DramaPreviewUI);
        panel = m_UI->GetUIPresenter<Orvik::DramaPreviewUIPresenter>(Orvik::UIName::DramaPreviewUI);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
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
