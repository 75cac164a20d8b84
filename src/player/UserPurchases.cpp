// The purchase side of the user info model: orders, payments through the account SDK,
// grants of the goods, pending rewards for the town's reward animation, gift rewards.

#include "config/Constant.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
constexpr Platform::LogColor Red{255, 0, 0, 255};
constexpr int32_t UINamePayFailed = 73;
constexpr int32_t UINamePurchaseFailed = 74;
constexpr int32_t LivesCapRaise = UserInfoModel::LivesCapRaiseItem;
// The game server's answers to an order it will not grant: a receipt it does not take, a
// product it does not sell.
constexpr int32_t ServerRefusedOrder = 110;
constexpr int32_t ServerUnsoldProduct = 111;

// Without an event component the event is dropped and its arguments are never built, so the
// purchase code can fire at any time without checking first.
template <class Event, class... Args> void Fire(const void* sender, Args&&... args)
{
    if (auto* events = Framework::HasEvent()) events->Fire(sender, Event::Create(std::forward<Args>(args)...));
}

// Gives nothing both when the shop list lacks the product and when no lookup is bound, so callers
// handle the two cases alike.
std::optional<ShopConstantsHelp::ShopConstantData> FindProduct(int32_t shopId)
{
    const PlayerSeams& seams = GetPlayerSeams();
    return SEAM(seams, findShopProduct).Or(std::nullopt, shopId);
}

// Ids 2000 to 2999, both ends included, are granted as a duration from the item's second field;
// other goods are granted by their num.
bool IsTimedBuff(int32_t id)
{
    return id >= 2000 && id <= 2999;
}

// Seconds of a 2006 grant: up to the end of the running battle pass; without one the
// configured duration (a grant never becomes an empty or negative window).
int64_t LivesCapRaiseSeconds(int32_t configured)
{
    const PlayerSeams& seams = GetPlayerSeams();
    const std::optional<int64_t> end = SEAM(seams, battlePassEndMs).Or(std::nullopt);
    if (!end) return configured;
    // Whole seconds, rounded down: an end 90,500 ms ahead gives 90, while one 500 ms ahead gives 0
    // and falls back to the configured duration, as does an end already past.
    const int64_t seconds = (*end - WallClock::UnixMillisecondsNow()) / 1000;
    return seconds > 0 ? seconds : configured;
}

void TrackShop(const char* action, bool inGame, const std::optional<ShopConstantsHelp::ShopConstantData>& product,
               std::optional<int32_t> coin)
{
    // Tracking must not disturb a purchase: a missing product is thrown here just to reach the
    // catch below, which logs a warning and lets the caller go on.
    try
    {
        if (!product) throw std::runtime_error("g_shop without a shop product");
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["action"] = action;
        properties["scene"] = inGame ? 2 : 1;
        properties["type"] = product->type;
        properties["name"] = product->name;
        properties["id"] = product->shopId;
        properties["price"] = product->price;
        // Callers pass the coin balance with a successful purchase only; for a failed one the
        // property is left out rather than sent as zero.
        if (coin) properties["Coin"] = *coin;
        Analytics::Track("g_shop", properties);
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("Track {0}", exception.what());
    }
}

bool IsTestEnvironment()
{
    const PlayerSeams& seams = GetPlayerSeams();
    const std::string env = SEAM(seams, environment).OrElse([&] { return std::string(); });
    // Payments are simulated only in a developer run, never because of an editable setting alone.
    return SEAM(seams, isDeveloperMode).Or(false) && (env == "test" || env == "dev" || env == "qa");
}
} // namespace

