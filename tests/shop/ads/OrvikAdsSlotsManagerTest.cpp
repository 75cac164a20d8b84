/*
 * Drives a slots manager by hand and checks which units the recorded network was asked to load or
 * show. A test first gives it units with DownloadAds, then calls Update with the seconds that are
 * to pass, since waits and loads move on only there. OnEvent plays the network's answer for a
 * unit. Loads and shows are read back from the fixture's net, whose available set stands for the
 * ads the network still holds.
 */
#include "shop/ads/OrvikAdsSlotsManager.h"

#include "AdsFixture.h"

namespace
{
using namespace OrvikSDK::Runtime::Ad;

struct Unit
{
    const char* plat;
    const char* unit;
    float price;
    int32_t firstLoad;
};

// Puts the units into one flow group with ids 1, 2, 3 in the order given, so any other load order
// comes from the manager. A parallel or maxFill of 0 leaves the choice to the manager's defaults.
OrvikAdsStrategyData_V2::Adver Entry(const std::vector<Unit>& units, int32_t parallel = 0, int32_t maxFill = 0)
{
    OrvikAdsStrategyData_V2::Adver a;
    a.adverId = 49;
    a.adverType = 1;
    a.parallelRequest = parallel;
    a.maxFill = maxFill;
    a.flow.emplace();
    OrvikAdsStrategyData_V2::FlowInfo group;
    group.id = 118;
    int32_t id = 1;
    for (const Unit& u : units)
        group.priceFlows.push_back({id++, u.price, "app", u.unit, u.plat, u.firstLoad});
    a.flow->push_back(group);
    return a;
}

class SlotsTest : public Testing::AdsFixture
{
protected:
    // The units asked to load, in order.
    std::vector<std::string> Loaded() const
    {
        std::vector<std::string> out;
        for (const auto& l : net.loads)
            out.push_back(std::get<1>(l));
        return out;
    }
    // The ad becomes available before the event is sent, so it is already there if the manager
    // asks the network while handling the event.
    void Succeed(const std::string& plat, const std::string& unit)
    {
        net.available.insert({plat, unit, "1"});
        m.OnEvent(OrvikAdsEvent::DownloadSuccess, plat, unit, "1");
    }
    void Fail(const std::string& plat, const std::string& unit)
    {
        m.OnEvent(OrvikAdsEvent::DownloadFail, plat, unit, "1");
    }
    // Finds applovin units only. The tests use the result without a null check, so the unit must
    // be in the current strategy.
    OrvikAdsSlot* Slot(const std::string& unit) { return m.FindSlot("applovin", unit, "1"); }
    OrvikAdsSlotsManager m;
};

TEST_F(SlotsTest, DefaultsApplyBelowTheirFloors)
{
    m.DownloadAds(Entry({{"applovin", "a", 1, 0}}, 0, 0));
    EXPECT_EQ(m.MaxFillCount(), 4);
    EXPECT_EQ(m.MaxParallelCount(), 1);
}

TEST_F(SlotsTest, WaterfallOrderByFailuresThenPriceWithFirstLoadWhenNothingIsReady)
{
    // Parallel 4, so every pending unit starts in one update, in waterfall order; "d" is
    // marked to load first and goes ahead of higher prices while nothing is ready.
    m.DownloadAds(Entry(
        {{"applovin", "a", 2, 0}, {"applovin", "b", 9, 0}, {"applovin", "c", 5, 0}, {"applovin", "d", 1, 1}}, 4, 4));
    m.Update(0.1f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d", "b", "c", "a"}));

    // "b" fails once: after its 10 s wait it sinks below every unit without failures.
    net.loads.clear();
    Fail("applovin", "b");
    Succeed("applovin", "c");
    // Two updates are needed: the first uses up the 10 s and makes "b" pending, the second starts
    // it. "a" and "d" are still loading and "c" is ready, so "b" is the one new load.
    m.Update(10.0f);
    m.Update(0.1f);
    ASSERT_EQ(Slot("b")->FailCount, 1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"b"}));
}

TEST_F(SlotsTest, FirstLoadDoesNotMatterOnceAnAdIsReady)
{
    // "f" has the lowest price, so only its first-load mark can put it ahead of "a" at 9.
    m.DownloadAds(Entry({{"applovin", "a", 9, 0}, {"applovin", "f", 1, 1}, {"applovin", "g", 5, 0}}, 1, 4));
    m.Update(0.1f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"f"}));
    Succeed("applovin", "f");
    m.Update(0.1f);
    // This update must start nothing: "a" holds the single parallel place, so "g" has to wait.
    m.Update(0.1f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"f", "a"}));
}

TEST_F(SlotsTest, FailureWaitsGrowToFiveMinutes)
{
    m.DownloadAds(Entry({{"applovin", "a", 1, 0}}, 1, 4));
    m.Update(0.0f);
    // The second 300 shows that the wait stops growing there. Each round ends with the unit
    // loading again, so the next Fail counts as one more failure in a row.
    const std::vector<float> waits = {10, 20, 30, 60, 120, 180, 240, 300, 300};
    for (float wait : waits)
    {
        SCOPED_TRACE(wait);
        const size_t before = net.loads.size();
        Fail("applovin", "a");
        m.Update(wait - 0.5f);
        EXPECT_EQ(net.loads.size(), before) << "still waiting";
        m.Update(0.5f); // the wait ends: back to pending
        m.Update(0.0f); // and loads again
        EXPECT_EQ(net.loads.size(), before + 1);
    }
}

