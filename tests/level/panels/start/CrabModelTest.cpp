/*
 * Moves a stored win count through level starts, passes and logins, then checks when the feature
 * is open and which prizes and bar a count gives. The fixture hands the model lambdas over its own
 * fields, so a test steers the model by setting a field. The model is one shared instance that
 * caches what it reads, so tests call Clear to make it read again. The last suite runs with empty
 * hooks.
 */
#include "level/panels/start/CrabModel.h"

#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

struct CrabFixture : ::testing::Test
{
    int stored = 0;
    bool testMatch = false;
    // Three states: true, false, or no remote value at all, which OpenRule treats differently from
    // false.
    std::optional<bool> winBuff = true;
    bool condition28 = true, condition29 = true;
    CrabModel& model = CrabModel::Instance();

    void SetUp() override
    {
        model.Clear();
        model.SetHooks({[this] { return testMatch; }, [this] { return winBuff; },
                        [this](int id) { return id == 28   ? condition28
                                                : id == 29 ? condition29
                                                           : false; },
                        [this] { return stored; }, [this](int n) { stored = n; }});
    }
    void TearDown() override
    {
        model.Clear();
        // The lambdas hold this fixture's address and the model outlives it, so they must go
        // before the fixture does.
        model.SetHooks({});
    }
};

TEST_F(CrabFixture, StoredCountIsZeroWhileALevelRuns)
{
    stored = 2;
    model.Init();
    EXPECT_EQ(model.CrabNum(), 2);
    // The start writes 0 to the store but keeps 2 in memory, so the pass can write 2 + 1 = 3.
    model.StartLevel();
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(model.CrabNum(), 2);
    model.PassLevel();
    EXPECT_EQ(stored, 3);
    // The game closes during the next level: the next login reads 0.
    model.StartLevel();
    model.Clear();
    model.Init();
    EXPECT_EQ(model.CrabNum(), 0);
}

TEST_F(CrabFixture, DebugValueFreezesTheCountUntilLogout)
{
    model.SetNum("3");
    // None of these three calls moves the debug count from 3.
    model.PassLevel();
    model.ResetNum();
    model.StartLevel();
    EXPECT_EQ(model.CrabNum(), 3);
    EXPECT_EQ(stored, 0);
    model.SetNum("x");
    EXPECT_EQ(model.CrabNum(), 0);
    // Clear ends the freeze, so this pass counts from 0 and stores 1.
    model.Clear();
    model.PassLevel();
    EXPECT_EQ(stored, 1);
}

// A test match opens the feature whatever the other inputs say. Otherwise condition 28 must hold
// and the remote value must not be false; an absent value counts as open. Condition 29 stays true
// in all rows.
TEST_F(CrabFixture, OpenRule)
{
    struct Case
    {
        bool testMatch;
        std::optional<bool> winBuff;
        bool condition28;
        bool open;
    };
    const Case cases[] = {
        {.testMatch = true, .winBuff = false, .condition28 = false, .open = true},
        {.testMatch = false, .winBuff = std::nullopt, .condition28 = true, .open = true},
        {.testMatch = false, .winBuff = std::nullopt, .condition28 = false, .open = false},
        {.testMatch = false, .winBuff = true, .condition28 = false, .open = false},
        {.testMatch = false, .winBuff = false, .condition28 = true, .open = false},
        {.testMatch = false, .winBuff = true, .condition28 = true, .open = true},
    };
    for (const Case& c : cases)
    {
        model.Clear(); // forgets the cached remote value
        testMatch = c.testMatch;
        winBuff = c.winBuff;
        condition28 = c.condition28;
        EXPECT_EQ(model.GetCrabOpen(), c.open) << c.testMatch << c.condition28;
    }
    stored = 4;
    model.Init();
    // The last row left testMatch false, so condition 28 alone closes the feature here.
    condition28 = false;
    winBuff = std::nullopt;
    model.Clear();
    model.Init();
    EXPECT_EQ(model.CrabNum(), 0); // closed: the count reads 0
}

TEST(CrabStrip, PrizesAndBarByCount)
{
    struct Case
    {
        int count;
        const char* props; // prop2, prop3, prop4
        const char* percent;
        bool slider1;
        const char* anim;
    };
    const Case cases[] = {
        {.count = 0, .props = "   ", .percent = "0/3", .slider1 = false, .anim = "idle_0"},
        {.count = 1, .props = " M ", .percent = "1/3", .slider1 = false, .anim = "idle_1"},
        {.count = 2, .props = " LR", .percent = "2/3", .slider1 = false, .anim = "idle_1"},
        {.count = 3, .props = "RML", .percent = "3/3", .slider1 = true, .anim = "idle_1"},
        {.count = 5, .props = "RML", .percent = "3/3", .slider1 = true, .anim = "idle_1"},
    };
    for (const Case& c : cases)
    {
        CrabPropState state;
        // CrabPropStateFor accepts 3 but refuses 4, so the count is capped first; CrabBarFor takes
        // the raw count and shows 5 as 3/3.
        ASSERT_TRUE(CrabPropStateFor(std::min(c.count, 3), state));
        EXPECT_EQ(std::string({state.prop2, state.prop3, state.prop4}), c.props) << c.count;
        const CrabBar bar = CrabBarFor(c.count, true);
        EXPECT_EQ(bar.percent, c.percent);
        EXPECT_EQ(bar.slider1Shown, c.slider1);
        EXPECT_EQ(bar.crabAnimation, c.anim);
        EXPECT_EQ(bar.guideShown, c.count == 1);
    }
    CrabPropState unchanged;
    EXPECT_FALSE(CrabPropStateFor(4, unchanged));
}

} // namespace
} // namespace Orvik::Level

namespace Orvik::Level
{
namespace
{

class CrabStoreTest : public Testing::FrameworkFixture
{
};

TEST_F(CrabStoreTest, CountIsKeptInThePlayersSetting)
{
    PlayerSetting().SetPlayerId(77);
    CrabModel& model = CrabModel::Instance();
    model.Clear();
    model.SetHooks({});
    model.PassLevel();
    model.PassLevel();
    EXPECT_EQ(PlayerSetting().GetInt("WinBuff_CrabNumber"), 2);
    // Clear drops the count in memory, so the 2 read after Init comes from the setting.
    model.Clear();
    model.Init();
    EXPECT_EQ(model.ReadCrabNum(), 2);
    model.StartLevel();
    EXPECT_EQ(PlayerSetting().GetInt("WinBuff_CrabNumber"), 0);
    model.Clear();
}

} // namespace
} // namespace Orvik::Level
