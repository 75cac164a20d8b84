/*
 * Checks both ways out of NoMatchEnd against a fake level that writes down the services it is
 * asked for, so the tests can compare the order of calls as well as the calls themselves. In the
 * game the fake holds the success action back in pending, and a test runs it by hand to play the
 * answer. Until that answer comes, a second way out must be refused.
 */
#include "level/result/NoMatchEnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik::Level
{
namespace
{

// The service lambdas hold this, so the fake must stay in place and outlive the NoMatchEnd built
// from Services().
struct FakeLevel
{
    bool inGame = true;
    std::vector<std::string> log;
    std::vector<std::function<void()>> pending;

    NoMatchServices Services()
    {
        NoMatchServices s;
        s.InGame = [this] { return inGame; };
        s.QuitAndSuccessGame = [this](int state, int coin, std::function<void()> ok)
        {
            log.push_back("end " + std::to_string(state));
            // outside the game the success action runs at once
            if (inGame)
                pending.push_back(std::move(ok));
            else
                ok();
        };
        s.PublishEndLevelTrack = [this](int r) { log.push_back("track " + std::to_string(r)); };
        s.OpenStartLevelPanel = [this] { log.push_back("start panel"); };
        s.LoadingToTown = [this] { log.push_back("town"); };
        s.ChangeSceneToMenu = [this] { log.push_back("menu"); };
        s.PlaySound = [this](int id) { log.push_back("sound " + std::to_string(id)); };
        s.ClosePanel = [this] { log.push_back("close"); };
        return s;
    }
};

using Log = std::vector<std::string>;

TEST(NoMatchEndTest, EachWayOutSendsOneStateTwoRequest)
{
    struct Case
    {
        const char* name;
        bool inGame;
        bool play;
        Log expected;
    } cases[] = {
        {.name = "play again",
         .inGame = true,
         .play = true,
         .expected = {"end 2", "close", "sound 7", "track 1", "start panel"}},
        {.name = "close in the game",
         .inGame = true,
         .play = false,
         .expected = {"sound 7", "track 1", "end 2", "town"}},
        {.name = "close in a test match",
         .inGame = false,
         .play = false,
         .expected = {"sound 7", "track 1", "end 2", "menu"}},
    };
    for (const auto& c : cases)
    {
        FakeLevel level;
        level.inGame = c.inGame;
        NoMatchEnd end(level.Services());
        EXPECT_TRUE(c.play ? end.OpenStartGamePanel() : end.CloseWork());
        // In the "play again" case just "end 2" is logged before this loop; the other four entries
        // come from the held action. In the test match pending is empty, as the action already ran
        // inside the request.
        for (auto& ok : level.pending)
            ok();
        EXPECT_EQ(level.log, c.expected) << c.name;
    }
}

TEST(NoMatchEndTest, AMaskTapWhilePlayIsPendingSendsNothing)
{
    FakeLevel level;
    NoMatchEnd end(level.Services());
    EXPECT_TRUE(end.OpenStartGamePanel());
    // Both ways return false once a request is out, whichever of them sent it.
    EXPECT_FALSE(end.CloseWork());
    EXPECT_FALSE(end.OpenStartGamePanel());
    EXPECT_EQ(level.log, (Log{"end 2"}));
    EXPECT_EQ(level.pending.size(), 1u); // one life given back, not two
}

} // namespace
} // namespace Orvik::Level
