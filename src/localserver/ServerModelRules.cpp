// The state rules of ServerModel: the lives maximum and the grants of every item kind.

#include "config/datatable/SingleArrayItemRef.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <string>

namespace Orvik::LocalServer
{
namespace
{
// A current window of this item raises the lives maximum from 5 to 8. In a shop order the same id
// also marks the premium pass, so BookOrder looks for it among the claims.
constexpr int32_t MaxEnergyItem = 2006;

// The sum is formed in 64 bits and held at the int32 limits, so a balance of 2147483600 plus 100
// stops at 2147483647 instead of wrapping to a negative number.
void AddCoins(int32_t& coins, int64_t amount)
{
    coins = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(coins) + amount,
                                                     std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

// Both ends count as inside: a window that ends exactly at now is still current, which agrees with
// RefreshSpecialList dropping only windows whose end lies before now.
bool Current(const BuffDataRef& w, int64_t now)
{
    return w.BeginTime <= now && now <= w.EndTime;
}

// Spaces around the number are accepted, but the whole rest must be digits with an optional minus:
// " 12 " gives 12, while "12x", an empty text or a value beyond int32 gives nullopt.
std::optional<int32_t> ParseInt(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
} // namespace

// The class is the first decimal digit, whatever the length of the id: 2006 gives '2' and 3001
// gives '3'. A negative id gives '-', which matches no class.
char ItemClass(int32_t id)
{
    const std::string text = std::to_string(id);
    return text.empty() ? '\0' : text.front();
}

// Only the first entry with the lives-cap id is looked at, and a window that has ended or not yet
// begun leaves the maximum at 5. The answer therefore depends on nowMs and can drop from 8 to 5
// without any change to the state.
int32_t ServerModel::GetMaxEnergy(int64_t nowMs) const
{
    if (!ServerItemInfoValue) return 5;
    for (const ServerSpecialItem& item : ServerItemInfoValue->SpecialItemList)
    {
        if (item.ItemId != MaxEnergyItem) continue;
        if (item.BuffDataRefs)
            for (const BuffDataRef& w : *item.BuffDataRefs)
                if (Current(w, nowMs)) return 8;
        return 5;
    }
    return 5;
}

// Grants one item in memory by its id; nothing is saved here. An id that no branch takes is
// ignored, and so is any grant while the user part is not loaded.
void ServerModel::AddItem(const SingleArrayItemInfoRef& infoRef, int64_t nowMs)
{
    if (!ServerUserInfoValue) return;
    ServerUserInfo& user = *ServerUserInfoValue;
    if (infoRef.itemId == 1004)
    {
        const int32_t max = GetMaxEnergy(nowMs);
        // Added in 64 bits so a large count cannot overflow before the cap. With 4 lives, a grant
        // of 3 and a maximum of 5, the sum 7 becomes 5.
        const int64_t lives = static_cast<int64_t>(user.Energy) + infoRef.num;
        user.Energy = lives < max ? static_cast<int32_t>(lives) : max;
        // At the maximum the life timer restarts from now; below it UTime is left alone, so the
        // time already run towards the next life is not lost.
        if (user.Energy == max) user.UTime = nowMs;
    }
    else if (infoRef.itemId == 1001)
        AddCoins(user.Coin, infoRef.num);
    else if (ItemClass(infoRef.itemId) == '2' || IsNameStyleItem(infoRef.itemId))
        AddSpecialItem(infoRef.itemId, {nowMs, nowMs + static_cast<int64_t>(infoRef.second) * 1000}, nowMs);
    else if (ItemClass(infoRef.itemId) == '3')
        AddCommonItem({infoRef.itemId, infoRef.num});
}

// Reads "id,count" and passes it on to the other AddItem. Fields after a second comma are ignored,
// so "1001,50,7" grants 50 coins; a text without a comma is dropped without a log line.
void ServerModel::AddItem(std::string_view infoRef, int64_t nowMs)
{
    const size_t comma = infoRef.find(',');
    if (comma == std::string_view::npos) return;
    std::string_view rest = infoRef.substr(comma + 1);
    // When there is no second comma, find gives npos and substr keeps the whole remainder as the
    // count.
    rest = rest.substr(0, rest.find(','));
    const std::optional<int32_t> id = ParseInt(infoRef.substr(0, comma));
    const std::optional<int32_t> count = ParseInt(rest);
    if (!id || !count)
    {
        Platform::Log::Error("ServerModel.AddItem: \"{0}\" is not an item and a count", Platform::LogText(infoRef));
        return;
    }
    SingleArrayItemInfoRef item;
    item.itemId = *id;
    item.num = *count;
    AddItem(item, nowMs);
}

// Keeps one entry per item id: a known id has its count raised, a new one is appended.
// FindItemCount and RemoveCommonItem rely on this, as both stop at the first match.
void ServerModel::AddCommonItem(const ServerCommonItem& item)
{
    if (!ServerItemInfoValue) return;
    for (ServerCommonItem& entry : ServerItemInfoValue->CommonItemList)
        if (entry.ItemId == item.ItemId)
        {
            entry.Num += item.Num;
            return;
        }
    ServerItemInfoValue->CommonItemList.push_back(item);
}

// Takes a single unit and reports whether there was one to take. The entry itself goes with its
// last unit, so an item used up this way reads as -1 in FindItemCount, not 0.
bool ServerModel::RemoveCommonItem(const ServerCommonItem& item)
{
    if (!ServerItemInfoValue) return false;
    auto& list = ServerItemInfoValue->CommonItemList;
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (it->ItemId != item.ItemId) continue;
        if (it->Num < 1) return false;
        if (it->Num - 1 < 1)
            list.erase(it);
        else
            it->Num -= 1;
        return true;
    }
    return false;
}

// -1 means there is no entry or no item part; 0 can also come back, since RefundOrder leaves an
// emptied entry in the list. Callers should test for a count above 0 rather than for -1.
int32_t ServerModel::FindItemCount(int32_t id) const
{
    if (ServerItemInfoValue)
        for (const ServerCommonItem& entry : ServerItemInfoValue->CommonItemList)
            if (entry.ItemId == id) return entry.Num;
    return -1;
}

// Windows that ended are dropped; a window that begins later stays (bought time is kept).
// An ordinary timed item's current window is cut to begin now, so its length is what is
// left of it; the lives-cap item and name-style items keep their windows as bought.
void ServerModel::RefreshSpecialList(int64_t nowMs)
{
    if (!ServerItemInfoValue) return;
    auto& list = ServerItemInfoValue->SpecialItemList;
    // Walks from the back because an erase shifts only the entries behind it, which have been
    // visited already.
    for (size_t i = list.size(); i-- > 0;)
    {
        ServerSpecialItem& item = list[i];
        std::vector<BuffDataRef> windows = item.BuffDataRefs.value_or(std::vector<BuffDataRef>{});
        const bool keepBegin = item.ItemId == MaxEnergyItem || IsNameStyleItem(item.ItemId);
        std::vector<BuffDataRef> kept;
        for (BuffDataRef w : windows)
        {
            if (w.EndTime < nowMs) continue;
            if (!keepBegin && Current(w, nowMs)) w.BeginTime = nowMs;
            kept.push_back(w);
        }
        // An item without any window left is removed as a whole, and that includes one stored with
        // no window list.
        if (kept.empty())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            item.BuffDataRefs = std::move(kept);
    }
}

// The new window absorbs every stored window that begins by its end, adding only the time
// each one still had to run.
void ServerModel::AddSpecialItem(int32_t id, BuffDataRef item, int64_t nowMs)
{
    if (!ServerItemInfoValue) return;
    // Must come before the search below: it may erase entries, which would invalidate the
    // iterator, and it removes ended windows so that only running or future ones are merged.
    RefreshSpecialList(nowMs);
    auto& list = ServerItemInfoValue->SpecialItemList;
    auto it = std::find_if(list.begin(), list.end(), [id](const ServerSpecialItem& s) { return s.ItemId == id; });
    if (it == list.end())
    {
        list.push_back({id, std::vector<BuffDataRef>{item}});
        return;
    }
    std::vector<BuffDataRef> rest;
    bool walking = true;
    // With now at 1000, a new window 1000 to 6000 meets a stored 1000 to 4000 and grows by 3000 to
    // end at 9000. A stored 8000 to 9500 now begins by that end, so its 1500 are added too and the
    // end becomes 10500.
    for (const BuffDataRef& w : it->BuffDataRefs.value_or(std::vector<BuffDataRef>{}))
    {
        // The first window beginning after the grown end stops the merge, and all behind it are
        // kept as they are. This counts on the list being in order of begin time.
        if (walking && w.BeginTime > item.EndTime) walking = false;
        if (!walking)
        {
            rest.push_back(w);
            continue;
        }
        // Measured from now when the window has already begun: the lives-cap item and name-style
        // items keep their old begin, and the time already used must not be granted again.
        item.EndTime += std::max<int64_t>(0, w.EndTime - std::max(w.BeginTime, nowMs));
    }
    // The merged window goes to the front, which keeps the order by begin time and is where
    // RefundOrder looks for it.
    rest.insert(rest.begin(), item);
    it->BuffDataRefs = std::move(rest);
}

// Returns a copy of the window that is current at nowMs. An item owned only for a later time gives
// nullopt, just like one that is not owned.
std::optional<BuffDataRef> ServerModel::GetSpecialItemByID(int32_t id, int64_t nowMs) const
{
    if (!ServerItemInfoValue) return std::nullopt;
    for (const ServerSpecialItem& item : ServerItemInfoValue->SpecialItemList)
    {
        if (item.ItemId != id) continue;
        if (item.BuffDataRefs)
            for (const BuffDataRef& w : *item.BuffDataRefs)
                if (Current(w, nowMs)) return w;
        return std::nullopt;
    }
    return std::nullopt;
}

// The icon is matched as a part of a head text and the first match wins, so the order of the
// world's head texts matters. A head already in the list is not added twice.
void ServerModel::AddHead(const std::string& icon, const ServerWorld& world)
{
    if (!ServerHeadInfoValue) return;
    std::string head;
    for (const std::string& text : world.HeadTexts())
        if (text.find(icon) != std::string::npos)
        {
            head = text;
            break;
        }
    auto& list = ServerHeadInfoValue->HeadsList;
    if (std::find(list.begin(), list.end(), head) == list.end()) list.push_back(head);
}

// Grants the goods of a shop id directly, without an entry in the pending orders. If the world has
// no claims for the id, or the user part is not loaded, nothing is granted or saved.
void ServerModel::OrderComplete(int32_t shopid, ServerWorld& world, int64_t nowMs)
{
    const std::optional<ItemCells> claims = world.ShopClaimItems(shopid);
    if (!claims || !ServerUserInfoValue) return;
    ApplyOrderClaims(*claims, world, nowMs);
    Save(false);
}

// Records a paid order as pending before anything is granted. True means DeliverOrder may go on: a
// new order that was saved, or a known one still pending. An id already granted gives false.
bool ServerModel::BeginOrder(const std::string& orderId, const PayOrder& order)
{
    if (orderId.empty()) return false;
    auto [it, added] = m_PayOrders.try_emplace(orderId, order);
    if (!added) return !it->second.Granted; // the same order asked again stays as it was
    // A new order starts as pending whatever flag the caller passed in, since DeliverOrder skips
    // an order marked as granted.
    it->second.Granted = false;
    return Save(false);
}

// Settles a pending order once. The result holds the goods granted here; an empty list means the
// order was settled without goods from this method, and nullopt means that nothing was settled.
std::optional<ItemCells> ServerModel::DeliverOrder(const std::string& orderId, ServerWorld& world, int64_t nowMs)
{
    auto it = m_PayOrders.find(orderId);
    if (it == m_PayOrders.end() || it->second.Granted) return std::nullopt;
    // For these orders only the mark is set and saved. If the save fails the mark is taken back,
    // so the order can be tried again.
    if (it->second.ServerHeld)
    {
        it->second.Granted = true;
        if (Save(false)) return ItemCells{};
        it->second.Granted = false;
        return std::nullopt;
    }
    const std::optional<ItemCells> claims = world.ShopClaimItems(it->second.ShopId);
    if (!claims || !ServerUserInfoValue)
    {
        Platform::Log::Error(
            "ServerModel: paid order {0} names shop id {1}, which the server does not sell; it stays pending",
            Platform::LogText(orderId), it->second.ShopId);
        return std::nullopt;
    }
    ApplyOrderClaims(*claims, world, nowMs);
    // Marked before the save so that goods and mark reach the disk together. Were the mark written
    // later, a stop in between would leave a pending order whose goods had been granted, and the
    // next delivery would grant them again.
    it->second.Granted = true;
    if (!Save(false))
    {
        // Not on disk: the grant is undone in memory so the next start settles it again.
        Platform::Log::Error("ServerModel: the grant of order {0} could not be saved; it stays pending",
                             Platform::LogText(orderId));
        it->second.Granted = false;
        Initial(world);
        return std::nullopt;
    }
    return claims;
}

// Drops an order that is still pending. A granted one is kept, because its entry is what makes
// BeginOrder and DeliverOrder refuse the same id later.
void ServerModel::CloseOrder(const std::string& orderId)
{
    auto it = m_PayOrders.find(orderId);
    if (it == m_PayOrders.end() || it->second.Granted) return;
    m_PayOrders.erase(it);
    Save(false);
}

// Applies the claims in list order without saving. The user part must be loaded, as it is used
// here unchecked; OrderComplete, DeliverOrder and BookOrder test it first.
void ServerModel::ApplyOrderClaims(const ItemCells& claims, ServerWorld& world, int64_t nowMs)
{
    for (const SingleArrayItemInfoRef& claim : claims)
    {
        if (claim.itemId >= 2000 && claim.itemId <= 2999)
        {
            int64_t seconds = claim.second;
            // The lives-cap item lasts until the pass ends; its own seconds count only when the
            // world gives no remaining time.
            if (claim.itemId == MaxEnergyItem)
                seconds = world.BattlePassSecondsLeft(nowMs).value_or(static_cast<int64_t>(claim.second));
            AddSpecialItem(claim.itemId, {nowMs, nowMs + seconds * 1000}, nowMs);
        }
        else if (claim.itemId == 1005)
        {
            // Fills the lives to the maximum of this moment. If a lives-cap claim stands earlier
            // in the same list this gives 8, if it comes later it gives 5.
            ServerUserInfoValue->Energy = GetMaxEnergy(nowMs);
            ServerUserInfoValue->UTime = nowMs;
        }
        else if (claim.itemId == 1001)
            AddCoins(ServerUserInfoValue->Coin, claim.num);
        else
            AddCommonItem({claim.itemId, claim.num});
    }
}

// Reports how far the paid sum in the answer is from the stored one: 10 stored and 14.5 answered
// passes on 4.5, and a lower answer passes on a negative number. Without both values there is
// nothing to compare.
void ServerModel::PayMark(const Communication::InitResponseBean& data, ServerWorld& world) const
{
    const std::optional<LocalServer::ServerUserActionInfo> stored = ReadServerUserActionInfo();
    if (!stored || !data.UserAction) return;
    const double answer = data.UserAction->PaySum;
    if (stored->PaySum == answer) return;
    world.OnPaySumChanged(answer - stored->PaySum);
}

// Tells whether a store receipt was booked before; refunded orders still count. An empty id never
// matches, because orders booked without a store id hold an empty one as well.
bool ServerModel::HasStoreOrder(const std::string& storeOrder) const
{
    if (!ServerUserActionInfo || storeOrder.empty()) return false;
    const std::vector<ServerPaidOrder>& orders = ServerUserActionInfo->PaidOrders;
    return std::any_of(orders.begin(), orders.end(),
                       [&storeOrder](const ServerPaidOrder& o) { return o.StoreOrder == storeOrder; });
}

// A paid order of the product of the open chain's next chest takes that chest here, whether the
// device's chest panel saw the result or the order was settled at a later start: the chain moves
// once, and the panel's own take of it afterwards changes nothing.
bool ServerModel::OpenBoughtChest(int32_t shopId, ServerWorld& world)
{
    // An activity id of 0 means that no chain is open. The action part must exist from here on,
    // which BookOrder ensures before it calls.
    const int32_t open = world.OpenActivityId(ActivityEnum::ContinuousBox);
    const auto chests = open != 0 ? world.EndlessChests() : std::nullopt;
    if (!chests) return false;
    Communication::EndlessTreasureDataRef record;
    try
    {
        record = ServerActivity::GetDataById<Communication::EndlessTreasureDataRef>(*this, open)
                     .value_or(Communication::EndlessTreasureDataRef{});
    }
    catch (const ServerActivityDecodeError& e)
    {
        Platform::Log::Error("ServerModel: the chain record of {0} does not read ({1}); no chest is opened", open,
                             e.what());
        return false;
    }
    // Taken so far: the record, or the chests paid here (a chain without a stored entry keeps no
    // record).
    std::vector<ServerPaidChest>& paid = ServerUserActionInfo->PaidChests;
    // The further of the two sources counts: a record at 2 and a paid chest 3 make chest 4 the
    // next one, so a chest is not opened twice when the record lags behind.
    int32_t taken = record.Index;
    for (const ServerPaidChest& c : paid)
        if (c.ActivityId == open) taken = std::max(taken, c.Index);
    const auto next = chests->find({open, taken + 1});
    // The order opens the next chest only if that chest is sold for this very product; an order of
    // another product leaves the chain where it is.
    if (next == chests->end() || next->second.ChestType == 0 || next->second.ChestShopId != shopId) return false;
    record.Index = taken + 1;
    paid.push_back({open, 0, record.Index});
    ServerActivity::SetDataById(*this, open, record);
    Platform::Log::Info("ServerModel: the order of product {0} opened chest {1} of chain {2}", shopId, record.Index,
                        open);
    return true;
}

// Grants and books an order in one step and returns its new id. All lookups come before the first
// change, so nullopt means that no goods were granted. Save is not called here, unlike in
// DeliverOrder.
std::optional<std::string> ServerModel::BookOrder(int32_t productRowId, ServerWorld& world, int64_t nowMs,
                                                  int64_t playerId, const std::string& storeOrder)
{
    const std::optional<int32_t> shopId = world.ShopIdOfProductRow(productRowId);
    const std::optional<ItemCells> claims = shopId ? world.ShopClaimItems(*shopId) : std::nullopt;
    if (!claims || !ServerUserInfoValue || !ServerItemInfoValue) return std::nullopt;
    if (!ServerUserActionInfo) ServerUserActionInfo.emplace();
    std::vector<ServerPaidOrder>& orders = ServerUserActionInfo->PaidOrders;
    // The third order of player 7 for shop id 12 gets an id such as "7-12-1700000000000-3".
    ServerPaidOrder order;
    // Unique within the player: the count of booked orders only grows.
    order.Id = fmt::format("{0}-{1}-{2}-{3}", playerId, *shopId, nowMs, orders.size() + 1);
    order.ShopId = *shopId;
    order.TimeMs = nowMs;
    order.StoreOrder = storeOrder;
    ApplyOrderClaims(*claims, world, nowMs);
    const bool premium = std::any_of(claims->begin(), claims->end(),
                                     [](const SingleArrayItemInfoRef& c) { return c.itemId == MaxEnergyItem; });
    const int32_t pass = world.OpenActivityId(ActivityEnum::MatchPass);
    if (premium && pass != 0)
    {
        Communication::BattlePassRef record = ServerActivity::FreshPass();
        try
        {
            if (auto stored = ServerActivity::GetDataById<Communication::BattlePassRef>(*this, pass)) record = *stored;
        }
        catch (const ServerActivityDecodeError& e)
        {
            Platform::Log::Error("ServerModel: the pass record of {0} does not read ({1}); a fresh one is made VIP",
                                 pass, e.what());
        }
        // SetVip is noted only when this order turned the flag on. A pass that was VIP already
        // keeps it when this order is refunded.
        if (!record.Vip)
        {
            record.Vip = true;
            order.SetVip = true;
            ServerActivity::SetDataById(*this, pass, record);
        }
    }
    order.OpensChest = OpenBoughtChest(*shopId, world);
    orders.push_back(order);
    // Any booked purchase adds five moves to a level that is open, whichever product it was.
    if (ServerUserActionInfo->OpenLevel) ServerUserActionInfo->OpenLevel->AddedMoves += MovesPerPurchase;
    return order.Id;
}

// Takes back the goods of one booked order. False means that the order is unknown, was refunded
// before, or a part is not loaded. Lives filled by item 1005 are not taken back.
bool ServerModel::RefundOrder(const std::string& orderId, ServerWorld& world, int64_t nowMs)
{
    if (!ServerUserActionInfo || !ServerUserInfoValue || !ServerItemInfoValue) return false;
    std::vector<ServerPaidOrder>& orders = ServerUserActionInfo->PaidOrders;
    auto order = std::find_if(orders.begin(), orders.end(), [&](const ServerPaidOrder& o) { return o.Id == orderId; });
    if (order == orders.end() || order->Refunded) return false;
    // Set first, so a second call for the same order stops at the check above and takes nothing
    // more.
    order->Refunded = true;
    // If the shop id has no claims any more the list is empty: no goods are taken, yet the order
    // still counts as refunded.
    const ItemCells claims = world.ShopClaimItems(order->ShopId).value_or(ItemCells{});
    // What was spent since stays spent: each balance goes down to 0 at most.
    for (const SingleArrayItemInfoRef& claim : claims)
    {
        if (claim.itemId >= 2000 && claim.itemId <= 2999)
        {
            for (ServerSpecialItem& item : ServerItemInfoValue->SpecialItemList)
                if (item.ItemId == claim.itemId && item.BuffDataRefs && !item.BuffDataRefs->empty())
                {
                    // The same length the grant gave (the premium pass runs to the pass's end).
                    const int64_t seconds =
                        claim.itemId == MaxEnergyItem
                            ? world.BattlePassSecondsLeft(order->TimeMs).value_or(static_cast<int64_t>(claim.second))
                            : claim.second;
                    // AddSpecialItem puts the merged window at the front, so that is the one to
                    // shorten. With 10 hours left and 4 bought, 6 remain; the end never moves
                    // before now or before the window's begin.
                    BuffDataRef& last = item.BuffDataRefs->front();
                    last.EndTime = std::max(std::max(last.BeginTime, nowMs), last.EndTime - seconds * 1000);
                }
        }
        else if (claim.itemId == 1001)
            ServerUserInfoValue->Coin = std::max(0, ServerUserInfoValue->Coin - std::max(0, claim.num));
        else if (claim.itemId != 1005)
            for (ServerCommonItem& item : ServerItemInfoValue->CommonItemList)
                if (item.ItemId == claim.itemId) item.Num = std::max(0, item.Num - std::max(0, claim.num));
    }
    const int32_t pass = world.OpenActivityId(ActivityEnum::MatchPass);
    if (order->SetVip && pass != 0)
    {
        try
        {
            if (auto record = ServerActivity::GetDataById<Communication::BattlePassRef>(*this, pass))
            {
                record->Vip = false;
                ServerActivity::SetDataById(*this, pass, *record);
            }
        }
        catch (const ServerActivityDecodeError& e)
        {
            Platform::Log::Error("ServerModel: the pass record of {0} does not read ({1}); its VIP flag stays", pass,
                                 e.what());
        }
    }
    return true;
}
} // namespace Orvik::LocalServer
