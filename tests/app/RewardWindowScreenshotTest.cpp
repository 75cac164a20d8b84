// The chest reward window in the running game, headless, drawn to a 640x1136 screenshot:
// the rewards show where the window's cells are, and nothing of them shows elsewhere.
#include "app/GameComposition.h"
#include "app/ProcedureMenu.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/login/LoginServices.h"
#include "support/TempPath.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace
{
struct Shot
{
    int w = 0, h = 0;
    std::vector<uint32_t> rgb;
};

Shot Load(const std::string& path)
{
    Shot shot;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return shot;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return shot;
    shot.w = image->w, shot.h = image->h;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x)
        {
            const uint8_t* p = pixels + y * image->pitch + x * 4;
            shot.rgb.push_back(p[0] << 16 | p[1] << 8 | p[2]);
        }
    SDL_FreeSurface(image);
    return shot;
}

TEST(RewardWindowScreenshotTest, RewardsAreDrawnAtTheirCells)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::filesystem::path dir = Testing::UniqueTempPath("orvik-reward-shot-");
    std::string error;
    auto config =
        Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", dir.string()}, error);
    ASSERT_TRUE(config) << error;
    Platform::FrameworkSettings settings;
    Orvik::App::ParseOptions(*config, settings, error);
    Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
    Orvik::App::Compose(engine, settings);
    // The window is drawn over the start menu: a fresh player would go on to the opening comic.
    Orvik::LoginServices::Current().enterGame = [](bool) {};
    const int before = Orvik::ProcedureMenu::EnterCount;
    ASSERT_TRUE(engine.Initialize());
    for (int frame = 0; frame < 600 && Orvik::ProcedureMenu::EnterCount == before; ++frame)
        engine.Tick();
    // The start menu goes on to the town by itself; the window opens over the town screen, so
    // the scene change does not close it.
    for (int frame = 0; frame < 900 && !Orvik::Framework::UGUI().IsOpenView(Orvik::UIName::TownMainUI); ++frame)
        engine.Tick();
    Orvik::UGUIComponent& ui = Orvik::Framework::UGUI();
    Orvik::CommonAwardData data;
    data.SpinePath = Orvik::AssetUtility::GetPrefabAsset("GIftSpine", "Task");
    data.SkinName = "giftbox_4";
    for (int i = 0; i < 4; ++i)
    {
        Orvik::SingleArrayItemInfoRef r;
        r.itemId = 3004 + i;
        r.num = 2;
        data.RewardList.push_back(r);
    }
    ui.OpenUI(Orvik::UIName::CommonReward, Orvik::UIConfig::UILayer::Panel, {}, data, true);
    for (int frame = 0; frame < 400; ++frame)
        engine.Tick();
    auto* window = ui.GetUIPresenter<Orvik::CommonRewardPresenter>(Orvik::UIName::CommonReward);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Box(), nullptr);
    ASSERT_EQ(window->Box()->Cells().size(), 4u);

    // The won frame's rays turn and its confetti falls between any two frames: it steps aside,
    // so only the cells can make the two shots differ.
    for (Platform::SceneObject* up = engine.Resolve(window->Box()->Cells().front()); up != nullptr; up = up->Parent())
        if (Platform::SceneObject* frame = up->FindDeep("WonFrame"))
        {
            frame->SetActive(false);
            break;
        }
    const std::string with = (dir / "with.png").string(), without = (dir / "without.png").string();
    engine.RequestScreenshot(with);
    engine.Tick();
    std::vector<Platform::Vector3> centres;
    // Panels draw on a screen-space canvas of the 640x1136 reference: at this size one unit
    // is one pixel, from the screen centre, y upward.
    for (Platform::SceneObjectId id : window->Box()->Cells())
    {
        Platform::SceneObject* cell = engine.Resolve(id);
        ASSERT_NE(cell, nullptr);
        centres.push_back({320.0f + cell->Position().x, 568.0f + cell->Position().y, 0.0f});
        cell->SetActive(false);
    }
    engine.RequestScreenshot(without);
    engine.Tick();
    const Shot a = Load(with), b = Load(without);
    ASSERT_EQ(a.w, 640);
    ASSERT_EQ(a.h, 1136);
    ASSERT_EQ(b.rgb.size(), a.rgb.size());

    // Every differing pixel lies near a cell, and every cell made some pixels differ.
    std::vector<int> near(centres.size(), 0);
    int stray = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
        {
            if (a.rgb[y * a.w + x] == b.rgb[y * a.w + x]) continue;
            const float sy = static_cast<float>(a.h - y); // screen y grows upward
            bool found = false;
            for (size_t i = 0; i < centres.size(); ++i)
                // half the cells' spacing across; down to the amount written under the tile
                if (std::fabs(centres[i].x - x) < 65 && centres[i].y - sy < 90 && sy - centres[i].y < 65)
                {
                    ++near[i];
                    found = true;
                }
            if (!found) ++stray;
        }
    for (size_t i = 0; i < centres.size(); ++i)
        EXPECT_GT(near[i], 50) << "cell " << i << " at " << centres[i].x << "," << centres[i].y;
    EXPECT_EQ(stray, 0);
    engine.Shutdown();
    Orvik::App::Decompose();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace
