/*
 * Checks how a restart request ends a run of frames and rebuilds the start scene. Restarter and
 * QuitAt act from Update when the frame count hits their number, and Restarter also logs its start
 * and destruction. The fixture builds a headless engine whose start scene holds one Restarter;
 * tests then step it with Tick and Restart or leave the loop to Run.
 */
#include "EngineFixture.h"

#include <string>
#include <vector>

using namespace Platform;

namespace
{
std::vector<std::string>* g_Log = nullptr;

// Asks for the restart from its Update, as a debug window does, once the frame count says so.
class Restarter : public Component
{
public:
    explicit Restarter(int64_t atFrame) : m_AtFrame(atFrame) {}

protected:
    void Start() override
    {
        if (g_Log) g_Log->push_back("Start");
    }
    void Update() override
    {
        // Equality makes the request a one-off: a restart does not set the clock back, so a
        // rebuilt object waiting for an earlier frame does not see it again.
        if (GetEngine().Clock().FrameCount() == m_AtFrame) GetEngine().RequestRestart();
    }
    void OnDestroy() override
    {
        if (g_Log) g_Log->push_back("OnDestroy");
    }

private:
    int64_t m_AtFrame;
};

class QuitAt : public Component
{
public:
    explicit QuitAt(int64_t atFrame) : m_AtFrame(atFrame) {}

protected:
    void Update() override
    {
        if (GetEngine().Clock().FrameCount() == m_AtFrame) GetEngine().RequestQuit();
    }

private:
    int64_t m_AtFrame;
};

class RestartTest : public ::testing::Test
{
protected:
    void SetUp() override { g_Log = &log; }
    void TearDown() override
    {
        // Destroying the engine can still run OnDestroy, which writes to the log, so the engine
        // goes before the pointer is cleared and before the log member dies.
        engine.reset();
        g_Log = nullptr;
    }
    // The start scene holds one object that asks for the restart at that frame.
    void Make(EngineConfig config, int64_t restartAt)
    {
        config.headless = true;
        engine = std::make_unique<Engine>(config);
        engine->RegisterSceneBuilder("Launcher", [this, restartAt](Engine& e, SceneHandle)
                                     { e.CreateObject("Game")->AddComponent<Restarter>(restartAt); });
        ASSERT_TRUE(engine->Initialize());
    }
    std::vector<std::string> log;
    std::unique_ptr<Engine> engine;
};
} // namespace

TEST_F(RestartTest, WithoutAHookNoRestartIsOfferedAndTheFramesGoOn)
{
    Make({}, 2);
    EXPECT_FALSE(engine->RequestRestart());
    EXPECT_TRUE(engine->Tick());
    EXPECT_TRUE(engine->Tick());
    EXPECT_TRUE(engine->Tick());
    EXPECT_FALSE(engine->IsRestartRequested());
    EXPECT_FALSE(engine->Restart());
}

TEST_F(RestartTest, TheFrameEndsThenEveryObjectGoesAndTheStartSceneIsBuiltAgain)
{
    Make({}, 2);
    int hooks = 0;
    engine->SetRestartHook([&] { ++hooks; });
    SceneObject* kept = engine->CreateObject("Kept");
    engine->MarkPersistent(kept);
    // Ids are kept instead of pointers because the objects are gone after the restart, while
    // Resolve can still be asked about an id.
    const SceneObjectId keptId = kept->Id();
    const SceneObjectId firstGame = engine->Find("Game")->Id();
    EXPECT_TRUE(engine->Tick());
    EXPECT_FALSE(engine->Tick()) << "the frame that asked ends the run of frames";
    EXPECT_TRUE(engine->IsRestartRequested());
    EXPECT_FALSE(engine->Tick()) << "no frame runs until the restart";
    EXPECT_EQ(engine->Clock().FrameCount(), 2);

    ASSERT_TRUE(engine->Restart());
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(engine->IsRestartRequested());
    EXPECT_EQ(engine->Resolve(firstGame), nullptr);
    EXPECT_EQ(engine->Resolve(keptId), nullptr) << "persistent objects go too";
    SceneObject* game = engine->Find("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->Id(), firstGame);
    EXPECT_EQ(engine->LoadedSceneNames(), (std::vector<std::string>{"Launcher"}));
    // The rebuilt Game has not started yet: its Start comes with the next Tick.
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "OnDestroy"}));

    EXPECT_TRUE(engine->Tick());
    EXPECT_EQ(engine->Clock().FrameCount(), 3) << "the clock goes on from where it was";
    EXPECT_EQ(log.back(), "Start");
}

TEST_F(RestartTest, RunStartsOverAndEndsAtTheFrameLimit)
{
    EngineConfig config;
    config.maxFrames = 10;
    Make(config, 4);
    int hooks = 0;
    engine->SetRestartHook([&] { ++hooks; });
    // Run performs the restart itself and goes on; the limit of 10 counts frames across both
    // scenes, not from the restart.
    EXPECT_EQ(engine->Run(), 0);
    // The second start scene's object asks at frame 4 again only if the clock had gone back.
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(engine->Clock().FrameCount(), 10);
}

TEST_F(RestartTest, AQuitInTheSameFrameWins)
{
    Make({}, 2);
    int hooks = 0;
    engine->SetRestartHook([&] { ++hooks; });
    // Sits beside the Restarter, so both requests fall in frame 2; the quit ends Run without the
    // hook being called.
    engine->Find("Game")->AddComponent<QuitAt>(2);
    EXPECT_EQ(engine->Run(), 0);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(engine->Clock().FrameCount(), 2);
}
