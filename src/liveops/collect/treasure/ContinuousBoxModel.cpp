/*
 * Walks the player along a chain of chests whose saved Index is the ChestOrder last taken, so the
 * chest on offer is Index + 1. A free chest moves the chain when the server accepts it; a bought
 * one moves it through the panel's OnPurchaseResult or, with no purchase pending, through the
 * settled purchase event; a replayed remark moves it when the server confirms it. _pending decides
 * which of the two purchase paths handles a result. ReflushEndlessTreasure makes every move and
 * refuses to go back, and _generation cuts off answers that arrive after Clear.
 */
#include "liveops/collect/treasure/ContinuousBoxModel.h"

#include "config/datatable/rows/DREventendlesstreasure.h"
#include "frame/core/Framework.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/remark/RemarkLedger.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/UserInfoActivity.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "ui/generated/UIName.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Orvik
{
using Communication::EndlessTreasureDataRef;
using Communication::RemarkInfoRef;
using Communication::RewardRef;

namespace
{
// A missing table gives no rows, so the lists stay empty and the next Initial reads again.
std::vector<TreasureChest> TableRows()
{
    std::vector<TreasureChest> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DREventendlesstreasure>() : nullptr;
    if (table == nullptr)
    {
        Platform::Log::Error("Eventendlesstreasure table is not loaded; the treasure chain has no chests");
        return rows;
    }
    for (const DREventendlesstreasure* r : table->GetAllDataRows())
        rows.push_back({r->Id(), r->ChestOrder(), r->ChestType(), r->ChestShopId(), r->ActivityId(),
                        r->ChestContent().value_or(std::vector<SingleArrayItemInfoRef>{})});
    return rows;
}

Communication::RecordArray<RewardRef> Rewards(const std::vector<SingleArrayItemInfoRef>& cells)
{
    std::vector<std::optional<RewardRef>> list;
    for (const SingleArrayItemInfoRef& c : cells)
        list.push_back(RewardRef{c.itemId, c.num, c.second});
    return list;
}
} // namespace

// The built lists are dropped, so the new rows take effect at the next Initial.
void ContinuousBoxModel::SetRows(std::vector<TreasureChest> rows)
{
    _rows = std::move(rows);
    _eventendlesstreasures.clear();
}

int ContinuousBoxModel::GetActivityId() const
{
    return ActivityHelper::GetActivityOpenIdByType(ActivityEnum::ContinuousBox);
}

int ContinuousBoxModel::MainUIEnum() const
{
    return static_cast<int>(UIName::ContinuousBoxesPanel);
}

std::optional<int> ContinuousBoxModel::GetProgress(int rowId)
{
    const auto record = UserInfoActivity::Instance().GetDataById<EndlessTreasureDataRef>(rowId);
    return record ? std::optional<int>(record->Index) : std::nullopt;
}

void ContinuousBoxModel::Initial(const std::vector<Communication::ActivityInfoRef>*)
{
    // Built once and kept until Clear or SetRows; a second pass would append every chest again.
    // The conditional yields a temporary copy of the rows, which the range loop keeps alive until
    // it ends.
    if (_eventendlesstreasures.empty())
        for (TreasureChest& row : _rows ? *_rows : TableRows())
            _eventendlesstreasures[row.ActivityId].push_back(row);
    isNeedShowRemarkPanel = false;
    _pending.reset();
    // Subscribed at login, before any chest panel: a result the panel waits for finds the
    // purchase pending here and is left to the panel.
    SubscribeEvent(BuyShopItemEventArgs::EventId, this, &ContinuousBoxModel::OnSettledPurchase);
    InitReMarkData();
}

void ContinuousBoxModel::OnSettledPurchase(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& buy = static_cast<const BuyShopItemEventArgs&>(e);
    // A pending purchase belongs to the panel and is settled in OnPurchaseResult; handling it here
    // too would count it twice.
    if (buy.result != PayResult::Success || _pending) return;
    const int id = GetActivityId();
    const std::vector<TreasureChest>* chests = id != 0 ? Chests(id) : nullptr;
    if (chests == nullptr) return;
    const int next = CurrentIndex() + 1;
    const auto chest =
        std::find_if(chests->begin(), chests->end(), [next](const TreasureChest& c) { return c.ChestOrder == next; });
    // A free chest, type 0, cannot be the thing that was bought.
    if (chest == chests->end() || chest->ChestType == 0) return;
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest->ChestShopId);
    // The row's ChestShopId finds the shop entry, and it is that entry's shopId which the event
    // names. Any other purchase leaves the chain where it is.
    if (!product || product->shopId != buy.id) return;
    Platform::Log::Info("treasure chest {0} was taken by its settled order of product {1}", next, buy.id);
    // Nothing is granted here; the step is the chain's position alone.
    ReflushEndlessTreasure(next);
}

