// A purchase the process loses at any step, with both stores reopened from their files: the
// goods are neither lost nor paid twice, on the server and on the device.

#include "gameserver/GameServer.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using namespace Orvik::GameServer;
using Orvik::LocalServer::ServerModel;
using Testing::GameServerClient;
using Testing::Typed;

constexpr int64_t T0 = 1'800'000'000'000;
constexpr int32_t PackRow = 1; // the product row of shop id 101: 1000 coins
constexpr int32_t PackShop = 101;

// The device's world: it sells what the shipped catalogue sells for shop id 101.
struct DeviceWorld : Orvik::LocalServer::NullServerWorld
{
    std::optional<Orvik::LocalServer::ItemCells> ShopClaimItems(int32_t shopId) const override
    {
        if (shopId != PackShop) return std::nullopt;
        Orvik::SingleArrayItemInfoRef coins;
        coins.itemId = 1001;
        coins.num = 1000;
        return Orvik::LocalServer::ItemCells{coins};
    }
};

enum class Lost
{
    AfterPending,    // the device recorded it, the store was not asked
    AfterThePayment, // the store signed its receipt, the server never saw it
    AfterTheOrder,   // the server granted it on the receipt, the device never heard
    AfterDelivery,   // delivered and marked
    Never,
};

class PurchaseKillTest : public testing::TestWithParam<Lost>
{
protected:
    std::unique_ptr<GameServer> OpenServer()
    {
        OpenSettings settings;
        settings.dataFolder = folder.path / "server";
        settings.env = "test";
        settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
        settings.storeKeyPem = Testing::TestStoreKey().PublicPem();
        auto server = OpenGameServer(settings);
        server->clock = [] { return T0; };
        return server;
    }
    std::unique_ptr<ServerModel> OpenDevice()
    {
        auto model = std::make_unique<ServerModel>();
        model->SetFilePath(folder.path / ServerModel::ServerModelName);
        model->Initial(world);
        return model;
    }
    // The store keeps its answer by the device's order id: asked again, it signs nothing new.
    std::string StoreReceipt(int64_t player, const std::string& orderId)
    {
        auto kept = receipts.find(orderId);
        if (kept == receipts.end()) kept = receipts.emplace(orderId, Testing::TestReceipt(player, PackRow)).first;
        return kept->second;
    }
    // The device's order with its receipt reaches the server. The store's receipt is never
    // refused: an order the server granted before is answered as such, and ends granted on the
    // device without its goods again (they came with the "init" answer).
    void Settle(GameServerClient& client, ServerModel& device, const std::string& orderId, bool deliver = true)
    {
        Orvik::Communication::OrderRequestBean order;
        order.ShopId = PackRow;
        order.Receipt = StoreReceipt(client.playerId, orderId);
        const auto answer = client.Call("order", Typed(order));
        ASSERT_TRUE(answer.first == 0 || answer.first == Codes::OrderGrantedBefore) << answer.first;
        if (!deliver) return;
        const bool before = answer.first == Codes::OrderGrantedBefore;
        if (before)
        {
            ServerModel::PayOrder held = device.PayOrders().at(orderId);
            held.ServerHeld = true;
            device.CloseOrder(orderId);
            ASSERT_TRUE(device.BeginOrder(orderId, held));
        }
        const auto shown = device.DeliverOrder(orderId, world, T0);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->size(), before ? 0u : 1u);
    }

    Testing::TempFolder folder;
    DeviceWorld world;
    std::map<std::string, std::string> receipts;
};

TEST_P(PurchaseKillTest, TheGoodsArriveOnce)
{
    const Lost lost = GetParam();
    const std::string orderId = "device-order-1";
    int32_t start = 0;
    {
        auto server = OpenServer();
        auto device = OpenDevice();
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        const auto init = client.Init();
        start = init.User->Coin;
        device->RefreshServerModel(init, world, T0);
        ASSERT_TRUE(device->BeginOrder(orderId, {PackShop, false, "coins_1000", false}));
        if (lost != Lost::AfterPending) StoreReceipt(client.playerId, orderId);
        if (lost != Lost::AfterPending && lost != Lost::AfterThePayment)
        {
            Settle(client, *device, orderId, lost != Lost::AfterTheOrder);
            if (lost != Lost::AfterTheOrder) EXPECT_EQ(device->ServerUserInfoValue->Coin, start + 1000);
        }
    } // the process ends here: nothing but the files is left

    auto server = OpenServer();
    auto device = OpenDevice();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    device->RefreshServerModel(client.Init(), world, T0);
    // The next start asks the store again for every open order; it answers paid.
    std::vector<std::string> open;
    for (const auto& [id, order] : device->PayOrders())
        if (!order.Granted) open.push_back(id);
    for (const std::string& id : open)
        Settle(client, *device, id);
    for (const auto& [id, order] : device->PayOrders())
        EXPECT_TRUE(order.Granted) << id;
    EXPECT_EQ(client.Init().User->Coin, start + 1000);
    EXPECT_EQ(device->ServerUserInfoValue->Coin, start + 1000);
}

// A payment the store refused (or the run lost at its answer) reaches no server: nothing was
// granted, so no coins show or stay, now or at the next start.
TEST(PurchaseKillTest, AFailedPaymentLostAtTheStoresAnswerLeavesNoCoins)
{
    Testing::TempFolder folder;
    DeviceWorld world;
    OpenSettings settings;
    settings.dataFolder = folder.path / "server";
    settings.env = "pro";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    settings.storeKeyPem = Testing::TestStoreKey().PublicPem();
    int32_t start = 0;
    {
        auto server = OpenGameServer(settings);
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        start = client.Init().User->Coin;
        ServerModel device;
        device.SetFilePath(folder.path / ServerModel::ServerModelName);
        device.Initial(world);
        ASSERT_TRUE(device.BeginOrder("device-order-1", {PackShop, false, "coins_1000", false}));
        // The store answers failed; the process ends before anything else is sent. An order
        // without a receipt (what the old flow sent first) is refused.
        Orvik::Communication::OrderRequestBean bare;
        bare.ShopId = PackRow;
        EXPECT_EQ(client.Call("order", Typed(bare)).first, Codes::ReceiptRefused);
    }
    auto server = OpenGameServer(settings);
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    ServerModel device;
    device.SetFilePath(folder.path / ServerModel::ServerModelName);
    device.Initial(world);
    device.RefreshServerModel(client.Init(), world, T0);
    EXPECT_EQ(client.Init().User->Coin, start);
    EXPECT_EQ(device.ServerUserInfoValue->Coin, start);
    // The store still answers failed at the next start: the order closes and shows nothing.
    device.CloseOrder("device-order-1");
    EXPECT_TRUE(device.PayOrders().empty());
    EXPECT_EQ(device.ServerUserInfoValue->Coin, start);
}

std::string NameOf(const testing::TestParamInfo<Lost>& info)
{
    static const char* const names[] = {"AfterPending", "AfterThePayment", "AfterTheOrder", "AfterDelivery", "Never"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, PurchaseKillTest,
                         testing::Values(Lost::AfterPending, Lost::AfterThePayment, Lost::AfterTheOrder,
                                         Lost::AfterDelivery, Lost::Never),
                         NameOf);
} // namespace
