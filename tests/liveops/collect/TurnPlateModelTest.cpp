// The lucky wheel: the weighted draw (fixed results, the pending paid slot, weights for a
// fixed seed, one candidate), the wheel day (the day of the year, the whole date kept beside it)
// across midnight and a year, stages and earned spins, and spins that change the wheel only when answered.

#include "liveops/collect/wheel/TurnPlateModel.h"

#include "CollectFixture.h"

namespace Orvik::Test
{
namespace
{
using Communication::RewardRef;
using Communication::WheelRef;
using V = std::vector<int32_t>;

// Builds one reward row with the same weight and the same double flag at all three tiers, so in
// these tests a slot's chance of being drawn does not change as its level rises. A null abandon
// leaves AbandonReward as the row's default.
WheelRewardRow Slot(int type, std::string t1, std::string t2, std::string t3, int weight, int isDouble = 0,
                    const char* abandon = nullptr)
{
    WheelRewardRow r;
    r.Tag = "1";
    r.Type = type;
    r.Tier[0] = std::move(t1), r.Tier[1] = std::move(t2), r.Tier[2] = std::move(t3);
    for (int i = 0; i < 3; ++i)
        r.Weight[i] = weight, r.IsDouble[i] = isDouble;
    if (abandon) r.AbandonReward = {SingleArrayItemInfoRef(std::string_view(abandon))};
    return r;
}

// A wheel of eight slots with one of each situation the tests need: slot 3 is the random slot
// (type 1), slot 6 the paid one (type 2), and slots 6 and 7 have weight 0. The weights add up to
// 3+2+1+1+2+2 = 11. Tests name slots by their index here, so reordering the rows breaks the
// expected numbers.
TurnPlateModel::Config Config(V fixed = {})
{
    TurnPlateModel::Config c;
    // The normal row gives 3 daily spins, and "2,5,9" are win counts from the start of the day,
    // not gaps between stages.
    c.spins = {{1, "normal", 3, "2,5,9", 1, 10, 2}, {2, "paid", 1, "1", 0, 10, 0}};
    c.rewards = {
        Slot(0, "1001,50", "1001,80", "1001,120", 3, 1),
        Slot(0, "3004,1", "3004,1", "3004,2", 2),
        Slot(0, "2001,0,1800", "2001,0,3600", "2001,0,7200", 1),
        Slot(1, "-1", "-1", "-1", 1),
        Slot(0, "3001,1", "3002,1", "3003,1", 2, 1),
        Slot(0, "1002,5", "1002,8", "1002,10", 2),
        Slot(2, "151", "151", "151", 0, 0, "1001,30"),
        Slot(0, "3009,1", "3009,1", "3009,2", 0),
    };
    c.fixedResults = std::move(fixed);
    return c;
}

class TurnPlateModelTest : public CollectFixture
{
protected:
    void SetUp() override
    {
        CollectFixture::SetUp();
        // Item 1002 is left out on purpose of this table, although slot 5 offers it: that makes it
        // the unknown item which the reward tests expect to be skipped.
        itemTypes = {{1001, 1}, {3004, 1}, {3001, 1}, {3002, 1}, {3003, 1}, {3009, 1}, {2001, 2}};
        Login();
    }
    // The config has to be set before Initial runs. Calling this again inside a test acts as a new
    // login: the fixture's player and device stores stay as they are unless the test empties them.
    void Login(V fixed = {})
    {
        model.SetConfig(Config(fixed));
        model.Initial(nullptr);
    }
    // Reads back the record stored for activity 8. With no record it gives Day -1, which matches
    // no real day, so a comparison fails cleanly instead of reading an empty optional.
    WheelRef Saved() { return UserInfoActivity::Instance().GetDataById<WheelRef>(8).value_or(WheelRef{-1}); }
    // One won level as the level flow reports it, then the town button's slider.
    void Win()
    {
        // The increment is decided before the win is reported, so a closed wheel, or one that can
        // take no more wins, is refreshed with 0.
        const int incr = model.GetTurnPlateOpen() && model.CheckCanAddTimes(1) ? 1 : 0;
        model.RefreshPassLevel(incr);
        model.GetSliderEndValueByTown(-1);
    }
    TurnPlateModel model;
};

struct PickCase
{
    TurnPlateModel::WeightMap map;
    // The drawn number, counted from 1 up to the sum of the weights.
    int r;
    int slot;
};
class WeightedPickTest : public testing::TestWithParam<PickCase>
{
};
TEST_P(WeightedPickTest, FirstSlotWhoseRunningSumReachesR)
{
    EXPECT_EQ(TurnPlateModel::WeightedPick(GetParam().map, GetParam().r), GetParam().slot);
}
// For weights 0, 5, 0, 5 the running sums are 0, 5, 5, 10. So r = 5 stops at slot 1 and r = 6 goes
// on to slot 3; slot 2 can't win because slot 1 has already reached its sum. A map that is empty
// or all zero falls back to 0. The last case shows that the key is returned, not the position in
// the map.
INSTANTIATE_TEST_SUITE_P(Cases, WeightedPickTest,
                         testing::Values(PickCase{.map = {{0, 0}, {1, 5}, {2, 0}, {3, 5}}, .r = 5, .slot = 1},
                                         PickCase{.map = {{0, 0}, {1, 5}, {2, 0}, {3, 5}}, .r = 6, .slot = 3},
                                         PickCase{.map = {{0, 0}, {1, 5}, {2, 0}, {3, 5}}, .r = 1, .slot = 1},
                                         PickCase{.map = {{0, 0}, {1, 5}, {2, 0}, {3, 5}}, .r = 10, .slot = 3},
                                         PickCase{.map = {{0, 0}, {1, 0}}, .r = 1, .slot = 0},
                                         PickCase{.map = {}, .r = 1, .slot = 0},
                                         PickCase{.map = {{4, 2}, {6, 1}}, .r = 3, .slot = 6}));

TEST_F(TurnPlateModelTest, FixedResultsComeFirstOncePerDevice)
{
    Login({2, 5, 99});
    EXPECT_EQ(model.CalculateProbability(), 2);
    EXPECT_EQ(model.CalculateProbability(), 5);
    // Each fixed result leaves its own mark in the device store, and these marks are what stop it
    // from being given again.
    EXPECT_TRUE(device.count("TurnPlateFirst_2") && device.count("TurnPlateFirst_5"));
    model.SetSeed(1);
    const int drawn = model.CalculateProbability(); // 99 is no slot: skipped, then weights
    EXPECT_TRUE(drawn >= 0 && drawn < 8 && drawn != 6 && drawn != 7);
    // Only the player store is emptied. The device marks for 2 and 5 remain, so the next login
    // finds both used and its list of fixed results ends up empty.
    player.clear(); // another account on the same device
    Login({2, 5});
    EXPECT_TRUE(model.UserFirstThreeReward.empty());
}

TEST_F(TurnPlateModelTest, PendingPaidSlotIsDrawnUntilBoughtOrDeclined)
{
    model.SetPendingOffer(6);
    // Drawing does not use up the pending offer; it comes back until it is cleared.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.CalculateProbability(), 6);
    model.ClearPendingOffer();
    model.SetSeed(3);
    EXPECT_NE(model.CalculateProbability(), 6); // weight 0 at every level
    player[TurnPlateModel::PayRewardKey] = "3"; // not a paid slot: dropped
    // This call must come before the next check, because reading the offer is what removes the
    // unusable key from the store.
    EXPECT_FALSE(model.PendingOffer());
    EXPECT_FALSE(player.count(TurnPlateModel::PayRewardKey));
}

TEST_F(TurnPlateModelTest, WeightsForAFixedSeedRepeatAndNeverPickAZeroWeight)
{
    TurnPlateModel other;
    other.SetConfig(Config());
    other.Initial(nullptr);
    // Both models are seeded only after they are set up, so each starts its draws from the same
    // state.
    model.SetSeed(2024);
    other.SetSeed(2024);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i)
    {
        const int a = model.CalculateProbability();
        // The two models draw in turn, so equal results also show that one model's draws do not
        // advance the other's sequence.
        ASSERT_EQ(a, other.CalculateProbability());
        ++counts[a];
    }
    EXPECT_FALSE(counts.count(6) || counts.count(7));
    // weight 3 of 13 against 1 of 13: slot 0 comes up clearly more often than slot 2
    EXPECT_GT(counts[0], 2 * counts[2]);
}

TEST_F(TurnPlateModelTest, CompanionsAreTwoDistinctOrdinarySlotsAndOneCandidateNeverLoops)
{
    model.SetSeed(7);
    for (int i = 0; i < 200; ++i)
    {
        const auto pair = model.GetTwoRandomReward();
        // Must stop the test here, since the lines below read the pair.
        ASSERT_TRUE(pair);
        EXPECT_NE(pair->first, pair->second);
        // Type 0 is an ordinary slot, so neither the random slot 3 nor the paid slot 6 may turn up
        // as a companion.
        for (int s : {pair->first, pair->second})
            EXPECT_EQ(model.GetItemType(s), 0);
    }
    model.SetPendingOffer(6); // the pending offer is never a companion
    EXPECT_TRUE(model.GetTwoRandomReward());

    // Turning every row but the first into a random slot leaves slot 0 as the sole candidate. Two
    // distinct companions are then impossible, and the method has to return empty rather than keep
    // drawing for a second one.
    TurnPlateModel::Config lonely = Config();
    for (size_t i = 1; i < lonely.rewards.size(); ++i)
        lonely.rewards[i].Type = 1;
    model.SetConfig(lonely);
    // Run after SetConfig so that the model works from the changed rows.
    model.SetUserType();
    EXPECT_FALSE(model.GetTwoRandomReward());
}

TEST_F(TurnPlateModelTest, RandomSlotTakesItsCompanionsFromTheNextFixedResults)
{
    // The draw consumes 3, which is the random slot, and the two entries after it become the
    // companions in list order: 4, then 1.
    Login({3, 4, 1});
    EXPECT_EQ(model.CalculateProbability(), 3);
    EXPECT_EQ(model.GetTwoRandomReward(), (std::pair{4, 1}));
}

TEST_F(TurnPlateModelTest, WheelDayIsTheDayOfTheYearAndAYearOldRecordIsNotTaken)
{
    offsetSeconds = 8 * 3600;
    now = Utc("2024-01-01 20:00:00"); // 04:00 on the 2nd, local
    EXPECT_EQ(model.GetTodayByTimestamp(), 20240102);
    // a record of the same day is taken; of the same day a year earlier is not
    UserInfoActivity::Instance().SetDataById<WheelRef>(8, WheelRef{2, 4, 2, 1, V{1, 0, 2, 0, 0, 0, 0, 0}});
    model.SetUserType();
    // The stored record holds, after the day, the wins, the spins earned, the spins used and the
    // level of each slot. Slot 2 was saved at level 2.
    EXPECT_EQ((V{model.PassLevelTimes, model.SpinTotal, model.UseTimes, model.GetRewardCurrentLevel(2)}),
              (V{4, 2, 1, 2}));
    EXPECT_EQ(model.WireDay(), 2);
    EXPECT_EQ(player["TurnPlateRecordDate"], "20240102");
    // The saved record still says day 2, the same as today, so the whole date is the one thing
    // that shows it belongs to another year.
    player["TurnPlateRecordDate"] = "20230102";
    model.SetUserType();
    EXPECT_EQ((V{model.PassLevelTimes, model.SpinTotal, model.UseTimes, model.GetRewardCurrentLevel(2)}),
              (V{0, 0, 0, 0}));
    // Rejecting the old record also overwrites it: day 2 with zero counters and eight zero levels.
    EXPECT_EQ(Saved(), (WheelRef{2, 0, 0, 0, V(8, 0)}));
    EXPECT_EQ(player["TurnPlateRecordDate"], "20240102");
}

struct DayCase
{
    int32_t date;
    int32_t day;
};
class DayOfYearTest : public testing::TestWithParam<DayCase>
{
};
TEST_P(DayOfYearTest, CountsFromTheFirstOfJanuary)
{
    EXPECT_EQ(Collect::DayOfYear(GetParam().date), GetParam().day);
}
// In a leap year 1 March is 31 + 29 + 1 = 61, otherwise 60. 2100 is divisible by 100 but not by
// 400 and so has no 29 February, while 2000 has one.
INSTANTIATE_TEST_SUITE_P(Cases, DayOfYearTest,
                         testing::Values(DayCase{.date = 20240101, .day = 1}, DayCase{.date = 20240229, .day = 60},
                                         DayCase{.date = 20240301, .day = 61}, DayCase{.date = 20231231, .day = 365},
                                         DayCase{.date = 20241231, .day = 366}, DayCase{.date = 20261231, .day = 365},
                                         DayCase{.date = 21000301, .day = 60}, DayCase{.date = 20000301, .day = 61},
                                         // no date: a safe day, logged
                                         DayCase{.date = 20241301, .day = 1}, DayCase{.date = 0, .day = 1}));

TEST_F(TurnPlateModelTest, MidnightStartsAFreshDayAndKeepsTheVideoCountOfItsDate)
{
    offsetSeconds = -5 * 3600;
    now = Utc("2024-12-31 04:59:58"); // 23:59:58 on the 30th, local
    model.SetUserType();
    // Two wins reach the first stage, so there is an earned spin for midnight to wipe.
    Win();
    Win();
    model.AddVideoSpin();
    EXPECT_EQ(model.NowToEndSecond(), 2);
    EXPECT_FALSE(model.CheckActivityIsOver());
    now += 3000; // past local midnight
    // This only reports that the day has changed; the counters are reset by CheckCanBeOpenNext
    // below.
    EXPECT_TRUE(model.CheckActivityIsOver());
    EXPECT_LT(model.NowToEndSecond(), 1);
    model.CheckCanBeOpenNext();
    EXPECT_EQ(model.Today, 20241231);
    EXPECT_EQ((V{model.PassLevelTimes, model.SpinTotal, model.AvTimes}), (V{0, 0, 0}));
    // The video count is kept under a key that contains its date, so the reset to 0 for the 31st
    // leaves the count of the 30th in place.
    EXPECT_EQ(player["TurnPlateByVideo20241230"], "1");
    now = Utc("2025-01-01 05:00:01"); // across the year
    model.CheckCanBeOpenNext();
    EXPECT_EQ(Saved().Day, 1);
    now = Utc("2024-12-31 03:00:00"); // the clock set back to the 30th
    // The wheel is on 1 January 2025 at this point, so a current date earlier than the wheel's day
    // counts as over too, and the time left goes negative instead of growing by two days.
    EXPECT_TRUE(model.CheckActivityIsOver());
    EXPECT_LT(model.NowToEndSecond(), 0);
    model.SetUserType();
    EXPECT_EQ(model.AvTimes, 1); // the 30th's video spin, read back for the 30th
}

TEST_F(TurnPlateModelTest, StagesEarnOneSpinEachUpToTheDailyNumber)
{
    std::vector<int> totals;
    for (int win = 1; win <= 14; ++win)
    {
        Win();
        totals.push_back(model.SpinTotal);
    }
    // The total rises at wins 2, 5 and 9 and then stays at 3, however many wins follow.
    EXPECT_EQ(totals, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}));
    // The stage index stops at the last of the three stages instead of running past the end.
    EXPECT_EQ(model.CurrentStage, 2);
}

