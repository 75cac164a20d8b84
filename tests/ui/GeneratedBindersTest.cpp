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
        SpriteCacheManager::Instance().Clear();
        UIFixture::TearDown();
    }
    // The template built from its layout, its marked images cleared, and its class attached.
    PrefabBase* BuildCleared(const std::string& name, std::initializer_list<const char*> cleared)
    {
        const UILayout* layout = UILayoutLibrary::Instance().GetTemplate(name);
        EXPECT_NE(layout, nullptr) << name;
        if (layout == nullptr) return nullptr;
        m_Root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        for (const char* path : cleared)
            Image(path)->SetSprite("");
        return TemplateRegistry::Instance().Attach(*m_Root, name);
    }
    Platform::SpriteRenderer* Image(const char* path)
    {
        Platform::SceneObject* child = m_Root->Find(path);
        return child != nullptr ? child->GetComponent<Platform::SpriteRenderer>() : nullptr;
    }
    static Platform::Asset* Fake()
    {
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
    const Case cases[] = {
        {"YellowBtnNoFH_96", "_ClickBtn", std::string(Btns) + "noframe75%blue_btn.png"},
        {"BlueBtnNoFH_96", "_ClickBtn", std::string(Btns) + "noframe75%yellow_btn.png"},
        {"YellowBtnNoFH_128", "_ClickBtn", std::string(Btns) + "noframe100%yellow_btn.png"},
        {"BlueBtnNoFH_128", "_ClickBtn", std::string(Btns) + "noframe100%blue_btn.png"},
        {"BlueBtnTriangle", "_ClickBtn", std::string(Btns) + "level_purple_btn.png"},
        {"RedBtnCrc_S", "_ClickBtn", std::string(Btns) + "setting_red_btn.png"},
        {"GreenBtnFH_74", "_ClickBtn", std::string(Btns) + "frame50%green_btn.png"},
        {"BlueBtnNoFH_64", "_Btn", std::string(Btns) + "noframe50%blue_btn.png"},
        {"BlueBtnHasIconNoFH_109", "_ClickBtn/_noIcon", std::string(Icons) + "SysIcon36.png"},
        {"GreyBtnHasIconNoFH_128", "_ClickBtn/_icon", std::string(Icons) + "SysIcon34.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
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
    const Case cases[] = {
        {"GreenBtnNoFH_128", UguiIPrefabName::None},
        {"BlueBtnCrc_L", UguiIPrefabName::None},
        {"FlyItem", UguiIPrefabName::None},
        {"RewardItem", UguiIPrefabName::None},
        {"Loading", UguiIPrefabName::None},
        {"Clock", UguiIPrefabName::None},
        {"TipAdd", UguiIPrefabName::None},
        {"FlyGift", UguiIPrefabName::FlyGift},
        {"TipPanelItem", UguiIPrefabName::TipPanelItem},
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
    ASSERT_NE(BuildCleared("Clock", {"clockbg", "Point"}), nullptr);
    EXPECT_EQ(Image("clockbg")->Sprite(), face);
    EXPECT_EQ(Image("Point")->Sprite(), "") << "its sprite is not cached";
}
} // namespace
} // namespace Orvik
