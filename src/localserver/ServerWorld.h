#pragma once
// What the local server's rules read outside its own state: the table rows, and the models
// of the live events and of the running level. One seam, so the same rules run in the game
// (TableServerWorld over the loaded tables and the client's models) and in the game-server
// stand-in or a test (rows of their own). Every default answers as if the tables were empty
// and no live event were open.

#include "config/datatable/SingleArrayItemRef.h"
#include "localserver/WonLevelBonus.h"
#include "net/protocol/ProtocolRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::LocalServer
{
using ItemCells = std::vector<SingleArrayItemInfoRef>;

// Live-event kinds of the activity table.
enum class ActivityEnum : int32_t
{
    None = 0,
    PushOff = 1,
    ContinuousBox = 2,
    MasterChef = 3,
    MatchPass = 4,
    OneHourMatch = 5,
    TurnPlate = 6,
    SailingMatch = 7,
};

struct TaskRow
{
    int32_t Id = 0;
    int32_t ChapterID = 0;
    ItemCells Item;        // the cost
    int32_t SplitTask = 0; // the chapter's stage the task belongs to
    int32_t TaskType = 1;  // 1: paid for with its cost (the stage's reward waits for these)
};
struct ChapterRow
{
    int32_t Chapter = 0;
    int32_t Split = 0;
    ItemCells Reward;
};
struct GoodsRow
{
    int32_t Id = 0;
    int32_t Coin = 0;
    ItemCells Item;
    int32_t Type = 0; // 1 to 5: the continue offered at that out-of-moves of one attempt; 0 other goods
};
struct RewardvideoRow
{
    int32_t Id = 0;
    ItemCells ClaimItem;
    int32_t ServerItem = 0;
    int32_t Count = -1; // views a day; -1: no limit
};
struct ActivityRow
{
    int32_t Id = 0;
    int32_t Type = 0;
    int64_t StartUtcMs = 0;    // Start_time read as UTC
    int32_t Period = 0;        // seconds
    int32_t Switch = 0;        // 1: the row may open
    int32_t Activity_time = 0; // seconds of each cycle the event is active
};
struct LevelactivityrewardsRow
{
    int32_t Id = 0;
    int32_t Activity_id = 0;
    ItemCells Reward;
    int32_t Item_type = 0;
    int32_t Active_condition = 0;
};
struct HeadUnlockRow
{
    std::string Head;
    std::string Unlock; // decimal task id; empty: always available
};
// One battle-pass level of a reward cycle.
struct IslandpassRow
{
    int32_t Cycle_id = 0;
    int32_t Level = 0; // from 1
    ItemCells Free_reward;
    ItemCells Vip_reward;
    int32_t Active_condition = 0;
};
// One slot of the lucky wheel. Tiers holds the reward at prize levels 0 to 2, empty where
// the tier is no item (a random slot or a shop offer).
struct WheelSlotRow
{
    int32_t Type = 0; // 0 an item, 1 two further random slots, 2 a shop offer
    std::array<ItemCells, 3> Tiers;
    std::array<bool, 3> IsDouble{};
    ItemCells AbandonReward; // paid when the offer is given up
};
// One chest of the chain of treasure chests.
struct EndlessChestRow
{
    int32_t ChestType = 0; // 0 free, 1 bought
    int32_t ChestShopId = 0;
    ItemCells ChestContent;
};
// One Weekleaderboardai row: a bot's starting score range, its hourly growth range and its
// peak (the most it grows in one day).
struct LeaderboardBotRow
{
    int32_t InitialLo = 0;
    int32_t InitialHi = 0;
    int32_t ChangeLo = 0;
    int32_t ChangeHi = 0;
    int32_t Peak = 0;
};
struct MapskinRow
{
    int32_t Id = 0;
    int32_t FurnitureID = 0;
};

class ServerWorld
{
public:
    virtual ~ServerWorld() = default;

    // ---- tables, rows in table order
    virtual std::vector<TaskRow> Tasks() const = 0;
    virtual std::vector<ChapterRow> Chapters() const = 0;
    // The new-content markers a finished task brings, (kind, id) with kind 0 role, 1 picture,
    // 2 cutscene, 3 unwatched cutscene: computed from the tables, never taken from the request.
    // finishedCount counts the chapter's finished tasks with this one.
    virtual std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                                    int32_t finishedCount) const = 0;
    virtual std::vector<std::string> HeadTexts() const = 0;     // Heads.Head
    virtual std::vector<HeadUnlockRow> HeadUnlocks() const = 0; // Heads.Head, Heads.Unlock
    virtual std::vector<MapskinRow> Mapskins() const = 0;
    virtual std::vector<GoodsRow> Goods() const = 0;
    virtual std::vector<RewardvideoRow> Rewardvideos() const = 0; // of this platform
    virtual std::optional<ItemCells> GiftReward(int32_t id) const = 0;
    virtual std::optional<ItemCells> SignRewards(int32_t day) const = 0; // Sign.Rewards
    // Sailingmatch.Rewards of the race stage (the first row of that Period); none without a row.
    virtual std::optional<ItemCells> RaceStageRewards(int32_t stage) const = 0;
    // Sailingmatch.Level of the race stage: the wins in a row that win it; none without a row.
    virtual std::optional<int32_t> RaceStageGoal(int32_t) const { return std::nullopt; }
    // Levellimit: (item, level) of each booster the game unlocks at a level; empty without a table.
    virtual std::vector<std::pair<int32_t, int32_t>> BoosterUnlocks() const { return {}; }
    virtual std::vector<std::string> BlockedWords() const = 0; // Sensitivewordenglish.English
    virtual std::vector<ActivityRow> Activities() const = 0;   // of this platform
    virtual std::vector<LevelactivityrewardsRow> Levelactivityrewards() const = 0;
    virtual std::optional<int32_t> ItemType(int32_t itemId) const = 0; // Item.Type
    virtual std::vector<IslandpassRow> Islandpass() const = 0;
    // Weekleaderboardrewards: the rewards of a rank (a later row of one rank replaces an
    // earlier); none: the world has no such table and the request's list is taken.
    virtual std::optional<std::map<int32_t, ItemCells>> LeaderboardRewardsByRank() const = 0;
    // The weekly leaderboard's bots, one per row that reads, in table order; empty without a table.
    virtual std::vector<LeaderboardBotRow> LeaderboardBots() const = 0;
    // Wheelreward: each player group's (Tag) slots in table order; none: the world has no such
    // table and the request's list is taken.
    virtual std::optional<std::map<std::string, std::vector<WheelSlotRow>>> WheelSlotsByGroup() const = 0;
    // Wheelspin: the most advert spins a day any player group's row gives (0 where no row gives
    // advert spins); none: the world has no such table and advert spins are not counted.
    virtual std::optional<int32_t> WheelVideoSpinsMax() const = 0;
    // Wheelspin: the most spins won levels give a day in any player group's row; none: no table.
    virtual std::optional<int32_t> WheelSpinsMax() const = 0;
    // Eventendlesstreasure: the chests of each activity by ChestOrder; none: the world has no
    // such table and the request's list is taken.
    virtual std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> EndlessChests() const = 0;
    // The most keys one won level can bring (the biggest per-difficulty value, doubled);
    // none: keys are taken as sent.
    virtual std::optional<int32_t> PassKeysPerWinMax() const = 0;
    // The claim list (item id, count, seconds) of a shop order; none for an unknown shop id.
    virtual std::optional<ItemCells> ShopClaimItems(int32_t shopId) const = 0;
    // The shop id of a product row id (the id an order carries); none for an unknown row.
    virtual std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const = 0;

    // ---- the bag of lives team mates filled, kept by the team server
    virtual bool KeepsLifeBag() const = 0;
    virtual std::vector<std::string> LifeBagNames(int64_t uid) const = 0;
    // Takes the lives at these indexes out of the bag, each once; the givers of those taken.
    virtual std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) = 0;
    // Lets the takes the game server stored with their requests' outcomes leave the bag, each
    // once, also when the process stopped between the request and the bag.
    virtual void ApplyStoredLifeTakes() = 0;

    // ---- live events (the live-event frame)
    virtual bool IsActivityOpen(int32_t id, ActivityEnum kind) const = 0;
    virtual int32_t OpenActivityId(ActivityEnum kind) const = 0;
    // Whole seconds from now to the end of the open battle pass's current period; none when
    // no pass is open.
    virtual std::optional<int64_t> BattlePassSecondsLeft(int64_t nowMs) const = 0;
    virtual bool TurnPlateOpen() const = 0;
    // The client's battle-pass model after a won level: count before, the updated record.
    virtual void OnBattlePassProgress(int32_t numBefore, const Communication::BattlePassRef& record) = 0;
    // The client's league model after a won level.
    virtual void OnIslandLeagueWin(int64_t uid, int32_t addNum) = 0;
    // The client's one-hour-match model: its id, and a score reported for it.
    virtual std::optional<int32_t> OneHourMatchId() const = 0;
    virtual void OnOneHourMatchCount(int32_t count) = 0;

    // ---- the client's models around an online "init" copied into the state
    // The pay sum grew or shrank by diff since the stored state (analytics "g_userBuy").
    virtual void OnPaySumChanged(double diff) = 0;
    // Life bag, labels and the live-event frame's cached "init" data.
    virtual void OnServerRefresh(const Communication::InitResponseBean& init) = 0;

    // ---- the running level (level bridge, mini-game and league models)
    virtual bool IsMiniGameLevel(int32_t levelId) const = 0;
    // The mini-game rows as (Minigame.Id, Minigame.LevelId); empty when no table is read.
    virtual std::vector<std::pair<int32_t, int32_t>> MiniGames() const = 0;
    // The coins of the mini-game whose level is levelId (its reward of item 1001); 0 without one.
    virtual int32_t MiniGameCoinReward(int32_t levelId) const = 0;
    // Whether the level this process plays now is a mini-game's; none when it cannot tell
    // (a server in another process). Mini-game and main level ids share one number space.
    virtual std::optional<bool> RunningMiniGame() const = 0;
    virtual std::optional<int32_t> LeagueLevel() const = 0;
    // The bonus coins this process's board counted for the won level (0 when unknown); the
    // request's own count is what the rules book, checked against WonLevelFacts.
    virtual int32_t BonusCoin() const = 0;
    virtual int32_t BonusTaskCoin() const = 0;
    // The difficulty and moves of a main level as the level table gives them (the table's
    // last level beyond its end); none when no table is read.
    virtual std::optional<LevelBonusFacts> WonLevelFacts(int32_t levelId) const = 0;

    // ---- derived from the rows above
    std::vector<TaskRow> ChapterTasks(int32_t chapter) const;
    std::optional<TaskRow> Task(int32_t id) const;
    std::optional<ActivityRow> Activity(int32_t id) const;
    ActivityEnum TypeById(int32_t id) const;
    // Cycle number of an activity row at now: milliseconds since its start over its period,
    // rounded up in whole numbers; 0 for an unknown row.
    int32_t CycleById(int32_t id, int64_t nowMs) const;
};

