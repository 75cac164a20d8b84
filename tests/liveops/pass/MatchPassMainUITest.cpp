// The pass screen's track and level-up on the frame clock: the list opens on the row the
// player last saw, a level-up flashes the badge, moves the marker bars down the list as it
// scrolls and reveals the new claims; a VIP owner past the free track sees the coins fly into
// the bank; closing stops the chain and counts the keys as seen.

#include "liveops/pass/MatchPassMainUIPresenter.h"

#include "../../ui/UIFixture.h"
#include "PassActivityRow.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "localserver/ServerActivity.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/list/UILoopScrollViewEX.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using GameMain::UGUI::MatchSmallPrefab;

const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

bool Active(Platform::Component* c)
{
    return c != nullptr && c->Object() != nullptr && c->Object()->ActiveSelf();
}

class MatchPassMainUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        m_Templates = std::make_unique<ViewHelp>();
        UILoopScrollView::SetTemplateLoader(
            [this](int32_t kind, std::function<void(Platform::SceneObject*)> done)
            { m_Templates->LoadPrefab(static_cast<UguiIPrefabName>(kind), std::move(done)); });
        Testing::InstallPassSeams([] { return Start + 10 * 1000; });
        MatchPassModel::CurrentSeams().publish = [](int) {};
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        RegisterMatchPassPanels();
        InstallMatchPassModel();
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        std::vector<LocalServer::IslandpassRow> rows;
        for (int32_t level = 1; level <= 81; ++level)
            rows.push_back({0,
                            level,
                            {SingleArrayItemInfoRef(std::string_view("3001,2"))},
                            {SingleArrayItemInfoRef(std::string_view("3002,1"))},
                            10});
        model->SetIslandpassRows(rows);
        ActivityMgr::Instance().Init();
    }
    void TearDown() override
    {
        if (UI().IsOpenView(UIName::MatchPassMainUI)) UI().CloseUI(UIName::MatchPassMainUI);
        UILoopScrollView::SetTemplateLoader(nullptr);
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        m_Templates.reset();
        UIFixture::TearDown();
    }
    // Keys seen (the panel starts from them) and keys now.
    void Record(int32_t seen, int32_t now, bool vip = false)
    {
        Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
        record.Num = now;
        record.Vip = vip;
        model->UpdateBattlePassServerInfo(record);
        model->SaveLastCollect(seen);
    }
    MatchPassMainUIPresenter* Panel() { return UI().GetUIPresenter<MatchPassMainUIPresenter>(UIName::MatchPassMainUI); }
    // Opens the panel and runs until its list has been laid out.
    MatchPassMainUIPresenter& OpenPanel()
    {
        Open(UIName::MatchPassMainUI);
        MatchPassMainUIPresenter* panel = Panel();
        EXPECT_NE(panel, nullptr);
        for (int i = 0; i < 30 && panel != nullptr && !panel->IsListShown(); ++i)
            Run(1);
        EXPECT_TRUE(panel != nullptr && panel->IsListShown());
        return *panel;
    }
    // Loads, timers, tweens and animators of n frames.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Pump(1);
            Engine().RunFrames(1);
        }
    }
    MatchSmallPrefab* Row(MatchPassMainUIPresenter& panel, int o)
    {
        Platform::SceneObject* cell = panel.LaidOutCell(o + 1);
        return cell != nullptr ? cell->GetComponent<MatchSmallPrefab>() : nullptr;
    }
    GameMain::UGUI::MatchPassMainUI* View(MatchPassMainUIPresenter& panel)
    {
        return dynamic_cast<GameMain::UGUI::MatchPassMainUI*>(panel.GetView());
    }

    MatchPassModel* model = nullptr;
    std::unique_ptr<ViewHelp> m_Templates;
};

TEST_F(MatchPassMainUITest, TheTrackOpensOnTheRowLastSeenWithTheBarsOnIt)
{
    Record(25, 25); // level 3, 5 of 10 keys: rows 0 to 2 reached, row 3 carries the bars
    MatchPassMainUIPresenter& panel = OpenPanel();
    ASSERT_NE(panel.TrackList(), nullptr);
    EXPECT_EQ(panel.TrackList()->CellInfos().size(), static_cast<size_t>(MatchPassTrack::CellCount));
    EXPECT_FALSE(panel.IsAnimating());
    MatchSmallPrefab* marker = Row(panel, 3);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Active(marker->bar1));
    EXPECT_TRUE(Active(marker->bar2));
    EXPECT_FALSE(Active(marker->claiml));
    EXPECT_FLOAT_EQ(marker->SliderFg->Object()->LocalScale().y, 0.5f);
    MatchSmallPrefab* reached = Row(panel, 2);
    ASSERT_NE(reached, nullptr);
    EXPECT_FALSE(Active(reached->bar1));
    EXPECT_TRUE(Active(reached->claiml));
    EXPECT_FALSE(Active(reached->claimr)); // no pass
    EXPECT_TRUE(Active(reached->Lock));
    EXPECT_EQ(reached->Num->Text(), "2");
    // Row 0 gives its number and its VIP side to the pass's own pictures.
    MatchSmallPrefab* first = Row(panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Active(first->Zero));
    EXPECT_TRUE(Active(first->Energy));
    EXPECT_FALSE(Active(first->Num));
    EXPECT_FALSE(Active(first->Lock));
    EXPECT_FALSE(Active(first->claimr));
    EXPECT_TRUE(Active(first->claiml));
}