void ContinuousBoxModel::Clear()
{
    ActivityBase::Clear();
    _eventendlesstreasures.clear();
    remarkInfoRef.clear();
    _pending.reset();
    // Has to be reset here, because an answer from before Clear returns before it reaches its own
    // reset, and free chests would stay blocked.
    _freeOnItsWay = false;
    ++_generation;
}

// Sorts the stored list in place on each call, so callers can rely on ChestOrder. The pointer
// leads into the map and holds until the lists are cleared; an id without rows gives nullptr.
std::vector<TreasureChest>* ContinuousBoxModel::Chests(int activityId)
{
    const auto it = _eventendlesstreasures.find(activityId);
    if (it == _eventendlesstreasures.end()) return nullptr;
    std::stable_sort(it->second.begin(), it->second.end(),
                     [](const TreasureChest& a, const TreasureChest& b) { return a.ChestOrder < b.ChestOrder; });
    return &it->second;
}

// Without a record the index is 0, which makes the chest of order 1 the first on offer.
int ContinuousBoxModel::CurrentIndex() const
{
    const auto record = UserInfoActivity::Instance().GetDataById<EndlessTreasureDataRef>(GetActivityId());
    return record ? record->Index : 0;
}

// Returns the saved index with the chests to show, as copies. The list holds the chests still to
// take, but near the end it is filled up with taken ones so that three remain in view. An index of
// 0 with an empty list means no open activity or no chests.
std::pair<int, std::vector<TreasureChest>> ContinuousBoxModel::GetContinuousBoxesData()
{
    const int id = GetActivityId();
    if (id == 0) return {0, {}};
    std::vector<TreasureChest>* chests = Chests(id);
    if (chests == nullptr || chests->empty())
    {
        Platform::Log::Error("treasure chain {0} is open but has no chests", id);
        return {0, {}};
    }
    const auto record = UserInfoActivity::Instance().GetDataById<EndlessTreasureDataRef>(id);
    if (!record) return {0, *chests};
    std::vector<TreasureChest> remaining;
    for (const TreasureChest& c : *chests)
        if (c.ChestOrder > record->Index) remaining.push_back(c);
    if (remaining.size() >= 3) return {record->Index, remaining};
    // With ten chests of orders 1 to 10 and Index 8, two are left, so the list starts at position
    // 7 and shows 8, 9 and 10. A chain of three or fewer is shown whole; the size test also keeps
    // the unsigned subtraction from wrapping.
    const size_t from = chests->size() > 3 ? chests->size() - 3 : 0;
    return {record->Index,
            std::vector<TreasureChest>(chests->begin() + static_cast<std::ptrdiff_t>(from), chests->end())};
}

// Progress never falls: with 5 saved, a late 3 is logged and dropped, while 5 again just rewrites
// the same value. Callers may therefore report an old chest without harm to newer progress.
void ContinuousBoxModel::ReflushEndlessTreasure(int level)
{
    const int id = GetActivityId();
    if (id == 0) return;
    EndlessTreasureDataRef record =
        UserInfoActivity::Instance().GetDataById<EndlessTreasureDataRef>(id).value_or(EndlessTreasureDataRef{});
    if (level < record.Index)
    {
        Platform::Log::Warning("treasure chain {0}: progress {1} is behind the saved {2}; kept", id, level,
                               record.Index);
        return;
    }
    record.Index = level;
    UserInfoActivity::Instance().SetDataById<EndlessTreasureDataRef>(id, record);
}

