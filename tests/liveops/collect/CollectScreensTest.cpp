// The wheel and chest screens over the headless interface, on the frame clock: the manifest's
// states played in order, the result and the next chest gated on their end.

#include "../../ui/UIFixture.h"
#include "CollectFixture.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/collect/CollectInstall.h"
#include "liveops/collect/CollectPanels.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/collect/wheel/TurnPlatePanelPresenter.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "player/PlayerSeams.h"
#include "player/PurchaseEvents.h"
#include "ui/ViewHelp.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Test
{
namespace
{
// A cell is written "id,amount" or "id,0,seconds": "1001,50" is 50 coins, "3004,2" is two of item
// 3004, and "2001,0,1800" is half an hour of 2001.
SingleArrayItemInfoRef Cell(const char* text)
{
    return SingleArrayItemInfoRef(std::string_view(text));
}

// The screen tests already derive from UIFixture, so the live-ops world is held as a member
// instead of a second base. The using lines make the protected members of CollectFixture public,
// which lets a test write world.now or world.spins.
struct World : CollectFixture
{
    // testing::Test leaves TestBody pure virtual, so a plain object of this type needs a body even
    // though nothing runs it.
    void TestBody() override {}
    using CollectFixture::chestAnswer;
    using CollectFixture::chests;
    using CollectFixture::chestsWaiting;
    using CollectFixture::grants;
    using CollectFixture::itemTypes;
    using CollectFixture::now;
    using CollectFixture::player;
    using CollectFixture::SetUp;
    using CollectFixture::shop;
    using CollectFixture::spins;
    using CollectFixture::TearDown;
};

// Joins the interface fixture and the live-ops world. Start-up goes from the interface to the
// world to the models and panels, since the models are installed into a registry whose rows and
// hooks the world supplies; tear-down runs the other way.
class CollectScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        world.SetUp();
        Collect::InstallCollectModels();
        RegisterCollectPanels();
    }
    void TearDown() override
    {
        // The models are dropped while the world's hooks still exist, and the interface goes last.
        ActivityMgr::DestroyInstance();
        world.TearDown();
        UIFixture::TearDown();
    }
    // One frame of the framework (asset loads, timers) and of the engine (tweens, skeletons,
    // animators).
    void Frame()
    {
        Pump();
        Engine().RunFrames(1);
        EngineFrames(1);
    }
    // Advances in steps of 1/60 s, so Run(0.5f) is about 30 frames, and calls each after every
    // frame so that a test can sample a moving value. Only frame time moves: world.now stays where
    // it is, and a test that needs the wall clock to advance sets it by hand.
    void Run(float seconds, const std::function<void()>& each = {})
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            Frame();
            if (each) each();
        }
    }
    World world;
};

// The actions of one analytics event, with the named property of each (-99 when absent).
std::vector<std::pair<std::string, int>> Actions(const LocalAnalyticsSdk& sdk, const char* event, const char* prop)
{
    std::vector<std::pair<std::string, int>> seen;
    // Keeps the events in the order they were sent, so a test can compare a whole session with one
    // list. An event without an action gives an empty string, and -99 marks a property that the
    // event did not carry.
    for (const LocalAnalyticsSdk::Sent& e : sdk.events)
        if (e.eventName == event)
            seen.push_back({e.properties.value("g_action", std::string()), e.properties.value(prop, -99)});
    return seen;
}

// ---------------------------------------------------------------- the chest panel

class ChestPanelTest : public CollectScreensTest
{
protected:
    // Builds a chain of count chests, stores index as the number already taken, and opens the
    // panel on it. paidOrder names the one chest that costs money, and 0 leaves them all free
    // because orders start at 1. For example Chain(5, 0, 2) shows chest 1 free and next, chest 2
    // at "$1.99", and chest 3 free and locked.
    void Chain(int count, int index, int paidOrder = 0, int layout = 0)
    {
        CollectChestArt art;
        art.layout = layout;
        art.chests[0] = "chest_a", art.chests[1] = "chest_b", art.chests[2] = "chest_c";
        art.slogan = "Event_Notice_0003_1";
        art.title = "title_a", art.background = "bg_a";
        // The id is ignored, so any activity gets this art. The art is captured by value because
        // the hook outlives this function.
        CollectSeams::Current().chestArt = [art](int32_t) { return std::optional<CollectChestArt>(art); };
        world.shop[141] = CollectShopProduct{.id = 141,
                                             .shopId = 141,
                                             .claimItems = {Cell("1001,500")},
                                             .googleplayid = "g141",
                                             .appstoreid = "a141",
                                             .priceText = "$1.99"};
        box = ActivityMgr::Instance().GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox);
        ASSERT_NE(box, nullptr);
        std::vector<TreasureChest> rows;
        // Only the paid chest points at product 141. firstContent replaces the content of the
        // first chest alone; the others hold a single cell of 50 coins.
        for (int order = 1; order <= count; ++order)
            rows.push_back({order, order, order == paidOrder ? 1 : 0, order == paidOrder ? 141 : 0, 3,
                            order == 1 && !firstContent.empty()
                                ? firstContent
                                : std::vector<SingleArrayItemInfoRef>{Cell("1001,50")}});
        // The rows go in before Initial, and the saved progress is written before the panel opens,
        // so that the panel's first drawing already has both.
        box->SetRows(rows);
        box->Initial(nullptr);
        UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
            3, Communication::EndlessTreasureDataRef{index});
        Open(UIName::ContinuousBoxesPanel);
        panel = Framework::UGUI().GetUIPresenter<ContinuousBoxesPanelPresenter>(UIName::ContinuousBoxesPanel);
        ASSERT_NE(panel, nullptr);
    }
    // The lock's animations while it shows, each once in the order they played.
    std::vector<std::string> WatchLock(int place, float seconds)
    {
        // Samples the lock once a frame. Frames in which the lock is hidden, has no track or
        // stands at time scale 0 are skipped, so the frozen first pose does not count as played. A
        // name is added only when it differs from the last one, which turns a looped "shake"
        // followed by "open" into two entries.
        std::vector<std::string> seen;
        Run(seconds,
            [&]
            {
                Platform::SkeletonAnimation* s = panel->LockSkeleton(place);
                if (s == nullptr || !panel->LockShown(place)) return;
                const Platform::TrackEntry* e = s->GetCurrent(0);
                if (e == nullptr || e->TimeScale() == 0.0f) return; // standing still
                if (seen.empty() || seen.back() != e->AnimationName()) seen.push_back(e->AnimationName());
            });
        return seen;
    }
    GameMain::UGUI::ContinuousBoxesPanel* View()
    {
        // The cast gives null if the presenter holds a view of another type; the callers
        // dereference the result at once, so the panel has to be open.
        return dynamic_cast<GameMain::UGUI::ContinuousBoxesPanel*>(panel->BaseView);
    }
    static std::string Picture(const char* name)
    {
        return std::string("Assets/GameMain/UI/UguiSprite/ContinuousBoxes/") + name + ".png";
    }
    ContinuousBoxModel* box = nullptr;
    ContinuousBoxesPanelPresenter* panel = nullptr;
    std::vector<SingleArrayItemInfoRef> firstContent; // the first chest's cells when set
};

TEST_F(ChestPanelTest, EachRewardOfAChestHasACellOfItsOwnAndTheActivitysPicturesShow)
{
    // One cell of each form: coins, a counted item, and two timed goods, one of half an hour and
    // one of two hours.
    firstContent = {Cell("1001,50"), Cell("3004,2"), Cell("2001,0,1800"), Cell("2002,0,7200")};
    Chain(5, 0);
    auto& v = *View();
    const auto& cells = v.Chest0GiftList->Object()->Children();
    ASSERT_EQ(cells.size(), 4u);
    // What one cell should show. Coins use the gold label, counted items the "X2" label and timed
    // goods the time label; the other labels stay empty. Of the two timed cells only the one of
    // 7200 s wears the badge, the one of 1800 s does not.
    struct Want
    {
        std::string icon, num, gold, time;
        bool badge;
    };
    const Want want[] = {
        {.icon = "Assets/GameMain/Sprites/Item/Gold.png", .num = "", .gold = "50", .time = "", .badge = false},
        {.icon = UIHelp::GetItemImageUrlById(3004), .num = "X2", .gold = "", .time = "", .badge = false},
        {.icon = UIHelp::GetItemImageUrlById(2001),
         .num = "",
         .gold = "",
         .time = ViewHelp::GetTimeBySecondToHOrM(1800),
         .badge = false},
        {.icon = UIHelp::GetItemImageUrlById(2002),
         .num = "",
         .gold = "",
         .time = ViewHelp::GetTimeBySecondToHOrM(7200),
         .badge = true}};
    // The list was asserted to hold four cells, so indexing cells and want together stays in
    // range.
    for (size_t k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        auto* cell = cells[k]->GetComponent<GameMain::UGUI::EndLessTreasureGiftItemPrefab>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Icon->Sprite(), want[k].icon);
        EXPECT_EQ(cell->Num->Text(), want[k].num);
        EXPECT_EQ(cell->GoldNum->Text(), want[k].gold);
        EXPECT_EQ(cell->TimeNum->Text(), want[k].time);
        EXPECT_EQ(cell->Time->Object()->ActiveSelf(), want[k].badge);
    }
    EXPECT_GT(std::abs(cells[0]->Position().x - cells[1]->Position().x), 50.0f) << "side by side";
    EXPECT_EQ(v.Chest1GiftList->Object()->Children().size(), 1u);
    EXPECT_EQ(v.Bg->Sprite(), Picture("bg_a"));
    EXPECT_EQ(v.Title->Sprite(), Picture("title_a"));
    EXPECT_TRUE(v.Bg->Object()->ActiveSelf());
    EXPECT_EQ(v.Bg->Object()->LocalPosition().y, 384.0f);
    EXPECT_EQ(v.Title->Object()->LocalPosition().x, -2.0f);
    // Taking the chest moves the column up: each row is filled afresh, with no stale cells left behind.
    Run(0.8f);
    // The first chest had four cells and the second has one. Once the column has moved up, the top
    // row must hold exactly one cell, which fails if the old cells are kept or the new one is
    // appended to them.
    panel->ChestClick(0);
    Run(2.5f);
    Settle();
    EXPECT_EQ(v.Chest0GiftList->Object()->Children().size(), 1u);
}

// A padlock hangs beside its button, clear of the price; the close stands apart from the title
// pill; a paid chest nothing can buy here reads so (grey, no tap) as it waits and as it unlocks.
TEST_F(ChestPanelTest, APaidChestNotSoldHereIsGreyAndItsLockAndCloseKeepClear)
{
    // The hook is set before the panel opens, because the panel decides on the grey button while
    // it fills its rows. It lives outside the world fixture, so the test puts it back to null at
    // its end.
    GetPlayerSeams().sellsHere = [] { return false; };
    Chain(5, 0, 2);
    Run(1.0f);
    auto& v = *View();
    // World corners make rectangles under different parents comparable. Corner 0 is used for the
    // left edge and corner 2 for the right edge.
    const auto corners = [](Platform::Component* c)
    { return c->Object()->GetComponent<Platform::RectTransform>()->WorldCorners(); };
    const auto lock = corners(v.Chest1Lock);
    const auto price = corners(v.Chest1Price);
    EXPECT_LE(lock[2].x, price[0].x) << "the padlock runs into the price";
    // The pill's rim and shadow are drawn past its rectangle: the close keeps a gap beyond it.
    EXPECT_GE(corners(v.CloseBtn)[0].x, corners(v.Title)[2].x + 12.0f) << "the close runs into the title pill";
    // The card's rim is drawn inside its rectangle: a row's button keeps a margin clear of it.
    const float scale = (corners(v.Chest1)[2].x - corners(v.Chest1)[0].x) /
                        v.Chest1->Object()->GetComponent<Platform::RectTransform>()->Size().x;
    // The gap is measured in world units, so it is divided by the card's world width over its own
    // width. That expresses the margin of 24 in the layout's units, whatever the canvas scale is.
    EXPECT_GE((corners(v.Chest1)[2].x - corners(v.Chest1BuyBtn)[2].x) / scale, 24.0f)
        << "the button runs into the card's rim";
    EXPECT_EQ(v.Chest1Price->Text(), "$1.99");
    EXPECT_FALSE(v.Chest1BuyBtn->Interactable());
    const auto grey = [](Platform::Button* b)
    { return b->Object()->GetComponent<Platform::SpriteRenderer>()->Sprite().find("grey_btn") != std::string::npos; };
    EXPECT_TRUE(grey(v.Chest1BuyBtn));
    // The chest before it taken, the column slides and its lock breaks: wherever the paid chest
    // stands, its button stays grey and idle.
    panel->ChestClick(0);
    Run(2.5f);
    Settle();
    int paid = 0;
    Platform::Button* buttons[] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    Platform::TextLabel* prices[] = {v.Chest0Price, v.Chest1Price, v.Chest2Price, v.Chest3Price};
    for (int p = 0; p < 4; ++p)
    {
        // The rows are found by their price, since the slide may have moved the paid chest to
        // another place. A hidden row is skipped because its label can still hold a price that
        // nobody sees.
        if (prices[p]->Text() != "$1.99" || !buttons[p]->Object()->ActiveInHierarchy()) continue;
        ++paid;
        EXPECT_TRUE(grey(buttons[p])) << p;
        EXPECT_FALSE(buttons[p]->Interactable()) << p;
    }
    // Guards the loop: without it the test would pass if no row showed the price at all.
    EXPECT_EQ(paid, 1);
    GetPlayerSeams().sellsHere = nullptr;
}

// A chain whose next chest is paid and not sold here never moves on: the line under the timer
// says why and its locked chests fade back into their rows. A store, or a free next chest, keeps
// the slogan and the locked chests' grey buttons whole.
TEST_F(ChestPanelTest, AChainStalledOnAChestNotSoldHereSaysWhyAndItsLockedChestsFade)
{
    // The chain stalls only when both conditions meet: nothing is sold here and the paid chest is
    // the next one. The second case changes the store and the third moves the paid chest to place
    // 2, so each switches off one condition.
    struct Case
    {
        bool sold;
        int paidOrder;
        bool stalled;
    };
    for (const Case c : {Case{false, 1, true}, Case{true, 1, false}, Case{false, 2, false}})
    {
        SCOPED_TRACE(testing::Message() << "sold " << c.sold << ", paid chest " << c.paidOrder);
        GetPlayerSeams().sellsHere = [sold = c.sold] { return sold; };
        Chain(5, 0, c.paidOrder);
        Run(1.0f);
        auto& v = *View();
        EXPECT_EQ(panel->Stalled(), c.stalled);
        EXPECT_EQ(v.Des->Text(), HudPanels::Localized(c.stalled ? "Event_Notice_0003_10" : "Event_Notice_0003_1"));
        const auto alpha = [](Platform::Button* b)
        { return b->Object()->GetComponent<Platform::SpriteRenderer>()->GetColor().a; };
        EXPECT_EQ(alpha(v.Chest0BuyBtn), 1.0f) << "the next chest";
        EXPECT_EQ(v.Chest0Price->GetColor().a, 1.0f);
        for (auto [button, price] :
             {std::pair{v.Chest1BuyBtn, v.Chest1Price}, std::pair{v.Chest2BuyBtn, v.Chest2Price}})
        {
            // Comparing the two booleans checks both directions: a locked chest must be faded when
            // the chain is stalled and fully opaque when it is not.
            EXPECT_EQ(alpha(button) < 1.0f, c.stalled) << "a locked chest";
            EXPECT_EQ(price->GetColor().a < 1.0f, c.stalled);
        }
        // Closing and settling lets the next Chain open a new panel, which then reads the changed
        // store hook and rows.
        Framework::UGUI().CloseUI(UIName::ContinuousBoxesPanel);
        Settle();
    }
    GetPlayerSeams().sellsHere = nullptr;
}

TEST_F(ChestPanelTest, ALockStandsStillUntilTheChestBeforeItIsTaken)
{
    Chain(5, 0);
    Run(1.0f);
    // The lock already has "shake" on its track but holds it at time 0 with time scale 0. Both are
    // checked after a second of frames, so a lock that had crept forward would be caught.
    for (int place : {1, 2})
    {
        SCOPED_TRACE(place);
        ASSERT_TRUE(panel->LockShown(place));
        const Platform::TrackEntry* e = panel->LockSkeleton(place)->GetCurrent(0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->AnimationName(), "shake");
        EXPECT_EQ(e->TimeScale(), 0.0f);
        EXPECT_EQ(e->TrackTime(), 0.0f);
    }
    // Chest 0 is the next to take and therefore has no lock.
    EXPECT_FALSE(panel->LockShown(0));
}

// White on the grey's gloss hardly reads: a locked chest's caption is dark until its lock breaks.
TEST_F(ChestPanelTest, ALockedChestsCaptionIsDarkOnItsGreyAndTurnsWhiteAsItOpens)
{
    Chain(5, 0);
    Run(1.0f);
    auto& v = *View();
    // The caption is judged by its red channel alone: white has 1, a dark caption less than half.
    const auto dark = [](Platform::TextLabel* t) { return t->GetColor().r < 0.5f; };
    EXPECT_FALSE(dark(v.Chest0Price)) << "the open chest's caption";
    EXPECT_TRUE(dark(v.Chest1Price)) << "a locked chest's caption";
    panel->ChestClick(0);
    Run(2.5f);
    Settle();
    // After the slide it is the state of a row that counts and not which object it is, so all four
    // rows are checked against one rule: a visible caption is dark exactly when its own lock
    // shows.
    Platform::TextLabel* prices[] = {v.Chest0Price, v.Chest1Price, v.Chest2Price, v.Chest3Price};
    for (int p = 0; p < 4; ++p)
        if (prices[p]->Object()->ActiveInHierarchy()) EXPECT_EQ(dark(prices[p]), panel->LockShown(p)) << p;
}

