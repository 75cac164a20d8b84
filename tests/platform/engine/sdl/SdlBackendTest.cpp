/*
 * Runs the SDL backend through a real Engine and judges it by what comes out: pixels read back, a
 * saved PNG, audio handles, field text and the record of which screen area changed. SDL picks its
 * drivers when it is initialised, so tests that need the dummy ones set the environment before
 * starting the engine, without replacing values already set. Headless tests use a fixed 640 x 1136
 * screen unless they ask for another size. Window tests keep their data in a temporary folder and
 * skip when no window opens. The tests of partial redrawing also skip when the window is not drawn
 * on the CPU.
 */
#include "platform/engine/sdl/SdlBackend.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlaceholderShape.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/InputField.h"
#include "support/TempPath.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace Platform;
namespace fs = std::filesystem;

// The limit lies just above 2000: that height still gets the small window, and one pixel more
// doubles both sides. A height of 0 also gets the small one. Both sizes keep the same 9:16 shape.
TEST(SdlBackendTest, WindowSizeFollowsTheScreenHeight)
{
    EXPECT_EQ(DesktopWindowSize(2000), (Vector2Int{540, 960}));
    EXPECT_EQ(DesktopWindowSize(2001), (Vector2Int{1080, 1920}));
    EXPECT_EQ(DesktopWindowSize(0), (Vector2Int{540, 960}));
}

TEST(SdlBackendTest, TheHeadlessScreenTakesTheAskedSize)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{0, 0}})
    {
        EngineConfig config;
        config.headless = true;
        config.screenWidth = size.x;
        config.screenHeight = size.y;
        Engine engine(config, MakeSdlBackend(config));
        ASSERT_TRUE(engine.Initialize());
        // A size of zero falls back to 640 x 1136. Other tests here rely on that default for their
        // coordinates, such as the centre at (320, 568).
        EXPECT_EQ(engine.ScreenSize(), size.x > 0 ? size : (Vector2Int{640, 1136}));
    }
}

// The result depends on the fonts installed on the machine, so the test asks only that some file
// is found for each name and not which one.
TEST(SdlBackendTest, FontsAreFoundThroughFontconfig)
{
    EXPECT_FALSE(FindFontFile("sans").empty());
    EXPECT_FALSE(FindFontFile("cjk").empty());
}

TEST(SdlBackendTest, HeadlessScreenshotIsANonBlankPngOfTheHeadlessScreen)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path shot = Testing::UniqueTempPath("orvik-engine-sdl-test-") / "shot.png";
    // Removes any earlier picture, so the check after the run passes only if this run wrote the
    // file. A missing file is no error here.
    fs::remove(shot);
    EngineConfig config;
    config.headless = true;
    // The frame limit lets Run return by itself, with nobody there to close the engine.
    config.maxFrames = 3;
    config.screenshotPath = shot.string();
    Engine engine(config, MakeSdlBackend(config));
    engine.RegisterSceneBuilder("Launcher",
                                [](Engine& e, SceneHandle)
                                {
                                    SceneObject* cam = e.CreateObject("Main Camera");
                                    cam->SetTag("MainCamera");
                                    cam->SetLocalPosition({0, 0, -10});
                                    cam->AddComponent<Camera>()->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
                                    SceneObject* bg = e.CreateObject("Background");
                                    auto* sprite = e.CreateObject("Splash", bg)->AddComponent<SpriteRenderer>();
                                    sprite->SetSprite("Assets/GameMain/Sprites/Missing/splash.png"); // placeholder
                                    sprite->SetDrawSize(Vector2{4, 4});
                                    SceneObject* canvasObject = e.CreateObject("UGUI");
                                    canvasObject->AddComponent<Canvas>();
                                    SceneObject* label = e.CreateObject("Title", canvasObject);
                                    label->SetLocalPosition({0, 300, 0});
                                    auto* text = label->AddComponent<TextLabel>();
                                    text->SetText("你好，世界 Orvik");
                                    text->SetFontSize(48);
                                    text->SetSortingLayerName("UIEffect");
                                });
    EXPECT_EQ(engine.Run(), 0);
    ASSERT_TRUE(fs::exists(shot));
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 1136);
    // The PNG may load in another pixel layout. Converting it to four bytes per pixel makes the
    // uint32_t indexing below valid.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    std::set<uint32_t> colours;
    // Looks at every fourth pixel in both directions, 160 x 284 samples in all. The row step comes
    // from the pitch, since a surface's rows may be longer than its width. A blank frame would
    // give a single colour.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(static_cast<uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
    EXPECT_GT(colours.size(), 3u) << "background, placeholder and text all drawn";
    // The text row differs from the background: Chinese and Latin glyphs rendered.
    int textPixels = 0;
    // The top-left pixel serves as the background colour, as the sprite and the title are both
    // placed away from that corner.
    const uint32_t bgPixel = static_cast<uint32_t*>(rgba->pixels)[0];
    // The title sits 300 units above the centre, and the canvas has one unit per pixel with y
    // pointing up. Its middle is therefore at row 568 - 300 = 268, and the rows searched are 238
    // to 297.
    int rowTop = 1136 / 2 - 300 - 30, rowBottom = 1136 / 2 - 300 + 30;
    for (int y = rowTop; y < rowBottom; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (static_cast<uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x] != bgPixel) ++textPixels;
    EXPECT_GT(textPixels, 500);
    // The converted surface is a separate copy, so both need freeing.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    // Setting ORVIK_KEEP_SHOT keeps the folder, so the picture can be looked at after the test.
    if (!std::getenv("ORVIK_KEEP_SHOT")) fs::remove_all(shot.parent_path());
}

