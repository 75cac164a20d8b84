#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/TempPath.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{
class ArtDrawingTest : public Platform::Test::HeadlessScreenTest
{
protected:
    // Draws one sprite of 100 x 100 pixels at the centre and returns the distinct colours of
    // the middle row across it.
    std::set<uint32_t> DrawSprite(const std::string& asset)
    {
        IRenderer& r = *engine->Renderer();
        r.BeginFrame({640, 1136}, Color::Black());
        DrawItem item;
        item.asset = &asset;
        item.center = {320, 568};
        item.size = {100, 100};
        item.color = Color::White();
        r.Draw(item);
        r.EndFrame();
        std::vector<uint8_t> px;
        EXPECT_TRUE(r.ReadPixels(275, 560, 90, 16, px));
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            colours.insert(static_cast<uint32_t>(px[i]) << 16 | px[i + 1] << 8 | px[i + 2]);
        return colours;
    }
};

TEST_F(ArtDrawingTest, PicturesDroppedForTheBudgetComeBackTheSame)
{
    // The largest pictures of the art build, drawn stretched (so a resized copy is kept too),
    // take more than the renderer keeps: the early ones are dropped while the later ones are
    // drawn, and drawn again they must come back from their files as they were, not as a
    // stale copy left under a reused texture.
    const std::vector<std::string> large = {
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_001.png",
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_002.png",
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_003.png",
        "Assets/GameMain/Map/Furniture/FurniturePrefab/house/house_roof_Break.png",
        "Assets/GameMain/Map/Furniture/FurniturePrefab/house/house_roof_Other.png",
        "Assets/GameMain/Map/Furniture/FurniturePrefab/attic/attic_roof_Break.png",
        "Assets/GameMain/Map/Furniture/FurniturePrefab/attic/attic_roof_Other.png",
        "Assets/GameMain/Map/Furniture/FurniturePrefab/library/library_roof_Other.png",
    };
    IRenderer& r = *engine->Renderer();
    const auto draw = [&](const std::string& asset)
    {
        r.BeginFrame({640, 1136}, Color::Black());
        DrawItem item;
        item.asset = &asset;
        item.center = {320, 568};
        item.size = {600, 600};
        item.color = Color::White();
        r.Draw(item);
        r.EndFrame();
        std::vector<uint8_t> px;
        EXPECT_TRUE(r.ReadPixels(20, 268, 600, 600, px));
        return px;
    };
    std::vector<std::vector<uint8_t>> first;
    for (const std::string& asset : large)
        first.push_back(draw(asset));
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < large.size(); ++i)
        {
            SCOPED_TRACE(large[i]);
            EXPECT_TRUE(draw(large[i]) == first[i]);
        }
    EXPECT_TRUE(r.PlaceholderNames().empty()) << "every picture read from its file";
}

TEST_F(ArtDrawingTest, AMissingImageIsAnUnlabelledPlaceholderListedOnce)
{
    const std::string missing = "Assets/GameMain/Sprites/Missing/level_green_btn.png";
    const std::set<uint32_t> colours = DrawSprite(missing);
    EXPECT_EQ(colours.size(), 1u) << "one flat colour: no asset name printed over it";
    DrawSprite(missing);
    EXPECT_EQ(engine->Renderer()->PlaceholderNames(), std::vector<std::string>{missing});
}

TEST_F(ArtDrawingTest, AnImageTheArtBuildDrewIsDrawnAndNotCounted)
{
    // The art build draws the pieces into the build's content folder.
    const std::set<uint32_t> colours = DrawSprite("Assets/GameMain/MatchRuntime/Sprites/Base_1.png");
    EXPECT_GT(colours.size(), 8u) << "a shaded gem, not a flat box";
    EXPECT_TRUE(engine->Renderer()->PlaceholderNames().empty());
    const auto size = engine->Renderer()->ImageSize("Assets/GameMain/MatchRuntime/Sprites/Base_1.png");
    ASSERT_TRUE(size.has_value());
    EXPECT_FLOAT_EQ(size->x, 100.0f) << "drawn sharper, sized as the placeholder it replaces";
}

