/*
 * Runs the town screen on a real UI stack and checks its click lock, counters, lives countdown,
 * slides, red dot, reward flights and button layout. The fixture installs hooks that record panel
 * requests and supply the clock, the level count and the reward state, and it sets the shared user
 * model to known values. A test then opens the town, fires events or presses buttons, and advances
 * frames before it looks at the view. Rewards follow one path: they are added to the model's
 * temporary list, an event starts the flight, the counter holds back the listed coins, and landing
 * brings it up to the balance.
 */
#include "hud/town/TownMainUIPresenter.h"

#include "frame/analytics/Analytics.h"
#include "hud/HudEvents.h"
#include "hud/HudPanels.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskEvents.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIGrayed.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Orvik::Hud
{
namespace
{
class TownMainUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        RegisterHudPanels();
        TownHudHooks hooks;
        // The town asks for its panels through this hook, so tests count requests in opened and do
        // not need the real panels.
        hooks.openUI = [this](UIName name, UIConfig::UILayer, std::any, bool)
        {
            opened.push_back(name);
            // The fly-in panel opens for real; the others are recorded only.
            if (name == UIName::TownMainAnim) UI().OpenUI(name, UIConfig::UILayer::Panel, {}, {}, false);
        };
        hooks.openLevelStart = [this] { ++levelStarts; };
        hooks.nowMs = [this] { return now; };
        hooks.levelCount = [this] { return levels; };
        // Only condition 22 can be met, and only when a test asks for it; any other id reads as
        // not met.
        hooks.checkTableCondition = [this](int id) { return id == 22 && condition22; };
        hooks.redChapterReward = [this] { return chapterReward; };
        TownHudHooks::Set(std::move(hooks));
        UserInfoModel& user = UserInfoModel::Instance();
        // The model is a singleton shared by the tests, so the values they rely on are set anew
        // each time. Coin is the 500 that the counter tests start from, and lives are full so that
        // no countdown runs unless a test lowers them. ClearTemp drops rewards still waiting to
        // fly, which would lower the coin counter.
        user.Coin = 500;
        user.TaskCoin = 7;
        user.TopLevel = 1;
        user.Energy = user.GetEnergyMax();
        user.ClearTemp();
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they go before it does.
        TownHudHooks::Set({});
        Testing::UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
            // The hooks' clock moves with the frames and not with real time: 65 frames add 1040
            // ms, just over a second.
            now += 16;
        }
    }
    // The data is an std::any whose content selects how the screen enters. Most tests pass a bool;
    // one passes AfterLanguageChange to get the entry that opens no task panel.
    TownMainUIPresenter* OpenTown(std::any data = std::any(true))
    {
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::move(data));
        return UI().GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI);
    }
    size_t Count(UIName name) const { return std::count(opened.begin(), opened.end(), name); }

    std::vector<UIName> opened;
    int levelStarts = 0;
    // Starts at the system time, so it is close to the clock the lives model goes by. Moving it
    // far ahead makes the two disagree, which one test does on purpose.
    int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Number of levels that exist. The play button treats a top level above it as everything done.
    int32_t levels = 10;
    bool condition22 = false;
    bool chapterReward = false;
};

TEST_F(TownMainUITest, ButtonsActOnlyOnceTheClickLockOpens)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->View(), nullptr);
    town->View()->PlayBtn->Press();
    town->View()->TaskGoldBtn->Press();
    EXPECT_EQ(levelStarts, 0) << "taps in the first second do nothing";
    EXPECT_EQ(Count(UIName::TaskGuideUI), 0u);
    // Sixty-five frames are a little more than the lock's one second.
    Frames(65);
    town->View()->PlayBtn->Press();
    town->View()->TaskGoldBtn->Press();
    EXPECT_EQ(levelStarts, 1);
    EXPECT_EQ(Count(UIName::TaskGuideUI), 1u);
}

TEST_F(TownMainUITest, CountersShowTheModelAndEmptyColumnSlotsAreHidden)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    auto* v = town->View();
    EXPECT_EQ(v->GoldBtn->goldNum->Text(), "500");
    EXPECT_EQ(v->taskGoldNum->Text(), "7");
    EXPECT_EQ(v->balanceNum->Text(), "") << "full lives show no number until the lives event";
    Frames(2);
    EXPECT_EQ(v->balanceNum->Text(), std::to_string(UserInfoModel::Instance().GetEnergyMax()));
    EXPECT_FALSE(town->LivesCountdownRunning()) << "no countdown while the lives are full";
    // The three fields have different types, so they are cast to their common base to fit one
    // list.
    for (auto* slot : {static_cast<Platform::Component*>(v->PushOffBtn), static_cast<Platform::Component*>(v->MailBtn),
                       static_cast<Platform::Component*>(v->MatchPassBtn)})
    {
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->Object()->ActiveSelf());
    }
}

TEST_F(TownMainUITest, LivesBelowTheMaximumCountDownAndStopWhenFull)
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.Energy = 2;
    user.UEnergyTime = now - (1800000 - 61000); // 61 s to the next life
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(2);
    EXPECT_TRUE(town->LivesCountdownRunning());
    // Two frames take 32 ms off the 61000, and the remaining 60968 ms are rounded down to 60 s.
    // The extra second in the setup keeps the text steady for the frames in between.
    EXPECT_EQ(town->View()->time->Text(), "01:00");
    EXPECT_EQ(town->View()->balanceNum->Text(), "2");
    user.Energy = user.GetEnergyMax();
    // The lives are set before the change is announced, so a listener that reads the model finds
    // them full.
    user.SendChangeEnergy(-1);
    Frames(2);
    EXPECT_FALSE(town->LivesCountdownRunning());
}

TEST_F(TownMainUITest, AnEndedLivesCountdownAsksOnceAFrameNotEverMore)
{
    // the screen's clock runs a day ahead of the lives model's: the countdown has ended
    // but the model has no life to give yet
    UserInfoModel& user = UserInfoModel::Instance();
    user.Energy = 2;
    user.UEnergyTime = now;
    now += 24 * 3600 * 1000;
    // The handler captures nothing, so its counter has to be static. It keeps its value between
    // runs and also counts events sent while the screen opens, hence the reset just before the
    // measured frames.
    static int asks = 0;
    const Platform::EventComponent::FreeHandler count = [](Platform::EventSender, const Platform::EventArgsBase&)
    { ++asks; };
    Framework::HasEvent()->Subscribe(ChangeEnergyEventArgs::EventId, count);
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    asks = 0;
    Frames(20);
    // Twenty frames allow one request each, with five to spare. A request that triggered the next
    // one within the same frame would go far beyond this.
    EXPECT_LE(asks, 25);
    Framework::HasEvent()->Unsubscribe(ChangeEnergyEventArgs::EventId, count);
}

TEST_F(TownMainUITest, ThePlayButtonReadsAsTheLevelItStartsNotABareNumber)
{
    Root().Localization().AddRawString("Level.X", "Level {0}");
    UserInfoModel::Instance().TopLevel = 3;
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    auto* v = town->View();
    // Which label is visible depends on the button's state, so the hidden ones must carry the
    // finished text too; otherwise a change of face would show an old one.
    for (Platform::TextLabel* label : {v->levelNumGreen, v->levelNumPurple, v->levelNumRed, v->levelNumGray})
        EXPECT_EQ(label->Text(), "Level 3");
}

TEST_F(TownMainUITest, PastTheLastLevelPlayShowsTheGreyNumberAndStartsNothing)
{
    // The top level is 1 from SetUp, so with no levels at all it already lies past the last one.
    levels = 0; // every level done
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    auto* v = town->View();
    EXPECT_FALSE(v->levelNumGreen->Object()->ActiveSelf());
    EXPECT_TRUE(v->levelNumGray->Object()->ActiveSelf());
    EXPECT_TRUE(UIGrayed::IsGray(v->Green));
    Frames(65);
    v->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 0);
    levels = 10;
    // A new level count does not restyle the button by itself; this call makes the screen check it
    // again.
    town->CheckBtnPlay();
    EXPECT_FALSE(UIGrayed::IsGray(v->Green)) << "the restyle takes the grey away again";
    v->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(TownMainUITest, TheTaskButtonNeverLeavesTheLockClosed)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(65);
    // IsShown turns false in the call itself and not at the end of the slide, so BtnTask below
    // meets a screen that already counts as hidden.
    town->HideTownMainUI();
    ASSERT_FALSE(town->IsShown());
    // Slid out already: the slide is skipped, and the lock must open again all the same.
    town->BtnTask();
    EXPECT_EQ(Count(UIName::TaskPanel), 1u);
    EXPECT_TRUE(TownMainUIPresenter::isCanClick);
    town->View()->PlayBtn->Press();
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(TownMainUITest, AfterACutsceneTheTaskPanelOpensOnceTheLockOpens)
{
    struct Case
    {
        bool enterDrama;
        bool condition;
        size_t taskPanels;
        bool afterLanguageChange = false;
    };
    // Reopened after a language change the screen slides in, and no task panel follows.
    const Case cases[] = {{.enterDrama = true, .condition = true, .taskPanels = 1u},
                          {.enterDrama = true, .condition = false, .taskPanels = 0u},
                          {.enterDrama = false, .condition = true, .taskPanels = 0u},
                          {.enterDrama = true, .condition = true, .taskPanels = 0u, .afterLanguageChange = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "drama " << c.enterDrama << " condition " << c.condition << " language "
                                        << c.afterLanguageChange);
        opened.clear();
        condition22 = c.condition;
        UserInfoModel& user = UserInfoModel::Instance();
        user.isEnterDrama = c.enterDrama;
        // The two other entry flags are cleared so that the cutscene flag alone decides between
        // the cases.
        user.isEnterGame = user.isEnterGame1 = false;
        TownMainUIPresenter* town =
            c.afterLanguageChange ? OpenTown(std::any(TownMainUIPresenter::AfterLanguageChange{})) : OpenTown();
        ASSERT_NE(town, nullptr);
        // Opening uses the cutscene flag up whenever the condition holds, also after a language
        // change, where no task panel follows. A flag left set would let a later opening act on
        // the same cutscene.
        if (c.condition) EXPECT_FALSE(user.isEnterDrama);
        Frames(130); // the lock, then the screen's slide out
        EXPECT_EQ(Count(UIName::TaskPanel), c.taskPanels);
        // The lock is a static member and belongs to no single screen, so a case that left it
        // closed could disturb the next one.
        EXPECT_TRUE(TownMainUIPresenter::isCanClick);
        UI().CloseUI(UIName::TownMainUI);
        Frames(2);
    }
}

TEST_F(TownMainUITest, SlidingTwiceRunsTheActionOnce)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    int hidden = 0, shown = 0;
    town->HideTownMainUI([&] { ++hidden; });
    // No frame runs between the two calls, so the second arrives while the first slide is still
    // under way. Just one of the two actions may run.
    town->HideTownMainUI([&] { ++hidden; });
    Frames(20);
    EXPECT_EQ(hidden, 1);
    // The top bar rests at -35.5 and slides 200 units up, out of view, to 164.5.
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, 164.5f);
    town->ShowTownMainUI([&] { ++shown; });
    town->ShowTownMainUI([&] { ++shown; });
    Frames(20);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, -35.5f);
}

TEST_F(TownMainUITest, TheCoveringPanelsSlideTheOpenScreenThroughItsHooks)
{
    // An empty isOpen is how a covering panel can tell that there is no town screen, so callers
    // test the hook before they call it.
    EXPECT_FALSE(GetTownScreenHooks().isOpen);
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    TownScreenHooks& hooks = GetTownScreenHooks();
    ASSERT_TRUE(hooks.isOpen && hooks.hideTownMainUI && hooks.showTownMainUI && hooks.isInReview);
    EXPECT_TRUE(hooks.isOpen());
    EXPECT_FALSE(hooks.isInReview());
    hooks.hideTownMainUI();
    Frames(20);
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, 164.5f);
    hooks.showTownMainUI();
    Frames(20);
    EXPECT_FLOAT_EQ(town->View()->MoveTop->AnchoredPosition().y, -35.5f);
    UI().CloseUI(UIName::TownMainUI);
    Pump();
    // Closed: the hooks are empty again, so a panel opened later slides nothing.
    EXPECT_FALSE(GetTownScreenHooks().isOpen);
    EXPECT_FALSE(GetTownScreenHooks().hideTownMainUI);
}

