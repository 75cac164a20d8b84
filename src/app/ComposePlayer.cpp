#include "app/ComposePhases.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerModel.h"
#include "platform/engine/Engine.h"
#include "player/PlayerSeams.h"
#include "player/sdk/SDKAccount.h"
#include "player/sdk/editor/SDKAccount.h"
#include "shop/ShopConstantsMgr.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvik::App
{
void ComposePlayer(Platform::Engine& engine)
{
    // The test payment of the development servers is open only to a --dev run.
    Orvik::PlayerSeams& playerSeams = Orvik::GetPlayerSeams();
    playerSeams.isDeveloperMode = [&engine] { return engine.IsDeveloperMode(); };
    // The account SDK: the enter-server report, the payment and the user-source question.
    playerSeams.enterServer = [](const std::string& serverId, const std::string& roleId, const std::string& roleName,
                                 int32_t roleLevel, int32_t vipLevel, int32_t diamonds, int32_t castleLevel) {
        Orvik::SDKAccount::Instance().EnterServer(serverId, roleId, roleName, roleLevel, vipLevel, diamonds,
                                                  castleLevel);
    };
    playerSeams.pay = [](const Orvik::PayOrder& order, Orvik::PayCallback callback)
    {
        Orvik::SDKAccount::Instance().Pay(
            order.roleId, order.roleName, order.roleLevel, order.serverId, order.productId, order.purchaseType,
            order.cpOrderId, order.cpProductId, order.timestamp,
            [callback](Orvik::SDKAccount::PayResult result, const std::string& productId, const std::string& cpOrderId,
                       const std::string& message)
            { callback(static_cast<Orvik::PayResult>(static_cast<int32_t>(result)), productId, cpOrderId, message); });
    };
    playerSeams.getUserSource = [] { Orvik::SDKAccount::Instance().GetUserSource(); };
    // The shop catalogue describes the products; what a purchase grants is the server's.
    playerSeams.findShopProduct = [](int32_t shopId) -> std::optional<Orvik::ShopConstantsHelp::ShopConstantData>
    {
        const auto* product = Orvik::ShopConstantsMgr::Instance().GetShopConstData(shopId);
        if (product == nullptr) return std::nullopt;
        return *product;
    };
    playerSeams.sellsHere = [] { return Orvik::ShopConstantsMgr::Instance().SellsHere(); };
    playerSeams.currentShops = []
    {
        std::vector<Orvik::ShopConstantsHelp::ShopConstantData> products;
        for (const auto& [shopId, product] : Orvik::ShopConstantsMgr::Instance().getShops())
            products.push_back(product);
        return products;
    };
    Orvik::ShopConstantsMgr::Instance().requestProductDetail = [](const std::vector<std::string>& ids)
    { Orvik::SDKAccount::Instance().RequestProductDetail(ids); };
    Orvik::ShopConstantsMgr::Instance().hasStore = [] { return Channels::Editor::SDKAccount::HasStore(); };
    // Paid orders live in the device's server state: pending before the store is asked,
    // granted with the server's goods and marked in one save, settled at the next start.
    playerSeams.orderPending = [](const Orvik::PlayerSeams::PendingOrder& o)
    {
        return Orvik::LocalServer::ServerModel::Instance().BeginOrder(o.orderId,
                                                                      {o.shopId, o.isAddTemp, o.storeProductId, false});
    };
    playerSeams.orderDeliver =
        [](const std::string& orderId) -> std::optional<std::vector<Orvik::SingleArrayItemInfoRef>>
    {
        Orvik::LocalServerComponent* server = Orvik::Framework::HasLocalServer();
        if (server == nullptr) return std::nullopt;
        return Orvik::LocalServer::ServerModel::Instance().DeliverOrder(orderId, server->World(),
                                                                        Orvik::WallClock::UnixMillisecondsNow());
    };
    playerSeams.orderClosed = [](const std::string& orderId)
    { Orvik::LocalServer::ServerModel::Instance().CloseOrder(orderId); };
    // The server's state the login brought holds the goods: the order is recorded again as one
    // whose delivery grants nothing more (a run ended in between leaves it closed, the goods
    // kept).
    playerSeams.orderGrantedBefore = [](const std::string& orderId)
    {
        Orvik::LocalServer::ServerModel& model = Orvik::LocalServer::ServerModel::Instance();
        const auto open = model.PayOrders().find(orderId);
        if (open == model.PayOrders().end() || open->second.Granted) return;
        Orvik::LocalServer::ServerModel::PayOrder held = open->second;
        held.ServerHeld = true;
        model.CloseOrder(orderId);
        model.BeginOrder(orderId, held);
    };
    playerSeams.pendingOrders = []
    {
        std::vector<Orvik::PlayerSeams::PendingOrder> pending;
        for (const auto& [id, order] : Orvik::LocalServer::ServerModel::Instance().PayOrders())
            if (!order.Granted) pending.push_back({id, order.ShopId, order.IsAddTemp, order.StoreProductId});
        return pending;
    };
    playerSeams.restorePayment = [](const Orvik::PayOrder& order, Orvik::PayCallback callback)
    {
        // The store answers an order it paid before with the same receipt; without a store
        // the order waits.
        if (!Channels::Editor::SDKAccount::HasStore()) return false;
        Orvik::GetPlayerSeams().pay(order, std::move(callback));
        return true;
    };
    playerSeams.isAndroid = engine.Device().platform == Platform::RuntimePlatform::Android;
    playerSeams.isNetworkReachable = [&engine]
    { return engine.Device().reachability != Platform::NetworkReachability::NotReachable; };
    playerSeams.deviceModel = engine.Device().model;
    playerSeams.deviceOs = engine.Device().operatingSystem;
}
} // namespace Orvik::App
