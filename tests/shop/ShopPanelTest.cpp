/*
 * Drives the real shop panel through the UI fixture: it opens the panel, buys, scrolls and taps,
 * then checks both the presenter's state and the objects on screen. SetUp loads the shipped
 * catalogue and replaces the store and online checks, and TearDown undoes this because the
 * managers and the user model are shared singletons. Purchase results are queued, so a test can
 * look at the waiting state before Pump delivers them. Layout and input need engine frames
 * instead, which RunFrames provides. The last test covers the purchase confirmation and the town
 * animation event it fires on closing.
 */
#include "frame/analytics/Analytics.h"
#include "frame/time/WallClock.h"
#include "hud/HudEvents.h"
#include "platform/engine/Button.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerSeams.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"
#include "shop/ShopListRules.h"
#include "shop/ShopPanelPresenter.h"
#include "support/TapAt.h"
#include "support/frame/EventRecorder.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace
{
using namespace Orvik;

class ShopPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterShopPanels();
        std::string json;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against an
        // empty catalogue; TearDown still runs.
        ASSERT_TRUE(Platform::ReadWholeFile(
            std::filesystem::path(ORVIK_CONTENT_DIR) / "Assets/GameMain/Configs/Shop.json", json));
        // The JSON must be in place before OfflineInit, which builds the catalogue from it.
        ShopConstantsMgr::Instance().CachedShopJson = json;
        ShopConstantsMgr::Instance().OfflineInit();
        // This desktop pays at a store.
        ShopConstantsMgr::Instance().hasStore = [] { return true; };
        GetPlayerSeams().isOnlineMode = [] { return true; };
        // The limited pack runs for three days from the win stored under level 5, half an hour ago.
        AnalyticsEnvironment environment;
        // Analytics keeps its values in the engine's preferences, so it has to be configured
        // before the win time is stored below and reset before the base fixture is torn down.
        environment.prefs = &Engine().Prefs();
        Analytics::Configure(std::move(environment), nullptr);
        // Top level 6 lies past level 5, whose win opens the limited pack's window.
        UserInfoModel::Instance().TopLevel = 6;
        Analytics::Set("PassLevelTime_5", std::to_string(WallClock::UnixMillisecondsNow() - HalfHourMs));
    }
    // In milliseconds, to match the stored win time. The countdown check further down divides it
    // by 1000 to get 1800 seconds.
    static constexpr int64_t HalfHourMs = 1800 * 1000;
    void TearDown() override
    {
        // Panels close first, and the pump lets pending work finish while the seams, user data and
        // catalogue they may use still exist. Only then are those reset, with the base fixture
        // last.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        GetPlayerSeams().isOnlineMode = nullptr;
        ShopConstantsMgr::Instance().hasStore = nullptr;
        UserInfoModel::Instance().ClearShop();
        UserInfoModel::Instance().TopLevel = 0;
        Analytics::ResetForTests();
        ShopConstantsMgr::DestroyInstance();
        ShopConstantsModel::DestroyInstance();
        UIFixture::TearDown();
    }
    // Fetches the presenter anew on every opening, so a test that closes and reopens the shop
    // should use the new pointer. The result can be null, hence the assertions in the callers.
    ShopPanelPresenter* OpenShop()
    {
        Open(UIName::ShopPanel);
        return UI().GetUIPresenter<ShopPanelPresenter>(UIName::ShopPanel);
    }
    // A missing component counts as not shown, so EXPECT_FALSE on this also passes for a null
    // pointer, while EXPECT_TRUE does not.
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
};

