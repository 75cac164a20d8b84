// The in-level props of LevelHelper: uses, coin purchases and the give-back of boosters
// the board could not place. In the game mode every change waits for the server's answer.

#include "level/LevelEvents.h"
#include "level/LevelHelper.h"
#include "level/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

namespace
{
// The one answer code of a purchase for which failedAction receives true; other codes give it
// false.
constexpr int OutOfCoinsCode = 20112;
}

// Sends the items to the server and changes the player's stock only when it agrees. Each outcome
// that reaches a living helper fires one UseItemEventArgs carrying the request id, so the board
// can match the answer to its prop use.
void LevelHelper::UsePropItemToService(const std::vector<int>& items, std::function<void()> successAction,
                                       std::function<void()> failedAction)
{
    Communication::UseItemsRequestBean request;
    request.Items = items;
    request.Time = Now();
    request.LevelId = RequestLevelId();
    // Taken and cleared before sending, so that an id serves one use only. With UseRequestId at 7,
    // this request's event carries 7, and a following use that sets no id carries 0.
    const uint64_t requestId = UseRequestId;
    UseRequestId = 0;
    if (!m_Services.server)
    {
        FireQueued(UseItemEventArgs::Create(false, {}, requestId));
        if (failedAction) failedAction();
        return;
    }
    // The callbacks hold a bare this and may run after the helper is gone. They test this token
    // before touching a member; once it has expired, neither the caller's callbacks nor the event
    // follow.
    std::weak_ptr<char> alive = m_Alive;
    m_Services.server->UseItems(
        request,
        [this, alive, items, requestId, action = std::move(successAction)](const Communication::UseItemsResponseBean&)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Cyan, "Use Item Success -->>dev");
            // Comes before the action and the event, so both find the stock already reduced.
            UseProps(items);
            if (action) action();
            FireQueued(UseItemEventArgs::Create(true, items, requestId));
        },
        [this, alive, requestId, failed = std::move(failedAction)](int)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Red, "Use Item Failed -->>dev");
            FireQueued(UseItemEventArgs::Create(false, {}, requestId));
            if (failed) failed();
        });
}

void LevelHelper::UseProps(const std::vector<int>& props)
{
    if (!m_Services.player) return;
    // One unit per entry, so an id listed twice, such as {3004, 3004}, removes two.
    for (int id : props)
    {
        m_Services.player->RemoveCommonItem(id, 1);
        m_Services.player->UseItemTrack(id, 1, -1);
    }
}

void LevelHelper::BuyPropItemToService(int itemId, int goodId, int num, std::function<void()> successAction,
                                       std::function<void(bool)> failedAction)
{
    // Outside the game mode there is no request and no coin is charged.
    if (!IsGame())
    {
        BuyPropItemForMatch(itemId, goodId, num, std::move(successAction), std::move(failedAction));
        return;
    }
    Communication::BuyRequestBean request;
    request.Num = num;
    request.Time = Now();
    request.Type = 0;
    request.GoodsId = goodId;
    // Shared by the missing-server case and the server's refusal. It uses this without a check of
    // its own, so the asynchronous caller must test the alive token first. Code 20112 calls
    // failedAction(true); the -1 used for a missing server calls failedAction(false).
    auto failed = [this, goodId, failedAction](int code)
    {
        if (failedAction) failedAction(code == OutOfCoinsCode);
        Platform::Log::Info(Red, "{0}buy failed -->>dev", goodId);
        FireQueued(BuyPropItemEventArgs::Create(false));
    };
    if (!m_Services.server)
    {
        failed(-1);
        return;
    }
    std::weak_ptr<char> alive = m_Alive;
    m_Services.server->Buy(
        request,
        [this, alive, itemId, goodId, action = std::move(successAction)](const Communication::BuyResponseBean&)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Cyan, "{0}buy success -->>dev", goodId);
            // The amount comes from the goods table, not from num. A row whose Item has a single
            // entry (3004, 3) gives 3; a row with several entries gives 1.
            int units = 0;
            if (SEAM(m_Services, tables).Ready())
                for (const LevelGoodsRow& row : m_Services.tables->Goods())
                    if (row.Id == goodId)
                    {
                        units = row.Item.size() == 1 ? row.Item.front().second : 1;
                        break;
                    }
            // This is the step that pays and adds the item, despite its name. It precedes the
            // action so that the caller's code sees the new balance.
            CostCoinTrack(itemId, units, CalBuyPropCost(itemId, goodId));
            if (m_Services.screens) m_Services.screens->PlayUISound(9);
            // The buy panel announces the bought booster once it has closed; announcing it here
            // too would arm it twice.
            if (action) action();
            FireQueued(BuyPropItemEventArgs::Create(true));
        },
        [alive, failed](int code)
        {
            if (!alive.expired()) failed(code);
        });
}