TEST(SdlBackendTest, AudioWithoutADeviceIsSilentAndStillHandsOutHandles)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.headless = true;
    Engine engine(config, MakeSdlBackend(config));
    ASSERT_TRUE(engine.Initialize());
    AudioPlayParams music;
    music.music = true;
    music.loop = true;
    AudioHandle a = engine.Audio().Play("Assets/GameMain/Music/none.ogg", music);
    // Play is expected to return a valid handle for this path too, distinct from the first. The
    // test does not ask whether either sound could be loaded.
    AudioHandle b = engine.Audio().Play("../../etc/passwd", {});
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(b.IsValid());
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine.Audio().IsPlaying(a));
    engine.Audio().Stop(a, 0.5f);
    // IsPlaying must turn false as soon as Stop returns, before another frame has run, even though
    // Stop was given 0.5 and not 0.
    EXPECT_FALSE(engine.Audio().IsPlaying(a));
    // Runs frames after the stop, so that the audio's later work on both handles is exercised as
    // well.
    engine.RunFrames(2);
}

TEST(SdlBackendTest, ReadPixelsCopiesARectangleOfTheDrawnFrame)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path shot = Testing::UniqueTempPath("orvik-engine-sdl-read-") / "shot.png";
    EngineConfig config;
    config.headless = true;
    config.maxFrames = 3;
    Engine engine(config, MakeSdlBackend(config));
    std::vector<uint8_t> rgba;
    // Both flags start at the value that fails the test. If the callback never ran, read would
    // still be false and pastEdge still true.
    bool read = false, pastEdge = true;
    engine.RegisterSceneBuilder("Launcher",
                                [&](Engine& e, SceneHandle)
                                {
                                    SceneObject* cam = e.CreateObject("Main Camera");
                                    cam->SetLocalPosition({0, 0, -10});
                                    cam->AddComponent<Camera>()->SetBackgroundColor({1, 0, 0, 1});
                                    // The pixels are read inside the screenshot callback, when a
                                    // frame has been drawn. The callback may run after the builder
                                    // has returned; what it refers to belongs to the test or is
                                    // the engine itself, so it is still there.
                                    e.RequestScreenshot(shot.string(),
                                                        [&](bool)
                                                        {
                                                            read = e.Renderer()->ReadPixels(10, 20, 4, 3, rgba);
                                                            std::vector<uint8_t> other;
                                                            // Columns 630 to 649 cross the right edge at 640.
                                                            // The whole read must be refused, not cut down to
                                                            // the ten columns that exist.
                                                            pastEdge = e.Renderer()->ReadPixels(630, 0, 20, 1, other);
                                                        });
                                });
    EXPECT_EQ(engine.Run(), 0);
    ASSERT_TRUE(read);
    // 4 x 3 pixels of four bytes make 48 bytes: the rows follow one another without padding.
    ASSERT_EQ(rgba.size(), 4u * 3u * 4u);
    EXPECT_EQ(rgba[0], 255); // red background
    EXPECT_EQ(rgba[1], 0);
    EXPECT_FALSE(pastEdge) << "past the right edge";
    fs::remove_all(shot.parent_path());
}