// The quiet answers of a world with no tables, no events and no client models (tests and
// tools); no production world derives from it.
class NullServerWorld : public ServerWorld
{
public:
    std::vector<TaskRow> Tasks() const override { return {}; }
    std::vector<ChapterRow> Chapters() const override { return {}; }
    std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                            int32_t finishedCount) const override
    {
        return {};
    }
    std::vector<std::string> HeadTexts() const override { return {}; }
    std::vector<HeadUnlockRow> HeadUnlocks() const override { return {}; }
    std::vector<MapskinRow> Mapskins() const override { return {}; }
    std::vector<GoodsRow> Goods() const override { return {}; }
    std::vector<RewardvideoRow> Rewardvideos() const override { return {}; }
    std::optional<ItemCells> GiftReward(int32_t id) const override { return std::nullopt; }
    std::optional<ItemCells> SignRewards(int32_t day) const override { return std::nullopt; }
    std::optional<ItemCells> RaceStageRewards(int32_t stage) const override { return std::nullopt; }
    std::vector<std::string> BlockedWords() const override { return {}; }
    std::vector<ActivityRow> Activities() const override { return {}; }
    std::vector<LevelactivityrewardsRow> Levelactivityrewards() const override { return {}; }
    std::optional<int32_t> ItemType(int32_t itemId) const override { return std::nullopt; }
    std::vector<IslandpassRow> Islandpass() const override { return {}; }
    std::optional<std::map<int32_t, ItemCells>> LeaderboardRewardsByRank() const override { return std::nullopt; }
    std::vector<LeaderboardBotRow> LeaderboardBots() const override { return {}; }
    std::optional<std::map<std::string, std::vector<WheelSlotRow>>> WheelSlotsByGroup() const override
    {
        return std::nullopt;
    }
    std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> EndlessChests() const override
    {
        return std::nullopt;
    }
    std::optional<int32_t> WheelVideoSpinsMax() const override { return std::nullopt; }
    std::optional<int32_t> WheelSpinsMax() const override { return std::nullopt; }
    std::optional<int32_t> PassKeysPerWinMax() const override { return std::nullopt; }
    std::optional<ItemCells> ShopClaimItems(int32_t shopId) const override { return std::nullopt; }
    std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const override { return std::nullopt; }
    bool KeepsLifeBag() const override { return false; }
    std::vector<std::string> LifeBagNames(int64_t uid) const override { return {}; }
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) override { return {}; }
    void ApplyStoredLifeTakes() override {}
    bool IsActivityOpen(int32_t id, ActivityEnum kind) const override { return false; }
    int32_t OpenActivityId(ActivityEnum kind) const override { return 0; }
    std::optional<int64_t> BattlePassSecondsLeft(int64_t nowMs) const override { return std::nullopt; }
    bool TurnPlateOpen() const override { return false; }
    void OnBattlePassProgress(int32_t numBefore, const Communication::BattlePassRef& record) override {}
    void OnIslandLeagueWin(int64_t uid, int32_t addNum) override {}
    std::optional<int32_t> OneHourMatchId() const override { return std::nullopt; }
    void OnOneHourMatchCount(int32_t count) override {}
    void OnPaySumChanged(double diff) override {}
    void OnServerRefresh(const Communication::InitResponseBean& init) override {}
    bool IsMiniGameLevel(int32_t levelId) const override { return false; }
    std::vector<std::pair<int32_t, int32_t>> MiniGames() const override { return {}; }
    int32_t MiniGameCoinReward(int32_t levelId) const override { return 0; }
    std::optional<bool> RunningMiniGame() const override { return std::nullopt; }
    std::optional<int32_t> LeagueLevel() const override { return std::nullopt; }
    int32_t BonusCoin() const override { return 0; }
    int32_t BonusTaskCoin() const override { return 0; }
    std::optional<LevelBonusFacts> WonLevelFacts(int32_t levelId) const override { return std::nullopt; }
};

int32_t ActivityCycle(const ActivityRow& row, int64_t nowMs);
} // namespace Orvik::LocalServer
