#pragma once
// The seam as the game fills it: rows from the loaded data tables; the live events and the
// level answer as if nothing were open until their subsystems subclass this and say more.

#include "localserver/ServerWorld.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <optional>

namespace Orvik::LocalServer
{
class TableServerWorld : public ServerWorld
{
public:
    std::vector<TaskRow> Tasks() const override;
    std::vector<ChapterRow> Chapters() const override;
    std::vector<std::string> HeadTexts() const override;
    std::vector<HeadUnlockRow> HeadUnlocks() const override;
    std::vector<MapskinRow> Mapskins() const override;
    std::vector<GoodsRow> Goods() const override;
    std::vector<RewardvideoRow> Rewardvideos() const override;
    std::optional<ItemCells> GiftReward(int32_t id) const override;
    std::optional<ItemCells> SignRewards(int32_t day) const override;
    std::optional<ItemCells> RaceStageRewards(int32_t stage) const override;
    std::optional<int32_t> RaceStageGoal(int32_t stage) const override;
    std::vector<std::pair<int32_t, int32_t>> BoosterUnlocks() const override;
    // The server's own product list: the shipped catalogue, never the downloaded copy the
    // player's folder holds, so an edited cache can not change what a purchase grants.
    std::optional<ItemCells> ShopClaimItems(int32_t shopId) const override;
    std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const override;
    std::vector<std::string> BlockedWords() const override;
    std::vector<ActivityRow> Activities() const override;
    std::vector<LevelactivityrewardsRow> Levelactivityrewards() const override;
    std::optional<int32_t> ItemType(int32_t itemId) const override;
    std::vector<IslandpassRow> Islandpass() const override;
    std::optional<std::map<int32_t, ItemCells>> LeaderboardRewardsByRank() const override;
    std::optional<std::map<std::string, std::vector<WheelSlotRow>>> WheelSlotsByGroup() const override;
    std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> EndlessChests() const override;
    std::optional<int32_t> WheelVideoSpinsMax() const override;
    std::optional<int32_t> WheelSpinsMax() const override;
    std::vector<LeaderboardBotRow> LeaderboardBots() const override;
    std::optional<int32_t> PassKeysPerWinMax() const override;
    // The task coins of a won level: the Basic row "pass_level_star" (0 without a number).
    int32_t BonusTaskCoin() const override;
    // A Minigame row names this level.
    bool IsMiniGameLevel(int32_t levelId) const override;
    std::vector<std::pair<int32_t, int32_t>> MiniGames() const override;
    int32_t MiniGameCoinReward(int32_t levelId) const override;
    // From RunningLevelHooks, which the level flow of this process fills.
    int32_t BonusCoin() const override;
    // From the game's loaded level table (the level this process plays at that place).
    std::optional<LevelBonusFacts> WonLevelFacts(int32_t levelId) const override;
    std::optional<bool> RunningMiniGame() const override;
    std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                            int32_t finishedCount) const override;
    // The live events open by their rows' switches and windows at this world's now
    // (ServerActivity::IsRowOpen); a subclass may narrow them by the client's conditions.
    bool IsActivityOpen(int32_t id, ActivityEnum kind) const override;
    int32_t OpenActivityId(ActivityEnum kind) const override;
    std::optional<int64_t> BattlePassSecondsLeft(int64_t nowMs) const override;
    bool TurnPlateOpen() const override;
    // The one-hour match's part of "syncActivityData", from OneHourMatchHooks.
    std::optional<int32_t> OneHourMatchId() const override;
    void OnOneHourMatchCount(int32_t count) override;
    // From LifeBagHooks, which the team server of this process fills.
    bool KeepsLifeBag() const override;
    std::vector<std::string> LifeBagNames(int64_t uid) const override;
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) override;
    void ApplyStoredLifeTakes() override;
    // The tables alone have no client models beside them (the game server's world): the
    // notices for them go nowhere and no league level is played. The device's world says more.
    void OnBattlePassProgress(int32_t, const Communication::BattlePassRef&) override {}
    void OnIslandLeagueWin(int64_t, int32_t) override {}
    void OnPaySumChanged(double) override {}
    void OnServerRefresh(const Communication::InitResponseBean&) override {}
    std::optional<int32_t> LeagueLevel() const override { return std::nullopt; }

    // Unix ms; the wall clock unless set. A server with a clock of its own sets it, so its
    // events open at the same now its rules and cycles are worked out at.
    std::function<int64_t()> clock;

private:
    int64_t NowMs() const;
};

// The bag of lives the team server of this process keeps. Unset: no bag beside this server.
#define LIFE_BAG_HOOKS(X)                                                                                              \
    X(names, std::vector<std::string>(int64_t uid))                                                                    \
    X(take, std::vector<std::string>(int64_t uid, const std::vector<int32_t>& indexes))                                \
    X(applyStored, void()) /* the takes the game server's store holds */

struct LifeBagHooks
{
    SEAM_TABLE(LifeBagHooks, LIFE_BAG_HOOKS)

    static LifeBagHooks& Current();
};

#define ONE_HOUR_MATCH_HOOKS(X) X(onCount, void(int32_t count))
// The one-hour match of this process: its activity id and its own-score step. Unset: no
// match takes part in "syncActivityData".
struct OneHourMatchHooks
{
    int32_t matchId = 0;
    SEAM_TABLE(OneHourMatchHooks, ONE_HOUR_MATCH_HOOKS)
    static OneHourMatchHooks& Current();
};

#define RUNNING_LEVEL_HOOKS(X)                                                                                         \
    X(bonusCoin, int32_t())            /* the level bridge's bonus coins of the won level */                           \
    X(miniGame, std::optional<bool>()) /* the running level is a mini-game's */
// What the level flow of this process says about the level being played. Unset: a server
// without a client beside it (bonus coins 0, the road unknown).
struct RunningLevelHooks
{
    SEAM_TABLE(RunningLevelHooks, RUNNING_LEVEL_HOOKS)
    static RunningLevelHooks& Current();
};

// The bonus coins of a won level whose end request is on its way, as this process's board
// counted them; the next won end booked takes them (the request's own amount is not read).
void ReportWonLevelBonus(int32_t coins);
// Takes the reported coins (none when nothing was reported).
std::optional<int32_t> TakeWonLevelBonus();

// "yyyy-MM-dd HH:mm:ss" (or "yyyy/MM/dd ...", the time optional) read as UTC; none when
// the text is no such date.
std::optional<int64_t> ParseUtcDateTimeMs(std::string_view text);

// A --clock time, "yyyy-MM-ddTHH:mm:ss" with "Z" or "+hh:mm"/"-hh:mm": the UTC instant and
// the zone's offset; false when the text is no such time.
bool ParseClockText(const std::string& text, int64_t& utcMs, int32_t& offsetSeconds);
} // namespace Orvik::LocalServer