TEST_F(ChestPanelTest, TakingAChestBreaksTheNextLockAndSlidesTheColumnBeforeTheNextTap)
{
    Chain(5, 0);
    Run(0.8f);
    panel->ChestClick(0);
    // The fixture answers a chest request at once, so the model has moved on before a single frame
    // runs; only the animation takes time.
    EXPECT_EQ(box->CurrentIndex(), 1);
    EXPECT_FALSE(panel->CanClick());
    // Place 1 holds the chest that comes next. Its lock has to shake first and then open, and both
    // have to end within these 1.9 s.
    EXPECT_EQ(WatchLock(1, 1.9f), (std::vector<std::string>{"shake", "open"}));
    EXPECT_FALSE(panel->LockShown(1)) << "the lock hides when \"open\" ends";
    EXPECT_FALSE(panel->CanClick()) << "the column is still sliding";
    // 1.9 + 0.2 = 2.1 s after the tap the slide is over. Taps are refused until then because the
    // places of the rows are still changing.
    Run(0.2f);
    ASSERT_TRUE(panel->CanClick());
    // The column moved up: the next chest is at the top, open.
    panel->ChestClick(0);
    // The tap is on place 0 again, yet the index goes from 1 to 2: places count rows on the
    // screen, while the index counts chests of the chain.
    EXPECT_EQ(box->CurrentIndex(), 2);
}

TEST_F(ChestPanelTest, AFreeChestTheServerRefusesStaysShutAndCanBeTappedAgain)
{
    Chain(5, 0);
    Run(0.8f);
    // An empty answer makes the fixture hold the request, so the panel can be examined between the
    // tap and the reply.
    world.chestAnswer.reset();
    panel->ChestClick(0);
    panel->ChestClick(0); // a second tap while the first waits
    ASSERT_EQ(world.chestsWaiting.size(), 1u);
    EXPECT_FALSE(panel->CanClick());
    EXPECT_EQ(box->CurrentIndex(), 0);
    // A refusal must leave no trace: the index stays, nothing is granted and the panel takes taps
    // again. Both the grant and the step forward therefore have to wait for a successful answer.
    world.chestsWaiting[0].fail(110);
    Run(0.5f);
    EXPECT_TRUE(panel->CanClick());
    EXPECT_EQ(box->CurrentIndex(), 0);
    EXPECT_TRUE(world.grants.empty());
    EXPECT_FALSE(panel->LockShown(0));
    // taken on the next try
    panel->ChestClick(0);
    ASSERT_EQ(world.chestsWaiting.size(), 2u);
    world.chestsWaiting[1].succeed();
    EXPECT_EQ(box->CurrentIndex(), 1);
    // One grant from two requests: the refused one paid nothing and the repeated one paid the
    // chest's single cell once.
    EXPECT_EQ(world.grants.size(), 1u);
    EXPECT_FALSE(panel->CanClick()); // the column slides
}

TEST_F(ChestPanelTest, ChestsMovingUpCrossFadeToThePictureOfTheirNewPlaceAndTheFourthGrowsIn)
{
    // Five chests are needed here: three rows show, and the fourth row waits to enter from below
    // when the column slides. With fewer than four nothing slides.
    Chain(5, 0);
    auto& v = *View();
    EXPECT_EQ(v.Chest0Cur->Sprite(), Picture("chest_a"));
    EXPECT_EQ(v.Chest1Cur->Sprite(), Picture("chest_b"));
    EXPECT_EQ(v.Chest2Cur->Sprite(), Picture("chest_c"));
    EXPECT_EQ(v.Chest1Front->Sprite(), Picture("chest_a")) << "the picture of the place above waits behind";
    EXPECT_FALSE(v.Chest1Front->Object()->ActiveSelf());
    EXPECT_FALSE(v.Chest3->Object()->ActiveSelf()) << "the fourth row waits hidden";
    EXPECT_TRUE(v.TitleText1->Object()->ActiveSelf());
    EXPECT_FALSE(v.TitleText2->Object()->ActiveSelf());
    Run(0.8f);
    panel->ChestClick(0);
    Run(1.0f); // halfway through the fade
    EXPECT_TRUE(v.Chest1Front->Object()->ActiveSelf());
    // The bounds are wide on purpose: at 1.0 s the front picture only has to be partly
    // transparent, which tells a fade from a sudden switch.
    const float a = v.Chest1Front->GetColor().a;
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 0.8f);
    EXPECT_TRUE(v.Chest3->Object()->ActiveSelf());
    EXPECT_NEAR(v.Chest3->Object()->LocalScale().x, 0.0f, 0.001f) << "it grows in only as it arrives";
    Run(0.45f); // 1.45 s: the fade is over
    // When the fade ends, the picture of the place above becomes the row's current picture and the
    // front one is switched off again. Row 3, which enters at the third place, shows chest_c.
    EXPECT_EQ(v.Chest1Cur->Sprite(), Picture("chest_a"));
    EXPECT_EQ(v.Chest3Cur->Sprite(), Picture("chest_c"));
    EXPECT_FALSE(v.Chest1Front->Object()->ActiveSelf());
    Run(0.4f); // 1.85 s
    EXPECT_GT(v.Chest3->Object()->LocalScale().x, 0.9f);
    // 1.0 + 0.45 + 0.4 + 0.3 = 2.15 s after the tap, past the end of the slide.
    Run(0.3f);
    ASSERT_TRUE(panel->CanClick());
    EXPECT_EQ(v.Chest0Cur->Sprite(), Picture("chest_a")) << "each place keeps its own picture";
}

// The subscription below takes a plain function, which cannot capture the test, so the handler
// writes to a global. The test clears it first, since it would otherwise keep what an earlier run
// stored.
std::vector<std::vector<int32_t>> g_propsBought;
void OnPropsBought(Platform::EventSender, const Platform::EventArgsBase& e)
{
    g_propsBought.push_back(static_cast<const PropBuySucceseEventArgs&>(e).GoodsIds);
}

TEST_F(ChestPanelTest, APurchaseResultIsShownOneSecondAfterItArrivesAndAnotherProductsIsIgnored)
{
    g_propsBought.clear();
    Framework::HasEvent()->Subscribe(PropBuySucceseEventArgs::EventId, &OnPropsBought);
    Chain(3, 0, 1, 1);
    // Replaced after the panel has opened, so the purchase must read the product when it is paid
    // out. The goods mix coins and an item that the in-level list leaves out with two that it
    // names, in an order that shows whether the list was sorted.
    world.shop[141].claimItems = {Cell("3006,1"), Cell("1001,500"), Cell("3004,2"), Cell("3008,1")};
    auto& v = *View();
    EXPECT_TRUE(v.TitleText2->Object()->ActiveSelf()) << "the second layout's title";
    EXPECT_FALSE(v.TitleText1->Object()->ActiveSelf());
    Run(0.8f);
    // BuyOver acts only on a purchase that is pending, so one is begun for the first chest before
    // any result is reported.
    ASSERT_TRUE(box->BeginPurchase(box->GetContinuousBoxesData().second.front()));
    v.LoadingPanel->Object()->SetActive(true);
    // Product 142 does not match the pending 141, so the purchase must stay open and its own
    // result can still arrive.
    panel->BuyOver(142, 0);
    EXPECT_TRUE(box->PendingPurchase()) << "another product's result";
    panel->BuyOver(141, 0);
    EXPECT_EQ(box->CurrentIndex(), 1) << "taken at once";
    // 0.9 s after the result the loading cover is still up, and at 1.05 s it is gone. The tick is
    // looked for at 1.35 s, once it has had time to appear. The model does not wait for any of
    // this.
    Run(0.9f);
    EXPECT_TRUE(v.LoadingPanel->Object()->ActiveSelf());
    EXPECT_FALSE(v.Chest0Have->Object()->ActiveSelf());
    Run(0.15f);
    EXPECT_FALSE(v.LoadingPanel->Object()->ActiveSelf());
    Run(0.3f);
    EXPECT_TRUE(v.Chest0Have->Object()->ActiveSelf()) << "ticked after the second's wait";
    EXPECT_EQ(box->CurrentIndex(), 1);
    EXPECT_EQ(g_propsBought, (std::vector<std::vector<int32_t>>{{3006, 3004}})) << "the in-level props, in order";
    // The event hub is shared, so the handler is taken off before the next test fires the same
    // event.
    Framework::HasEvent()->Unsubscribe(PropBuySucceseEventArgs::EventId, &OnPropsBought);
}

