/*
 * End-to-end tests of OrvikAdsManager with the agents that the factory supplies for a chosen fake
 * mode. Start sets the mode, creates and initialises the manager, subscribes to availability and
 * calls StartUpdate; Run then advances web requests and manager together in half-second frames.
 * Loading, showing and the reward callbacks progress through those frames, so most checks follow a
 * Run. Claims, play limits and the command line option for the fake mode are tested at the end.
 */
#include "shop/ads/OrvikAdsManager.h"

#include "AdsFixture.h"
#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/OrvikSDKAgentFactory.h"

namespace
{
using namespace OrvikSDK::Runtime;
using Ad::OrvikAdsManager;
using Ad::OrvikAdsStrategy;

// One advert with a limit of two shows a day and a single flow of two units, priced 4 and 2. The
// daily limit test relies on showDay being 2, and the ShowLimit_1 keys on the advert.
const char* const Strategy =
    R"({"adver":[{"adverId":1,"adverType":1,"showDay":2,"flow":[{"id":7,"priceFlows":[)"
    R"({"id":2,"price":4,"fUnitId":"u1","adverPlat":"applovin"},{"id":3,"price":2,"fUnitId":"u2","adverPlat":"unity"}]}]}]})";

// The whole road on the desktop's fake network: strategy from the stored copy (no server),
// loads through the bridge, callbacks through the dispatcher.
class AdsRoadTest : public Testing::AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        API::ResetAgents(); // the factory's fake agents instead of the scripted ones
        // Stored before any manager exists, so the copy is in place when the request to the server
        // fails.
        m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, Strategy);
        Orvik::AdvertisementComponent::ResetClaims();
    }
    void TearDown() override
    {
        // The manager goes first, because the base TearDown destroys the components it works with.
        manager.reset();
        // The mode is static and would otherwise leak into the next test.
        Platforms::OrvikSDKAgentFactory::SetFakeMode(Platforms::FakeAdsMode::NoFill);
        Orvik::AdvertisementComponent::ResetClaims();
        AdsFixture::TearDown();
    }
    void Start(Platforms::FakeAdsMode mode)
    {
        Platforms::OrvikSDKAgentFactory::SetFakeMode(mode);
        manager = std::make_unique<OrvikAdsManager>();
        OrvikAdsManager::InitArgs args;
        args.serverURL = "http://127.0.0.1:1"; // refused: the stored copy applies
        manager->Init(args);
        // Subscribed before StartUpdate so that the first change of availability is recorded as
        // well.
        manager->SubscribeHasRewardVideoAd([this](bool has) { published.push_back(has); });
        manager->StartUpdate("42", "EU");
    }
    // Frames of 0.5 s; web answers are awaited briefly in between.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Web->Update(0.0f, 0.0f);
            manager->Update(0.5f);
            // Real network activity needs real time, so the loop waits for it only while strategy
            // requests are pending; otherwise simulated frames run at full speed.
            if (manager->Strategy.PendingCount() > 0) m_Web->WaitForActivity(10);
        }
    }
    std::unique_ptr<OrvikAdsManager> manager;
    std::vector<bool> published;
};

TEST_F(AdsRoadTest, BeforeStartUpdateNothingLoads)
{
    Platforms::OrvikSDKAgentFactory::SetFakeMode(Platforms::FakeAdsMode::Ready);
    manager = std::make_unique<OrvikAdsManager>();
    manager->Init({});
    // Ten simulated seconds pass, so the empty slots are due to the missing StartUpdate and not to
    // lack of time.
    for (int i = 0; i < 10; ++i)
        manager->Update(1.0f);
    EXPECT_FALSE(manager->HasRewardVideoAd());
    EXPECT_TRUE(manager->RewardVideoAd.AllSlots().empty());
}

