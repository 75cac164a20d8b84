#pragma once
// A headless SDL engine with one screen-space canvas (640x1136: one pixel per unit), for tests
// that read drawn pixels back.

#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Platform::Test
{
class HeadlessScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Engine>(config, MakeSdlBackend(config));
        ASSERT_TRUE(engine->Initialize());
        ASSERT_NE(engine->Renderer(), nullptr);
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { engine.reset(); }

    // Whether anything covers the clear colour in the screen rectangle x0..x1, y0..y1
    // (top-left origin).
    bool Painted(int x0, int y0, int x1, int y1)
    {
        std::vector<uint8_t> px;
        EXPECT_TRUE(engine->Renderer()->ReadPixels(x0, y0, x1 - x0, y1 - y0, px));
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            if (std::abs(px[i] - clear[0]) > 3 || std::abs(px[i + 1] - clear[1]) > 3 ||
                std::abs(px[i + 2] - clear[2]) > 3)
                return true;
        return false;
    }

    std::unique_ptr<Engine> engine;
    SceneObject* canvas = nullptr;
    std::vector<int> clear; // the clear colour, read where nothing is drawn
};
} // namespace Platform::Test
