/*
 * Keeps the player's counted items and timed items in two lists, filled from the player-info event
 * and emptied by Clear. Operations on timed items first run RefreshBuffList, which drops finished
 * windows and trims the running one, so that AddBuff can lengthen a window by exactly the time
 * left. Temporary buffs wait in a list of their own, which GetItemById does not search, until
 * ClearTemp feeds them through AddBuff. The track methods only report to analytics and change no
 * item. LocalUserInfoModel, at the end, is a separate store of prop counts.
 */
#include "player/ItemModel.h"

#include "config/Constant.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/NameStyleModel.h"
#include "player/PlayerEvents.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"

#include <algorithm>
#include <set>
#include <string>

namespace Orvik
{
namespace
{
constexpr Platform::LogColor Yellow{255, 255, 0, 255};
constexpr Platform::LogColor Red{255, 0, 0, 255};

// Looks at the text, not the size: 3, 30 and 3004 all give '3'. A negative id gives '-' and so
// belongs to no class.
char FirstDigit(int32_t id)
{
    return std::to_string(id).front();
}

// Items whose windows the refresh leaves alone: the lives-cap raise and the name styles.
bool IsKeptAsIs(int32_t id)
{
    return id == UserInfoModel::LivesCapRaiseItem || NameStyleModel::GetIsNameStyleType(id);
}

// Copies the windows out of the record; a null list gives none and null entries are skipped.
std::vector<Communication::BuffDataRef> Windows(const Communication::RecordArray<Communication::BuffDataRef>& list)
{
    std::vector<Communication::BuffDataRef> windows;
    if (!list) return windows;
    for (const auto& window : *list)
        if (window) windows.push_back(*window);
    return windows;
}

// Builds an object from id text to count, such as {"3004": 7}. If an id occurs twice, the later
// count stands.
nlohmann::json TotalsOf(const Communication::RecordArray<Communication::PropRef>& list)
{
    nlohmann::json totals = nlohmann::json::object();
    if (!list) return totals;
    for (const auto& prop : *list)
        if (prop) totals[std::to_string(prop->ItemId)] = prop->Num;
    return totals;
}
} // namespace

bool ItemModel::IsWalletId(int32_t id)
{
    return FirstDigit(id) == '1';
}

bool ItemModel::IsTimedId(int32_t id)
{
    return FirstDigit(id) == '2';
}

bool ItemModel::IsCountedId(int32_t id)
{
    return FirstDigit(id) == '3';
}

void ItemModel::Initial()
{
    if (auto* events = Framework::HasEvent())
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &ItemModel::OnLoginGetItemInfo);
}

void ItemModel::Clear()
{
    // Takes back the subscription made in Initial, so it has to name the same event id, object and
    // method.
    if (auto* events = Framework::HasEvent())
        events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &ItemModel::OnLoginGetItemInfo);
    _buffItemList.clear();
    _commonItemList.clear();
    tempList.clear();
}

void ItemModel::OnLoginGetItemInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The downcast relies on Initial subscribing this handler to
    // MsgGetPlayerInfoEventArgs::EventId alone.
    TakeItemInfo(static_cast<const MsgGetPlayerInfoEventArgs&>(e));
}

void ItemModel::TakeItemInfo(const MsgGetPlayerInfoEventArgs& info)
{
    if (info.Props)
        for (const auto& prop : *info.Props)
            if (prop) _commonItemList.push_back(SingleItem{prop->ItemId, prop->Num});
    if (info.Buff)
    {
        for (const auto& buff : *info.Buff)
            if (buff) _buffItemList.push_back(BuffItem{buff->Id, Windows(buff->BuffData)});
        // Trims without a request to the server. The icon items below are appended after this
        // pass, so their windows stay as received until the next refresh.
        RefreshBuffList(false);
    }
    if (info.IconItems)
        for (const auto& icon : *info.IconItems)
            if (icon) _buffItemList.push_back(BuffItem{icon->Id, Windows(icon->BuffData)});
}