TEST_F(AdsRoadTest, AReadyNetworkRewardsOnceAndCountsThePlay)
{
    Start(Platforms::FakeAdsMode::Ready);
    // Stops at the first ready ad, with a ceiling of 400 * 0.5 = 200 simulated seconds.
    for (int i = 0; i < 400 && !manager->HasRewardVideoAd(); ++i)
        Run(1);
    ASSERT_TRUE(manager->HasRewardVideoAd());
    EXPECT_EQ(published, std::vector<bool>{true});
    int rewarded = 0, failed = 0;
    manager->ShowRewardVideoAd(
        "main_test", [&] { ++rewarded; }, [&] { ++failed; });
    EXPECT_EQ(rewarded, 0) << "callbacks wait for the dispatcher";
    Run(2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
    // A rewarded play leaves one open claim, the thing RequestAdvertReward needs before it will
    // send a request.
    EXPECT_EQ(Orvik::AdvertisementComponent::OpenClaims(), 1);
    EXPECT_EQ(m_Settings->GetInt("ShowLimit_1_Day_count"), 1);
    EXPECT_EQ(manager->LastAdScene, "main_test");
}

TEST_F(AdsRoadTest, NoFillAndFailingShowsGiveNoReward)
{
    struct Case
    {
        Platforms::FakeAdsMode mode;
        bool hasAd;
    };
    // The two modes fail at different points: NoFill never has an ad to show, while Fail offers
    // one whose show goes wrong. The caller must get exactly one failure callback either way.
    for (const Case& c : {Case{.mode = Platforms::FakeAdsMode::NoFill, .hasAd = false},
                          Case{.mode = Platforms::FakeAdsMode::Fail, .hasAd = true}})
    {
        SCOPED_TRACE(Platforms::FakeAdsModeName(c.mode));
        // Drops the agents of the previous pass so that this pass starts with ones for its own
        // mode.
        API::ResetAgents();
        Start(c.mode);
        Run(40);
        EXPECT_EQ(manager->HasRewardVideoAd(), c.hasAd);
        int rewarded = 0, failed = 0;
        manager->ShowRewardVideoAd(
            "main_test", [&] { ++rewarded; }, [&] { ++failed; });
        Run(2);
        EXPECT_EQ(rewarded, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(Orvik::AdvertisementComponent::OpenClaims(), 0);
    }
}

TEST_F(AdsRoadTest, TheDailyLimitStopsShowsAndTheTestHookAnswersOnce)
{
    Start(Platforms::FakeAdsMode::Ready);
    // The day text has to be today's, since a count stored for another day would not limit today.
    // With the count at 2 and showDay at 2, the quota is used up before the first frame runs.
    m_Settings->SetString("ShowLimit_1_Day_time", Ad::OrvikAdsClock::UtcDay(now));
    m_Settings->SetInt("ShowLimit_1_Day_count", 2);
    Run(40);
    EXPECT_FALSE(manager->HasRewardVideoAd());
    int failed = 0;
    manager->ShowRewardVideoAd("main_test", nullptr, [&] { ++failed; });
    // No Run in between: a refused show answers inside the call, unlike a started one.
    EXPECT_EQ(failed, 1);
    // Forces a single true answer. The second query falls back to the real state, which is still
    // limited.
    manager->NotifyRewardVideoAdStatus(true);
    EXPECT_TRUE(manager->HasRewardVideoAd());
    EXPECT_FALSE(manager->HasRewardVideoAd());
}

TEST_F(AdsRoadTest, AClaimWithoutAWatchedVideoSendsNothing)
{
    Orvik::AdvertisementComponent component;
    // Starts as true, so the false below proves that the callback ran.
    bool answer = true;
    component.RequestAdvertReward(
        4, "main_test", [&](bool ok) { answer = ok; }, std::nullopt, true);
    EXPECT_FALSE(answer);
    EXPECT_EQ(Orvik::AdvertisementComponent::OpenClaims(), 0);
}

TEST_F(AdsRoadTest, FakeAdsOptionParsesItsThreeModes)
{
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {{{"--fake-ads", "ready"}, true},
                                                                          {{"--fake-ads", "nofill"}, true},
                                                                          {{"--fake-ads", "fail"}, true},
                                                                          {{"--fake-ads", "maybe"}, false},
                                                                          {{"--fake-ads"}, false}};
    for (const auto& [args, ok] : cases)
    {
        size_t i = 0;
        std::string error;
        // The return value says that the option was recognised, which holds for a wrong or missing
        // value too; the error text is what tells good from bad.
        EXPECT_TRUE(Platforms::ParseFakeAdsOption(args, i, error));
        EXPECT_EQ(error.empty(), ok) << args.size();
    }
}
} // namespace