TEST_F(TownMainUITest, TheCoinButtonOpensTheShopAndReportsIt)
{
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    // The pointer is taken before ownership moves into Analytics, as sdk is null afterwards. It is
    // used only up to the reset at the end of the test.
    LocalAnalyticsSdk* sent = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    town->GoldBtnClick();
    EXPECT_EQ(Count(UIName::ShopPanel), 0u) << "locked in the first second";
    Frames(65);
    town->GoldBtnClick();
    EXPECT_EQ(Count(UIName::ShopPanel), 1u);
    std::vector<AnalyticsProperties> shop;
    // Other events may have been recorded too, so the list is filtered by name before it is
    // counted. The coin value expected below is the balance from SetUp.
    for (const LocalAnalyticsSdk::Sent& e : sent->events)
        if (e.eventName == "g_shop") shop.push_back(e.properties);
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0]["action"], "enterShop");
    EXPECT_EQ(shop[0]["way"], 1);
    EXPECT_EQ(shop[0]["scene"], 1);
    EXPECT_EQ(shop[0]["coin"], 500);
    Analytics::ResetForTests();
}

TEST_F(TownMainUITest, TheRedDotGlowIsDrawnAtTheGiftsScale)
{
    // A panel draws an effect's parts in its own pixels; a glow scaled 50 times filled the town
    // screen with its confetti once chapter 3's last story ended.
    chapterReward = true;
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(3);
    Platform::SceneObject* effect = town->RedPointEffect();
    ASSERT_NE(effect, nullptr);
    // World scales are compared, so the scale of every parent counts and a wrong one between the
    // gift and the glow would show.
    const Platform::Vector3 gift = town->View()->imgGift->Object()->LossyScale();
    const Platform::Vector3 glow = effect->LossyScale();
    // Half the gift's scale: the effect's parts are in canvas units.
    EXPECT_FLOAT_EQ(glow.x, 0.5f * gift.x);
    EXPECT_FLOAT_EQ(glow.y, 0.5f * gift.y);
}

TEST_F(TownMainUITest, AClaimableChapterRewardLoopsTheRedDotUntilItIsClaimed)
{
    chapterReward = true;
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(3); // the effect pool hands the effect over in a later frame
    Platform::SceneObject* effect = town->RedPointEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), town->View()->imgGift->Object());
    EXPECT_FLOAT_EQ(effect->LocalScale().x, 0.5f) << "half its own size, as its parts are in canvas units";
    const UIDepth* depth = effect->GetComponent<UIDepth>();
    ASSERT_NE(depth, nullptr);
    EXPECT_FALSE(depth->isUI);
    // The order is relative to the screen's own depth, so the glow stays 500 above it wherever the
    // screen is placed in the stack.
    EXPECT_EQ(depth->order, town->View()->UIObj->GetComponent<UIDepth>()->order + 500);
    const auto* button = town->View()->TaskBtnAni->Object()->GetComponent<Platform::Animator>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->CurrentState().name, "TownMainUI_TaskBtn");
    // A second claimable refresh keeps the one effect.
    auto& events = Framework::Event();
    // The event carries the same arguments each time it is fired in this test. What changes the
    // dot is the answer of the redChapterReward hook, which the screen asks again.
    events.FireNow(nullptr, ChapterRewardEventArgs::Create(true, {}));
    Frames(3);
    EXPECT_EQ(town->RedPointEffect(), effect);
    chapterReward = false;
    events.FireNow(nullptr, ChapterRewardEventArgs::Create(true, {}));
    Frames(2);
    EXPECT_EQ(town->RedPointEffect(), nullptr);
    // Claimable again, then claimed while the screen was closed: the reopened screen has none.
    chapterReward = true;
    events.FireNow(nullptr, ChapterRewardEventArgs::Create(true, {}));
    Frames(3);
    ASSERT_NE(town->RedPointEffect(), nullptr);
    UI().CloseUI(UIName::TownMainUI);
    Frames(2);
    chapterReward = false;
    town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(3);
    EXPECT_EQ(town->RedPointEffect(), nullptr);
}

TEST_F(TownMainUITest, TheSlidesPlayThePanelStates)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    town->HideTownMainUI();
    const auto* panel = town->View()->Panel->Object()->GetComponent<Platform::Animator>();
    ASSERT_NE(panel, nullptr);
    // The state is checked without a frame in between: the animation must start in the call and
    // not in a later tick.
    EXPECT_EQ(panel->CurrentState().name, "Ani_TownMainUI_Panel_disappear");
    Frames(20);
    town->ShowTownMainUI();
    EXPECT_EQ(panel->CurrentState().name, "Ani_TownMainUI_Panel");
}

TEST_F(TownMainUITest, SignInCoinsAloneReleaseThePopupQueue)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    // Fifty of the 500 coins are listed as still to be shown. The balance already includes them,
    // so the counter reads 500 - 50 = 450 until they land.
    user.AddTemp(1001, 50);
    Framework::Event().FireNow(nullptr, PlaySignAnimEventArgs::Create({}, 0.01f));
    // FireNow delivers the event before it returns, so the queue must already be held here.
    EXPECT_EQ(UI().GetCurrentState(), PanelState::Animator);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "450") << "the counter waits for the coins";
    Frames(200);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "500");
    EXPECT_NE(UI().GetCurrentState(), PanelState::Animator) << "a queue held for good opens no pop-up again";
    EXPECT_TRUE(user.GetTemp().empty());
}

TEST_F(TownMainUITest, TheFlyInPanelClosesWhenItsListWasFlownElsewhere)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(2001, 7200);
    user.AddTemp(1002, 3);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::TownMainAnim));
    user.ClearTemp(); // another copy flew and cleared the list before the dispatch
    // The dispatch finds an empty list, so no piece will ever land and close the panel. It has to
    // close without that signal, or it would stay open over the town.
    Frames(60);
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim));
}

TEST_F(TownMainUITest, TheFlyInPanelClosesAfterEveryPieceLanded)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(1001, 120);
    user.AddTemp(3001, 1);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::TownMainAnim));
    // The counter drops as soon as the event is handled: 500 - 120 = 380.
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "380");
    // The dispatch comes half a second after the opening, about 30 frames, so 60 are enough for
    // the list to be taken. The next 300 cover flight, landing and closing.
    Frames(60);
    EXPECT_TRUE(user.GetTemp().empty()) << "the dispatch takes the list";
    Frames(300);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "500");
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim));
}
// The coins' amount reads as the HUD's counter does: the coin and "+N" on a dark plate, shown as
// the coins set off and faded once they are on their way.
TEST_F(TownMainUITest, TheCoinAmountComesWithItsCoinOnAPlateAndFades)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel::Instance().AddTemp(1001, 50);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    auto* panel = UI().GetUIPresenter<TownMainAnimPresenter>(UIName::TownMainAnim);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* root = panel->GetView()->UIObj;
    // Forty-five frames end shortly after the dispatch, while the amount is still at full
    // strength.
    Frames(45);
    Platform::SceneObject* price = root->FindDeep("_Price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<Platform::TextLabel>()->Text(), "+50");
    EXPECT_GT(price->GetComponent<Platform::TextLabel>()->GetColor().a, 0.9f);
    for (const char* part : {"_PricePlate", "_PriceCoin"})
    {
        Platform::SceneObject* node = root->FindDeep(part);
        ASSERT_NE(node, nullptr) << part;
        EXPECT_TRUE(node->ActiveInHierarchy()) << part;
        EXPECT_GT(node->GetComponent<Platform::SpriteRenderer>()->GetColor().a, 0.9f) << part;
    }
    // The path in front of the picture's name is left open; what matters is that the plate shows
    // the coin.
    EXPECT_TRUE(
        root->FindDeep("_PriceCoin")->GetComponent<Platform::SpriteRenderer>()->Sprite().ends_with("icon1.png"));
    Frames(60);
    EXPECT_LT(price->GetComponent<Platform::TextLabel>()->GetColor().a, 0.05f) << "gone once the coins fly";
}

