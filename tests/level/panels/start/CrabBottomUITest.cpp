#include "level/panels/start/CrabBottomUI.h"

#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class CrabBottomUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterLevelPanels();
        CrabModel::Instance().Clear();
        CrabModel::Instance().SetHooks({{},
                                        [] { return std::optional<bool>(true); },
                                        [](int) { return true; },
                                        [this] { return stored; },
                                        [this](int n) { stored = n; }});
    }
    void TearDown() override
    {
        CrabModel::Instance().Clear();
        CrabModel::Instance().SetHooks({});
        UIFixture::TearDown();
    }
    CrabBottomUI* Make()
    {
        Platform::SceneObject* made = nullptr;
        help.LoadPrefab(UguiIPrefabName::CrabBottomUI, [&](Platform::SceneObject* o) { made = o; });
        Pump();
        return made != nullptr ? made->GetComponent<CrabBottomUI>() : nullptr;
    }
    static bool Shown(Platform::Component* c) { return c->Object()->ActiveSelf(); }

    ViewHelp help;
    int stored = 0;
};

TEST_F(CrabBottomUITest, StripFollowsTheStreak)
{
    struct Case
    {
        int count;
        const char* percent;
        bool slider1, guide, p2, p3, p4;
    };
    const Case cases[] = {
        {0, "0/3", false, false, false, false, false},
        {1, "1/3", false, true, false, true, false},
        {5, "3/3", true, false, true, true, true},
    };
    for (const Case& c : cases)
    {
        stored = c.count;
        CrabModel::Instance().Init();
        CrabBottomUI* strip = Make();
        ASSERT_NE(strip, nullptr) << "the hand-written class is attached";
        EXPECT_EQ(strip->Percent->Text(), c.percent);
        EXPECT_EQ(Shown(strip->CrabSlider1), c.slider1) << c.count;
        EXPECT_EQ(Shown(strip->GuideMask), c.guide) << c.count;
        EXPECT_EQ(Shown(strip->prop2), c.p2) << c.count;
        EXPECT_EQ(Shown(strip->prop3), c.p3) << c.count;
        EXPECT_EQ(Shown(strip->prop4), c.p4) << c.count;
        if (c.count >= 3)
        {
            const auto pos = strip->prop4->Object()->GetComponent<Platform::RectTransform>()->AnchoredPosition();
            EXPECT_FLOAT_EQ(pos.x, CrabBottomUI::PosLeft[0]);
        }
    }
}

TEST_F(CrabBottomUITest, TryAgainHidesTheInformationButtonsAndTheHintCloses)
{
    stored = 1;
    CrabModel::Instance().Init();
    CrabBottomUI* strip = Make();
    ASSERT_NE(strip, nullptr);
    strip->ReflushUI();
    EXPECT_FALSE(Shown(strip->athBtn));
    EXPECT_FALSE(Shown(strip->CrabBtn));
    strip->GuideMask->Press();
    EXPECT_FALSE(Shown(strip->GuideMask));
}

} // namespace
} // namespace Orvik::Level
