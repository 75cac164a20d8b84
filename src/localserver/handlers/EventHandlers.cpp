#include "localserver/handlers/EventHandlers.h"

#include "localserver/ServerActivity.h"

namespace Orvik::LocalServer
{
using namespace Communication;

namespace
{
using ServerActivity::FreshPass;
using ServerActivity::PassLevels;

// Battle pass and leaderboard: 2000-2999 (and name-style items where asked) as windows of
// Expire seconds, 1001 coins, anything else counted.
void GrantRewards(const RecordArray<RewardRef>& rewards, bool nameStyleTimed, MessageContext& context)
{
    if (!rewards) return;
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    for (const auto& r : *rewards)
    {
        if (!r) continue;
        if ((r->ItemId >= 2000 && r->ItemId <= 2999) || (nameStyleTimed && IsNameStyleItem(r->ItemId)))
            context.model.AddSpecialItem(r->ItemId, WindowFromNow(context.nowMs, r->Expire), context.nowMs);
        else if (r->ItemId == 1001)
            AddClamped(user.Coin, r->Num);
        else
            context.model.AddCommonItem({r->ItemId, r->Num});
    }
}
} // namespace

// Only for the open pass and its stored cycle; anything else is refused.
MessageAnswer C2X_BattlePassEnd::Answer(const BattlePassEndRequestBean& request, MessageContext& context)
{
    const int32_t open = context.world.OpenActivityId(ActivityEnum::MatchPass);
    if (request.Cycle == 0 || request.ActivityId != open) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    const ActivityInfoRef* stored = ServerActivity::getActById(context.model, request.ActivityId);
    if (stored == nullptr) throw std::runtime_error("no stored battle pass");
    if (stored->Cycle != request.Cycle) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    GrantRewards(request.Rewards, false, context);
    ServerActivity::setActById(context.model, request.ActivityId,
                               context.world.CycleById(request.ActivityId, context.nowMs), FreshPass());
    return MessageAnswer::Success(BattlePassEndResponseBean{});
}

MessageAnswer C2X_BattlePassReward::Answer(const BattlePassRewardRequestBean& request, MessageContext& context)
{
    auto slot = [](const std::optional<std::vector<int32_t>>& index) -> std::optional<int32_t>
    {
        if (!index || index->empty()) return std::nullopt;
        if (index->front() < 1 || index->front() > PassLevels)
            throw std::runtime_error("pass level " + std::to_string(index->front()) + " out of range");
        return index->front() - 1;
    };
    const std::optional<int32_t> free = slot(request.Index);
    const std::optional<int32_t> vip = slot(request.VipIndex);
    BattlePassRef pass =
        ServerActivity::GetDataById<BattlePassRef>(context.model, request.ActivityId).value_or(FreshPass());
    for (auto* states : {&pass.RewardState, &pass.VipRewardState})
    {
        if (!*states) states->emplace();
        if ((*states)->size() < PassLevels) (*states)->resize(PassLevels, 0);
    }
    GrantRewards(request.Rewards, true, context);
    if (free) (*pass.RewardState)[*free] = 1;
    if (vip) (*pass.VipRewardState)[*vip] = 1;
    ServerActivity::SetDataById(context.model, request.ActivityId, pass);
    return MessageAnswer::Success(BattlePassRewardResponseBean{});
}

// A stale event or cycle is refused; the claimed index is stored, also on the first claim.
MessageAnswer C2X_EndlessTreasure::Answer(const EndlessTreasureRequestBean& request, MessageContext& context)
{
    const int32_t open = context.world.OpenActivityId(ActivityEnum::ContinuousBox);
    if (request.Cycle != 0 &&
        (request.ActivityId != open || request.Cycle != context.world.CycleById(open, context.nowMs)))
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    EndlessTreasureDataRef record =
        ServerActivity::GetDataById<EndlessTreasureDataRef>(context.model, request.ActivityId)
            .value_or(EndlessTreasureDataRef{});
    record.Index = request.Index;
    ServerActivity::SetDataById(context.model, open, record);
    if (request.Rewards)
        for (const auto& r : *request.Rewards)
        {
            if (!r) continue;
            if (ItemClass(r->ItemId) == '3')
                context.model.AddCommonItem({r->ItemId, r->Num});
            else if (ItemClass(r->ItemId) == '2')
                context.model.AddSpecialItem(r->ItemId, WindowFromNow(context.nowMs, r->Expire), context.nowMs);
            else if (r->ItemId == 1001)
                AddClamped(user.Coin, r->Num);
        }
    return MessageAnswer::Success(EndlessTreasureResponseBean{});
}

MessageAnswer C2X_LeaderBoard::Answer(const LeaderboardRequestBean&, MessageContext&)
{
    return MessageAnswer::Success(LeaderboardResponseBean{});
}

MessageAnswer C2X_LeaderBoardReward::Answer(const LeaderboardRewardRequestBean& request, MessageContext& context)
{
    GrantRewards(request.Rewards, false, context);
    return MessageAnswer::Success(LeaderboardRewardResponseBean{});
}

MessageAnswer C2X_UpdateLeaderBoard::Answer(const UpdateLeaderboardRequestBean& request, MessageContext& context)
{
    UserPart(context.model);
    ServerActivity::SetLeaderBoardData(context.model, request.List);
    return MessageAnswer::Success(UpdateLeaderboardResponseBean{});
}

// Every reward's item row is looked up before anything is granted.
MessageAnswer C2X_GetTurnPlateReward::Answer(const WheelSpinRequestBean& request, MessageContext& context)
{
    const int32_t id = context.world.OpenActivityId(ActivityEnum::TurnPlate);
    std::optional<WheelRef> wheel = ServerActivity::GetDataById<WheelRef>(context.model, id);
    if (!wheel || wheel->Day != request.Day) return MessageAnswer::Failure(0);
    std::vector<std::pair<RewardRef, int32_t>> grants;
    if (request.ShopId == 0 && request.Rewards)
        for (const auto& r : *request.Rewards)
        {
            if (!r) continue;
            const std::optional<int32_t> type = context.world.ItemType(r->ItemId);
            if (!type)
            {
                Platform::Log::Error("转盘添加道具为空 ----->>>dev");
                return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
            }
            grants.emplace_back(*r, *type);
        }
    if (request.Type != 1) wheel->SpinNum += 1;
    if (!wheel->PrizeLevel) wheel->PrizeLevel = std::vector<int32_t>(8, 0);
    const std::vector<int32_t> positions = request.PositionId.value_or(std::vector<int32_t>{});
    const std::vector<int32_t> levels = request.PrizeLevel.value_or(std::vector<int32_t>{});
    for (size_t i = 0; i < positions.size(); ++i)
    {
        if (i >= levels.size() || positions[i] < 0 || static_cast<size_t>(positions[i]) >= wheel->PrizeLevel->size())
            throw std::runtime_error("wheel position out of range");
        (*wheel->PrizeLevel)[static_cast<size_t>(positions[i])] = std::min(levels[i], 2);
    }
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    for (const auto& [r, type] : grants)
    {
        if (type == 1)
        {
            if (r.ItemId == 1001)
                AddClamped(user.Coin, r.Num);
            else
                context.model.AddCommonItem({r.ItemId, r.Num});
        }
        else if (type == 2)
            context.model.AddSpecialItem(r.ItemId, WindowFromNow(context.nowMs, r.Expire), context.nowMs);
    }
    ServerActivity::SetDataById(context.model, id, *wheel);
    return MessageAnswer::Success(WheelSpinResponseBean{});
}

std::vector<ItemCells> PushOffRewards(const ServerWorld& world, int32_t activityId, int32_t collected, int32_t rewarded)
{
    std::vector<ItemCells> due;
    int64_t sum = 0;
    for (LevelactivityrewardsRow& row : world.Levelactivityrewards())
    {
        if (row.Activity_id != activityId) continue;
        sum += row.Active_condition;
        if (sum > rewarded && sum <= collected) due.push_back(std::move(row.Reward));
    }
    return due;
}

MessageAnswer C2X_RefreshLevelActivity::Answer(const RefreshLevelActivityRequestBean&, MessageContext& context)
{
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    ServerActivity::ForEachCurrentEntry(
        user, context.world, ActivityEnum::PushOff, context.nowMs,
        [&](ActivityInfoRef& entry)
        {
            ActivityLevelDataRef data =
                entry.Data ? ServerActivity::Decode<ActivityLevelDataRef>(*entry.Data) : ActivityLevelDataRef{};
            const std::vector<ItemCells> tiers = PushOffRewards(context.world, entry.Id, data.CurNum, data.RewardNum);
            data.RewardNum = data.CurNum;
            for (const ItemCells& tier : tiers)
                for (const SingleArrayItemInfoRef& cell : tier)
                {
                    if (ItemClass(cell.itemId) == '3')
                        context.model.AddCommonItem({cell.itemId, cell.num});
                    else if (ItemClass(cell.itemId) == '2')
                        context.model.AddSpecialItem(cell.itemId, WindowFromNow(context.nowMs, cell.second),
                                                     context.nowMs);
                    else if (cell.itemId == 1001)
                        AddClamped(user.Coin, cell.num);
                }
            entry.Data = ServerActivity::Encode(data);
        });
    return MessageAnswer::Success(RefreshLevelActivityResponseBean{});
}

MessageAnswer C2X_SyncActivityData::Answer(const SyncActivityDataRequestBean& request, MessageContext& context)
{
    const std::optional<int32_t> match = context.world.OneHourMatchId();
    if (match && request.ActivityData)
        for (const auto& data : *request.ActivityData)
            if (data && data->ActivityId == *match)
            {
                if (!data->Data || data->Data->empty()) throw std::runtime_error("no score");
                context.world.OnOneHourMatchCount(data->Data->front());
            }
    return MessageAnswer::Success(SyncActivityDataResponseBean{});
}
} // namespace Orvik::LocalServer
