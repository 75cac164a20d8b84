#pragma once
// The base of the level helpers: the per-level state that the board, the level panels and
// the server requests share (chosen boosters, remaining goals, collected event pieces,
// try-again counters, bonus coins), its own list of event subscriptions so that it can drop
// them all at once, and the virtual operations the bridge forwards to. Most of them do
// nothing here. Helpers are shared between the pool and the bridge; main thread only.

#include "config/Constant.h"
#include "level/LevelSeams.h"
#include "match/model/IBoardHost.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Level
{

using Constant::ExploderType;
using Constant::LevelTargetType;
using Match::LevelHelperType;

// Item ids the helpers know by number.
namespace ItemId
{
inline constexpr int Coin = 1001;
inline constexpr int TaskCoin = 1002;
inline constexpr int UnlimitedLives = 2001;
inline constexpr int UnlimitedStraight = 2002;
inline constexpr int UnlimitedBomb = 2003;
inline constexpr int UnlimitedFive = 2004;
inline constexpr int DoublePieces = 2005;
inline constexpr int Straight = 3001;
inline constexpr int Bomb = 3002;
inline constexpr int Five = 3003;
inline constexpr int Hammer = 3004;
inline constexpr int RowProp = 3005;
inline constexpr int ColumnProp = 3006;
inline constexpr int Shuffle = 3007;
inline constexpr int AddMoves = 3008;
inline constexpr int Plane = 3009;
} // namespace ItemId

// Chosen boosters and buffs in the order they were added (that order reaches the request).
using PropsList = std::vector<std::pair<int, int>>; // (item id, count)

class LevelHelperBase
{
public:
    using Handler = void (LevelHelperBase::*)(Platform::EventSender, const Platform::EventArgsBase&);

    explicit LevelHelperBase(const LevelServices& services) : m_Services(services) {}
    virtual ~LevelHelperBase();
    LevelHelperBase(const LevelHelperBase&) = delete;
    LevelHelperBase& operator=(const LevelHelperBase&) = delete;

    bool AdvertisingIsHave = false;
    bool GMUnlockProps = false;
    int LastLevel = 0;
    PropsList PropsDic;
    std::map<int, std::vector<int>> AddStepPropsDic; // try-again number -> gift prop ids
    std::vector<std::pair<LevelTargetType, int>> ResidueTaskDic;
    std::vector<std::pair<LevelTargetType, int>> CurrentLevelAllTargets;
    int TryAgainCount = -1;
    int TryAgainCountNoAD = 0;
    std::string ConfigType;
    bool IsWatchAD = false;
    int BonusCoin = 0;
    int BonusTaskCoin = 0;
    std::map<LevelTargetType, int> ActivityChessMap;
    std::map<LevelTargetType, int> RankChessMap;
    LevelTargetType ActivityTargetType = LevelTargetType::None;
    LevelTargetType RankTargetType = LevelTargetType::None;
    LevelTargetType LimitActivityTargetType = LevelTargetType::None;
    std::map<LevelTargetType, int> LimitActivityChessMap;
    bool IsEnterFirstProps = false;
    // The board's id of the prop use being sent; its answer event carries it back (0: none).
    uint64_t UseRequestId = 0;

    // ---- virtual operations, in their slot order
    virtual void LoadAssets();
    virtual std::vector<std::string> GetDependsAssets() { return {}; }
    virtual LevelHelperType GetHelperType() const = 0;
    virtual int GetSceneId() const = 0;
    virtual void Release() { UnsubscribeAllEvent(); }
    virtual void Init();
    virtual void InitEvent();
    virtual void InitTrackVar() {}
    virtual int GetFirstBuffNum() { return 0; }
    virtual void SetCurrentLevelInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    virtual void OpenStartLevelPanel();
    virtual void EnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e) {}
    virtual void UseFirstPropForMatch() {}
    virtual void SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction) {}
    virtual void StartFailedCallBack() {}
    virtual void OpenBuyCoinPanel() {}
    virtual void OpenBalanceFail() {}
    virtual void OpenBuyPropPanel(int id) {}
    virtual void OpenQuitLevelPanel() {}
    virtual void OpenTryAgainPanel() {}
    virtual void OpenAddStepPanel(int count) {}
    virtual void OpenNoStepPanel(int count) { TryAgainCount = count; }
    virtual void OpenPassLevelPanel();
    virtual void OpenNoMatchLevelPanel() {}
    virtual void QuitAndSuccessGameToService(int gameState, int coin, std::function<void()> successAction) {}
    virtual void BuyPropItemForMatch(int itemId, int goodId, int num, std::function<void()> successAction,
                                     std::function<void(bool)> failedAction)
    {
    }
    virtual void BuyPropItemToService(int itemId, int goodId, int num, std::function<void()> successAction,
                                      std::function<void(bool)> failedAction)
    {
    }
    virtual void UsePropItemToService(const std::vector<int>& items, std::function<void()> successAction,
                                      std::function<void()> failedAction = {})
    {
        if (failedAction) failedAction();
    }
    virtual void ReBackItem(const std::vector<ExploderType>& kinds) {}
    virtual void SendNotUseItemToService(const std::vector<int>& items, std::function<void()> successAction) {}
    virtual void ReBackItemToLocalService(const std::vector<int>& ids) {}
    virtual void ReBackItemToItemModel(const std::vector<int>& ids) {}
    virtual void CostCoinTrack(int itemId, int num, int cost) {}
    virtual void UseProps(const std::vector<int>& props) {}
    virtual bool GetItemLockStateByIndex(int index) { return true; }
    virtual void Reset();
    virtual void AddRefresh() {}
    virtual void AddFailed() {}
    virtual void Move(int index1, int index2) {}
    virtual void AddStep(int num) {}
    virtual void SetStartBonusTime(int64_t timeMs) {}
    virtual void SetEndBonusTime(int64_t timeMs) {}
    virtual void BonusIsContinue(bool flag) {}
    virtual void SetIsUseProp(bool flag) {}
    virtual void UseItemTrack(int kind, int index) {}
    virtual void GetItemTrack(int id, int scene, int source, int count, int limit) {}
    virtual void ItemUseTrack(int id, int useType, int limit) {}
    virtual void SetIsUseBuffProps(bool flag) {}
    virtual LevelTargetType GetActivityTargetType() { return LevelTargetType::None; }
    virtual LevelTargetType GetRankTargetType() { return LevelTargetType::None; }
    virtual LevelTargetType GetLimitActivityTargetType() { return LevelTargetType::None; }
    virtual void UnsubscribeAllEvent();

    // ---- booster selection
    void AddItem(int id, int count);
    void Remove(int id, int count);
    void Clear();
    int GetPropsDicCount() const;
    std::vector<ExploderType> GetPropExploderType() const;
    // Unknown ids and kinds log their error and give nothing.
    static std::optional<ExploderType> ChangeExploderIdToType(int propId);
    static std::optional<int> ChangeExploderTypeToId(ExploderType type);
    bool HasProp(int id) const;

    // ---- goals
    const std::vector<std::pair<LevelTargetType, int>>& GetConditionData() const { return ResidueTaskDic; }
    void GetConditionData(std::map<LevelTargetType, int>& into) const;
    const std::vector<std::pair<LevelTargetType, int>>& GetCurrentAllConditionData() const
    {
        return CurrentLevelAllTargets;
    }

    // ---- try-again counters and gifts
    int SetTryAgainNoAD();
    void SetLevelADState(bool flag) { AdvertisingIsHave = flag; }
    void SetTryAgainADState(bool flag) { IsWatchAD = flag; }
    void AddStepNumPropItem(int num, int propId) { AddStepPropsDic[num].push_back(propId); }
    // Numbers past 5 answer the gifts of 5.
    std::vector<int> GetAddStepGiftByNum(int num) const;

    // ---- prices and tables (-1: no price)
    int CalBuyPropCost(int itemId, int goodId) const;
    int CalBuyRebirthGiftCost(int goodId) const;
    void CostCoinToBuyProp(int itemId, int goodId, int num)
    {
        CostCoinTrack(itemId, num, CalBuyPropCost(itemId, goodId));
    }
    bool GetItemData(int id) const { return m_Services.tables && m_Services.tables->HasItemRow(id); }
    std::vector<LevelLimit> ParseLevelLimit() const;
    // The name of the unlock table that ConfigType selects.
    std::string LevelLimitTableName() const;

    // ---- replay hand-over with the level session's recorder
    // The booster list as the recorder takes it: the plane booster is listed twice.
    std::vector<int> ReplayPrePropIds() const;
    void ReplayRecordPreProp() const;
    void ReplayRecordAddStepPropsDic() const;
    void ReadFromReplayRecord();

    void SetBonusCoinAnd(int coin, int taskCoin)
    {
        BonusCoin = coin;
        BonusTaskCoin = taskCoin;
    }
    void CheckMatchPreloadComplete();

    // Number of subscriptions this helper holds (tests and checks).
    size_t SubscriptionCount() const;
    const LevelServices& Services() const { return m_Services; }
    // The event pool: the one given, else the framework's (none before it is installed).
    Platform::EventComponent* Events() const;

protected:
    // Refuses (and logs) the same handler twice for one id.
    void SubscribeEvent(int id, Handler handler);
    void UnsubscribeEvent(int id, Handler handler);
    template <class C>
    static Handler AsHandler(void (C::*method)(Platform::EventSender, const Platform::EventArgsBase&))
    {
        return static_cast<Handler>(method);
    }

    LevelServices m_Services;

private:
    std::map<int, std::vector<Handler>> EventList;
};

} // namespace Orvik::Level
