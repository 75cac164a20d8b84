// The level-target tier ladder, rules panel and collection animation over the headless interface: the
// grand prize, the paths through reached tiers, and the held coins committed exactly once.

#include "../../ui/UIFixture.h"
#include "CollectFixture.h"
#include "config/Constant.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/collect/CollectEvents.h"
#include "liveops/collect/CollectInstall.h"
#include "liveops/collect/CollectPanels.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDump.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/util/UIHelp.h"

#include <cmath>
#include <fmt/format.h>

namespace Orvik::Test
{
namespace
{
using Communication::ActivityLevelDataRef;
using Stage = PushOffAnimPanelPresenter::Stage;

// Takes "id,count" or "id,0,seconds", the text form of a reward in the tier rows.
SingleArrayItemInfoRef Cell(const char* text)
{
    return SingleArrayItemInfoRef(std::string_view(text));
}

// The collection world without a test body of its own, set up inside the interface fixture.
struct World : CollectFixture
{
    // The test framework declares TestBody pure virtual, so without this override World could not
    // be a plain member.
    void TestBody() override {}
    using CollectFixture::grants;
    using CollectFixture::now;
    using CollectFixture::SetUp;
    using CollectFixture::TearDown;
    using CollectFixture::Utc;
};

class PushOffPanelsTest : public Testing::UIFixture
{
protected:
    // The interface comes up first, then the collection world, then the models and panels that
    // live on both. A null model is a fatal failure here, and the test framework then skips the
    // test's body.
    void SetUp() override
    {
        UIFixture::SetUp();
        world.SetUp();
        Collect::InstallCollectModels();
        RegisterCollectPanels();
        // The model belongs to ActivityMgr; the fixture only borrows the pointer, which ends with
        // DestroyInstance in TearDown.
        model = ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
        ASSERT_NE(model, nullptr);
    }
    // Runs opposite to SetUp: the models go first, while the world and the interface they were set
    // up on still stand.
    void TearDown() override
    {
        ActivityMgr::DestroyInstance();
        world.TearDown();
        UIFixture::TearDown();
    }
    // Tiers of activity 1 (thresholds 3, 8, 18); `last` is the top tier's reward.
    // lastCoins false: the last tier holds only `last`.
    void Tiers(const char* last = "1001,300", int secondType = 1, bool lastCoins = true)
    {
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = {Cell("1001,50")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 3},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("3004,1"), Cell("1001,20")},
                         .Reward_type = secondType,
                         .Item_type = 4,
                         .Active_condition = 5},
                        {.Id = 3,
                         .Activity_id = 1,
                         .Level = 3,
                         .Reward = lastCoins ? std::vector{Cell(last), Cell("1001,5")} : std::vector{Cell(last)},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 10}});
        model->Initial(nullptr);
    }
    // A gift tier holding `first` paid out, a coin tier after it.
    void GiftPaid(const char* first)
    {
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = {Cell(first)},
                         .Reward_type = 2,
                         .Item_type = 4,
                         .Active_condition = 3},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("1001,20")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 5}});
        model->Initial(nullptr);
        Paid(0, 4, 0);
    }
    // A refresh paid the tiers from `paid` up to `cur`; the model holds `held` coins back.
    void Paid(int paid, int cur, int held)
    {
        auto& store = UserInfoActivity::Instance();
        store.SetDataById<ActivityLevelDataRef>(1, ActivityLevelDataRef{0, cur, paid});
        model->ResetAnimData();
        store.SetDataById<ActivityLevelDataRef>(1, ActivityLevelDataRef{0, cur, cur});
        // Set directly, so the held coins can differ from what the tiers hold and a test can tell
        // which of the two was credited.
        model->GoldNum = held;
    }
    // Looked up anew on each call, since a panel closes by itself or is opened again within one
    // test and a kept pointer would not follow it.
    PushOffAnimPanelPresenter* Anim()
    {
        return Framework::UGUI().GetUIPresenter<PushOffAnimPanelPresenter>(UIName::PushOffAnimPanel);
    }
    // Coarse steps of 1/30 s, for tests that look only at the state after the wait. Play takes
    // finer steps and also runs the engine's own frames.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30)
        {
            TimerMgr::Tick(1.0 / 30);
            EngineFrames(1);
        }
    }
    // Timers and engine frames (tweens, skeletons) at 1/60 s; `each` runs after every frame.
    void Play(float seconds, const std::function<void()>& each = {})
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            TimerMgr::Tick(1.0 / 60);
            Engine().RunFrames(1);
            EngineFrames(1);
            if (each) each();
        }
    }
    // The town's points at fixed places.
    void Town()
    {
        CollectSeams::Current().townPosition = [](TownPoint p) -> std::optional<Platform::Vector3>
        {
            switch (p)
            {
            case TownPoint::TargetItem:
                return Platform::Vector3{250, 800, 0};
            case TownPoint::Gift:
                return Platform::Vector3{300, 800, 0};
            case TownPoint::PlayBtn:
                return Platform::Vector3{0, -900, 0};
            case TownPoint::GoldBtn:
                return Platform::Vector3{-300, 1000, 0};
            case TownPoint::BalanceBtn:
                return Platform::Vector3{-100, 1000, 0};
            }
            // Reached only by a value outside the listed points; it answers that there is no such
            // place.
            return std::nullopt;
        };
    }
    // Null once the panel has closed. Callbacks given to Play check for this, because the panel
    // may close in the middle of the wait.
    GameMain::UGUI::PushOffAnimPanel* AnimView()
    {
        return Anim() != nullptr ? dynamic_cast<GameMain::UGUI::PushOffAnimPanel*>(Anim()->BaseView) : nullptr;
    }
    // The bursts under the panel's effect parent, oldest first.
    std::vector<Platform::ParticleSystem*> Bursts()
    {
        std::vector<Platform::ParticleSystem*> live;
        if (AnimView() == nullptr) return live;
        for (Platform::SceneObject* c : AnimView()->Parent->Object()->Children())
            if (auto* effect = c->GetComponent<Platform::ParticleSystem>();
                effect != nullptr && !c->IsDestroyRequested())
                live.push_back(effect);
        return live;
    }
    static float Distance(Platform::Vector3 a, Platform::Vector3 b)
    {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    // Sums only what has been granted. Coins still held in the model's GoldNum do not count, which
    // is how the tests tell held from landed.
    int Coins() const
    {
        int n = 0;
        for (const Grant& g : world.grants)
            if (g.kind == "coins") n += g.amount;
        return n;
    }
    World world;
    PushOffModel* model = nullptr;
};

TEST_F(PushOffPanelsTest, TheRulesPanelShowsTheCoinsOfTheLastTier)
{
    // Without coins in the last tier its first reward shows in their place, with its amount.
    const std::string coin = "Assets/GameMain/Sprites/Item/icon1.png";
    // last and lastCoins go to Tiers; gold and icon are what both places on the panel must then
    // show.
    struct Case
    {
        const char* last;
        bool lastCoins;
        std::string gold;
        std::string icon;
    };
    // In the first case the tier holds 300 and 5 coins and the panel shows 300, so the first coin
    // entry counts and not the sum. In the second the 5 coins win over the prop before them. The
    // last two have no coins: a timed reward shows its duration, a prop its count after an X.
    const Case cases[] = {
        {.last = "1001,300", .lastCoins = true, .gold = "300", .icon = coin},
        {.last = "3004,2", .lastCoins = true, .gold = "5", .icon = coin},
        {.last = "2001,0,3600",
         .lastCoins = false,
         .gold = ViewHelp::GetTimeBySecondToHOrM(3600),
         .icon = UIHelp::GetItemImageUrlById(2001)},
        {.last = "3004,2", .lastCoins = false, .gold = "X2", .icon = UIHelp::GetItemImageUrlById(3004)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.last);
        Tiers(c.last, 1, c.lastCoins);
        Open(UIName::PushOffDetailsPanel);
        auto* view = dynamic_cast<GameMain::UGUI::PushOffDetailsPanel*>(
            Framework::UGUI().GetUIPresenter<PushOffDetailsPanelPresenter>(UIName::PushOffDetailsPanel)->BaseView);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GoldNum->Text(), c.gold);
        EXPECT_EQ(view->GoldNum2->Text(), c.gold);
        // The panel draws the prize twice, and the two pictures must agree just as the two numbers
        // above do.
        for (Platform::SpriteRenderer* layout : {view->Layout1, view->Layout2})
        {
            Platform::SceneObject* icon = layout->Object()->Find("Coin");
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->GetComponent<Platform::SpriteRenderer>()->Sprite(), c.icon);
        }
        // Closed and settled before the next case, so that the next Open reads the new rows.
        Framework::UGUI().CloseUI(UIName::PushOffDetailsPanel);
        Settle();
    }
}

// The tier ladder is made of the row template, the highest tier on top: each row its level
// pill or reached mark and its reward cell; a locked chest tier's tooltip lists each of its
// rewards as a cell of its own (picture and count), a plus between two.
TEST_F(PushOffPanelsTest, TheTierLadderDrawsEachTierAsARowWithItsRewardCell)
{
    // Reward type 3 makes tier 2 the chest, whose cell shows a gift in place of an item and whose
    // tooltip lists what is inside.
    Tiers("1001,300", 3);
    // Nothing collected: tier 1 is in progress and the two above it are locked.
    Paid(0, 0, 0);
    Open(UIName::PushOffGiftPanel);
    auto* panel = Framework::UGUI().GetUIPresenter<PushOffGiftPanelPresenter>(UIName::PushOffGiftPanel);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::PushOffGiftPanel*>(panel->BaseView);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(panel->CurLevel(), 1);
    const auto& rows = panel->TierRows();
    ASSERT_EQ(rows.size(), 3u);
    // ActiveSelf looks at the object's own switch and not at its parents, so the check tells what
    // the row decided for this part. A part that is missing counts as hidden.
    const auto shown = [](Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); };
    struct Case
    {
        size_t row;
        const char* level;
        bool locked, current, gift, item;
        const char* num;
    };
    // Fields left out are false or null, so the chest row expects no item and its number is not
    // looked at. Row 0 is the highest level and row 2 the lowest.
    for (const Case& c : {Case{.row = 0, .level = "3", .locked = true, .item = true, .num = "300"},
                          Case{.row = 1, .level = "2", .locked = true, .gift = true},
                          Case{.row = 2, .level = "1", .current = true, .item = true, .num = "50"}})
    {
        SCOPED_TRACE(c.level);
        GameMain::UGUI::PushOffItemPrefab& r = *rows[c.row];
        EXPECT_EQ(shown(r.Lock), c.locked);
        EXPECT_EQ(shown(r.LockIcon), c.locked);
        EXPECT_EQ(shown(r.Cur), c.current);
        EXPECT_FALSE(shown(r.Have));
        // The level stands on one of two labels, depending on whether the row is locked.
        EXPECT_EQ((c.locked ? r.LockLevel : r.CurLevel)->Text(), c.level);
        EXPECT_TRUE(shown(r.Reward));
        EXPECT_EQ(shown(r.Gift), c.gift);
        EXPECT_EQ(shown(r.GiftItem), c.item);
        if (c.num != nullptr) EXPECT_EQ(r.Num->Text(), c.num);
    }
    EXPECT_FALSE(shown(rows[2]->Top)); // the lowest tier has no link below it
    EXPECT_TRUE(shown(rows[0]->Top));

    // The click takes the level and the row it fell on: level 2 is rows[1], because the ladder
    // runs from the top down.
    panel->RowClick(2, rows[1]);
    EXPECT_TRUE(panel->TipShown());
    EXPECT_TRUE(shown(view->TipItem));
    EXPECT_FALSE(shown(view->TipDes));
    std::vector<GameMain::UGUI::TipItemPrefab*> cells;
    int pluses = 0;
    // Children that carry a reward cell are collected and the others are counted as pluses, so two
    // rewards must give two cells and one plus.
    for (Platform::SceneObject* child : view->TipList->Object()->Children())
        if (auto* cell = child->GetComponent<GameMain::UGUI::TipItemPrefab>())
            cells.push_back(cell);
        else
            ++pluses;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(pluses, 1);
    EXPECT_EQ(cells[0]->Icon->Sprite(), UIHelp::GetItemImageUrlById(3004));
    EXPECT_EQ(cells[0]->Num->Text(), "X1");
    // Coins have a picture and a number label of their own, and that number carries no X.
    EXPECT_EQ(cells[1]->Icon->Sprite(), "Assets/GameMain/Sprites/Item/Gold.png");
    EXPECT_EQ(cells[1]->GoldNum->Text(), "20");

    panel->RowClick(2, rows[1]); // the same tier again hides it
    EXPECT_FALSE(panel->TipShown());
    EXPECT_FALSE(shown(view->TipPanel));
}

TEST_F(PushOffPanelsTest, TheRulesPanelClosesWhenItsTimeRunsOut)
{
    Tiers();
    Open(UIName::PushOffDetailsPanel);
    // The first wait shows that the panel does not close merely because time passes; only the
    // clock moved below past the end of the window may close it.
    Run(1.5f);
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::PushOffDetailsPanel));
    world.now = World::Utc("2024-01-07 23:50:00"); // the row's window ended at 23:46:40
    Run(1.5f);
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffDetailsPanel));
}

TEST_F(PushOffPanelsTest, TheAnimationPlaysEachPathAndCommitsTheHeldCoinsOnce)
{
    // Each case names a count and the stage at which the panel must stop and wait. Awards is
    // expected to stay empty for a single plain tier and is filled when several are merged.
    struct Case
    {
        const char* name;
        int paid, cur;
        Stage awaiting; // Stage::Closing: no tap is awaited
        std::vector<std::pair<int32_t, int32_t>> awards;
    };
    // With the first threshold at 3, a count of 2 reaches nothing, 4 reaches tier 1 alone, and 18
    // reaches all three: 50 + 20 + 300 + 5 = 375 coins and one 3004.
    const std::vector<Case> cases = {
        {.name = "no tier", .paid = 0, .cur = 2, .awaiting = Stage::Closing},
        {.name = "one plain tier", .paid = 0, .cur = 4, .awaiting = Stage::SingleGift},
        {.name = "three tiers merged",
         .paid = 0,
         .cur = 18,
         .awaiting = Stage::Several,
         .awards = {{1001, 375}, {3004, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The grants belong to the world, which lives through all cases, so the coins of the case
        // before must not be counted again.
        world.grants.clear();
        Tiers();
        // The 40 held coins match no tier's sum. A total of 40 therefore proves that GoldNum was
        // committed, and not the rewards the animation shows.
        Paid(c.paid, c.cur, 40);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(Anim(), nullptr);
        Run(7.0f);
        // Without a tier there is nothing to tap for: the panel closes by itself within the wait
        // and must still commit the coins.
        if (c.awaiting == Stage::Closing)
        {
            EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
            EXPECT_EQ(Coins(), 40) << "the held coins reach the player even without a tier";
            continue;
        }
        ASSERT_TRUE(Anim()->AwaitingTap());
        EXPECT_EQ(Anim()->CurrentStage(), c.awaiting);
        std::vector<std::pair<int32_t, int32_t>> awards;
        for (const SingleArrayItemInfoRef& a : Anim()->Awards())
            awards.push_back({a.itemId, a.num});
        EXPECT_EQ(awards, c.awards);
        EXPECT_EQ(Coins(), 0) << "nothing lands before the tap";
        Anim()->MaskBtnClick();
        // Coming straight after the first tap, it must not start a second landing; the check for
        // 40 coins at the end would show 80.
        Anim()->MaskBtnClick(); // a second tap is ignored
        Run(8.0f);
        EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
        EXPECT_EQ(Coins(), 40) << "landed once";
    }
}

TEST_F(PushOffPanelsTest, ABoxOpensWithItsEntriesUnmergedAndWithoutASlotLayoutAsAPlainList)
{
    // readyBy is the time by which the box must stand open and wait for the tap; the case with two
    // entries is given longer.
    struct Case
    {
        std::vector<SingleArrayItemInfoRef> rewards;
        float readyBy;
    };
    // The two coin entries must stay two. Merged as the several-tier path does it, they would
    // become one entry of 12 and the size check would fail.
    for (const Case& c : {Case{.rewards = {Cell("3004,1")}, .readyBy = 1.0f},
                          Case{.rewards = {Cell("1001,5"), Cell("1001,7")}, .readyBy = 3.5f}})
    {
        SCOPED_TRACE(c.rewards.size());
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = c.rewards,
                         .Reward_type = 3,
                         .Item_type = 4,
                         .Active_condition = 3,
                         .Resourceid = 7},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("1001,5")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 5}});
        model->Initial(nullptr);
        // A count exactly on the threshold of 3 reaches the box tier, and 12 coins are held.
        Paid(0, 3, 12);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(Anim(), nullptr);
        Run(c.readyBy);
        EXPECT_EQ(Anim()->CurrentStage(), Stage::Box);
        EXPECT_TRUE(Anim()->AwaitingTap());
        EXPECT_EQ(Anim()->Awards().size(), c.rewards.size());
        Anim()->MaskBtnClick();
        Run(3.0f);
        EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
        EXPECT_EQ(Coins(), 12);
        world.grants.clear();
    }
}

