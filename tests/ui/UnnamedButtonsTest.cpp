/*
 * Checks that a button class added to a prepared object finds its child parts and takes its sprite
 * from the cache while it is being added. Each test object is a small tree built by the fixture,
 * and the sprite cache is shared by the process, so it is filled before the component is added and
 * emptied at the end.
 */
#include "ui/widgets/UnnamedButtons.h"

#include "frame/asset/AssetCaches.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class UnnamedButtonsTest : public Testing::UIFixture
{
protected:
    Platform::SceneObject* ButtonObject()
    {
        // The child names are what the button classes search for; a renamed child would leave
        // ClickBtn or TextInfo null.
        Platform::SceneObject* root = Engine().CreateObject("Btn");
        Platform::SceneObject* click = Engine().CreateObject("_ClickBtn", root);
        click->AddComponent<Platform::SpriteRenderer>();
        click->AddComponent<Platform::Button>();
        Engine().CreateObject("_TextInfo", click)->AddComponent<Platform::TextLabel>();
        return root;
    }
    static Platform::Asset* Fake()
    {
        // Static, so the pointer handed to the shared cache stays valid after the test body ends.
        static Platform::Asset asset("fake", Platform::AssetKind::Object, {}, {});
        return &asset;
    }
};

TEST_F(UnnamedButtonsTest, TheyBindAndTakeTheirSpriteWhenCreatedAndHaveNoTemplateName)
{
    const std::string green = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%green_btn.png";
    // This has to come before AddComponent, which is when the sprite is looked up.
    SpriteCacheManager::Instance().AddSprite(green, Fake());
    Platform::SceneObject* a = ButtonObject();
    auto* greenBtn = a->AddComponent<GreenBtnNoFH_129Prefab>();
    EXPECT_NE(greenBtn->ClickBtn, nullptr);
    EXPECT_NE(greenBtn->TextInfo, nullptr);
    EXPECT_EQ(a->Find("_ClickBtn")->GetComponent<Platform::SpriteRenderer>()->Sprite(), green);
    EXPECT_EQ(greenBtn->GetUguiIPrefabName(), UguiIPrefabName::None);

    Platform::SceneObject* b = ButtonObject();
    auto* blueBtn = b->AddComponent<BlueBtnNoFH_110Prefab>();
    EXPECT_NE(blueBtn->ClickBtn, nullptr);
    EXPECT_EQ(b->Find("_ClickBtn")->GetComponent<Platform::SpriteRenderer>()->Sprite(), "")
        << "its yellow sprite is not cached: the image is left as it is";
    EXPECT_EQ(blueBtn->GetUguiIPrefabName(), UguiIPrefabName::None);
    SpriteCacheManager::Instance().Clear();
}
} // namespace
} // namespace Orvik
