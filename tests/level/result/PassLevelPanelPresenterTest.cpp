/*
 * Tests the panel shown after a won level: the coin and task figures, the offer to double the
 * coins for a video, the character in the star holder and the way out. The fixture replaces the
 * screen seams with values that a test can change before it opens the panel, and with recorders
 * that write to the shared log. The answer to a doubling claim is kept as two callbacks, so a test
 * decides when it comes and whether it succeeds. Leaving takes time, so tests that follow it to
 * the end run frames with Wait.
 */
#include "level/result/PassLevelPanelPresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{

class PassLevelPanelPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        // The base goes first; the values and seams below are then laid over what it has set up.
        LevelScreenFixture::SetUp();
        seams.topLevel = 31; // level 30 was passed
        // The wallet with the level's 40 bonus coins already in it, which is why the panel first
        // shows 1500 - 40 = 1460.
        coins = 1500;
        Screens().bonusCoin = [this] { return bonus; };
        Screens().bonusTaskCoin = [] { return 4; };
        Screens().taskCoin = [] { return int64_t{24}; };
        Screens().configsCount = [] { return 500; };
        // Gives the same string for any key, so a test steers the video offer through the mantissa
        // field alone.
        Screens().constValue = [this](const std::string&) { return mantissa; };
        Screens().wonVideoOpen = [] { return true; };
        Screens().hasRewardVideoAd = [this] { return videoLoaded; };
        // An optional, because the level may have no difficulty to tell; the character test covers
        // that case with nullopt.
        Screens().levelDifficulty = [] { return std::optional<int>(2); };
        Screens().basicValue = [](const std::string& key)
        { return key == "level_start_tips_superhard" ? std::string("1001,50") : std::string(); };
        Screens().trackPerUser = [this](const std::string& e, const std::string& k, const std::string&)
        { log.push_back(e + " " + k); };
        Screens().loadingToTown = [this] { log.push_back("town"); };
        Screens().changeSceneToMenu = [this] { log.push_back("menu"); };
        Screens().creditCoins = [this](int c) { log.push_back("credit " + std::to_string(c)); };
        // Records the claim and keeps both answers without calling either, so the panel stays in
        // its waiting state until the test calls claimOk or claimFailed.
        Screens().claimDoubling = [this](int base, std::function<void(int)> ok, std::function<void()> failed)
        {
            log.push_back("claim " + std::to_string(base));
            claimOk = std::move(ok);
            claimFailed = std::move(failed);
        };
    }
    void TearDown() override
    {
        // Panels left open by a test are closed while the seams' targets still exist, since the
        // lambdas above hold this. The Pump comes before the base tears down what the panels use.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    PassLevelPanelPresenter* OpenPanel()
    {
        Open(UIName::PassLevelPanel);
        return UI().GetUIPresenter<PassLevelPanelPresenter>(UIName::PassLevelPanel);
    }
    GameMain::UGUI::PassLevelPanel* View(PassLevelPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::PassLevelPanel*>(p->GetView());
    }
    // Runs the timers until the leave step had its time.
    void Wait()
    {
        // Each round runs one engine frame and then one Pump, so frame time and the UI's own work
        // advance together.
        for (int i = 0; i < 90; ++i)
        {
            EngineFrames(1);
            Pump();
        }
    }

    int bonus = 40;
    // The digits that earn the video offer, written one after another: "05" stands for levels
    // ending in 0 or 5, and an empty string for none.
    std::string mantissa = "0";
    bool videoLoaded = true;
    std::function<void(int)> claimOk;
    std::function<void()> claimFailed;
};

TEST_F(PassLevelPanelPresenterTest, ShowsTheWalletBeforeTheRewardsAndLeavesOnceAtTheFirstTap)
{
    PassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    EXPECT_TRUE(Logged("custom_loss level_30_complete"));
    EXPECT_EQ(v->Num->Text(), "40");
    EXPECT_EQ(v->task->Text(), "4");
    // The task coins from before this level: 24 in total less the 4 just won.
    EXPECT_EQ(v->TaskNum->Text(), "20");
    EXPECT_EQ(v->GoldNum->Text(), "1460") << "the wallet before the level's coins";
    EXPECT_TRUE(Shown(v->VideoBtn));
    // The first tap starts the leaving and brings the wallet up to its full 1500 at once. The
    // second must change nothing, which the single "town" entry at the end proves.
    panel->ExitGameScene();
    EXPECT_TRUE(panel->Leaving()) << "the Continue leaves though the video is on offer";
    panel->ExitGameScene();
    EXPECT_EQ(v->GoldNum->Text(), "1500");
    Wait();
    EXPECT_FALSE(UI().IsOpenView(UIName::PassLevelPanel));
    EXPECT_EQ(std::count(log.begin(), log.end(), "town"), 1);
}

TEST_F(PassLevelPanelPresenterTest, TheVideoOfferFollowsTheLastDigitAndTheLoadedVideo)
{
    // The digit is taken from the passed level, one below top: 31 means level 30, whose 0 is in
    // "0", so the video is offered; 32 means level 31, whose 1 is not. In the last case the digit
    // fits "05", but no video is loaded.
    struct Case
    {
        int top;
        std::string mantissa;
        bool loaded;
        bool video;
    } cases[] = {{.top = 31, .mantissa = "0", .loaded = true, .video = true},
                 {.top = 32, .mantissa = "0", .loaded = true, .video = false},
                 {.top = 31, .mantissa = "", .loaded = true, .video = false},
                 {.top = 31, .mantissa = "05", .loaded = false, .video = false}};
    for (const Case& c : cases)
    {
        seams.topLevel = c.top;
        mantissa = c.mantissa;
        videoLoaded = c.loaded;
        PassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(View(panel)->VideoBtn), c.video) << c.top << " '" << c.mantissa << "'";
        // Closed in each round so that the next one opens the panel anew and decides on the offer
        // again with its own values.
        UI().CloseUI(UIName::PassLevelPanel);
        Pump();
    }
}