// Pays each cell at once by the kind of its item: timed ones by second, coins and counted ones by
// num. Ids of 0 or less are logged and skipped, and the remaining cells are still paid.
void ContinuousBoxModel::GrantCells(const std::vector<SingleArrayItemInfoRef>& cells)
{
    for (const SingleArrayItemInfoRef& cell : cells)
    {
        if (Collect::IsTimedItem(cell.itemId))
        {
            Collect::AddBuff(cell.itemId, cell.second);
            // Follows each buff, so the count of lives is taken with the new buff in place.
            Collect::RecountLives();
        }
        else if (cell.itemId == 1001)
            Collect::AddCoins(cell.num);
        else if (cell.itemId > 0)
            Collect::AddItem(cell.itemId, cell.num);
        else
            Platform::Log::Error("treasure cell with item {0} skipped", cell.itemId);
    }
}

// Grants the goods of the shop entry, not the chest's own ChestContent. False means that no entry
// was found and nothing was paid.
bool ContinuousBoxModel::RefreshModel(int shopId)
{
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(shopId);
    if (!product)
    {
        Platform::Log::Error("treasure chain: shop id {0} has no shop entry; nothing granted", shopId);
        return false;
    }
    GrantCells(product->claimItems);
    return true;
}

void ContinuousBoxModel::RefreshFreeModel(const TreasureChest& chest)
{
    GrantCells(chest.ChestContent);
}

Communication::EndlessTreasureRequestBean ContinuousBoxModel::ChestRequest(const TreasureChest& chest,
                                                                           bool withContent) const
{
    Communication::EndlessTreasureRequestBean request;
    request.Index = chest.ChestOrder;
    // A bought chest's goods came with its purchase: the server is not asked to pay them again.
    if (withContent) request.Rewards = Rewards(chest.ChestContent);
    request.Cycle = 0;
    request.ActivityId = GetActivityId();
    return request;
}

// Returns false, without sending or calling taken, unless the chest is free, is the next in the
// chain and no purchase or free request is open. True means just that the request went out; the
// outcome comes through taken.
bool ContinuousBoxModel::TakeFreeChest(const TreasureChest& chest, std::function<void(bool)> taken)
{
    if (chest.ChestType != 0 || chest.ChestOrder != CurrentIndex() + 1 || _pending || _freeOnItsWay) return false;
    _freeOnItsWay = true;
    const int generation = _generation;
    Collect::SendEndlessTreasure(
        ChestRequest(chest, true),
        [this, chest, generation, taken](bool ok)
        {
            // After Clear the callback ends here, so taken is not called either.
            if (generation != _generation) return;
            _freeOnItsWay = false;
            // What the server refused is neither shown as taken nor granted.
            if (ok && chest.ChestOrder == CurrentIndex() + 1)
            {
                // The order was compared with the index once more, since a purchase or a remark
                // may have moved the chain during the wait. The index moves before the goods are
                // paid, so a repeat of this chest would fail that test.
                ReflushEndlessTreasure(chest.ChestOrder);
                RefreshFreeModel(chest);
            }
            else if (ok)
            {
                Platform::Log::Warning("treasure chest {0} was taken meanwhile; nothing granted", chest.ChestOrder);
                ok = false;
            }
            // Receives false both for a refusal and for a chest that was taken meanwhile.
            if (taken) taken(ok);
        });
    return true;
}

// Must come before the purchase result, which is ignored when nothing is pending. A copy of the
// chest is kept, and a second purchase cannot begin until the first is resolved.
bool ContinuousBoxModel::BeginPurchase(const TreasureChest& chest)
{
    if (chest.ChestType == 0 || chest.ChestOrder != CurrentIndex() + 1 || _pending) return false;
    _pending = chest;
    return true;
}

bool ContinuousBoxModel::OnPurchaseResult(int32_t productKey, int code)
{
    if (!_pending) return false;
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(_pending->ChestShopId);
    if (!product || product->shopId != productKey)
    {
        Platform::Log::Warning("purchase result for product {0} is not the chest's; ignored", productKey);
        // The pending chest stays, so its own result can still arrive.
        return false;
    }
    // Copied out before the reset, which destroys the stored chest.
    const TreasureChest chest = *_pending;
    _pending.reset();
    // The pending chest is already released at this point, so a failed or cancelled purchase can
    // be started again.
    if (code != 0) return false;
    if (chest.ChestOrder != CurrentIndex() + 1)
    {
        // Already delivered (for instance by a remark replay); the goods are not paid twice.
        Platform::Log::Warning("treasure chest {0} was taken meanwhile; the result pays nothing", chest.ChestOrder);
        return false;
    }
    // The purchase itself delivered the shop item's goods; the chest only moves the chain.
    Collect::SendEndlessTreasure(ChestRequest(chest, false));
    // Moves at once, without waiting for the server's answer, because the goods are already paid
    // for.
    ReflushEndlessTreasure(chest.ChestOrder);
    return true;
}

