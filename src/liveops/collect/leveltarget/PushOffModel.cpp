/*
 * Keeps the tiers of each activity as a list sorted by Level and compares a piece count with the
 * running sums of their Active_condition. SetCurData adds pieces to the saved record,
 * SendRefreshLevelData reports a snapshot of it, and the answer moves RewardNum forward before the
 * tiers in between are granted. Beside the record the model holds its own copies, _curNum and
 * _rewardNum, which change when IsNeedRefresh or ResetAnimData reads the record. UpdateLevel and
 * GetCureenPushoOffGetCureenProgress work from these copies, so they show the state of the last
 * read and not the latest payment.
 */
#include "liveops/collect/leveltarget/PushOffModel.h"

#include "config/datatable/rows/DRLevelactivityrewards.h"
#include "frame/core/Framework.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/UserInfoActivity.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/generated/UIName.h"

#include <algorithm>

namespace Orvik
{
using Communication::ActivityLevelDataRef;

namespace
{
// Without the table the result is empty. Initial then leaves its lists empty too, so the next
// Initial tries the table again.
std::vector<LevelTargetTier> TableRows()
{
    std::vector<LevelTargetTier> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRLevelactivityrewards>() : nullptr;
    if (table == nullptr)
    {
        Platform::Log::Error("Levelactivityrewards table is not loaded; the level-target event has no tiers");
        return rows;
    }
    for (const DRLevelactivityrewards* r : table->GetAllDataRows())
        rows.push_back({r->Id(), r->Activity_id(), r->Level(),
                        r->Reward().value_or(std::vector<SingleArrayItemInfoRef>{}), r->Reward_type(), r->Item_type(),
                        r->Active_condition(), r->Resourceid()});
    return rows;
}
// GetAllRewardsById returns a reference, so an unknown id needs an empty list that outlives the
// call.
const std::vector<LevelTargetTier> NoTiers;
} // namespace

// Drops the built lists, so the new rows count from the next Initial on. The rows survive Clear,
// and even an empty vector keeps the table from being read.
void PushOffModel::SetRows(std::vector<LevelTargetTier> rows)
{
    _rows = std::move(rows);
    _activityrewards.clear();
    _order.clear();
}

int PushOffModel::GetActivityId() const
{
    return ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
}

int PushOffModel::MainUIEnum() const
{
    return static_cast<int>(UIName::PushOffGiftPanel);
}

void PushOffModel::Initial(const std::vector<Communication::ActivityInfoRef>*)
{
    IsFirst = true;
    _inFlight = false;
    // Lists already built are kept: running the loop again would append each tier a second time
    // and so raise all later thresholds.
    if (!_activityrewards.empty()) return;
    const std::vector<LevelTargetTier> rows = _rows ? *_rows : TableRows();
    for (const LevelTargetTier& row : rows)
    {
        auto [it, added] = _activityrewards.try_emplace(row.Activity_id);
        // The map sorts by id, so the order of the first rows is kept apart; GetIdByTargetType
        // searches in that order.
        if (added) _order.push_back(row.Activity_id);
        it->second.push_back(row);
    }
    // Thresholds are running sums, so the order of the tiers decides what each one costs. Tiers of
    // equal Level stay in row order.
    for (auto& [id, list] : _activityrewards)
        std::stable_sort(list.begin(), list.end(),
                         [](const LevelTargetTier& a, const LevelTargetTier& b) { return a.Level < b.Level; });
}

void PushOffModel::Clear()
{
    // Coins the reward panel has not landed yet are the player's: they go to the wallet.
    ResetCold();
    ActivityBase::Clear();
    _activityrewards.clear();
    _order.clear();
    IsFirst = false;
    GoldNum = 0;
    _inFlight = false;
    // Answers still on their way carry the old number and return before they touch the record or
    // grant anything.
    ++_generation;
}

std::optional<int> PushOffModel::GetProgress(int rowId)
{
    const std::optional<ActivityLevelDataRef> record = Record(rowId);
    return record ? std::optional<int>(record->CurNum) : std::nullopt;
}

const std::vector<LevelTargetTier>& PushOffModel::GetAllRewardsById(int id) const
{
    const auto it = _activityrewards.find(id);
    return it == _activityrewards.end() ? NoTiers : it->second;
}

// A negative condition counts as 0, so the sums never fall: conditions 5, -3, 10 give 5, 5, 15.
// The sum runs in 64 bits and each entry stops at INT32_MAX.
std::vector<int32_t> PushOffModel::Thresholds(int id) const
{
    std::vector<int32_t> sums;
    int64_t s = 0;
    for (const LevelTargetTier& tier : GetAllRewardsById(id))
    {
        s += std::max(tier.Active_condition, 0);
        sums.push_back(static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX)));
    }
    return sums;
}

