#include "config/BuiltinDataComponent.h"
#include "config/constants/ConstantsHelp.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Orvik;

TEST(BuiltinDataTest, MissingInputsLogAndFallBack)
{
    BuiltinDataComponent data;
    Testing::LogCapture log;
    data.InitBuildInfo();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Build info can not be found or empty."));
    data.SetBuildInfoText("[1,2]");
    data.InitBuildInfo();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Parse build info failure."));

    data.InitAppConfig(std::filesystem::temp_directory_path() / "orvik-no-such-folder");
    ASSERT_TRUE(data.GetAppConfig().has_value());
    EXPECT_EQ(*data.GetAppConfig()->env, "dev");
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << "outside the editor a missing file is an error";

    data.InitAppConfig(std::string(ORVIK_CONTENT_DIR) + "/StreamingAssets");
    EXPECT_EQ(data.GetAppConfig()->logLevel, 1);
    EXPECT_EQ(BuiltinDataComponent::ServerUrlOf(&data), "") << "no build info";
    EXPECT_TRUE(log.Contains("ServerUrl wrong branch") == false);
}

TEST(BuiltinDataTest, ServerUrlFollowsTheEnvironment)
{
    BuiltinDataComponent data;
    data.SetBuildInfoText(R"({"ServerOrvEnvDev":"http://dev/","ServerOrvEnvProduct":"https://pro/"})");
    data.InitBuildInfo();
    data.InitAppConfig(std::string(ORVIK_CONTENT_DIR) + "/StreamingAssets");
    // a player's installation ships "pro"; "--env"/"--dev" pick another for one run
    EXPECT_EQ(BuiltinDataComponent::ServerUrlOf(&data), "https://pro/");
    data.OverrideEnv(AppConfig::EnvDev);
    EXPECT_EQ(BuiltinDataComponent::ServerUrlOf(&data), "http://dev/");
    EXPECT_EQ(*data.GetShippedAppConfig()->env, "pro"); // what the update check records
    EXPECT_EQ(BuiltinDataComponent::Shared(), &data);
}

TEST(BuiltinDataTest, ShopConstantsRoundTrip)
{
    ShopConstantsHelp::ShopConstantsConfig config;
    config.version = 3;
    config.shop.emplace();
    ShopConstantsHelp::ShopConstantData product;
    product.id = 1;
    product.shopId = 114;
    product.price = 4.99f;
    product.claimItem = "1001,500|3004,1";
    product.visibility = 1;
    product.discount = "50%";
    config.shop->push_back(product);
    std::string error;
    auto back =
        ShopConstantsHelp::DecodeShopConstantsMsgPack(ShopConstantsHelp::EncodeShopConstantsMsgPack(config), error);
    ASSERT_TRUE(back.has_value()) << error;
    ASSERT_EQ(back->shop->size(), 1u);
    EXPECT_EQ((*back->shop)[0].shopId, 114);
    EXPECT_FLOAT_EQ((*back->shop)[0].price, 4.99f);
    EXPECT_EQ((*back->shop)[0].discount, "50%");
    EXPECT_FALSE(ShopConstantsHelp::ParseShopConstantsJson(R"({"version":1,"shop":[{"shopId":"x"}]})").has_value());
}
