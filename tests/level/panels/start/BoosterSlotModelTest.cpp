/*
 * Drives the booster slot model through taps, purchases, timed buffs and reward videos, and checks
 * what it leaves in the selection. That selection is the PropsDic map in the shared seams, from
 * booster or buff id to an amount, while the slot itself holds only its look and index. Owned
 * items, buffs and the lock or unlimited flags must be set before SetItemInfo, which derives the
 * slot's first state from them.
 */
#include "level/panels/start/BoosterSlotModel.h"

#include "level/panels/FakePanelSeams.h"
#include "level/panels/start/GameStartRules.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

struct SlotFixture
{
    // The slot is built last because it takes the seams by name and its hooks point back at the
    // fields above it.
    PanelTest::FakePanelSeams seams;
    std::vector<std::string> log;
    bool adsOpen = false;
    bool watched = true;
    bool rewardOk = true;
    BoosterSlotModel slot{seams, Hooks()};

    BoosterSlotModel::Hooks Hooks()
    {
        BoosterSlotModel::Hooks h;
        h.openBuyPanel = [this](int id) { log.push_back("buy " + std::to_string(id)); };
        h.checkAdvertisementOpen = [this] { return adsOpen; };
        h.showTip = [this](const std::string& key) { log.push_back("tip " + key); };
        // The video and the reward are both answered inside the tap itself, so a test can check
        // the outcome right after ClickContent. The flags are read at that moment and may be
        // changed after the fixture is built.
        h.showRewardVideo = [this](std::function<void(bool)> done) { done(watched); };
        h.requestAdvertReward = [this](std::function<void(bool)> done) { done(rewardOk); };
        h.countVideoToday = [this] { log.push_back("count"); };
        h.setLevelADState = [this](int v) { log.push_back("ad " + std::to_string(v)); };
        h.bindOf = DefaultBoosterBind;
        return h;
    }
};

TEST(BoosterSlot, BadgeAndLimitTexts)
{
    // One digit fits the narrow badge and two need the wide one. Above 99 the text is capped, so
    // 150 shows as 99+.
    const std::tuple<int, BoosterBadge, const char*> cases[] = {
        {7, BoosterBadge::Narrow, "7"}, {12, BoosterBadge::Wide, "12"}, {150, BoosterBadge::Wide, "99+"}};
    for (const auto& [count, badge, text] : cases)
    {
        EXPECT_EQ(BoosterBadgeFor(count), badge);
        EXPECT_EQ(BoosterCountText(count), text);
    }
    // Whole units only: 90061 seconds is 86400 + 3600 + 60 + 1, which gives 1d1h1m with the odd
    // second dropped.
    const std::pair<int, const char*> limits[] = {{0, ""}, {59, ""}, {60, "1m"}, {3600, "1h"}, {90061, "1d1h1m"}};
    for (const auto& [seconds, text] : limits)
        EXPECT_EQ(GetLimitValue(seconds), text) << seconds;
}

TEST(BoosterSlot, TapOnAnEmptySlotOpensTheBuyPanelAndStaysUnselected)
{
    SlotFixture f;
    // No items of 3002 are owned, so the slot offers to add some.
    f.slot.SetItemInfo(3002, 0);
    EXPECT_TRUE(f.slot.addShown);
    f.slot.ClickContent(0);
    EXPECT_EQ(f.slot.selectedIndex, 0);
    EXPECT_EQ(f.log, std::vector<std::string>{"buy 3002"});
    EXPECT_TRUE(f.seams.PropsDic.empty());
}

TEST(BoosterSlot, SelectingAndDeselectingEditTheSelection)
{
    SlotFixture f;
    f.seams.items[3001] = 4;
    f.slot.SetItemInfo(3001, 0);
    EXPECT_EQ(f.slot.badge, BoosterBadge::Narrow);
    f.slot.ClickContent(0);
    EXPECT_EQ(f.slot.selectedIndex, 1);
    // The map records the one booster taken along, not the four owned.
    EXPECT_EQ(f.seams.PropsDic, (std::map<int, int>{{3001, 1}}));
    // The count badge gives way while the slot is selected and returns on deselecting.
    EXPECT_EQ(f.slot.badge, BoosterBadge::None);
    f.slot.ClickSelected(0);
    EXPECT_TRUE(f.seams.PropsDic.empty());
    EXPECT_EQ(f.slot.badge, BoosterBadge::Narrow);
}

