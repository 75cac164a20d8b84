#pragma once
// A headless engine on a fresh temporary data folder, initialised, for one test.

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>
#include <memory>

namespace Testing
{
inline std::unique_ptr<Platform::Engine> MakeHeadlessEngine(Platform::EngineConfig config = {})
{
    config.headless = true;
    auto engine = std::make_unique<Platform::Engine>(config);
    EXPECT_TRUE(engine->Initialize());
    return engine;
}

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override { engine = MakeHeadlessEngine(); }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<Platform::Engine> engine;
};
} // namespace Testing