TEST(SdlBackendTest, CameraCaptureDrawsThatCameraAlone)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.headless = true;
    config.maxFrames = 2;
    Engine engine(config, MakeSdlBackend(config));
    Texture2D captured;
    bool ok = false;
    engine.RegisterSceneBuilder("Launcher",
                                [&](Engine& e, SceneHandle)
                                {
                                    SceneObject* main = e.CreateObject("Main Camera");
                                    main->SetLocalPosition({0, 0, -10});
                                    main->AddComponent<Camera>()->SetBackgroundColor({1, 0, 0, 1});
                                    SceneObject* other = e.CreateObject("Other Camera");
                                    other->SetLocalPosition({0, 0, -10});
                                    auto* camera = other->AddComponent<Camera>();
                                    camera->SetBackgroundColor({0, 0, 1, 1});
                                    // The object is switched off before the capture, so finding it
                                    // active afterwards shows that CaptureCamera switched it on.
                                    // The capture is made while the scene is being built, outside
                                    // any frame the test draws.
                                    other->SetActive(false);
                                    ok = e.CaptureCamera(*camera, 0, 0, 2, 2, captured);
                                    EXPECT_TRUE(other->ActiveSelf()) << "the camera's object is activated";
                                });
    EXPECT_EQ(engine.Run(), 0);
    ASSERT_TRUE(ok);
    // Four pixels of four bytes each. The two cameras differ only in background colour, so the
    // first pixel is enough to tell which one was drawn.
    ASSERT_EQ(captured.rgba.size(), 16u);
    EXPECT_EQ(captured.rgba[0], 0); // blue, not the main camera's red
    EXPECT_EQ(captured.rgba[2], 255);
}

namespace
{
struct Rgb
{
    // Signed values, so that subtracting two colours cannot wrap round and -1 is free for a pixel
    // that could not be read.
    int r, g, b;
};

// One placeholder sprite of 100 x 100 pixels at the screen centre on black, then the pixel
// at (dx, dy) from the centre.
Rgb PlaceholderPixel(IRenderer& renderer, const std::string& asset, float degrees, Color tint, int dx, int dy)
{
    // Each call draws a complete frame on fresh black, so no sample depends on the one before it.
    renderer.BeginFrame({640, 1136}, Color::Black());
    DrawItem item;
    // The item holds only a pointer to the name, so the string has to live until the frame is
    // finished.
    item.asset = &asset;
    item.center = {320, 568};
    item.size = {100, 100};
    item.rotationDegrees = degrees;
    item.color = tint;
    renderer.Draw(item);
    renderer.EndFrame();
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(renderer.ReadPixels(320 + dx, 568 + dy, 1, 1, rgba));
    // A failed read has already been reported by the check above. Returning here only avoids
    // indexing a buffer that is too short.
    if (rgba.size() < 3) return {-1, -1, -1};
    return {rgba[0], rgba[1], rgba[2]};
}
} // namespace