TEST_F(ChestPanelTest, ThePanelReportsItsOpeningTakesPurchasesAndClose)
{
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    // Analytics takes ownership of the sink, so a raw pointer is kept for reading what was sent.
    // It is valid only until ResetForTests, which is why the comparisons come before that call.
    LocalAnalyticsSdk* sent = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    Chain(3, 0, 2);
    Run(0.8f);
    panel->ChestClick(0);
    Run(2.0f);
    ASSERT_TRUE(box->BeginPurchase(box->GetContinuousBoxesData().second[1]));
    // Result 2 ends the purchase without a chest: it is reported as "buyFail" and opens a message
    // box, which is closed here so that the panel is on top again.
    panel->BuyOver(141, 2);
    Run(1.1f);
    Settle();
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::CommonPopWindow)) << "the cancelled purchase's message box";
    Framework::UGUI().CloseUI(UIName::CommonPopWindow);
    Settle();
    // The failed result used up the pending purchase, so a second one has to be begun before the
    // success can be accepted.
    ASSERT_TRUE(box->BeginPurchase(box->GetContinuousBoxesData().second[1]));
    panel->BuyOver(141, 0);
    Run(1.5f);
    Framework::UGUI().CloseUI(UIName::ContinuousBoxesPanel);
    Settle();
    // The free chest has id 1 and the paid one id 2, which appears twice, first failed and then
    // bought. Opening and closing concern no chest, hence -99.
    EXPECT_EQ(Actions(*sent, "g_event_EndlessTreasure", "g_chestID"),
              (std::vector<std::pair<std::string, int>>{
                  {"enterMain", -99}, {"clickProductFree", 1}, {"buyFail", 2}, {"buySuccess", 2}, {"closeMain", -99}}));
    EXPECT_EQ(Actions(*sent, "g_event_EndlessTreasure", "g_skin_type").front().second, 3);
    Analytics::ResetForTests();
}

TEST_F(ChestPanelTest, ATakenChestsContentPopsUpAtTheSloganRisesAndGoes)
{
    Chain(3, 0);
    Run(0.8f);
    Platform::SceneObject* des = View()->Des->Object();
    // Flying cells are found by name under the slogan's parent. An object whose destruction has
    // been requested can still be listed among the children, so it is left out.
    const auto gifts = [&]
    {
        std::vector<Platform::SceneObject*> found;
        for (Platform::SceneObject* c : des->Parent()->Children())
            if (c->Name() == "FlyGift" && !c->IsDestroyRequested()) found.push_back(c);
        return found;
    };
    panel->ChestClick(0);
    // Measured from the tap: nothing at 0.3 s, one cell at 0.5 s, still rising at 1.0 s and gone
    // at 1.8 s.
    Run(0.3f);
    EXPECT_TRUE(gifts().empty()) << "the content comes out once the tick is in";
    Run(0.2f);
    ASSERT_EQ(gifts().size(), 1u);
    Platform::SceneObject* gift = gifts().front();
    EXPECT_NEAR(gift->LocalPosition().x, des->LocalPosition().x, 0.01f) << "one cell: no side offset";
    EXPECT_EQ(des->Parent()->Children().front(), gift) << "behind the rest";
    // The id is kept instead of the pointer because the cell destroys itself at some point.
    // Resolving the id again gives null for a dead object, where the old pointer would dangle.
    const Platform::SceneObjectId giftId = gift->Id();
    Run(0.5f);
    gift = Engine().Resolve(giftId);
    ASSERT_NE(gift, nullptr) << "still rising";
    EXPECT_GT(gift->LocalPosition().y, des->LocalPosition().y + 50.0f) << "it rises";
    Run(0.8f);
    EXPECT_TRUE(gifts().empty());
    // Bursts where the tick landed, at the next lock and behind the gift, until the next tap.
    Platform::SceneObject* atTick = View()->Chest0->Object()->Find("Effect_shouji_common");
    ASSERT_NE(atTick, nullptr);
    const auto& buyChildren = View()->Chest1BuyBtn->Object()->Children();
    // The size is asserted first because the burst at the lock is read by its position, the third
    // child of the button.
    ASSERT_GT(buyChildren.size(), 2u);
    EXPECT_EQ(buyChildren[2]->Name(), "Effect_shouji_common");
    Platform::SceneObject* atLock = buyChildren[2];
    // Each round what it marks: the tick, the lock, the content cell.
    ExpectEffectFits(*atTick->GetComponent<Platform::ParticleSystem>(), DrawnSize(*View()->Chest0Have->Object()));
    ExpectEffectFits(*atLock->GetComponent<Platform::ParticleSystem>(), DrawnSize(*View()->Chest1Lock->Object()));
    Platform::SceneObject* atGift = des->Parent()->Find("Effect_shouji_common");
    ASSERT_NE(atGift, nullptr);
    ExpectEffectFits(*atGift->GetComponent<Platform::ParticleSystem>(), {80.0f, 80.0f}); // the cell's icon
    Run(1.0f);
    // With three chests the column does not slide, so the next chest is tapped at place 1. That
    // tap must clear the bursts of the one before it.
    panel->ChestClick(1);
    EXPECT_TRUE(atTick->IsDestroyRequested());
    EXPECT_TRUE(atLock->IsDestroyRequested());
}

TEST_F(ChestPanelTest, TheTownButtonWearsTheFaceOfItsActivitysLayout)
{
    for (int layoutNo : {0, 1, -1})
    {
        SCOPED_TRACE(layoutNo);
        Chain(3, 0, 0, layoutNo);
        // Chain installs an art hook of its own, so the empty one has to come after it.
        if (layoutNo < 0) CollectSeams::Current().chestArt = [](int32_t) { return std::optional<CollectChestArt>(); };
        const UILayout* layout =
            UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/ContinuousBoxesBtn.prefab");
        ASSERT_NE(layout, nullptr);
        // The button is put together as the town does it: build the node from its layout, attach
        // the view, create the logic by name, and only then Init it with the node.
        Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        auto* prefab = dynamic_cast<GameMain::UGUI::ContinuousBoxesBtnPrefab*>(
            TemplateRegistry::Instance().Attach(*node, "ContinuousBoxesBtn"));
        ASSERT_NE(prefab, nullptr);
        std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("ContinuousBoxesBtn");
        ASSERT_NE(button, nullptr);
        button->Init(node);
        EXPECT_TRUE(node->ActiveSelf());
        // The numbers run crosswise: layout 1 shows bg1 and layout 0 shows bg2. For -1 both
        // comparisons are false, so neither background may show.
        EXPECT_EQ(prefab->bg1->Object()->ActiveSelf(), layoutNo == 1);
        EXPECT_EQ(prefab->bg2->Object()->ActiveSelf(), layoutNo == 0);
        EXPECT_EQ(prefab->ContinuousBoxsTimeTxt->Text().empty(), layoutNo < 0) << "no art row: no countdown";
        // The button's logic lets go of the node before the node is destroyed.
        button->Release();
        Engine().Destroy(node);
        Framework::UGUI().CloseUI(UIName::ContinuousBoxesPanel);
        Settle();
    }
}

TEST_F(ChestPanelTest, TheNextChestStaysLockedWhileItsLockIsStillBreaking)
{
    Chain(5, 3); // the last three show: 3 taken, 4 next, 5 locked
    Run(0.8f);
    // Place 1 is chest 4, the next one, so the index goes from 3 to 4. Place 2 is then the last
    // chest, whose lock begins to break.
    panel->ChestClick(1);
    EXPECT_EQ(box->CurrentIndex(), 4);
    Run(0.2f);
    ASSERT_TRUE(panel->CanClick()) << "nothing slides with fewer than four chests";
    Run(0.4f); // "shake" plays on the last chest's lock
    ASSERT_TRUE(panel->LockShown(2));
    // CanClick is already true here, so the refusal comes from the row's own lock: a panel open
    // for taps is not enough to take a chest.
    panel->ChestClick(2);
    EXPECT_EQ(box->CurrentIndex(), 4) << "a lock still playing keeps its chest shut";
    EXPECT_EQ(panel->LockSkeleton(2)->CurrentAnimationName(), "shake");
    // 0.2 + 0.4 + 1.2 = 1.8 s after the first tap the lock is gone, and the same tap now takes the
    // fifth and last chest.
    Run(1.2f);
    EXPECT_FALSE(panel->LockShown(2));
    panel->ChestClick(2);
    EXPECT_EQ(box->CurrentIndex(), 5);
}
// ---------------------------------------------------------------- the wheel panel

WheelRewardRow Slot(int type, const char* tier, int weight)
{
    WheelRewardRow r;
    r.Tag = "1";
    r.Type = type;
    for (int i = 0; i < 3; ++i)
        r.Tier[static_cast<size_t>(i)] = tier, r.Weight[static_cast<size_t>(i)] = weight;
    return r;
}

class WheelPanelTest : public CollectScreensTest
{
protected:
    // Opens the wheel with a known draw: fixedSlot is where the next spin lands and randomSlot, if
    // it is not -1, is the slot of the random kind. The other slots alternate, 50 coins on even
    // places and one item 3004 on odd ones.
    void Wheel(int fixedSlot, int randomSlot = -1)
    {
        world.itemTypes = {{1001, 1}, {3004, 1}, {1002, 1}};
        model = ActivityMgr::Instance().GetActivityModelByType<TurnPlateModel>(ActivityEnum::TurnPlate);
        ASSERT_NE(model, nullptr);
        TurnPlateModel::Config c;
        c.spins = {{1, "normal", 3, "2,5,9", 1, 10, 2}};
        for (int i = 0; i < TurnPlateModel::SlotCount; ++i)
            c.rewards.push_back(i == randomSlot ? Slot(1, "1", 1) : Slot(0, i % 2 == 0 ? "1001,50" : "3004,1", 1));
        // A fixed result replaces the draw by weight, so the tests can name the slot they expect.
        c.fixedResults = {fixedSlot};
        model->SetConfig(c);
        // The configuration has to be in place before Initial reads it. SpinTotal is written
        // afterwards and grants two spins without any level being won, and the panel opens last so
        // that it shows them.
        model->Initial(nullptr);
        model->SetUserType();
        model->SpinTotal = 2;
        Open(UIName::TurnPlatePanel);
        panel = Framework::UGUI().GetUIPresenter<TurnPlatePanelPresenter>(UIName::TurnPlatePanel);
        ASSERT_NE(panel, nullptr);
        view = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(panel->BaseView);
        ASSERT_NE(view, nullptr);
    }
    Platform::Animator* AnimatorOf(Platform::Component* c)
    {
        return c != nullptr ? c->Object()->GetComponent<Platform::Animator>() : nullptr;
    }
    std::vector<Platform::Animator*> LitLamps()
    {
        // A lamp counts as lit only if its animator is enabled and its object is active. Without a
        // "_Light" node the list is empty, so tests that expect light check for a non-empty list
        // before they use front().
        std::vector<Platform::Animator*> lit;
        if (Platform::SceneObject* light = view->UIObj->FindDeep("_Light"))
            for (Platform::SceneObject* lamp : light->Children())
                if (auto* a = lamp->GetComponent<Platform::Animator>(); a && a->Enabled() && lamp->ActiveSelf())
                    lit.push_back(a);
        return lit;
    }
    bool RewardShown() { return Framework::UGUI().IsOpenView(UIName::CommonGetRewardPanel); }
    Platform::SceneObject* SlotIcon(int i) { return view->UIObj->FindDeep("_Slot" + std::to_string(i) + "Icon"); }
    // The effect of that name under the object, if one is there.
    static Platform::SceneObject* EffectUnder(Platform::SceneObject* o, const std::string& name)
    {
        if (o == nullptr) return nullptr;
        // Looks at direct children only and skips one that is already marked for destruction, so
        // an effect counts as gone as soon as its removal is requested.
        for (Platform::SceneObject* child : o->Children())
            if (child->Name() == name && !child->IsDestroyRequested()) return child;
        return nullptr;
    }
    TurnPlateModel* model = nullptr;
    TurnPlatePanelPresenter* panel = nullptr;
    GameMain::UGUI::TurnPlatePanel* view = nullptr;
};

TEST(TurnPlateCurve, RunsThroughItsKeysAndSettlesOnTheSlot)
{
    EXPECT_FLOAT_EQ(TurnPlatePanelPresenter::TurnCurve(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(TurnPlatePanelPresenter::TurnCurve(0.35f), 0.767f);
    EXPECT_FLOAT_EQ(TurnPlatePanelPresenter::TurnCurve(1.0f), 1.0f);
    // Rising past the middle key, then settling back with a few degrees of overshoot.
    float last = 0.0f;
    // Up to 0.70 the curve may not fall, and after that it may. Throughout it may pass the end
    // value by no more than 0.005, which is 1.8 degrees for each full turn of travel.
    for (int i = 1; i <= 100; ++i)
    {
        const float v = TurnPlatePanelPresenter::TurnCurve(static_cast<float>(i) / 100.0f);
        if (i <= 70) EXPECT_GE(v, last) << i;
        EXPECT_LE(v, 1.005f) << i;
        last = v;
    }
}

TEST_F(WheelPanelTest, TheDiscStopsOnTheDrawnSlotAndOnlyThenShowsTheReward)
{
    Wheel(3);
    Run(0.5f);
    ASSERT_FALSE(LitLamps().empty()) << "the lamps play at rest";
    EXPECT_EQ(LitLamps().front()->CurrentState().name, "An_TurnPlate_Light");
    // The slot is drawn at the press, so DrawnSlot is known before the answer and before the disc
    // has moved.
    panel->SpinClick();
    ASSERT_TRUE(panel->Busy());
    ASSERT_EQ(panel->DrawnSlot(), 3);
    ASSERT_NE(AnimatorOf(view->Pointer), nullptr);
    EXPECT_EQ(AnimatorOf(view->Pointer)->CurrentState().name, "An_TurnPlate_Pointer");
    ASSERT_EQ(world.spins.size(), 1u);
    world.spins[0].succeed(); // answered long before the disc stops
    float peakBack = 0.0f;
    // Positive angles are the swing back and the spin itself runs towards negative ones, so the
    // maximum over the first quarter second catches the swing.
    Run(0.25f, [&] { peakBack = std::max(peakBack, panel->DiscAngle()); });
    EXPECT_GT(peakBack, 0.0f) << "a short swing back first";
    EXPECT_LE(peakBack, 6.7f);
    Run(1.95f); // 2.2 s into the spin
    EXPECT_TRUE(panel->FastPhase());
    EXPECT_FLOAT_EQ(panel->LightSpeed(), 0.1f);
    ASSERT_FALSE(LitLamps().empty());
    EXPECT_FLOAT_EQ(LitLamps().front()->Speed(), 2.0f);
    // 0.25 + 1.95 + 0.2 = 2.4 s: the fast phase ends between 2.2 s and here.
    Run(0.2f);
    EXPECT_FALSE(panel->FastPhase());
    Run(1.25f); // 3.65 s
    EXPECT_FALSE(RewardShown()) << "the reward waits for the disc";
    EXPECT_TRUE(panel->Spinning());
    // At 3.85 s the disc has stopped and the reward may open, although the answer came at the very
    // start.
    Run(0.2f);
    Settle();
    ASSERT_TRUE(RewardShown());
    const float rest = panel->RestAngle();
    // A slot is 45 degrees wide, so slot 3 lies at 135 - 360 = -225. The resting angle may vary
    // from -240 to -211, which is less than half a slot to either side and so cannot reach a
    // neighbour.
    EXPECT_GE(rest, 45.0f * 3 - 360 - 15);
    EXPECT_LE(rest, 45.0f * 3 - 360 + 14);
    // The disc makes whole turns on its way, so its angle is compared with the rest modulo 360.
    EXPECT_NEAR(std::remainder(panel->DiscAngle() - rest, 360.0f), 0.0f, 0.01f);
    Run(0.1f);
    EXPECT_TRUE(LitLamps().empty()) << "dark while the reward panel shows";

    Framework::UGUI().CloseUI(UIName::CommonGetRewardPanel);
    Settle();
    // Two states follow one another: Spinning ends when the reward is closed, Busy only when the
    // slot has been refilled. A new spin has to wait for the second.
    EXPECT_FALSE(panel->Spinning());
    EXPECT_TRUE(panel->Busy()) << "the slot refills first";
    Run(1.1f);
    ASSERT_NE(AnimatorOf(view->Slot3), nullptr);
    EXPECT_EQ(AnimatorOf(view->Slot3)->CurrentState().name, "An_TurnPlate_Reward");
    EXPECT_FLOAT_EQ(AnimatorOf(view->Slot3)->Speed(), 0.8f);
    Run(0.3f);
    EXPECT_FALSE(panel->Busy());
    EXPECT_FALSE(LitLamps().empty());
}

TEST_F(WheelPanelTest, ARandomSlotRisesToTheCentreAndCastsABeamToEachCompanionBeforeItsRewardShows)
{
    // The same slot is both the fixed result and the random one, so this spin is certain to land
    // on it.
    Wheel(4, 4);
    panel->SpinClick();
    ASSERT_EQ(world.spins.size(), 1u);
    world.spins[0].succeed();
    Run(3.8f);
    Settle();
    // The effect plays on a copy, whose icon is free to leave its place on the disc while the slot
    // itself is hidden.
    Platform::SceneObject* copy = panel->RandomCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(view->Slot4->Object()->ActiveSelf()) << "the slot hides behind its copy";
    Platform::SceneObject* icon = copy->Find("_Slot4Icon");
    ASSERT_NE(icon, nullptr);
    const Platform::Vector3 centre = view->Circle->Object()->Position();
    Run(0.82f);
    EXPECT_LT(Platform::Vector3::Distance(icon->Position(), centre), 0.01f) << "the icon stands on the disc's centre";
    EXPECT_NEAR(icon->LocalScale().x, 2.0f, 0.01f);
    EXPECT_NE(EffectUnder(icon, TurnPlatePanelPresenter::BeamEffect), nullptr);
    // Which two slots are chosen is not known here, so the other seven are all examined and the
    // hits are counted.
    std::vector<int> companions;
    for (int i = 0; i < TurnPlateModel::SlotCount; ++i)
        if (i != 4) companions.push_back(i);
    Run(0.25f);
    int hit = 0;
    for (int c : companions)
        if (Platform::SceneObject* glow = EffectUnder(SlotIcon(c), TurnPlatePanelPresenter::BeamHitEffect))
        {
            ++hit;
            ExpectEffectFits(*glow->GetComponent<Platform::ParticleSystem>(), DrawnSize(*SlotIcon(c)));
        }
    EXPECT_EQ(hit, 2) << "each of the two companions lights up as its beam arrives";
    // The beams stay on the disc.
    int beams = 0;
    // The counter goes up inside the condition, after the name and destruction checks have passed,
    // so only live beams are counted and measured.
    for (Platform::SceneObject* beam : icon->Children())
        if (beam->Name() == TurnPlatePanelPresenter::BeamEffect && !beam->IsDestroyRequested() && ++beams > 0)
            ExpectEffectFits(*beam->GetComponent<Platform::ParticleSystem>(), DrawnSize(*view->Plate->Object()));
    EXPECT_EQ(beams, 2);
    EXPECT_FALSE(RewardShown());
    Run(0.6f);
    EXPECT_EQ(EffectUnder(icon, TurnPlatePanelPresenter::BeamEffect), nullptr) << "the beams go after 0.7 s";
    Run(0.2f);
    EXPECT_LT(icon->GetComponent<Platform::SpriteRenderer>()->GetColor().a, 0.01f) << "the copy has faded";
    Settle();
    ASSERT_TRUE(RewardShown()) << "1.6 s after the stop";
    Framework::UGUI().CloseUI(UIName::CommonGetRewardPanel);
    Settle();
    Run(1.4f);
    // Closing the reward refills the wheel, so the hidden slot and the icons of all the others
    // must be back before Busy ends.
    EXPECT_TRUE(view->Slot4->Object()->ActiveSelf()) << "refilled";
    EXPECT_TRUE(SlotIcon(4)->ActiveSelf());
    for (int c : companions)
        EXPECT_TRUE(SlotIcon(c)->ActiveSelf()) << c;
    EXPECT_FALSE(panel->Busy());
}

TEST_F(WheelPanelTest, WithoutASpinLeftTheButtonOpensTheNextLevelAndClosesTheWheel)
{
    int starts = 0;
    CollectSeams::Current().openLevelStart = [&] { ++starts; };
    Wheel(0);
    // With no spin in hand the state is None, in which a press starts a level. The assertion makes
    // sure that the press below is tested in that state.
    model->SpinTotal = 0; // more spins are earned by won levels
    ASSERT_EQ(model->GetCurrentState(), TurnPlateState::None);
    panel->SpinClick();
    Settle();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(world.spins.empty());
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::TurnPlatePanel));
}

