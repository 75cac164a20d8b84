// The town and a story, headless: each character's picture is on the screenshot, so its pixels
// differ from the same frame with the character hidden.
#include "app/GameComposition.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/TempPath.h"
#include "town/camera/CameraComponent.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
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

// A headless game on a fresh data folder with the extra arguments, ticked until every named
// character plane is built.
class TownCharactersScreenshotTest : public ::testing::Test
{
protected:
    void Boot(std::vector<std::string> extra, const std::vector<std::string>& planes)
    {
        Platform::Log::SetLevel(Platform::LogLevel::Error);
        dir = Testing::UniqueTempPath("orvik-town-actor-");
        std::vector<std::string> args{"--headless", "--data-dir", dir.string(), "--size", "540x960"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto config = Platform::EngineConfig::Parse(args, error);
        ASSERT_TRUE(config) << error;
        Platform::FrameworkSettings settings;
        ASSERT_TRUE(Orvik::App::ParseOptions(*config, settings, error)) << error;
        engine = std::make_unique<Platform::Engine>(*config, Platform::MakeSdlBackend(*config));
        Orvik::App::Compose(*engine, settings);
        ASSERT_TRUE(engine->Initialize());
        auto built = [&]
        { return std::all_of(planes.begin(), planes.end(), [&](const std::string& n) { return engine->Find(n); }); };
        for (int frame = 0; frame < 1200 && !built(); ++frame)
            engine->Tick();
        ASSERT_TRUE(built()) << "a character's plane was never built";
    }

    void TearDown() override
    {
        if (engine)
        {
            engine->Shutdown();
            Orvik::App::Decompose();
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Screenshots of one frame with the planes and of the next with them hidden (time stopped
    // between them); every plane's picture must change the pixels around its screen centre.
    void ExpectDrawn(const std::vector<std::string>& planes, const std::function<void()>& holdView)
    {
        Platform::Camera* camera = Platform::Camera::Main(*engine);
        ASSERT_NE(camera, nullptr);
        std::vector<Platform::SceneObject*> pictures;
        for (const std::string& name : planes)
        {
            Platform::SceneObject* plane = engine->Find(name);
            ASSERT_NE(plane, nullptr) << name;
            ASSERT_NE(plane->FindDeep("Plane"), nullptr) << name;
            pictures.push_back(plane->FindDeep("Plane"));
        }
        const std::string with = (dir / "with.png").string(), without = (dir / "without.png").string();
        holdView();
        engine->RequestScreenshot(with);
        engine->Tick();
        std::vector<Platform::Vector3> screen;
        for (Platform::SceneObject* picture : pictures)
            screen.push_back(camera->WorldToScreenPoint(picture->Position()));
        for (const std::string& name : planes)
            engine->Find(name)->SetActive(false);
        holdView();
        engine->RequestScreenshot(without);
        engine->Tick();

        const Shot a = Load(with), b = Load(without);
        ASSERT_EQ(a.width, 540);
        ASSERT_EQ(b.width, a.width);
        ASSERT_EQ(b.height, a.height);
        for (size_t i = 0; i < planes.size(); ++i)
        {
            const int cx = static_cast<int>(screen[i].x), cy = a.height - static_cast<int>(screen[i].y);
            ASSERT_TRUE(cx > 0 && cx < a.width && cy > 0 && cy < a.height) << planes[i] << " at " << cx << "," << cy;
            EXPECT_GT(ChangedShare(a, b, cx, cy, 24), 0.2f) << "no " << planes[i] << " at " << cx << "," << cy;
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<Platform::Engine> engine;
};

TEST_F(TownCharactersScreenshotTest, TheLeadCharacterIsDrawnWhereTheCameraLooks)
{
    Boot({"--town", "--clock", "2027-01-18T02:00:00Z"}, {"2D_RoleId_1"});
    for (int frame = 0; frame < 60; ++frame)
        engine->Tick(); // the map's last pieces and the camera's first place
    Platform::Camera* camera = Platform::Camera::Main(*engine);
    ASSERT_NE(camera, nullptr);
    // The map camera's steering and its moves (a guide's) would pull the view elsewhere.
    if (auto* steering = engine->FindComponentOfType<Orvik::CameraComponent>()) steering->SetEnabled(false);
    engine->Tweens().KillAll();
    const Platform::Vector3 at = engine->Find("2D_RoleId_1")->FindDeep("Plane")->Position();
    ExpectDrawn({"2D_RoleId_1"}, [&] { camera->Object()->SetPosition({at.x, at.y, camera->Object()->Position().z}); });
}

TEST_F(TownCharactersScreenshotTest, AStorysActorsAreDrawnInItsCamera)
{
    // Story_101 plays the lead and a passer-by.
    // at a fixed moment: which events open (and what they pop over the story) follows the hour
    Boot({"--cutscene", "1", "--clock", "2027-01-18T02:00:00Z"}, {"2D_RoleId_1", "2D_RoleId_6"});
    Platform::Camera* camera = Platform::Camera::Main(*engine);
    ASSERT_NE(camera, nullptr);
    auto inView = [&]
    {
        for (const char* name : {"2D_RoleId_1", "2D_RoleId_6"})
        {
            Platform::SceneObject* plane = engine->Find(name);
            if (plane == nullptr || plane->FindDeep("Plane") == nullptr) return false;
            const Platform::Vector3 p = camera->WorldToScreenPoint(plane->FindDeep("Plane")->Position());
            if (p.x < 30 || p.x > 510 || p.y < 30 || p.y > 930) return false;
        }
        return true;
    };
    // The story places its actors and moves its camera onto them.
    for (int frame = 0; frame < 900 && !inView(); ++frame)
        engine->Tick();
    const float scale = Platform::Time::TimeScale();
    Platform::Time::SetTimeScale(0.0f);
    ExpectDrawn({"2D_RoleId_1", "2D_RoleId_6"}, [] {});
    Platform::Time::SetTimeScale(scale);
}
} // namespace
