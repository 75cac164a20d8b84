/*
 * Checks how a singleton component is found, created and kept, using a real headless engine.
 * Instance creates an object on first use or takes a component already in the scene, and returns
 * null once that instance was destroyed. The outcome is held per type beyond a single test, so the
 * fixture resets both types before and after each one.
 */
#include "frame/core/MonoSingleton.h"

#include "platform/engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// No scene contains this one, so Instance has to create it.
class Hub final : public MonoSingleton<Hub>
{
};
// The "Level" scene builder adds this one, so Instance has to find it.
class Placed final : public MonoSingleton<Placed>
{
};

class MonoSingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = Testing::UniqueTempPath("orvik-mono-singleton-");
        std::string error;
        auto config =
            Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data.string()}, error);
        engine = std::make_unique<Platform::Engine>(*config);
        engine->RegisterSceneBuilder("Level", [this](Platform::Engine& e, Platform::SceneHandle)
                                     { placed = e.CreateObject("Placed")->AddComponent<Placed>(); });
        ASSERT_TRUE(engine->Initialize());
        // Otherwise a destroyed Hub from another test would make Instance return null here.
        Hub::ResetForTests();
        Placed::ResetForTests();
    }
    void TearDown() override
    {
        engine->Shutdown();
        engine.reset();
        Hub::ResetForTests();
        Placed::ResetForTests();
        std::filesystem::remove_all(data);
    }
    Testing::LogCapture log;
    std::filesystem::path data;
    std::unique_ptr<Platform::Engine> engine;
    // Set by the scene builder; null until "Level" is loaded.
    Placed* placed = nullptr;
};

TEST_F(MonoSingletonTest, CreatedOnceKeptAcrossScenesAndNoneAfterDestruction)
{
    Hub* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Hub::Instance(), hub);
    EXPECT_EQ(hub->Object()->Name(), "Singleton of Orvik.(anonymous namespace).Hub");
    engine->LoadScene("Level");
    engine->RunFrames(2);
    engine->UnloadScene("Level");
    engine->RunFrames(2);
    EXPECT_EQ(Hub::Instance(), hub) << "kept across scene loads";
    engine->Destroy(hub->Object());
    engine->RunFrames(1);
    EXPECT_EQ(Hub::Instance(), nullptr) << "after its destruction it is never made again";
}

TEST_F(MonoSingletonTest, AComponentAlreadyInTheSceneIsUsed)
{
    engine->LoadScene("Level");
    engine->RunFrames(1);
    // Counted after the scene load, so an extra object made by Instance would show as a
    // difference.
    const size_t before = engine->ObjectCount();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(engine->ObjectCount(), before);
}
} // namespace
} // namespace Orvik