// Gives the prop with no server and no price, so it cannot fail: the good id and the failure
// callback are ignored, and success is reported even when there is no player.
void LevelHelper::BuyPropItemForMatch(int itemId, int, int num, std::function<void()> successAction,
                                      std::function<void(bool)>)
{
    if (m_Services.player) m_Services.player->SetPropInfo(itemId, num, false);
    if (successAction) successAction();
    FireQueued(BuyPropItemEventArgs::Create(true));
}

// Books a purchase as well as tracking it: takes cost from the coins, then adds num of the item.
// For a hammer at 900 the coins change by -900 and the coin track names 3004; for AddMoves the
// track gets 2 in place of 3008.
void LevelHelper::CostCoinTrack(int itemId, int num, int cost)
{
    if (m_Services.analytics)
    {
        // A throwing tracker must not stop the booking below, which would leave a purchase the
        // server accepted unpaid and undelivered on this side.
        try
        {
            m_Services.analytics->TrackGameEventPerDay("custom_money_change", "coin_use_item", "1");
        }
        catch (const std::exception& error)
        {
            Platform::Log::Warning("Track {0}", error.what());
        }
    }
    ILevelPlayer* player = m_Services.player;
    if (!player) return;
    player->AddResById(ItemId::Coin, -cost);
    player->UseCoinTrack(ItemId::Coin, itemId == ItemId::AddMoves ? 2 : itemId, cost);
    player->AddItemById(itemId, num);
    player->GetItemTrack(itemId, 2, 1, num, -1);
}

void LevelHelper::ReBackItem(const std::vector<ExploderType>& kinds)
{
    std::vector<int> ids;
    // Kinds without an item id are logged by the conversion and left out, so ids can be shorter
    // than kinds. Repeated kinds stay repeated, one unit each.
    for (ExploderType kind : kinds)
        if (auto id = ChangeExploderTypeToId(kind)) ids.push_back(*id);
    if (IsGame())
        SendNotUseItemToService(ids, nullptr);
    else
        ReBackItemToLocalService(ids);
}

// The stock grows only after the server's yes. A refusal or a missing server leaves it unchanged
// and is told through the event alone, as there is no failure callback; ReBackItem passes no
// action either.
void LevelHelper::SendNotUseItemToService(const std::vector<int>& items, std::function<void()> successAction)
{
    Communication::RebackItemsRequestBean request;
    request.Items = items;
    request.LevelId = RequestLevelId();
    if (!m_Services.server)
    {
        FireQueued(ReturnNotUsePropEventArgs::Create(request.LevelId, false, items));
        return;
    }
    std::weak_ptr<char> alive = m_Alive;
    // The level id is copied into both callbacks, so the event names the level the request was
    // made for even if the helper has moved on when the answer arrives.
    m_Services.server->RebackItems(
        request,
        [this, alive, items, levelId = request.LevelId,
         action = std::move(successAction)](const Communication::RebackItemsResponseBean&)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Cyan, "ReBackItem Item Success -->>dev");
            ReBackItemToItemModel(items);
            if (action) action();
            FireQueued(ReturnNotUsePropEventArgs::Create(levelId, true, items));
        },
        [this, alive, items, levelId = request.LevelId](int)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Red, "ReBackItem Item Failed -->>dev");
            FireQueued(ReturnNotUsePropEventArgs::Create(levelId, false, items));
        });
}

void LevelHelper::ReBackItemToItemModel(const std::vector<int>& ids)
{
    if (!m_Services.player) return;
    for (int id : ids)
    {
        m_Services.player->AddItemById(id, 1);
        m_Services.player->GetItemTrack(id, 2, 5, 3, -1);
    }
}

void LevelHelper::ReBackItemToLocalService(const std::vector<int>& ids)
{
    if (!m_Services.player) return;
    for (int id : ids)
        m_Services.player->SetPropInfo(id, 1, false);
}

// True means unlocked. The GM switch and any mode other than the game mode unlock every index,
// even one outside the table.
bool LevelHelper::GetItemLockStateByIndex(int index)
{
    if (GMUnlockProps) return true;
    const std::vector<LevelLimit> rows = ParseLevelLimit();
    if (!IsGame()) return true;
    if (index < 0 || index >= static_cast<int>(rows.size()))
    {
        // A position outside the table is a caller's mistake: keep the prop locked.
        Platform::Log::Error("level helper: unlock row {0} outside the table of {1} rows; locked", index, rows.size());
        return false;
    }
    // Without a player the top level counts as 0. For a row with Level 12, a top level of 11 keeps
    // the prop locked and 12 unlocks it.
    const int top = m_Services.player ? m_Services.player->TopLevel() : 0;
    return top >= rows[static_cast<size_t>(index)].Level;
}

} // namespace Orvik::Level
