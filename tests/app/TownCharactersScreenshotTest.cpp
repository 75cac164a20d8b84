// The town, headless, with the camera over the lead character: the character's picture is on
// the screenshot, so its pixels differ from the same frame with the character hidden.
#include "app/GameComposition.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/TempPath.h"
#include "town/camera/CameraComponent.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
struct Shot
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Shot Load(const std::string& path)
{
    Shot out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return out;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return out;
    out.width = image->w;
    out.height = image->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(image->pixels) + y * image->pitch, out.width * 4,
                    out.rgba.data() + static_cast<size_t>(y) * out.width * 4);
    SDL_FreeSurface(image);
    return out;
}

// Share of the pixels in the box around (cx, cy) that differ clearly between the shots.
float ChangedShare(const Shot& a, const Shot& b, int cx, int cy, int half)
{
    int changed = 0, total = 0;
    for (int y = std::max(0, cy - half); y < std::min(a.height, cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(a.width, cx + half); ++x)
        {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                          std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
            ++total;
            if (d > 40) ++changed;
        }
    return total > 0 ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
}

TEST(TownCharactersScreenshotTest, TheLeadCharacterIsDrawnWhereTheCameraLooks)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::filesystem::path dir = Testing::UniqueTempPath("orvik-town-actor-");
    std::string error;
    auto config = Platform::EngineConfig::Parse(
        std::vector<std::string>{"--headless", "--data-dir", dir.string(), "--size", "540x960", "--town"}, error);
    ASSERT_TRUE(config) << error;
    Platform::FrameworkSettings settings;
    ASSERT_TRUE(Orvik::App::ParseOptions(*config, settings, error)) << error;
    Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
    Orvik::App::Compose(engine, settings);
    ASSERT_TRUE(engine.Initialize());
    Platform::SceneObject* plane = nullptr;
    for (int frame = 0; frame < 1200 && plane == nullptr; ++frame)
    {
        engine.Tick();
        plane = engine.Find("2D_RoleId_1");
    }
    ASSERT_NE(plane, nullptr) << "the lead character's plane was never built";
    for (int frame = 0; frame < 60; ++frame)
        engine.Tick(); // the map's last pieces and the camera's first place
    plane = engine.Find("2D_RoleId_1");
    ASSERT_NE(plane, nullptr);
    Platform::Camera* camera = Platform::Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    Platform::SceneObject* picture = plane->FindDeep("Plane");
    ASSERT_NE(picture, nullptr);

    // The map camera's steering and its moves (a guide's) would pull the view elsewhere.
    if (auto* steering = engine.FindComponentOfType<Orvik::CameraComponent>()) steering->SetEnabled(false);
    engine.Tweens().KillAll();
    const std::string with = (dir / "with.png").string(), without = (dir / "without.png").string();
    const Platform::Vector3 at = picture->Position();
    camera->Object()->SetPosition({at.x, at.y, camera->Object()->Position().z});
    engine.RequestScreenshot(with);
    engine.Tick();
    const Platform::Vector3 screen = camera->WorldToScreenPoint(picture->Position());
    plane->SetActive(false);
    camera->Object()->SetPosition({at.x, at.y, camera->Object()->Position().z});
    engine.RequestScreenshot(without);
    engine.Tick();

    const Shot a = Load(with), b = Load(without);
    ASSERT_EQ(a.width, 540);
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    const int cx = static_cast<int>(screen.x), cy = a.height - static_cast<int>(screen.y);
    ASSERT_TRUE(cx > 0 && cx < a.width && cy > 0 && cy < a.height) << cx << "," << cy;
    EXPECT_GT(ChangedShare(a, b, cx, cy, 24), 0.2f) << "no character at " << cx << "," << cy;
    engine.Shutdown();
    Orvik::App::Decompose();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace
