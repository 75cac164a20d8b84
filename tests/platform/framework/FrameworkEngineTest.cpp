/*
 * Runs the framework modules inside a real headless engine, where the engine's frames drive the
 * modules instead of direct Update calls. The fixture creates an engine, adds a host object and
 * attaches the framework root to it; tests then work through the root's modules and check the
 * effect on the engine's scenes, clock, folders and objects. The last test shuts the engine down
 * itself to look at pooled references still held by a scene.
 */
#include "platform/engine/Engine.h"
#include "platform/framework/FrameworkRoot.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SceneEvents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Platform;

struct SceneWatcher
{
    int loaded = 0;
    void OnLoaded(EventSender, const EventArgsBase&) { loaded++; }
};

class FrameworkEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Engine>(config);
        // A fatal failure here skips the test body, but TearDown still runs, so the engine pointer
        // is set before this check.
        ASSERT_TRUE(engine->Initialize());
        host = engine->CreateObject("Framework");
        root = &FrameworkRoot::Attach(*engine, *host);
    }
    // The quit test has already called Shutdown by the time this runs, so a second call has to be
    // harmless.
    void TearDown() override { engine->Shutdown(); }

    std::unique_ptr<Engine> engine;
    // The fixture owns the engine alone; host and root are borrowed pointers and must not be used
    // once it has shut down.
    SceneObject* host = nullptr;
    FrameworkRoot* root = nullptr;
};

TEST_F(FrameworkEngineTest, SceneLoadsThroughTheEngineAndAnswersOnTheEventPool)
{
    SceneWatcher watcher;
    root->Event().Subscribe(LoadSceneSuccessEventArgs::EventId, &watcher, &SceneWatcher::OnLoaded);
    root->Scene().LoadScene("Assets/GameMain/Scenes/Menu.scene", 0, &watcher);
    engine->RunFrames(1); // the scene loads in this frame's scene update
    EXPECT_NE(engine->FindScene("Menu").id, 0);
    EXPECT_EQ(watcher.loaded, 0);
    engine->RunFrames(1); // its event is dispatched at the start of the next module update
    EXPECT_EQ(watcher.loaded, 1);
    // Loading and unloading take the asset path, while the engine finds the scene by its short
    // name, "Menu". An id of 0 means that no such scene is loaded.
    root->Scene().UnloadScene("Assets/GameMain/Scenes/Menu.scene");
    engine->RunFrames(1);
    EXPECT_EQ(engine->FindScene("Menu").id, 0);
    // The watcher is a local that dies before TearDown shuts the engine down, so its subscription
    // has to end here.
    root->Event().Unsubscribe(LoadSceneSuccessEventArgs::EventId, &watcher, &SceneWatcher::OnLoaded);
}

TEST_F(FrameworkEngineTest, GameSpeedAndPauseDriveTheFrameClock)
{
    root->Base().SetGameSpeed(5.0f);
    EXPECT_FLOAT_EQ(engine->Clock().TimeScale(), 5.0f);
    // A pause shows as a time scale of 0. Resuming and then resetting must bring the clock to 1,
    // not leave it at the 5 set earlier.
    root->Base().PauseGame();
    EXPECT_FLOAT_EQ(engine->Clock().TimeScale(), 0.0f);
    root->Base().ResumeGame();
    root->Base().ResetNormalGameSpeed();
    EXPECT_FLOAT_EQ(engine->Clock().TimeScale(), 1.0f);
}

TEST_F(FrameworkEngineTest, SettingsLiveInThePersistentFolderAndParkingObjectsUnderTheHost)
{
    root->Setting().SetInt("a", 1);
    ASSERT_TRUE(root->Setting().Save());
    EXPECT_EQ(root->Setting().FilePath().parent_path(), engine->GetFolders().persistentData);
    SceneObject* parking = root->ObjectPool().GetParkingTransform("Base_1");
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->Parent(), host);
    // Asking again for the same name must return the existing object and not create a second one
    // under the host.
    EXPECT_EQ(root->ObjectPool().GetParkingTransform("Base_1"), parking);
    EXPECT_TRUE(root->Sound().HasSoundGroup("UISound"));
}
} // namespace

namespace
{
struct Note final : Platform::IReference
{
    void Clear() override {}
};
// A scene's behaviour holding a pooled reference until the scene goes.
class Holder final : public Platform::Component
{
public:
    // Taken when the component is constructed and given back when it is destroyed, so the pool
    // counts it as unreleased for as long as the component lives.
    Platform::Pooled<Note> note = Platform::ReferencePool::Take<Note>();
};

TEST_F(FrameworkEngineTest, AReferenceAPlayingSceneStillHoldsAtQuitIsNoLeak)
{
    root->Scene().LoadScene("Assets/GameMain/Scenes/Menu.scene", 0, nullptr);
    engine->RunFrames(1);
    const Platform::SceneHandle menu = engine->FindScene("Menu");
    ASSERT_NE(menu.id, 0);
    // Made active before the object is created, so that the object belongs to this scene and goes
    // away with it.
    engine->SetActiveScene(menu);
    engine->CreateObject("Story")->AddComponent<Holder>();
    // Capturing starts just before Shutdown, so the check sees the messages of the quit and not
    // those of the frames before.
    Testing::LogCapture log;
    engine->Shutdown();
    EXPECT_FALSE(log.Contains("never released")) << "the story's commands go with its scene, after the quit";
    EXPECT_EQ(Platform::ReferencePool::UnreleasedCount(), 0);
}
} // namespace