TEST_F(ArtDrawingTest, AFadedPictureWithoutAlphaDimsWhatLiesBelow)
{
    // The plain white picture the dim masks are made of has no alpha channel; tinted black at
    // half alpha over the whole screen, it darkens the screen to half, at any size.
    const std::string white = "Assets/GameMain/UI/UguiSprite/CommonIcons/Common_white.png";
    IRenderer& r = *engine->Renderer();
    for (float side : {640.0f, 300.0f})
    {
        SCOPED_TRACE(side);
        r.BeginFrame({640, 1136}, Color{0.8f, 0.4f, 0.2f, 1.0f});
        DrawItem item;
        item.asset = &white;
        item.center = {320, 568};
        item.size = {side, side};
        item.color = Color{0, 0, 0, 0.5f};
        r.Draw(item);
        r.EndFrame();
        std::vector<uint8_t> px;
        ASSERT_TRUE(r.ReadPixels(320, 568, 1, 1, px));
        EXPECT_NEAR(px[0], 102, 2);
        EXPECT_NEAR(px[1], 51, 2);
        EXPECT_NEAR(px[2], 25, 2);
    }
    EXPECT_TRUE(engine->Renderer()->PlaceholderNames().empty());
}

TEST_F(ArtDrawingTest, ACaptionNeverBreaksInsideAWord)
{
    // "Continue" is wider than its 70-pixel box two lines high: it shrinks instead of
    // breaking into "Continu" and "e".
    SceneObject* o = engine->CreateObject("Label", canvas);
    o->AddComponent<RectTransform>()->SetSizeDelta({70, 60});
    auto* label = o->AddComponent<TextLabel>();
    label->SetFontSize(24);
    label->SetText("Continue");
    engine->DrawFrameTo(*engine->Renderer());
    std::vector<uint8_t> px;
    ASSERT_TRUE(engine->Renderer()->ReadPixels(2, 1130, 1, 1, px));
    clear.assign(px.begin(), px.begin() + 3);
    EXPECT_TRUE(Painted(285, 556, 355, 580)) << "the word itself";
    EXPECT_FALSE(Painted(200, 584, 440, 620)) << "no second line";
    EXPECT_FALSE(Painted(200, 540, 283, 596)) << "left of the box";
    EXPECT_FALSE(Painted(357, 540, 440, 596)) << "right of the box";
}

TEST(ArtStatsTest, StatsCountFramesAndImagesDrawnAsPlaceholders)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path stats = Testing::UniqueTempPath("orvik-art-stats-") / "stats.json";
    EngineConfig config;
    config.headless = true;
    config.maxFrames = 31;
    config.statsPath = stats.string();
    {
        Engine engine(config, MakeSdlBackend(config));
        engine.RegisterSceneBuilder("Launcher",
                                    [](Engine& e, SceneHandle)
                                    {
                                        SceneObject* cam = e.CreateObject("Main Camera");
                                        cam->SetTag("MainCamera");
                                        cam->SetLocalPosition({0, 0, -10});
                                        cam->AddComponent<Camera>();
                                        e.CreateObject("Missing")->AddComponent<SpriteRenderer>()->SetSprite(
                                            "Assets/GameMain/Sprites/Missing/a.png");
                                        e.CreateObject("Piece")->AddComponent<SpriteRenderer>()->SetSprite(
                                            "Assets/GameMain/MatchRuntime/Sprites/Base_2.png");
                                    });
        EXPECT_EQ(engine.Run(), 0);
    }
    std::ifstream in(stats);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "{\"frames\": 31, \"placeholders\": 1, \"placeholderNames\": [\"Assets/GameMain/Sprites/Missing/a.png\"], "
        "\"skeletons\": 0, \"skeletonNames\": [], \"particles\": 0, \"particleNames\": [], \"stillTemplates\": 0, "
        "\"stillTemplateNames\": []}\n");
    fs::remove_all(stats.parent_path());
}
} // namespace