TEST_F(SlotsTest, EachLoadGetsItsFullFirstPhaseAndAStuckLoadReturnsToPending)
{
    m.DownloadAds(Entry({{"applovin", "a", 5, 0}, {"applovin", "b", 1, 0}}, 1, 4));
    m.Update(0.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"a"}));
    // 60 s in the first phase lets the next unit start.
    m.Update(59.0f);
    EXPECT_EQ(Slot("a")->StateName(), "Parallel");
    // 59 + 1 reaches the 60 s. "a" goes on loading but gives up the single parallel place, which
    // "b" takes at the next update.
    m.Update(1.0f);
    EXPECT_EQ(Slot("a")->StateName(), "Downloading");
    m.Update(0.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"a", "b"}));
    // A bridge that never answers: after 540 s the unit is pending again and reloads, and
    // its second first phase lasts the full 60 s again.
    Succeed("applovin", "b");
    // The 540 s count from the end of the first phase, 600 s after the load began. Unlike the wait
    // after a failure, this one update both returns "a" to pending and starts it again.
    m.Update(540.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(Slot("a")->StateName(), "Parallel");
    m.Update(30.0f);
    EXPECT_EQ(Slot("a")->StateName(), "Parallel");
}

TEST_F(SlotsTest, CallbacksReachTheExactSlotBeforeAnIronsourceSlot)
{
    // The ironsource unit is listed first and costs more, so a lookup that tried its looser match
    // too early would return it for "al".
    OrvikAdsStrategyData_V2::Adver a = Entry({{"ironsource", "is", 9, 0}, {"applovin", "al", 1, 0}}, 4, 4);
    m.DownloadAds(a);
    m.Update(0.0f);
    Succeed("applovin", "al");
    EXPECT_EQ(m.FindSlot("applovin", "al", "1")->StateName(), "Ready");
    EXPECT_EQ(m.FindSlot("ironsource", "is", "1")->StateName(), "Parallel");
    // A callback under the network's own ids still finds the ironsource slot.
    EXPECT_EQ(m.FindSlot("ironsource", "other", "1"), m.FindSlot("ironsource", "is", "1"));
    // The looser match is for ironsource alone; an unknown unit of another network gives null.
    EXPECT_EQ(m.FindSlot("fb", "nothing", "1"), nullptr);
}

TEST_F(SlotsTest, ShowSkipsExpiredAdsAndRewardsOncePerShow)
{
    m.DownloadAds(Entry({{"applovin", "a", 9, 0}, {"applovin", "b", 5, 0}}, 4, 4));
    m.Update(0.0f);
    Succeed("applovin", "a");
    Succeed("applovin", "b");
    // "a" costs more and would be shown first, but the manager still believes it is ready. It
    // learns of the loss only when ShowAd checks, and then falls through to "b".
    net.available.erase({"applovin", "a", "1"}); // expired at the network
    int rewarded = 0, failed = 0;
    m.ShowAd(
        "main_test", [&] { ++rewarded; }, [&] { ++failed; });
    ASSERT_EQ(net.shows.size(), 1u);
    EXPECT_EQ(std::get<1>(net.shows[0]), "b");
    EXPECT_EQ(Slot("a")->StateName(), "Unavailable");
    m.OnEvent(OrvikAdsEvent::Opened, "applovin", "b", "1");
    m.OnEvent(OrvikAdsEvent::RewardedSuccess, "applovin", "b", "1");
    m.OnEvent(OrvikAdsEvent::RewardedSuccess, "applovin", "b", "1"); // repeated by the network
    m.OnEvent(OrvikAdsEvent::Closed, "applovin", "b", "1");
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(SlotsTest, NothingReadyAndFailedShowsCallOnFailed)
{
    m.DownloadAds(Entry({{"applovin", "a", 9, 0}}, 1, 4));
    int failed = 0;
    // No update has run, so nothing is loaded and onFailed is called before ShowAd returns.
    m.ShowAd("main_test", nullptr, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    m.Update(0.0f);
    Succeed("applovin", "a");
    m.ShowAd("main_test", nullptr, [&] { ++failed; });
    // Here the show had started, so the failure arrives as an event. It adds the second call and
    // must also end the playing state.
    m.OnEvent(OrvikAdsEvent::Failed, "applovin", "a", "1");
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(m.IsPlayingAd());
}

TEST_F(SlotsTest, ARefreshedStrategyKeepsListedUnitsAndDropsTheRest)
{
    m.DownloadAds(Entry({{"applovin", "a", 9, 0}, {"applovin", "b", 5, 0}}, 4, 4));
    m.Update(0.0f);
    Succeed("applovin", "a");
    Succeed("applovin", "b");
    // "a" is listed again at a new price: it keeps its loaded ad and takes the 7. "b" is dropped
    // although its ad was ready.
    m.DownloadAds(Entry({{"applovin", "a", 7, 0}}, 4, 4));
    ASSERT_EQ(m.AllSlots().size(), 1u);
    EXPECT_EQ(Slot("a")->StateName(), "Ready");
    EXPECT_FLOAT_EQ(Slot("a")->Price, 7.0f);
    EXPECT_EQ(m.AvailableSlots().size(), 1u);
}
} // namespace
