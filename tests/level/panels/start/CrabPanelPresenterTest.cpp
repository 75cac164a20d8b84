/*
 * Opens the crab panel for several win counts and checks where its effect sits, whether the slogan
 * shows and that the close button removes it. Each pass sets the stored count, runs Init so the
 * model takes it, and only then opens the panel. The panel must be gone before the next pass,
 * which would otherwise meet the old view.
 */
#include "level/panels/start/CrabPanelPresenter.h"

#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class CrabPanelPresenterTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterLevelPanels();
        CrabModel::Instance().Clear();
        // Remote value and conditions are all true to keep the feature open; a closed one would
        // make the count read 0. The empty first and last hooks are the test match and the writer.
        CrabModel::Instance().SetHooks(
            {{}, [] { return std::optional<bool>(true); }, [](int) { return true; }, [this] { return stored; }, {}});
    }
    void TearDown() override
    {
        CrabModel::Instance().Clear();
        CrabModel::Instance().SetHooks({});
        UIFixture::TearDown();
    }
    GameMain::UGUI::CrabPanel* View()
    {
        // Null when no presenter is registered for the panel, which is how the test sees that it
        // closed.
        PresenterBase* p = UI().GetUIPresenter(UIName::CrabPanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::CrabPanel*>(p->GetView()) : nullptr;
    }
    int stored = 0;
};

TEST_F(CrabPanelPresenterTest, EffectSitsOnTheBoxOfTheTier)
{
    struct Case
    {
        int count;
        int box; // 0 untouched, 1 green, 2 purple, 3 red
        bool slogan;
    };
    const Case cases[] = {{.count = 0, .box = 0, .slogan = true},
                          {.count = 1, .box = 1, .slogan = true},
                          {.count = 2, .box = 2, .slogan = true},
                          {.count = 5, .box = 3, .slogan = false}};
    for (const Case& c : cases)
    {
        stored = c.count;
        CrabModel::Instance().Init();
        Open(UIName::CrabPanel);
        auto* view = View();
        ASSERT_NE(view, nullptr);
        // Indexed by Case::box; entry 0 is null, so the position check must skip tier 0.
        const Platform::RectTransform* boxes[] = {nullptr, view->GreenBox, view->PurpleBox, view->RedBox};
        const auto effect = view->Effect->Object()->Position();
        if (c.box != 0)
        {
            const auto target = boxes[c.box]->Object()->Position();
            EXPECT_FLOAT_EQ(effect.x, target.x) << c.count;
            EXPECT_FLOAT_EQ(effect.y, target.y) << c.count;
        }
        EXPECT_EQ(view->Slogan->Object()->ActiveSelf(), c.slogan) << c.count;
        EXPECT_EQ(CrabPanelPresenter::BoxForCount(c.count), c.box);
        view->CloseBtn->Press();
        Settle();
        EXPECT_EQ(View(), nullptr) << "closed";
    }
}

} // namespace
} // namespace Orvik::Level