// Describes the purchase of a chest as JSON text, with the cycle and id of the activity open now.
// If the shop entry is unknown, the row's ChestShopId stands in for the product's id.
std::string ContinuousBoxModel::RemarkJson(const TreasureChest& chest, int64_t reqTimeMs) const
{
    const int id = GetActivityId();
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest.ChestShopId);
    // The ordered type writes the fields in the order they are set below; the plain json type
    // would sort them by name.
    nlohmann::ordered_json j;
    j["reqTime"] = reqTimeMs;
    j["index"] = chest.ChestOrder;
    j["scene"] = RemarkScene;
    j["shopId"] = product ? product->shopId : chest.ChestShopId;
    j["cycle"] = ActivityHelper::GetCycleById(id);
    j["activityId"] = id;
    return j.dump();
}

void ContinuousBoxModel::InitReMarkData()
{
    if (!UserInfoModel::HasInstance()) return;
    const auto& remarks = UserInfoModel::Instance().RemarkInfoRefs;
    if (!remarks || remarks->empty()) return;
    remarkInfoRef.clear();
    const int id = GetActivityId();
    const int cycle = ActivityHelper::GetCycleById(id);
    // Loaded once, and MarkDelivered updates the same list, so a remark that the login answer
    // lists twice is skipped the second time.
    std::vector<RemarkLedger::Key> delivered = RemarkLedger::Load();
    for (const std::optional<RemarkInfoRef>& r : *remarks)
    {
        // Remarks of other scenes are passed over without being marked.
        if (!r || r->Scene != RemarkScene) continue;
        const RemarkLedger::Key key = RemarkLedger::KeyOf(*r);
        if (RemarkLedger::IsDelivered(delivered, key))
        {
            Platform::Log::Info("purchase remark {0} of shop {1} was delivered before; skipped", r->ReqTime, r->ShopId);
            continue;
        }
        const std::optional<CollectShopProduct> product = Collect::ShopProduct(r->ShopId);
        if (!product)
        {
            Platform::Log::Error("purchase remark names shop {0}, which has no entry; dropped", r->ShopId);
            continue;
        }
        // Marked first: a remark is never paid twice, even if the run stops right here.
        RemarkLedger::MarkDelivered(delivered, key);
        Communication::EndlessTreasureRequestBean request;
        request.Index = r->Index;
        request.Rewards = Rewards(product->claimItems);
        request.Cycle = r->Cycle;
        request.ActivityId = id;
        // An older remark still pays its goods, but its index belongs to another run of the chain
        // and must not move this one.
        const bool current = r->ActivityId == id && r->Cycle == cycle;
        const int generation = _generation;
        // Shown and granted on the server's answer: a remark it refuses (paid before) shows nothing.
        Collect::SendEndlessTreasure(request,
                                     [this, generation, remark = *r, claims = product->claimItems, current](bool ok)
                                     {
                                         if (generation != _generation) return;
                                         if (!ok)
                                         {
                                             Platform::Log::Error("purchase remark {0} of shop {1} was refused; "
                                                                  "nothing granted",
                                                                  remark.ReqTime, remark.ShopId);
                                             return;
                                         }
                                         // The list holds the remarks the server accepted, in the
                                         // order of their answers.
                                         remarkInfoRef.push_back(remark);
                                         GrantCells(claims);
                                         // If the chain is already further on, the larger saved
                                         // index is kept.
                                         if (current) ReflushEndlessTreasure(remark.Index);
                                     });
    }
    // Raised without waiting for the answers; remarkInfoRef fills as each accepted one arrives.
    isNeedShowRemarkPanel = true;
}
} // namespace Orvik
