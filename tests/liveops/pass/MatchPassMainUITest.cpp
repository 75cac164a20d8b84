// The pass screen's track and level-up on the frame clock: the list opens on the row the
// player last saw, a level-up flashes the badge, moves the marker bars down the list as it
// scrolls and reveals the new claims; a VIP owner past the free track sees the coins fly into
// the bank; closing stops the chain and counts the keys as seen.

#include "../../ui/UIFixture.h"
#include "PassActivityRow.h"
#include "frame/guide/GuideEvents.h"
#include "frame/guide/GuideRunTime.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "localserver/ServerActivity.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/list/UILoopScrollViewEX.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ItemCommon.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using GameMain::UGUI::MatchSmallPrefab;

// The season's first instant in UTC milliseconds. The tests place their clocks as offsets from it,
// so Start + 10 * 1000 is ten seconds into the season.
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

// True only for a component whose own object is switched on. It does not look at the parents, so a
// node under a hidden parent still counts as active here; a null component counts as inactive,
// which lets tests ask about optional nodes.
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
        // The list asks for its cell prefabs by number, and this loader serves them from the
        // fixture's own ViewHelp. It captures the fixture, so it has to be taken out again before
        // m_Templates is released.
        UILoopScrollView::SetTemplateLoader(
            [this](int32_t kind, std::function<void(Platform::SceneObject*)> done)
            { m_Templates->LoadPrefab(static_cast<UguiIPrefabName>(kind), std::move(done)); });
        // The clock stands still at ten seconds into the season, so frames can run for minutes
        // without the season ending. A test that needs another time replaces nowMs itself.
        Testing::InstallPassSeams([] { return Start + 10 * 1000; });
        MatchPassModel::CurrentSeams().publish = [](int) {};
        // The activity rows, the panels, the model and its level table are all in place before
        // Init runs, so the manager starts with everything it is to work on.
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        RegisterMatchPassPanels();
        InstallMatchPassModel();
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        std::vector<LocalServer::IslandpassRow> rows;
        // Every level costs 10 keys here, which makes the records in the tests easy to read: the
        // level is keys / 10 + 1 and the remainder is the progress. So 28 keys are level 3 with 8
        // of 10, and 305 keys are level 31 with 5 of 10.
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
        // The panel goes first, while the model, the seams and the template loader it may use on
        // closing are still there. A test that has already closed it skips this step.
        if (UI().IsOpenView(UIName::MatchPassMainUI)) UI().CloseUI(UIName::MatchPassMainUI);
        UILoopScrollView::SetTemplateLoader(nullptr);
        // Assigning an empty set of seams drops the lambdas a test has installed, so none of them
        // carries over into the next test.
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        // Released only after the loader that points at it has been removed above.
        m_Templates.reset();
        UIFixture::TearDown();
    }
    // Keys seen (the panel starts from them) and keys now.
    void Record(int32_t seen, int32_t now, bool vip = false)
    {
        // Starts from a fresh record each time, so a second call in the same test replaces the
        // first one whole: claims made or a VIP flag set before do not survive unless passed
        // again.
        Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
        record.Num = now;
        record.Vip = vip;
        model->UpdateBattlePassServerInfo(record);
        // The seen count is stored apart from the record. When it is lower than the current keys
        // the panel opens with a level-up to play, as with 28 and 43; when the two are equal it
        // opens at rest.
        model->SaveLastCollect(seen);
    }
    MatchPassMainUIPresenter* Panel() { return UI().GetUIPresenter<MatchPassMainUIPresenter>(UIName::MatchPassMainUI); }
    // Opens the panel and runs until its list has been laid out.
    MatchPassMainUIPresenter& OpenPanel()
    {
        Open(UIName::MatchPassMainUI);
        MatchPassMainUIPresenter* panel = Panel();
        EXPECT_NE(panel, nullptr);
        // The list needs some frames before its cells exist. The wait ends as soon as they do and
        // gives up after 30 frames, so a list that never appears fails the test instead of hanging
        // it.
        for (int i = 0; i < 30 && panel != nullptr && !panel->IsListShown(); ++i)
            Run(1);
        // EXPECT rather than ASSERT, since the fatal GoogleTest macros can only be used in
        // functions that return void and this one returns the panel.
        EXPECT_TRUE(panel != nullptr && panel->IsListShown());
        return *panel;
    }
    // Loads, timers, tweens and animators of n frames.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Pump and RunFrames step different things, so both are called once per turn, in this
            // order. Run(60) therefore means sixty turns of both, about one second of animation at
            // sixty frames a second.
            Pump(1);
            Engine().RunFrames(1);
            // The per-frame hub the game's framework steps (a second step in a frame is harmless).
            GuideRunTime::Hub().Tick();
        }
    }
    MatchSmallPrefab* Row(MatchPassMainUIPresenter& panel, int o)
    {
        // Cell numbers are one ahead of row numbers, so row 3 is cell 4. The result is null when
        // the cell is not laid out at the moment or is of another kind, so callers check it before
        // use.
        Platform::SceneObject* cell = panel.LaidOutCell(o + 1);
        return cell != nullptr ? cell->GetComponent<MatchSmallPrefab>() : nullptr;
    }
    GameMain::UGUI::MatchPassMainUI* View(MatchPassMainUIPresenter& panel)
    {
        return dynamic_cast<GameMain::UGUI::MatchPassMainUI*>(panel.GetView());
    }

    // Belongs to the ActivityMgr, not to the fixture. It stops being valid once DestroyInstance
    // has run.
    MatchPassModel* model = nullptr;
    // Has to outlive the list's use of the template loader, which reaches the prefabs through it.
    std::unique_ptr<ViewHelp> m_Templates;
};

