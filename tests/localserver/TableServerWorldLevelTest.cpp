// The level answers of the table world: mini-game rows, their coin reward, and the bonus a
// won level's board reported.

#include "config/datatable/DataRowRegistry.h"
#include "localserver/TableServerWorld.h"
#include "platform/framework/DataTableComponent.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::LocalServer;

// Loads a three-row mini-game table into the framework and asks TableServerWorld about levels,
// coin rewards and the running level. The reported bonus and the hooks live outside the fixture
// and are shared between tests, so both are cleared around each test. A reported bonus is answered
// first and used up, after which the hook answers.
class TableServerWorldLevelTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The row classes must be registered before Load, which creates the table by its class
        // name, here "Orvik.DRMinigame".
        Orvik::RegisterDataRowClasses();
        // Row 3 names level 9, so Id and LevelId differ there and a lookup by the wrong column
        // would show.
        Load("Minigame", "#\tId\tType\tConditionId\tIcon\tName\tReward\tLevelId\tTest_type\n"
                         "\t1\tcooking\t3\tcooking_1\tMiniGame.Name.1\t1001,50|3004,1\t1\tminigame_on\n"
                         "\t2\tcooking\t3\tcooking_2\tMiniGame.Name.2\t3005,1\t2\t\n"
                         "\t3\tcooking\t3\tcooking_3\tMiniGame.Name.3\t3004,1|1001,-5\t9\t\n");
        // Taking the bonus empties it, which throws away a value reported by an earlier test.
        TakeWonLevelBonus();
    }
    void TearDown() override
    {
        TakeWonLevelBonus();
        // The hooks are global, so lambdas set by one test would otherwise answer in the next.
        RunningLevelHooks::Current() = {};
        FrameworkFixture::TearDown();
    }
    void Load(const std::string& name, const std::string& text)
    {
        auto* table = Root().DataTable().CreateDataTable("Orvik.DR" + name);
        ASSERT_NE(table, nullptr);
        std::string error;
        ASSERT_TRUE(Root().DataTable().ParseData(table, name + ".txt", text, error)) << error;
    }
    TableServerWorld world;
};

TEST_F(TableServerWorldLevelTest, MiniGameRowsNameTheirLevelsAndCoins)
{
    struct Case
    {
        int32_t levelId;
        bool mini;
        int32_t coins;
    };
    // A reward without coins, or with a negative count, pays none.
    for (const Case& c : {Case{.levelId = 1, .mini = true, .coins = 50}, Case{.levelId = 2, .mini = true, .coins = 0},
                          Case{.levelId = 9, .mini = true, .coins = 0}, Case{.levelId = 3, .mini = false, .coins = 0}})
    {
        EXPECT_EQ(world.IsMiniGameLevel(c.levelId), c.mini) << c.levelId;
        EXPECT_EQ(world.MiniGameCoinReward(c.levelId), c.coins) << c.levelId;
    }
}

TEST_F(TableServerWorldLevelTest, TheReportedBonusIsBookedOnceThenTheHook)
{
    EXPECT_EQ(world.BonusCoin(), 0);
    EXPECT_FALSE(world.RunningMiniGame().has_value());
    RunningLevelHooks::Current().bonusCoin = [] { return 12; };
    RunningLevelHooks::Current().miniGame = []() -> std::optional<bool> { return true; };
    ReportWonLevelBonus(74);
    EXPECT_EQ(world.BonusCoin(), 74);
    EXPECT_EQ(world.BonusCoin(), 12); // taken: the next end asks the bridge
    // A negative report still counts as a report: the answer is 0 and not the hook's 12.
    ReportWonLevelBonus(-3);
    EXPECT_EQ(world.BonusCoin(), 0);
    EXPECT_EQ(world.RunningMiniGame(), std::optional<bool>(true));
}
} // namespace
