// The league's cup animation over the headless interface: it starts left of the town's league
// button, shows once, bounces the button when the first cup lands and closes itself.

#include "../../../ui/UIFixture.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvik
{
namespace
{
using FullLevel::FullLevelModel;
constexpr int64_t Start = 1704067200;
constexpr int64_t Day = 86400;

class FullLevelFlyCupTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(5);
        UserInfoModel::Instance().Uid = 42;
        UserInfoModel::Instance().TopLevel = 101;
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        s = {};
        s.deviceUtcSeconds = [] { return Start + Day; };
        s.serverSeconds = [] { return Start + Day; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [] { return 101; };
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            FullLevel::LeagueTables t;
            t.rounds = {{1, Start, Start + 28 * Day}};
            return t;
        };
        s.sendGetData = [](const auto&, auto, auto failed) { failed(-1); };
        FullLevelModel::DestroyInstance();
        Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
        Communication::IslandLeagueDataRef d;
        d.Id = 1;
        d.EndTime = (Start + 28 * Day) * 1000;
        Communication::RankUserDataRef me;
        me.PlayerId = 42;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
        Hud::RegisterHudPanels();
        RegisterFullLevelBtn();
        RegisterFullLevelPanels();
        Ranked::RegisterRankedCollectPanels();
        Hud::TownHudHooks hooks;
        hooks.levelCount = [] { return 100; };
        Hud::TownHudHooks::Set(hooks);
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    }
    void TearDown() override
    {
        Hud::TownHudHooks::Set({});
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
};

TEST_F(FullLevelFlyCupTest, TheCupsStartLeftOfTheButtonShowOnceAndBounceItOnLanding)
{
    FullLevelBtn* button = FullLevelBtn::Current();
    ASSERT_TRUE(button != nullptr && button->Shown());
    Platform::SceneObject* node = button->Node();
    FullLevelModel& m = FullLevelModel::Instance();
    m.LastCollectNum = 3;
    Open(UIName::FullLevelFlyCup);
    ASSERT_TRUE(Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup));
    EXPECT_EQ(m.LastCollectNum, 0) << "shown once";
    auto* presenter = Framework::UGUI().GetUIPresenter<PresenterBase>(UIName::FullLevelFlyCup);
    auto* view = presenter ? dynamic_cast<GameMain::UGUI::FullLevelFlyCup*>(presenter->BaseView) : nullptr;
    ASSERT_TRUE(view != nullptr && view->CommonMainGetAnim != nullptr);
    const Platform::Vector3 start = view->CommonMainGetAnim->Object()->Position();
    EXPECT_NEAR(start.x, node->Position().x - 1.8f, 1e-3f);
    EXPECT_NEAR(start.y, node->Position().y, 1e-3f);
    float smallest = 1.0f;
    for (int i = 0; i < 60 * 5 && Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup); ++i)
    {
        Frames(1);
        smallest = std::min(smallest, node->LocalScale().x);
    }
    EXPECT_LT(smallest, 0.95f) << "the button bounced";
    Frames(60);
    Settle();
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup));
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4f);
}
} // namespace
} // namespace Orvik
