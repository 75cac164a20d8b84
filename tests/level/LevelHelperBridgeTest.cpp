/*
 * These tests check how the bridge answers with no helper, with a running one, and after one is
 * dropped. Start and OpenStartLevelPanel choose the current helper by kind, and the bridge's calls
 * then depend on it. Without a helper, a field read logs an error, while the proxies return quiet
 * defaults.
 */
#include "level/LevelHelperBridge.h"

#include "level/LevelTestSupport.h"

namespace
{
using namespace Orvik::Level;
using Testing::LevelFixture;

class LevelHelperBridgeTest : public LevelFixture
{
};

TEST_F(LevelHelperBridgeTest, WithoutAHelperFieldsSayNot)
{
    // Nothing has been started yet, so the read falls back to 0 and logs instead of reaching for a
    // helper.
    EXPECT_EQ(Bridge().TryAgainCount(), 0);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Not"));
    EXPECT_FALSE(Bridge().CheckCanEnterFirstProps());
}

TEST_F(LevelHelperBridgeTest, ProxiesAnswerQuietlyUntilAHelperRegistersThem)
{
    EXPECT_TRUE(Bridge().IsTileCanClick({1, 2}));
    EXPECT_FALSE(Bridge().IsGuideState());
    const auto pos = Bridge().GetTargetUIPos(LevelTargetType::BaseRed);
    EXPECT_EQ(pos.x + pos.y + pos.z, 0.0f);
    Bridge().Start(LevelHelperType::Level);
    // The normal levels' helper asks the guide: none runs, so no cell may be tapped.
    EXPECT_FALSE(Bridge().IsTileCanClick({1, 2}));
}

TEST_F(LevelHelperBridgeTest, FirstPropsStepRunsOncePerLevel)
{
    Bridge().OpenStartLevelPanel(LevelHelperType::Level);
    EXPECT_FALSE(Bridge().CheckCanEnterFirstProps()); // nothing chosen
    Bridge().AddItem(3002, 1);
    bool guide = true;
    // The hook reads the local by reference, so changing guide below changes its answer without
    // setting it again.
    Bridge().guideRunning = [&guide] { return guide; };
    // A refusal does not use up the step: once the guide stops, the next call still succeeds.
    EXPECT_FALSE(Bridge().CheckCanEnterFirstProps());
    guide = false;
    EXPECT_TRUE(Bridge().CheckCanEnterFirstProps());
    // The success before this set IsEnterFirstProps, which blocks further entries until it is
    // cleared.
    EXPECT_FALSE(Bridge().CheckCanEnterFirstProps());
    Helper().IsEnterFirstProps = false; // as a reset does
    EXPECT_TRUE(Bridge().CheckCanEnterFirstProps());
}

TEST_F(LevelHelperBridgeTest, AKindWithoutAHelperClassLeavesNoCurrentHelper)
{
    Bridge().Start(LevelHelperType::Cooking);
    EXPECT_EQ(Bridge().Current(), nullptr);
    Bridge().Start(LevelHelperType::Level);
    const LevelHelperBase* first = Bridge().Current();
    Bridge().OpenStartLevelPanel(LevelHelperType::Level);
    // Opening the start panel again for the same kind replaces the helper, so a pointer from
    // Current must not be kept across that call.
    EXPECT_NE(Bridge().Current(), first); // never won: a new helper each time
    EXPECT_EQ(Bridge().GetLevelHelpType(), LevelHelperType::Level);
    EXPECT_EQ(Bridge().GetSceneId(), 4);
}

} // namespace

namespace
{
TEST_F(LevelHelperBridgeTest, ProxiesOfADroppedHelperAnswerQuietly)
{
    Bridge().Start(Orvik::Level::LevelHelperType::Level);
    Bridge().Start(Orvik::Level::LevelHelperType::Cooking); // drops the helper, none follows
    // A running helper without a guide would answer false here. True shows that its proxies went
    // with it and the default is back.
    EXPECT_TRUE(Bridge().IsTileCanClick({0, 0}));
    EXPECT_FALSE(Bridge().IsGuideState());
}
} // namespace