TEST_F(MatchPassMainUITest, TheTrackOpensOnTheRowLastSeenWithTheBarsOnIt)
{
    Record(25, 25); // level 3, 5 of 10 keys: rows 0 to 2 reached, row 3 carries the bars
    MatchPassMainUIPresenter& panel = OpenPanel();
    ASSERT_NE(panel.TrackList(), nullptr);
    EXPECT_EQ(panel.TrackList()->CellInfos().size(), static_cast<size_t>(MatchPassTrack::CellCount));
    // Seen and current keys are equal, so there is no chain to play and the rows can be checked as
    // soon as the list is laid out.
    EXPECT_FALSE(panel.IsAnimating());
    MatchSmallPrefab* marker = Row(panel, 3);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Active(marker->bar1));
    EXPECT_TRUE(Active(marker->bar2));
    EXPECT_FALSE(Active(marker->claiml));
    // The marker's fill is scaled vertically by the progress within the level: 5 of 10 keys give
    // 0.5.
    EXPECT_FLOAT_EQ(marker->SliderFg->Object()->LocalScale().y, 0.5f);
    MatchSmallPrefab* reached = Row(panel, 2);
    ASSERT_NE(reached, nullptr);
    EXPECT_FALSE(Active(reached->bar1));
    EXPECT_TRUE(Active(reached->claiml));
    EXPECT_FALSE(Active(reached->claimr)); // no pass
    EXPECT_TRUE(Active(reached->Lock));
    // Rows are numbered from 0, so the row of level 3 shows 2.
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
    // The top bar at 5 of 10 is filled from its track's left end to half its length.
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    // World corners are used because the fill and its track have different parents' scales to go
    // through; corner 0 is the lower left one and corner 2 the upper right one.
    const auto track =
        view->SliderProgress->Object()->Parent()->GetComponent<Platform::RectTransform>()->WorldCorners();
    const auto fill = view->SliderProgress->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
    const float trackWidth = track[2].x - track[0].x;
    EXPECT_NEAR(fill[0].x - track[0].x, 5.0f, 1.0f) << "the fill starts at the track's left end";
    // The fill is inset by 5 at each end, which leaves the track's width less 10 for a full bar.
    // On a track 410 wide, half progress would be 200.
    EXPECT_NEAR(fill[2].x - fill[0].x, (trackWidth - 10.0f) / 2, 2.0f);
}