// The coins fly: five of them grow out of the panel's coin root, dip, then rise into the town's
// coin counter with a trail of fading copies; the counter holds back until the first lands.
TEST_F(TownMainUITest, FiveCoinsFlyUpIntoTheCoinCounterWithATrail)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel::Instance().AddTemp(1001, 50);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    auto* panel = UI().GetUIPresenter<TownMainAnimPresenter>(UIName::TownMainAnim);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* root = panel->GetView()->UIObj->FindDeep("_CoinRoot");
    ASSERT_NE(root, nullptr);
    const Platform::Vector3 goal = town->View()->GoldBtn->GoldTarget->Object()->Position();
    // Looks at direct children only and skips those already asked to be destroyed, since such an
    // object can still be listed for a while and would raise the count.
    auto coins = [root](const char* name)
    {
        std::vector<Platform::SceneObject*> found;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == name && !root->Child(i)->IsDestroyRequested())
                found.push_back(root->Child(i));
        return found;
    };
    auto distance = [goal](const Platform::SceneObject* o)
    {
        const Platform::Vector3 d = o->Position() - goal;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    Frames(40); // the dispatch, half a second after the opening
    std::vector<Platform::SceneObject*> flying = coins("FlyCoinEffect");
    ASSERT_EQ(flying.size(), 5u);
    Frames(45); // grown and dipped: on their way up
    // The first coin is measured again after 50 more frames through the same pointer, so those
    // frames must end before it lands and is removed.
    const float before = distance(flying.front());
    size_t trail = 0;
    for (int i = 0; i < 50; ++i)
    {
        Frames(1);
        // Trail copies fade quickly and their number changes from frame to frame, so the highest
        // count is kept and not the last.
        trail = std::max(trail, coins("trail").size());
    }
    EXPECT_LT(distance(flying.front()), before) << "nearer the counter";
    EXPECT_GE(trail, 3u) << "fading copies behind the coins";
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "450") << "the counter waits for the coins";
    Frames(70);
    EXPECT_EQ(town->View()->GoldBtn->goldNum->Text(), "500");
    Frames(60);
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim)) << "closed once the last coin landed";
}

TEST_F(TownMainUITest, EachFlyingItemShowsItsPictureAndATimedBuffItsDuration)
{
    // the fly-in panel and the town screen's own copy (the sign-in's flight)
    for (const bool panel : {true, false})
    {
        SCOPED_TRACE(panel ? "panel" : "town screen");
        TownMainUIPresenter* town = OpenTown();
        ASSERT_NE(town, nullptr);
        Frames(5);
        UserInfoModel& user = UserInfoModel::Instance();
        // For this item the amount is a duration in seconds, 7200 being two hours; for 3001 it is
        // a plain number of pieces.
        user.AddTemp(2001, 7200);
        user.AddTemp(3001, 1);
        if (panel)
            Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
        else
            Framework::Event().FireNow(nullptr, PlaySignAnimEventArgs::Create({}, 0.01f));
        Settle();
        Frames(40); // the panel's dispatch starts half a second after it opens
        std::vector<GameMain::UGUI::FlyItemPrefab*> flying;
        // The search covers the whole engine because the two flights put their pieces under
        // different parents. Both name a piece after its item id, so the map finds it either way.
        Engine().FindComponentsOfType(flying);
        std::map<std::string, GameMain::UGUI::FlyItemPrefab*> byName;
        for (auto* item : flying)
            if (item->Object() != nullptr) byName[item->Object()->Name()] = item;
        for (const int32_t id : {2001, 3001})
        {
            SCOPED_TRACE(id);
            ASSERT_TRUE(byName.count(std::to_string(id)));
            const auto* item = byName[std::to_string(id)];
            ASSERT_NE(item->icon, nullptr);
            EXPECT_EQ(item->icon->Sprite(), UIHelp::GetItemImageUrlById(id));
            ASSERT_NE(item->num, nullptr);
            EXPECT_EQ(item->num->Object()->ActiveSelf(), id == 2001) << "only a timed buff shows its badge";
        }
        EXPECT_EQ(byName["2001"]->time->Text(), ViewHelp::GetTimeBySecondToHOrM(7200));
        // The pieces must land and the screen close before the second round, or the engine-wide
        // search there could pick up pieces from this one.
        Frames(300);
        UI().CloseUI(UIName::TownMainUI);
        Settle();
    }
}

