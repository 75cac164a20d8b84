#pragma once
// The level-target collection event: a ladder of reward tiers per activity id, the pieces
// won levels collected (the saved record's CurNum) and the count up to which tiers were paid
// (RewardNum). The town refresh reports the count and, once the server took it, grants the
// tiers passed since the last grant: timed items wait as pending buffs and coins are held
// back until the reward panel lands them. Each tier is paid once: a second refresh sent
// before the first was answered pays only what the first did not, and a late answer after
// a logout pays nobody.

#include "config/datatable/SingleArrayItemRef.h"
#include "liveops/frame/ActivityBase.h"

#include <map>
#include <optional>
#include <vector>

namespace Orvik
{
// One reward tier (a Levelactivityrewards row).
struct LevelTargetTier
{
    int32_t Id = 0;
    int32_t Activity_id = 0;
    int32_t Level = 0;
    std::vector<SingleArrayItemInfoRef> Reward;
    int32_t Reward_type = 0;
    int32_t Item_type = 0;
    int32_t Active_condition = 0;
    int32_t Resourceid = 0;
};

// The tier in progress at a count: none when every tier was granted.
struct LevelData
{
    const LevelTargetTier* Levelactivityrewards = nullptr;
    int32_t curProgress = 0;
    int32_t maxValue = 0;
};

class PushOffModel final : public ActivityBase
{
public:
    static constexpr int32_t CoinId = 1001;
    static constexpr int32_t PushOff1 = 1;
    static constexpr int32_t PushOff2 = 2;

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override { return false; }
    void ClientRefresh(int, int) override {}
    ActivityEnum GetActivityType() const override { return ActivityEnum::PushOff; }
    int GetActivityId() const override;
    int MainUIEnum() const override;
    std::optional<int> GetProgress(int rowId) override;

    // Tier rows: tests hand them in; otherwise the table is read at the first Initial.
    void SetRows(std::vector<LevelTargetTier> rows);

    int GetCollectTargetType(ActivityEnum activity) const;
    int GeTargetType(int id) const;
    int GetIdByTargetType(int levelTargetType) const;
    void SetCurData(int idByTargetType, int num);
    bool IsNeedRefresh(bool isSendData);
    void SendRefreshLevelData();
    // The tiers whose cumulative threshold t has reward < t <= cur, in Level order.
    std::vector<const LevelTargetTier*> GetRewards(int pushOffOpenId, int cur, int reward) const;
    std::vector<const LevelTargetTier*> UpdateLevel(int id, bool isRemove);
    LevelData GetCureenPushoOffGetCureenProgress(int id) const;
    const std::vector<LevelTargetTier>& GetAllRewardsById(int id) const;
    void ResetAnimData();
    void ResetCold();
    void AddTempCold(int count) { GoldNum += count; }
    // The rewards of several tiers as one list: equal item ids add their num and second, in
    // the order the ids first appear.
    static std::vector<SingleArrayItemInfoRef> MergeRewards(const std::vector<const LevelTargetTier*>& tiers);
    static void MergeInto(std::vector<SingleArrayItemInfoRef>& merged, const SingleArrayItemInfoRef& cell);
    // The tier thresholds of an id: the running sums of Active_condition.
    std::vector<int32_t> Thresholds(int id) const;

    bool IsFirst = false;
    int32_t GoldNum = 0;
    int32_t CurNumCopy() const { return _curNum; }
    int32_t RewardNumCopy() const { return _rewardNum; }
    bool RefreshInFlight() const { return _inFlight; }

private:
    void Grant(int id, const std::vector<const LevelTargetTier*>& tiers);
    std::optional<Communication::ActivityLevelDataRef> Record(int id) const;
    void Store(int id, const Communication::ActivityLevelDataRef& record);

    std::map<int, std::vector<LevelTargetTier>> _activityrewards;
    std::vector<int> _order; // activity ids in the order of their first rows
    std::optional<std::vector<LevelTargetTier>> _rows;
    int32_t _curNum = 0;
    int32_t _rewardNum = 0;
    bool _inFlight = false;
    int _generation = 0;
};
} // namespace Orvik
