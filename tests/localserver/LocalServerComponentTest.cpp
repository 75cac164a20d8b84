// The component's login entries: a player's state opened under the data folder and the
// offline "init" answered from it, the file written after the answer.

#include "localserver/LocalServerComponent.h"
#include "localserver/ServerModel.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>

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
} // namespace