TEST_F(ShopPanelTest, AFirstVisitListsTheShippedCatalogueAndABuyerSeesMoreOffers)
{
    ShopPanelPresenter* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Coin packs 101-104, packs 111 and 112, the one-time 114 and the limited 121 (its level won); hidden
    // rows are not listed.
    EXPECT_EQ(shop->Entries().size(), 8u);
    for (const ShopEntry& e : shop->Entries())
        EXPECT_NE(e.kind, ShopEntryKind::MoreOffers);
    auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Title->Text(), "Shop.System") << "no dictionary here: the key shows";
    UI().CloseUI(UIName::ShopPanel);
    Pump();

    // One recorded purchase turns the player into a buyer, and the next opening gives the short
    // list: the limited pack, the one-time pack, two coin packs and the more-offers entry, five in
    // all. TearDown clears the record again.
    UserInfoModel::Instance().SaveBuyShop(101);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Fatal because back() on an empty list would be undefined behaviour.
    ASSERT_EQ(shop->Entries().size(), 5u);
    EXPECT_EQ(shop->Entries().back().kind, ShopEntryKind::MoreOffers);
    // Rebuilds the list in the open panel, and the purchase record stays: all eight products
    // return without reopening.
    shop->ShowAll();
    EXPECT_EQ(shop->Entries().size(), 8u);
}

// The order of delivery is the point here. FireNow hands over the result for 151 at once, while
// the result for 101 is still queued, so the panel has to tell them apart by shop id instead of
// ending the wait on whichever comes first.
TEST_F(ShopPanelTest, OnlyTheResultOfItsOwnPurchaseEndsTheWait)
{
    ShopPanelPresenter* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
    shop->BuyShop(101); // no game server here: the order fails, its result is queued
    EXPECT_TRUE(shop->IsBuying());
    EXPECT_TRUE(Shown(view->LoadingPanel));
    // Another screen's purchase finishes first.
    Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(151, PayResult::Success));
    EXPECT_TRUE(shop->IsBuying());
    Pump(); // the shop's own failed result
    EXPECT_FALSE(shop->IsBuying());
    EXPECT_EQ(shop->NowBuyId(), 101);
    EXPECT_FALSE(Shown(view->LoadingPanel)) << "the cover shows only while the order runs";
    // IsBuying is already false at this point, so it alone does not mean that a new order is
    // accepted. The refused call leaves NowBuyId at 101.
    shop->BuyShop(102); // until the result is shown the buttons stay inert
    EXPECT_FALSE(shop->IsBuying());
    EXPECT_EQ(shop->NowBuyId(), 101);
}
TEST_F(ShopPanelTest, TheFullListScrollsInsideItsViewport)
{
    ShopPanelPresenter* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
    ASSERT_NE(view, nullptr);
    Platform::ScrollRect* scroll = shop->ListScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->Content(), view->ItemContent->Object());
    EXPECT_EQ(scroll->Viewport()->Name(), "Viewport");
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_FALSE(scroll->Horizontal());
    Engine().RunFrames(2); // the content takes the height of its entries
    auto* content = view->ItemContent->Object()->GetComponent<Platform::RectTransform>();
    ASSERT_NE(content, nullptr);
    // The resting position at the top. A normalized position of 0 is the bottom of the list and 1
    // the top, so scrolling down moves the content up and raises y, and going back to 1 must
    // restore this value.
    const float top = content->AnchoredPosition().y;
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_GT(content->AnchoredPosition().y, top) << "eight entries are taller than the viewport";
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, top);
}

// A booster's count sits under its icon, and each coin pack shows a pile of its own that grows
// with the pack (the list is built in the order of the catalogue, smallest pack first).
TEST_F(ShopPanelTest, ABoosterCountSitsUnderItsIconAndEachCoinPackShowsItsOwnPile)
{
    ShopPanelPresenter* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Engine().RunFrames(2);
    Pump();
    auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
    ASSERT_NE(view, nullptr);
    std::vector<Platform::TextLabel*> labels;
    view->ItemContent->Object()->GetComponentsInChildren(labels);
    int counts = 0;
    for (Platform::TextLabel* label : labels)
    {
        Platform::SceneObject* icon = label->Object()->Parent();
        // Other labels share the panel, so only one named _num directly under an _icon counts as a
        // booster count.
        if (label->Object()->Name() != "_num" || icon == nullptr || icon->Name() != "_icon") continue;
        ++counts;
        const auto num = label->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        const auto pic = icon->GetComponent<Platform::RectTransform>()->WorldCorners();
        // Corners run from bottom-left to top-left and onwards, so this compares the label's top
        // edge with the icon's bottom edge, allowing half a unit for rounding.
        EXPECT_LE(num[1].y, pic[0].y + 0.5f) << label->Text() << ": its top runs into the icon";
    }
    // Without this check the loop above would pass even if it had matched no label.
    EXPECT_GT(counts, 0) << "the packs list their boosters";
    std::vector<std::string> piles;
    // Children are visited in list order, so the collected sprites can be compared by position:
    // the first coin pack must show pile 1 and the fourth pile 4.
    for (Platform::SceneObject* entry : view->ItemContent->Object()->Children())
        if (entry->Name().rfind("Gold_", 0) == 0)
            if (Platform::SceneObject* coin = entry->FindDeep("Coin"))
                piles.push_back(coin->GetComponent<Platform::SpriteRenderer>()->Sprite());
    ASSERT_EQ(piles.size(), 4u);
    for (size_t i = 0; i < piles.size(); ++i)
        EXPECT_EQ(piles[i], "Assets/GameMain/UI/UguiSprite/Shop/ShopCoins_" + std::to_string(i + 1) + ".png");
}

// One tap reaches only the topmost element: the waiting cover must be gone once the order ends,
// or the tap beside the panel lands on it instead of the mask.
TEST_F(ShopPanelTest, ATapOnABuyButtonBuysAndATapBesideThePanelClosesIt)
{
    ShopPanelPresenter* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Engine().RunFrames(2);
    auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
    Platform::SceneObject* coins = view->ItemContent->Object()->FindDeep("Gold_1"); // shop id 101
    ASSERT_NE(coins, nullptr);
    std::vector<Platform::Button*> buttons;
    coins->GetComponentsInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    // Finds the button by probing the screen every 8 units instead of fixing coordinates that a
    // layout change would break. The tap lands 4 units further in on both axes, away from the edge
    // that was hit first.
    std::optional<Platform::Vector2> onBuy;
    for (float y = 0; y < 1136 && !onBuy; y += 8)
        for (float x = 0; x < 640 && !onBuy; x += 8)
            if (buttons.front()->HitTest({x, y})) onBuy = Platform::Vector2{x + 4, y + 4};
    ASSERT_TRUE(onBuy);
    // The tap is set for the next frame, so the source is installed before it is due, and the four
    // frames that follow leave room for the whole tap.
    Engine().SetInputSource(std::make_unique<Testing::TapAt>(Engine().Clock().FrameCount() + 1, *onBuy));
    Engine().RunFrames(4);
    EXPECT_TRUE(UI().IsOpenView(UIName::ShopPanel)) << "the press on the button is not the mask's";
    // Still buying after four frames: the failed result waits in the queue until the Pump below,
    // which is what makes the cover observable.
    EXPECT_TRUE(shop->IsBuying());
    EXPECT_EQ(shop->NowBuyId(), 101);
    EXPECT_TRUE(Shown(view->LoadingPanel)) << "the first tap covers the buttons at once";
    Pump(); // the failed order (no game server here)

    // Above the panel's frame nothing but the mask is hit.
    Engine().SetInputSource(
        std::make_unique<Testing::TapAt>(Engine().Clock().FrameCount() + 1, Platform::Vector2{5, 1132}));
    // The point (5, 1132) lies in the left corner just under the top of the 1136-unit screen, as y
    // grows upwards.
    Engine().RunFrames(4);
    Pump();
    EXPECT_FALSE(UI().IsOpenView(UIName::ShopPanel));
    Engine().SetInputSource(nullptr);
}
TEST_F(ShopPanelTest, ATimeLimitedPackShowsAClockOnlyWhenItsWindowHasAnEnd)
{
    struct Case
    {
        const char* name;
        // A null time leaves the shipped row as it is, and level is then only descriptive because
        // the row edit is skipped.
        const char* time;
        int level; // the level whose win opens the window; -1: none
        bool clock;
    };
    const Case cases[] = {
        {.name = "a dated window", .time = "2024-01-01 00:00:00,2099-01-01 00:00:00", .level = -1, .clock = true},
        {.name = "no window (listed with an end of zero)", .time = "", .level = -1, .clock = false},
        {.name = "the shipped window: three days from the win of level 5", .time = nullptr, .level = 5, .clock = true},
    };
    // Copied before the loop, since every case overwrites CachedShopJson. Each case thus starts
    // from the shipped catalogue and not from the previous edit.
    const std::string shipped = ShopConstantsMgr::Instance().CachedShopJson.value_or(std::string());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        nlohmann::json catalogue = nlohmann::json::parse(shipped);
        for (auto& row : catalogue["shop"])
            if (row.value("shopId", 0) == 121 && c.time != nullptr)
            {
                row["time"] = c.time;
                row["activeCondition"] = c.level;
            }
        // The old catalogue is cleared before the edited JSON is set and read, and the panel opens
        // only after that, so its list comes from the new rows.
        ShopConstantsMgr::Instance().Clear();
        ShopConstantsMgr::Instance().CachedShopJson = catalogue.dump();
        ShopConstantsMgr::Instance().OfflineInit();
        ShopPanelPresenter* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        const auto limited = std::find_if(shop->Entries().begin(), shop->Entries().end(),
                                          [](const ShopEntry& e) { return e.kind == ShopEntryKind::Limited; });
        ASSERT_NE(limited, shop->Entries().end());
        auto* view = dynamic_cast<GameMain::UGUI::ShopPanel*>(shop->GetView());
        Platform::SceneObject* copy = view->ItemContent->Object()->FindDeep("8"); // shop id 121
        ASSERT_NE(copy, nullptr);
        auto* item = copy->GetComponent<GameMain::UGUI::Spree1Prefab>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Time, nullptr);
        // The clock is the label's parent object, so its visibility is read there. The label
        // itself exists in every case.
        EXPECT_EQ(item->Time->Object()->Parent()->ActiveSelf(), c.clock);
        // Three days less the half hour leaves 257,400 seconds. Some time has passed since SetUp,
        // so one second less is expected: 257,399.
        if (c.time == nullptr) EXPECT_EQ(item->Time->Text(), LimitedCountdownText(3 * 86400 - HalfHourMs / 1000 - 1));
        if (c.clock)
            EXPECT_EQ(item->Time->Text().find(':'), std::string::npos) << "days, not thousands of hours";
        else
            EXPECT_EQ(item->Time->Text(), "");
        UI().CloseUI(UIName::ShopPanel);
        Pump();
    }
}
// Only an explicit false suppresses the animation; an empty std::any behaves like true.
TEST_F(ShopPanelTest, ClosingTheConfirmationPlaysTheTownsRewardFlyInUnlessAskedNotTo)
{
    struct Case
    {
        const char* name;
        std::any data;
        size_t expectFlyIns;
    };
    const Case cases[] = {
        {.name = "no user data", .data = {}, .expectFlyIns = 1},
        {.name = "true", .data = std::any(true), .expectFlyIns = 1},
        {.name = "false (the opener plays none)", .data = std::any(false), .expectFlyIns = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts the count at zero. It is listening before the panel
        // opens, so an event fired too early would be counted as well.
        Testing::EventRecorder recorder(Root().Event());
        recorder.Watch<PlayTownAnimEventArgs>();
        Open(UIName::BuyGoldConfirmPanl, UIConfig::UILayer::Panel, {}, c.data);
        ASSERT_TRUE(UI().IsOpenView(UIName::BuyGoldConfirmPanl));
        UI().CloseUI(UIName::BuyGoldConfirmPanl);
        Pump(2);
        EXPECT_EQ(recorder.Count(), c.expectFlyIns);
    }
}
} // namespace