// A reached row's Claim is a button of its own height under the reward: the reward's picture,
// figure and clock line stand in the tile over it, clear of it, and a row without its Claim
// shows its reward where the layout put it.
TEST_F(MatchPassMainUITest, AClaimHasAButtonsRoomUnderItsReward)
{
    // Free rewards alternate between coins and a timed item, so the rows looked at below cover
    // both layouts: row 3 is level 4 with a clock line, row 4 is level 5 with a coin figure, and
    // row 5 is level 6, timed again.
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back({0,
                        level,
                        {SingleArrayItemInfoRef(std::string_view(level % 2 == 0 ? "2001,1,3600" : "1001,50"))},
                        {SingleArrayItemInfoRef(std::string_view("3002,1"))},
                        10});
    model->SetIslandpassRows(rows);
    Record(45, 45, true); // level 5: rows 0 to 3 reached and claimable on both sides
    MatchPassMainUIPresenter& panel = OpenPanel();
    // Gives left, bottom, right and top in world space, so that nodes with different parents can
    // be compared directly.
    const auto box = [](Platform::Component* c)
    {
        const auto corners = c->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // One half of a row with all that the checks need, so the free and the VIP side go through the
    // same assertions.
    struct Side
    {
        const char* name;
        Platform::Component* tile;
        Platform::Component* claim;
        Platform::TextLabel* label;
        std::vector<Platform::Component*> nodes;
    };
    for (int o : {3, 4, 5})
    {
        SCOPED_TRACE("row " + std::to_string(o));
        MatchSmallPrefab* r = Row(panel, o);
        ASSERT_NE(r, nullptr);
        for (const Side& side :
             {Side{"free", r->Left, r->claiml, r->claimlTex, {r->iconl, r->numl, r->timel, r->Clockl}},
              Side{"vip", r->Right, r->claimr, r->claimrTex, {r->iconr, r->numr, r->timer, r->Clockr}}})
        {
            SCOPED_TRACE(side.name);
            const auto tile = box(side.tile);
            // World units per layout unit, taken from the tile's drawn width over its own width.
            // Dividing by it lets the minimum sizes below be given in layout units: a button 22
            // high in the world at a scale of 0.5 counts as 44.
            const float scale =
                (tile[2] - tile[0]) / side.tile->Object()->GetComponent<Platform::RectTransform>()->Size().x;
            // 45 keys are level 5, so rows 3 and 4 have been reached and offer a Claim on both
            // sides, while row 5 has not and offers none.
            const bool claim = o < 5;
            ASSERT_EQ(Active(side.claim), claim);
            float lowest = 1e9f;
            for (Platform::Component* node : side.nodes)
            {
                // Which nodes are drawn depends on the reward: coins have no duration or clock.
                // Hidden nodes may lie anywhere, so only those visible through all their parents
                // are measured.
                if (node == nullptr || !node->Object()->ActiveInHierarchy()) continue;
                const auto b = box(node);
                EXPECT_TRUE(b[0] >= tile[0] && b[2] <= tile[2] && b[1] >= tile[1] && b[3] <= tile[3])
                    << node->Object()->Name() << " leaves its tile";
                // Keeps the lowest bottom edge of the drawn nodes, since the node nearest to the
                // button decides whether the reward stands clear of it.
                lowest = std::min(lowest, b[1]);
            }
            if (!claim)
            {
                EXPECT_FLOAT_EQ(
                    r->iconl->Object()->Parent()->GetComponent<Platform::RectTransform>()->AnchoredPosition().y, 12.0f)
                    << "the layout's place";
                // Without a button there is nothing more to measure on this side; the loop goes on
                // to the other one.
                continue;
            }
            const auto button = box(side.claim);
            EXPECT_GE((button[3] - button[1]) / scale, 44.0f) << "a button's height";
            EXPECT_GE((button[2] - button[0]) / scale, 160.0f);
            EXPECT_GE(side.label->FontSize(), 22) << "the type scale's button step, fitted down no lower than caption";
            // The label's box is measured rather than its text, so the padding holds whatever the
            // button says.
            const auto label = box(side.label);
            EXPECT_GE((button[3] - label[3]) / scale, 5.0f) << "the label keeps a button's padding";
            EXPECT_GE((label[1] - button[1]) / scale, 5.0f) << "the label keeps a button's padding";
            EXPECT_GE((button[1] - tile[1]) / scale, 8.0f) << "the button keeps a margin inside its tile";
            EXPECT_GE(lowest, button[3]) << "the reward stands clear over its Claim";
        }
    }
}

TEST_F(MatchPassMainUITest, ALevelUpFlashesTheBadgeMovesTheBarsWithTheListAndShowsTheNewClaims)
{
    Record(28, 43); // level 3 with 8 of 10 to level 5 with 3 of 10: three fills
    MatchPassMainUIPresenter& panel = OpenPanel();
    // Two level ends are crossed on the way: the fills run from 8 to 10, from 0 to 10 and from 0
    // to 3.
    EXPECT_TRUE(panel.IsAnimating());
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    ASSERT_NE(view, nullptr);
    // Taken before the chain has moved the list, to compare with the resting place at the end.
    const float contentBefore = view->content->AnchoredPosition().y;
    Run(60); // past the first fill's end
    Platform::SceneObject* badge = view->pare->Object()->Children().front();
    auto* animator = badge->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // The badge's animator is compared by controller, which shows that the level-up animation was
    // put on it and not merely that an animator exists.
    EXPECT_EQ(animator->Controller(), MatchPassMainUIPresenter::LevelController);
    Platform::SceneObject* flash = view->SliderBtn->Object()->FindDeep(MatchPassMainUIPresenter::LevelEffect);
    ASSERT_NE(flash, nullptr);
    ExpectEffectFits(*flash->GetComponent<Platform::ParticleSystem>(), DrawnSize(*view->SliderBtn->Object()));
    // While the chain is still running the old count stands. It changes to 43 only with the end of
    // the chain, which the same check after the next run confirms.
    EXPECT_EQ(model->GetLastCollect(), 28); // not seen before the bars have moved

    // Four more seconds are ample for the remaining fills and the scroll, so what follows
    // describes the panel at rest.
    Run(4 * 60);
    EXPECT_FALSE(panel.IsAnimating());
    EXPECT_EQ(model->GetLastCollect(), 43);
    // Row 4 (cell 5) stands at the top of the list.
    EXPECT_GT(view->content->AnchoredPosition().y, contentBefore);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, panel.TrackList()->GetIndexPos(5));
    MatchSmallPrefab* newMarker = Row(panel, 5);
    ASSERT_NE(newMarker, nullptr);
    EXPECT_TRUE(Active(newMarker->bar1));
    // Rows 3 and 4 are the two that levels 4 and 5 have newly reached. Each has lost the bars,
    // offers its free claim and keeps a full fill, while row 5 now carries the marker.
    for (int o : {3, 4})
    {
        SCOPED_TRACE(o);
        MatchSmallPrefab* row = Row(panel, o);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Active(row->bar1));
        EXPECT_TRUE(Active(row->claiml));
        EXPECT_FLOAT_EQ(row->SliderFg->Object()->LocalScale().y, 1.0f);
    }
    // The badge counts from 0 as the rows do, so level 5 shows 4.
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
    // One level end is crossed, from 41 to 42, so exactly one set of coins is in the air.
    EXPECT_EQ(panel.FlyingCoins().size(), static_cast<size_t>(MatchPassMainUIPresenter::CoinsPerLevel));
    int holders = 0;
    for (Platform::SceneObject* child : view->Money->Object()->Children())
        holders += child->Name() == "FlyCoinEffect";
    EXPECT_EQ(holders, MatchPassMainUIPresenter::CoinsPerLevel);
    // The effects can be measured only at full size, so the check waits until the coins have
    // finished growing. Changing the flight's timing means changing this number of frames too.
    Run(18); // every coin has grown and risen, none has left for the bank
    // Each coin and its trail are a coin's size: that of the coin on the counter they leave.
    const Platform::Vector2 coin = DrawnSize(*view->Money->Object());
    int parts = 0;
    for (Platform::SceneObject* holder : view->Money->Object()->Children())
        for (Platform::SceneObject* effect : holder->Children())
            if (effect->Name() == MatchPassMainUIPresenter::CoinEffect ||
                effect->Name() == MatchPassMainUIPresenter::CoinTrail)
            {
                ++parts;
                ExpectEffectFits(*effect->GetComponent<Platform::ParticleSystem>(), coin);
            }
    // Two effects per holder, a coin and its trail. Without this count the size check above would
    // also pass with no effects found.
    EXPECT_EQ(parts, 2 * MatchPassMainUIPresenter::CoinsPerLevel);
    // A burst round the bank's coin as each lands.
    GameMain::UGUI::MatchBigPrefab* bank = nullptr;
    if (Platform::SceneObject* cell = panel.LaidOutCell(MatchPassTrack::BankCell))
        bank = cell->GetComponent<GameMain::UGUI::MatchBigPrefab>();
    // The bank cell is looked up again after the frames that have run, and must be laid out with
    // its coin, because that coin's drawn size is what the bursts are measured against.
    ASSERT_TRUE(bank != nullptr && bank->GoldIcon != nullptr);
    int booms = 0;
    // Bursts are short-lived, so each frame is searched until the first one turns up, with three
    // seconds as the limit.
    for (int frame = 0; frame < 3 * 60 && booms == 0; ++frame)
    {
        Run(1);
        for (Platform::SceneObject* holder : view->Money->Object()->Children())
            for (Platform::SceneObject* boom : holder->Children())
                if (boom->Name() == MatchPassMainUIPresenter::CoinBoom)
                {
                    ++booms;
                    ExpectEffectFits(*boom->GetComponent<Platform::ParticleSystem>(),
                                     DrawnSize(*bank->GoldIcon->Object()));
                }
    }
    EXPECT_GT(booms, 0);
    Run(5 * 60);
    EXPECT_TRUE(panel.FlyingCoins().empty()); // all landed and went
    EXPECT_EQ(model->GetLastCollect(), 413);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, contentBefore); // past the free track the list stays
}