TEST(SdlBackendTest, PlaceholderShapesKeepTheirColourTurnAndFade)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.headless = true;
    config.showAssetNames = true; // the label is drawn only when asked for
    Engine engine(config, MakeSdlBackend(config));
    ASSERT_TRUE(engine.Initialize());
    ASSERT_NE(engine.Renderer(), nullptr);
    IRenderer& renderer = *engine.Renderer();
    // A name whose shape is the triangle pointing up (shape 2), the one shape whose turn shows.
    std::string stem;
    // The look follows from the name, so names are tried in turn until one gives the triangle. If
    // none of the 64 does, the assertion below stops the test before it can sample the wrong
    // shape.
    for (int n = 0; n < 64 && stem.empty(); ++n)
        if (PlaceholderLookOf("Base_" + std::to_string(n)).shape == 2) stem = "Base_" + std::to_string(n);
    ASSERT_FALSE(stem.empty());
    const PlaceholderLook look = PlaceholderLookOf(stem);
    const std::string asset = "Assets/GameMain/Sprites/Missing/" + stem + ".png";
    // Allows a difference of 3 per channel, because blending rounds and the halved colours
    // expected below are cut to whole numbers.
    auto near = [](Rgb got, int r, int g, int b)
    { return std::abs(got.r - r) <= 3 && std::abs(got.g - g) <= 3 && std::abs(got.b - b) <= 3; };
    const Color white = Color::White();
    struct Case
    {
        float degrees;
        // Screen y grows downwards, so a clockwise quarter turn takes (x, y) to (-y, x): the
        // filled point (0, -30) moves to (30, 0) and the empty one (0, 40) to (-40, 0). The empty
        // points still lie inside the sprite's 100 x 100 rectangle, so a plain box would fail. At
        // 93 degrees the points of 90 still hold, being only a pixel or two off.
        int filledX, filledY, emptyX, emptyY; // a point inside, near the tip; one past the base
    };
    // Clockwise on screen: a quarter turn points the tip right; other angles turn the image.
    for (const Case& c : {Case{.degrees = 0, .filledX = 0, .filledY = -30, .emptyX = 0, .emptyY = 40},
                          Case{.degrees = 90, .filledX = 30, .filledY = 0, .emptyX = -40, .emptyY = 0},
                          Case{.degrees = -270, .filledX = 30, .filledY = 0, .emptyX = -40, .emptyY = 0},
                          Case{.degrees = 180, .filledX = 0, .filledY = 30, .emptyX = 0, .emptyY = -40},
                          Case{.degrees = 93, .filledX = 30, .filledY = 0, .emptyX = -40, .emptyY = 0}})
    {
        SCOPED_TRACE(c.degrees);
        const Rgb inside = PlaceholderPixel(renderer, asset, c.degrees, white, c.filledX, c.filledY);
        EXPECT_TRUE(near(inside, look.r, look.g, look.b)) << inside.r << " " << inside.g << " " << inside.b;
        const Rgb outside = PlaceholderPixel(renderer, asset, c.degrees, white, c.emptyX, c.emptyY);
        EXPECT_TRUE(near(outside, 0, 0, 0)) << outside.r << " " << outside.g << " " << outside.b;
    }
    // A tint darkens the fill; a fade lets the background through; a sprite faded out leaves
    // nothing.
    const Rgb tinted = PlaceholderPixel(renderer, asset, 0, {0.5f, 0.5f, 0.5f, 1}, 0, -30);
    EXPECT_TRUE(near(tinted, look.r / 2, look.g / 2, look.b / 2)) << tinted.r << " " << tinted.g << " " << tinted.b;
    const Rgb faded = PlaceholderPixel(renderer, asset, 0, {1, 1, 1, 0.5f}, 0, -30);
    // Half opacity over black leaves half the colour, the same numbers as the half tint. Over any
    // other background the two would differ.
    EXPECT_TRUE(near(faded, look.r / 2, look.g / 2, look.b / 2)) << faded.r << " " << faded.g << " " << faded.b;
    // turned, the same: a turned copy takes its tint and fade along
    const Rgb tintedTurned = PlaceholderPixel(renderer, asset, 90, {0.5f, 0.5f, 0.5f, 1}, 30, 0);
    EXPECT_TRUE(near(tintedTurned, look.r / 2, look.g / 2, look.b / 2))
        << tintedTurned.r << " " << tintedTurned.g << " " << tintedTurned.b;
    const Rgb fadedTurned = PlaceholderPixel(renderer, asset, 90, {1, 1, 1, 0.5f}, 30, 0);
    EXPECT_TRUE(near(fadedTurned, look.r / 2, look.g / 2, look.b / 2))
        << fadedTurned.r << " " << fadedTurned.g << " " << fadedTurned.b;
    const Rgb gone = PlaceholderPixel(renderer, asset, 0, {1, 1, 1, 0}, 0, -30);
    EXPECT_TRUE(near(gone, 0, 0, 0));
    // A name without a number is a box that fills its whole rectangle.
    const Rgb box = PlaceholderPixel(renderer, "Assets/GameMain/Sprites/Missing/splash.png", 0, white, 45, 45);
    // The sprite reaches 50 pixels from its centre, so (45, 45) is just inside a corner. The
    // upright triangle is already empty at (0, 40); only a shape that fills its corners has colour
    // here.
    EXPECT_FALSE(near(box, 0, 0, 0));
    // With asset names asked for, the label is drawn on the shape: light pixels in its middle row.
    renderer.BeginFrame({640, 1136}, Color::Black());
    DrawItem item;
    item.asset = &asset;
    item.center = {320, 568};
    item.size = {100, 100};
    renderer.Draw(item);
    renderer.EndFrame();
    std::vector<uint8_t> row;
    // Reads columns 280 to 359 of the centre row, which lie wholly within the sprite's 270 to 370,
    // so light pixels cannot come from outside it.
    ASSERT_TRUE(renderer.ReadPixels(280, 568, 80, 1, row));
    int light = 0;
    for (size_t i = 0; i + 3 < row.size(); i += 4)
        if (row[i] > 240 && row[i + 1] > 240 && row[i + 2] > 240) ++light;
    EXPECT_GT(light, 2);
}