TEST_F(MatchPassMainUITest, ALevelUpFlashesTheBadgeMovesTheBarsWithTheListAndShowsTheNewClaims)
{
    Record(28, 43); // level 3 with 8 of 10 to level 5 with 3 of 10: three fills
    MatchPassMainUIPresenter& panel = OpenPanel();
    EXPECT_TRUE(panel.IsAnimating());
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    ASSERT_NE(view, nullptr);
    const float contentBefore = view->content->AnchoredPosition().y;
    Run(60); // past the first fill's end
    Platform::SceneObject* badge = view->pare->Object()->Children().front();
    auto* animator = badge->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller(), MatchPassMainUIPresenter::LevelController);
    EXPECT_NE(view->SliderBtn->Object()->FindDeep(MatchPassMainUIPresenter::LevelEffect), nullptr);
    EXPECT_EQ(model->GetLastCollect(), 28); // not seen before the bars have moved

    Run(4 * 60);
    EXPECT_FALSE(panel.IsAnimating());
    EXPECT_EQ(model->GetLastCollect(), 43);
    // Row 4 (cell 5) stands at the top of the list.
    EXPECT_GT(view->content->AnchoredPosition().y, contentBefore);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, panel.TrackList()->GetIndexPos(5));
    MatchSmallPrefab* newMarker = Row(panel, 5);
    ASSERT_NE(newMarker, nullptr);
    EXPECT_TRUE(Active(newMarker->bar1));
    for (int o : {3, 4})
    {
        SCOPED_TRACE(o);
        MatchSmallPrefab* row = Row(panel, o);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Active(row->bar1));
        EXPECT_TRUE(Active(row->claiml));
        EXPECT_FLOAT_EQ(row->SliderFg->Object()->LocalScale().y, 1.0f);
    }
    EXPECT_EQ(view->Num->Text(), "4");
}

TEST_F(MatchPassMainUITest, AVipOwnerPastTheFreeTrackSeesFiveCoinsFlyIntoTheBank)
{
    Record(408, 413, true); // level 41 with 8 of 10 to level 42 with 3 of 10
    MatchPassMainUIPresenter& panel = OpenPanel();
    ASSERT_NE(panel.LaidOutCell(MatchPassTrack::BankCell), nullptr); // the list opens on the bank
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    const float contentBefore = view->content->AnchoredPosition().y;
    Run(60);
    EXPECT_EQ(panel.FlyingCoins().size(), static_cast<size_t>(MatchPassMainUIPresenter::CoinsPerLevel));
    int holders = 0;
    for (Platform::SceneObject* child : view->Money->Object()->Children())
        holders += child->Name() == "FlyCoinEffect";
    EXPECT_EQ(holders, MatchPassMainUIPresenter::CoinsPerLevel);
    Run(5 * 60);
    EXPECT_TRUE(panel.FlyingCoins().empty()); // all landed and went
    EXPECT_EQ(model->GetLastCollect(), 413);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, contentBefore); // past the free track the list stays
}

TEST_F(MatchPassMainUITest, ClosingMidChainStopsItAndTheNextOpeningDoesNotReplay)
{
    Record(28, 43);
    {
        MatchPassMainUIPresenter& panel = OpenPanel();
        EXPECT_TRUE(panel.IsAnimating());
        Run(30);
        panel.Close();
        Settle();
    }
    EXPECT_EQ(model->GetLastCollect(), 43);
    Run(4 * 60); // the stopped steps find nothing to do
    MatchPassMainUIPresenter& again = OpenPanel();
    EXPECT_FALSE(again.IsAnimating());
    MatchSmallPrefab* marker = Row(again, 5);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Active(marker->bar1));
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// The developer preview opens the pass screens in a running season: the row opens whatever
// the player's level, and a clock outside every window is moved into the first one.
TEST_F(MatchPassMainUITest, ThePreviewOpensTheStartPanelInARunningSeason)
{
    struct Case
    {
        const char* name;
        int64_t clock;
        int64_t previewClock;
    };
    for (const Case& c : {Case{"inside a window", Start + 10 * 1000, Start + 10 * 1000},
                          Case{"on a window's bound", Start, Start + 40 * 1000}})
    {
        SCOPED_TRACE(c.name);
        ActivitySeams::Current().nowMs = [t = c.clock] { return t; };
        ActivitySeams::Current().condition = [](int) { return false; }; // a player below the unlock
        ActivityHelper::InitData();
        ASSERT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), 0);
        PrepareMatchPassPreview(45, false);
        EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), 6);
        EXPECT_EQ(ActivitySeams::Now(), c.previewClock);
        Open(UIName::MatchPassStartUI);
        Run(10);
        EXPECT_TRUE(UI().IsOpenView(UIName::MatchPassStartUI));
        UI().CloseUI(UIName::MatchPassStartUI);
        Settle();
    }
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// The model's season check ends itself once the model is gone; the model's teardown calls
// nothing outside it.
TEST_F(MatchPassMainUITest, TheSeasonCheckStopsItselfOnceTheModelIsGone)
{
    Run(2);
    const size_t running = TimerMgr::Host().Count();
    ActivityMgr::DestroyInstance();
    model = nullptr;
    Run(2);
    EXPECT_EQ(TimerMgr::Host().Count(), running - 1);
}
} // namespace
} // namespace Orvik