// Past the last level Play can start nothing: it wears the grey button's colour, and its tap
// still answers (with the tip) without starting a level or closing the wheel; with levels left
// it is green again.
TEST_F(WheelPanelTest, PastTheLastLevelPlayIsGreyAndItsTapStartsNothing)
{
    int starts = 0;
    CollectSeams::Current().openLevelStart = [&] { ++starts; };
    const LevelConfigServices saved = LevelConfigModel::Services();
    // Only TopLevel is replaced in a copy of the current services. The saved set serves the second
    // case and is put back at the end, since the services are shared by all tests.
    LevelConfigServices ended = saved;
    ended.TopLevel = [] { return 1'000'000; }; // beyond every level
    const auto colour = [](Platform::Component* c)
    { return c->Object()->GetComponent<Platform::SpriteRenderer>()->GetColor(); };
    struct Case
    {
        bool pastLast;
    };
    for (const Case& c : {Case{.pastLast = true}, Case{.pastLast = false}})
    {
        SCOPED_TRACE(c.pastLast);
        LevelConfigModel::SetServices(c.pastLast ? ended : saved);
        ASSERT_EQ(LevelConfigModel::CheckLevelIsEnd(), c.pastLast);
        Wheel(0);
        // The live colour is taken while spins are still left, to have something to compare Play
        // with. The panel is then closed and opened again, because the button takes its look when
        // the panel opens.
        const Platform::Color green = colour(view->SpinBtn);
        Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
        Settle();
        model->SpinTotal = 0; // more spins are earned by won levels
        Open(UIName::TurnPlatePanel);
        panel = Framework::UGUI().GetUIPresenter<TurnPlatePanelPresenter>(UIName::TurnPlatePanel);
        ASSERT_NE(panel, nullptr);
        view = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(panel->BaseView);
        ASSERT_EQ(model->GetCurrentState(), TurnPlateState::None);
        EXPECT_EQ(view->SpinBtnText->Text(), HudPanels::Localized("Level.Button.Play"));
        const Platform::Color face = colour(view->SpinBtn), grey = colour(view->GraySpinBtn);
        if (c.pastLast)
        {
            EXPECT_TRUE(face.r == grey.r && face.g == grey.g && face.b == grey.b) << "Play reads as locked";
            EXPECT_FALSE(face.r == green.r && face.g == green.g && face.b == green.b);
            EXPECT_FALSE(view->GraySpinBtn->Object()->ActiveSelf()) << "the grey cover would swallow the tap";
            starts = 0;
            // Pressing the button object goes through its own handler, which checks that the
            // button still answers although it looks grey.
            view->SpinBtn->Press();
            Settle();
            EXPECT_EQ(starts, 0) << "no level starts";
            EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::TurnPlatePanel)) << "the wheel stays";
        }
        else
            EXPECT_TRUE(face.r == green.r && face.g == green.g && face.b == green.b) << "Play is live";
        Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
        Settle();
        // Dropping and installing the models again gives the next case a wheel without the
        // counters changed in this one.
        ActivityMgr::DestroyInstance();
        Collect::InstallCollectModels();
    }
    LevelConfigModel::SetServices(saved);
}

// The line over the button counts the won levels the next stage needs; with every stage of the
// day filled it is hidden (it read "Win 0 more levels to spin the wheel." above Play).
TEST_F(WheelPanelTest, TheStageLineShowsOnlyWhileAStageIsLeftToFill)
{
    Wheel(0);
    ASSERT_NE(view->Desc, nullptr);
    // No level has been won yet, so the need is the first number of "2,5,9".
    EXPECT_EQ(model->GetNeedPassLevelToNextStage(), 2);
    EXPECT_TRUE(view->Desc->Object()->ActiveSelf());
    Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
    Settle();
    model->SpinTotal = 0;
    // 16 is the sum 2 + 5 + 9. The counters are changed while the panel is closed, so the next
    // opening works out the line from them.
    model->PassLevelTimes = 16; // the three stages of "2,5,9" are filled
    model->CurrentStage = 3;
    ASSERT_EQ(model->GetNeedPassLevelToNextStage(), 0);
    Open(UIName::TurnPlatePanel);
    panel = Framework::UGUI().GetUIPresenter<TurnPlatePanelPresenter>(UIName::TurnPlatePanel);
    ASSERT_NE(panel, nullptr);
    view = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(panel->BaseView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Desc->Object()->ActiveSelf());
}

TEST_F(WheelPanelTest, TheWheelReportsItsOpeningSpinAndClose)
{
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    LocalAnalyticsSdk* sent = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    Wheel(5);
    panel->SpinClick();
    world.spins[0].succeed();
    Run(3.9f);
    Settle();
    Framework::UGUI().CloseUI(UIName::CommonGetRewardPanel);
    Settle();
    Run(1.4f);
    Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
    Settle();
    // The spin is reported with the slot it landed on, here the fixed 5. Opening and closing have
    // no slot, hence -99.
    EXPECT_EQ(Actions(*sent, "g_wheel", "g_wheel_spin_result_id"),
              (std::vector<std::pair<std::string, int>>{{"enterMain", -99}, {"clickSpin", 5}, {"closeMain", -99}}));
    EXPECT_EQ(Actions(*sent, "g_wheel", "g_wheel_spin_count")[1].second, 0) << "the count before the answer";
    Analytics::ResetForTests();
}

// A counter outside the test, for the same reason as the list of bought props: the handler is a
// plain function. The test sets it to 0 before subscribing.
int g_townAnims = 0;
void OnTownAnim(Platform::EventSender, const Platform::EventArgsBase&)
{
    ++g_townAnims;
}

TEST_F(WheelPanelTest, ClosingTheWheelAsksTheTownToFlyInWhatItPaid)
{
    g_townAnims = 0;
    Framework::HasEvent()->Subscribe(PlayTownAnimEventArgs::EventId, &OnTownAnim);
    Wheel(1);
    Run(0.1f);
    EXPECT_EQ(g_townAnims, 0);
    Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
    Run(0.1f);
    EXPECT_EQ(g_townAnims, 1);
    Framework::HasEvent()->Unsubscribe(PlayTownAnimEventArgs::EventId, &OnTownAnim);
}

