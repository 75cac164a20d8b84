// The start menu, headless, on its first frames: its picture (sky above, hills below) fills the
// screen behind the menu panel instead of the clear colour.
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/login/LoginServices.h"
#include "support/TempPath.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace
{
// The colour of a pixel (r, g, b), or none when the file does not load.
std::vector<std::array<int, 3>> Pixels(const std::string& path, const std::vector<std::array<int, 2>>& at)
{
    std::vector<std::array<int, 3>> out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return out;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return out;
    for (const auto& [x, y] : at)
    {
        const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        out.push_back({p[0], p[1], p[2]});
    }
    SDL_FreeSurface(image);
    return out;
}

TEST(MenuBackgroundScreenshotTest, TheMenusFirstFramesShowItsPictureEdgeToEdge)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::filesystem::path dir = Testing::UniqueTempPath("orvik-menu-shot-");
    std::string error;
    auto config = Platform::EngineConfig::Parse(
        std::vector<std::string>{"--headless", "--data-dir", dir.string(), "--size", "540x960"}, error);
    ASSERT_TRUE(config) << error;
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
    Orvik::App::Compose(engine, settings);
    Orvik::LoginServices::Current().enterGame = [](bool) {}; // stay on the menu
    const int before = Orvik::ProcedureMenu::EnterCount;
    ASSERT_TRUE(engine.Initialize());
    for (int frame = 0; frame < 600 && Orvik::ProcedureMenu::EnterCount == before; ++frame)
        engine.Tick();
    ASSERT_NE(Orvik::ProcedureMenu::EnterCount, before);
    const std::string shot = (dir / "menu.png").string();
    engine.Tick();
    engine.RequestScreenshot(shot);
    engine.Tick();
    // Top corners: sky (blue above red); bottom corners: hills (green above red and blue).
    const auto p = Pixels(shot, {{4, 4}, {535, 4}, {4, 955}, {535, 955}});
    ASSERT_EQ(p.size(), 4u);
    for (int i : {0, 1})
        EXPECT_GT(p[i][2], p[i][0] + 40) << "top corner " << i << ": " << p[i][0] << "," << p[i][1] << "," << p[i][2];
    for (int i : {2, 3})
    {
        EXPECT_GT(p[i][1], p[i][0] + 40) << "bottom corner " << i;
        EXPECT_GT(p[i][1], p[i][2] + 40) << "bottom corner " << i;
    }
    engine.Shutdown();
    Orvik::App::Decompose();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace
