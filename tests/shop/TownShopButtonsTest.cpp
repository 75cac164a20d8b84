/*
 * The tests open the town screen on a headless UI fixture and check two of its buttons, the
 * rewarded advert and the timed ice gift, then the panel the gift opens. SetUp swaps the advert
 * back end for lambdas that record calls in fixture fields and keep the game's callbacks, so a
 * test plays the ad layer by calling onRewarded, onFailed or availability itself. Time comes from
 * the field now, which moves only in Seconds. Shop state, analytics values, the clock source and
 * the advert sources are global, so SetUp installs them and TearDown clears them for the next
 * test.
 */
#include "config/datatable/DataRowRegistry.h"
#include "frame/analytics/Analytics.h"
#include "frame/time/WallClock.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"
#include "shop/ads/AdvertisementBtn.h"
#include "shop/ads/AdvertisingPanelPresenter.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Orvik;

// In milliseconds, the unit of now in this fixture and of the win times the tests store under
// PassLevelTime_8.
constexpr int64_t StartMs = 1'767'225'600'000; // 2026-01-01 00:00:00 UTC

class TownShopButtonsTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The lambda reads now on each call, so a test that changes now moves the wall clock at
        // once. It captures this, which is why TearDown has to reset the source before the fixture
        // object goes away.
        WallClock::SetSource({[this] { return DateTime::UnixEpochTicks + now * DateTime::TicksPerMillisecond; },
                              [](int64_t) { return int64_t{0}; }});
        AnalyticsEnvironment environment;
        environment.prefs = &Engine().Prefs();
        Analytics::Configure(std::move(environment), nullptr);
        RegisterDataRowClasses();
        auto* rewards = Root().DataTable().CreateDataTable("Orvik.DRRewardvideo");
        ASSERT_NE(rewards, nullptr);
        std::string error;
        // Row 4 is the one the town button is tested with: its scene main_test is what a press
        // asks for, its 50 appears on the label as "X50", and its id 4 is the offer number in the
        // recorded claims. Changing the row means changing those expectations too.
        ASSERT_TRUE(Root().DataTable().ParseData(rewards, "Rewardvideo.txt",
                                                 "\t2\tshop_mysteriousgift\t3\t1001,50\t2|2|2\t1\t\n"
                                                 "\t4\tmain_test\t3\t1001,50\t2|2|2\t1\t\n",
                                                 error))
            << error;
        std::string json;
        ASSERT_TRUE(Platform::ReadWholeFile(
            std::filesystem::path(ORVIK_CONTENT_DIR) / "Assets/GameMain/Configs/Shop.json", json));
        // The shipped Shop.json is loaded instead of a test copy, so the ice gift tests depend on
        // the level condition and the 7200 second duration that shop 114 has there.
        ShopConstantsMgr::Instance().CachedShopJson = json;
        ShopConstantsMgr::Instance().OfflineInit();
        Hud::RegisterHudPanels();
        RegisterShopPanels();
        RegisterAdPanels();
        AdvertisementBtnSources sources;
        sources.checkOpen = [this] { return adOpen; };
        // Nothing is played here. The two callbacks are parked in the fixture, and the video
        // counts as still running until the test calls one of them. A later show overwrites both.
        sources.showRewardVideo = [this](const std::string& scene, std::function<void()> ok, std::function<void()> no)
        {
            shownScenes.push_back(scene);
            onRewarded = std::move(ok);
            onFailed = std::move(no);
        };
        sources.subscribeHasRewardVideoAd = [this](std::function<void(bool)> h)
        {
            availability = std::move(h);
            // An arbitrary token. The advert test expects exactly this number back in unsubscribed
            // when the town closes.
            return 7;
        };
        sources.unsubscribeHasRewardVideoAd = [this](int token) { unsubscribed.push_back(token); };
        sources.claim = [this](int offer, const std::string& scene) { claims.emplace_back(offer, scene); };
        AdvertisementBtn::SetSources(std::move(sources));
        UserInfoModel& user = UserInfoModel::Instance();
        // One above the level 8 condition of shop 114, so the ice gift is not held back by the
        // level unless a test lowers it.
        user.TopLevel = 9;
        user.Energy = user.GetEnergyMax(); // no lives countdown
        user.ClearTemp();
    }
    void TearDown() override
    {
        // The UI closes while the advert sources are still installed, because closing the town
        // unsubscribes through them. Clearing the sources first would leave that call without its
        // recorder. They are cleared afterwards because their lambdas capture this.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        UI().CloseAllUI(UIConfig::UILayer::UI);
        Pump();
        AdvertisementBtn::SetSources({});
        Hud::TownHudHooks::Set({});
        UserInfoModel::Instance().ClearShop();
        ShopConstantsMgr::DestroyInstance();
        ShopConstantsModel::DestroyInstance();
        UIFixture::TearDown();
        // Comes after the base TearDown, so whatever reads the clock while the UI shuts down still
        // gets the test time.
        WallClock::ResetSource();
        Analytics::ResetForTests();
    }
    Hud::TownMainUIPresenter* OpenTown()
    {
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
        return UI().GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI);
    }
    void CloseTown()
    {
        UI().CloseUI(UIName::TownMainUI);
        Pump();
    }
    // One second of frames, the wall clock moving with them.
    void Seconds(int n)
    {
        for (int i = 0; i < n * 60; ++i)
        {
            // Whole milliseconds only: 16 per frame plus 1 on every third frame. Sixty frames add
            // 60 * 16 + 20 = 980 ms, so Seconds(2) moves the clock by 1960 ms. Keep a countdown
            // expectation away from an exact second boundary for this reason.
            now += 1000 / 60 + (i % 3 == 0 ? 1 : 0);
            Pump();
        }
    }
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }

    int64_t now = StartMs;
    bool adOpen = true;
    std::vector<std::string> shownScenes;
    std::function<void()> onRewarded;
    std::function<void()> onFailed;
    // Handler the button registered for availability changes. It stays empty until something
    // subscribes, so a test asserts it before calling it.
    std::function<void(bool)> availability;
    std::vector<int> unsubscribed;
    // Offer id and scene of each claim, in call order.
    std::vector<std::pair<int, std::string>> claims;
};

TEST_F(TownShopButtonsTest, TheAdvertButtonShowsTheOfferCoinsWhileTheOfferIsOpen)
{
    Hud::TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::AdvertisementBtnPrefab* button = town->View()->AdvertisementBtn;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Object()->ActiveSelf());
    EXPECT_EQ(button->adGoldNum->Text(), "X50");
    EXPECT_EQ(button->advertisementTitle->Text(), "General.Tag.FREE");
    // The ad layer's availability answer checks again.
    ASSERT_TRUE(availability);
    // The gate changes before the handler is called, since the handler makes the button ask
    // checkOpen again and would otherwise see the old answer.
    adOpen = false;
    availability(false);
    EXPECT_FALSE(button->Object()->ActiveSelf());
    adOpen = true;
    availability(true);
    EXPECT_TRUE(button->Object()->ActiveSelf());
    CloseTown();
    // Comparing the whole vector proves a single unsubscribe with the right token, not just that
    // one happened.
    EXPECT_EQ(unsubscribed, std::vector<int>{7}) << "closing the town stops listening";
}

TEST_F(TownShopButtonsTest, AWatchedVideoClaimsOfferFourOnceAndCountsTheDay)
{
    Hud::TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::AdvertisementBtnPrefab* button = town->View()->AdvertisementBtn;
    ASSERT_NE(button, nullptr);
    // The count is compared with its value before the test, so a number already stored for the day
    // does no harm.
    const int before = ViewHelp::GetDayRefreshValue(AdvertisementBtn::TownMainAdTimes, 0);
    button->AdtBtn->Press();
    button->AdtBtn->Press(); // the video is still on screen
    // One entry after two presses: the second press was dropped because neither callback of the
    // first show had run yet.
    ASSERT_EQ(shownScenes, std::vector<std::string>{"main_test"});
    // A failed show lets the player press again.
    onFailed();
    EXPECT_TRUE(claims.empty());
    button->AdtBtn->Press();
    ASSERT_EQ(shownScenes.size(), 2u);
    onRewarded();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], std::make_pair(4, std::string("main_test")));
    // There were two shows but the day count rises by one, so the failed show was not counted.
    EXPECT_EQ(ViewHelp::GetDayRefreshValue(AdvertisementBtn::TownMainAdTimes, 0), before + 1);
}

TEST_F(TownShopButtonsTest, AVideoWatchedWhileTheTownClosedIsStillClaimed)
{
    Hud::TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    town->View()->AdvertisementBtn->AdtBtn->Press();
    ASSERT_TRUE(onRewarded);
    CloseTown();
    // The town's view is already closed here, so the reward callback must be able to claim without
    // it. The player has watched the video and would otherwise lose the coins.
    onRewarded();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].first, 4);
}

TEST_F(TownShopButtonsTest, TheIceGiftButtonShowsOnlyInsideAnOpenUnboughtWindow)
{
    // Shop id 114 opens after level 8 for 7200 s.
    struct Case
    {
        const char* name;
        int32_t topLevel;
        int64_t wonAgoSeconds; // -1: no win recorded
        bool bought;
        bool shown;
        const char* text;
    };
    // Two rows sit exactly on a limit: a top level of 8 does not satisfy the condition of 8, and a
    // win 7200 s ago is already outside the 7200 s window. In the visible row 7200 - 3659 = 3541 s
    // remain, which is 59 minutes and 1 second.
    const Case cases[] = {
        {.name = "no win recorded", .topLevel = 9, .wonAgoSeconds = -1, .bought = false, .shown = false, .text = ""},
        {.name = "top level still at the condition",
         .topLevel = 8,
         .wonAgoSeconds = 10,
         .bought = false,
         .shown = false,
         .text = ""},
        {.name = "inside the window",
         .topLevel = 9,
         .wonAgoSeconds = 3600 + 59,
         .bought = false,
         .shown = true,
         .text = "00:59:01"},
        {.name = "window over", .topLevel = 9, .wonAgoSeconds = 7200, .bought = false, .shown = false, .text = ""},
        {.name = "bought", .topLevel = 9, .wonAgoSeconds = 10, .bought = true, .shown = false, .text = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Purchases live in a singleton and would carry over between rows, so each row starts from
        // an empty shop record.
        UserInfoModel::Instance().ClearShop();
        UserInfoModel::Instance().TopLevel = c.topLevel;
        if (c.bought) UserInfoModel::Instance().SaveBuyShop(114);
        // The win time is stored as text holding Unix milliseconds, hence the factor of 1000 on
        // the seconds of the table.
        Analytics::Set("PassLevelTime_8", c.wonAgoSeconds < 0 ? "" : std::to_string(now - c.wonAgoSeconds * 1000));
        Hud::TownMainUIPresenter* town = OpenTown();
        ASSERT_NE(town, nullptr);
        GameMain::UGUI::IceGiftBtnPrefab* button = town->View()->IceGiftBtn;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Object()->ActiveSelf(), c.shown);
        if (c.shown) EXPECT_EQ(button->IceGiftTimeTxt->Text(), c.text);
        // The town is closed after each row so that the next OpenTown decides the button's
        // visibility afresh from the new state.
        CloseTown();
    }
}