// Returns the window running now, by value, or none. The call has side effects: it can erase
// entries from _buffItemList and send a request, so it must not be made while iterating that list.
std::optional<Communication::BuffDataRef> ItemModel::GetItemById(int32_t id)
{
    RefreshBuffList(true);
    const int64_t now = WallClock::UnixMillisecondsNow();
    for (const BuffItem& item : _buffItemList)
    {
        if (item.BuffId != id) continue;
        // The time check matters most for the items the refresh skips, whose finished windows are
        // still in the list.
        for (const auto& window : item.ExpireTime)
            if (window.BeginTime <= now && now <= window.EndTime) return window;
        return std::nullopt;
    }
    return std::nullopt;
}

// Drops windows that have ended and moves the start of a running one to now; a window still ahead
// is left alone. An item without windows is erased. With isSend, the ids that lost a window are
// reported in one request, even where the item has later windows left.
void ItemModel::RefreshBuffList(bool isSend)
{
    const int64_t now = WallClock::UnixMillisecondsNow();
    std::set<int32_t> expired;
    // Both loops run from the back, so an erase shifts only elements already visited.
    for (size_t i = _buffItemList.size(); i-- > 0;)
    {
        BuffItem& item = _buffItemList[i];
        if (IsKeptAsIs(item.BuffId)) continue;
        auto& windows = item.ExpireTime;
        for (size_t w = windows.size(); w-- > 0;)
        {
            if (windows[w].EndTime <= now)
            {
                windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(w));
                // A set, so an item that loses several windows is named once in the request.
                expired.insert(item.BuffId);
            }
            else if (windows[w].BeginTime <= now)
                windows[w].BeginTime = now; // the used part is cut off
        }
        if (windows.empty()) _buffItemList.erase(_buffItemList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!isSend || expired.empty()) return;
    if (Framework::HasCommunication() == nullptr) return;
    Communication::RefreshBuffRequestBean request;
    request.Id = std::vector<int32_t>(expired.begin(), expired.end());
    Communication::ProtocolFacade::RefreshBuff(
        request,
        [](const Communication::RefreshBuffResponseBean&)
        { Platform::Log::Info(Yellow, "RefreshBuff is Success dev"); },
        [](int) { Platform::Log::Info(Red, "RefreshBuff is Fail dev"); });
}

// Adds time to a timed or name-style item; other ids are ignored. Without a window the time runs
// from now for the given seconds; with one, seconds is not used. Example: at 1000 an item has
// [1000, 5000] and gets 3 seconds. The new window [1000, 4000] takes in the 4000 ms left and
// becomes [1000, 8000].
void ItemModel::AddBuff(int32_t id, int64_t seconds, bool, std::optional<Communication::BuffDataRef> window)
{
    if (!IsTimedId(id) && !NameStyleModel::GetIsNameStyleType(id)) return;
    // Has to come before the search below, because it may erase entries and so invalidate an
    // iterator into the list.
    RefreshBuffList(false);
    const int64_t now = WallClock::UnixMillisecondsNow();
    Communication::BuffDataRef added = window.value_or(Communication::BuffDataRef{now, now + seconds * 1000});
    auto found = std::find_if(_buffItemList.rbegin(), _buffItemList.rend(),
                              [id](const BuffItem& item) { return item.BuffId == id; });
    if (found == _buffItemList.rend())
        _buffItemList.push_back(BuffItem{id, {added}});
    else
    {
        std::vector<Communication::BuffDataRef> rest;
        size_t index = 0;
        const auto& windows = found->ExpireTime;
        for (; index < windows.size(); ++index)
        {
            const auto& next = windows[index];
            // Only what is left of a window joins the new one: time already run out (kept
            // by items the refresh leaves alone) adds nothing.
            if (next.EndTime <= now) continue;
            // A window that starts after the grown end stays separate. With an end of 8000, one
            // from 9000 is kept as it is, while [7000, 10000] is absorbed and moves the end to
            // 11000. The end grows as the loop goes, so a later window can come within reach.
            if (next.BeginTime > added.EndTime) break;
            added.EndTime += next.EndTime - std::max(next.BeginTime, now);
        }
        rest.push_back(added);
        // Windows the loop did not reach follow the merged one, which keeps them in order. They
        // are copied before ExpireTime is replaced, since windows refers to that same vector.
        rest.insert(rest.end(), windows.begin() + static_cast<std::ptrdiff_t>(index), windows.end());
        found->ExpireTime = std::move(rest);
    }
    if (id == EnergyConstant::BUFF_ID) UserInfoModel::Instance().SendChangeEnergy(-1);
}

