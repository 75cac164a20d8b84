#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/TempPath.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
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

// Resident bytes of this process, with the heap's free pages given back first.
size_t ResidentBytes()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// A PNG's texels from its header (width and height at bytes 16..23, big-endian).
size_t PngTexelBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at)
    { return size_t{header[at]} << 24 | size_t{header[at + 1]} << 16 | size_t{header[at + 2]} << 8 | header[at + 3]; };
    return word(16) * word(20) * 4;
}

TEST_F(ArtDrawingTest, ALoadedPictureIsHeldOnce)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's quarantine keeps freed blocks resident";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "the sanitizer's quarantine keeps freed blocks resident";
#endif
#endif
    // The texels the software target draws from are the texture's own, not a copy beside
    // SDL's: loading large pictures costs their texels once (twice would be a second copy).
    const std::vector<std::string> large = {
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_001.png",
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_002.png",
        "Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_003.png",
    };
    IRenderer& r = *engine->Renderer();
    size_t texels = 0;
    for (const std::string& asset : large)
    {
        auto file = engine->Assets().Resolve(asset);
        ASSERT_TRUE(file) << asset;
        texels += PngTexelBytes(*file);
    }
    ASSERT_GT(texels, size_t{8} << 20) << "pictures large enough to tell one copy from two";
    const size_t before = ResidentBytes();
    for (const std::string& asset : large)
        ASSERT_TRUE(r.ImageSize(asset)) << asset;
    const size_t after = ResidentBytes();
    const size_t grown = after - std::min(before, after);
    EXPECT_LT(grown, texels / 2 * 3) << "grew " << grown << " bytes for " << texels << " bytes of texels";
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

TEST_F(ArtDrawingTest, BoxesLaidSideBySideCoverEachPixelOnce)
{
    // A guide's darkness is a grid of boxes placed by centre and size, as the board's cells are:
    // every pixel between the grid's first and last edges is dimmed once, none left bright
    // between two boxes and none dimmed twice, wherever the shared edges fall (a hair off a
    // half pixel or a whole one).
    struct Case
    {
        const char* name;
        float origin, side, error;
    };
    const Case cases[] = {
        {"the level board's cells on a 540 x 960 screen", 17.615137f, 56.085522f, 0.0f},
        {"edges on half pixels", 20.5f, 10.5f, 0.0f},
        {"edges a hair off half pixels", 20.5f, 10.5f, 2.0e-5f},
        {"edges a hair off whole pixels", 20.0f, 11.0f, 3.0e-5f},
        {"fractions that add up past one", 30.7f, 20.6f, 0.0f},
        {"thin boxes", 40.3f, 1.7f, 1.0e-5f},
    };
    const std::string dark = "Assets/GameMain/Sprites/Guide/GuideMaskDk.png";
    IRenderer& r = *engine->Renderer();
    constexpr int Count = 7;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        r.BeginFrame({640, 1136}, Color::White());
        for (int row = 0; row < Count; ++row)
            for (int col = 0; col < Count; ++col)
            {
                // each box a hair to one side of where its neighbours put the shared edge
                const float error = (row + col) % 2 == 0 ? c.error : -c.error;
                DrawItem item;
                item.asset = &dark;
                item.center = {c.origin + c.side * (static_cast<float>(col) + 0.5f) + error,
                               c.origin + c.side * (static_cast<float>(row) + 0.5f) - error};
                item.size = {c.side, c.side};
                item.color = Color{0, 0, 0, 0.5f};
                r.Draw(item);
            }
        r.EndFrame();
        const int first = static_cast<int>(c.origin), last = static_cast<int>(c.origin + c.side * Count);
        std::vector<uint8_t> px;
        ASSERT_TRUE(r.ReadPixels(0, 0, last + 2, last + 2, px));
        const auto red = [&](int x, int y) { return px[(static_cast<size_t>(y) * (last + 2) + x) * 4]; };
        // dimmed once in the middle of the first box; the picture's own alpha dims it too
        const int once = red(static_cast<int>(c.origin + c.side / 2), static_cast<int>(c.origin + c.side / 2));
        ASSERT_LT(once, 200);
        int bright = 0, twice = 0;
        for (int y = first; y < last; ++y)
            for (int x = first; x < last; ++x)
            {
                bright += red(x, y) > once + 8;
                twice += red(x, y) < once - 8;
            }
        EXPECT_EQ(bright, 0) << "pixels no box dimmed";
        EXPECT_EQ(twice, 0) << "pixels dimmed twice";
        EXPECT_EQ(red(first - 1, first), 255) << "nothing left of the grid";
        EXPECT_EQ(red(last, last - 1), 255) << "nothing right of the grid";
        EXPECT_EQ(red(first, last), 255) << "nothing below the grid";
    }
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