// Gives -1 when no such activity is open or it has no tiers, where GeTargetType gives 0. The first
// tier speaks for the whole activity.
int PushOffModel::GetCollectTargetType(ActivityEnum activity) const
{
    const int id = ActivityHelper::GetActivityOpenIdByType(activity);
    if (id == 0) return -1;
    const std::vector<LevelTargetTier>& tiers = GetAllRewardsById(id);
    if (tiers.empty())
    {
        Platform::Log::Error("level-target activity {0} is open but has no tiers", id);
        return -1;
    }
    return tiers.front().Item_type;
}

int PushOffModel::GeTargetType(int id) const
{
    const std::vector<LevelTargetTier>& tiers = GetAllRewardsById(id);
    return tiers.empty() ? 0 : tiers.front().Item_type;
}

// If two activities share a type, the one whose rows came first wins; 0 means that none matches.
int PushOffModel::GetIdByTargetType(int levelTargetType) const
{
    for (int id : _order)
        if (GeTargetType(id) == levelTargetType) return id;
    return 0;
}

std::optional<ActivityLevelDataRef> PushOffModel::Record(int id) const
{
    return UserInfoActivity::Instance().GetDataById<ActivityLevelDataRef>(id);
}

void PushOffModel::Store(int id, const ActivityLevelDataRef& record)
{
    UserInfoActivity::Instance().SetDataById<ActivityLevelDataRef>(id, record);
}

void PushOffModel::SetCurData(int idByTargetType, int num)
{
    if (num <= 0) return;
    if (!ActivityHelper::GetActivityOpenById(idByTargetType, ActivityEnum::PushOff))
    {
        // The pieces of a closed activity count for nothing, but tiers already earned stay.
        Platform::Log::Warning("level-target activity {0} is closed; {1} pieces are not counted", idByTargetType, num);
        return;
    }
    // The first pieces of an activity start from an empty record. RewardNum is left alone here,
    // since payment belongs to the refresh answer.
    ActivityLevelDataRef record = Record(idByTargetType).value_or(ActivityLevelDataRef{});
    // Added in 64 bits and capped: 2147483640 + 10 becomes 2147483647 and does not wrap to a
    // negative count.
    record.CurNum = static_cast<int32_t>(std::min<int64_t>(int64_t{record.CurNum} + num, INT32_MAX));
    Store(idByTargetType, record);
}

// Updates both copies even when it returns false for equal counts. They are read before the
// request goes out, so UpdateLevel can still list the tiers which the answer is about to pay.
bool PushOffModel::IsNeedRefresh(bool isSendData)
{
    const int id = GetActivityId();
    const std::optional<ActivityLevelDataRef> record = Record(id);
    if (!record) return false;
    _curNum = record->CurNum;
    _rewardNum = record->RewardNum;
    if (_curNum == _rewardNum) return false;
    if (isSendData) SendRefreshLevelData();
    return true;
}

void PushOffModel::SendRefreshLevelData()
{
    const int id = GetActivityId();
    if (id == 0) return;
    if (_inFlight)
    {
        Platform::Log::Info("refreshLevelActivity already on its way; not sent again");
        return;
    }
    // The answer pays up to this snapshot. Pieces won while the request is under way stay in
    // CurNum for a later refresh.
    const ActivityLevelDataRef sent = Record(id).value_or(ActivityLevelDataRef{});
    Communication::RefreshLevelActivityRequestBean request;
    request.ActivityId = id;
    request.Cycle = ActivityHelper::GetCycleById(id);
    request.RewardNum = sent.RewardNum;
    request.CurNum = sent.CurNum;
    // Set before the call, so that an answer arriving inside it would still find the flag to
    // clear.
    _inFlight = true;
    const int generation = _generation;
    Collect::SendRefreshLevelActivity(
        request,
        [this, id, sent, generation](const Communication::RefreshLevelActivityResponseBean&)
        {
            if (generation != _generation) return; // a logout came between
            _inFlight = false;
            Platform::Log::Info("Reflush -->>dev");
            // Pay from what is paid now, so an answer never pays a tier twice.
            ActivityLevelDataRef now = Record(id).value_or(sent);
            // Say 10 was paid and 25 sent, and the record has meanwhile grown to 30: tiers with
            // thresholds above 10 and up to 25 are paid, and the last 5 pieces wait. Had the
            // record's RewardNum reached 25 already, nothing would be due.
            const int32_t from = std::max(now.RewardNum, sent.RewardNum);
            const int32_t to = sent.CurNum;
            if (to <= from) return;
            now.RewardNum = to;
            now.CurNum = std::max(now.CurNum, to);
            // Stored before the grant, so the record already counts these tiers as paid when their
            // items are handed out.
            Store(id, now);
            Grant(id, GetRewards(id, to, from));
        },
        [this, generation](int code)
        {
            if (generation != _generation) return;
            // The record is untouched, so the next refresh reports the same unpaid range again.
            _inFlight = false;
            Platform::Log::Error("refreshLevelActivity failed with code {0}", code);
        });
}