// Each piece ends on its counter's own picture: the hour of unlimited lives on the lives button's
// heart (its middle holds the time), the star on the task coins' star (its middle holds the
// number), a booster on Play.
TEST_F(TownMainUITest, EachFlyingPieceEndsOnItsCountersPicture)
{
    TownMainUIPresenter* town = OpenTown();
    ASSERT_NE(town, nullptr);
    Frames(5);
    UserInfoModel& user = UserInfoModel::Instance();
    user.AddTemp(2001, 3600);
    user.AddTemp(3001, 1);
    user.AddTemp(1002, 1);
    Framework::Event().FireNow(nullptr, PlayTownAnimEventArgs::Create());
    Settle();
    auto* panel = UI().GetUIPresenter<TownMainAnimPresenter>(UIName::TownMainAnim);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::TownMainAnim*>(panel->GetView());
    ASSERT_TRUE(view != nullptr && view->FlyRoot != nullptr && view->AnimRoot != nullptr);
    // Ids are kept and not pointers: the panel closes during the loop and takes these roots with
    // it. Resolve is asked again each frame, and a null result is skipped.
    const Platform::SceneObjectId flyRoot = view->FlyRoot->Object()->Id(), starRoot = view->AnimRoot->Object()->Id();
    std::map<std::string, Platform::Vector3> last;
    // Runs for at most 360 frames, six seconds at 60 a second, and stops as soon as the panel
    // closes. Each sighting overwrites the one before, so last ends with the final position seen
    // of each piece.
    for (int i = 0; i < 60 * 6 && UI().IsOpenView(UIName::TownMainAnim); ++i)
    {
        Frames(1);
        for (const auto& [root, names] : {std::pair{flyRoot, std::vector<std::string>{"2001", "3001"}},
                                          std::pair{starRoot, std::vector<std::string>{"_flytask(Clone)"}}})
            if (Platform::SceneObject* parent = Engine().Resolve(root))
                for (const std::string& name : names)
                    if (Platform::SceneObject* piece = parent->Find(name)) last[name] = piece->Position();
    }
    EXPECT_FALSE(UI().IsOpenView(UIName::TownMainAnim)) << "all landed";
    const GameMain::UGUI::TownMainUI* v = town->View();
    // The items stay where they landed a moment; the star's landing closes the panel in its
    // frame, so it is last seen a frame short of its end: nearer its picture than the middle.
    auto distance = [](Platform::Vector3 a, Platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Each entry pairs the picture a piece should reach with the middle of the button, which it
    // should not. The booster has no second point, because Play itself is its goal.
    const std::map<std::string, std::pair<Platform::SceneObject*, Platform::SceneObject*>> targets{
        {"2001", {v->balanceIcon->Object(), v->BalanceBtn->Object()}},
        {"3001", {v->PlayBtn->Object(), nullptr}},
        {"_flytask(Clone)", {v->TaskGoldBtn->Object()->Find("Image"), v->TaskGoldBtn->Object()}}};
    for (const auto& [name, target] : targets)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(last.count(name)) << "flew";
        const auto [picture, middle] = target;
        ASSERT_NE(picture, nullptr);
        const float off = distance(last[name], picture->Position());
        EXPECT_LT(off, name == "_flytask(Clone)" ? 20.0f : 0.5f);
        if (middle != nullptr) EXPECT_LT(off, distance(last[name], middle->Position())) << "on the picture";
    }
    // Without a clear gap between heart and middle, the comparison above would say nothing about
    // where the piece landed.
    EXPECT_GT(std::abs(v->balanceIcon->Object()->Position().x - v->BalanceBtn->Object()->Position().x), 20.0f)
        << "the heart stands off the button's middle";
}