// Starts at most one order per shop product at a time. False means that no order was begun because
// the product is not sold here or the network is unreachable. True means the request was taken up
// or one is already running, not that it was paid; the outcome arrives later through EndBuy or the
// failure panel.
bool UserInfoModel::SendBuyRequestById(int32_t id, int32_t shopId, const std::string& googlePlayId,
                                       const std::string& appStoreId, bool isAddTemp, std::optional<std::string> json)
{
    PlayerSeams& seams = GetPlayerSeams();
    if (_buying.count(shopId) != 0)
    {
        Platform::Log::Info("Product {0} is being bought already; no other order is made", shopId);
        return true;
    }
    if (!SEAM(seams, sellsHere).Or(true))
    {
        // Its price already says it is not sold here: a tap starts no order to fail.
        Platform::Log::Info("Product {0} is not sold here; no order is made", shopId);
        return false;
    }
    // An unbound reachability check counts as reachable, so a build without one can still try to
    // buy.
    if (SEAM(seams, isNetworkReachable).Ready() && !seams.isNetworkReachable())
    {
        SEAM(seams, openPanel)(UINamePurchaseFailed, std::vector<std::string>{});
        return false;
    }
    // Marks the product as being bought before either route below starts, so that a second tap
    // meets the check at the top. EndBuy or the failed handler removes the mark; a new exit path
    // that forgets this would block the product for the rest of the run.
    _buying.insert(shopId);
    if (SEAM(seams, isOnlineMode).Or(true))
    {
        SendOrderRequest(id, shopId, googlePlayId, appStoreId, isAddTemp, std::move(json));
        return true;
    }
    // This failure comes before an order form exists, so there is only the buying mark to remove
    // and the player to tell.
    auto failed = [this, shopId, &seams]
    {
        _buying.erase(shopId);
        SEAM(seams, openPanel)(UINamePayFailed, std::vector<std::string>{"Shop.Board_7", "Shop.Board_8"});
    };
    if (!SEAM(seams, syncStart).Ready())
    {
        failed();
        return true;
    }
    // The sync may answer after this call has returned, so the order's arguments are captured by
    // value; the order is sent only once the sync succeeds.
    seams.syncStart([this, id, shopId, googlePlayId, appStoreId, isAddTemp, json]
                    { SendOrderRequest(id, shopId, googlePlayId, appStoreId, isAddTemp, json); },
                    failed);
    return true;
}

// Two routes lead from here. In a test environment the GM command stands for the payment and
// GrantOrder follows directly; otherwise the store is asked and BuyCallBack takes its result. Both
// enter an order form and record the order on the device before anything is granted.
void UserInfoModel::SendOrderRequest(int32_t id, int32_t shopId, const std::string& googlePlayId,
                                     const std::string& appStoreId, bool isAddTemp, std::optional<std::string> json)
{
    PlayerSeams& seams = GetPlayerSeams();
    if (IsTestEnvironment())
    {
        auto success = [this, shopId, isAddTemp]
        {
            // Milliseconds times 1000 plus a serial from 0 to 999 keeps orders of the same
            // millisecond apart: at 5000 ms with the serial raised to 7 the id is 5000007.
            const std::string orderId =
                fmt::format("{0}", WallClock::UnixMillisecondsNow() * 1000 + (++_orderSerial % 1000));
            // The form must exist before GrantOrder runs, because that method looks the order up
            // by id and does nothing when it finds none.
            _orderForms.try_emplace(orderId, ShopData{shopId, isAddTemp});
            PlayerSeams& seams = GetPlayerSeams();
            // The recorded order has an empty store product because no store took part. If the
            // record cannot be made, the form is taken out again and the purchase ends as failed.
            if (SEAM(seams, orderPending).Ready() && !seams.orderPending({orderId, shopId, isAddTemp, std::string()}))
            {
                _orderForms.erase(orderId);
                EndBuy(shopId, PayResult::Failed);
                return;
            }
            GrantOrder(orderId); // the server's GM command granted it
        };
        auto failed = [this, shopId] { EndBuy(shopId, PayResult::Failed); };
        if (SEAM(seams, gmProtocol).Ready())
            seams.gmProtocol("payTest", {std::to_string(id)}, success, failed);
        else
            failed();
        return;
    }
    if (Framework::HasCommunication() == nullptr || !SEAM(seams, pay).Ready())
    {
        // No server to take a receipt, or no store on this build: the payment fails cleanly.
        Platform::Log::Info(Red, "No store or server to buy product {0} from", id);
        EndBuy(shopId, PayResult::Failed);
        return;
    }
    // The store is asked first: the server grants only on its signed receipt ("order" below).
    const int64_t player = SEAM(seams, serverModelPlayerId).Or(PlayerId);
    // Built like the test id but led by the player id, so orders that two players start on one
    // device differ even at the same millisecond and serial.
    const std::string orderId =
        fmt::format("{0}-{1}", player, WallClock::UnixMillisecondsNow() * 1000 + (++_orderSerial % 1000));
    PayOrder order;
    // The same player id must go into a later restore request, which is why SettlePendingOrders
    // derives it in the same way.
    order.roleId = std::to_string(player);
    order.roleName = NickName;
    order.roleLevel = TopLevel;
    order.serverId = GetPaymentServerID();
    // The platform decides which store product is asked for. The same id is kept in the order form
    // and in the device's record, so that BuyCallBack can compare the store's answer with it.
    order.productId = seams.isAndroid ? googlePlayId : appStoreId;
    order.purchaseType = 1;
    order.cpOrderId = orderId;
    order.cpProductId = std::to_string(id);
    // When the caller hands in a json text, it travels in this field in place of the clock time.
    order.timestamp = json ? *json : std::to_string(WallClock::UnixMillisecondsNow());
    // Entered before the store is called: BuyCallBack ignores a result whose order id has no form,
    // even one delivered at once.
    _orderForms.try_emplace(orderId, ShopData{shopId, isAddTemp, order.productId});
    // Recorded before the store is asked: a payment that ends in a crash is settled at the next
    // start instead of being lost.
    if (SEAM(seams, orderPending).Ready() && !seams.orderPending({orderId, shopId, isAddTemp, order.productId}))
    {
        Platform::Log::Error("Order {0} could not be recorded on the device; the store is not asked", orderId);
        _orderForms.erase(orderId);
        EndBuy(shopId, PayResult::Failed);
        return;
    }
    // The outcome comes back with the order id and not with the form, so BuyCallBack reads the
    // current state of the order when the result arrives.
    seams.pay(order, [this](PayResult result, const std::string& productId, const std::string& cpOrderId,
                            const std::string& message) { BuyCallBack(result, productId, cpOrderId, message); });
}