// All three tiers are due and the close comes after one second, without a tap. The 25 coins must
// be granted by the close itself, and GoldNum must be empty so that nothing pays them a second
// time.
TEST_F(PushOffPanelsTest, ClosingMidwayStillCommitsWhatWasHeld)
{
    Tiers();
    Paid(0, 18, 25);
    Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
    Run(1.0f);
    Framework::UGUI().CloseUI(UIName::PushOffAnimPanel);
    Settle();
    Run(0.5f);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(model->GoldNum, 0);
}
TEST_F(PushOffPanelsTest, AGiftLeavesTheTownButtonAndLandsOnTheCounterOfItsFirstReward)
{
    struct Case
    {
        const char* first;
        Platform::Vector3 lands;
    };
    // The first reward's kind picks the counter: coins go to GoldBtn, a timed buff to BalanceBtn,
    // a prop to PlayBtn, at the places set by Town.
    for (const Case& c :
         {Case{"1001,50", {-300, 1000, 0}}, Case{"2001,0,1800", {-100, 1000, 0}}, Case{"3004,1", {0, -900, 0}}})
    {
        SCOPED_TRACE(c.first);
        Town();
        GiftPaid(c.first);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(AnimView(), nullptr);
        Platform::SceneObject* item = AnimView()->PushOffItem->Object();
        const Platform::Vector3 gift{300, 800, 0};
        // Measured before a frame is played, so this is the starting place and not a point on the
        // way.
        EXPECT_LT(Distance(item->Position(), gift), 0.01f) << "it starts on the button's gift";
        EXPECT_LT(Distance(Anim()->Data().GoldBtnPosition, {-300, 1000, 0}), 0.01f);
        Play(1.5f);
        ASSERT_TRUE(Anim()->AwaitingTap());
        EXPECT_LT(Distance(item->Position(), AnimView()->CenterPos->Object()->Position()), 0.01f);
        Anim()->MaskBtnClick();
        // The item does not stay on the counter, as the same object is used again for the next
        // gift. The smallest distance over the frames shows the landing whatever the final
        // position is.
        float nearest = 1e9f;
        Play(1.06f, [&] { nearest = std::min(nearest, Distance(item->Position(), c.lands)); });
        EXPECT_LT(nearest, 2.0f) << "it lands on its counter";
        // Starts afresh for the second flight; the old minimum belongs to another target.
        nearest = 1e9f;
        Play(1.8f,
             [&]
             {
                 // The panel may close during this wait and item goes with it, so the view is
                 // asked for before the position is read.
                 if (AnimView() != nullptr) nearest = std::min(nearest, Distance(item->Position(), gift));
             });
        EXPECT_LT(nearest, 2.0f) << "the next gift drops back into the button";
        Play(0.5f);
        EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
    }
}

// The town under the collection stays readable: veiled no darker than under the level's reward
// panel, as dark as that while the collected count and the gift stand in the middle.
TEST_F(PushOffPanelsTest, TheTownUnderTheFlightIsVeiledAsUnderTheRewardPanel)
{
    const UILayout* reward =
        UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Level/LevelGetRewardPanel.prefab");
    ASSERT_NE(reward, nullptr);
    // The reward panel's own layout is built for a moment, so the measure comes from what that
    // panel uses and a change there moves the expectation here too.
    Platform::SceneObject* built = UILayoutLibrary::Instance().Build(Engine(), *reward, nullptr);
    ASSERT_NE(built, nullptr);
    // Turns the mask's alpha into the share of light it lets through: an alpha of 0.7 would leave
    // 0.3.
    const float veiled = 1.0f - built->FindDeep("_Mask")->GetComponent<Platform::SpriteRenderer>()->GetColor().a;
    Engine().DestroyImmediate(built);
    ASSERT_LT(veiled, 1.0f);
    // The light the panel's pictures over the whole screen (its veils) leave of the town.
    const Platform::Vector2Int screen = Engine().ScreenSize();
    // Pictures of this panel that cover the whole screen each take their share, and the shares
    // multiply: two veils of alpha 0.5 would leave 0.25, not 0. Smaller pictures are passed over,
    // as they do not darken the town as a whole.
    auto light = [&]
    {
        float left = 1.0f;
        for (const Platform::UiPicture& p : Platform::UiInspect::ShownPictures(Engine()))
            if (p.path.find("/PushOffAnimPanel/") != std::string::npos && p.screen.x <= 0 && p.screen.y <= 0 &&
                p.screen.x + p.screen.width >= screen.x && p.screen.y + p.screen.height >= screen.y)
                left *= 1.0f - p.alpha;
        return left;
    };
    Town();
    GiftPaid("1001,50");
    Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, false);
    ASSERT_NE(AnimView(), nullptr);
    // Both start at full light and keep the darkest value met; flyIn looks only at the frames of
    // the FlyIn stage.
    float darkest = 1.0f, flyIn = 1.0f;
    // Runs on every frame, so two veils overlapping for a moment during a change of stage would be
    // caught, which the checks between the waits could miss.
    auto watch = [&]
    {
        if (AnimView() == nullptr) return;
        darkest = std::min(darkest, light());
        if (Anim()->CurrentStage() == Stage::FlyIn) flyIn = std::min(flyIn, light());
    };
    Play(2.5f, watch);
    ASSERT_TRUE(Anim()->AwaitingTap()) << "the gift waits in the middle";
    EXPECT_NEAR(flyIn, veiled, 0.01f) << "veiled under the collected count";
    EXPECT_NEAR(light(), veiled, 0.01f) << "veiled under the gift and its words";
    Anim()->MaskBtnClick();
    Play(3.0f, watch);
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
    // The hundredth allows for rounding. A larger value is a lighter town, hence the lower bound.
    EXPECT_GE(darkest, veiled - 0.01f) << "never darker than under the reward panel";
}

TEST(PushOffRewardPlaces, RowsOfUpToFourCentredOnTheList)
{
    using P = PushOffAnimPanelPresenter;
    // Places in a row are 140 apart and centred on 0: one stands at 0, two at -70 and 70, four at
    // -210, -70, 70 and 210. Two rows lie 70 above and 70 below the middle.
    EXPECT_EQ(P::RewardPlace(0, 1).x, 0.0f);
    EXPECT_EQ(P::RewardPlace(0, 1).y, 0.0f);
    EXPECT_EQ(P::RewardPlace(0, 2).x, -70.0f);
    EXPECT_EQ(P::RewardPlace(1, 2).x, 70.0f);
    // Six: four above, two below, each row centred.
    EXPECT_EQ(P::RewardPlace(3, 6).x, 210.0f);
    EXPECT_EQ(P::RewardPlace(3, 6).y, 70.0f);
    // Index 4 is the first of the two left over, so it is centred as in a row of two and not
    // placed under the first of the four.
    EXPECT_EQ(P::RewardPlace(4, 6).x, -70.0f);
    EXPECT_EQ(P::RewardPlace(4, 6).y, -70.0f);
}

