#include "localserver/handlers/ItemHandlers.h"

#include "config/Constant.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Orvik::LocalServer
{
using namespace Communication;

namespace
{
// A continue bought in an open level is the one its count there is due: the first at the first
// offer's price, each next one dearer (the last row's price from then on), whichever row the
// client names.
std::optional<GoodsRow> DueContinue(const std::vector<GoodsRow>& rows, const GoodsRow& asked,
                                    const ServerOpenLevel& open)
{
    int32_t last = 0;
    for (const GoodsRow& row : rows)
        last = std::max(last, row.Type);
    const int32_t due = std::min(open.Continues + 1, last);
    for (const GoodsRow& row : rows)
        if (row.Type == due)
        {
            if (row.Id != asked.Id)
                Platform::Log::Warning("buyItem: level {0} asks for continue {1}, its continue {2} is due: {3} at {4}",
                                       open.LevelId, asked.Id, open.Continues + 1, row.Id, row.Coin);
            return row;
        }
    return std::nullopt;
}
} // namespace

// Priced and checked against the local wallet, the one that is charged; goods the table
// does not know are refused.
MessageAnswer C2X_BuyPropItem::Answer(const BuyRequestBean& request, MessageContext& context)
{
    if (request.Num < 1 || request.GoodsId == 0) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    const std::vector<GoodsRow> rows = context.world.Goods();
    std::optional<GoodsRow> goods;
    for (const GoodsRow& row : rows)
        if (row.Id == request.GoodsId)
        {
            goods = row;
            break;
        }
    if (!goods) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    std::optional<ServerOpenLevel>& open = ActionPart(model).OpenLevel;
    const bool continued = goods->Type > 0 && open.has_value();
    if (continued)
    {
        goods = DueContinue(rows, *goods, *open);
        if (!goods) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    }
    if (goods->Coin < 0 || user.Coin < goods->Coin) return MessageAnswer::Failure(Code(eMessageCode::COIN_NOT_ENOUGH));
    if (continued) ++open->Continues;
    for (const SingleArrayItemInfoRef& cell : goods->Item)
    {
        if (cell.itemId == 1005)
        {
            user.Energy = model.GetMaxEnergy(context.nowMs);
            break;
        }
        model.AddCommonItem({cell.itemId, cell.num});
    }
    user.Coin -= goods->Coin;
    return MessageAnswer::Success(BuyResponseBean{});
}

// Units are counted: listing a prop twice needs two of it.
MessageAnswer C2X_UseItem::Answer(const UseItemsRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ItemPart(model);
    const std::vector<int32_t> items = request.Items.value_or(std::vector<int32_t>{});
    std::map<int32_t, int64_t> wanted;
    for (int32_t element : items)
        ++wanted[Constant::GetItemIdByGoodsId(element)];
    for (const auto& [id, units] : wanted)
        if (model.FindItemCount(id) < units) return MessageAnswer::Failure(Code(eMessageCode::PROP_NOT_ENOUGH));
    std::optional<ServerOpenLevel>& open = ActionPart(model).OpenLevel;
    for (int32_t element : items)
    {
        const int32_t id = Constant::GetItemIdByGoodsId(element);
        model.RemoveCommonItem({id, 1});
        if (!open) continue;
        open->Spent.push_back(id);
        if (id == Constant::RebirthGift) open->AddedMoves += MovesPerRebirthGift;
    }
    return MessageAnswer::Success(UseItemsResponseBean{});
}

// Only boosters the server took for the open level come back, each unit once. An id that is
// no item of the tables, or was not taken, is logged and not given; a request of which
// nothing can come back is refused.
MessageAnswer C2X_ReBackItem::Answer(const RebackItemsRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ItemPart(model);
    const std::vector<int32_t> items = request.Items.value_or(std::vector<int32_t>{});
    if (items.empty()) return MessageAnswer::Success(RebackItemsResponseBean{});
    std::optional<ServerOpenLevel>& open = ActionPart(model).OpenLevel;
    if (!open || open->LevelId != request.LevelId)
    {
        Platform::Log::Error("C2X_ReBackItem: level {0} is not open here; none of its {1} boosters comes back",
                             request.LevelId, items.size());
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    std::vector<int32_t> back;
    std::vector<int32_t> spent = open->Spent;
    for (int32_t id : items)
    {
        const auto taken = std::find(spent.begin(), spent.end(), id);
        if (!context.world.ItemType(id) || taken == spent.end())
        {
            Platform::Log::Error("C2X_ReBackItem: item {0} was not taken for level {1}; it is not given back", id,
                                 request.LevelId);
            continue;
        }
        spent.erase(taken);
        back.push_back(id);
    }
    if (back.empty()) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    open->Spent = std::move(spent);
    for (int32_t id : back)
        model.AddCommonItem({id, 1});
    return MessageAnswer::Success(RebackItemsResponseBean{});
}

MessageAnswer C2X_RefreshBuff::Answer(const RefreshBuffRequestBean&, MessageContext& context)
{
    ItemPart(context.model);
    context.model.RefreshSpecialList(context.nowMs);
    return MessageAnswer::Success(RefreshBuffResponseBean{});
}

MessageAnswer C2X_EnergyBag::Answer(const ExchangeEnergyRequestBean& request, MessageContext& context)
{
    if (!request.Index) throw std::runtime_error("no bag entries");
    const ServerUserInfo& user = UserPart(context.model);
    // Only lives a team mate put in the bag the server knows are granted, each once; without
    // such a bag nothing was given, whatever count the request names.
    if (!context.world.KeepsLifeBag())
    {
        Platform::Log::Error("C2X_EnergyBag: no bag of gifted lives is kept here; {0} lives refused",
                             request.Index->size());
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    SingleArrayItemInfoRef lives;
    lives.itemId = 1004;
    lives.num = static_cast<int32_t>(context.world.TakeLives(user.Uid, *request.Index).size());
    if (lives.num == 0) throw std::runtime_error("none of these lives is in the bag");
    context.model.AddItem(lives, context.nowMs);
    return MessageAnswer::Success(ExchangeEnergyResponseBean{});
}

// The offer row of the won level's doubling: the client names the coins, which counts only
// coins, never more than the last won level booked, and once per win. Anything else is
// refused and grants nothing. Every other row ignores a reward list the client sends.
constexpr int32_t WonLevelDoublingOffer = 7;
constexpr int32_t PreLevelBoosterOffer = 1;
constexpr int32_t MovesVideoOffer = 3;

static MessageAnswer DoubleWonCoins(const AdvertRewardRequestBean& request, MessageContext& context)
{
    int64_t asked = 0;
    for (const auto& reward : request.Rewards.value_or(std::vector<std::optional<RewardRef>>{}))
    {
        if (!reward || reward->ItemId != 1001 || reward->Num <= 0)
        {
            Platform::Log::Error("C2X_AdvertReward: offer {0} asks for something other than coins; nothing is granted",
                                 request.Id);
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
        asked += reward->Num;
    }
    ServerUserActionInfo& action = ActionPart(context.model);
    if (asked <= 0 || asked > action.WinCoinsToDouble)
    {
        Platform::Log::Error("C2X_AdvertReward: offer {0} asks to double {1} coins, {2} are open; nothing is granted",
                             request.Id, asked, action.WinCoinsToDouble);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    action.WinCoinsToDouble = 0;
    AddClamped(UserPart(context.model).Coin, asked);
    return MessageAnswer::Success(AdvertRewardResponseBean{});
}

MessageAnswer C2X_GetEnergyBag::Answer(const GetEnergyBagRequestBean&, MessageContext& context)
{
    const ServerUserInfo& user = UserPart(context.model);
    GetEnergyBagResponseBean answer;
    std::vector<std::optional<std::string>> names;
    for (std::string& name : context.world.LifeBagNames(user.Uid))
        names.emplace_back(std::move(name));
    answer.Name = std::move(names);
    return MessageAnswer::Success(answer);
}

namespace
{
constexpr int64_t DayMs = 86'400'000;

// Whole UTC days since 1970.
int64_t ServerDay(int64_t nowMs)
{
    return nowMs >= 0 ? nowMs / DayMs : (nowMs - DayMs + 1) / DayMs;
}

// The views of the row on today's server day; on a day before the last one counted (the clock
// set back) every view is taken.
int32_t AdvertViewsToday(int32_t id, MessageContext& context)
{
    const std::vector<ServerAdvertDay>& days = ActionPart(context.model).AdvertDays;
    const auto day = std::find_if(days.begin(), days.end(), [&](const ServerAdvertDay& d) { return d.Id == id; });
    if (day == days.end()) return 0;
    const int64_t today = ServerDay(context.nowMs);
    if (day->Day > today) return std::numeric_limits<int32_t>::max();
    return day->Day == today ? day->Views : 0;
}

// Only rows with a count keep their views.
void CountAdvertView(const RewardvideoRow& row, MessageContext& context)
{
    if (row.Count < 0) return;
    const int32_t id = row.Id;
    std::vector<ServerAdvertDay>& days = ActionPart(context.model).AdvertDays;
    const int64_t today = ServerDay(context.nowMs);
    const auto day = std::find_if(days.begin(), days.end(), [&](const ServerAdvertDay& d) { return d.Id == id; });
    if (day == days.end())
        days.push_back({id, today, 1});
    else if (day->Day != today)
        *day = {id, today, 1};
    else
        ++day->Views;
}
} // namespace

// Each offer row pays at most its table's count of views a server day (UTC); past it the
// request is refused and grants nothing.
MessageAnswer C2X_AdvertReward::Answer(const AdvertRewardRequestBean& request, MessageContext& context)
{
    std::optional<RewardvideoRow> row;
    for (RewardvideoRow& r : context.world.Rewardvideos())
        if (r.Id == request.Id)
        {
            row = std::move(r);
            break;
        }
    if (row && row->Count >= 0 && AdvertViewsToday(row->Id, context) >= row->Count)
    {
        Platform::Log::Error("C2X_AdvertReward: offer {0} was watched its {1} times today; nothing is granted", row->Id,
                             row->Count);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    if (std::optional<ServerOpenLevel>& open = ActionPart(context.model).OpenLevel;
        open && request.Id == MovesVideoOffer)
        open->AddedMoves += MovesPerVideo;
    if (!row && request.Id != WonLevelDoublingOffer) return MessageAnswer::Success(AdvertRewardResponseBean{});
    if (request.Id == WonLevelDoublingOffer)
    {
        MessageAnswer answer = DoubleWonCoins(request, context);
        if (answer.success && row) CountAdvertView(*row, context);
        return answer;
    }
    CountAdvertView(*row, context);
    // The start panel's video grants the plane booster to the level about to begin.
    if (request.Id == PreLevelBoosterOffer) ActionPart(context.model).AdvertPlanes = 1;
    if (row->ServerItem == 0) return MessageAnswer::Success(AdvertRewardResponseBean{});
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    for (const SingleArrayItemInfoRef& cell : row->ClaimItem)
    {
        if (cell.itemId == 1001)
            AddClamped(user.Coin, cell.num);
        else if (ItemClass(cell.itemId) == '2')
            model.AddSpecialItem(cell.itemId, WindowFromNow(context.nowMs, cell.num), context.nowMs);
        else if (ItemClass(cell.itemId) == '3')
            model.AddCommonItem({cell.itemId, cell.num});
    }
    return MessageAnswer::Success(AdvertRewardResponseBean{});
}

// A gift row is granted at most once per server day (whole UTC days): a second press, a
// replayed request or a claim on a day before the last one (the clock set back) is refused and
// grants nothing.
MessageAnswer C2X_GiftReward::Answer(const GiftRewardRequestBean& request, MessageContext& context)
{
    const std::optional<ItemCells> reward = context.world.GiftReward(request.Id);
    if (!reward) throw std::runtime_error("no gift row " + std::to_string(request.Id));
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    const int64_t today = ServerDay(context.nowMs);
    std::vector<ServerGiftClaim>& claims = ActionPart(model).GiftClaims;
    auto claim =
        std::find_if(claims.begin(), claims.end(), [&](const ServerGiftClaim& c) { return c.Id == request.Id; });
    if (claim != claims.end() && claim->Day >= today)
    {
        Platform::Log::Error("C2X_GiftReward: gift {0} was claimed on day {1}, not before today ({2}); nothing is "
                             "granted",
                             request.Id, claim->Day, today);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    if (claim != claims.end())
        claim->Day = today;
    else
        claims.push_back({request.Id, today});
    for (const SingleArrayItemInfoRef& cell : *reward)
    {
        if (cell.itemId >= 2000 && cell.itemId <= 2999)
            model.AddSpecialItem(cell.itemId, WindowFromNow(context.nowMs, cell.second), context.nowMs);
        else if (cell.itemId == 1001)
            AddClamped(user.Coin, cell.num);
        else
            model.AddCommonItem({cell.itemId, cell.num});
    }
    return MessageAnswer::Success(GiftRewardResponseBean{});
}
} // namespace Orvik::LocalServer