// Parks a window from now for the given seconds, 1.5 giving 1500 ms. Repeated calls for an id
// store overlapping windows side by side; they are added up only in ClearTemp. Name-style ids are
// not taken here, unlike in AddBuff.
void ItemModel::AddTempBuff(int32_t id, float seconds)
{
    if (!IsTimedId(id)) return;
    RefreshBuffList(false);
    const int64_t now = WallClock::UnixMillisecondsNow();
    const Communication::BuffDataRef window{now, now + static_cast<int64_t>(seconds * 1000.0f)};
    for (BuffItem& item : tempList)
        if (item.BuffId == id)
        {
            item.ExpireTime.push_back(window);
            return;
        }
    tempList.push_back(BuffItem{id, {window}});
}

// Turns parked windows into held time, counting only what is left of them. Two windows [100000,
// 110000] for an item not yet held, cleared at 102000, give an end of 118000: the second call adds
// the 8000 ms that remain of the first.
void ItemModel::ClearTemp()
{
    RefreshBuffList(false);
    const std::vector<BuffItem> parked = std::move(tempList);
    tempList.clear();
    for (const BuffItem& item : parked)
        for (const auto& window : item.ExpireTime)
            AddBuff(item.BuffId, 0, false, window);
}

void ItemModel::RemoveBuffById(int32_t id)
{
    auto it = std::find_if(_buffItemList.begin(), _buffItemList.end(),
                           [id](const BuffItem& item) { return item.BuffId == id; });
    if (it != _buffItemList.end()) _buffItemList.erase(it);
}

std::vector<int32_t> ItemModel::GetNameStyleList()
{
    RefreshBuffList(false);
    std::vector<int32_t> ids;
    // Ids are collected first because GetItemById refreshes and may erase from _buffItemList,
    // which would break a loop over it. List order is kept, and getDrNamestyleByType depends on it
    // to pick the first match.
    std::vector<int32_t> held;
    for (const BuffItem& item : _buffItemList)
        if (NameStyleModel::GetIsNameStyleType(item.BuffId)) held.push_back(item.BuffId);
    for (int32_t id : held)
        if (GetItemById(id)) ids.push_back(id);
    return ids;
}

void ItemModel::AddItemById(int32_t id, int32_t count, bool)
{
    if (!IsCountedId(id)) return;
    for (SingleItem& item : _commonItemList)
        if (item.ItemId == id)
        {
            item.ItemNum += count;
            return;
        }
    _commonItemList.push_back(SingleItem{id, count});
    auto& action = UserInfoModel::Instance().UserAction;
    if (!action || !action->TotalGainItem) return;
    auto& totals = *action->TotalGainItem;
    for (auto& entry : totals)
        if (entry && entry->ItemId == id)
        {
            entry->Num += count;
            return;
        }
    totals.push_back(Communication::PropRef{id, count});
}

