// The league's ranking panel and the leaderboard's main panel over the headless interface:
// their faces by state and rank, and a claim sent once and paid by the confirmed rank.

#include "../../ui/UIFixture.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using FullLevel::FullLevelModel;
constexpr int64_t Start = 1704067200;

template <class T> bool Shown(T* c)
{
    return c != nullptr && c->Object() != nullptr && c->Object()->ActiveSelf();
}

class RankedScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(5);
        UserInfoModel::Instance().Uid = 42;
        RegisterFullLevelPanels();
        RegisterMasterChefPanels();
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        s = {};
        s.deviceUtcSeconds = [this] { return now; };
        s.serverSeconds = [this] { return now; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [] { return 101; };
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            FullLevel::LeagueTables t;
            t.rounds = {{1, Start, Start + 28 * 86400}};
            t.rankRewards = {{1, {{1001, 500}}}, {2, {{3004, 2}}}};
            return t;
        };
        s.sendGetData = [](const auto&, auto, auto failed) { failed(-1); };
        s.sendEnd = [this](const auto&, auto ok, auto)
        {
            ++ends;
            Communication::IslandLeagueEndResponseBean answer;
            answer.Rank = 2;
            ok(answer);
        };
        s.grant = [this](int id, int n) { granted.push_back({id, n}); };
        FullLevelModel::DestroyInstance();
        Communication::IslandLeagueDataRef d;
        d.Id = 1;
        d.EndTime = (Start + 28 * 86400) * 1000;
        Communication::RankUserDataRef a, me;
        a.PlayerId = 7;
        a.Score = 50;
        me.PlayerId = 42;
        me.Score = 10;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{a, me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
    }
    void TearDown() override
    {
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    template <class P> P* Presenter(UIName name) { return Framework::UGUI().GetUIPresenter<P>(name); }

    int64_t now = Start + 86400;
    int ends = 0;
    std::vector<std::pair<int, int>> granted;
};

TEST_F(RankedScreensTest, TheRankingPanelListsTheRowsAndClaimsOnceWhenTheTimeIsUp)
{
    Open(UIName::FullLevelPanel);
    auto* panel = Presenter<FullLevelPanelPresenter>(UIName::FullLevelPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rank, 2);
    EXPECT_NE(panel->RowsText().find("> 2."), std::string::npos);
    auto* view = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(panel->BaseView);
    EXPECT_TRUE(Shown(view->CloseBtn));

    now = Start + 28 * 86400 + 5; // time up: the claim face
    panel->RefreshText();
    EXPECT_TRUE(panel->isChange);
    EXPECT_FALSE(Shown(view->CloseBtn));
    panel->StartLevelPanel();
    Settle();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3004, 2}})); // the server's rank 2
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::FullLevelPanel));
    EXPECT_TRUE(FullLevelModel::Instance().IsFinish());
}

TEST_F(RankedScreensTest, TheLeaderboardResultOffersClaimToTheTopTenAndContinueBelow)
{
    struct Case
    {
        int rank;
        bool claim;
    };
    for (const Case c : {Case{1, true}, Case{10, true}, Case{11, false}, Case{50, false}})
    {
        SCOPED_TRACE(c.rank);
        Open(UIName::MasterChefMain, UIConfig::UILayer::Panel, {}, c.rank);
        auto* panel = Presenter<MasterChefMainPresenter>(UIName::MasterChefMain);
        ASSERT_NE(panel, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        EXPECT_EQ(Shown(view->ClaimBtn), c.claim);
        EXPECT_EQ(Shown(view->ContinueBtn), !c.claim);
        EXPECT_EQ(Shown(view->OwnRow), c.rank > 9);
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
    }
}
} // namespace
} // namespace Orvik
