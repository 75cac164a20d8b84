#pragma once
// What a request does outside the player's state (the team server's bag of lives, the game's
// own models beside an in-process server) waits until the request's outcome is stored: the
// server may run a request's rules a second time on state another connection changed, and
// a refused or dropped run must leave nothing behind. The rules see the world through
// EffectsWorld, which reads through and holds every such effect here.

#include "localserver/ServerWorld.h"

#include <functional>
#include <vector>

namespace Orvik::GameServer
{
class RuleEffects
{
public:
    // Lives granted out of the bag: the server stores them in the request's own transaction and
    // the bag applies the stored takes after the commit, so a stop between the two neither
    // loses them nor lets them be claimed again. Without a store they are taken at once.
    struct BagTake
    {
        int64_t uid = 0;
        std::vector<int32_t> indexes;
        size_t expected = 0;
    };

    void Later(std::function<void()> effect) { m_Later.push_back(std::move(effect)); }
    void TakeFromBag(LocalServer::ServerWorld& world, BagTake take);
    const std::vector<BagTake>& BagTakes() const { return m_BagTakes; }
    // The bag takes are in the store, committed with the outcome.
    void BagTakesStored() { m_BagTakesStored = true; }
    // The run's outcome is dropped (refused, or run again on newer state).
    void Forget()
    {
        m_Later.clear();
        m_BagTakes.clear();
        m_BagTakesStored = false;
    }
    // The run's outcome is stored: its effects happen, each once.
    void Run();
    size_t Waiting() const { return m_Later.size() + m_BagTakes.size(); }

private:
    std::vector<std::function<void()>> m_Later;
    std::vector<BagTake> m_BagTakes;
    LocalServer::ServerWorld* m_BagWorld = nullptr;
    bool m_BagTakesStored = false;
};

class EffectsWorld final : public LocalServer::ServerWorld
{
public:
    EffectsWorld(LocalServer::ServerWorld& world, RuleEffects& effects) : m_World(world), m_Effects(effects) {}