// An upright rectangle in world units with y pointing up.
struct Rect2
{
    float left, bottom, right, top;
    // True when the two overlap by more than half a unit in both directions, so buttons that
    // merely touch do not count: 0 to 10 and 10 to 20 share a width of 0. The result is the same
    // with the two swapped.
    bool Covers(const Rect2& o) const
    {
        const float w = std::min(right, o.right) - std::max(left, o.left);
        const float h = std::min(top, o.top) - std::max(bottom, o.bottom);
        return w > 0.5f && h > 0.5f;
    }
    // Allows half a unit on each side, so rounding at the screen's edge does not fail a button.
    bool Inside(const Rect2& o) const
    {
        return left >= o.left - 0.5f && right <= o.right + 0.5f && bottom >= o.bottom - 0.5f && top <= o.top + 0.5f;
    }
};

Rect2 RectOf(const Platform::SceneObject& o)
{
    // Corner 0 is the lower left and corner 2 the upper right, which is enough for an object that
    // is not rotated.
    const auto corners = o.GetComponent<Platform::RectTransform>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

std::string PathOf(const Platform::SceneObject* o)
{
    std::string path;
    // Climbs from the object to its root and puts each name in front, giving /root/child/object
    // for the failure messages.
    for (; o != nullptr; o = o->Parent())
        path = "/" + o->Name() + path;
    return path;
}

// Every event button of both columns shown, with or without the two large ones (which
// freeze the columns where they stand): no tappable button covers another or a counter,
// and every one lies on the screen.
TEST_F(TownMainUITest, NoTownButtonCoversAnotherAndAllAreOnTheScreen)
{
    const char* const slots[] = {"_TurnPlateBtn",     "_OneHourMatchBtn",    "_ResourceUpdateBtn",
                                 "_AdvertisementBtn", "_SailingRaceBtn",     "_MatchPassBtn",
                                 "_IceGiftBtn",       "_ContinuousBoxesBtn", "_MailBtn"};
    for (const bool large : {false, true})
    {
        TownMainUIPresenter* town = OpenTown();
        ASSERT_NE(town, nullptr);
        Platform::SceneObject* root = town->View()->UIObj;
        for (const char* slot : slots)
        {
            Platform::SceneObject* node = root->FindDeep(slot);
            ASSERT_NE(node, nullptr) << slot;
            node->SetActive(true);
        }
        for (const char* slot : {"_PushOffBtn", "_MasterChefBtn"})
            root->FindDeep(slot)->SetActive(large);
        // The columns are placed after the slots were switched on or off, since the layout depends
        // on which are active.
        town->SetActiveBtnPos();
        // Gives the entry slide and the click lock time to finish, so the buttons are measured
        // where they come to rest.
        Frames(65);
        const Rect2 screen = RectOf(*root->FindDeep("_Panel"));
        std::vector<Platform::Button*> buttons;
        root->GetComponentsInChildren(buttons);
        std::vector<Platform::Button*> shown;
        // Hidden or disabled buttons cannot take a tap, so they may lie under others.
        for (Platform::Button* b : buttons)
            if (b->Object()->ActiveInHierarchy() && b->Interactable()) shown.push_back(b);
        // Guards the loops below: with few or no buttons found they would pass without having
        // compared much.
        ASSERT_GE(shown.size(), 15u);
        for (size_t i = 0; i < shown.size(); ++i)
        {
            const Platform::SceneObject* a = shown[i]->Object();
            EXPECT_TRUE(RectOf(*a).Inside(screen)) << PathOf(a) << " large " << large;
            // Covers gives the same answer both ways, so each pair is compared once.
            for (size_t j = i + 1; j < shown.size(); ++j)
            {
                const Platform::SceneObject* b = shown[j]->Object();
                if (a->IsChildOf(*b) || b->IsChildOf(*a)) continue; // a button's own badge button
                EXPECT_FALSE(RectOf(*a).Covers(RectOf(*b))) << PathOf(a) << " and " << PathOf(b) << " large " << large;
            }
        }
        // The second round opens a new screen, so its columns do not start from the places left by
        // the first.
        UI().CloseUI(UIName::TownMainUI);
        Pump();
        Frames(2);
    }
}
} // namespace
} // namespace Orvik::Hud