TEST(BoosterSlot, UnlimitedSlotFallsBackWhenItsBuffEnds)
{
    SlotFixture f;
    f.seams.buffs[2002] = {0, 600000}; // ten minutes left at 0
    f.slot.m_IsInfinite = true;
    f.slot.SetItemInfo(3001, 0);
    EXPECT_EQ(f.slot.selectedIndex, 1);
    // An unlimited slot selects itself, and under the id of its buff, 2002, not under the
    // booster's 3001.
    EXPECT_EQ(f.seams.PropsDic, (std::map<int, int>{{2002, 1}}));
    // An unlimited booster cannot be deselected: the tap only shows a tip.
    f.slot.ClickSelected(0);
    EXPECT_EQ(f.log, std::vector<std::string>{"tip Level.Tip.1"});
    // The buff has run out at this time, so its entry has to leave the selection. No 3001 is owned
    // to take its place, which leaves an empty slot.
    f.slot.PlayTimeAnim(600000);
    EXPECT_FALSE(f.slot.m_IsInfinite);
    EXPECT_EQ(f.slot.selectedIndex, 0);
    EXPECT_TRUE(f.seams.PropsDic.empty());
    EXPECT_TRUE(f.slot.addShown);
}

TEST(BoosterSlot, PlaneVideoGrantsOnlyAfterTheRewardSucceeds)
{
    struct Case
    {
        bool watched, rewardOk;
        bool granted;
        std::vector<std::string> log;
    };
    // The video is counted as soon as it has been watched, before the reward is known, so a failed
    // reward still leaves "count" in the log. An unwatched video is neither counted nor rewarded.
    const Case cases[] = {
        {.watched = true, .rewardOk = true, .granted = true, .log = {"count", "ad 1"}},
        {.watched = true, .rewardOk = false, .granted = false, .log = {"count", "tip Ad.NoAds"}},
        {.watched = false, .rewardOk = true, .granted = false, .log = {"tip Ad.NoAds"}},
    };
    for (const Case& c : cases)
    {
        SlotFixture f;
        f.adsOpen = true;
        f.watched = c.watched;
        f.rewardOk = c.rewardOk;
        f.slot.SetItemInfo(3009, 0);
        ASSERT_TRUE(f.slot.advertisingShown);
        f.slot.ClickContent(0);
        EXPECT_EQ(f.seams.PropsDic.count(3009) == 1, c.granted);
        EXPECT_EQ(f.log, c.log);
        if (c.granted)
        {
            // Booster 3009 enters the selection with an amount of 2, where 3001 enters with 1.
            EXPECT_EQ(f.seams.PropsDic.at(3009), 2);
            // A later tap on the selected empty slot opens the buy panel and keeps the planes.
            f.slot.ClickSelected(0);
            EXPECT_EQ(f.log.back(), "buy 3009");
            EXPECT_EQ(f.seams.PropsDic.count(3009), 1u);
        }
    }
}

TEST(BoosterSlot, BoughtBoosterIsSelected)
{
    SlotFixture f;
    f.slot.SetItemInfo(3009, 0);
    // The item arrives after the slot was drawn, as it does with a purchase.
    f.seams.items[3009] = 1;
    // A purchase of another booster must not select this slot.
    f.slot.SuccessClick(3002, 0);
    EXPECT_TRUE(f.seams.PropsDic.empty());
    f.slot.SuccessClick(3009, 0);
    EXPECT_EQ(f.slot.selectedIndex, 1);
    EXPECT_EQ(f.seams.PropsDic, (std::map<int, int>{{3009, 2}}));
}

TEST(BoosterSlot, LockedSlotIgnoresTaps)
{
    SlotFixture f;
    f.seams.items[3003] = 3;
    f.slot.m_Unlock = false;
    f.slot.SetItemInfo(3003, 0);
    // Index 2 marks the locked state, which holds although three items are owned.
    EXPECT_EQ(f.slot.selectedIndex, 2);
    f.slot.ClickContent(0);
    f.slot.ClickSelected(0);
    EXPECT_EQ(f.slot.selectedIndex, 2);
    EXPECT_TRUE(f.seams.PropsDic.empty());
}

} // namespace
} // namespace Orvik::Level

namespace Orvik::Level
{
namespace
{

TEST(BoosterSlot, RewardAfterTheSlotIsGoneIsDropped)
{
    PanelTest::FakePanelSeams seams;
    // Declared outside the inner block so that the callback outlives the slot.
    std::function<void(bool)> reward;
    BoosterSlotModel::Hooks hooks;
    hooks.checkAdvertisementOpen = [] { return true; };
    hooks.showRewardVideo = [](std::function<void(bool)> done) { done(true); };
    hooks.requestAdvertReward = [&](std::function<void(bool)> done) { reward = std::move(done); };
    {
        // The count and tip hooks are left unset, so the way to the reward request has to work
        // without them.
        BoosterSlotModel slot(seams, hooks);
        slot.SetItemInfo(3009, 0);
        slot.ClickContent(0);
        ASSERT_TRUE(reward);
    }
    // The slot has been destroyed by now. The late answer must neither touch it nor add planes to
    // the selection, which is still alive.
    reward(true);
    EXPECT_TRUE(seams.PropsDic.empty());
}

} // namespace
} // namespace Orvik::Level