struct UiCase
{
    int stage;
    int progressOfNeed2; // progress counted in the stage whose need is 2 (or 4 for stage 2)
    float value;
};
class SliderByUiTest : public TurnPlateModelTest, public testing::WithParamInterface<UiCase>
{
};
// Stage 0 fills the whole bar, progress / 2. Stage 1 covers the lower half, progress / 4, and
// stage 2 the upper half, 0.5 + progress / 4. One win into stage 2 therefore gives 0.75.
TEST_P(SliderByUiTest, StageMarksSitAtZeroHalfAndOne)
{
    model.TurnPlatePassLevelStageMap = {{2, 0}, {2, 0}, {2, 0}};
    model.CurrentStage = GetParam().stage;
    // Wins are a running total for the day, so the 2 wins of each finished stage come before the
    // progress in the current one.
    model.PassLevelTimes = 2 * GetParam().stage + GetParam().progressOfNeed2;
    EXPECT_FLOAT_EQ(model.GetSliderEndValueByUI(-1), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Cases, SliderByUiTest,
                         testing::Values(UiCase{.stage = 1, .progressOfNeed2 = 0, .value = 0.0f},
                                         UiCase{.stage = 2, .progressOfNeed2 = 0, .value = 0.5f},
                                         UiCase{.stage = 1, .progressOfNeed2 = 1, .value = 0.25f},
                                         UiCase{.stage = 0, .progressOfNeed2 = 1, .value = 0.5f},
                                         UiCase{.stage = 2, .progressOfNeed2 = 1, .value = 0.75f},
                                         UiCase{.stage = 0, .progressOfNeed2 = 2, .value = 1.0f}));

TEST_F(TurnPlateModelTest, SpinChangesTheWheelOnlyWhenAnswered)
{
    model.SpinTotal = 1;
    bool ok = false;
    model.GetRewardSendToServer(0, 0, std::nullopt, {}, [&](bool r) { ok = r; });
    ASSERT_EQ(spins.size(), 1u);
    const auto& req = spins[0].request;
    EXPECT_EQ((V{req.Day, req.Type, req.ShopId, req.ActivityId}), (V{Collect::DayOfYear(model.Today), 0, 0, 8}));
    EXPECT_EQ(*req.PositionId, V{0});
    // Levels count from 0 in the model but from 1 in the request, so level 0 is sent as 1.
    EXPECT_EQ(*req.PrizeLevel, V{1});
    // Sending alone must leave the counters untouched, otherwise a failed request would cost the
    // player a spin.
    EXPECT_EQ(model.UseTimes, 0);
    spins[0].succeed();
    EXPECT_TRUE(ok);
    EXPECT_EQ((V{model.UseTimes, model.GetRewardCurrentLevel(0)}), (V{1, 1}));
    // Pays 50, the amount of the tier held when the spin was sent, although the slot is already at
    // level 1 by now.
    EXPECT_EQ(grants, (std::vector<Grant>{{"tempGold", 1001, 50}}));
    EXPECT_EQ(Saved().SpinNum, 1);
    EXPECT_EQ((*Saved().PrizeLevel)[0], 1);

    model.GetRewardSendToServer(0, 0, std::nullopt, {}, [&](bool r) { ok = r; });
    spins[1].fail(-1);
    EXPECT_FALSE(ok);
    EXPECT_EQ((V{model.UseTimes, model.GetRewardCurrentLevel(0)}), (V{1, 1}));
    EXPECT_EQ(grants.size(), 1u);
}

TEST_F(TurnPlateModelTest, TopLevelSlotIsSentAsThreeAndStaysTwo)
{
    // Level 2 is the top of the three tiers: it is sent as 3, pays the third tier's item 3003, and
    // the answer must not raise it further.
    model.TurnPlateLevelMap[4] = 2;
    model.GetRewardSendToServer(4, 1, std::nullopt, {});
    EXPECT_EQ(*spins[0].request.PrizeLevel, V{3});
    spins[0].succeed();
    EXPECT_EQ(model.GetRewardCurrentLevel(4), 2);
    EXPECT_EQ(model.UseTimes, 0); // a video spin counts no normal spin
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3003, 1}}));
}