TEST_F(WheelPanelTest, TheTownButtonsStageBarMovesFromTheLastWonLevelToNowAndFlashesWhenAStageFills)
{
    // The first stage needs two levels, so one won level is 0.5 of the bar and two fill it. before
    // is the count the town last showed, and the bar starts from there; the flash is expected only
    // when the stage becomes full on this visit.
    struct Case
    {
        int before, passed;
        float from, to;
        bool flash;
    };
    for (const Case& c : {Case{.before = 0, .passed = 0, .from = 0.0f, .to = 0.0f, .flash = false},
                          Case{.before = 0, .passed = 1, .from = 0.0f, .to = 0.5f, .flash = false},
                          Case{.before = 1, .passed = 2, .from = 0.5f, .to = 1.0f, .flash = true},
                          Case{.before = 1, .passed = 1, .from = 0.5f, .to = 0.5f, .flash = false}})
    {
        SCOPED_TRACE(c.passed);
        Wheel(0);
        Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
        Settle();
        model->PassLevelTimes = c.passed;
        // Set after the wheel panel has closed and before the town button is built, since the
        // button reads both counts in Init.
        model->LastSliderValueByTown = c.before;
        const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/TurnPlateBtn.prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        auto* prefab = dynamic_cast<GameMain::UGUI::TurnPlateBtnPrefab*>(
            TemplateRegistry::Instance().Attach(*node, "TurnPlateBtn"));
        ASSERT_NE(prefab, nullptr);
        std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("TurnPlateBtn");
        ASSERT_NE(button, nullptr);
        button->Init(node);
        const auto width = [&]
        { return prefab->SpinPassSlider->Object()->GetComponent<Platform::RectTransform>()->SizeDelta().x; };
        // Two frames only, so the bar is still within 3 units of where it starts: 40 of 80 for a
        // start of 0.5.
        Run(0.02f);
        EXPECT_NEAR(width(), 80.0f * (c.from == c.to ? c.to : c.from), 3.0f);
        Run(1.0f);
        if (c.from != c.to)
        {
            // About a second in, the width must lie clearly between both ends, which tells a
            // movement from a jump. At 2.1 s it has to be at the end exactly.
            EXPECT_GT(width(), 80.0f * c.from + 3.0f);
            EXPECT_LT(width(), 80.0f * c.to - 3.0f);
        }
        Run(1.1f);
        EXPECT_NEAR(width(), 80.0f * c.to, 0.01f);
        // The track draws the whole bar behind the fill, at nothing too.
        Platform::SceneObject* track = prefab->SpinPassTrack->Object();
        EXPECT_TRUE(track->ActiveInHierarchy());
        EXPECT_EQ(prefab->SpinPassSlider->Object()->Parent(), track);
        EXPECT_NEAR(track->GetComponent<Platform::RectTransform>()->SizeDelta().x, 80.0f, 0.01f);
        Platform::SceneObject* flash = prefab->SpinPassSlider->Object()->Find("Effect_TurnPlate_Btn");
        EXPECT_EQ(flash != nullptr, c.flash);
        // The flash stays round the town button.
        if (flash != nullptr) ExpectEffectFits(*flash->GetComponent<Platform::ParticleSystem>(), DrawnSize(*node));
        button->Release();
        Engine().Destroy(node);
        ActivityMgr::DestroyInstance();
        Collect::InstallCollectModels();
    }
}

TEST_F(WheelPanelTest, TheBottomAreaSlidesUpIntoPlaceAsThePanelOpens)
{
    Wheel(0);
    ASSERT_NE(view->Bottom, nullptr);
    Platform::SceneObject* bottom = view->Bottom->Object();
    // The position is checked at three moments: well below its place at the start, within 300
    // units at 0.2 s, and settled at 0.5 s.
    EXPECT_LT(bottom->LocalPosition().y, TurnPlatePanelPresenter::BottomY - 100.0f) << "it starts below";
    Run(0.2f);
    EXPECT_GT(bottom->LocalPosition().y, TurnPlatePanelPresenter::BottomY - 300.0f);
    Run(0.3f);
    EXPECT_NEAR(bottom->LocalPosition().y, TurnPlatePanelPresenter::BottomY, 0.01f);
    EXPECT_EQ(view->SpinBtn->Object()->Parent(), bottom) << "the spin button rides with it";
}

TEST_F(WheelPanelTest, TheOffersGoodsAreSortedIntoTilesOnTwoRows)
{
    // The claims mix coins, timed goods and counted props. Coins have a label of their own, 2001
    // becomes the balance tile, 2002 the timed tile, and the 3000s the prop tile.
    struct Case
    {
        std::vector<SingleArrayItemInfoRef> claim;
        std::vector<std::string> up, low; // the tiles of each row, left to right
        size_t props, buffs;
    };
    // The balance tile moves: next to a timed tile it stands in the upper row, and without one it
    // goes down to the lower row. With neither, the lower row is empty and must hide.
    const Case cases[] = {
        {.claim = {Cell("1001,500"), Cell("2001,0,3600"), Cell("3004,1"), Cell("3006,2"), Cell("2002,0,1800")},
         .up = {"_BalanceItem", "_PropParent"},
         .low = {"_PropBuffParent"},
         .props = 2,
         .buffs = 1},
        {.claim = {Cell("1001,500"), Cell("3004,3")}, .up = {"_PropParent"}, .props = 1, .buffs = 0},
        {.claim = {Cell("1001,500"), Cell("2001,0,3600"), Cell("3004,3")},
         .up = {"_PropParent"},
         .low = {"_BalanceItem"},
         .props = 1,
         .buffs = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.claim.size());
        world.shop[151] = CollectShopProduct{.id = 151,
                                             .shopId = 151,
                                             .claimItems = c.claim,
                                             .googleplayid = "g151",
                                             .appstoreid = "a151",
                                             .priceText = "$0.99"};
        // The offer travels as the panel's argument: 300 is the coin amount shown as "+300", and
        // 151 is the product whose goods are sorted.
        Open(UIName::TurnPlateShopPanel, UIConfig::UILayer::Panel, {}, std::any(TurnPlateOffer{300, 151}));
        auto* presenter = Framework::UGUI().GetUIPresenter<TurnPlateShopPanelPresenter>(UIName::TurnPlateShopPanel);
        ASSERT_NE(presenter, nullptr);
        auto* offer = dynamic_cast<GameMain::UGUI::TurnPlateShopPanel*>(presenter->BaseView);
        ASSERT_NE(offer, nullptr);
        const auto names = [](Platform::SceneObject* row)
        {
            std::vector<std::string> out;
            for (Platform::SceneObject* tile : row->Children())
                out.push_back(tile->Name());
            return out;
        };
        EXPECT_EQ(names(offer->UpParent->Object()), c.up);
        EXPECT_EQ(names(offer->BottomParent->Object()), c.low);
        EXPECT_EQ(offer->BottomParent->Object()->ActiveSelf(), !c.low.empty()) << "an empty lower row hides";
        EXPECT_EQ(offer->GoldNum->Text(), "500");
        EXPECT_EQ(offer->GiveUpGoldTxt->Text(), "+300");
        const auto& props = offer->PropContent->Object()->Children();
        // Asserted, not merely expected, because the first tile is read by index below.
        ASSERT_EQ(props.size(), c.props);
        if (c.props == 1) EXPECT_EQ(props[0]->LocalPosition().x, 0.0f) << "a single good sits at the origin";
        auto* good = props[0]->GetComponent<GameMain::UGUI::TurnPlatePropItemPrefab>();
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->Icon->Sprite(), UIHelp::GetItemImageUrlById(3004));
        // In both kinds of case the first prop is 3004, once three of them and once a single one
        // ahead of 3006.
        EXPECT_EQ(good->Num->Text(), c.props == 1 ? "x3" : "x1");
        EXPECT_FALSE(good->infinite->Object()->ActiveSelf());
        ASSERT_EQ(offer->PropBuffContent->Object()->Children().size(), c.buffs);
        if (c.buffs == 1)
        {
            auto* buff = offer->PropBuffContent->Object()
                             ->Children()[0]
                             ->GetComponent<GameMain::UGUI::TurnPlatePropItemPrefab>();
            ASSERT_NE(buff, nullptr);
            EXPECT_TRUE(buff->infinite->Object()->ActiveSelf());
            EXPECT_FALSE(buff->Num->Object()->ActiveSelf());
            EXPECT_EQ(offer->PropBuffTime->Text(), ViewHelp::GetTimeBySecondToHOrM(1800));
        }
        // The balance text means something only when its tile is in one of the rows, so the case
        // without 2001 is left out.
        if (std::find(c.up.begin(), c.up.end(), "_BalanceItem") != c.up.end() ||
            std::find(c.low.begin(), c.low.end(), "_BalanceItem") != c.low.end())
            EXPECT_EQ(offer->BalanceText->Text(), ViewHelp::GetTimeBySecondToHOrM(3600));
        Framework::UGUI().CloseUI(UIName::TurnPlateShopPanel);
        Settle();
    }
}

