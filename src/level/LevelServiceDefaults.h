#pragma once
// The seams of the level helpers over what the game already has: the game-server facade,
// the analytics facade, the wall clock and the loaded data tables with the current level
// definition. The app owns one of each and hands them to the pool with the player models
// and screens once those are wired.

#include "level/LevelSeams.h"

namespace Orvik::Level
{

class ProtocolLevelServer final : public ILevelServer
{
public:
    void BeginLevel(const Communication::BeginLevelRequestBean& request,
                    Success<Communication::BeginLevelResponseBean> success, Failed failed) override;
    void EndLevel(const Communication::EndLevelRequestBean& request,
                  Success<Communication::EndLevelResponseBean> success, Failed failed) override;
    void UseItems(const Communication::UseItemsRequestBean& request,
                  Success<Communication::UseItemsResponseBean> success, Failed failed) override;
    void Buy(const Communication::BuyRequestBean& request, Success<Communication::BuyResponseBean> success,
             Failed failed) override;
    void RebackItems(const Communication::RebackItemsRequestBean& request,
                     Success<Communication::RebackItemsResponseBean> success, Failed failed) override;
};

class FacadeLevelAnalytics final : public ILevelAnalytics
{
public:
    void Track(const std::string& eventName, const AnalyticsValues& properties) override;
    void TrackGameEventPerDay(const std::string& name, const std::string& key, const std::string& value) override;
    void TrackLoadingGame(const std::string& gameType, bool isStart) override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
};

class WallLevelClock final : public ILevelClock
{
public:
    int64_t NowMs() const override;
    std::string LocalTimeText() const override;
};

// Goods, unlock and item rows from the loaded tables; the level being played from the level
// configuration. A table that is not loaded reads as empty.
class DataTableLevelTables final : public ILevelTables
{
public:
    std::vector<LevelGoodsRow> Goods() const override;
    std::vector<LevelLimit> LevelLimits(const std::string& tableName) const override;
    bool HasItemRow(int id) const override;
    LevelFacts CurrentLevel() const override;
    std::string MoveSeed() const override;
};

// The wallet, lives and items of the logged-in player's models.
class ModelLevelPlayer final : public ILevelPlayer
{
public:
    int TopLevel() const override;
    void SetTopLevel(int level) override;
    int Energy() const override;
    int Coin() const override;
    bool IsEnterGame() const override;
    bool HasItem(int itemId) const override;
    int GetItemCount(int itemId) const override;
    void SendChangeEnergy(int changeType) override;
    void AddResById(int resId, int count) override;
    void AddTemp(int resId, int count) override;
    void GetCoinTrack(int id, int source, int count) override;
    void UseCoinTrack(int id, int useType, int count) override;
    void RemoveCommonItem(int itemId, int count) override;
    void AddItemById(int itemId, int count) override;
    void UseItemTrack(int itemId, int useType, int limit) override;
    void GetItemTrack(int itemId, int scene, int source, int count, int limit) override;
    void SetPropInfo(int itemId, int count, bool isUse) override;
    std::vector<std::pair<int, int>> LocalProps() const override;
};

} // namespace Orvik::Level
