/*
 * Builds UI templates from their layouts and checks what attaching their class does to them:
 * images take fixed sprites that the sprite cache holds, and the prefab reports its enum name.
 * BuildCleared makes the tree, empties the named images and attaches the class, and Image then
 * reads from that tree through m_Root. A test therefore has to build before it looks at an image.
 * The sprite cache is a shared instance, so its content has to be set up before a build and
 * cleared afterwards.
 */
#include "frame/asset/AssetCaches.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/core/PrefabBase.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/layout/UILayoutLibrary.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class GeneratedBindersTest : public Testing::UIFixture
{
protected:
    void TearDown() override
    {
        // Sprites left in the shared cache would break later tests that expect an image to stay
        // empty.
        SpriteCacheManager::Instance().Clear();
        UIFixture::TearDown();
    }
    // The template built from its layout, its marked images cleared, and its class attached.
    PrefabBase* BuildCleared(const std::string& name, std::initializer_list<const char*> cleared)
    {
        // EXPECT with an early return is used because ASSERT works only in functions returning
        // void.
        const UILayout* layout = UILayoutLibrary::Instance().GetTemplate(name);
        EXPECT_NE(layout, nullptr) << name;
        if (layout == nullptr) return nullptr;
        m_Root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        // Clearing comes after the build and before Attach, so a sprite found later was put there
        // by the class and not by the layout. Each path must name a node with a sprite renderer.
        for (const char* path : cleared)
            Image(path)->SetSprite("");
        return TemplateRegistry::Instance().Attach(*m_Root, name);
    }
    // Looks in the latest build and gives null when the node is missing or has no sprite renderer.
    Platform::SpriteRenderer* Image(const char* path)
    {
        Platform::SceneObject* child = m_Root->Find(path);
        return child != nullptr ? child->GetComponent<Platform::SpriteRenderer>() : nullptr;
    }
    static Platform::Asset* Fake()
    {
        // The cache is handed this address, so the asset is static and outlives each test. One
        // asset can serve for all sprites because the tests compare names.
        static Platform::Asset asset("fake", Platform::AssetKind::Object, {}, {});
        return &asset;
    }
    Platform::SceneObject* m_Root = nullptr;
};

constexpr const char* Btns = "Assets/GameMain/UI/UguiSprite/CommonBtns/";
constexpr const char* Icons = "Assets/GameMain/UI/UguiSprite/CommonIcons/";

TEST_F(GeneratedBindersTest, ButtonsPutTheirColourSpriteFromTheSpriteCacheOnTheirImage)
{
    struct Case
    {
        const char* name;
        const char* image;
        std::string sprite;
    };
    // A template's name is no guide to its picture: YellowBtnNoFH_96 takes the blue one and
    // BlueBtnNoFH_96 the yellow one.
    const Case cases[] = {
        {.name = "YellowBtnNoFH_96", .image = "_ClickBtn", .sprite = std::string(Btns) + "noframe75%blue_btn.png"},
        {.name = "BlueBtnNoFH_96", .image = "_ClickBtn", .sprite = std::string(Btns) + "noframe75%yellow_btn.png"},
        {.name = "YellowBtnNoFH_128", .image = "_ClickBtn", .sprite = std::string(Btns) + "noframe100%yellow_btn.png"},
        {.name = "BlueBtnNoFH_128", .image = "_ClickBtn", .sprite = std::string(Btns) + "noframe100%blue_btn.png"},
        {.name = "BlueBtnTriangle", .image = "_ClickBtn", .sprite = std::string(Btns) + "level_purple_btn.png"},
        {.name = "RedBtnCrc_S", .image = "_ClickBtn", .sprite = std::string(Btns) + "setting_red_btn.png"},
        {.name = "GreenBtnFH_74", .image = "_ClickBtn", .sprite = std::string(Btns) + "frame50%green_btn.png"},
        {.name = "BlueBtnNoFH_64", .image = "_Btn", .sprite = std::string(Btns) + "noframe50%blue_btn.png"},
        {.name = "BlueBtnHasIconNoFH_109",
         .image = "_ClickBtn/_noIcon",
         .sprite = std::string(Icons) + "GameViewSetting_8.png"},
        {.name = "GreyBtnHasIconNoFH_128", .image = "_ClickBtn/_icon", .sprite = std::string(Icons) + "SysIcon34.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each template is built twice, first with an empty cache and then with its sprite added,
        // so the cache is what makes the two results differ.
        SpriteCacheManager::Instance().Clear();
        ASSERT_NE(BuildCleared(c.name, {c.image}), nullptr);
        EXPECT_EQ(Image(c.image)->Sprite(), "") << "not cached: the image is left as it is";
        SpriteCacheManager::Instance().AddSprite(c.sprite, Fake());
        ASSERT_NE(BuildCleared(c.name, {c.image}), nullptr);
        EXPECT_EQ(Image(c.image)->Sprite(), c.sprite);
    }
}

TEST_F(GeneratedBindersTest, TemplateNamesAreTheBaseOneWhereOnlyOwnersBindThem)
{
    struct Case
    {
        const char* name;
        UguiIPrefabName expected;
    };
    // FlyGift and TipPanelItem report names of their own; the other seven answer None although
    // templates with their names exist.
    const Case cases[] = {
        {.name = "GreenBtnNoFH_128", .expected = UguiIPrefabName::None},
        {.name = "BlueBtnCrc_L", .expected = UguiIPrefabName::None},
        {.name = "FlyItem", .expected = UguiIPrefabName::None},
        {.name = "RewardItem", .expected = UguiIPrefabName::None},
        {.name = "Loading", .expected = UguiIPrefabName::None},
        {.name = "Clock", .expected = UguiIPrefabName::None},
        {.name = "TipAdd", .expected = UguiIPrefabName::None},
        {.name = "FlyGift", .expected = UguiIPrefabName::FlyGift},
        {.name = "TipPanelItem", .expected = UguiIPrefabName::TipPanelItem},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PrefabBase* prefab = BuildCleared(c.name, {});
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->GetUguiIPrefabName(), c.expected);
    }
}

TEST_F(GeneratedBindersTest, UnboundImagesOfATemplateTakeTheirFixedSpriteToo)
{
    const std::string face = std::string(Icons) + "Common_Colck1.png";
    SpriteCacheManager::Instance().AddSprite(face, Fake());
    // Both images are emptied but one sprite is cached, which shows that a missing sprite for
    // Point does not stop clockbg from getting its own.
    ASSERT_NE(BuildCleared("Clock", {"clockbg", "Point"}), nullptr);
    EXPECT_EQ(Image("clockbg")->Sprite(), face);
    EXPECT_EQ(Image("Point")->Sprite(), "") << "its sprite is not cached";
}
} // namespace
} // namespace Orvik