    std::vector<LocalServer::TaskRow> Tasks() const override { return m_World.Tasks(); }
    std::vector<LocalServer::ChapterRow> Chapters() const override { return m_World.Chapters(); }
    std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                            int32_t finishedCount) const override
    {
        return m_World.TaskUnlockBots(taskId, chapter, finishedCount);
    }
    std::vector<std::string> HeadTexts() const override { return m_World.HeadTexts(); }
    std::vector<LocalServer::HeadUnlockRow> HeadUnlocks() const override { return m_World.HeadUnlocks(); }
    std::vector<LocalServer::MapskinRow> Mapskins() const override { return m_World.Mapskins(); }
    std::vector<LocalServer::GoodsRow> Goods() const override { return m_World.Goods(); }
    std::vector<LocalServer::RewardvideoRow> Rewardvideos() const override { return m_World.Rewardvideos(); }
    std::optional<LocalServer::ItemCells> GiftReward(int32_t id) const override { return m_World.GiftReward(id); }
    std::optional<LocalServer::ItemCells> SignRewards(int32_t day) const override { return m_World.SignRewards(day); }
    std::optional<LocalServer::ItemCells> RaceStageRewards(int32_t stage) const override
    {
        return m_World.RaceStageRewards(stage);
    }
    std::optional<int32_t> RaceStageGoal(int32_t stage) const override { return m_World.RaceStageGoal(stage); }
    std::vector<std::pair<int32_t, int32_t>> BoosterUnlocks() const override { return m_World.BoosterUnlocks(); }
    std::vector<std::string> BlockedWords() const override { return m_World.BlockedWords(); }
    std::vector<LocalServer::ActivityRow> Activities() const override { return m_World.Activities(); }
    std::vector<LocalServer::LevelactivityrewardsRow> Levelactivityrewards() const override
    {
        return m_World.Levelactivityrewards();
    }
    std::optional<int32_t> ItemType(int32_t itemId) const override { return m_World.ItemType(itemId); }
    std::vector<LocalServer::IslandpassRow> Islandpass() const override { return m_World.Islandpass(); }
    std::optional<std::map<int32_t, LocalServer::ItemCells>> LeaderboardRewardsByRank() const override
    {
        return m_World.LeaderboardRewardsByRank();
    }
    std::vector<LocalServer::LeaderboardBotRow> LeaderboardBots() const override { return m_World.LeaderboardBots(); }
    std::optional<std::map<std::string, std::vector<LocalServer::WheelSlotRow>>> WheelSlotsByGroup() const override
    {
        return m_World.WheelSlotsByGroup();
    }
    std::optional<int32_t> WheelVideoSpinsMax() const override { return m_World.WheelVideoSpinsMax(); }
    std::optional<int32_t> WheelSpinsMax() const override { return m_World.WheelSpinsMax(); }
    std::optional<std::map<std::pair<int32_t, int32_t>, LocalServer::EndlessChestRow>> EndlessChests() const override
    {
        return m_World.EndlessChests();
    }
    std::optional<int32_t> PassKeysPerWinMax() const override { return m_World.PassKeysPerWinMax(); }
    std::optional<LocalServer::ItemCells> ShopClaimItems(int32_t shopId) const override
    {
        return m_World.ShopClaimItems(shopId);
    }
    std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const override
    {
        return m_World.ShopIdOfProductRow(rowId);
    }
    bool KeepsLifeBag() const override { return m_World.KeepsLifeBag(); }
    std::vector<std::string> LifeBagNames(int64_t uid) const override { return m_World.LifeBagNames(uid); }
    // The lives at these indexes as the bag holds them now, each once; they leave the bag when
    // the request's outcome is stored.
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) override;
    void ApplyStoredLifeTakes() override { m_World.ApplyStoredLifeTakes(); }
    bool IsActivityOpen(int32_t id, LocalServer::ActivityEnum kind) const override
    {
        return m_World.IsActivityOpen(id, kind);
    }
    int32_t OpenActivityId(LocalServer::ActivityEnum kind) const override { return m_World.OpenActivityId(kind); }
    std::optional<int64_t> BattlePassSecondsLeft(int64_t nowMs) const override
    {
        return m_World.BattlePassSecondsLeft(nowMs);
    }
    bool TurnPlateOpen() const override { return m_World.TurnPlateOpen(); }
    void OnBattlePassProgress(int32_t numBefore, const Communication::BattlePassRef& record) override
    {
        m_Effects.Later([&world = m_World, numBefore, record] { world.OnBattlePassProgress(numBefore, record); });
    }
    void OnIslandLeagueWin(int64_t uid, int32_t addNum) override
    {
        m_Effects.Later([&world = m_World, uid, addNum] { world.OnIslandLeagueWin(uid, addNum); });
    }
    std::optional<int32_t> OneHourMatchId() const override { return m_World.OneHourMatchId(); }
    void OnOneHourMatchCount(int32_t count) override
    {
        m_Effects.Later([&world = m_World, count] { world.OnOneHourMatchCount(count); });
    }
    void OnPaySumChanged(double diff) override
    {
        m_Effects.Later([&world = m_World, diff] { world.OnPaySumChanged(diff); });
    }
    void OnServerRefresh(const Communication::InitResponseBean& init) override
    {
        m_Effects.Later([&world = m_World, init] { world.OnServerRefresh(init); });
    }
    bool IsMiniGameLevel(int32_t levelId) const override { return m_World.IsMiniGameLevel(levelId); }
    std::vector<std::pair<int32_t, int32_t>> MiniGames() const override { return m_World.MiniGames(); }
    int32_t MiniGameCoinReward(int32_t levelId) const override { return m_World.MiniGameCoinReward(levelId); }
    std::optional<bool> RunningMiniGame() const override { return m_World.RunningMiniGame(); }
    std::optional<int32_t> LeagueLevel() const override { return m_World.LeagueLevel(); }
    int32_t BonusCoin() const override { return m_World.BonusCoin(); }
    int32_t BonusTaskCoin() const override { return m_World.BonusTaskCoin(); }
    std::optional<LocalServer::LevelBonusFacts> WonLevelFacts(int32_t levelId) const override
    {
        return m_World.WonLevelFacts(levelId);
    }

private:
    LocalServer::ServerWorld& m_World;
    RuleEffects& m_Effects;
};
} // namespace Orvik::GameServer
