/*
 * Runs the start flow with no UI: the hooks write each effect to a log, and the tests compare the
 * log's exact order. A send hook keeps its two callbacks, so a test decides when the server
 * answers and when the success step runs.
 */
#include "level/panels/start/GameStartFlow.h"

#include "level/panels/FakePanelSeams.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

struct StartFixture
{
    PanelTest::FakePanelSeams seams;
    std::vector<std::string> log;
    PanelPress::Done answer;
    std::function<void()> success;
    // Declared after seams because it is built from it; the hooks also capture this, so the
    // fixture must not be copied or moved.
    GameStartFlow flow{seams, Hooks()};

    GameStartHooks Hooks()
    {
        GameStartHooks h;
        h.openResourceUpdatePanel = [this] { log.push_back("resource"); };
        h.openBalanceFail = [this] { log.push_back("no lives"); };
        h.setLevelADState = [this](int v) { log.push_back("ad " + std::to_string(v)); };
        h.playSound = [this](int id) { log.push_back("sound " + std::to_string(id)); };
        h.sendEnterGame = [this](bool change, std::function<void()> ok, PanelPress::Done done)
        {
            log.push_back(change ? "send change" : "send");
            success = std::move(ok);
            answer = std::move(done);
        };
        h.refreshMatchGame = [this] { log.push_back("refresh"); };
        h.closePanel = [this] { log.push_back("close"); };
        h.loadingToTown = [this] { log.push_back("town"); };
        return h;
    }
};

TEST(GameStartFlow, NoLivesSendsNothing)
{
    StartFixture f;
    f.seams.energy = 0;
    EXPECT_EQ(f.flow.StartLevel(false, 0), StartPlayDecision::NoLives);
    EXPECT_EQ(f.log, std::vector<std::string>{"no lives"});
}

// The second press adds nothing while a request is out. The failed answer makes the third press
// send again. From the town, success logs nothing; the panel closes only on OnStartLevel(true).
TEST(GameStartFlow, FromTheTownOneRequestThenTheCloseOnSuccess)
{
    StartFixture f;
    f.flow.StartLevel(false, 0);
    f.flow.StartLevel(false, 0);
    f.flow.OnStartLevel(false);
    f.answer(false, 200264);
    f.flow.StartLevel(false, 0);
    f.success();
    f.answer(true, 0);
    f.flow.OnStartLevel(true);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"ad 0", "sound 2", "send change", "ad 0", "sound 2", "send change", "close"}));
}

TEST(GameStartFlow, InsideALevelPlayRestartsInPlaceAndCloseGoesToTown)
{
    StartFixture f;
    f.seams.enterGame = true;
    // A chosen booster that must be gone from the choice once the panel is closed to the town.
    f.seams.PropsDic[3001] = 1;
    f.flow.StartLevel(false, 0);
    f.success();
    f.flow.ClosePanel();
    EXPECT_EQ(f.log, (std::vector<std::string>{"ad 0", "sound 2", "send", "refresh", "close", "town"}));
    EXPECT_TRUE(f.seams.PropsDic.empty());
}

} // namespace
} // namespace Orvik::Level
