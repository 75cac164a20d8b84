#include "localserver/handlers/EventHandlers.h"

#include "localserver/PassSeason.h"
#include "localserver/ServerActivity.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <climits>

namespace Orvik::LocalServer
{
using namespace Communication;

namespace
{
using ServerActivity::FreshPass;
using ServerActivity::PassLevels;

// Battle pass and leaderboard: 2000-2999 (and name-style items where asked) as windows of
// Expire seconds, 1001 coins, anything else counted.
void GrantRewards(const std::vector<RewardRef>& rewards, bool nameStyleTimed, MessageContext& context)
{
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    for (const RewardRef* r = rewards.data(); r != rewards.data() + rewards.size(); ++r)
    {
        if ((r->ItemId >= 2000 && r->ItemId <= 2999) || (nameStyleTimed && IsNameStyleItem(r->ItemId)))
            context.model.AddSpecialItem(r->ItemId, WindowFromNow(context.nowMs, r->Expire), context.nowMs);
        else if (r->ItemId == 1001)
            AddClamped(user.Coin, r->Num);
        else if (r->ItemId == 1002)
            AddClamped(user.TaskCoin, r->Num); // task coins and diamonds are balances, not items
        else if (r->ItemId == 1003)
            AddClamped(user.Diamond, r->Num);
        else
            context.model.AddCommonItem({r->ItemId, r->Num});
    }
}

void GrantRewards(const RecordArray<RewardRef>& rewards, bool nameStyleTimed, MessageContext& context)
{
    if (!rewards) return;
    std::vector<RewardRef> list;
    for (const auto& r : *rewards)
        if (r) list.push_back(*r);
    GrantRewards(list, nameStyleTimed, context);
}
} // namespace

namespace
{
constexpr int32_t PremiumPassItem = 2006;

// Seconds until the end of the pass row's current cycle (not its key window), at least 0.
int32_t PassSecondsToCycleEnd(const ServerWorld& world, int32_t id, int64_t nowMs)
{
    for (const ActivityRow& row : world.Activities())
        if (row.Id == id && row.Period > 0)
        {
            const int64_t end = row.StartUtcMs + static_cast<int64_t>(world.CycleById(id, nowMs)) * row.Period * 1000;
            return static_cast<int32_t>(std::clamp<int64_t>((end - nowMs) / 1000, 0, INT32_MAX));
        }
    return 0;
}

std::optional<BattlePassRef> StoredPass(MessageContext& context, int32_t id)
{
    try
    {
        std::optional<BattlePassRef> pass = ServerActivity::GetDataById<BattlePassRef>(context.model, id);
        if (pass) PassSeason::Normalise(*pass);
        return pass;
    }
    catch (const ServerActivityDecodeError& e)
    {
        Platform::Log::Error("battle pass record of {0} does not read: {1}", id, e.what());
        return std::nullopt;
    }
}
} // namespace

// Pays what the season still owes from this server's own table and record, exactly once: the
// rewards and the fresh record of the new cycle are one change of the stored model, and a
// repeat for the same season finds the entry already moved on and is refused with a code.
MessageAnswer C2X_BattlePassEnd::Answer(const BattlePassEndRequestBean& request, MessageContext& context)
{
    const int32_t open = context.world.OpenActivityId(ActivityEnum::MatchPass);
    const MessageAnswer refused = MessageAnswer::Failure(Code(eMessageCode::LogicError));
    if (open == 0 || request.Cycle == 0 || request.ActivityId != open) return refused;
    const ActivityInfoRef* stored = ServerActivity::getActById(context.model, request.ActivityId);
    if (stored == nullptr || stored->Cycle != request.Cycle) return refused;
    // Only a season that is over (or within its last second) ends; a running one keeps its record.
    if (context.world.CycleById(open, context.nowMs + 1000) <= stored->Cycle) return refused;
    BattlePassRef pass = StoredPass(context, open).value_or(FreshPass());
    const PassSeason::SeasonEndClaim claim = PassSeason::SeasonEnd(context.world.Islandpass(), request.Cycle, pass);
    GrantRewards(claim.rewards, false, context);
    ServerActivity::setActById(context.model, request.ActivityId,
                               context.world.CycleById(request.ActivityId, context.nowMs), FreshPass());
    return MessageAnswer::Success(BattlePassEndResponseBean{});
}

// One level of one track, paid from this server's table once the server's own key count has
// reached it; VIP only for a VIP record or a holder of the pass item. The rewards the client
// sends are ignored. A level already claimed answers PassAlreadyClaimedCode, nothing paid.
MessageAnswer C2X_BattlePassReward::Answer(const BattlePassRewardRequestBean& request, MessageContext& context)
{
    const MessageAnswer refused = MessageAnswer::Failure(Code(eMessageCode::LogicError));
    const int32_t open = context.world.OpenActivityId(ActivityEnum::MatchPass);
    if (open == 0 || request.ActivityId != open) return refused;
    const bool hasFree = request.Index && !request.Index->empty();
    const bool hasVip = request.VipIndex && !request.VipIndex->empty();
    if (hasFree == hasVip) return refused; // exactly one level of one track
    const int32_t level = hasFree ? request.Index->front() : request.VipIndex->front();
    if (level < 1 || level > PassLevels) return refused;
    BattlePassRef pass = StoredPass(context, open).value_or(FreshPass());
    PassSeason::Normalise(pass);
    const std::vector<IslandpassRow> rows = PassSeason::RowsOf(context.world.Islandpass(), 0);
    if (level > PassLevelRule::Level(PassSeason::Thresholds(rows), pass.Num)) return refused;
    const bool vip = pass.Vip || context.model.GetSpecialItemByID(PremiumPassItem, context.nowMs).has_value();
    if (hasVip && !vip) return refused;
    int32_t& state = (hasFree ? *pass.RewardState : *pass.VipRewardState)[static_cast<size_t>(level - 1)];
    if (state != 0) return MessageAnswer::Failure(PassAlreadyClaimedCode);
    const IslandpassRow& row = rows[static_cast<size_t>(level - 1)];
    std::vector<RewardRef> rewards = PassSeason::Rewards(hasFree ? row.Free_reward : row.Vip_reward);
    for (RewardRef& r : rewards)
        if (IsNameStyleItem(r.ItemId)) r.Expire = PassSecondsToCycleEnd(context.world, open, context.nowMs);
    GrantRewards(rewards, true, context);
    state = 1;
    ServerActivity::SetDataById(context.model, open, pass);
    return MessageAnswer::Success(BattlePassRewardResponseBean{});
}

namespace
{
std::vector<RewardRef> RequestList(const RecordArray<RewardRef>& rewards)
{
    std::vector<RewardRef> list;
    if (rewards)
        for (const auto& r : *rewards)
            if (r) list.push_back(*r);
    return list;
}

std::vector<RewardRef> TableList(const ItemCells& cells)
{
    std::vector<RewardRef> list;
    for (const SingleArrayItemInfoRef& cell : cells)
        list.push_back({cell.itemId, cell.num, cell.second});
    return list;
}

// A chest pays its own row: a free chest opened on the chain its content, a bought chest
// delivered later its content or its goods' claim list. Anything else names no chest.
bool ChestListMatches(const EndlessTreasureRequestBean& request, const std::vector<RewardRef>& asked,
                      const ServerWorld& world)
{
    const auto chests = world.EndlessChests();
    if (!chests) return true; // no table: the request's list is taken
    const auto found = chests->find({request.ActivityId, request.Index});
    if (found == chests->end()) return false;
    const EndlessChestRow& chest = found->second;
    if (request.Cycle == 0) return chest.ChestType == 0 && asked == TableList(chest.ChestContent);
    if (asked == TableList(chest.ChestContent)) return true;
    const std::optional<ItemCells> claim =
        chest.ChestShopId != 0 ? world.ShopClaimItems(chest.ChestShopId) : std::nullopt;
    return claim && asked == TableList(*claim);
}
} // namespace

namespace
{
// A bought chest of the table's chain: its purchase paid the goods, so taking the chest only
// moves the chain, once. (The game server, which books the orders, also wants a paid order of
// the chest's product for it.)
std::optional<MessageAnswer> TakeBoughtChest(const EndlessTreasureRequestBean& request, int32_t open,
                                             MessageContext& context)
{
    const auto chests = context.world.EndlessChests();
    if (!chests) return std::nullopt; // no table: the request's list is taken
    const auto found = chests->find({request.ActivityId, request.Index});
    if (found == chests->end() || found->second.ChestType == 0) return std::nullopt;
    const EndlessChestRow& row = found->second;
    ServerUserActionInfo& action = ActionPart(context.model);
    EndlessTreasureDataRef record =
        ServerActivity::GetDataById<EndlessTreasureDataRef>(context.model, request.ActivityId)
            .value_or(EndlessTreasureDataRef{});
    const auto sameChest = [&](const ServerPaidChest& c)
    { return c.ActivityId == request.ActivityId && c.Index == request.Index; };
    const bool takenBefore =
        std::any_of(action.PaidChests.begin(), action.PaidChests.end(), sameChest) || record.Index >= request.Index;
    if (takenBefore && (!request.Rewards || request.Rewards->empty()))
    {
        // Its order took it when it was booked; the panel's own take after the result asks nothing.
        Platform::Log::Info("endlessTreasure: bought chest {0} of activity {1} was taken on its order", request.Index,
                            request.ActivityId);
        return MessageAnswer::Success(EndlessTreasureResponseBean{});
    }
    if (takenBefore)
    {
        Platform::Log::Warning("endlessTreasure: bought chest {0} of activity {1} was taken before; nothing paid",
                               request.Index, request.ActivityId);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    if (request.Rewards && !request.Rewards->empty())
        Platform::Log::Info("endlessTreasure: bought chest {0} (product {1}) came with its purchase; its goods are "
                            "not paid again",
                            request.Index, row.ChestShopId);
    action.PaidChests.push_back({request.ActivityId, request.Cycle, request.Index});
    record.Index = request.Index;
    ServerActivity::SetDataById(context.model, open, record);
    return MessageAnswer::Success(EndlessTreasureResponseBean{});
}
} // namespace

// A stale event or cycle is refused; the claimed index is stored, also on the first claim,
// and the stored index only grows. The rewards must be the table's for that chest.
MessageAnswer C2X_EndlessTreasure::Answer(const EndlessTreasureRequestBean& request, MessageContext& context)
{
    // The chain's record is read and written under one id: the open chain's. A request naming
    // another chain (or none open) takes nothing.
    const int32_t open = context.world.OpenActivityId(ActivityEnum::ContinuousBox);
    if (open == 0 || request.ActivityId != open)
    {
        Platform::Log::Warning("endlessTreasure: chest {0} of activity {1} asked while activity {2} is the open chain; "
                               "nothing paid",
                               request.Index, request.ActivityId, open);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    if (request.Cycle != 0 && request.Cycle != context.world.CycleById(open, context.nowMs))
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    if (std::optional<MessageAnswer> bought = TakeBoughtChest(request, open, context)) return std::move(*bought);
    const std::vector<RewardRef> asked = RequestList(request.Rewards);
    // A chest is paid once, whatever the device remembers of its deliveries.
    const bool pays = !asked.empty();
    if (pays && !ChestListMatches(request, asked, context.world))
    {
        Platform::Log::Warning("endlessTreasure: chest {0} of activity {1} does not hold what the request names; "
                               "nothing paid",
                               request.Index, request.ActivityId);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    ServerUserInfo& user = UserPart(context.model);
    ItemPart(context.model);
    EndlessTreasureDataRef record =
        ServerActivity::GetDataById<EndlessTreasureDataRef>(context.model, request.ActivityId)
            .value_or(EndlessTreasureDataRef{});
    std::vector<ServerPaidChest>& paid = ActionPart(context.model).PaidChests;
    const ServerPaidChest chest{request.ActivityId, request.Cycle, request.Index};
    if (pays && std::find(paid.begin(), paid.end(), chest) != paid.end())
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    // A replayed or late request of an earlier chest never reopens chests already taken.
    record.Index = std::max(record.Index, request.Index);
    ServerActivity::SetDataById(context.model, open, record);
    if (pays) paid.push_back(chest);
    for (const RewardRef& r : asked)
    {
        if (ItemClass(r.ItemId) == '3')
            context.model.AddCommonItem({r.ItemId, r.Num});
        else if (ItemClass(r.ItemId) == '2')
            context.model.AddSpecialItem(r.ItemId, WindowFromNow(context.nowMs, r.Expire), context.nowMs);
        else if (r.ItemId == 1001)
            AddClamped(user.Coin, r.Num);
    }
    return MessageAnswer::Success(EndlessTreasureResponseBean{});
}

MessageAnswer C2X_LeaderBoard::Answer(const LeaderboardRequestBean&, MessageContext&)
{
    return MessageAnswer::Success(LeaderboardResponseBean{});
}

// The rewards are the table's for the player's rank on the stored board, not the list the
// request names; a world without the table keeps the request's list.
MessageAnswer C2X_LeaderBoardReward::Answer(const LeaderboardRewardRequestBean& request, MessageContext& context)
{
    const std::optional<std::map<int32_t, ItemCells>> table = context.world.LeaderboardRewardsByRank();
    if (!table || !request.Rewards || request.Rewards->empty())
    {
        // Continue (no rewards asked for) grants nothing; without the table the list is taken.
        if (!table) GrantRewards(request.Rewards, false, context);
        return MessageAnswer::Success(LeaderboardRewardResponseBean{});
    }
    const int64_t uid = UserPart(context.model).Uid;
    int32_t rank = 0;
    if (const auto board = ServerActivity::GetLeaderBoardData<RecordArray<LeaderboardUserRef>>(context.model);
        board && *board)
    {
        std::vector<LeaderboardUserRef> rows;
        for (const auto& r : **board)
            if (r) rows.push_back(*r);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Uid == uid)
            {
                rank = static_cast<int32_t>(i + 1);
                break;
            }
    }
    std::vector<RewardRef> grants;
    if (const auto found = table->find(rank); found != table->end())
        for (const SingleArrayItemInfoRef& cell : found->second)
            grants.push_back({cell.itemId, cell.num, cell.second});
    else
        Platform::Log::Warning("leaderboardReward: rank {0} on the stored board has no rewards; none granted", rank);
    GrantRewards(grants, false, context);
    return MessageAnswer::Success(LeaderboardRewardResponseBean{});
}

MessageAnswer C2X_UpdateLeaderBoard::Answer(const UpdateLeaderboardRequestBean& request, MessageContext& context)
{
    UserPart(context.model);
    const RecordArray<LeaderboardUserRef>& list = request.List;
    ServerActivity::SetLeaderBoardData(context.model, list);
    return MessageAnswer::Success(UpdateLeaderboardResponseBean{});
}

namespace
{
// The reward a slot pays at a prize level; a level out of 0..2 pays nothing.
std::vector<RewardRef> TierList(const WheelSlotRow& slot, int32_t level)
{
    if (level < 0 || level > 2) return {};
    return TableList(slot.Tiers[static_cast<size_t>(level)]);
}

// Whether a group's wheel pays exactly what the spin asks for, judged by the levels the server
// stored for its slots. An ordinary or advert spin names each slot at its stored level plus one
// and pays the stored level's tier (a random slot pays its two companions'); a doubling names
// one slot at its stored level and pays again the tier it was won at, if that tier doubles.
bool SpinMatches(const WheelSpinRequestBean& request, const std::vector<RewardRef>& asked,
                 const std::vector<WheelSlotRow>& slots, const std::vector<int32_t>& stored)
{
    if (request.Type == 2)
    {
        // Coins instead of an offer: no slot named, the abandon reward of an offer slot.
        if (request.PositionId && !request.PositionId->empty()) return false;
        return std::any_of(slots.begin(), slots.end(),
                           [&](const WheelSlotRow& s)
                           { return s.Type == 2 && !asked.empty() && asked == TableList(s.AbandonReward); });
    }
    const std::vector<int32_t> positions = request.PositionId.value_or(std::vector<int32_t>{});
    const std::vector<int32_t> levels = request.PrizeLevel.value_or(std::vector<int32_t>{});
    if (positions.empty() || positions.size() != levels.size()) return false;
    for (int32_t p : positions)
        if (p < 0 || static_cast<size_t>(p) >= slots.size() || static_cast<size_t>(p) >= stored.size()) return false;
    const auto at = [&](size_t i) { return std::clamp(stored[static_cast<size_t>(positions[i])], 0, 2); };
    const WheelSlotRow& hit = slots[static_cast<size_t>(positions[0])];
    if (request.ShopId != 0) return positions.size() == 1 && hit.Type == 2 && levels[0] == at(0) + 1;
    if (request.Type == 1 && positions.size() == 1 && levels[0] == at(0))
    {
        // The stored level is one above the level won, or stays 2 once the top was won.
        const auto doubles = [&](int32_t won)
        { return won >= 0 && hit.IsDouble[static_cast<size_t>(won)] && asked == TierList(hit, won); };
        return doubles(at(0) - 1) || (at(0) == 2 && doubles(2));
    }
    for (size_t i = 0; i < positions.size(); ++i)
        if (levels[i] != at(i) + 1) return false;
    std::vector<RewardRef> expected;
    if (hit.Type == 1)
    {
        if (positions.size() != 3) return false;
        for (size_t i = 1; i < 3; ++i)
        {
            const WheelSlotRow& companion = slots[static_cast<size_t>(positions[i])];
            if (companion.Type != 0 || positions[i] == positions[0]) return false;
            const std::vector<RewardRef> tier = TierList(companion, at(i));
            expected.insert(expected.end(), tier.begin(), tier.end());
        }
    }
    else
    {
        if (positions.size() != 1 || hit.Type != 0) return false;
        expected = TierList(hit, at(0));
    }
    return !expected.empty() && asked == expected;
}

enum class WheelAsk
{
    Spin,
    VideoSpin,
    Doubling,
    OfferCoins,
};

// A video request names one slot at its stored level when it doubles a win, and the slots at
// their stored level plus one when it spins.
WheelAsk KindOf(const WheelSpinRequestBean& request, const std::vector<int32_t>& stored)
{
    if (request.Type == 2) return WheelAsk::OfferCoins;
    if (request.Type != 1) return WheelAsk::Spin;
    const std::vector<int32_t> positions = request.PositionId.value_or(std::vector<int32_t>{});
    const std::vector<int32_t> levels = request.PrizeLevel.value_or(std::vector<int32_t>{});
    if (positions.size() == 1 && levels.size() == 1 && positions[0] >= 0 &&
        static_cast<size_t>(positions[0]) < stored.size() &&
        levels[0] == std::clamp(stored[static_cast<size_t>(positions[0])], 0, 2))
        return WheelAsk::Doubling;
    return WheelAsk::VideoSpin;
}

// The day's advert spins stay within the table's count, a doubling needs a slot the last spin
// paid, the coins instead of an offer an offer the last spins hit; each is taken once. None: the
// request is refused. A new day starts the advert spins again; another event starts afresh.
std::optional<ServerWheelDay> WheelDayAfter(const WheelSpinRequestBean& request, WheelAsk ask, int32_t id,
                                            const ServerUserActionInfo& action, const ServerWorld& world)
{
    ServerWheelDay day = action.Wheel && action.Wheel->ActivityId == id ? *action.Wheel : ServerWheelDay{id};
    if (day.Day != request.Day) day.VideoSpins = 0;
    day.Day = request.Day;
    const std::vector<int32_t> positions = request.PositionId.value_or(std::vector<int32_t>{});
    switch (ask)
    {
    case WheelAsk::OfferCoins:
        if (!day.OfferOpen)
        {
            Platform::Log::Warning("wheelSpin: no offer is open for its coins; nothing paid");
            return std::nullopt;
        }
        day.OfferOpen = false;
        return day;
    case WheelAsk::Doubling:
    {
        const auto open = std::find(day.Doublings.begin(), day.Doublings.end(), positions.front());
        if (open == day.Doublings.end())
        {
            Platform::Log::Warning("wheelSpin: slot {0} has no win of the last spin left to double; nothing paid",
                                   positions.front());
            return std::nullopt;
        }
        day.Doublings.erase(open);
        return day;
    }
    case WheelAsk::VideoSpin:
        if (const std::optional<int32_t> most = world.WheelVideoSpinsMax(); most && day.VideoSpins >= *most)
        {
            Platform::Log::Warning("wheelSpin: the day's {0} advert spins are used; nothing paid", *most);
            return std::nullopt;
        }
        ++day.VideoSpins;
        [[fallthrough]];
    case WheelAsk::Spin:
        // A random slot pays (and doubles) its two companions; an offer pays nothing here.
        day.Doublings.clear();
        if (request.ShopId != 0)
            day.OfferOpen = true;
        else if (positions.size() > 1)
            day.Doublings.assign(positions.begin() + 1, positions.end());
        else
            day.Doublings = positions;
        return day;
    }
    return std::nullopt;
}
} // namespace

// The spin pays its slot's tier from this server's table (any player group's wheel, as the
// server is not told the player's group); an ordinary spin needs a spin left on the stored
// record. Every reward's item row is looked up before anything is granted.
MessageAnswer C2X_GetTurnPlateReward::Answer(const WheelSpinRequestBean& request, MessageContext& context)
{
    const int32_t id = context.world.OpenActivityId(ActivityEnum::TurnPlate);
    std::optional<WheelRef> wheel = ServerActivity::GetDataById<WheelRef>(context.model, id);
    if (!wheel || wheel->Day != request.Day) return MessageAnswer::Failure(0);
    if (!wheel->PrizeLevel) wheel->PrizeLevel = std::vector<int32_t>(8, 0);
    const std::vector<RewardRef> asked = RequestList(request.Rewards);
    std::optional<ServerWheelDay> day;
    if (const auto groups = context.world.WheelSlotsByGroup())
    {
        if (request.Type == 0 && wheel->SpinNum >= wheel->SpinTotal)
        {
            Platform::Log::Warning("wheelSpin: no spin left ({0} of {1} used); nothing paid", wheel->SpinNum,
                                   wheel->SpinTotal);
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
        if (std::none_of(groups->begin(), groups->end(),
                         [&](const auto& g) { return SpinMatches(request, asked, g.second, *wheel->PrizeLevel); }))
        {
            Platform::Log::Warning("wheelSpin: the spin's slots do not pay what the request names; nothing paid");
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
        day = WheelDayAfter(request, KindOf(request, *wheel->PrizeLevel), id, ActionPart(context.model), context.world);
        if (!day) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    std::vector<std::pair<RewardRef, int32_t>> grants;
    if (request.ShopId == 0)
        for (const RewardRef& r : asked)
        {
            const std::optional<int32_t> type = context.world.ItemType(r.ItemId);
            if (!type)
            {
                Platform::Log::Error("Wheel: the item to add is empty");
                return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
            }
            grants.emplace_back(r, *type);
        }
    // Only an ordinary spin uses one; an advert spin and coins taken for an offer do not.
    if (request.Type == 0) wheel->SpinNum += 1;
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
            else if (r.ItemId == 1002)
                AddClamped(user.TaskCoin, r.Num); // balances, not items
            else if (r.ItemId == 1003)
                AddClamped(user.Diamond, r.Num);
            else
                context.model.AddCommonItem({r.ItemId, r.Num});
        }
        else if (type == 2)
            context.model.AddSpecialItem(r.ItemId, WindowFromNow(context.nowMs, r.Expire), context.nowMs);
    }
    ServerActivity::SetDataById(context.model, id, *wheel);
    if (day) ActionPart(context.model).Wheel = std::move(*day);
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