TEST_F(MatchPassMainUITest, ClosingMidChainStopsItAndTheNextOpeningDoesNotReplay)
{
    // The same level-up as in the test above, 28 to 43 keys, which is still playing after half a
    // second.
    Record(28, 43);
    {
        // The reference is kept inside this block because the presenter must not be used any more
        // once the panel has closed.
        MatchPassMainUIPresenter& panel = OpenPanel();
        EXPECT_TRUE(panel.IsAnimating());
        Run(30);
        panel.Close();
        Settle();
    }
    // Closing counts all 43 keys as seen although the chain had not got that far, and that is why
    // the next opening has nothing to play.
    EXPECT_EQ(model->GetLastCollect(), 43);
    Run(4 * 60); // the stopped steps find nothing to do
    MatchPassMainUIPresenter& again = OpenPanel();
    EXPECT_FALSE(again.IsAnimating());
    // The second opening goes straight to the final state, with the bars on row 5 for level 5.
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
    // The first clock already lies in a window and must stay where it is. The second stands
    // exactly on the opening bound, which does not count as inside, and must move to 40 seconds
    // in.
    struct Case
    {
        const char* name;
        int64_t clock;
        int64_t previewClock;
    };
    for (const Case& c :
         {Case{.name = "inside a window", .clock = Start + 10 * 1000, .previewClock = Start + 10 * 1000},
          Case{.name = "on a window's bound", .clock = Start, .previewClock = Start + 40 * 1000}})
    {
        SCOPED_TRACE(c.name);
        // The value is copied into the lambda, since c is gone when the loop has ended but the
        // seam stays in place until teardown.
        ActivitySeams::Current().nowMs = [t = c.clock] { return t; };
        ActivitySeams::Current().condition = [](int) { return false; }; // a player below the unlock
        ActivityHelper::InitData();
        // Shows that the activity really is shut before the preview is prepared; without it the
        // open id afterwards would prove nothing.
        ASSERT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), 0);
        PrepareMatchPassPreview(45, false);
        EXPECT_EQ(ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass), 6);
        // Read through the seam, because the preview may replace the clock that was set above.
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
    // Lets the model's check get going before the timers are counted.
    Run(2);
    const size_t running = TimerMgr::Host().Count();
    ActivityMgr::DestroyInstance();
    // The manager has destroyed the model, so the fixture's pointer is cleared rather than left
    // pointing at it.
    model = nullptr;
    Run(2);
    // The check takes itself off when it next runs and finds no model, hence the two frames before
    // counting. Exactly one timer may go: another difference would mean that one was left behind
    // or that someone else's was stopped.
    EXPECT_EQ(TimerMgr::Host().Count(), running - 1);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
using GameMain::UGUI::MatchBigPrefab;
using GameMain::UGUI::MatchTopPrefab;

// The name of the animation on track 0, or an empty string when there is no component, object or
// skeleton, so a comparison with "open" or "shake" fails plainly instead of crashing.
std::string PlayingOn(Platform::Component* c)
{
    auto* skeleton =
        c != nullptr && c->Object() != nullptr ? c->Object()->GetComponent<Platform::SkeletonAnimation>() : nullptr;
    return skeleton != nullptr ? skeleton->CurrentAnimationName(0) : std::string();
}

// Presses the primary pointer on one frame.
class PressAt final : public Platform::IInputSource
{
public:
    // The frame is an absolute frame number, so callers add their delay to the clock's current
    // count.
    PressAt(int64_t frame, Platform::Vector2 at) : m_Frame(frame), m_At(at) {}
    void Poll(int64_t frame, int, Platform::Input& input) override
    {
        if (frame == m_Frame) input.FeedMouseButton(0, true, m_At);
        // The release follows one frame later at the same spot, which makes a full click and
        // leaves the button up for the frames after it.
        if (frame == m_Frame + 1) input.FeedMouseButton(0, false, m_At);
    }

private:
    int64_t m_Frame;
    Platform::Vector2 m_At;
};

// A purchase while the screen is open: the laid-out locks open and go, reached rows offer
// their VIP claims, and nothing is drawn again.
TEST_F(MatchPassMainUITest, AVipPurchaseOpensTheLaidOutLocksAndOffersTheVipClaims)
{
    Record(25, 25); // level 3: rows 0 to 2 reached
    // Opened as a free player, so the locks are drawn closed first; only then does the record
    // change.
    MatchPassMainUIPresenter& panel = OpenPanel();
    MatchSmallPrefab* reached = Row(panel, 2);
    MatchSmallPrefab* unreached = Row(panel, 3);
    MatchSmallPrefab* first = Row(panel, 0);
    ASSERT_TRUE(reached != nullptr && unreached != nullptr && first != nullptr);
    ASSERT_TRUE(Active(reached->Lock));
    Record(25, 25, true); // the purchase has made the record a VIP one
    // The panel opened further down, on the row last seen, and cells exist only near the view. A
    // jump to the top without duration brings the header in, because the refresh can only change
    // cells that are laid out.
    panel.TrackList()->MoveToIndex(0, AnimType::Top, 0.0f, Platform::Ease::Linear, 0.0f, nullptr);
    Run(1);
    Platform::SceneObject* header = panel.LaidOutCell(MatchPassTrack::HeaderCell);
    ASSERT_NE(header, nullptr);
    // Compares the cell pointers. Were the row bound to another cell by the move, the pointers
    // fetched above would describe some other row from here on.
    ASSERT_EQ(reached, Row(panel, 2)) << "the rows in view stay as they were bound";
    panel.RefreshVipState();
    auto* top = header->GetComponent<MatchTopPrefab>();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Active(top->HaveMatch));
    EXPECT_FALSE(Active(top->MatchPassText));
    EXPECT_TRUE(Active(reached->claimr));
    EXPECT_FALSE(Active(unreached->claimr));
    EXPECT_FALSE(Active(first->claimr)) << "row 0's VIP side is the pass's own picture";
    // A bought pass opens every lock, whether the row is reached or not; being reached only
    // decides who gets a claim. The lock object stays on while its opening animation plays and is
    // switched off afterwards, so it is checked now and again a second later.
    for (MatchSmallPrefab* row : {reached, unreached})
    {
        EXPECT_TRUE(Active(row->Lock));
        EXPECT_EQ(PlayingOn(row->Lock), "open");
        EXPECT_EQ(row->Lock->Object()->GetComponent<Platform::SkeletonAnimation>()->DataAsset(),
                  MatchPassMainUIPresenter::LockAsset);
    }
    Run(60);
    EXPECT_FALSE(Active(reached->Lock));
    EXPECT_FALSE(Active(unreached->Lock));
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    EXPECT_TRUE(Active(view->pare)) << "below the bank levels the badge stays";
}

