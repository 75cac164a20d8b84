// The start menu, headless: its picture fills the screen behind the menu panel instead of the
// clear colour, on its first frames (the loading view's sky) and once the background's pan has
// ended and Play shows (the village by the sea).
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/core/Framework.h"
#include "hud/menu/MenuPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/login/LoginServices.h"
#include "support/TempPath.h"
#include "ui/core/UGUIComponent.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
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

TEST(MenuBackgroundScreenshotTest, TheMenusPictureFillsTheScreenWhileLoadingAndOncePlayShows)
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
    // Every corner: the loading view's sky (blue above red).
    const auto p = Pixels(shot, {{4, 4}, {535, 4}, {4, 955}, {535, 955}});
    ASSERT_EQ(p.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(p[i][2], p[i][0] + 40) << "corner " << i << ": " << p[i][0] << "," << p[i][1] << "," << p[i][2];

    // Once the pan has ended and Play shows (the logo grown back), no row shows the clear
    // colour at either edge: sky above, sand below.
    Orvik::Hud::MenuPresenter* menu = nullptr;
    for (int frame = 0; frame < 900 && (menu == nullptr || !menu->IsAssetEnd()); ++frame)
    {
        engine.Tick();
        if (Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI())
            menu = ui->GetUIPresenter<Orvik::Hud::MenuPresenter>(Orvik::UIName::Menu);
    }
    ASSERT_TRUE(menu != nullptr && menu->IsAssetEnd()) << "the preload did not end";
    for (int frame = 0; frame < 30; ++frame)
        engine.Tick();
    const std::string ready = (dir / "menu-ready.png").string();
    engine.RequestScreenshot(ready);
    engine.Tick();
    std::vector<std::array<int, 2>> edges;
    for (int y = 0; y < 960; ++y)
        edges.insert(edges.end(), {{1, y}, {538, y}});
    const auto e = Pixels(ready, edges);
    ASSERT_EQ(e.size(), edges.size());
    int black = 0;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i][0] + e[i][1] + e[i][2] < 30 && black++ < 3) ADD_FAILURE() << "black at row " << edges[i][1];
    EXPECT_EQ(black, 0) << "edge pixels of the clear colour";
    EXPECT_GT(e[0][2], e[0][0] + 40) << "sky at the top";
    EXPECT_GT(e.back()[0], e.back()[2] + 40) << "sand at the bottom";
    engine.Shutdown();
    Orvik::App::Decompose();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace
