// The drawn dialogue screen: built from its template, it shows the speaker lit and mirrored on
// the left, greys the others, slides portraits out by the slide distance, and a tap reaches
// the screen; once destroyed, later calls do nothing.

#include "cutscene/ui/DramaDialogView.h"

#include "cutscene/runner/DramaHelper.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/layout/UILayoutLibrary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Testing
{
namespace
{
class DramaDialogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        Orvik::UILayoutLibrary::Instance().SetReader(
            [](const std::string& path) -> std::optional<std::string>
            {
                std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
                if (!in) return std::nullopt;
                std::ostringstream s;
                s << in.rdbuf();
                return s.str();
            });
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<Platform::Engine> engine;
};

TEST_F(DramaDialogViewTest, DrawsWhatTheScreenSaysAndATapReachesIt)
{
    Orvik::DramaDialogView view(*engine, nullptr);
    ASSERT_TRUE(view.IsBuilt());
    EXPECT_EQ(view.Root()->Name(), "DramaDialogUI(Clone)");
    Drama::DramaHelper& state = Drama::DramaHelper::Instance();
    state.ResetForPlay();
    Orvik::DramaDialogUI ui(view, state);
    int taps = 0;
    view.SetTapHandler([&] { ++taps; });

    Drama::DialogTextEventData line;
    Drama::DialogTextItemData l;
    l.DialogDes = "Hello";
    l.RoleHeads =
        std::vector<Drama::DialogHeadItemData>{{"head_anna_01", 1, true, "Anna"}, {"head_bob_02", 3, false, "Bob"}};
    line.DialogTextDatas = std::vector<Drama::DialogTextItemData>{l};
    ui.Initial(&line, 0.0);
    engine->RunFrames(30);

    Platform::SceneObject* root = view.Root();
    Platform::SceneObject* left = root->Find("Bottom/head/HeadSprite1");
    Platform::SceneObject* right = root->Find("Bottom/head/HeadSprite3");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_FLOAT_EQ(left->LocalScale().x, -1.0f); // the speaker, mirrored on the left
    EXPECT_FLOAT_EQ(right->LocalScale().x, 0.7f);
    // the listener greyed by the grey laid over it, its own colours untinted; the speaker clear
    EXPECT_EQ(right->GetComponent<Platform::SpriteRenderer>()->GetColor().r, 1.0f);
    ASSERT_NE(right->Find("Shade"), nullptr);
    EXPECT_TRUE(right->Find("Shade")->ActiveSelf());
    EXPECT_FALSE(left->Find("Shade")->ActiveSelf());
    EXPECT_TRUE(root->Find("Bottom/1")->ActiveSelf());  // the speaker's name plate
    EXPECT_FALSE(root->Find("Bottom/3")->ActiveSelf()); // none for the others
    EXPECT_EQ(root->Find("Bottom/Mask/TextDialog")->GetComponent<Platform::TextLabel>()->Text(), "Hello");
    const float home = left->LocalPosition().x;
    view.SlideOut(0);
    engine->RunFrames(30);
    EXPECT_NEAR(left->LocalPosition().x, home - Orvik::DramaDialogView::m_HeadOffset, 1e-3);

    root->Find("BkImage")->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(taps, 1);
    view.Destroy();
    engine->RunFrames(1);
    EXPECT_FALSE(view.IsBuilt());
    view.SlideIn(0); // gone: nothing happens
    view.SetDialogText("x");
    state.ResetForPlay();
}
} // namespace
} // namespace Testing
