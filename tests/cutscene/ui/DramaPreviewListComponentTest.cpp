// The stand-alone preview list: entries for the developer folder's files (a new set per
// showing, removed only by Close), the chosen entry's file played from its bytes, nothing
// without a choice or outside a developer run.

#include "cutscene/ui/DramaPreviewListComponent.h"

#include "cutscene/ui/PanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;

// Builds by hand the small object tree the preview list works on, then uses it as a developer
// would, by pressing its buttons. Files come from a temporary folder handed over through the
// static SetFolder, and the result of playing is read from the shared CinemaRunRoot. The folder
// setting outlives the component, so TearDown clears it before the files are removed.
class DramaPreviewListComponentTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        data = UniqueTempPath("drama_preview_list");
        fs::create_directories(data / "DramaData");
        // A real story under another name, so it can be played and is still listed apart from the
        // game's own Story_101.
        fs::copy_file(fs::path(ORVIK_TEST_CONTENT_DIR) / "Assets/GameMain/DramaData/Story_101.bytes",
                      data / "DramaData" / "a_story.bytes");
        // Not a playable script, yet it is expected in the list: listing does not depend on a
        // file's content.
        std::ofstream(data / "DramaData" / "b_other.bytes") << "not a script";
        Orvik::DramaPreviewListComponent::SetFolder(data, true);
        Platform::SceneObject* root = m_Engine->CreateObject("DramaPreview");
        Platform::SceneObject* panel = m_Engine->CreateObject("Panel", root);
        m_Engine->CreateObject("HideButton", root)->AddComponent<Platform::Button>();
        m_Engine->CreateObject("ShowListBtn", panel)->AddComponent<Platform::Button>();
        Platform::SceneObject* dk = m_Engine->CreateObject("Dk", panel);
        Platform::SceneObject* item = m_Engine->CreateObject("Item", dk);
        item->AddComponent<Platform::Button>();
        m_Engine->CreateObject("name", item)->AddComponent<Platform::TextLabel>();
        m_Engine->CreateObject("Check", item);
        // Entries show the same parts as this item: a button, a "name" label and a "Check" mark.
        // The item itself stays hidden.
        item->SetActive(false);
        m_Engine->CreateObject("Scroll", dk);
        // This Check is the button that plays the choice. The one under Item is only the mark of a
        // chosen entry.
        m_Engine->CreateObject("Check", dk)->AddComponent<Platform::Button>();
        m_Engine->CreateObject("Close", dk)->AddComponent<Platform::Button>();
        dk->SetActive(false);
        list = root->AddComponent<Orvik::DramaPreviewListComponent>();
        m_Engine->RunFrames(1); // Start binds the buttons
        // The local variable hides the member of the same name, hence the this->.
        this->root = root;
    }
    void TearDown() override
    {
        Orvik::DramaPreviewListComponent::SetFolder({}, false);
        PanelFixture::TearDown();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    // The path must lead to an object with a Button, as neither lookup is checked.
    void Press(const char* path) { root->Find(path)->GetComponent<Platform::Button>()->Press(); }
    Platform::SceneObject* Entry(int i) { return root->Find("Panel/Dk/Scroll")->Child(i); }
    static Orvik::eCinemaRunState State() { return Orvik::CinemaRunRoot::Instance().CinemaRunState(); }

    fs::path data;
    Platform::SceneObject* root = nullptr;
    Orvik::DramaPreviewListComponent* list = nullptr;
};

TEST_F(DramaPreviewListComponentTest, ListsChoosesAndPlaysTheChosenFile)
{
    Press("Panel/Dk/Check"); // no choice: nothing
    EXPECT_EQ(State(), Orvik::eCinemaRunState::None);
    Press("Panel/ShowListBtn");
    // the folder's files, then the game's own stories
    const size_t listed = list->Files().size();
    ASSERT_GE(listed, 3u);
    EXPECT_EQ(std::vector<std::string>(list->Files().begin(), list->Files().begin() + 2),
              (std::vector<std::string>{"a_story.bytes", "b_other.bytes"}));
    EXPECT_EQ(list->Files()[2], "Story_101.bytes");
    EXPECT_TRUE(root->Find("Panel/Dk")->ActiveSelf());
    ASSERT_EQ(list->EntryCount(), listed);
    Press("Panel/ShowListBtn"); // another set beside the first
    // Showing again adds entries without clearing the old ones, so the count doubles while indexes
    // 0 and 1 still belong to the first set.
    EXPECT_EQ(list->EntryCount(), 2 * listed);
    Platform::SceneObject* first = Entry(0);
    Platform::SceneObject* second = Entry(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "0");
    EXPECT_EQ(first->Find("name")->GetComponent<Platform::TextLabel>()->Text(), "a_story.bytes");
    // Pressed in this order to show that a new choice takes the mark away from the earlier one.
    second->GetComponent<Platform::Button>()->Press();
    first->GetComponent<Platform::Button>()->Press();
    EXPECT_TRUE(first->Find("Check")->ActiveSelf());
    EXPECT_FALSE(second->Find("Check")->ActiveSelf());
    Press("Panel/Dk/Check");
    EXPECT_EQ(State(), Orvik::eCinemaRunState::Initial);
    EXPECT_FALSE(root->Find("Panel/Dk")->ActiveSelf());
    // Playing closes the list and removes both sets, so first and second must not be used from
    // here on.
    EXPECT_EQ(list->EntryCount(), 0u);
    Press("HideButton");
    EXPECT_FALSE(root->Find("Panel")->ActiveSelf());
}

TEST_F(DramaPreviewListComponentTest, OutsideDeveloperModeNothingIsListed)
{
    // SetUp has already built the component in developer mode, so this also shows that the setting
    // is read when the list is shown. The game's own stories are left out as well.
    Orvik::DramaPreviewListComponent::SetFolder(data, false);
    Press("Panel/ShowListBtn");
    EXPECT_TRUE(list->Files().empty());
    EXPECT_EQ(list->EntryCount(), 0u);
}
} // namespace
} // namespace Testing
