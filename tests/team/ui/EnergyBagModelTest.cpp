// The bag of lives: claims fit under the lives maximum and count once, the request time is
// kept per player, and a refresh asks for the list only when the count differs.

#include "team/ui/EnergyBagModel.h"

#include "frame/analytics/Analytics.h"
#include "frame/analytics/IAnalyticsSdk.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <numeric>

namespace Orvik::EnergyBag
{
namespace
{
// Fixture that replaces the model's outside world with lambdas over its own fields: lives, clock,
// bag list and claims. A claim is recorded and its two callbacks are parked, so a test decides
// when and how the answer comes by calling pendingDone or pendingFailed.
class EnergyBagModelTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        PlayerSetting().SetPlayerId(11);
        auto sdk = std::make_unique<LocalAnalyticsSdk>();
        // Taken before the move, which leaves sdk null; the events are read through this pointer
        // while Analytics owns the object.
        sent = sdk.get();
        Analytics::Configure({}, std::move(sdk));
        EnergyBagModel::Sources s;
        s.energy = [this] { return energy; };
        s.energyMax = [this] { return energyMax; };
        s.addLives = [this](int32_t n) { energy += n; };
        s.nowMs = [this] { return nowMs; };
        s.getEnergyBag = [this](std::function<void(std::vector<std::string>)> done)
        {
            ++bagRequests;
            // The list is answered within the call, so a test can read the new count right after
            // UpdateData.
            done(serverNames);
        };
        s.exchangeEnergy = [this](std::vector<int32_t> index, std::function<void()> done, std::function<void()> failed)
        {
            claims.push_back(index);
            // Neither callback runs here. Between the press and the answer the claim stays open,
            // which is the state the tests on timing look at.
            pendingDone = done;
            pendingFailed = failed;
        };
        Bag().Reset();
        Bag().SetSources(std::move(s));
    }
    void TearDown() override
    {
        // The sources capture this fixture, so the singleton that holds them must go before the
        // fixture's fields do.
        EnergyBagModel::DestroyInstance();
        Analytics::ResetForTests();
        FrameworkFixture::TearDown();
    }
    static EnergyBagModel& Bag() { return EnergyBagModel::Instance(); }

    LocalAnalyticsSdk* sent = nullptr;
    int32_t energy = 0;
    int32_t energyMax = 5;
    // The 123 ms tail shows that the stored time is cut to whole seconds: 1700000000123 gives
    // 1700000000.
    int64_t nowMs = 1700000000123;
    int bagRequests = 0;
    std::vector<std::string> serverNames;
    std::vector<std::vector<int32_t>> claims;
    std::function<void()> pendingDone;
    std::function<void()> pendingFailed;
};

