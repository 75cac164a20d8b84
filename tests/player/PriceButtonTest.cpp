/*
 * Checks how a buy button looks and behaves when its product can or can't be sold.
 * GreyButtonPicture is tested alone as a mapping of picture paths; ShowPrice is tested on real
 * engine objects that the fixture builds through Make(). The sellsHere hook in the global player
 * seams decides between the two looks, so the fixture resets the seams before and after each test.
 */
#include "player/widgets/PriceButton.h"

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/PlayerSeams.h"
#include "ui/UIFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string_view>

namespace Orvik
{
namespace
{
constexpr const char* Green = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe85%green_btn.png";
constexpr const char* Grey = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe85%grey_btn.png";

TEST(GreyButtonPictureTest, AColouredButtonTurnsToTheGreyOfItsShape)
{
    struct Case
    {
        const char* picture;
        const char* grey;
    };
    // The colour word is swapped and the folder and shape are kept, so "crc_blue_btn" gives
    // "crc_grey_btn". A grey picture maps to itself, and a picture that is no coloured button, or
    // an empty path, gives an empty string.
    const Case cases[] = {
        {.picture = Green, .grey = Grey},
        {.picture = "CommonBtns/crc_blue_btn.png", .grey = "CommonBtns/crc_grey_btn.png"},
        {.picture = "CommonBtns/noframe100%orange_btn.png", .grey = "CommonBtns/noframe100%grey_btn.png"},
        {.picture = Grey, .grey = Grey},
        {.picture = "CommonIcons/Gift.png", .grey = ""},
        {.picture = "", .grey = ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreyButtonPicture(c.picture), c.grey) << c.picture;
}

class PriceButtonTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because Make() creates its objects in the engine that the base
        // fixture provides.
        UIFixture::SetUp();
        GetPlayerSeams() = PlayerSeams{};
        Make();
    }
    // A green buy button 200 wide with a caption as wide as it and two lines tall.
    void Make()
    {
        // Each call builds a new button and points the three members at it, which lets a table
        // test start every case from an untouched layout.
        Platform::SceneObject* object = Engine().CreateObject("BuyBtn");
        object->AddComponent<Platform::RectTransform>()->SetSizeDelta({200.0f, 80.0f});
        face = object->AddComponent<Platform::SpriteRenderer>();
        face->SetSprite(Green);
        button = object->AddComponent<Platform::Button>();
        Platform::SceneObject* text = Engine().CreateObject("Text", object);
        auto* rect = text->AddComponent<Platform::RectTransform>();
        rect->SetSizeDelta({200.0f, 80.0f});
        // The caption starts 10 off centre on purpose: the later check for x = 0 can pass only if
        // ShowPrice has moved it.
        rect->SetAnchoredPosition({10.0f, 0.0f});
        caption = text->AddComponent<Platform::TextLabel>();
    }
    void TearDown() override
    {
        // The seams outlive the test, so a sellsHere hook left in place would decide the look of
        // buttons in later tests.
        GetPlayerSeams() = PlayerSeams{};
        UIFixture::TearDown();
    }
    // Borrowed pointers to the components of the button that Make() built last; nothing here
    // deletes them.
    Platform::SpriteRenderer* face = nullptr;
    Platform::Button* button = nullptr;
    Platform::TextLabel* caption = nullptr;
};

TEST_F(PriceButtonTest, ABuyButtonReadsWhetherItCanAct)
{
    constexpr const char* Tinted = "Assets/GameMain/UI/UguiSprite/CommonFrames/Tint_Button.png";
    struct Case
    {
        const char* name;
        bool sellsHere;
        const char* picture;
        const char* shown; // the picture after the price is set
        bool takesTaps;
        bool grey; // drawn grey (the picture's own grey, or its tint)
        // Upper bound for the caption's width. It is the full 200 while the product is sold, and
        // 152 when it isn't, which keeps 48 of the button's width free for the two margins.
        float captionAtMost;
    };
    const Case cases[] = {
        {.name = "sold here",
         .sellsHere = true,
         .picture = Green,
         .shown = Green,
         .takesTaps = true,
         .grey = false,
         .captionAtMost = 200.0f},
        {.name = "not sold here",
         .sellsHere = false,
         .picture = Green,
         .shown = Grey,
         .takesTaps = false,
         .grey = false,
         .captionAtMost = 152.0f},
        {.name = "tinted, sold here",
         .sellsHere = true,
         .picture = Tinted,
         .shown = Tinted,
         .takesTaps = true,
         .grey = false,
         .captionAtMost = 200.0f},
        {.name = "tinted, not sold here",
         .sellsHere = false,
         .picture = Tinted,
         .shown = NotSoldPicture,
         .takesTaps = false,
         .grey = false,
         .captionAtMost = 152.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh button for each case, so the colour, transition and caption size set by one case
        // can't leak into the next.
        Make();
        face->SetSprite(c.picture);
        // A white picture is coloured by its layout, which turns the button's tint off.
        if (std::string_view(c.picture) == Tinted)
        {
            button->SetTransition(Platform::ButtonTransition::None);
            face->SetColor({0.2f, 0.7f, 0.3f, 1.0f});
        }
        const bool sells = c.sellsHere;
        GetPlayerSeams().sellsHere = [sells] { return sells; };
        ShowPrice(button, caption, "Not sold here");
        EXPECT_EQ(caption->Text(), "Not sold here");
        EXPECT_EQ(face->Sprite(), c.shown);
        EXPECT_EQ(button->Interactable(), c.takesTaps);
        // Drawn whole, never faded by the disabled tint; grey where its colour makes the grey.
        const Platform::Color drawn = face->GetColor();
        EXPECT_FLOAT_EQ(drawn.a, 1.0f);
        // Grey means three nearly equal channels that are not close to white. Plain white (1, 1,
        // 1) fails the 0.9 limit, and the layout's green (0.2, 0.7, 0.3) fails on the 0.5 between
        // red and green. A grey picture drawn in white therefore counts as not grey here.
        const bool grey = std::abs(drawn.r - drawn.g) < 0.1f && std::abs(drawn.g - drawn.b) < 0.1f && drawn.r < 0.9f;
        EXPECT_EQ(grey, c.grey);
        auto* rect = caption->Object()->GetComponent<Platform::RectTransform>();
        EXPECT_LE(rect->GetRect().width, c.captionAtMost + 0.01f) << "the caption keeps clear of the rim";
        // The lower bound catches a caption squeezed to nothing, which the upper bound alone would
        // accept.
        EXPECT_GT(rect->GetRect().width, 100.0f);
        if (!c.sellsHere)
        {
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f) << "both margins alike";
            EXPECT_LT(rect->GetRect().height, 2.0f * caption->PreferredSize().y) << "a price reads on one line";
            EXPECT_FLOAT_EQ(caption->GetColor().g, NotSoldCaption[1]) << "dark on the grey, over its gloss too";
        }
        else
            EXPECT_FLOAT_EQ(caption->GetColor().g, 1.0f) << "the layout's caption colour";
    }
}

// Freshly reset seams hold no sellsHere hook, and that must count as "sold here".
TEST_F(PriceButtonTest, AnUnfilledStoreSeamSellsAndAMissingButtonIsSkipped)
{
    ShowPrice(button, caption, "HK$0.99");
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(face->Sprite(), Green);
    GetPlayerSeams().sellsHere = [] { return false; };
    // Each half works without the other. This call has no button yet must still write the caption,
    // and the next has no caption yet must still disable the button, so the two checks below each
    // prove one call.
    ShowPrice(nullptr, caption, "Not sold here");
    ShowPrice(button, nullptr, "Not sold here");
    EXPECT_EQ(caption->Text(), "Not sold here");
    EXPECT_FALSE(button->Interactable());
}
} // namespace
} // namespace Orvik