TEST_F(TownShopButtonsTest, TheIceGiftCountdownHidesAtTheEndOfTheWindowAndOnPurchase)
{
    // A win 7197 s ago leaves 3 s of the window.
    Analytics::Set("PassLevelTime_8", std::to_string(now - (7200 - 3) * 1000));
    Hud::TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::IceGiftBtnPrefab* button = town->View()->IceGiftBtn;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Object()->ActiveSelf());
    EXPECT_EQ(button->IceGiftTimeTxt->Text(), "00:00:03");
    // 3000 - 1960 = 1040 ms remain afterwards, shown as one second. The next call brings the total
    // to 3920 ms, past the end, and the button must hide without the town being reopened.
    Seconds(2);
    EXPECT_TRUE(button->Object()->ActiveSelf());
    EXPECT_EQ(button->IceGiftTimeTxt->Text(), "00:00:01");
    Seconds(2);
    EXPECT_FALSE(button->Object()->ActiveSelf());
    CloseTown();

    // Uses the clock as it stands after the countdown, so the second half starts with a fresh
    // window of 7190 s.
    Analytics::Set("PassLevelTime_8", std::to_string(now - 10'000));
    town = OpenTown();
    ASSERT_NE(town, nullptr);
    // Fetched again because the town was closed and reopened; the earlier pointer belongs to the
    // previous opening.
    button = town->View()->IceGiftBtn;
    ASSERT_TRUE(button->Object()->ActiveSelf());
    // FireNow runs the handlers inside the call, so the button has to be hidden by the next line
    // with no frame pumped.
    Root().Event().FireNow(nullptr, BuyIceBagsEventArgs::Create());
    EXPECT_FALSE(button->Object()->ActiveSelf());
}

TEST_F(TownShopButtonsTest, TheIceGiftClickOpensTheOfferOnlyWhileTheTownAcceptsClicks)
{
    Analytics::Set("PassLevelTime_8", std::to_string(now - 10'000));
    Hud::TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::IceGiftBtnPrefab* button = town->View()->IceGiftBtn;
    ASSERT_NE(button, nullptr);
    // A static flag shared by all town presenters, so the test sets it back to true before the
    // second press, and it stays true for later tests.
    Hud::TownMainUIPresenter::isCanClick = false;
    button->Btn->Press();
    // Settling before the negative check matters: a panel that opens a few frames late would
    // otherwise go unnoticed.
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::IceBagsPanel));
    Hud::TownMainUIPresenter::isCanClick = true;
    button->Btn->Press();
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::IceBagsPanel));
}
// No item of the offer stands on the template's stand-in gift (its glow, by id, is loaded later):
// one picture per item, not two icons stacked.
TEST_F(TownShopButtonsTest, TheIceOfferItemsStandOnTheirOwnGlows)
{
    Analytics::Set("PassLevelTime_8", std::to_string(now - 10'000));
    Open(UIName::IceBagsPanel, UIConfig::UILayer::Panel, {}, {});
    Settle();
    auto* presenter = UI().GetUIPresenter<IceBagsPanelPresenter>(UIName::IceBagsPanel);
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::IceBagsPanel*>(presenter->GetView());
    ASSERT_NE(view, nullptr);
    Platform::SceneObject* list = view->GiftList->Object();
    // An empty list would make the loop below pass without checking anything.
    ASSERT_GT(list->ChildCount(), 0);
    for (int i = 0; i < list->ChildCount(); ++i)
    {
        Platform::SceneObject* glow = list->Child(i)->FindDeep("_Effect");
        ASSERT_NE(glow, nullptr);
        const std::string& sprite = glow->GetComponent<Platform::SpriteRenderer>()->Sprite();
        // Matches any sprite name containing "Gift", so a glow whose own name has that word would
        // fail here too.
        EXPECT_EQ(sprite.find("Gift"), std::string::npos) << sprite;
    }
}
} // namespace