TEST_F(EnergyBagModelTest, AClaimTakesWhatFitsUnderTheMaximum)
{
    struct Case
    {
        const char* name;
        int inBag;
        int32_t lives, maxLives;
        int claimed, leftInBag;
    };
    // A claim is the smaller of the bag and the free places. With 6 in the bag and 1 life of 5, 4
    // places are free, so 4 are claimed and 2 stay.
    const Case cases[] = {
        {.name = "bag of 3, lives 2 of 5", .inBag = 3, .lives = 2, .maxLives = 5, .claimed = 3, .leftInBag = 0},
        {.name = "bag of 6, lives 1 of 5", .inBag = 6, .lives = 1, .maxLives = 5, .claimed = 4, .leftInBag = 2},
        {.name = "bag of 6, lives 0 of 8 (timed buff)",
         .inBag = 6,
         .lives = 0,
         .maxLives = 8,
         .claimed = 6,
         .leftInBag = 0},
        {.name = "full lives: an empty claim", .inBag = 2, .lives = 5, .maxLives = 5, .claimed = 0, .leftInBag = 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        claims.clear();
        sent->events.clear();
        energy = c.lives;
        energyMax = c.maxLives;
        std::vector<std::string> names;
        for (int i = 0; i < c.inBag; ++i)
            names.push_back("mate" + std::to_string(i));
        // A new list for each case; the previous case's claim has been answered by then, so the
        // next press is not held back.
        Bag().InitData(names, 0);
        Bag().UseLife();
        ASSERT_EQ(claims.size(), 1u);
        // The claim is a list of positions from the front, 0, 1, 2, 3 for four lives. With full
        // lives the list is empty, yet the request still goes out once.
        std::vector<int32_t> each(static_cast<size_t>(c.claimed));
        std::iota(each.begin(), each.end(), 0); // the server takes an index once
        EXPECT_EQ(claims[0], each);
        EXPECT_EQ(Bag().GetLiftCount(), c.inBag) << "nothing leaves the bag before the answer";
        pendingDone();
        EXPECT_EQ(Bag().GetLiftCount(), c.leftInBag);
        EXPECT_EQ(energy, c.lives + c.claimed);
        // The empty claim reports an event too, with equal lives before and after and a use count
        // of 0.
        ASSERT_EQ(sent->events.size(), 1u);
        const AnalyticsProperties& p = sent->events[0].properties;
        EXPECT_EQ(sent->events[0].eventName, "g_freeLife");
        EXPECT_EQ(p["g_life_before"], c.lives);
        EXPECT_EQ(p["g_life_after"], c.lives + c.claimed);
        EXPECT_EQ(p["g_use_count"], c.claimed);
        EXPECT_EQ(p["g_left_count"], c.leftInBag);
        // After 4 of 6 are claimed, mate0 to mate3 are gone and mate4 leads the list.
        if (c.leftInBag > 0)
            EXPECT_EQ(Bag().Names()->front(), "mate" + std::to_string(c.claimed)) << "taken from the front";
    }
}

TEST_F(EnergyBagModelTest, ASecondPressWhileAClaimIsOutClaimsNothingMore)
{
    Bag().InitData(std::vector<std::string>{"a", "b"}, 0);
    Bag().UseLife();
    Bag().UseLife();
    EXPECT_EQ(claims.size(), 1u);
    pendingFailed(); // refused: the bag is kept and the next press tries again
    EXPECT_EQ(Bag().GetLiftCount(), 2);
    EXPECT_EQ(energy, 0);
    Bag().UseLife();
    EXPECT_EQ(claims.size(), 2u);
    // Copied before the reset so that the old claim's own callback can still be called after it.
    auto late = pendingDone;
    Bag().Reset(); // logout while the claim is out
    late();
    EXPECT_EQ(energy, 0) << "an answer for the previous player grants nothing";
    EXPECT_EQ(Bag().GetLiftCount(), 0);
}

TEST_F(EnergyBagModelTest, TheRequestTimeIsKeptPerPlayer)
{
    EXPECT_EQ(Bag().GetLastRequestTime(), 0) << "nothing stored";
    Bag().UpdateRequestTime();
    EXPECT_EQ(Bag().GetLastRequestTime(), 1700000000);
    Bag().Reset(); // a fresh process: read back from the store
    EXPECT_EQ(Bag().GetLastRequestTime(), 1700000000);
    Bag().Reset();
    PlayerSetting().SetPlayerId(12);
    EXPECT_EQ(Bag().GetLastRequestTime(), 0) << "another player on the device starts without a countdown";
    // The time is truncated, not rounded: 999 ms past the second still gives 1650000000.
    Bag().SetRequestTime(1650000000999);
    EXPECT_EQ(Bag().GetLastRequestTime(), 1650000000);
    // Written straight into the store, past the model. The reset that follows drops the time held
    // in memory, so the next read has to parse this text.
    PlayerSetting().SetString(EnergyBagModel::_energyKey, "soon");
    Bag().Reset();
    EXPECT_EQ(Bag().GetLastRequestTime(), 0) << "a damaged value counts as none";
    EXPECT_TRUE(Logs().Contains("EnergyRequestTime"));
}

TEST_F(EnergyBagModelTest, ARefreshAsksForTheListOnlyWhenTheCountDiffers)
{
    EXPECT_EQ(Bag().GetLiftCount(), 0) << "no list before the initialisation";
    // A count of 0 matches the still empty bag, so even the first refresh asks for nothing.
    Bag().UpdateData(0);
    EXPECT_EQ(bagRequests, 0);
    Bag().InitData(std::vector<std::string>{"a"}, 0);
    Bag().UpdateData(1);
    EXPECT_EQ(bagRequests, 0);
    serverNames = {"a", "b", "c"};
    Bag().UpdateData(3);
    EXPECT_EQ(bagRequests, 1);
    EXPECT_EQ(Bag().GetLiftCount(), 3);
}
} // namespace
} // namespace Orvik::EnergyBag