TEST_F(WheelPanelTest, AtTheDaysEndTheTownButtonShowsTheFinishedViewThenCountsDownANewDay)
{
    Wheel(0);
    Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
    Settle();
    // The end of the wheel day, in the same milliseconds as world.now, so the clock can be placed
    // exactly before, on and after it.
    const int64_t end = model->MaxActivityTime;
    world.now = end - 2500; // two and a half seconds before the wheel day ends
    // Puts the wheel in the pop-up queue, so its removal at the day's end can be seen.
    Framework::UGUI().AddQueuePanelData(1, PanelInfo(
                                               UIName::TurnPlatePanel, [] {}, 1));
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/TurnPlateBtn.prefab");
    ASSERT_NE(layout, nullptr);
    Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    auto* prefab =
        dynamic_cast<GameMain::UGUI::TurnPlateBtnPrefab*>(TemplateRegistry::Instance().Attach(*node, "TurnPlateBtn"));
    ASSERT_NE(prefab, nullptr);
    std::unique_ptr<Hud::TownHostedButton> button = Hud::TownHostedButtons::Create("TurnPlateBtn");
    button->Init(node);
    ASSERT_TRUE(node->ActiveSelf());
    // 2500 ms are left and the text shows 2, so part of a second is dropped.
    EXPECT_EQ(prefab->SpinTime->Text(), ViewHelp::GetTimeTextByTimestamp(2));
    EXPECT_TRUE(prefab->SpinBtn->Object()->ActiveSelf() || prefab->SpinRed->Object()->ActiveSelf());
    const auto queued = [&]
    {
        const std::vector<PanelInfo>* q = Framework::UGUI().QueueOf(1);
        return q != nullptr &&
               std::any_of(q->begin(), q->end(),
                           [](const PanelInfo& p) { return p.ComponentName == UIName::TurnPlatePanel; });
    };
    EXPECT_TRUE(queued());
    const int today = model->Today;
    // The end arrives: the finished line, nothing else, and the wheel leaves the pop-up queue.
    world.now = end;
    // Just over a second, so the button's once-a-second check runs at least once with the new
    // time.
    Run(1.05f);
    EXPECT_EQ(prefab->SpinTime->Text(), HudPanels::Localized("General.Event.Ended"));
    EXPECT_TRUE(prefab->SpinTimes->Object()->ActiveSelf());
    EXPECT_FALSE(prefab->SpinBtn->Object()->ActiveSelf());
    EXPECT_FALSE(prefab->SpinRed->Object()->ActiveSelf());
    EXPECT_FALSE(prefab->SpinPassTrack->Object()->ActiveSelf()) << "the bar goes, its track with it";
    EXPECT_FALSE(queued());
    // Exactly at the end the day has not changed yet; the model moves on only in the next step,
    // one second later.
    EXPECT_EQ(model->Today, today);
    // Past it a new day starts, and its countdown runs on in the finished view.
    world.now = end + 1000;
    Run(1.0f);
    EXPECT_NE(model->Today, today) << "a new wheel day";
    EXPECT_GT(model->MaxActivityTime, end);
    world.now = end + 2000;
    Run(1.0f);
    // The countdown of the new day is compared with the model's own figure, since its length
    // depends on the day that has just begun.
    EXPECT_EQ(prefab->SpinTime->Text(), ViewHelp::GetTimeTextByTimestamp(model->NowToEndSecond()));
    EXPECT_FALSE(prefab->SpinPassTrack->Object()->ActiveSelf()) << "the rest waits for the town to be built again";
    button->Release();
    Engine().Destroy(node);
}

TEST_F(WheelPanelTest, TheSpinsBadgeFollowsTheAnswerWhileTheDiscTurns)
{
    Wheel(2);
    EXPECT_EQ(view->SpinNum->Text(), "2");
    panel->SpinClick();
    // The badge waits for the server: a spin counts as used when the answer arrives, not at the
    // press, and not when the disc stops either.
    EXPECT_EQ(view->SpinNum->Text(), "2") << "nothing is counted before the answer";
    world.spins[0].succeed();
    Run(0.1f);
    EXPECT_TRUE(panel->Spinning());
    EXPECT_EQ(view->SpinNum->Text(), "1");
}

TEST_F(WheelPanelTest, OnceTheNormalSpinsAreUsedTheButtonOffersAVideoOrGreysAndGivesUpTheDaysVideos)
{
    // All normal spins are used in both cases, so the top level alone decides. At 12 the button
    // offers a video; at 5 it does not, turns grey, and AvTimes is raised to 2 as if the day's
    // videos had been watched.
    struct Case
    {
        int topLevel;
        bool video, grey;
        int avTimes;
    };
    for (const Case& c : {Case{.topLevel = 12, .video = true, .grey = false, .avTimes = 0},
                          Case{.topLevel = 5, .video = false, .grey = true, .avTimes = 2}})
    {
        SCOPED_TRACE(c.topLevel);
        CollectSeams::Current().topLevel = [c] { return c.topLevel; };
        Wheel(0);
        Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
        Settle();
        // Total and used are equal, so no spin is left, and 3 is the day's full number from the
        // configured row, so no more can be earned by levels.
        model->SpinTotal = model->UseTimes = 3; // every normal spin of the day used
        model->AvTimes = 0;
        // Emptied so that a stored key found afterwards was written by this opening.
        world.player.clear();
        Open(UIName::TurnPlatePanel);
        panel = Framework::UGUI().GetUIPresenter<TurnPlatePanelPresenter>(UIName::TurnPlatePanel);
        ASSERT_NE(panel, nullptr);
        view = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(panel->BaseView);
        EXPECT_EQ(view->AvIcon->Object()->ActiveSelf(), c.video);
        EXPECT_EQ(view->GraySpinBtn->Object()->ActiveSelf(), c.grey);
        EXPECT_FALSE(view->SpinRed->Object()->ActiveSelf());
        EXPECT_EQ(model->AvTimes, c.avTimes);
        // The key ends in the wheel day, so giving up the videos holds for that day only.
        const std::string key = std::string(TurnPlateModel::VideoKey) + std::to_string(model->Today);
        EXPECT_EQ(world.player.count(key) != 0, c.grey) << "the forfeit is stored";
        if (c.grey) EXPECT_FALSE(model->GetTurnPlateOpen()) << "the wheel stays closed for the day";
        Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
        Settle();
        ActivityMgr::DestroyInstance();
        Collect::InstallCollectModels();
    }
}

TEST_F(WheelPanelTest, AStageMarkReachedSinceTheLastOpeningGlowsAndSendsASparkToTheSpinButton)
{
    Wheel(0);
    Framework::UGUI().CloseUI(UIName::TurnPlatePanel);
    Settle();
    // One level is won and the panel last showed 0, so the first mark counts as newly reached.
    // Both are set while the panel is closed, because the effect plays when it opens.
    model->PassLevelTimes = 1;
    model->LastSliderValueByUI = 0;
    Open(UIName::TurnPlatePanel);
    panel = Framework::UGUI().GetUIPresenter<TurnPlatePanelPresenter>(UIName::TurnPlatePanel);
    ASSERT_NE(panel, nullptr);
    view = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(panel->BaseView);
    Run(0.1f);
    ASSERT_NE(AnimatorOf(view->Progress1), nullptr);
    EXPECT_EQ(AnimatorOf(view->Progress1)->CurrentState().name, "An_TurnPlate_SliderIcon");
    Platform::SceneObject* glow = EffectUnder(view->Progress1->Object(), TurnPlatePanelPresenter::SliderEffect);
    ASSERT_NE(glow, nullptr);
    Platform::SceneObject* spark = EffectUnder(view->Progress1->Object(), TurnPlatePanelPresenter::SliderIconEffect);
    ASSERT_NE(spark, nullptr);
    // The mark's glow and its spark stay round the mark.
    for (Platform::SceneObject* effect : {glow, spark})
        ExpectEffectFits(*effect->GetComponent<Platform::ParticleSystem>(), DrawnSize(*view->Progress1->Object()));
    // 0.65 s after opening the spark has flown from the mark to the button, and its arrival sets
    // off the button's animation.
    Run(0.55f);
    EXPECT_LT(Platform::Vector3::Distance(spark->Position(), view->SpinBtn->Object()->Position()), 0.01f);
    ASSERT_NE(AnimatorOf(view->SpinBtn), nullptr);
    EXPECT_EQ(AnimatorOf(view->SpinBtn)->CurrentState().name, "An_TurnPlate_Button");
}

TEST_F(WheelPanelTest, AFailedSpinStillTurnsButShowsNoReward)
{
    Wheel(2);
    panel->SpinClick();
    ASSERT_EQ(world.spins.size(), 1u);
    // The request fails while the disc is turning. The turn still runs to its end, and only then
    // is the failure shown as text instead of a reward.
    world.spins[0].fail(-1);
    panel->SpinClick(); // a second press while the disc turns is ignored
    EXPECT_EQ(world.spins.size(), 1u);
    Run(3.9f);
    Settle();
    EXPECT_FALSE(RewardShown());
    // No reward panel opens, so nothing has to be closed or refilled and the wheel is free as soon
    // as it stops.
    EXPECT_FALSE(panel->Busy());
    EXPECT_EQ(panel->ResultText(), "spin failed");
}
} // namespace
} // namespace Orvik::Test
