// The long press that opens a furniture's skins, the skin switch and a failed equip.

#include "town/furniture/FurnitureChangeLogic.h"

#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "support/frame/EventRecorder.h"
#include "town/TownSceneFixture.h"
#include "town/furniture/DramaHelper.h"
#include "town/map/TownEvents.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
class FurnitureChangeLogicTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        LoadTable("Orvik.DRMapskin", "Mapskin.txt", "\t2101\t1\t21\t1\t0\n\t2102\t2\t21\t0\t0\n\t2103\t3\t21\t0\t0\n");
        LoadTable("Orvik.DRFurnituregroup", "Furnituregroup.txt", "\t21\t1\t0\tf21\t\t\t\t\t0\t0\t1\t0\n");
        Platform::SceneObject* furniture = Engine().CreateObject("f21");
        Platform::SceneObject* touch = Engine().CreateObject("21", furniture);
        touch->AddComponent<Platform::BoxCollider2D>()->SetSize({4, 4});
        Orvik::FurnitureChangeLogic::Instance().SetOperate(true);
    }
    void TearDown() override
    {
        Orvik::FurnitureChangeLogic::SetSeams({});
        TownSceneFixture::TearDown();
    }
    // Engine frames with the skin logic's per-frame step after each.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
        {
            Frame();
            Orvik::FurnitureChangeLogic::Instance().Update();
        }
    }
    Orvik::FurnitureChangeLogic& Logic() { return Orvik::FurnitureChangeLogic::Instance(); }
};

TEST_F(FurnitureChangeLogicTest, AHeldPressFillsTheWidgetFromAThirdOfASecond)
{
    // The middle of the screen is world (0, 0), on the furniture's touch collider.
    Script(Event(Engine(), 1, "down", 320, 568));
    Step(1);
    ASSERT_TRUE(Logic().IsFollowingPress());
    Step(15); // 0.25 s
    EXPECT_FALSE(Logic().Finger().IsShown());
    Step(7); // 0.3667 s
    EXPECT_TRUE(Logic().Finger().IsShown());
    Step(17); // 0.65 s
    EXPECT_NEAR(Logic().Finger().Value(), 0.5f, 0.02f);
    Step(22); // past 1 s: the panel is asked for and the press is over
    EXPECT_FALSE(Logic().IsFollowingPress());
    EXPECT_FALSE(Logic().Finger().IsShown());
}

// The widget sits on a screen canvas, where no position is far enough off to hide it: hidden
// means not drawn, and it is the size of a finger, not of the town.
TEST_F(FurnitureChangeLogicTest, TheFingerWidgetIsDrawnOnlyWhileShown)
{
    Orvik::FurnitureFingerUI finger;
    finger.Create();
    Platform::SceneObject* root = finger.Root();
    ASSERT_NE(root, nullptr);
    Platform::SceneObject* node = root->Find("Node");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->ActiveSelf());
    finger.OnShow({320.0f, 568.0f});
    EXPECT_TRUE(node->ActiveSelf());
    const auto* fill = node->Find("Finger")->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill->DrawSize());
    EXPECT_LT(fill->DrawSize()->x, 2.0f) << "units, not pixels";
    // Drawn from a picture that exists: a missing one is a box labelled with its file name,
    // which flashed "FurnitureFingerUI" under the player's finger.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ORVIK_CONTENT_DIR) / fill->Sprite())) << fill->Sprite();
    // The hold shows without a fill shader: the bar grows with it.
    const float empty = node->Find("Finger")->LocalScale().x;
    finger.SetValue(0.5f);
    EXPECT_LT(empty, node->Find("Finger")->LocalScale().x);
    finger.Hide();
    EXPECT_FALSE(node->ActiveSelf());
    finger.Destroy();
}

TEST_F(FurnitureChangeLogicTest, MovingMoreThanTenPixelsOrLettingGoCancels)
{
    struct Case
    {
        const char* name;
        const char* type;
        float dx;
        bool following;
    } cases[] = {{.name = "ten pixels", .type = "move", .dx = 10, .following = true},
                 {.name = "eleven pixels", .type = "move", .dx = 11, .following = false},
                 {.name = "release", .type = "up", .dx = 0, .following = false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string s = Event(Engine(), 1, "down", 320, 568);
        s += Event(Engine(), 30, c.type, 320 + c.dx, 568);
        Script(s);
        Step(35);
        EXPECT_EQ(Logic().IsFollowingPress(), c.following);
        Logic().Hide();
        Script(Event(Engine(), 1, "up", 320 + c.dx, 568));
        Step(2);
    }
}

TEST_F(FurnitureChangeLogicTest, APressOnNothingOrOverTheInterfaceIsIgnored)
{
    Script(Event(Engine(), 1, "down", 20, 20));
    Step(2);
    EXPECT_FALSE(Logic().IsFollowingPress());
    Orvik::FurnitureChangeLogic::Seams seams;
    seams.pointerOverUi = [] { return true; };
    Orvik::FurnitureChangeLogic::SetSeams(seams);
    Script(Event(Engine(), 1, "up", 20, 20) + Event(Engine(), 3, "down", 320, 568));
    Step(4);
    EXPECT_FALSE(Logic().IsFollowingPress());
}

TEST_F(FurnitureChangeLogicTest, TheEquippedRowGivesTheDefaultSkin)
{
    Orvik::FurnitureChangeLogic::Seams seams;
    seams.skinList = [] { return std::vector<std::pair<int, int>>{{2101, 0}, {2102, 1}}; };
    Orvik::FurnitureChangeLogic::SetSeams(seams);
    Logic().InitData();
    EXPECT_EQ(Logic().GetDefaultSkin(21), 1);
    EXPECT_EQ(Logic().GetDefaultSkin(99), 0);
    ASSERT_NE(Logic().GetSkinData(21), nullptr);
    EXPECT_EQ(Logic().GetSkinData(21)->size(), 3u);
    EXPECT_EQ(Logic().GetSkinData(99), nullptr);
}

TEST_F(FurnitureChangeLogicTest, SkinsAreOffWithoutTheRemoteValue)
{
    EXPECT_FALSE(Orvik::DramaHelper::GetCanChange(-1));
    EXPECT_FALSE(Orvik::DramaHelper::GetCanChange(21));
}

TEST_F(FurnitureChangeLogicTest, AFailedEquipChangesNothingAndPublishesNothing)
{
    EventRecorder events(Root().Event());
    events.Watch<Orvik::FurnitureSkinChangeSuccessEventArgs>();
    Orvik::DramaHelper::SkinCheck(21, 1, 2102, true); // no server to answer
    Pump(2);
    EXPECT_EQ(events.CountOf<Orvik::FurnitureSkinChangeSuccessEventArgs>(), 0);
}
} // namespace
} // namespace Testing