// Takes a store result, from a new payment or from a restored one, and decides how the order goes
// on. A success with a receipt goes to the server, and GrantOrder follows only on its yes. Other
// outcomes end the purchase for the player, while the device's record is closed only when the
// result is final.
void UserInfoModel::BuyCallBack(PayResult payResult, const std::string& productId, const std::string& cpOrderId,
                                const std::string& message)
{
    auto entry = _orderForms.find(cpOrderId);
    if (entry == _orderForms.end())
    {
        // A repeated result, or one for an order this device did not start.
        Platform::Log::Warning("Payment result {0} for order {1} ignored: no such open order",
                               static_cast<int32_t>(payResult), cpOrderId);
        return;
    }
    // A copy, because the form is erased on several paths below while its shop id is still needed
    // for EndBuy.
    const ShopData order = entry->second;
    // Compared only when both sides name a product; an order recorded without a store product
    // accepts the result on its order id alone. A mismatch leaves the form open for the right
    // result.
    if (!productId.empty() && !order.StoreProductId.empty() && productId != order.StoreProductId)
    {
        Platform::Log::Warning("Payment result for order {0} names product {1}, not {2}; ignored", cpOrderId, productId,
                               order.StoreProductId);
        return;
    }
    const std::optional<ShopConstantsHelp::ShopConstantData> product = FindProduct(order.ShopId);
    if (payResult == PayResult::Success && !product)
    {
        // Paid goods must not be lost: the order stays open, so a result delivered again
        // once the shop list holds the product still grants them.
        Platform::Log::Error(
            "Payment of order {0} succeeded but product {1} is not in the shop list; the order is kept", cpOrderId,
            order.ShopId);
        EndBuy(order.ShopId, PayResult::Unknown);
        return;
    }
    PlayerSeams& seams = GetPlayerSeams();
    // On success the message is the receipt that is sent to the server further down.
    if (payResult == PayResult::Success && message.empty())
    {
        // Nothing a server could check: the order waits for the store's receipt.
        Platform::Log::Error("Payment of order {0} answered without the store's receipt; the order stays pending",
                             cpOrderId);
        // Only the form in memory goes. The device's record is not closed, so SettlePendingOrders
        // can take the order up again, which it would skip while a form exists.
        _orderForms.erase(entry);
        EndBuy(order.ShopId, PayResult::Unknown);
        return;
    }
    if (payResult != PayResult::Success)
    {
        // Nothing was asked of the server, so nothing is taken back: the order just ends
        // (or, unknown, waits for the store).
        _orderForms.erase(entry);
        // Failed and Canceled are final and close the device's record. Any other result leaves it
        // open, since the store may still report a payment.
        if ((payResult == PayResult::Failed || payResult == PayResult::Canceled) && SEAM(seams, orderClosed).Ready())
            seams.orderClosed(cpOrderId);
        TrackShop("buyFail", isEnterGame, product, std::nullopt);
        EndBuy(order.ShopId, payResult);
        return;
    }
    if (Framework::HasCommunication() == nullptr)
    {
        // The receipt is not kept here; a later settlement has to fetch it from the store again,
        // using the recorded order.
        _orderForms.erase(entry);
        Platform::Log::Warning("Order {0} is paid; no server takes its receipt now, it stays pending", cpOrderId);
        EndBuy(order.ShopId, PayResult::Unknown);
        return;
    }
    Communication::OrderRequestBean request;
    // The product is present here, because a success without one has already returned above. The
    // request carries the product's own id, not the shop id that the order form is keyed to.
    request.ShopId = product->id;
    request.Receipt = message;
    // Both answers capture the order id rather than the iterator, which could be invalid by the
    // time the server replies.
    Communication::ProtocolFacade::Order(
        request, [this, cpOrderId](const Communication::OrderResponseBean&) { GrantOrder(cpOrderId); },
        [this, cpOrderId, shopId = order.ShopId](int code)
        {
            // GrantOrder must still run for such an order: it removes the form and calls EndBuy,
            // without which the product would stay marked as being bought.
            if (code == ProtocolCodes::OrderGrantedBefore)
            {
                // Granted before this start: the login's answer brought the goods, so the order
                // ends granted and nothing is booked again.
                Platform::Log::Info("Order {0} was granted by the server before; it ends granted", cpOrderId);
                SEAM(GetPlayerSeams(), orderGrantedBefore)(cpOrderId);
                GrantOrder(cpOrderId);
                return;
            }
            _orderForms.erase(cpOrderId);
            // The server answered no: nothing was granted now (what it granted on this receipt
            // before came with its login answer), so the order ends. No answer: it stays
            // pending for the next start.
            const bool refused = code == ServerRefusedOrder || code == ServerUnsoldProduct;
            Platform::Log::Warning("Order {0} was {1} by the server (code {2}); nothing granted", cpOrderId,
                                   refused ? "refused" : "not answered", code);
            if (refused) SEAM(GetPlayerSeams(), orderClosed)(cpOrderId);
            EndBuy(shopId, refused ? PayResult::Failed : PayResult::Unknown);
        });
}

