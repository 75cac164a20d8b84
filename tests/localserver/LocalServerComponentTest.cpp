// The component's login entries: a player's state opened under the data folder and the
// offline "init" answered from it, the file written after the answer. The device's answer to
// a use of the team's bag of lives.

#include "localserver/LocalServerComponent.h"

#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;
using namespace Orvik;

TEST(LocalServerComponentTest, OfflineInitOfAnOpenedPlayerWritesItsFile)
{
    const fs::path data = Testing::UniqueTempPath("localserver-component");
    LocalServerComponent component(data);
    component.OpenPlayer(42);
    const fs::path file = data / "Account" / "42" / "ServerModel.json";
    bool fileAtAnswer = true;
    int lives = 0;
    component.OfflineInit(
        Communication::InitRequestBean{},
        [&](const Communication::InitResponseBean& init)
        {
            lives = init.User->Energy;
            fileAtAnswer = fs::exists(file);
        },
        [](int code) { FAIL() << code; });
    EXPECT_EQ(lives, 5);
    EXPECT_FALSE(fileAtAnswer);
    EXPECT_TRUE(fs::exists(file));

    Communication::InitResponseBean online =
        *static_cast<const Communication::InitResponseBean*>(component.OfflineInit().response.data.get());
    online.User->Coin = 321;
    component.RefreshFromServer(online);
    component.OpenPlayer(42);
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Coin, 321);

    LocalServer::ServerModel::Instance() = LocalServer::ServerModel();
    std::error_code ec;
    fs::remove_all(data, ec);
}

// The game server takes the bag's lives with their grant; the device answering first grants
// the lives the named places hold, each once, and leaves the bag to it.
TEST(LocalServerComponentTest, AnsweredUseOfTheBagLeavesTheBagToTheGameServer)
{
    const fs::path data = Testing::UniqueTempPath("localserver-component-bag");
    LocalServerComponent component(data);
    component.OpenPlayer(43);
    LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy = 0;
    int takes = 0;
    LocalServer::LifeBagHooks& bag = LocalServer::LifeBagHooks::Current();
    bag.names = [](int64_t) { return std::vector<std::string>{"Ann", "Bo", "Cy"}; };
    bag.take = [&takes](int64_t, const std::vector<int32_t>&)
    {
        ++takes;
        return std::vector<std::string>{};
    };
    bag.applyStored = [] {};
    Communication::ExchangeEnergyRequestBean request;
    request.Index = std::vector<int32_t>{1, 0, 1, 7, -1};
    bool answered = false;
    auto message = MsgSendMessageEventArgs::Create(
        "exchangeEnergy",
        TypedRequest{std::make_shared<Communication::ExchangeEnergyRequestBean>(request),
                     typeid(Communication::ExchangeEnergyRequestBean)},
        [&answered](const TypedResponse&) { answered = true; }, [](int code) { FAIL() << code; });
    component.MessageControl().Dispatch(*message);
    EXPECT_TRUE(answered);
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy, 2);
    EXPECT_EQ(takes, 0);

    LocalServer::LifeBagHooks::Current() = {};
    LocalServer::ServerModel::Instance() = LocalServer::ServerModel();
    std::error_code ec;
    fs::remove_all(data, ec);
}
} // namespace
