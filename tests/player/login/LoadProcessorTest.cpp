// The level configuration after login: the processor completes with the level files'
// outcome, and the test groups are recorded once per player.

#include "player/login/LoadProcessor.h"

#include "LoginFixture.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"

using namespace Orvik;
using Testing::LoginFixture;

// Runs LoadProcessor on the fixture's event pool, with the levelConfigInit hook standing in for
// the level files. Each test sets the hook before Init, then runs frames until the completion
// callback has stored a result. The event's flag decides between Success and Fail, and without an
// event only the processor's own timeout can end the run.
class LoadProcessorTest : public LoginFixture
{
};

TEST_F(LoadProcessorTest, CompletesWithTheLevelFilesOutcome)
{
    struct Case
    {
        const char* name;
        std::optional<bool> ready; // none: the level files never report
        TaskResult expected;
    };
    const Case cases[] = {
        {.name = "loaded", .ready = true, .expected = TaskResult::Success},
        {.name = "failed to load", .ready = false, .expected = TaskResult::Fail},
        {.name = "silent", .ready = std::nullopt, .expected = TaskResult::Timeout},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // ready is captured by value. With nullopt the hook returns without firing, which is what
        // leads to the Timeout case.
        LoginServices::Current().config.levelConfigInit = [this, ready = c.ready]
        {
            if (ready) rig->events.Fire(nullptr, LevelConfigReadyEventArgs::Create(*ready));
        };
        LoadProcessor processor;
        std::optional<TaskResult> result;
        processor.SetOnComplete([&](TaskResult r, const std::string&) { result = r; });
        processor.Init();
        // 60 * 25 frames of 1/60 s are 25 simulated seconds; the processor's timeout has to fall
        // within them.
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 60 * 25));
        EXPECT_EQ(*result, c.expected);
    }
}

TEST_F(LoadProcessorTest, TestGroupsAreRecordedOncePerPlayer)
{
    playerSettings->SetPlayerId(77);
    LoginServices::Current().config.levelConfigInit = [this]
    { rig->events.Fire(nullptr, LevelConfigReadyEventArgs::Create(true)); };
    // Checked first, so the value found after the run must have been written by it.
    EXPECT_FALSE(playerSettings->HasSetting("ABTest"));
    for (int run = 0; run < 2; ++run)
    {
        LoadProcessor processor;
        bool done = false;
        processor.SetOnComplete([&](TaskResult, const std::string&) { done = true; });
        processor.Init();
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_TRUE(playerSettings->GetBool("ABTest"));
    }
    // Settings are looked up under the current player id, so what was stored for 77 is not found
    // for 78.
    playerSettings->SetPlayerId(78); // another player on the device reports again
    EXPECT_FALSE(playerSettings->HasSetting("ABTest"));
}
