/*
 * Supplies fixed table rows, settable world facts and a rig that runs one request straight through
 * the message handler. A test adjusts the world's public fields or the model's state, calls Run,
 * and then checks both the returned answer and the model. Model and world live as long as the rig,
 * so the effects of one request are seen by the next. Time is passed in with each request and
 * defaults to a fixed Now, which keeps window and period results repeatable. The helpers at the
 * top and the end turn short text and plain lists into the cell and record shapes the rules
 * expect.
 */
#pragma once
// A small world of rows for the local server's rules, and a state to run requests against.

#include "localserver/LocalServerMessage.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/ProtocolRecords.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing
{
using namespace Orvik::LocalServer;
namespace Comm = Orvik::Communication;

// "1001,50|2005,0,900" as table cells.
inline ItemCells Cells(const std::string& text)
{
    // Splits at each bar: for "1001,50|2005,0,900" the first cell covers positions 0 to 6, the bar
    // is at 7, and the second cell runs from 8 to the end. Empty text gives no cells and a bar at
    // the very end adds none, but two bars in a row give an empty cell between them.
    ItemCells cells;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('|', start);
        // The last cell has no bar after it, so it ends with the text; start then passes the size
        // and the loop stops.
        if (end == std::string::npos) end = text.size();
        cells.emplace_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

// 2026-01-01 12:00:00 UTC.
constexpr int64_t Now = 1767268800000;
// Times in the state are in milliseconds while durations in table cells are in seconds, so a
// cell's 600 becomes 600 * Second when compared with an end time.
constexpr int64_t Second = 1000;
constexpr int64_t Hour = 3600 * Second;

// Answers from rows written here or from public fields a test may change at any moment; the
// getters read the fields afresh on each call. Optional fields start empty, which hands the rules
// "no value" until a test sets one. Questions not overridden here fall through to NullServerWorld.
class TestWorld : public NullServerWorld
{
public:
    std::vector<TaskRow> Tasks() const override
    {
        return {{.Id = 101, .ChapterID = 1, .Item = Cells("1002,5")},
                {.Id = 102, .ChapterID = 1, .Item = Cells("1001,100|1002,5")},
                {.Id = 103, .ChapterID = 1, .Item = Cells("1003,2")},
                {.Id = 201, .ChapterID = 2, .Item = Cells("1002,10")},
                {.Id = 202, .ChapterID = 2, .Item = Cells("1002,10")}};
    }
    std::vector<ChapterRow> Chapters() const override
    {
        return {{1, 0, Cells("1001,200")}, {1, 1, Cells("1001,300|2001,0,3600|1004,2")}, {2, 0, Cells("3004,2")}};
    }
    // The last text differs from the name a request sends: "head5" is asked for and "role_head5"
    // is stored, which shows that the table's text is kept and not the request's.
    std::vector<std::string> HeadTexts() const override { return {"head1", "head2", "head3", "role_head5"}; }
    std::vector<HeadUnlockRow> HeadUnlocks() const override { return headUnlocks; }
    // An empty second field means that no task is needed. Tests reach head3 by its index 2, so new
    // rows belong at the end.
    std::vector<HeadUnlockRow> headUnlocks{{"head1", ""}, {"head2", ""}, {"head3", ""}, {"role_head5", ""}};
    // Markers a finish brings, by task id (the chapter and count are recorded).
    std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                            int32_t finishedCount) const override
    {
        // Records the question before answering it, so a test can check the arguments even when
        // the task has no markers. The method is const, hence the mutable list.
        unlockAsked.push_back({taskId, chapter, finishedCount});
        auto it = unlockBots.find(taskId);
        return it == unlockBots.end() ? std::vector<std::pair<int32_t, int32_t>>{} : it->second;
    }
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> unlockBots;
    mutable std::vector<std::array<int32_t, 3>> unlockAsked;
    std::optional<std::map<int32_t, ItemCells>> LeaderboardRewardsByRank() const override { return leaderboardRewards; }
    std::optional<std::map<int32_t, ItemCells>> leaderboardRewards;
    std::optional<std::map<std::string, std::vector<WheelSlotRow>>> WheelSlotsByGroup() const override
    {
        return wheelSlots;
    }
    std::optional<std::map<std::string, std::vector<WheelSlotRow>>> wheelSlots;
    std::optional<int32_t> WheelVideoSpinsMax() const override { return wheelVideoSpins; }
    std::optional<int32_t> wheelVideoSpins;
    std::optional<int32_t> WheelSpinsMax() const override { return wheelSpins; }
    std::optional<int32_t> wheelSpins;
    std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> EndlessChests() const override
    {
        return endlessChests;
    }
    std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> endlessChests;
    // The second number is the furniture a skin belongs to: 11, 12 and 13 compete for one place,
    // while 21 stands on its own.
    std::vector<MapskinRow> Mapskins() const override { return {{11, 1}, {12, 1}, {13, 1}, {21, 2}}; }
    std::vector<GoodsRow> Goods() const override
    {
        return {{.Id = 11001, .Coin = 900, .Item = Cells("1005,1|3004,1")},
                {.Id = 11002, .Coin = 200, .Item = Cells("3001,1")},
                {.Id = 11010, .Coin = 150, .Item = Cells("3004,2")},
                {.Id = 11021, .Coin = 300, .Item = Cells("3008,1"), .Type = 1},
                {.Id = 11022, .Coin = 1200, .Item = Cells("3008,1|3001,2"), .Type = 2},
                {.Id = 11023, .Coin = 1500, .Item = Cells("3008,1|3004,1"), .Type = 3}};
    }
    // The hammer unlocks at level 8, the +5 at level 1.
    std::vector<std::pair<int32_t, int32_t>> BoosterUnlocks() const override { return {{3004, 8}, {3008, 1}}; }
    std::vector<RewardvideoRow> Rewardvideos() const override
    {
        return {{1, Cells(""), 0}, {2, Cells("1001,50|2005,900|3004,1|1004,1"), 1, 2}};
    }
    std::optional<ItemCells> GiftReward(int32_t id) const override
    {
        // Gift 2 mixes a timed item, a life and a counted 3004, so one gift exercises three ways
        // of granting. Other ids have no row and give no value.
        if (id == 1) return Cells("1001,100");
        if (id == 2) return Cells("2001,0,3600|1004,1|3004,1");
        return std::nullopt;
    }
    // Days 1 to 7 of the sign-in; day 3 holds every kind of reward.
    std::optional<ItemCells> SignRewards(int32_t day) const override
    {
        // Day 3 has to be tested before the range, which would otherwise catch it and return the
        // plain reward. Days outside 1 to 7 have no row.
        if (day == 3) return Cells("1004,5|1003,2|2002,1,600|3001,1");
        if (day >= 1 && day <= 7) return Cells("1004,5");
        return std::nullopt;
    }
    // With a start 25 days before Now and a period of 604800 seconds, three whole weeks have
    // passed and the fourth is 4 days old, leaving 3 days to its end.
    std::vector<ActivityRow> Activities() const override { return activities; }
    std::vector<LevelactivityrewardsRow> Levelactivityrewards() const override
    {
        return {
            {.Id = 1, .Activity_id = 1, .Reward = Cells("1001,50"), .Item_type = 7, .Active_condition = 10},
            {.Id = 2, .Activity_id = 1, .Reward = Cells("3004,1|2001,0,600"), .Item_type = 7, .Active_condition = 20},
            {.Id = 3, .Activity_id = 1, .Reward = Cells("1001,100"), .Item_type = 7, .Active_condition = 30}};
    }
    std::optional<int32_t> ItemType(int32_t itemId) const override
    {
        // Only these ids have a type; for another one, such as 1004, the rules get no value and
        // must cope with that.
        if (itemId == 1001 || itemId == 1002 || itemId == 3001 || itemId == 3004) return 1;
        if (itemId == 2001) return 2;
        return std::nullopt;
    }
    bool IsActivityOpen(int32_t id, ActivityEnum) const override
    {
        // The open list alone decides; neither the kind nor the activity's start and period are
        // consulted.
        return std::find(open.begin(), open.end(), id) != open.end();
    }
    int32_t OpenActivityId(ActivityEnum kind) const override
    {
        // Goes through the list in the order the test filled it, so of two open activities of one
        // kind the earlier wins. A result of 0 means none is open, and TurnPlateOpen relies on
        // that.
        for (int32_t id : open)
            if (TypeById(id) == kind) return id;
        return 0;
    }
    // The time passed in is ignored: the same number of seconds comes back whatever now a request
    // runs at.
    std::optional<int64_t> BattlePassSecondsLeft(int64_t) const override { return passSecondsLeft; }
    std::vector<IslandpassRow> Islandpass() const override { return passRows; }
    std::optional<int32_t> PassKeysPerWinMax() const override { return passKeysMax; }
    bool TurnPlateOpen() const override { return OpenActivityId(ActivityEnum::TurnPlate) != 0; }
    void OnBattlePassProgress(int32_t before, const Comm::BattlePassRef& record) override
    {
        // Keeps the count before and after each change as a pair, so a test can check the step and
        // not just the final total.
        passProgress.emplace_back(before, record.Num);
    }
    std::optional<int32_t> OneHourMatchId() const override { return oneHourMatch; }
    void OnOneHourMatchCount(int32_t count) override { oneHourCounts.push_back(count); }
    bool IsMiniGameLevel(int32_t levelId) const override
    {
        return std::find(miniGameLevels.begin(), miniGameLevels.end(), levelId) != miniGameLevels.end();
    }
    std::vector<std::pair<int32_t, int32_t>> MiniGames() const override { return miniGames; }
    // Pays only for levels listed in miniGameLevels: by default 50 for level 9001 and 0 for any
    // other.
    int32_t MiniGameCoinReward(int32_t levelId) const override { return IsMiniGameLevel(levelId) ? miniGameCoins : 0; }
    std::optional<bool> RunningMiniGame() const override { return runningMiniGame; }
    std::optional<int32_t> LeagueLevel() const override { return league; }
    int32_t BonusCoin() const override { return bonusCoin; }
    std::optional<LevelBonusFacts> WonLevelFacts(int32_t) const override { return levelFacts; }
    int32_t BonusTaskCoin() const override { return bonusTaskCoin; }
    std::vector<std::string> BlockedWords() const override { return blockedWords; }

    // Activity 1 collection, 2 treasure chests, 3 battle pass, 4 lucky wheel, 5 one-hour match:
    // all started three and a half weeks before Now, weekly.
    std::vector<ActivityRow> activities = {{.Id = 1, .Type = 1, .StartUtcMs = Now - 25 * 24 * Hour, .Period = 604800},
                                           {.Id = 2, .Type = 2, .StartUtcMs = Now - 25 * 24 * Hour, .Period = 604800},
                                           {.Id = 3, .Type = 4, .StartUtcMs = Now - 25 * 24 * Hour, .Period = 604800},
                                           {.Id = 4, .Type = 6, .StartUtcMs = Now - 25 * 24 * Hour, .Period = 604800},
                                           {.Id = 5, .Type = 5, .StartUtcMs = Now - 25 * 24 * Hour, .Period = 604800}};
    // Empty at the start, so every activity above counts as closed until a test adds its id.
    std::vector<int32_t> open;
    std::optional<int64_t> passSecondsLeft;
    // Each world gets its own copy of the rows, so a test may edit them without touching another
    // test.
    std::vector<IslandpassRow> passRows = PassRows();
    std::optional<int32_t> passKeysMax;

    // Reward cycle 0: level L needs 10 keys over level L - 1 (level 1 none), pays 3001 x L
    // free and L x 10 coins VIP; level 5's free reward is the name-style item 5003.
    // Reward cycle 3: levels 1 to 3 pay 3002 x 1 free and 7 coins VIP.
    static std::vector<IslandpassRow> PassRows()
    {
        // Builds 84 rows, 81 for cycle 0 and 3 for cycle 3. Level 5 of cycle 0, for example, gets
        // 5003 free, 50 coins VIP and 10 keys. As level 1 needs none, reaching level L takes (L -
        // 1) * 10 keys, or 800 for level 81.
        std::vector<IslandpassRow> rows;
        for (int32_t level = 1; level <= 81; ++level)
            rows.push_back({0, level, level == 5 ? Cells("5003,1,60") : Cells("3001," + std::to_string(level)),
                            Cells("1001," + std::to_string(level * 10)), level == 1 ? 0 : 10});
        for (int32_t level = 1; level <= 3; ++level)
            rows.push_back({3, level, Cells("3002,1"), Cells("1001,7"), level == 1 ? 0 : 10});
        return rows;
    }
    std::optional<int32_t> oneHourMatch;
    std::optional<int32_t> league;
    int32_t bonusCoin = 0;
    // Normal difficulty, 20 moves: the tests' wins of 40 coins are within its cap (100 + the bonus cap).
    std::optional<LevelBonusFacts> levelFacts = LevelBonusFacts{.difficulty = 1, .numStep = 20};
    int32_t bonusTaskCoin = 0;
    std::vector<int32_t> miniGameLevels = {9001};
    std::vector<std::pair<int32_t, int32_t>> miniGames; // (id, level); empty: no table read
    int32_t miniGameCoins = 50;                         // the coin reward of every mini-game above
    std::optional<bool> runningMiniGame;                // none: no client beside the server
    std::vector<std::string> blockedWords = {"BadWord", "spam"};
    std::vector<std::pair<int32_t, int32_t>> passProgress;
    std::vector<int32_t> oneHourCounts;
};

// A new player's state over the test world, and requests run against it.
struct LocalServerRig
{
    // The defaults are taken from the world as it is first built; a world field changed later
    // affects the requests that follow, not what was filled in here.
    LocalServerRig() { model.FillDefaults(world); }

    template <class Req> MessageAnswer Run(const std::string& method, const Req& request, int64_t now = Now)
    {
        // Calls the handler directly, with no event pool between, so the answer is simply
        // returned. The context refers to the rig's own model, which is how changes carry over to
        // the next Run.
        Orvik::TypedRequest typed{std::make_shared<Req>(request), typeid(Req)};
        MessageContext context{model, world, now};
        return HandleMessage(method, typed, context);
    }
    // An end of a level whose begin the server answered (the level is open).
    MessageAnswer EndOpenLevel(const Comm::EndLevelRequestBean& request, int64_t now = Now)
    {
        // Created only when missing: a fresh record would throw away what earlier requests stored
        // in it, such as the mailbox.
        if (!model.ServerUserActionInfo) model.ServerUserActionInfo.emplace();
        // The open level is taken from the request itself, so the two always match. A test of an
        // end without its begin, or for a different level, has to call Run.
        model.ServerUserActionInfo->OpenLevel = ServerOpenLevel{request.LevelId, {}};
        return Run("endLevel", request, now);
    }
    // The reference needs a stored value behind it; a test that resets this part of the state must
    // not call it afterwards.
    ServerUserInfo& User() { return *model.ServerUserInfoValue; }
    ServerItemInfo& Items() { return *model.ServerItemInfoValue; }
    int32_t Count(int32_t id) const { return model.FindItemCount(id); }

    TestWorld world;
    ServerModel model;
};

template <class T> Comm::RecordArray<T> Records(std::vector<T> list)
{
    // Starts as a list that is present but empty, which push_back needs. An empty input therefore
    // gives an empty array and not an absent one, a difference a request can carry.
    Comm::RecordArray<T> out{std::vector<std::optional<T>>{}};
    for (const auto& r : list)
        out->push_back(r);
    return out;
}
inline Comm::RecordArray<Comm::RewardRef> Rewards(std::vector<Comm::RewardRef> list)
{
    return Records(std::move(list));
}
} // namespace Testing
