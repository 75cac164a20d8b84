/*
 * Claims rewards from the reward panel with the town screen open and without it, and counts how
 * often buffs, coins and the close action are committed. The fixture swaps the panel's seams for
 * counters, OpenReward shows a panel of flying rewards, and Frames drives the engine through the
 * waits and the flight. With a town the coins commit on landing; without one the claim settles
 * within a few frames.
 */
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "player/UserInfoModel.h"
#include "ui/UIFixture.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <gtest/gtest.h>

namespace Orvik::Hud
{
namespace
{
class GetRewardTownFlyTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        CommonGetRewardPanelPresenter::SetSeams({});
        GetRewardSeams seams;
        seams.clearTemp = [this] { ++buffCommits; };
        seams.resetGold = [this] { ++coinCommits; };
        seams.coins = [] { return int64_t{12345}; };
        CommonGetRewardPanelPresenter::SetSeams(std::move(seams));
        RegisterHudPanels();
    }
    void TearDown() override
    {
        // The seams' lambdas capture this fixture, so they are dropped before it is destroyed.
        CommonGetRewardPanelPresenter::SetSeams({});
        Testing::UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            // Engine frames are counted, not timed, so the waits below do not depend on the
            // machine's speed.
            Engine().RunFrames(1);
        }
    }
    CommonGetRewardPanelPresenter* OpenReward(std::vector<int32_t> ids)
    {
        GetRewardData data;
        for (int32_t id : ids)
        {
            SingleArrayItemInfoRef r;
            r.itemId = id;
            r.num = 3;
            data.Rewards.push_back(r);
        }
        data.HasBtn = true;
        data.IsFly = true;
        data.Size = 100;
        data.CloseAction = [this] { ++closes; };
        Open(UIName::CommonGetRewardPanel, UIConfig::UILayer::Panel, {}, data);
        return UI().GetUIPresenter<CommonGetRewardPanelPresenter>(UIName::CommonGetRewardPanel);
    }
    int buffCommits = 0, coinCommits = 0, closes = 0;
};

TEST_F(GetRewardTownFlyTest, RewardsFlyOntoTheTownCopiesAndCommitOnce)
{
    Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    ASSERT_TRUE(UI().IsOpenView(UIName::TownMainUI));
    CommonGetRewardPanelPresenter* panel = OpenReward({1001, 2001, 3004});
    ASSERT_NE(panel, nullptr);
    Frames(40);
    ASSERT_TRUE(panel->IsCanClick());
    panel->ClickClaim();
    EXPECT_TRUE(panel->IsFlying());
    EXPECT_EQ(buffCommits, 1) << "the buffs count from the start of the flight";
    EXPECT_EQ(coinCommits, 0) << "the coins are credited when they land";
    panel->ClickClaim(); // a second tap changes nothing
    // Thirty frames after the claim the flight must still hold the panel open; the next 300 cover
    // the landing.
    Frames(30);
    ASSERT_TRUE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    Frames(300);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    EXPECT_EQ(buffCommits, 1);
    EXPECT_EQ(coinCommits, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(GetRewardTownFlyTest, WithoutTheTownTheClaimCommitsAndClosesAtOnce)
{
    CommonGetRewardPanelPresenter* panel = OpenReward({1001, 3004});
    ASSERT_NE(panel, nullptr);
    Frames(40);
    panel->ClickClaim();
    // Three frames are far too few for a flight, so passing here shows that none was waited for.
    Frames(3);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    EXPECT_EQ(buffCommits, 1);
    EXPECT_EQ(coinCommits, 1);
}
} // namespace
} // namespace Orvik::Hud
