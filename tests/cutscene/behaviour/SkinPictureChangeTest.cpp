// The town's skin check for furniture drawn with pictures: the story script's first
// picture-change action is read out of its bytes, and its kind picks the appearance (born
// animations, a grid reveal of the skin's picture, refused grids shown at once).

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/behaviour/DramaSetup.h"
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using Orvik::FurniturePictureChange;

// Checks picture changes in two halves. The decoding half wraps records into a script in the given
// order, encodes it to bytes and reads the first picture change back. The playing half builds a
// small furniture tree by hand, passes a change straight to PlayPictureSkin, and looks at the tree
// right after the call and again once frames have run.
std::vector<uint8_t> Script(std::vector<std::unique_ptr<Drama::BehaviorDataBase>> records)
{
    Drama::ExportDramaData d;
    d.dramaDataName = "S";
    // The action list is optional and has to be created before anything is pushed through it.
    d.dramaDataActions.emplace();
    for (auto& r : records)
    {
        auto action = std::make_unique<Drama::ExportBehaviorDataData>();
        // The type is read before the record is moved on the next line; afterwards r is null and
        // could not be asked.
        action->dramaType = r->DataType();
        action->extension = std::move(r);
        d.dramaDataActions->push_back(std::move(action));
    }
    const std::string bytes = Drama::DramaDataCodec::Encode(d);
    return {bytes.begin(), bytes.end()};
}

// Builds a picture change for furniture 21 with a fixed kind and speed, so that only the
// animation, direction and grid vary.
std::unique_ptr<Drama::BehaviorDataBase> Png(int anim, int dir, int w, int h)
{
    auto p = std::make_unique<Drama::FurniturePngChangeActionData>();
    p->FurnitureId = 21;
    p->FurniturePngType = 1;
    p->FurnitureCommonAnimation = anim;
    p->BornDir = dir;
    p->BornSpeed = 0.01f;
    p->Width = w;
    p->Height = h;
    return p;
}

TEST(SkinPictureDecodeTest, TheFirstPictureChangeOfTheScriptIsRead)
{
    std::vector<std::unique_ptr<Drama::BehaviorDataBase>> records;
    // An unrelated action comes first and a second picture change last: the decoder has to pass
    // over the one and must not let the other replace its result.
    records.push_back(std::make_unique<Drama::JumpEventData>());
    records.push_back(Png(7, 2, 3, 4));
    records.push_back(Png(1, 0, 0, 0));
    const std::optional<FurniturePictureChange> change = Orvik::DecodePictureChange(Script(std::move(records)));
    ASSERT_TRUE(change);
    // The four values 7, 2, 3 and 4 all differ, so two swapped fields would show.
    EXPECT_EQ(change->commonAnimation, 7);
    EXPECT_EQ(change->bornDir, 2);
    EXPECT_EQ(change->width, 3);
    EXPECT_EQ(change->height, 4);

    std::vector<std::unique_ptr<Drama::BehaviorDataBase>> none;
    none.push_back(std::make_unique<Drama::JumpEventData>());
    EXPECT_FALSE(Orvik::DecodePictureChange(Script(std::move(none))));
    // Capturing starts after the script without a picture change, so the error below can only come
    // from the two malformed inputs.
    LogCapture logs;
    EXPECT_FALSE(Orvik::DecodePictureChange({0xc1, 0x00, 0xff}));
    EXPECT_FALSE(Orvik::DecodePictureChange({}));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "does not decode"));
}

class SkinPictureChangeTest : public BehaviourFixture
{
protected:
    // A pictured Normal look with the picture of skin 2.
    Platform::SceneObject* MakeNormal()
    {
        Platform::SceneObject* root = engine->CreateObject("Furniture_21");
        Platform::SceneObject* normal = engine->CreateObject("Normal", root);
        engine->CreateObject("base", normal)->AddComponent<Platform::SpriteRenderer>();
        Platform::SceneObject* skin = engine->CreateObject("SpriteSkin_2", normal);
        skin->AddComponent<Platform::SpriteRenderer>()->SetDrawSize(Platform::Vector2{2.0f, 2.0f});
        // The look is returned, not the root, so callers reach the root through Parent() when they
        // destroy the tree.
        return normal;
    }
};

TEST_F(SkinPictureChangeTest, TheKindPicksTheAppearance)
{
    struct Case
    {
        // The braces below fill animation, direction, speed, width and height, in that order.
        FurniturePictureChange change;
        bool gridMade;     // a "Grids" sibling right after the call
        bool pictureShown; // the skin picture right after the call
        bool pictureAtEnd; // after the reveal had time to run
    };
    // A width of 0 and one of 65 both fall outside the accepted range and give the same result: no
    // grid, and the picture stays visible.
    const Case cases[] = {
        {.change = {7, 1, 0.01f, 2, 2},
         .gridMade = true,
         .pictureShown = false,
         .pictureAtEnd = true}, // reveal from the top left
        {.change = {7, 4, 0.01f, 3, 1},
         .gridMade = true,
         .pictureShown = false,
         .pictureAtEnd = true}, // from the bottom right
        {.change = {7, 9, 0.01f, 2, 2},
         .gridMade = true,
         .pictureShown = false,
         .pictureAtEnd = false}, // another corner: stays hidden
        {.change = {7, 1, 0.01f, 0, 2},
         .gridMade = false,
         .pictureShown = true,
         .pictureAtEnd = true}, // refused grid: shown at once
        {.change = {7, 1, 0.01f, 65, 2}, .gridMade = false, .pictureShown = true, .pictureAtEnd = true},
        {.change = {5, 1, 0.01f, 2, 2},
         .gridMade = false,
         .pictureShown = true,
         .pictureAtEnd = true}, // not an appearance: nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.change.commonAnimation << "/" << c.change.bornDir << "/"
                                        << c.change.width);
        LogCapture logs;
        Platform::SceneObject* normal = MakeNormal();
        Platform::SceneObject* picture = normal->Find("SpriteSkin_2");
        Orvik::DramaHelper::PlayPictureSkin(21, 1, normal, c.change);
        // Checked before any frame runs, so the grid has to be made and the picture hidden within
        // the call itself.
        EXPECT_EQ(normal->Find("Grids") != nullptr, c.gridMade);
        EXPECT_EQ(picture->ActiveSelf(), c.pictureShown);
        // Long enough for the small grids to finish. Direction 9 gets the same time and its
        // picture is still hidden.
        Frames(120);
        EXPECT_EQ(picture->ActiveSelf(), c.pictureAtEnd);
        // Every case builds a tree with the same names, so the old one is destroyed and a frame is
        // run before the next is made.
        engine->Destroy(normal->Parent());
        Frames(1);
    }
}

TEST_F(SkinPictureChangeTest, BornAnimationsShowTheNormalLook)
{
    for (int anim : {1, 2, 3})
    {
        SCOPED_TRACE(anim);
        Platform::SceneObject* normal = MakeNormal();
        // Hidden first, so that only the call can have made it visible.
        normal->SetActive(false);
        // The 0 by 0 grid does not matter here: animations 1 to 3 never build one.
        Orvik::DramaHelper::PlayPictureSkin(1021, 0, normal, FurniturePictureChange{anim, 0, 0.0f, 0, 0});
        EXPECT_TRUE(normal->ActiveSelf());
        EXPECT_EQ(normal->Find("Grids"), nullptr);
        // Nothing is checked after these frames; they let the born animation run before its tree
        // is destroyed.
        Frames(90);
        engine->Destroy(normal->Parent());
        Frames(1);
    }
}
} // namespace
} // namespace Testing