TEST_F(MatchPassMainUITest, AVipPurchaseAtTheFirstBankLevelTurnsTheBarToTheBank)
{
    // 305 keys are 30 full levels and 5 more, the first level past the free track.
    Record(305, 305); // level 31, free: the list opens on the bank row
    MatchPassMainUIPresenter& panel = OpenPanel();
    Platform::SceneObject* cell = panel.LaidOutCell(MatchPassTrack::BankCell);
    ASSERT_NE(cell, nullptr);
    auto* bank = cell->GetComponent<MatchBigPrefab>();
    ASSERT_NE(bank, nullptr);
    // The closed look is checked first, so the changes below can be put down to the refresh.
    ASSERT_TRUE(Active(bank->Lockb));
    ASSERT_TRUE(Active(bank->noVip));
    Record(305, 305, true);
    panel.RefreshVipState();
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    // After the refresh the bar is empty and counts against the bank's total, and no longer shows
    // the 5 keys the free bar had within level 31.
    EXPECT_EQ(view->percentProgress->Text(), "0/" + std::to_string(model->GetBattleCurTotalNum(0)));
    EXPECT_FLOAT_EQ(view->SliderProgress->Object()->LocalScale().x, 0.0f);
    // The badge and the coin counter take each other's place: from the bank levels on, a VIP owner
    // sees only the counter.
    EXPECT_FALSE(Active(view->pare));
    EXPECT_TRUE(Active(view->Money));
    EXPECT_TRUE(Active(bank->vip));
    EXPECT_FALSE(Active(bank->noVip));
    EXPECT_EQ(PlayingOn(bank->Lockb), "open");
    // The bank's lock behaves like those of the rows: visible while it opens, gone after a second.
    Run(60);
    EXPECT_FALSE(Active(bank->Lockb));
}

TEST_F(MatchPassMainUITest, ATapOnALockedRewardShowsItsTipAndShakesTheLockUntilTheNextPress)
{
    Record(25, 25); // level 3, free
    MatchPassMainUIPresenter& panel = OpenPanel();
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    ASSERT_NE(view->TipPanel, nullptr);
    EXPECT_FALSE(panel.IsTipShown());
    struct Case
    {
        const char* name;
        int row;
        const char* text;
    };
    // At level 3 row 2 has been reached and row 4 has not. The two texts differ, since the first
    // reward lacks only the pass while the second needs the level as well.
    for (const Case& c : {Case{.name = "reached", .row = 2, .text = "battle_tips_5"},
                          Case{.name = "not reached", .row = 4, .text = "battle_tips_4"}})
    {
        SCOPED_TRACE(c.name);
        MatchSmallPrefab* row = Row(panel, c.row);
        ASSERT_NE(row, nullptr);
        // The tile itself is pressed, not a claim button, as a locked side offers none.
        row->Right->Press();
        EXPECT_TRUE(panel.IsTipShown());
        EXPECT_TRUE(Active(view->TipDes));
        EXPECT_FALSE(Active(view->TipItem));
        EXPECT_EQ(view->TipDesTxt->Text(), HudPanels::Localized(c.text));
        // The text reads on its cream card: dark on light.
        const auto light = [](Platform::Color k) { return 0.2126f * k.r + 0.7152f * k.g + 0.0722f * k.b; };
        // The weights are the Rec. 709 luminance factors, which sum to 1, so the result runs from
        // 0 for black to 1 for white. A card at 0.9 with text at 0.2 would pass with 0.7.
        EXPECT_GT(light(view->TipDes->GetColor()) - light(view->TipDesTxt->GetColor()), 0.5f);
        EXPECT_EQ(PlayingOn(row->Lock), "shake");
        // The VIP side points from the right.
        EXPECT_FALSE(Active(view->TipDesTopl) || Active(view->TipDesBottoml));
        // Whether the tip opens above or below depends on where the row stands in the view, so
        // either arrow will do; only the left or right side is fixed.
        EXPECT_TRUE(Active(view->TipDesTopr) || Active(view->TipDesBottomr));
    }
    // The press is set two frames ahead, so the first frame runs without one and shows that the
    // tip does not go away by itself. The three frames after that take in both press and release.
    const int64_t now = Engine().Clock().FrameCount();
    // A press on the panel's own header, not on its mask (a press there closes the panel).
    Engine().SetInputSource(std::make_unique<PressAt>(now + 2, Platform::Vector2{320, 250}));
    Run(1);
    EXPECT_TRUE(panel.IsTipShown()) << "the tip stays until a press";
    Run(3);
    // Checked before the tip, because the reference would be of no use if the press had closed the
    // panel.
    ASSERT_EQ(Panel(), &panel) << "the press closed the panel, not only its tip";
    EXPECT_FALSE(panel.IsTipShown());
    EXPECT_EQ(model->GetLastCollect(), 25);
    // Takes the scripted pointer out again, so nothing of it is left for what runs afterwards.
    Engine().SetInputSource(nullptr);
}

