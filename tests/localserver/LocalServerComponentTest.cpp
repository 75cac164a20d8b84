// The component's login entries: a player's state opened under the data folder and the
// offline "init" answered from it, the file written after the answer. The device's answer to
// a use of the team's bag of lives, with a team server in the process and with only the game
// server's answer naming the bag.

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

// Leaves no player, bag or folder behind for the next test.
void Forget(const fs::path& data)
{
    LocalServer::LifeBagHooks::Current() = {};
    LocalServer::ServerModel::Instance() = LocalServer::ServerModel();
    std::error_code ec;
    fs::remove_all(data, ec);
}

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

    Forget(data);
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

    Forget(data);
}

std::vector<std::string> AskedBag(LocalServerComponent& component)
{
    std::vector<std::string> names;
    auto message = MsgSendMessageEventArgs::Create(
        "getEnergyBag",
        TypedRequest{std::make_shared<Communication::GetEnergyBagRequestBean>(),
                     typeid(Communication::GetEnergyBagRequestBean)},
        [&names](const TypedResponse& answer)
        {
            const auto& bag = *static_cast<const Communication::GetEnergyBagResponseBean*>(answer.data.get());
            for (const auto& name : bag.Name.value_or(std::vector<std::optional<std::string>>{}))
                names.push_back(name.value_or(""));
        },
        [](int code) { FAIL() << code; });
    component.MessageControl().Dispatch(*message);
    return names;
}

// Asks for the first `count` lives of the bag; true when answered as a success.
bool TakeFront(LocalServerComponent& component, size_t count)
{
    Communication::ExchangeEnergyRequestBean request;
    request.Index.emplace();
    for (size_t i = 0; i < count; ++i)
        request.Index->push_back(static_cast<int32_t>(i));
    bool answered = false;
    auto message = MsgSendMessageEventArgs::Create(
        "exchangeEnergy",
        TypedRequest{std::make_shared<Communication::ExchangeEnergyRequestBean>(request),
                     typeid(Communication::ExchangeEnergyRequestBean)},
        [&answered](const TypedResponse&) { answered = true; }, [](int) {});
    component.MessageControl().Dispatch(*message);
    return answered;
}

// With no team server in this process the device knows the bag only from the game server's
// "init" answer: before one it grants nothing, after it each named life once.
TEST(LocalServerComponentTest, WithoutATeamServerTheBagIsTheGameServersAnswer)
{
    const fs::path data = Testing::UniqueTempPath("localserver-component-online-bag");
    LocalServerComponent component(data);
    component.OpenPlayer(44);
    LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy = 0;
    EXPECT_TRUE(AskedBag(component).empty());
    EXPECT_FALSE(TakeFront(component, 2));
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy, 0);

    Communication::InitResponseBean online =
        *static_cast<const Communication::InitResponseBean*>(component.OfflineInit().response.data.get());
    EXPECT_FALSE(online.LifeBagNames.has_value()); // no bag kept here: none named
    online.User->Energy = 0;
    online.LifeBagNames = std::vector<std::optional<std::string>>{std::string("Ann"), std::string("Bo")};
    component.RefreshFromServer(online);
    EXPECT_EQ(AskedBag(component), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_TRUE(TakeFront(component, 2));
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy, 2);
    EXPECT_TRUE(AskedBag(component).empty());
    EXPECT_FALSE(TakeFront(component, 2));
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Energy, 2);

    // A later answer without a bag leaves none.
    online.LifeBagNames.reset();
    component.RefreshFromServer(online);
    EXPECT_FALSE(TakeFront(component, 1));

    Forget(data);
}

// An "init" answered beside a team server names the lives waiting in its bag.
TEST(LocalServerComponentTest, InitNamesTheBagOfTheTeamServerBeside)
{
    const fs::path data = Testing::UniqueTempPath("localserver-component-init-bag");
    LocalServerComponent component(data);
    component.OpenPlayer(45);
    LocalServer::LifeBagHooks& bag = LocalServer::LifeBagHooks::Current();
    bag.names = [](int64_t) { return std::vector<std::string>{"Ann", "Bo"}; };
    bag.take = [](int64_t, const std::vector<int32_t>&) { return std::vector<std::string>{}; };
    bag.applyStored = [] {};
    std::vector<std::string> names;
    component.OfflineInit(
        Communication::InitRequestBean{},
        [&](const Communication::InitResponseBean& init)
        {
            for (const auto& name : init.LifeBagNames.value_or(std::vector<std::optional<std::string>>{}))
                names.push_back(name.value_or(""));
        },
        [](int code) { FAIL() << code; });
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo"}));

    Forget(data);
}
} // namespace