TEST_F(PassLevelPanelPresenterTest, DoublingCreditsOnlyFromTheAnswerAndAFailureGivesTheExitBack)
{
    bool watched = true;
    // Answers within the call itself, so the claim has already been sent when PlayVideo returns.
    Screens().showRewardVideo = [&watched](std::function<void(bool)> done) { done(watched); };
    PassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    panel->PlayVideo();
    EXPECT_TRUE(Logged("claim 40"));
    // A watched video alone pays nothing; the coins wait for the answer to the claim. Until then
    // the exit is locked.
    EXPECT_FALSE(Logged("credit 40"));
    EXPECT_FALSE(v->ExitBtn->Interactable());
    claimFailed();
    EXPECT_TRUE(v->ExitBtn->Interactable());
    EXPECT_EQ(v->Num->Text(), "40");
    // The failure gave the exit back but not the claim: another try on the same panel sends none,
    // so the count stays at 1.
    panel->PlayVideo();
    EXPECT_EQ(std::count(log.begin(), log.end(), "claim 40"), 1) << "one claim per panel";
    UI().CloseUI(UIName::PassLevelPanel);
    Pump();

    log.clear();
    // A newly opened panel may claim again. This time the answer is 40, and the number shown goes
    // from 40 to 40 + 40 = 80.
    panel = OpenPanel();
    v = View(panel);
    panel->PlayVideo();
    claimOk(40);
    EXPECT_TRUE(Logged("credit 40"));
    EXPECT_EQ(v->Num->Text(), "80");
    UI().CloseUI(UIName::PassLevelPanel);
    Pump();
    // An answer after the panel closed is dropped.
    log.clear();
    panel = OpenPanel();
    panel->PlayVideo();
    UI().CloseUI(UIName::PassLevelPanel);
    Pump();
    // claimOk still holds the action of the panel just closed, so this call is the late answer; it
    // must not credit coins.
    claimOk(40);
    EXPECT_FALSE(Logged("credit 40"));

    // Without a video the tip says so and nothing is claimed.
    log.clear();
    // An empty seam stands for having no video to show.
    Screens().showRewardVideo = nullptr;
    panel = OpenPanel();
    panel->PlayVideo();
    EXPECT_TRUE(Logged("tip Ad.NoAds"));
    EXPECT_FALSE(Logged("claim 40"));
}

// The character stands in the star holder just above the panel, in the level's difficulty as
// its skin; it appears once and then idles.
TEST_F(PassLevelPanelPresenterTest, TheCharacterStandsInTheStarHolderInTheDifficultysSkin)
{
    // The character is built from a template found through the asset manifest, so the content has
    // to be loaded before the panel opens.
    ASSERT_TRUE(Engine().Manifest().LoadFromRoots({ORVIK_CONTENT_DIR}));
    const std::pair<std::optional<int>, std::string> cases[] = {
        {0, "0"}, {1, "1"}, {2, "2"}, {7, "default"}, {std::nullopt, "default"}};
    for (const auto& [difficulty, skin] : cases)
    {
        // d is a copy, so the seam does not depend on the loop's variables.
        Screens().levelDifficulty = [d = difficulty] { return d; };
        PassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = View(panel);
        // Skins follow the difficulty for 0, 1 and 2. A number outside these, such as 7, and a
        // missing difficulty both get "default".
        Platform::SceneObject* girl = panel->Girl();
        ASSERT_NE(girl, nullptr) << skin;
        EXPECT_EQ(girl->Name(), "OrvPassLevel");
        EXPECT_EQ(girl->Parent(), v->Star->Object());
        EXPECT_EQ(v->Star->Object()->ChildCount(), 1) << "one character however often the panel opens";
        EXPECT_EQ(girl->Layer(), Platform::Layers::NameToLayer("Window"));
        EXPECT_FLOAT_EQ(girl->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(girl->LocalScale().y, 1.0f);
        EXPECT_FLOAT_EQ(girl->LocalPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(girl->LocalPosition().y, 0.0f);
        auto* skeleton = girl->GetComponent<Platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->Skin(), skin);
        // One above the panel's own order, so that the character is drawn in front of it.
        EXPECT_EQ(skeleton->SortingOrder(), PanelOrder(v->GetObject()) + 1);
        EXPECT_EQ(skeleton->CurrentAnimationName(), "appear");
        // Goes 0.1 seconds past the end of "appear", which is enough to bring up the looping
        // "idle" that follows it.
        skeleton->Advance(skeleton->AnimationDuration("appear") + 0.1f);
        EXPECT_EQ(skeleton->CurrentAnimationName(), "idle");
        ASSERT_NE(skeleton->GetCurrent(0), nullptr);
        EXPECT_TRUE(skeleton->GetCurrent(0)->Loop());
        UI().CloseUI(UIName::PassLevelPanel);
        Pump();
    }
}

TEST_F(PassLevelPanelPresenterTest, AMissingCharacterTemplateIsLoggedAndThePanelWorksOn)
{
    // An empty manifest makes the template impossible to find, while the panel itself still opens.
    Engine().Manifest() = Platform::AssetManifest();
    Testing::LogCapture logs;
    PassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    EXPECT_EQ(panel->Girl(), nullptr);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Level/OrvPassLevel"));
    EXPECT_EQ(v->Star->Object()->ChildCount(), 0);
    EXPECT_EQ(v->GoldNum->Text(), "1460");
    panel->ExitGameScene();
    panel->ExitGameScene();
    EXPECT_TRUE(panel->Leaving());
}

} // namespace
} // namespace Orvik::Level