TEST_F(MatchPassMainUITest, ASideOfTwoRewardsShowsTheListTipInsteadOfClaiming)
{
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back(
            {0,
             level,
             {SingleArrayItemInfoRef(std::string_view("3001,2")), SingleArrayItemInfoRef(std::string_view("1001,50"))},
             {SingleArrayItemInfoRef(std::string_view("3002,1"))},
             10});
    model->SetIslandpassRows(rows);
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    MatchSmallPrefab* row = Row(panel, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Active(row->claiml));
    // The tile is pressed although its Claim is showing. With two rewards the tile explains and
    // only the button claims, so the claim state checked next must be untouched.
    row->Left->Press();
    EXPECT_FALSE(panel.IsClaiming()) << "a cell of two rewards explains them";
    EXPECT_TRUE(model->CanReceiveReward(1, true));
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    EXPECT_TRUE(Active(view->TipItem));
    EXPECT_FALSE(Active(view->TipDes));
    Platform::SceneObject* list = view->TipList->Object();
    ASSERT_EQ(list->ChildCount(), 3) << "reward, separator, reward";
    // Children 0 and 2 are the rewards and child 1 is the separator. The component is fetched by
    // its prefab base and then cast, so a cell of another kind gives null.
    auto* firstCell = dynamic_cast<GameMain::UGUI::TipItemPrefab*>(list->Children()[0]->GetComponent<PrefabBase>());
    auto* coinCell = dynamic_cast<GameMain::UGUI::TipItemPrefab*>(list->Children()[2]->GetComponent<PrefabBase>());
    ASSERT_TRUE(firstCell != nullptr && coinCell != nullptr);
    // An item's count goes into Num with an X before it, while coins use their own GoldNum field
    // with the bare amount.
    EXPECT_EQ(firstCell->Num->Text(), "X2");
    EXPECT_EQ(coinCell->GoldNum->Text(), "50");
    // Cells in the tip are drawn smaller than their prefab, at seven eighths.
    EXPECT_FLOAT_EQ(list->Children()[0]->LocalScale().x, 0.875f);
    // The free side points from the left.
    EXPECT_TRUE(Active(view->TipItemTopl) || Active(view->TipItemBottoml));
    EXPECT_FALSE(Active(view->TipItemTopr) || Active(view->TipItemBottomr));
}

