// The start menu's background covers the whole view through the preload's pan: in the loading
// view, on the way and when Play shows, at phone, tall and wide aspects; its camera draws no
// panel's 3-D effect.
#include "app/ProcedureMenu.h"
#include "app/SceneCamera.h"
#include "frame/procedure/StartupProcedures.h"
#include "hud/menu/MenuPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "ui/effect/UI3DEffect.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
namespace
{
struct Rect
{
    float left, right, bottom, top;
};

// The world rects of the opaque pictures under the background (the village and the sea's
// lower edge let what is behind them show).
std::vector<Rect> OpaqueRects(const Platform::SceneObject& background)
{
    const std::set<std::string> opaque = {ProcedureMenu::BackgroundPicture, ProcedureMenu::BackgroundFill,
                                          ProcedureMenu::BackgroundSky, ProcedureMenu::BackgroundShore};
    std::vector<Platform::SpriteRenderer*> sprites;
    background.GetComponentsInChildren(sprites);
    std::vector<Rect> out;
    for (const Platform::SpriteRenderer* sprite : sprites)
    {
        if (!opaque.contains(sprite->Sprite()) || !sprite->DrawSize()) continue;
        const Platform::SceneObject& o = *sprite->Object();
        const Platform::Vector3 p = o.Position(), s = o.LossyScale();
        const float w = sprite->DrawSize()->x * std::fabs(s.x) / 2, h = sprite->DrawSize()->y * std::fabs(s.y) / 2;
        out.push_back({p.x - w, p.x + w, p.y - h, p.y + h});
    }
    return out;
}

// The first stretch of [bottom, top] that no rect spanning [left, right] covers; none when
// the band is covered.
std::optional<std::pair<float, float>> Uncovered(std::vector<Rect> rects, float left, float right, float bottom,
                                                 float top)
{
    std::erase_if(rects, [&](const Rect& r) { return r.left > left || r.right < right; });
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.top > b.top; });
    float reached = top;
    for (const Rect& r : rects)
    {
        if (r.top < reached) return std::make_pair(r.top, reached);
        reached = std::min(reached, r.bottom);
        if (reached <= bottom) return std::nullopt;
    }
    return reached > bottom ? std::optional(std::make_pair(bottom, reached)) : std::nullopt;
}

TEST(MenuBackdropTest, TheBackgroundCoversTheViewBeforeThroughAndAfterThePan)
{
    for (const auto [width, height] : {std::pair{540, 960}, {640, 1136}, {768, 1024}, {1080, 2340}, {1280, 720}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string error;
        auto config = Platform::EngineConfig::Parse(
            std::vector<std::string>{"--headless", "--size", std::to_string(width) + "x" + std::to_string(height)},
            error);
        ASSERT_TRUE(config) << error;
        Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
        ASSERT_TRUE(engine.Initialize());
        ASSERT_EQ(engine.ScreenSize().x, width);
        // The menu scene's camera: 5.4 / min(ratio, 0.5625) half high, about the origin.
        const float ratio = static_cast<float>(width) / static_cast<float>(height);
        const float half = 5.4f / std::min(ratio, 0.5625f), halfWidth = half * ratio;
        Platform::SceneObject* bg = engine.CreateObject("OrvikMenu");
        SplashUtility::SetSplashAndMenuUI(*bg);
        ProcedureMenu::AddBackgroundPicture(*bg);
        const float start = bg->Position().y, end = Hud::MenuPresenter::MenuBgEndY(width, height);
        for (int step = 0; step <= 20; ++step)
        {
            const float y = start + (end - start) * static_cast<float>(step) / 20.0f;
            bg->SetPosition({0.0f, y, 0.0f});
            const auto gap = Uncovered(OpaqueRects(*bg), -halfWidth, halfWidth, -half, half);
            EXPECT_FALSE(gap) << "at " << step * 5 << "% of the pan, world y " << gap->first << " to " << gap->second
                              << " shows the clear colour";
        }
        engine.Shutdown();
    }
}
// A name frame's shine is drawn by its own camera into the frame; the scene's camera drawing its
// layer too showed the shine again, full size, behind the panels.
TEST(MenuBackdropTest, TheSceneCameraLeavesThePanelsEffectsToTheirOwnCameras)
{
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--size", "540x960"}, error);
    ASSERT_TRUE(config) << error;
    Platform::Engine engine(*config, Platform::MakeSdlBackend(*config));
    ASSERT_TRUE(engine.Initialize());
    const uint32_t mask = App::AddMainCamera(engine, 9.6f).CullingMask();
    for (int layer : EffectLayers)
        EXPECT_EQ(mask & (1u << layer), 0u) << "layer " << layer;
    EXPECT_NE(mask & (1u << Platform::Layers::NameToLayer("Default")), 0u);
    engine.Shutdown();
}
} // namespace
} // namespace Orvik