TEST_F(PushOffPanelsTest, EachMergedRewardComesOutToItsOwnPlaceAndFliesFromThereToItsCounter)
{
    Town();
    Tiers();
    // All three tiers are due and merge into two awards, 375 coins and one 3004, while the model
    // holds only 40 coins.
    Paid(0, 18, 40);
    Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
    ASSERT_NE(Anim(), nullptr);
    Play(7.0f);
    ASSERT_TRUE(Anim()->AwaitingTap());
    ASSERT_EQ(Anim()->Awards().size(), 2u);
    // The objects are fetched while the panel waits, and their positions are then followed through
    // the flights.
    Platform::SceneObject* coins = Anim()->RewardItem(0);
    Platform::SceneObject* prop = Anim()->RewardItem(1);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(prop, nullptr);
    // Objects are named by item id and stand in award order, coins first because tier 1 brings
    // them.
    EXPECT_EQ(coins->Name(), "1001");
    EXPECT_EQ(prop->Name(), "3004");
    EXPECT_TRUE(coins->ActiveInHierarchy());
    EXPECT_GT(Distance(coins->Position(), prop->Position()), 100.0f) << "each has a place of its own";
    EXPECT_NEAR(coins->LocalScale().x, 0.8f, 0.01f);
    ASSERT_NE(coins->GetComponent<Platform::Animator>(), nullptr);
    EXPECT_EQ(coins->GetComponent<Platform::Animator>()->CurrentState().name, "Ani_GiftItem_appear");
    EXPECT_FALSE(AnimView()->UIObj->FindDeep("_Reward3")->ActiveSelf()) << "no object for a reward not won";
    const Platform::Vector3 gold{-300, 1000, 0}, play{0, -900, 0};
    Anim()->MaskBtnClick();
    float nearGold = 1e9f, nearPlay = 1e9f;
    int coinsWhenPropLeft = -1;
    // Taken before the first frame after the tap, to show that the prop stays put while the coins
    // are on their way.
    const Platform::Vector3 propStart = prop->Position();
    // The rewards leave one after the other. The nearest point of the coins is carried over into
    // the next wait, in which they arrive.
    Play(0.5f, [&] { nearGold = std::min(nearGold, Distance(coins->Position(), gold)); });
    EXPECT_LT(Distance(prop->Position(), propStart), 0.01f) << "the next waits its turn";
    std::optional<Platform::Vector2> coinsAtBurst; // the coins' size as their burst starts
    // A short second wait that ends while the burst is still alive and before the prop has landed.
    Play(0.12f,
         [&]
         {
             nearGold = std::min(nearGold, Distance(coins->Position(), gold));
             // Only the first frame with a burst sets the size, since the effect is to be compared
             // with the coins as they were then.
             if (!coinsAtBurst && !Bursts().empty()) coinsAtBurst = DrawnSize(*coins);
         });
    EXPECT_LT(nearGold, 1.0f) << "the coins land on the coin counter";
    // The sum is the 40 coins held by the model; the 375 on the award only show what was won.
    EXPECT_EQ(Coins(), 40) << "credited as they land";
    ASSERT_EQ(Bursts().size(), 1u) << "a burst where the coins land";
    ASSERT_TRUE(coinsAtBurst.has_value());
    ExpectEffectFits(*Bursts().front(), *coinsAtBurst);
    // Kept from before the prop's flight, so the last check shows that neither its landing nor the
    // closing of the panel pays the coins again.
    coinsWhenPropLeft = Coins();
    Play(0.7f, [&] { nearPlay = std::min(nearPlay, Distance(prop->Position(), play)); });
    EXPECT_LT(nearPlay, 1.0f) << "the prop lands on the play button";
    Play(1.0f);
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::PushOffAnimPanel));
    EXPECT_EQ(Coins(), coinsWhenPropLeft) << "landed once";
}

TEST_F(PushOffPanelsTest, TheTownButtonsBarAndGiftFollowTheCollectionAnimation)
{
    Tiers();
    Paid(0, 2, 0);
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/PushOffBtn.prefab");
    ASSERT_NE(layout, nullptr);
    // The button is built from its layout without a town around it, and Attach then binds its
    // parts. Nobody else owns the node, so the test destroys it at the end.
    Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    auto* prefab =
        dynamic_cast<GameMain::UGUI::PushOffBtnPrefab*>(TemplateRegistry::Instance().Attach(*node, "PushOffBtn"));
    ASSERT_NE(prefab, nullptr);
    std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("PushOffBtn");
    ASSERT_NE(button, nullptr);
    button->Init(node);
    ASSERT_TRUE(node->ActiveSelf());
    // Reads the fill's width anew on each call; 84 is the whole bar, the same width as the track
    // behind it.
    const auto width = [&]
    { return prefab->PushOffSlider->Object()->GetComponent<Platform::RectTransform>()->SizeDelta().x; };
    // Behind the fill its track draws the whole bar, so a bar at nothing still reads as one.
    Platform::SceneObject* track = prefab->PushOffSlider->Object()->Parent();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Name(), "PushOffTrack");
    EXPECT_TRUE(track->ActiveInHierarchy());
    EXPECT_NE(track->GetComponent<Platform::SpriteRenderer>(), nullptr);
    EXPECT_NEAR(track->GetComponent<Platform::RectTransform>()->SizeDelta().x, 84.0f, 0.01f);
    Platform::EventComponent& events = *Framework::HasEvent();
    // The event carries where the bar starts, where it ends, the tier's size and the seconds it
    // takes. FireNow reaches the listeners at once, and only the tween needs the frames played
    // after it.
    events.FireNow(nullptr, RefreshPushOffSliderEventArgs::Create(0, 0, 3, 0.1f));
    Play(0.2f);
    EXPECT_EQ(width(), 0.0f);
    EXPECT_EQ(prefab->PushOffSliderTxt->Text(), "0/3");
    // From 2 of 3 to full within one second. Halfway the fill must be past about 53, a little
    // under two thirds of 84, and still short of 84, so a jump to either end fails.
    events.FireNow(nullptr, RefreshPushOffSliderEventArgs::Create(2, 3, 3, 1.0f));
    Play(0.5f);
    EXPECT_GT(width(), 84.0f * 0.95f * 2 / 3);
    EXPECT_LT(width(), 84.0f);
    Play(0.55f);
    EXPECT_NEAR(width(), 84.0f, 0.01f) << "a full tier fills the whole bar";
    EXPECT_EQ(prefab->PushOffSliderTxt->Text(), "3/3");
    // True fades the gift out over some frames; false brings it back at once, as no frame is
    // played before the check.
    events.FireNow(nullptr, PushOffGiftPopUpEventArgs::Create(true));
    Play(0.25f);
    EXPECT_NEAR(prefab->PushOffGift->GetColor().a, 0.0f, 0.01f) << "the animation carries the gift";
    events.FireNow(nullptr, PushOffGiftPopUpEventArgs::Create(false));
    EXPECT_EQ(prefab->PushOffGift->GetColor().a, 1.0f);
    Platform::SceneObject* gift = prefab->PushOffCurReward->Object();
    events.FireNow(nullptr, RefreshPushOffGiftEventArgs::Create(nullptr, true, 0.1f));
    float smallest = 1.0f;
    // Follows the smallest scale, because at the end the gift is back at 0.6 and the shrinking
    // between could not be seen any more.
    Play(1.1f, [&] { smallest = std::min(smallest, gift->LocalScale().x); });
    EXPECT_LT(smallest, 0.01f) << "it shrinks away before the next tier's gift grows back";
    EXPECT_NEAR(gift->LocalScale().x, 0.6f, 0.01f);
    // After Release the event must go unheard. A button still listening would set the bar to 1 of
    // 3, a width of 28, instead of leaving it at 84.
    button->Release();
    events.FireNow(nullptr, RefreshPushOffSliderEventArgs::Create(0, 1, 3, 0.1f));
    Play(0.2f);
    EXPECT_NEAR(width(), 84.0f, 0.01f) << "a released button no longer listens";
    Engine().Destroy(node);
}