TEST_F(MatchPassMainUITest, TheTutorialsPassStepPutsTheBottomAreaBack)
{
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    ASSERT_NE(view->PassItemContent, nullptr);
    const float orig = view->PassItemContent->AnchoredPosition().y;
    // Both coordinates are moved away from the layout's values, to tell a step that restores only
    // the height from one that resets the whole position.
    view->PassItemContent->SetAnchoredPosition({12.0f, orig + 300.0f});
    // FireNow calls the handlers before it returns, so the result can be read without running a
    // frame.
    Root().Event().FireNow(nullptr, BattlePassGuideEventArgs::Create());
    EXPECT_FLOAT_EQ(view->PassItemContent->AnchoredPosition().y, orig);
    EXPECT_FLOAT_EQ(view->PassItemContent->AnchoredPosition().x, 12.0f);
}
TEST_F(MatchPassMainUITest, OpeningResetsTheTownSliderOnceAndEveryPurchaseEntryIsTracked)
{
    std::vector<std::string> tracked;
    MatchPassModel::CurrentSeams().track = [&](const std::string& name, const AnalyticsProperties& properties)
    {
        // Other analytics events pass through the same seam while the panel opens, so only the pay
        // window's entry is counted.
        if (name != "g_pass_pay_window") return;
        tracked.push_back(name);
        EXPECT_EQ(properties.at("g_pass_jump_from").get<int>(), 1);
    };
    struct Counter
    {
        int n = 0;
        void On(Platform::EventSender, const Platform::EventArgsBase&) { ++n; }
    } resets;
    // Subscribed before the panel opens, since the reset is sent during opening.
    Root().Event().Subscribe(ResetMatchPassSliderEventArgs::EventId, &resets, &Counter::On);
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    Run(2);
    // Two frames are run first, so a second reset sent shortly after opening would be caught as
    // well.
    EXPECT_EQ(resets.n, 1);
    View(panel)->Activate->Press();
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::MatchPassBuyUI));
    EXPECT_EQ(tracked.size(), 1u);
    UI().CloseUI(UIName::MatchPassBuyUI);
    Settle();
    // The counter lives on this function's stack, so it has to be unsubscribed before the test
    // returns.
    Root().Event().Unsubscribe(ResetMatchPassSliderEventArgs::EventId, &resets, &Counter::On);
}
TEST_F(MatchPassMainUITest, APaidClaimPopsTheClaimedMarkAndARefusedOneLeavesTheButton)
{
    int answer = 0;
    // The answer is captured by reference, so the same seam refuses the first claim with 110 and
    // accepts the second with 0. It answers at once, within the press.
    MatchPassModel::CurrentSeams().sendReward = [&](const Communication::BattlePassRewardRequestBean&,
                                                    std::function<void(int)> done) { done(answer); };
    MatchPassModel::CurrentSeams().grant = [](const Communication::RewardRef&) {};
    MatchPassModel::CurrentSeams().afterGrants = [] {};
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    MatchSmallPrefab* refused = Row(panel, 1);
    ASSERT_NE(refused, nullptr);
    answer = 110;
    refused->claiml->Press();
    Run(1);
    // A refusal changes nothing in the row: the button stays for another try and no mark appears.
    EXPECT_TRUE(Active(refused->claiml));
    EXPECT_FALSE(Active(refused->Checkl));
    answer = 0;
    MatchSmallPrefab* paid = Row(panel, 2);
    ASSERT_NE(paid, nullptr);
    paid->claiml->Press();
    // No frame has run since the press, so this is the very start of the pop: the button is gone
    // and the mark is on, but still at scale and alpha 0. Twenty frames later both have reached 1.
    EXPECT_FALSE(Active(paid->claiml));
    ASSERT_TRUE(Active(paid->Checkl));
    Platform::SceneObject* mark = paid->Checkl->Object();
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(mark->GetComponent<Platform::CanvasGroup>()->Alpha(), 0.0f);
    Run(20);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(mark->GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// Each reward side draws its first reward: a count, a duration under a clock, a coin amount, a
// timed item's mark, a style in its holder; a side of two rewards shows its icon larger.
TEST_F(MatchPassMainUITest, RewardRowsDrawTheirRewardsByKind)
{
    // Each text is one reward, written as item and count, with a duration in seconds as an
    // optional third number: "2001,0,1800" lasts half an hour.
    auto cells = [](std::initializer_list<const char*> texts)
    {
        LocalServer::ItemCells out;
        for (const char* t : texts)
            out.push_back(SingleArrayItemInfoRef(std::string_view(t)));
        return out;
    };
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back({0, level, cells({"3001,2"}), cells({"3002,1"}), 10});
    // The table index equals the row number, so rows[1] is level 2 and is drawn as row 1.
    rows[1].Free_reward = cells({"2001,0,1800"});
    rows[2].Free_reward = cells({"1001,50"});
    rows[3].Free_reward = cells({"3005,1,3600"});
    rows[4].Free_reward = cells({"3001,2", "1001,50"});
    rows[1].Vip_reward = cells({"6001,1"});
    rows[3].Vip_reward = cells({"5001,1"});
    model->SetIslandpassRows(rows);
    // With no keys the list opens at its top, which puts rows 0 to 4 in view together.
    Record(0, 0);
    MatchPassMainUIPresenter& panel = OpenPanel();
    struct Case
    {
        int row;
        const char* num; // empty: the count is hidden
        bool timed;      // duration and clock shown
        bool mark;       // the timed-item mark
        float up;        // the icon's lift
        float scale;     // the free icon's scale
    };
    for (const Case& c : {Case{.row = 0, .num = "X2", .timed = false, .mark = false, .up = 0.0f, .scale = 1.0f},
                          Case{.row = 1, .num = "", .timed = true, .mark = false, .up = 20.0f, .scale = 1.0f},
                          Case{.row = 2, .num = "50", .timed = false, .mark = false, .up = 0.0f, .scale = 1.0f},
                          Case{.row = 3, .num = "", .timed = true, .mark = true, .up = 20.0f, .scale = 1.0f},
                          Case{.row = 4, .num = "X2", .timed = false, .mark = false, .up = 0.0f, .scale = 1.3f}})
    {
        SCOPED_TRACE(c.row);
        MatchSmallPrefab* r = Row(panel, c.row);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(Active(r->iconl));
        // An empty expected text stands for a hidden count. A timed reward shows its duration and
        // clock in place of the count.
        EXPECT_EQ(Active(r->numl), c.num[0] != '\0');
        if (c.num[0] != '\0') EXPECT_EQ(r->numl->Text(), c.num);
        EXPECT_EQ(Active(r->timel), c.timed);
        EXPECT_EQ(Active(r->Clockl), c.timed);
        EXPECT_EQ(Active(r->wxl), c.mark);
        if (c.timed) EXPECT_EQ(r->timel->Text(), ViewHelp::GetTimeBySecondToHOrM(c.row == 1 ? 1800 : 3600));
        // A timed reward's icon is raised by 20, while count rewards leave it at 0.
        EXPECT_FLOAT_EQ(r->iconl->Object()->LocalPosition().y, c.up);
        EXPECT_FLOAT_EQ(r->iconl->Object()->LocalScale().x, c.scale);
        const std::string icon = ItemCommon::ItemImageUrl(rows[static_cast<size_t>(c.row)].Free_reward.front().itemId);
        // The picture is compared only when the item has one of its own, and not for row 2, whose
        // reward is coins.
        if (!icon.empty() && c.row != 2) EXPECT_EQ(r->iconl->Sprite(), icon);
    }
    // Row 0's VIP side is the pass's picture; a name style shows in its holder, not as an icon.
    MatchSmallPrefab* first = Row(panel, 0);
    EXPECT_FALSE(Active(first->iconr));
    MatchSmallPrefab* styled = Row(panel, 1);
    // The VIP side of row 1 holds a name style, which is drawn by a holder of its own; the plain
    // item in row 2 shows the opposite pair.
    EXPECT_TRUE(Active(styled->NameStyleGB));
    EXPECT_FALSE(Active(styled->iconr));
    MatchSmallPrefab* plain = Row(panel, 2);
    EXPECT_TRUE(Active(plain->iconr));
    EXPECT_FALSE(Active(plain->NameStyleGB));
    EXPECT_EQ(plain->numr->Text(), "X1");
    // A head frame shows in the icon, as its item's own picture, not as a frame round the head.
    MatchSmallPrefab* framed = Row(panel, 3);
    EXPECT_TRUE(Active(framed->iconr));
    EXPECT_FALSE(Active(framed->HeadFrameGB));
    EXPECT_EQ(framed->numr->Text(), "X1");
}

// A paid claim of several rewards pops them around the cell's fly point, one after another,
// each with its burst; they rise, fade and go. A single reward pops on the panel at the point.
TEST_F(MatchPassMainUITest, APaidClaimFliesItsRewardsOutOfTheCell)
{
    MatchPassModel::CurrentSeams().sendReward = [](const Communication::BattlePassRewardRequestBean&,
                                                   std::function<void(int)> done) { done(0); };
    MatchPassModel::CurrentSeams().grant = [](const Communication::RewardRef&) {};
    MatchPassModel::CurrentSeams().afterGrants = [] {};
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back({0,
                        level,
                        {SingleArrayItemInfoRef(std::string_view("3001,2"))},
                        {SingleArrayItemInfoRef(std::string_view("3002,1"))},
                        10});
    // Row 2 belongs to level 3, so 25 keys make it claimable. Its three rewards take the path that
    // pops gifts around the cell.
    rows[2].Free_reward = {SingleArrayItemInfoRef(std::string_view("3001,2")),
                           SingleArrayItemInfoRef(std::string_view("1001,50")),
                           SingleArrayItemInfoRef(std::string_view("2001,0,1800"))};
    model->SetIslandpassRows(rows);
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    MatchSmallPrefab* several = Row(panel, 2);
    ASSERT_NE(several, nullptr);
    // The button is pressed rather than the tile, which would only open the tip for a side of
    // several rewards.
    several->claiml->Press();
    Run(2);
    Platform::SceneObject* point = several->FlyLeft->Object();
    // Gifts and bursts are siblings under the fly point and are told apart by name.
    std::vector<Platform::SceneObject*> gifts;
    int bursts = 0;
    for (Platform::SceneObject* child : point->Children())
    {
        if (child->Name() == "FlyGift") gifts.push_back(child);
        bursts += child->Name() == MatchPassMainUIPresenter::HitEffect;
    }
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(bursts, 3);
    // Each burst round the reward's icon at the size it pops up to (the gifts grow from 0 now).
    Platform::SceneObject* popping = *std::max_element(gifts.begin(), gifts.end(),
                                                       [](Platform::SceneObject* a, Platform::SceneObject* b)
                                                       { return a->LocalScale().x < b->LocalScale().x; });
    const float popped = popping->LocalScale().x;
    // Guards the division below, which brings the icon back to its full size: drawn 30 wide at
    // scale 0.25, it will be 120 wide when fully popped.
    ASSERT_GT(popped, 0.0f);
    const Platform::Vector2 icon = DrawnSize(*popping->GetComponent<GameMain::UGUI::FlyGiftPrefab>()->Icon->Object());
    for (Platform::SceneObject* child : point->Children())
        if (child->Name() == MatchPassMainUIPresenter::HitEffect)
            ExpectEffectFits(*child->GetComponent<Platform::ParticleSystem>(), {icon.x / popped, icon.y / popped});
    std::vector<std::pair<float, float>> places;
    for (Platform::SceneObject* gift : gifts)
        places.emplace_back(gift->LocalPosition().x, gift->LocalPosition().y);
    // Sorted by x and then y, so the comparison depends on the three places and not on which gift
    // took which.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::pair<float, float>>{{-50.0f, 0.0f}, {-50.0f, 100.0f}, {50.0f, 0.0f}}));
    for (Platform::SceneObject* gift : gifts)
    {
        auto* fly = gift->GetComponent<GameMain::UGUI::FlyGiftPrefab>();
        ASSERT_NE(fly, nullptr);
        EXPECT_TRUE(Active(fly->Icon));
        // Gifts sort three steps above the panel. The -1 stands for a gift without a UIDepth, so
        // the comparison fails with a readable number instead of following a null pointer.
        EXPECT_EQ(gift->GetComponent<UIDepth>() != nullptr ? gift->GetComponent<UIDepth>()->order : -1,
                  panel.GetView()->UIObj->GetComponent<UIDepth>()->order + 3);
    }
    EXPECT_EQ(panel.FlyingGifts().size(), 3u);

    // Row 1 has one reward. Its gift hangs on the panel's root and not on the fly point, so it is
    // searched for there.
    MatchSmallPrefab* single = Row(panel, 1);
    ASSERT_NE(single, nullptr);
    single->claiml->Press();
    Run(2);
    Platform::SceneObject* root = panel.GetView()->UIObj;
    Platform::SceneObject* lone = nullptr;
    for (Platform::SceneObject* child : root->Children())
        if (child->Name() == "FlyGift") lone = child;
    ASSERT_NE(lone, nullptr);
    const Platform::Vector3 at = single->FlyLeft->Object()->Position();
    // World positions are compared because the gift and the point have different parents. Only x
    // is checked, as the gift rises while it fades.
    EXPECT_NEAR(lone->Position().x, at.x, 0.01f);
    auto* fly = lone->GetComponent<GameMain::UGUI::FlyGiftPrefab>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->Num->Text(), "X2");

    // Three seconds outlast both flights, after which neither parent may still hold a gift.
    Run(3 * 60);
    for (Platform::SceneObject* child : point->Children())
        EXPECT_NE(child->Name(), "FlyGift");
    for (Platform::SceneObject* child : root->Children())
        EXPECT_NE(child->Name(), "FlyGift");
}

// The title's twin shimmers, the title stars play, the tip layer sorts above the panel, and
// the countdown follows the clock every frame until the season's end.
TEST_F(MatchPassMainUITest, TheTitleTipLayerAndCountdownAtOpening)
{
    Record(25, 25);
    MatchPassMainUIPresenter& panel = OpenPanel();
    GameMain::UGUI::MatchPassMainUI* view = View(panel);
    EXPECT_EQ(view->TitleSG->Text(), HudPanels::Localized("battle_pass_10"));
    EXPECT_FALSE(Active(view->TopTitlePoint));
    // The stars are searched by name below their anchor and must fit the title they surround, so a
    // resized title shows up here.
    Platform::SceneObject* stars = view->TopEffPoint->Object()->FindDeep(MatchPassMainUIPresenter::TitleEffect);
    ASSERT_NE(stars, nullptr);
    ExpectEffectFits(*stars->GetComponent<Platform::ParticleSystem>(), DrawnSize(*view->TitleSG->Object()));
    const int order = view->UIObj->GetComponent<UIDepth>()->order;
    auto* tipDepth = view->TipPanel->Object()->GetComponent<UIDepth>();
    ASSERT_NE(tipDepth, nullptr);
    // The tip layer is set relative to the panel's own order, so it stays above the panel wherever
    // that is stacked.
    EXPECT_EQ(tipDepth->order, order + MatchPassMainUIPresenter::TipDepth);
    EXPECT_NE(view->TipPanel->Object()->GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(view->Pointer->Sprite(), "");

    // 80 seconds open from the start; the clock stands 10 s in.
    EXPECT_EQ(view->Time->Text(), UIUtils::CountdownRule(70));
    // Only the clock is changed, no event is sent; a single frame must be enough for the text to
    // follow. 45 seconds into the 80 leave 35.
    ActivitySeams::Current().nowMs = [] { return Start + 45 * 1000; };
    Run(1);
    EXPECT_EQ(view->Time->Text(), UIUtils::CountdownRule(35));
    // One second past the end, so the text changes from a countdown to the finished wording. The
    // two extra frames check that it stays so and does not go back to counting.
    ActivitySeams::Current().nowMs = [] { return Start + 81 * 1000; };
    Run(1);
    EXPECT_EQ(view->Time->Text(), HudPanels::Localized("General.Event.Finish"));
    Run(2);
    EXPECT_EQ(view->Time->Text(), HudPanels::Localized("General.Event.Finish"));
}
} // namespace
} // namespace Orvik