namespace
{
// A window on SDL's dummy driver, with its own data folder (never the player's).
EngineConfig WindowConfig(const char* folderPrefix)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineConfig config;
    config.headless = false;
    config.dataDir = Testing::UniqueTempPath(folderPrefix).string();
    return config;
}

// Declared before the engine, so the folder goes after the engine has written its last file.
struct DataFolderGone
{
    std::string path;
    ~DataFolderGone()
    {
        // The error_code form does not throw, which matters in a destructor, where an exception
        // would end the program. It also runs when a test skips early, because GTEST_SKIP returns
        // from the test body.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
} // namespace

// A developer looks at a phone size in a window as in a screenshot.
TEST(SdlBackendTest, AWindowOpensAtTheAskedSize)
{
    EngineConfig config = WindowConfig("orvik-engine-sdl-size-");
    const DataFolderGone gone{config.dataDir};
    // The size is set before the engine is built, since the configuration is handed to both the
    // backend and the engine at that point.
    config.screenWidth = 640;
    config.screenHeight = 1136;
    Engine engine(config, MakeSdlBackend(config));
    if (!engine.Initialize()) GTEST_SKIP() << "no window on this machine";
    EXPECT_EQ(engine.ScreenSize().x, 640);
    EXPECT_EQ(engine.ScreenSize().y, 1136);
}

TEST(SdlBackendTest, AWindowFeedsTypingAndItsKeysToTheFocusedField)
{
    const EngineConfig config = WindowConfig("orvik-engine-sdl-typing-");
    const DataFolderGone gone{config.dataDir};
    Engine engine(config, MakeSdlBackend(config));
    if (!engine.Initialize()) GTEST_SKIP() << "no window on this machine";
    SceneObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* box = engine.CreateObject("Box", canvas);
    box->AddComponent<RectTransform>();
    auto* field = box->AddComponent<InputField>();
    std::string ended;
    field->AddEndEditListener([&](const std::string& text) { ended = text; });
    // The field must have the focus before any event is handled, as typed text goes to the focused
    // field.
    field->ActivateInputField();
    // SDL_PushEvent copies the event and returns 1 when it was queued, so the same variable can be
    // changed and pushed again. A failed assertion leaves only this lambda, not the test.
    const auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text is h, an e with an acute accent stored as two UTF-8 bytes, and an exclamation mark.
    // snprintf keeps it within SDL's fixed-size array and ends it with a zero.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "h\xC3\xA9!");
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    // Text and backspace are handled in one frame, in the order they were pushed. The backspace
    // takes off the exclamation mark and leaves the two-byte letter whole; handled the other way
    // round, the mark would remain.
    engine.RunFrames(1);
    EXPECT_EQ(field->Text(), "h\xC3\xA9");
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Return ends the edit: the listener receives the final text and the field loses the focus.
    key.key.keysym.sym = SDLK_RETURN;
    push(key);
    engine.RunFrames(1);
    EXPECT_EQ(ended, "h\xC3\xA9");
    EXPECT_FALSE(field->IsFocused());
}

// A window drawn on the CPU draws again only what changed: an unchanged frame presents
// nothing, a ticking label only its own part, and moving parts that come and go in number
// (an effect looping) neither the still items after them nor more than the window's slow pace.
TEST(SdlBackendTest, AWindowDrawsAgainOnlyWhatChanged)
{
    const EngineConfig config = WindowConfig("orvik-engine-sdl-patch-");
    const DataFolderGone gone{config.dataDir};
    Engine engine(config, MakeSdlBackend(config));
    if (!engine.Initialize()) GTEST_SKIP() << "no window on this machine";
    IRenderer* renderer = engine.Renderer();
    ASSERT_NE(renderer, nullptr);
    // A null result means that this window keeps no record of changes, so there is nothing to
    // compare. Later calls can then use the pointer without checking it again.
    if (!LastSdlFrameChange(renderer)) GTEST_SKIP() << "this window is not drawn on the CPU";
    const Vector2Int screen = engine.ScreenSize();
    const std::string box = "Assets/GameMain/Sprites/Missing/splash.png", font = "sans";
    const Vector2 below{static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) - 100.0f};
    // a label near the top, the parts of an effect, then a box near the bottom
    const auto frame = [&](const std::string& label, int parts, float partsAt)
    {
        renderer->BeginFrame(screen, Color::Black());
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.text = &label;
        text.font = &font;
        text.center = {100, 60};
        text.size = {0, 30};
        renderer->Draw(text);
        for (int i = 0; i < parts; ++i)
        {
            DrawItem part;
            part.asset = &box;
            part.moving = true;
            part.center = {60.0f + 40.0f * static_cast<float>(i), partsAt};
            part.size = {20, 20};
            renderer->Draw(part);
        }
        // Drawn last on purpose: its place in the drawing order shifts with the number of parts,
        // from second with none to fifth with three and seventh with five. It must still be
        // recognised as unchanged.
        DrawItem still;
        still.asset = &box;
        still.center = below;
        still.size = {80, 80};
        renderer->Draw(still);
        renderer->EndFrame();
        // Returns a copy, so the next frame cannot alter a result that is still being checked.
        return *LastSdlFrameChange(renderer);
    };
    struct Case
    {
        const char* what;
        std::string label;
        int parts;
        float partsAt;
        // Calm is expected for an unchanged frame and for a ticking label, but not for the first
        // frame or for moving parts. Decorated is expected only where the moving parts changed
        // since the frame before.
        bool unchanged, calm, decorated;
    };
    // Each case is judged against the frame drawn just before it, so the order is part of the
    // test. The last one has the same two parts as the case before it and counts as unchanged,
    // although they are marked as moving.
    const Case cases[] = {
        {.what = "the first frame",
         .label = "10",
         .parts = 0,
         .partsAt = 0,
         .unchanged = false,
         .calm = false,
         .decorated = false},
        {.what = "the same frame",
         .label = "10",
         .parts = 0,
         .partsAt = 0,
         .unchanged = true,
         .calm = true,
         .decorated = false},
        {.what = "the label ticks",
         .label = "9",
         .parts = 0,
         .partsAt = 0,
         .unchanged = false,
         .calm = true,
         .decorated = false},
        {.what = "parts come",
         .label = "9",
         .parts = 3,
         .partsAt = 200,
         .unchanged = false,
         .calm = false,
         .decorated = true},
        {.what = "more parts, moved",
         .label = "9",
         .parts = 5,
         .partsAt = 230,
         .unchanged = false,
         .calm = false,
         .decorated = true},
        {.what = "fewer parts, moved",
         .label = "9",
         .parts = 2,
         .partsAt = 260,
         .unchanged = false,
         .calm = false,
         .decorated = true},
        {.what = "the same again",
         .label = "9",
         .parts = 2,
         .partsAt = 260,
         .unchanged = true,
         .calm = true,
         .decorated = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SdlFrameChange change = frame(c.label, c.parts, c.partsAt);
        EXPECT_EQ(change.unchanged, c.unchanged);
        EXPECT_EQ(change.calm, c.calm);
        EXPECT_EQ(change.decorated, c.decorated);
        // An unchanged frame has no redrawn area to measure, and the first frame has nothing
        // earlier to build on, so neither is held to the limits below.
        if (c.unchanged || std::string(c.what) == "the first frame") continue;
        // what was drawn again stays in the top part: the box below is not drawn again
        EXPECT_GT(change.w, 0);
        // The lower box is 80 high, so its top edge is 40 above its centre. On a screen 960 high
        // the centre is at 860, and the redrawn area must end above row 820.
        EXPECT_LT(change.y + change.h, static_cast<int>(below.y) - 40);
    }
}

// The debug windows' pass runs in every window: when it draws no window, a frame that moved a
// small box still sends only the part around the box to the window, not the whole screen.
TEST(SdlBackendTest, AGuiPassThatDrawsNoWindowLeavesTheFrameToItsChanges)
{
    const EngineConfig config = WindowConfig("orvik-engine-sdl-gui-");
    const DataFolderGone gone{config.dataDir};
    Engine engine(config, MakeSdlBackend(config));
    if (!engine.Initialize()) GTEST_SKIP() << "no window on this machine";
    if (!LastSdlFrameChange(engine.Renderer())) GTEST_SKIP() << "this window is not drawn on the CPU";
    // An empty pass is still a registered pass, so the engine goes through that step in each frame
    // without a window being drawn.
    engine.AddGuiPass([] {});
    SceneObject* box = engine.CreateObject("Box");
    auto* sprite = box->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Assets/GameMain/Sprites/Missing/splash.png");
    sprite->SetDrawSize(Vector2{0.2f, 0.2f});
    // Gets the first full drawing out of the way, so the steps below measure only the box's
    // movement.
    engine.RunFrames(2);
    for (int step = 1; step <= 3; ++step)
    {
        SCOPED_TRACE(step);
        // The old place has to be cleared as well as the new one drawn. The first step goes from 0
        // to 0.5 with a box 0.2 wide, so a rectangle round both places is about 0.7 by 0.2 units.
        box->SetPosition({0.5f * static_cast<float>(step), 0.0f, 0.0f});
        engine.RunFrames(1);
        // Asks the backend what was sent to the window, where the previous test asked the renderer
        // what was drawn again.
        const SdlFrameChange change = *LastSdlPresent(engine.Backend());
        EXPECT_FALSE(change.unchanged);
        EXPECT_GT(change.w, 0);
        // A quarter of the screen is a loose limit, 129600 pixels for a 540 x 960 window. It
        // leaves room for margins round the box but fails if the whole frame is sent.
        EXPECT_LT(static_cast<int64_t>(change.w) * change.h,
                  static_cast<int64_t>(engine.ScreenSize().x) * engine.ScreenSize().y / 4);
    }
}