TEST_F(TurnPlateModelTest, RandomSlotPaysItsCompanionsAndAllThreeRise)
{
    model.GetRewardSendToServer(3, std::vector<int>{1, 4}, 0);
    const auto& req = spins[0].request;
    // The random slot comes first and its companions follow in the order given.
    EXPECT_EQ(*req.PositionId, (V{3, 1, 4}));
    // The random slot has no reward of its own, so there are two rewards for three positions.
    ASSERT_EQ(req.Rewards->size(), 2u);
    EXPECT_EQ(*(*req.Rewards)[0], (RewardRef{3004, 1, 0}));
    EXPECT_EQ(*(*req.Rewards)[1], (RewardRef{3001, 1, 0}));
    spins[0].succeed();
    EXPECT_EQ((V{model.GetRewardCurrentLevel(3), model.GetRewardCurrentLevel(1), model.GetRewardCurrentLevel(4)}),
              (V{1, 1, 1}));
}

TEST_F(TurnPlateModelTest, UnknownRewardItemIsSkippedAndTheRestPaid)
{
    // 1002 has no entry in itemTypes. It is left out without stopping the loop, and the two
    // rewards after it are still paid in their order.
    model.GetRewardSendToServer(5, 0, std::vector<RewardRef>{{1002, 5, 0}, {3004, 1, 0}, {2001, 0, 600}}, {});
    spins[0].succeed();
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3004, 1}, {"tempBuff", 2001, 600}}));
}