TEST_F(PushOffPanelsTest, TheTownButtonGoesWhenTheEventEndsAndTheColumnsAreLaidAgain)
{
    Tiers();
    Paid(0, 2, 0);
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/PushOffBtn.prefab");
    ASSERT_NE(layout, nullptr);
    Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    TemplateRegistry::Instance().Attach(*node, "PushOffBtn");
    std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("PushOffBtn");
    ASSERT_NE(button, nullptr);
    button->Init(node);
    ASSERT_TRUE(node->ActiveSelf());
    // Stands in for the town's columns: it only counts how often they are asked to be laid out
    // again.
    struct Counter
    {
        int laidAgain = 0;
        void On(Platform::EventSender, const Platform::EventArgsBase&) { ++laidAgain; }
    } counter;
    Platform::EventComponent& events = *Framework::HasEvent();
    events.Subscribe(ResetActivityBtnEventArgs::EventId, &counter, &Counter::On);
    // While the event's window is open the button must stay and must not ask for a new layout.
    Run(1.5f);
    EXPECT_EQ(counter.laidAgain, 0);
    world.now = World::Utc("2024-01-07 23:50:00"); // the row's window ended at 23:46:40
    Run(1.5f);
    EXPECT_FALSE(node->ActiveSelf());
    // Exactly one request, although the wait runs on after the end; a request on each later tick
    // would make the count larger.
    EXPECT_EQ(counter.laidAgain, 1) << "an ended event's button leaves no empty slot in its column";
    // The counter is a local object, so it is taken off the event component before it goes out of
    // scope.
    events.UnsubscribeAll(&counter);
    button->Release();
    Engine().Destroy(node);
}

TEST_F(PushOffPanelsTest, TheTownButtonDrawsEachNewTiersRewardByItsKind)
{
    // Only resource 7 has a picture of its own; for any other id the seam answers that there is
    // none.
    CollectSeams::Current().giftPicture = [](int32_t id) -> std::optional<std::string>
    { return id == 7 ? std::optional<std::string>("gift_7") : std::nullopt; };
    // One tier for each way the button draws a reward: coins with a resource picture, a timed
    // buff, a counted prop and a box.
    model->SetRows({{.Id = 1,
                     .Activity_id = 1,
                     .Level = 1,
                     .Reward = {Cell("1001,50")},
                     .Reward_type = 1,
                     .Item_type = 4,
                     .Active_condition = 3,
                     .Resourceid = 7},
                    {.Id = 2,
                     .Activity_id = 1,
                     .Level = 2,
                     .Reward = {Cell("2002,0,7200")},
                     .Reward_type = 5,
                     .Item_type = 4,
                     .Active_condition = 5},
                    {.Id = 3,
                     .Activity_id = 1,
                     .Level = 3,
                     .Reward = {Cell("3004,2")},
                     .Reward_type = 2,
                     .Item_type = 4,
                     .Active_condition = 8},
                    {.Id = 4,
                     .Activity_id = 1,
                     .Level = 4,
                     .Reward = {Cell("1001,5"), Cell("3004,1")},
                     .Reward_type = 3,
                     .Item_type = 4,
                     .Active_condition = 10,
                     .Resourceid = 7}});
    model->Initial(nullptr);
    Paid(0, 0, 0);
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/PushOffBtn.prefab");
    ASSERT_NE(layout, nullptr);
    Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    auto* prefab =
        dynamic_cast<GameMain::UGUI::PushOffBtnPrefab*>(TemplateRegistry::Instance().Attach(*node, "PushOffBtn"));
    ASSERT_NE(prefab, nullptr);
    std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("PushOffBtn");
    button->Init(node);
    ASSERT_TRUE(node->ActiveSelf());
    const std::string gift7 = "Assets/GameMain/Sprites/Item/gift_7.png";
    // The first tier is drawn when the button is built: coins by their resource picture.
    EXPECT_FALSE(prefab->PushOffGift->Object()->ActiveSelf());
    EXPECT_TRUE(prefab->PushOffGiftItem->Object()->ActiveSelf());
    EXPECT_EQ(prefab->PushOffIcon->Sprite(), gift7);
    EXPECT_EQ(prefab->PushOffNum->Text(), "50");
    // Remembered from the untouched layout, so the shift for a timed buff is measured against it
    // and its return can be checked.
    const float iconX = prefab->PushOffIcon->Object()->LocalPosition().x; // where the layout stands it
    // The events below are given the addresses of these tiers. They stay good because the model's
    // rows are not set again in this test.
    const std::vector<LevelTargetTier>& tiers = model->GetAllRewardsById(1);
    ASSERT_EQ(tiers.size(), 4u);
    Platform::EventComponent& events = *Framework::HasEvent();
    // Without animation the new face is drawn at once, so the checks follow with no frame played
    // between.
    events.FireNow(nullptr, RefreshPushOffGiftEventArgs::Create(&tiers[1], false, 0.0f));
    EXPECT_TRUE(prefab->PushOffLimit->Object()->ActiveSelf()) << "a timed buff";
    // The count in "2002,0,7200" is 0, so the number stays empty and the duration takes its place;
    // the icon moves 4 to the right.
    EXPECT_EQ(prefab->PushOffNum->Text(), "");
    EXPECT_EQ(prefab->PushOffTime->Text(), ViewHelp::GetTimeBySecondToHOrM(7200));
    EXPECT_EQ(prefab->PushOffIcon->Object()->LocalPosition().x, iconX + 4.0f);
    // The next face has to undo what the timed one changed: the time mark is hidden and the icon
    // goes back to its place.
    events.FireNow(nullptr, RefreshPushOffGiftEventArgs::Create(&tiers[2], false, 0.0f));
    EXPECT_FALSE(prefab->PushOffLimit->Object()->ActiveSelf());
    EXPECT_EQ(prefab->PushOffNum->Text(), "X2");
    EXPECT_EQ(prefab->PushOffIcon->Sprite(), UIHelp::GetItemImageUrlById(3004));
    EXPECT_EQ(prefab->PushOffIcon->Object()->LocalPosition().x, iconX);
    // Animated, the new face appears only once the old one has shrunk away.
    events.FireNow(nullptr, RefreshPushOffGiftEventArgs::Create(&tiers[3], true, 0.1f));
    // At 0.2 s the old face must still be there and at 0.7 s the new one, so the swap falls
    // between the shrinking and the growing.
    Play(0.2f);
    EXPECT_FALSE(prefab->PushOffGift->Object()->ActiveSelf());
    Play(0.5f);
    EXPECT_TRUE(prefab->PushOffGift->Object()->ActiveSelf()) << "a gift box shows its picture";
    EXPECT_EQ(prefab->PushOffGift->Sprite(), gift7);
    EXPECT_FALSE(prefab->PushOffGiftItem->Object()->ActiveSelf());
    events.FireNow(nullptr, RefreshPushOffGiftEventArgs::Create(nullptr, false, 0.0f));
    EXPECT_FALSE(node->ActiveSelf()) << "no tier left: the button goes";
    button->Release();
    Engine().Destroy(node);
}