// Books the goods of one order and ends it. The form acts as a one-time ticket: it is erased on
// each path that finds it, so a second call for the same id returns at the first check.
void UserInfoModel::GrantOrder(const std::string& cpOrderId)
{
    auto entry = _orderForms.find(cpOrderId);
    if (entry == _orderForms.end()) return;
    const ShopData order = entry->second;
    const std::optional<ShopConstantsHelp::ShopConstantData> product = FindProduct(order.ShopId);
    PlayerSeams& seams = GetPlayerSeams();
    // Stays empty when no delivery seam is bound. That case books from the shop list below, unlike
    // a bound seam that answers nothing, which means that nothing may be granted.
    std::optional<std::vector<SingleArrayItemInfoRef>> delivered;
    if (SEAM(seams, orderDeliver).Ready())
    {
        // The server granted the goods; the device's copy books the same and marks the order
        // in one save.
        delivered = seams.orderDeliver(cpOrderId);
        if (!delivered)
        {
            Platform::Log::Warning("Order {0} was not delivered (granted before or unknown); nothing granted",
                                   cpOrderId);
            _orderForms.erase(entry);
            EndBuy(order.ShopId, PayResult::Unknown); // the waiting cover lifts
            return;
        }
    }
    // Erased before the goods and events below, so that code they call back into cannot grant the
    // order a second time. The copy made above serves from here on.
    _orderForms.erase(entry);
    if (!product)
    {
        EndBuy(order.ShopId, PayResult::Unknown);
        return;
    }
    // Counts the purchase in the player's history, which GetHaveBuy, IsBuyPropById and
    // GetBuyPropRefssCount read.
    SaveBuyShop(product->shopId);
    // With a delivery the list returned for this order is booked, so what the player sees matches
    // the saved copy. Without one the goods come from the product's claimItems, after the seam has
    // been told that the order is complete.
    if (delivered)
    {
        AddShopCells(*delivered);
        // Tracked after the goods are booked, so the reported balance already includes any coins
        // from this purchase.
        TrackShop("buySuccess", isEnterGame, product, Coin);
        if (order.IsAddTemp) AddTempShopCells(*delivered);
    }
    else
    {
        SEAM(seams, serverOrderComplete)(order.ShopId);
        AddShop(order.ShopId);
        TrackShop("buySuccess", isEnterGame, product, Coin);
        if (order.IsAddTemp) AddTempShop(order.ShopId);
    }
    // The coins the device shows now; they must equal what the server stored with the grant.
    Platform::Log::Info("Order {0} of shop id {1} granted; the device holds {2} coins", cpOrderId, order.ShopId, Coin);
    // Announced after the booking, so a listener to the success finds the goods and the purchase
    // history in place.
    EndBuy(order.ShopId, PayResult::Success);
    SendChangeEnergy(-1);
    if (order.ShopId == IceBagShopId)
    {
        Fire<BuyIceBagsEventArgs>(this);
        Analytics::TrackGameEventPerDay("custom_money_change", "buy_firsttimepack", "1");
    }
    std::vector<int32_t> props;
    // The conditional makes a temporary list, and binding it to a const reference keeps it alive
    // to the end of the function. It can still be empty when the product has no claimItems, hence
    // the test before the loop.
    const SingleArrayItemInfoRefList& granted =
        delivered ? SingleArrayItemInfoRefList(*delivered) : product->claimItems;
    // Collects the ids from 3004 to 3007, one entry per list item whatever its amount: items 3003,
    // 3005 and 3007 give 3005 and 3007. The event below is fired even when nothing matches.
    if (granted)
        for (const auto& item : *granted)
            if (item.itemId >= 3004 && item.itemId <= 3007) props.push_back(item.itemId);
    Fire<PropBuySucceseEventArgs>(this, std::move(props));
    Fire<ResChangeEventArg>(this, static_cast<int32_t>(ItemDefine::ResType::GoldId), 0, 0);
}

// The common end of a purchase, good or bad. The mark goes before the event, so a listener may
// start buying the same product again straight away.
void UserInfoModel::EndBuy(int32_t shopId, PayResult result)
{
    _buying.erase(shopId);
    Fire<BuyShopItemEventArgs>(this, shopId, result);
}

// Reports an order to the server as failed to pay and changes no order state on the device. The
// callback may be empty; it gets true on the server's answer, and false on an error or at once
// when there is no communication.
void UserInfoModel::SendPayFailedRequest(const std::string& orderId, std::function<void(bool)> callback)
{
    if (Framework::HasCommunication() == nullptr)
    {
        Platform::Log::Info("PayFailedRequest Failed");
        if (callback) callback(false);
        return;
    }
    Communication::PayFailedRequestBean request;
    request.OrderId = orderId;
    Communication::ProtocolFacade::PayFailed(
        request,
        [callback](const Communication::PayFailedResponseBean&)
        {
            Platform::Log::Info("PayFailedRequest Success");
            if (callback) callback(true);
        },
        [callback](int)
        {
            Platform::Log::Info("PayFailedRequest Failed");
            if (callback) callback(false);
        });
}

// Takes up orders that the device recorded but never saw finished, by rebuilding the form and
// asking the store for the result. Answers run through BuyCallBack like those of a new payment, so
// the same receipt and grant rules apply.
void UserInfoModel::SettlePendingOrders()
{
    PlayerSeams& seams = GetPlayerSeams();
    if (!SEAM(seams, pendingOrders).Ready()) return;
    for (const PlayerSeams::PendingOrder& pending : seams.pendingOrders())
    {
        // An order that already has a form is still under way in this run; asking again could
        // bring a second result for it.
        if (_orderForms.count(pending.orderId) != 0) continue;
        // Must come before the restore call, because BuyCallBack drops results for ids it does not
        // know.
        _orderForms.try_emplace(pending.orderId, ShopData{pending.shopId, pending.isAddTemp, pending.storeProductId});
        PayOrder order;
        order.productId = pending.storeProductId;
        order.cpOrderId = pending.orderId;
        // The store finds its answer by the player, the order and the product it was paid for.
        order.roleId = std::to_string(SEAM(seams, serverModelPlayerId).Or(PlayerId));
        // A product that has left the shop list does not stop the settlement; the request then
        // goes out without this id.
        if (const auto product = FindProduct(pending.shopId)) order.cpProductId = std::to_string(product->id);
        PayCallback callback = [this](PayResult result, const std::string& productId, const std::string& cpOrderId,
                                      const std::string& message)
        { BuyCallBack(result, productId, cpOrderId, message); };
        if (!SEAM(seams, restorePayment).Or(false, order, callback))
            Platform::Log::Info("Order {0} stays pending: no store can tell its result now", pending.orderId);
        else
            Platform::Log::Info("Order {0} of shop id {1} is settled with the store", pending.orderId, pending.shopId);
    }
}