TEST_F(TurnPlateModelTest, PaidSlotSpinCarriesItsShopAndPaysNothingItself)
{
    model.GetRewardSendToServer(6, 0, std::nullopt, {});
    // The shop id comes from the slot's tier text, "151".
    EXPECT_EQ(spins[0].request.ShopId, 151);
    spins[0].succeed();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(model.GetAbandonReward(6).front().num, 30);
    // Declining the offer goes out as a request of type 2 and pays the abandon reward of 30 as
    // coins.
    model.GetRewardSendToServer(30);
    EXPECT_EQ(spins[1].request.Type, 2);
    spins[1].succeed();
    EXPECT_EQ(grants, (std::vector<Grant>{{"coins", 1001, 30}}));
    EXPECT_TRUE(TurnPlateModel::IsOfferResult(127, 127));
    EXPECT_FALSE(TurnPlateModel::IsOfferResult(127, 141));
}

TEST_F(TurnPlateModelTest, DoublingPaysTheTierThatWasShown)
{
    model.GetRewardSendToServer(4, 0, std::nullopt, {});
    spins[0].succeed(); // slot 4 is at level 1 now; the panel showed tier 1 (level 0)
    grants.clear();
    // The level that was shown is passed in, because the slot's current level is already one
    // higher. Using the current level would pay 3002 instead of 3001.
    model.GetADRewardSendToServer(4, 0);
    EXPECT_EQ(*(*spins[1].request.Rewards)[0], (RewardRef{3001, 1, 0}));
    EXPECT_EQ(*spins[1].request.PrizeLevel, V{1});
    spins[1].succeed();
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3001, 1}}));
    // Doubling does not raise the slot a second time.
    EXPECT_EQ(model.GetRewardCurrentLevel(4), 1);
}

