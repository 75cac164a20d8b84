// A purchase the process loses at any step, with both stores reopened from their files: the
// goods are neither lost nor paid twice, on the server and on the device.

#include "gameserver/GameServer.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"

#include <gtest/gtest.h>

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
    AfterTheOrder,   // the server booked it, the device never heard
    AfterPending,    // the device recorded it, the store was not asked
    AfterThePayment, // the store paid, the device did not deliver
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

    Testing::TempFolder folder;
    DeviceWorld world;
};

TEST_P(PurchaseKillTest, TheGoodsArriveOnce)
{
    const Lost lost = GetParam();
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

        Orvik::Communication::OrderRequestBean order;
        order.ShopId = PackRow;
        const auto answer = client.Call("order", Typed(order));
        ASSERT_EQ(answer.first, 0);
        const auto* booked = static_cast<const Orvik::Communication::OrderResponseBean*>(answer.second.data.get());
        ASSERT_TRUE(booked && booked->OrederId);
        if (lost != Lost::AfterTheOrder)
        {
            ASSERT_TRUE(device->BeginOrder(*booked->OrederId, {PackShop, false, "coins_1000", false}));
            if (lost != Lost::AfterPending && lost != Lost::AfterThePayment)
            {
                const auto shown = device->DeliverOrder(*booked->OrederId, world, T0);
                ASSERT_TRUE(shown.has_value());
                EXPECT_EQ(shown->size(), 1u); // shown at once in this run
                EXPECT_EQ(device->ServerUserInfoValue->Coin, start + 1000);
            }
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
    {
        const auto shown = device->DeliverOrder(id, world, T0);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->empty()) << "the server's answer already holds it";
    }
    for (const auto& [id, order] : device->PayOrders())
        EXPECT_TRUE(order.Granted) << id;
    EXPECT_EQ(client.Init().User->Coin, start + 1000);
    EXPECT_EQ(device->ServerUserInfoValue->Coin, start + 1000);
}

std::string NameOf(const testing::TestParamInfo<Lost>& info)
{
    static const char* const names[] = {"AfterTheOrder", "AfterPending", "AfterThePayment", "AfterDelivery", "Never"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, PurchaseKillTest,
                         testing::Values(Lost::AfterTheOrder, Lost::AfterPending, Lost::AfterThePayment,
                                         Lost::AfterDelivery, Lost::Never),
                         NameOf);
} // namespace