void ItemModel::RemoveCommonItem(int32_t itemId, int32_t num)
{
    for (size_t i = 0; i < _commonItemList.size(); ++i)
    {
        SingleItem& item = _commonItemList[i];
        if (item.ItemId != itemId) continue;
        // Taking the whole count or more removes the entry: with 3 held, removing 3 or 5 both
        // erase it, so no zero or negative count is left by this path.
        if (item.ItemNum - num < 1)
        {
            item.ItemNum = 0;
            _commonItemList.erase(_commonItemList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        item.ItemNum -= num;
    }
}

// The pointer goes into _commonItemList; adding or removing an item can invalidate it, so use it
// at once and do not store it.
const SingleItem* ItemModel::GetItemDataByID(int32_t id) const
{
    for (const SingleItem& item : _commonItemList)
        if (item.ItemId == id) return &item;
    return nullptr;
}

int32_t ItemModel::GetItemNumByID(int32_t id) const
{
    const SingleItem* item = GetItemDataByID(id);
    return item != nullptr ? item->ItemNum : 0;
}

void ItemModel::GetItemTrack(int32_t id, int32_t scene, int32_t source, int32_t count, int32_t limit)
{
    if (IsWalletId(id)) return;
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_item_type"] = std::to_string(id);
        properties["g_get_scene"] = scene;
        properties["g_get_source"] = source;
        // A limit other than -1 is reported as 2; otherwise a timed item gives 1 and other items
        // give 0.
        properties["g_item_limit"] = limit != -1 ? 2 : (IsTimedId(id) ? 1 : 0);
        properties["g_get_count"] = count;
        const auto& action = UserInfoModel::Instance().UserAction;
        properties["g_get_count_total"] = action ? TotalsOf(action->TotalGainItem) : nlohmann::json(nullptr);
        Analytics::Track("g_item_get", properties);
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("Track {0}", exception.what());
    }
}

void ItemModel::UseItemTrack(int32_t id, int32_t useType, int32_t limit, const std::vector<int32_t>& fuuuList)
{
    if (IsWalletId(id)) return;
    try
    {
        const PlayerSeams& seams = GetPlayerSeams();
        const int32_t levelId = SEAM(seams, currentLevelId).Or(0);
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_item_type"] = std::to_string(id);
        properties["g_item_limit"] = limit != -1 ? 2 : (IsTimedId(id) ? 1 : 0);
        properties["g_limit_ues_type"] = 0;
        properties["g_use_type"] = useType;
        properties["g_level_version"] = SEAM(seams, currentLevelHistoryId).Or(0);
        properties["g_level_id"] = std::to_string(levelId);
        properties["g_level_difficulty"] = SEAM(seams, currentLevelDifficulty).Or(0);
        const std::string enterCount = Analytics::Get(std::to_string(levelId));
        // Text that is not a number makes stoi throw; the catch below then logs it and the event
        // is not sent.
        properties["g_enter_count"] = enterCount.empty() ? 0 : std::stoi(enterCount);
        // The range leaves out 3009.
        const bool boardProp = (id >= 3004 && id <= 3008) || id == 3010;
        // Read by position: either of the first two entries being 1 adds the g_fuuu fields, and
        // then six entries are needed. A shorter list makes at() throw, which drops the whole
        // event with a warning. An empty list simply sends the event without these fields.
        if (boardProp && !fuuuList.empty() && (fuuuList.at(0) == 1 || fuuuList.at(1) == 1))
        {
            properties["g_fuuu_item"] = fuuuList.at(0);
            properties["g_fuuu_step"] = fuuuList.at(2);
            properties["g_fuuu_state"] = fuuuList.at(3);
            properties["g_fuuu_target_1"] = fuuuList.at(4);
            if (fuuuList.at(5) != -1) properties["g_fuuu_target_2"] = fuuuList.at(5);
        }
        Analytics::Track("g_item_use", properties);
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("Track {0}", exception.what());
    }
}

// Sends the same event name with the g_fuuu fields alone. Here the list starts at the state, so it
// needs three entries, the last being -1 when there is no second target.
void ItemModel::UseItemTrack(bool isTriggerFuuu, int32_t numStep, const std::vector<int32_t>& list)
{
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_fuuu_item"] = isTriggerFuuu;
        properties["g_fuuu_step"] = numStep;
        properties["g_fuuu_state"] = list.at(0);
        properties["g_fuuu_target_1"] = list.at(1);
        if (list.at(2) != -1) properties["g_fuuu_target_2"] = list.at(2);
        Analytics::Track("g_item_use", properties);
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("Track {0}", exception.what());
    }
}

int32_t LocalUserInfoModel::GetPropsItemNum(int32_t id) const
{
    for (const auto& prop : Props)
        if (prop.ItemId == id) return prop.Num;
    return 0;
}

// With 5 stored and 2 passed in, isUse leaves 2 and otherwise the entry becomes 7. An id not
// stored yet is added with data.Num in both cases.
void LocalUserInfoModel::SetPropInfo(const Communication::PropRef& data, bool isUse)
{
    if (Props.empty())
    {
        Props = {data};
        return;
    }
    bool matched = false;
    for (auto& prop : Props)
        if (prop.ItemId == data.ItemId)
        {
            prop.Num = isUse ? data.Num : prop.Num + data.Num;
            matched = true;
        }
    if (!matched) Props.push_back(data);
}
} // namespace Orvik