TEST_F(PushOffPanelsTest, TheFlyingGiftWearsThePictureOfTheTierInProgress)
{
    // The same seam as the town button uses, so both draw resource 7 with the same picture.
    CollectSeams::Current().giftPicture = [](int32_t id) -> std::optional<std::string>
    { return id == 7 ? std::optional<std::string>("gift_7") : std::nullopt; };
    const std::string gift7 = "Assets/GameMain/Sprites/Item/gift_7.png";
    struct Case
    {
        const char* reward;
        int type;
        bool box;
        std::string icon; // the face's item picture; the gift box's picture for a box
        float iconX;
        const char* num;
    };
    // The four kinds again, now on the flying gift. Only the coins and the box take the resource
    // picture; the buff and the prop show their item's own, though their rows name resource 7 too.
    for (const Case& c : {Case{.reward = "1001,50", .type = 1, .box = false, .icon = gift7, .iconX = 0, .num = "50"},
                          Case{.reward = "2002,0,7200",
                          .type = 5,
                          .box = false,
                          .icon = UIHelp::GetItemImageUrlById(2002),
                          .iconX = 4,
                          .num = ""},
                          Case{.reward = "3004,2",
                          .type = 2,
                          .box = false,
                          .icon = UIHelp::GetItemImageUrlById(3004),
                          .iconX = 0,
                          .num = "X2"},
                          Case{.reward = "1001,5", .type = 3, .box = true, .icon = gift7, .iconX = 0, .num = ""}})
    {
        SCOPED_TRACE(c.reward);
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = {Cell(c.reward)},
                         .Reward_type = c.type,
                         .Item_type = 4,
                         .Active_condition = 3,
                         .Resourceid = 7},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("1001,20")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 8}});
        model->Initial(nullptr);
        // Four pieces pass the threshold of 3 and stay below 3 + 8 = 11, so only the tier under
        // test is presented.
        Paid(0, 4, 0);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(AnimView(), nullptr);
        Play(1.5f);
        ASSERT_TRUE(Anim()->AwaitingTap()) << "the reached tier's gift is presented";
        GameMain::UGUI::PushOffAnimPanel& v = *AnimView();
        // The box picture and the item face exclude each other: exactly one of them is on.
        EXPECT_EQ(v.Gift->Object()->ActiveSelf(), c.box);
        EXPECT_EQ(v.GiftItem->Object()->ActiveSelf(), !c.box);
        if (c.box)
            EXPECT_EQ(v.Gift->Sprite(), c.icon);
        else
        {
            EXPECT_EQ(v.Icon->Sprite(), c.icon) << "not a bare face";
            EXPECT_EQ(v.Icon->Object()->LocalPosition().x, c.iconX);
            EXPECT_EQ(v.Num->Text(), c.num);
        }
        // Closed without a tap; the next case opens the panel again with its own rows.
        Framework::UGUI().CloseUI(UIName::PushOffAnimPanel);
        Play(0.1f);
    }
}

TEST_F(PushOffPanelsTest, TheCollectedPiecesFlyIntoTheButtonsTargetIcon)
{
    Town();
    Tiers();
    // Two pieces reach no tier, so what flies here is the collected icon and not a gift.
    Paid(0, 2, 0);
    Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, false);
    ASSERT_NE(AnimView(), nullptr);
    Platform::SceneObject* icon = AnimView()->TargetItem->Object();
    const Platform::Vector3 target{250, 800, 0};
    // Without this distance at the start the check below would also pass for an icon that never
    // moved.
    EXPECT_GT(Distance(icon->Position(), target), 100.0f);
    float nearest = 1e9f;
    Play(1.5f,
         [&]
         {
             if (AnimView() != nullptr) nearest = std::min(nearest, Distance(icon->Position(), target));
         });
    EXPECT_LT(nearest, 2.0f);
}