// Timed items use the cell's second, counted ones its num. Coins collect in GoldNum until
// ResetCold pays them out.
void PushOffModel::Grant(int id, const std::vector<const LevelTargetTier*>& tiers)
{
    for (const LevelTargetTier* tier : tiers)
        for (const SingleArrayItemInfoRef& cell : tier->Reward)
        {
            if (cell.itemId == CoinId)
                GoldNum += cell.num;
            else if (Collect::IsTimedItem(cell.itemId))
                Collect::AddTempBuff(cell.itemId, cell.second);
            else if (Collect::IsCountedItem(cell.itemId))
                Collect::AddItem(cell.itemId, cell.num);
            else
                Platform::Log::Error("level-target tier {0} of activity {1}: item {2} cannot be granted here; skipped",
                                     tier->Level, id, cell.itemId);
        }
}

// With thresholds 5, 15, 25, cur 20 and reward 5, the first is already paid, 15 is due and 25 ends
// the loop. The pointers lead into the stored lists, so they must not be kept past Clear or
// SetRows.
std::vector<const LevelTargetTier*> PushOffModel::GetRewards(int pushOffOpenId, int cur, int reward) const
{
    std::vector<const LevelTargetTier*> due;
    int64_t s = 0;
    for (const LevelTargetTier& tier : GetAllRewardsById(pushOffOpenId))
    {
        s += std::max(tier.Active_condition, 0);
        // Sums never fall, so no later tier can be reached either.
        if (cur < s) break;
        if (reward < s) due.push_back(&tier);
    }
    return due;
}

std::vector<const LevelTargetTier*> PushOffModel::UpdateLevel(int id, bool isRemove)
{
    if (isRemove) ActivityHelper::RemoveTemp(static_cast<Constant::LevelTargetType>(GeTargetType(id)));
    return GetRewards(id, _curNum, _rewardNum);
}

// Takes the first tier whose threshold lies above the paid count. With conditions 5 and 10 and
// _rewardNum 8, the second tier runs from 5 to 15, which gives progress 3 of 10.
LevelData PushOffModel::GetCureenPushoOffGetCureenProgress(int id) const
{
    int64_t s = 0;
    for (const LevelTargetTier& tier : GetAllRewardsById(id))
    {
        const int32_t need = std::max(tier.Active_condition, 0);
        s += need;
        if (s > _rewardNum) return {&tier, static_cast<int32_t>(_rewardNum - (s - need)), need};
    }
    return {};
}

void PushOffModel::MergeInto(std::vector<SingleArrayItemInfoRef>& merged, const SingleArrayItemInfoRef& cell)
{
    for (SingleArrayItemInfoRef& m : merged)
        if (m.itemId == cell.itemId)
        {
            m.num += cell.num;
            m.second += cell.second;
            return;
        }
    // The first cell of an id goes in as a copy, so adding to it later leaves the tier's own
    // Reward unchanged.
    merged.push_back(cell);
}

std::vector<SingleArrayItemInfoRef> PushOffModel::MergeRewards(const std::vector<const LevelTargetTier*>& tiers)
{
    std::vector<SingleArrayItemInfoRef> merged;
    for (const LevelTargetTier* tier : tiers)
        for (const SingleArrayItemInfoRef& cell : tier->Reward)
            MergeInto(merged, cell);
    return merged;
}

// Brings the copies level with the record, after which UpdateLevel no longer lists tiers paid
// before this call. Without a record the old values stay.
void PushOffModel::ResetAnimData()
{
    const std::optional<ActivityLevelDataRef> record = Record(GetActivityId());
    if (!record) return;
    _curNum = record->CurNum;
    _rewardNum = record->RewardNum;
}

void PushOffModel::ResetCold()
{
    if (GoldNum == 0) return;
    Collect::AddCoins(GoldNum);
    // Emptied after paying, so a second call, such as the one in Clear, adds nothing.
    GoldNum = 0;
}
} // namespace Orvik