// Books a product's goods from the shop list, for grants without a delivered list. The buff list
// is refreshed even when there is nothing to book.
void UserInfoModel::AddShop(int32_t shopId)
{
    const std::optional<ShopConstantsHelp::ShopConstantData> product = FindProduct(shopId);
    if (!product || !product->claimItems)
    {
        ItemModel::Instance().RefreshBuffList(false);
        return;
    }
    AddShopCells(*product->claimItems);
}

void UserInfoModel::AddShopCells(const std::vector<SingleArrayItemInfoRef>& cells)
{
    ItemModel& items = ItemModel::Instance();
    items.RefreshBuffList(false);
    // Four kinds of goods are booked differently: timed buffs by duration, the full energy item as
    // a refill that ignores its num, coins through the wallet, and the rest as counted items.
    for (const SingleArrayItemInfoRef& item : cells)
    {
        if (IsTimedBuff(item.itemId))
        {
            // Only this buff follows the battle pass: with 3600 configured and a pass ending in
            // 7200 s it runs 7200 s, and without a pass 3600 s. Other buffs keep their own
            // seconds.
            const int64_t seconds = item.itemId == LivesCapRaise ? LivesCapRaiseSeconds(item.second) : item.second;
            items.AddBuff(item.itemId, seconds);
            items.GetItemTrack(item.itemId, 7, 2, item.num, -1);
        }
        else if (item.itemId == EnergyConstant::FULL_ID)
            SendChangeEnergy(EnergyChangeType::AddFull);
        else if (item.itemId == static_cast<int32_t>(ItemDefine::ResType::GoldId))
        {
            AddResById(item.itemId, item.num);
            GetCoinTrack(item.itemId, 1, item.num);
        }
        else
        {
            items.AddItemById(item.itemId, item.num);
            Fire<BuyPropItemEventArgs>(this, true);
            items.GetItemTrack(item.itemId, 7, 2, item.num, -1);
        }
    }
}

void UserInfoModel::AddTempShop(int32_t shopId)
{
    const std::optional<ShopConstantsHelp::ShopConstantData> product = FindProduct(shopId);
    if (!product || !product->claimItems)
    {
        ItemModel::Instance().RefreshBuffList(false);
        return;
    }
    AddTempShopCells(*product->claimItems);
}

// Collects goods for later display instead of adding them to the inventory. Coins are collected
// here like other items; for a timed buff the collected number is its seconds, not its num.
void UserInfoModel::AddTempShopCells(const std::vector<SingleArrayItemInfoRef>& cells)
{
    ItemModel::Instance().RefreshBuffList(false);
    for (const SingleArrayItemInfoRef& item : cells)
    {
        if (IsTimedBuff(item.itemId))
            AddTemp(item.itemId, item.second);
        else if (item.itemId == EnergyConstant::FULL_ID)
            SendChangeEnergy(EnergyChangeType::AddFull);
        else
            AddTemp(item.itemId, item.num);
    }
}

// Keeps one entry per item id: adding 2 and then 3 of the same item leaves a single entry with 5,
// while a new id is appended and so keeps its order of arrival.
void UserInfoModel::AddTemp(int32_t id, int32_t count)
{
    for (auto& entry : tempProRefs)
        if (entry.ItemId == id)
        {
            entry.Num += count;
            return;
        }
    tempProRefs.push_back(Communication::PropRef{id, count});
}

void UserInfoModel::SaveBuyShop(int32_t goodsId)
{
    bool matched = false;
    for (auto& entry : buyPropRefss)
        if (entry.ItemId == goodsId)
        {
            entry.Num += 1;
            matched = true;
        }
    // The first purchase of a product creates its entry with a count of 1; later ones raise that
    // count.
    if (!matched) buyPropRefss.push_back(Communication::PropRef{goodsId, 1});
}

bool UserInfoModel::GetHaveBuy() const
{
    return !buyPropRefss.empty();
}

bool UserInfoModel::IsBuyPropById(int32_t id) const
{
    return std::any_of(buyPropRefss.begin(), buyPropRefss.end(),
                       [id](const auto& entry) { return entry.ItemId == id; });
}

// Adds up purchases, not different products: entries with counts 2 and 1 give 3.
int32_t UserInfoModel::GetBuyPropRefssCount() const
{
    int32_t sum = 0;
    for (const auto& entry : buyPropRefss)
        sum += entry.Num;
    return sum;
}

// The reward is booked only after the server agrees, and before the action runs, so the action can
// rely on it. When there is no communication or the request fails, the action is not called.
void UserInfoModel::SendGiftReward(int32_t id, std::function<void()> action)
{
    if (Framework::HasCommunication() == nullptr)
    {
        Platform::Log::Info(Red, "Failed GiftReward");
        return;
    }
    Communication::GiftRewardRequestBean request;
    request.Id = id;
    Communication::ProtocolFacade::GiftReward(
        request,
        [this, id, action](const Communication::GiftRewardResponseBean&)
        {
            Platform::Log::Info(Red, "Success GiftReward");
            GrantGiftReward(id);
            if (action) action();
        },
        [](int) { Platform::Log::Info(Red, "Failed GiftReward"); });
}

void UserInfoModel::GrantGiftReward(int32_t id)
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    // Each step tolerates a missing predecessor, so an absent table component, table or row ends
    // in the same error below and grants nothing.
    const auto* table = tables != nullptr ? tables->GetDataTable<DRGiftreward>() : nullptr;
    const DRGiftreward* row = table != nullptr ? table->GetDataRow(id) : nullptr;
    if (row == nullptr)
    {
        Platform::Log::Error("GiftReward row {0} is missing; nothing granted", id);
        return;
    }
    // A row without a reward list is valid and grants nothing, without an error.
    if (!row->Reward()) return;
    ItemModel& items = ItemModel::Instance();
    for (const SingleArrayItemInfoRef& item : *row->Reward())
    {
        // Buffs here use the configured seconds as they are, with no adjustment to the battle pass
        // as in AddShopCells.
        if (IsTimedBuff(item.itemId))
        {
            items.AddBuff(item.itemId, item.second);
            items.GetItemTrack(item.itemId, 6, 7, item.num, -1);
        }
        else if (item.itemId == static_cast<int32_t>(ItemDefine::ResType::GoldId))
        {
            // Coins of a gift go to the wallet like every other coin grant.
            AddResById(item.itemId, item.num);
            GetCoinTrack(item.itemId, 7, item.num);
        }
        else
        {
            items.AddItemById(item.itemId, item.num);
            Fire<BuyPropItemEventArgs>(this, true);
        }
    }
}
} // namespace Orvik