TEST_F(PushOffPanelsTest, TheFlyingPiecesWearTheTargetsIconAndADoublingBurstsOnTheCount)
{
    Town();
    Tiers();
    Paid(0, 2, 0);
    // The count of collected pieces is kept by target type, so the type of activity 1 is looked up
    // first and used again for the icon's name and the cleanup.
    const auto type = static_cast<Constant::LevelTargetType>(model->GeTargetType(1));
    // Seven pieces, already doubled, are put in before the panel opens, as the first count is
    // checked without a frame played.
    ActivityHelper::AddTemp(type, 7);
    ActivityHelper::IsDouble = true;
    Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, false);
    ASSERT_NE(AnimView(), nullptr);
    auto* view = AnimView();
    EXPECT_TRUE(view->TargetItem->Object()->ActiveSelf());
    EXPECT_EQ(view->TargetItem->Sprite(),
              fmt::format("Assets/GameMain/MatchRuntime/Sprites/{0}.png", Constant::GetTargetImg(type)));
    // Whole-number division: 7 / 2 = 3. The badge later shows the full 7, so the odd piece is not
    // lost.
    EXPECT_EQ(view->TargetNum->Text(), "X3") << "half of seven while doubled";
    // Stops about 0.05 s before the burst is due at 0.5 + 8/9, roughly 1.39 s; the next 0.1 s
    // steps across it. The two checks pin the moment from both sides.
    Play(0.5f + 8.0f / 9.0f - 0.05f);
    EXPECT_EQ(Bursts().size(), 0u);
    Play(0.1f);
    ASSERT_EQ(Bursts().size(), 1u) << "the badge bursts on the count";
    ExpectEffectFits(*Bursts().front(), DrawnSize(*view->TargetNum->Object()));
    // At the burst the halved number gives way to the full one on the other label.
    EXPECT_EQ(view->DoubleNum->Text(), "X7");
    EXPECT_EQ(view->TargetNum->Text(), "");
    // The first burst must be gone by now: Bursts lists only living effects, so the single one
    // found is that of the landing.
    Play(52.0f / 45.0f - 8.0f / 9.0f + 0.65f);
    ASSERT_EQ(Bursts().size(), 1u) << "and again where the pieces land";
    // Round the town button's target icon, which the flown icon stands for at its size there.
    ExpectEffectFits(*Bursts().front(), DrawnSize(*view->TargetItem->Object()));
    // Both values are shared through ActivityHelper and not held by this fixture, so they are put
    // back for the tests that follow.
    ActivityHelper::IsDouble = false;
    ActivityHelper::RemoveTemp(type);
}

TEST_F(PushOffPanelsTest, ABoxsRewardsLandOnTheSlotsOfTheLayoutForTheirCount)
{
    // For each of these counts the panel's layout has its own set of slots, which are looked up by
    // name below.
    for (size_t count : {2u, 4u, 7u})
    {
        SCOPED_TRACE(count);
        std::vector<SingleArrayItemInfoRef> rewards;
        for (size_t i = 0; i < count; ++i)
            rewards.push_back(Cell(fmt::format("{0},1", 3001 + i).c_str()));
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = rewards,
                         .Reward_type = 3,
                         .Item_type = 4,
                         .Active_condition = 3,
                         .Resourceid = 7},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("1001,5")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 5}});
        model->Initial(nullptr);
        Paid(0, 3, 0);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(AnimView(), nullptr);
        // Long enough for the rewards of the fullest box to have come out, as AwaitingTap confirms
        // before the places are compared.
        Play(4.5f);
        ASSERT_TRUE(Anim()->AwaitingTap());
        for (size_t i = 0; i < count; ++i)
        {
            Platform::SceneObject* item = Anim()->RewardItem(i);
            // The name is the count followed by the slot's number from 1: the first of four is
            // _pos41, the last of seven _pos77.
            Platform::SceneObject* slot = AnimView()->UIObj->FindDeep(fmt::format("_pos{0}{1}", count, i + 1));
            ASSERT_NE(item, nullptr);
            ASSERT_NE(slot, nullptr);
            EXPECT_LT(Distance(item->Position(), slot->Position()), 0.01f) << "reward " << i;
        }
        Framework::UGUI().CloseUI(UIName::PushOffAnimPanel);
        Settle();
    }
}

TEST_F(PushOffPanelsTest, AGiftBoxWearsTheSkinOfItsResourceOrTheDefaultOne)
{
    // skin is what the seam answers for the box's resource, and worn is the skin that must end up
    // on the skeletons. A name the skeleton does not have and a missing answer both fall back to
    // "default".
    struct Case
    {
        std::optional<std::string> skin;
        std::string worn;
    };
    for (const Case& c :
         {Case{.skin = "giftbox_4", .worn = "giftbox_4"}, Case{.skin = "no_such_skin", .worn = "default"},
          Case{.skin = std::nullopt, .worn = "default"}, Case{.skin = "", .worn = "default"}})
    {
        SCOPED_TRACE(c.skin.value_or("(no row)"));
        // The seam is replaced before the panel opens in each case, since the box takes its skin
        // from the answer for resource 7, the Resourceid of the reached tier.
        CollectSeams::Current().boxSkin = [&c](int32_t id) -> std::optional<std::string>
        { return id == 7 ? c.skin : std::nullopt; };
        model->SetRows({{.Id = 1,
                         .Activity_id = 1,
                         .Level = 1,
                         .Reward = {Cell("1001,5"), Cell("3004,1")},
                         .Reward_type = 3,
                         .Item_type = 4,
                         .Active_condition = 3,
                         .Resourceid = 7},
                        {.Id = 2,
                         .Activity_id = 1,
                         .Level = 2,
                         .Reward = {Cell("1001,5")},
                         .Reward_type = 1,
                         .Item_type = 4,
                         .Active_condition = 5}});
        model->Initial(nullptr);
        Paid(0, 3, 0);
        Open(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, true);
        ASSERT_NE(AnimView(), nullptr);
        // Only long enough for the Box stage to begin; the skin has to be on from there, without a
        // tap.
        Play(0.6f);
        ASSERT_EQ(Anim()->CurrentStage(), Stage::Box);
        EXPECT_EQ(Anim()->BoxSkin(), c.worn);
        // The box is drawn by two skeletons, and both must wear the same skin or its parts would
        // not match.
        std::vector<Platform::SkeletonAnimation*> skeletons;
        AnimView()->AnimPos->Object()->GetComponentsInChildren(skeletons);
        ASSERT_EQ(skeletons.size(), 2u);
        for (Platform::SkeletonAnimation* s : skeletons)
            EXPECT_EQ(s->Skin(), c.worn);
        Framework::UGUI().CloseUI(UIName::PushOffAnimPanel);
        Settle();
    }
}
} // namespace
} // namespace Orvik::Test