TEST_F(TurnPlateModelTest, LateAnswerAfterLogoutChangesNothing)
{
    model.GetRewardSendToServer(0, 0, std::nullopt, {});
    // Clear runs while the request is still open, so the answer arrives for a session that has
    // ended and must neither pay nor count.
    model.Clear();
    spins[0].succeed();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(model.UseTimes, 0);
}

struct StateCase
{
    int total, used, video;
    TurnPlateState state;
};
class StateTest : public TurnPlateModelTest, public testing::WithParamInterface<StateCase>
{
};
TEST_P(StateTest, StateFromTheCounters)
{
    model.SpinTotal = GetParam().total;
    model.UseTimes = GetParam().used;
    model.AvTimes = GetParam().video;
    EXPECT_EQ(model.GetCurrentState(), GetParam().state);
}
// Unused earned spins are looked at before videos: 3 earned and 2 used is HasTime even with both
// videos watched. Once all earned spins are used, fewer than 2 videos gives Av and 2 gives
// Finished. With nothing earned the state is None.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateTest,
    testing::Values(StateCase{.total = 0, .used = 0, .video = 0, .state = TurnPlateState::None},
                    StateCase{.total = 2, .used = 1, .video = 0, .state = TurnPlateState::HasTime},
                    StateCase{.total = 3, .used = 3, .video = 0, .state = TurnPlateState::Av},
                    StateCase{.total = 3, .used = 3, .video = 1, .state = TurnPlateState::Av},
                    StateCase{.total = 3, .used = 3, .video = 2, .state = TurnPlateState::Finished},
                    StateCase{.total = 3, .used = 2, .video = 2, .state = TurnPlateState::HasTime}));

TEST_F(TurnPlateModelTest, TagWithoutRowsKeepsTheWheelClosed)
{
    wheelTag = "nobody";
    model.SetUserType();
    EXPECT_FALSE(model.GetTurnPlateOpen());
    EXPECT_EQ(model.StageCount(), 0u);
    EXPECT_FALSE(model.CanAutoPopPanel());
    // With no slots to draw from, the draw still returns 0, so callers can't tell an empty wheel
    // from slot 0 by this value and need GetTurnPlateOpen for that.
    EXPECT_EQ(model.CalculateProbability(), 0);
}
} // namespace
} // namespace Orvik::Test
