/*
 * Tests the processor that loads a list of ad units and shows the best one, then the logic object
 * that owns several processors. The scripted network never answers by itself: tests report results
 * through Loaded and OnShowEvent and pass time through Update. The state names, recorded loads and
 * shows, and the commands show how far a processor has come.
 */
#include "shop/ads/OrvikAdsProcessor.h"

#include "AdsFixture.h"
#include "shop/ads/OrvikAdsLogic.h"

namespace
{
using namespace OrvikSDK::Runtime;
using Logic::Processor::OrvikAdCommandData;
using Logic::Processor::OrvikAdsProcessor;

// Ids count up from 1 in list order, while the advert, flow and network are the same for all
// units. The processor is given the address of the returned list, so the tests keep it in a local
// declared before the processor.
std::vector<OrvikAdCommandData> Units(const std::vector<std::pair<const char*, float>>& units)
{
    std::vector<OrvikAdCommandData> list;
    int32_t id = 1;
    for (const auto& [unit, price] : units)
    {
        OrvikAdCommandData d;
        d.AdvertID = 49;
        d.AdvertType = 1;
        d.FlowID = 118;
        d.ID = id++;
        d.Price = price;
        d.UnitID = unit;
        d.AdvertiserType = "unity";
        list.push_back(d);
    }
    return list;
}

class ProcessorTest : public Testing::AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        // A static hook that captures this, so TearDown must clear it. With offline left at
        // "none", the network name used here counts as started.
        Logic::Processor::OrvikAdCommand::IsAdSDKInitialized = [this](const std::string& a) { return a != offline; };
    }
    void TearDown() override
    {
        Logic::Processor::OrvikAdCommand::IsAdSDKInitialized = nullptr;
        AdsFixture::TearDown();
    }
    void Loaded(OrvikAdsProcessor& p, const char* unit, int32_t status = 0)
    {
        // A status of 0 means success. Availability is entered before the event, so a processor
        // that asks the network while handling it gets yes.
        if (status == 0) net.available.insert({"unity", unit, "1"});
        p.OnDownloadEvent("unity", unit, "1", status);
    }
    std::string offline = "none";
};

TEST_F(ProcessorTest, LoadsAreBoundedAndFreedPlacesRefillOnTheNextUpdate)
{
    const auto units = Units({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});
    OrvikAdsProcessor p;
    // Two loads at a time and a 10 s limit for the batch. Units a and b go out first; a's result
    // frees a place, the first Update clears it and the second one requests c, giving three loads.
    p.Init(&units, 2, 10.0f, nullptr, nullptr);
    p.CacheAds();
    EXPECT_EQ(p.StateName(), "DownloadState");
    EXPECT_EQ(net.loads.size(), 2u);
    Loaded(p, "a");
    EXPECT_EQ(net.loads.size(), 2u);
    p.Update(0.1f); // the finished load leaves the running list at the end of this pass
    EXPECT_EQ(net.loads.size(), 2u);
    p.Update(0.1f);
    EXPECT_EQ(net.loads.size(), 3u);
    for (const char* u : {"b", "c"})
        Loaded(p, u);
    p.Update(0.1f);
    Loaded(p, "d");
    Loaded(p, "e", 1);
    // The last result switches the state within the event itself, with no Update needed.
    EXPECT_EQ(p.StateName(), "CacheState");
    EXPECT_TRUE(p.IsDownloaded());
    // Unit e has the highest price, 5, but a failed unit does not compete, so d at 4 wins.
    EXPECT_EQ(p.GetHighestCommand()->PlacementID(), "d"); // "e" failed
}

TEST_F(ProcessorTest, ATimedOutBatchIgnoresLateResultsAndAShowRequestWhileLoadingShowsAtTheEnd)
{
    const auto units = Units({{"a", 3.5f}, {"b", 3.5f}, {"z", 0.0f}});
    OrvikAdsProcessor p;
    p.Init(&units, 3, 10.0f, nullptr, nullptr);
    p.CacheAds();
    int rewarded = 0;
    // Made while units are still loading, so the request is held and nothing is shown until the
    // batch ends.
    p.RequestAds(
        "main_test", [&] { ++rewarded; }, nullptr);
    Loaded(p, "a");
    Loaded(p, "z");
    p.Update(10.0f); // the batch times out: it shows
    EXPECT_EQ(p.StateName(), "ShowState");
    ASSERT_EQ(net.shows.size(), 1u);
    // Among the loaded units, a at 3.5 beats z at 0. Unit b has the same price but had not
    // arrived.
    EXPECT_EQ(std::get<1>(net.shows[0]), "a");
    Loaded(p, "b"); // late: ignored
    EXPECT_FALSE(p.Commands()[1]->IsDownloaded());
    p.OnShowEvent("unity", "a", Ad::OrvikAdsStatus::RewardedSuccess);
    // A repeated success event for the same show must not pay twice.
    p.OnShowEvent("unity", "a", Ad::OrvikAdsStatus::RewardedSuccess);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(ProcessorTest, AUnitOfAnUnstartedNetworkFailsAtOnceWithoutARequest)
{
    offline = "unity";
    const auto units = Units({{"a", 1}});
    OrvikAdsProcessor p;
    p.Init(&units, 1, 10.0f, nullptr, nullptr);
    p.CacheAds();
    p.Update(0.0f);
    EXPECT_TRUE(net.loads.empty());
    // IsDownloaded means that the load is finished, whatever its result; IsSuccess tells whether
    // there is an ad. No time has passed, so this is not the batch timeout.
    EXPECT_TRUE(p.Commands()[0]->IsDownloaded());
    EXPECT_FALSE(p.Commands()[0]->IsSuccess());
    EXPECT_EQ(p.GetHighestPrice(), 0.0f);
}

TEST_F(ProcessorTest, AnUnstartedPathAnswersFailedAndTheRingRotates)
{
    // Never initialised, so it has nothing to show. Each request still has to answer with a
    // failure at once, or its caller would wait forever.
    Logic::OrvikAdsLogic idle;
    std::vector<Ad::OrvikAdsStatus> statuses;
    idle.ShowInterstitial("level_finish_int", [&](Ad::OrvikAdsStatus s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, std::vector<Ad::OrvikAdsStatus>{Ad::OrvikAdsStatus::Failed});
    EXPECT_FALSE(idle.IsRewardAdsAvailable());
    int failed = 0;
    EXPECT_FALSE(idle.ShowHighestAd("main_test", nullptr, [&] { ++failed; }));
    EXPECT_EQ(failed, 1);

    Logic::OrvikAdsLogic logic;
    logic.Init("http://127.0.0.1:1", "1", "EU");
    ASSERT_EQ(logic.Processors().size(), 5u);
    // Kept as a bare address for the comparison at the end; it stays valid because processors are
    // moved within the ring, not recreated.
    const OrvikAdsProcessor* first = logic.Processors()[0].get();
    std::vector<int32_t> indices;
    for (int i = 0; i < 5; ++i)
    {
        logic.OnDownloadComplete();
        indices.push_back(logic.DownloadProcessorIndex());
    }
    // Four calls walk the index from 0 to 4. The fifth has no slot left, so the index stays at 4
    // while the processors shift underneath it.
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 2, 3, 4, 4}));
    EXPECT_EQ(logic.Processors()[4].get(), first); // the fifth reused the oldest
}
} // namespace
