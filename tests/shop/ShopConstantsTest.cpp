#include "config/RemoteConfigFixture.h"
#include "frame/analytics/Analytics.h"
#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/util/Base64Helper.h"
#include "shop/RemakeData.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"
#include "support/LogCapture.h"

#include <fstream>
#include <sstream>

using namespace Orvik;
using ShopConstantsHelp::ShopConstantData;
using ShopConstantsHelp::ShopConstantsConfig;

namespace
{
ShopConstantData Product(int32_t shopId, float price, std::string claim = "1001,100")
{
    ShopConstantData p;
    p.id = shopId - 100;
    p.shopId = shopId;
    p.price = price;
    p.claimItem = std::move(claim);
    p.googleplayid = "prod_" + std::to_string(shopId);
    p.appstoreid = "ios_" + std::to_string(shopId);
    p.shopSwitch = 1;
    p.name = "p" + std::to_string(shopId);
    return p;
}

ShopConstantsConfig Catalogue(int32_t version, std::vector<ShopConstantData> products)
{
    ShopConstantsConfig c;
    c.version = version;
    c.shop = std::move(products);
    return c;
}

std::string Body(const ShopConstantsConfig& c)
{
    return Base64Helper::Encode(ShopConstantsHelp::EncodeShopConstantsMsgPack(c));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* DefaultsJson = R"({"version":1,"shop":[
  {"id":1,"shopId":101,"order":1,"description":"d","type":0,"time":"","itemCategories":"","price":0.99,
   "cornerMark":0,"claimItem":"1001,1000","activeCondition":-1,"icon":"","googleplayid":"prod_101",
   "shopSwitch":1,"appstoreid":"ios_101","name":"coins","visibility":0,"discount":""}]})";
} // namespace

class ShopConstantsTest : public Testing::RemoteConfigFixture
{
protected:
    void SetUp() override
    {
        RemoteConfigFixture::SetUp();
        ShopConstantsModel::SetCacheFolder(m_Folder);
        ShopConstantsMgr::Instance().CachedShopJson = DefaultsJson;
    }
    void TearDown() override
    {
        ShopConstantsMgr::DestroyInstance();
        ShopConstantsModel::DestroyInstance();
        RemoteConfigFixture::TearDown();
    }
    // One handler; the answer is set per case (the loopback server keeps the first handler).
    void Serve()
    {
        m_Http.Server().Get("/config/shop",
                            [this](const httplib::Request& req, httplib::Response& res)
                            {
                                std::lock_guard lock(m_Mutex);
                                m_Query = req.target;
                                res.status = m_Status;
                                // "not modified" has no body: one sent would be read as the next answer
                                if (!m_Body.empty() && m_Status != 304) res.set_content(m_Body, "text/plain");
                            });
    }
    std::mutex m_Mutex;
    int m_Status = 200;
    std::string m_Body;
    std::string m_Query;
};

TEST_F(ShopConstantsTest, CacheRoundTripSurvivesARestart)
{
    const std::string body = Body(Catalogue(4, {Product(101, 1.5f), Product(114, 2.25f, "1001,500|3004,1")}));
    ASSERT_TRUE(ShopConstantsModel::Instance().WriteCache(body));
    EXPECT_EQ(ReadFile(ShopConstantsModel::CachePath()).find(body) != std::string::npos, true)
        << "the body is saved as sent";
    ShopConstantsModel::DestroyInstance();
    ShopConstantsModel& model = ShopConstantsModel::Instance();
    model.Initial();
    ASSERT_TRUE(model.HasCache());
    EXPECT_EQ(model.V(), 4);
    const auto& shop = *model.ConstantsConfig()->shop;
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[1].shopId, 114);
    EXPECT_FLOAT_EQ(shop[1].price, 2.25f);
    EXPECT_EQ(shop[1].claimItem, "1001,500|3004,1");
    EXPECT_EQ(shop[1].googleplayid, "prod_114");
}

TEST_F(ShopConstantsTest, BadBodiesKeepTheLastGoodCache)
{
    const std::string good = Body(Catalogue(4, {Product(101, 1.5f)}));
    ASSERT_TRUE(ShopConstantsModel::Instance().WriteCache(good));
    const std::string before = ReadFile(ShopConstantsModel::CachePath());
    const std::vector<std::string> bad = {
        "not base64 !!", Base64Helper::Encode("\x93\x01\x02\x03"), Base64Helper::Encode("garbage"),
        Body(Catalogue(5, {Product(101, 1.0f), Product(101, 2.0f)})), // a repeated shop id
    };
    for (const std::string& body : bad)
    {
        Testing::LogCapture log;
        EXPECT_FALSE(ShopConstantsModel::Instance().WriteCache(body)) << body;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ShopConstantsModel WriteCache failed.")) << body;
        EXPECT_EQ(ShopConstantsModel::Instance().V(), 4);
        EXPECT_EQ(ReadFile(ShopConstantsModel::CachePath()), before);
    }
    // A damaged file at start-up reads as no cache.
    {
        std::ofstream(ShopConstantsModel::CachePath(), std::ios::binary) << "%%%";
    }
    ShopConstantsModel::DestroyInstance();
    ShopConstantsModel::Instance().Initial();
    EXPECT_FALSE(ShopConstantsModel::Instance().HasCache());
    EXPECT_EQ(ShopConstantsModel::Instance().V(), 0);
}

TEST_F(ShopConstantsTest, DownloadAnswersAndTheMapTheyLeave)
{
    struct Case
    {
        const char* name;
        bool cached;
        int status;
        bool goodBody;
        int32_t expectVersionSent;
        bool expectCurrent;
        float expectPrice101;
    };
    const Case cases[] = {
        {.name = "fresh download",
         .cached = false,
         .status = 200,
         .goodBody = true,
         .expectVersionSent = 0,
         .expectCurrent = true,
         .expectPrice101 = 3.0f},
        {.name = "not modified keeps cache",
         .cached = true,
         .status = 304,
         .goodBody = false,
         .expectVersionSent = 7,
         .expectCurrent = true,
         .expectPrice101 = 2.0f},
        {.name = "server error keeps cache",
         .cached = true,
         .status = 500,
         .goodBody = false,
         .expectVersionSent = 7,
         .expectCurrent = true,
         .expectPrice101 = 2.0f},
        {.name = "server error without cache uses defaults",
         .cached = false,
         .status = 500,
         .goodBody = false,
         .expectVersionSent = 0,
         .expectCurrent = false,
         .expectPrice101 = 0.99f},
        {.name = "bad body keeps cache",
         .cached = true,
         .status = 200,
         .goodBody = false,
         .expectVersionSent = 7,
         .expectCurrent = true,
         .expectPrice101 = 2.0f},
    };
    Serve();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShopConstantsModel::Instance().RemoveCache();
        ShopConstantsModel::DestroyInstance();
        ShopConstantsMgr::DestroyInstance();
        ShopConstantsMgr::Instance().CachedShopJson = DefaultsJson;
        if (c.cached) ShopConstantsModel::Instance().WriteCache(Body(Catalogue(7, {Product(101, 2.0f)})));
        {
            std::lock_guard lock(m_Mutex);
            m_Status = c.status;
            m_Body = c.goodBody ? Body(Catalogue(8, {Product(101, 3.0f)})) : std::string("!!bad!!");
        }
        std::vector<std::string> asked;
        ShopConstantsMgr& mgr = ShopConstantsMgr::Instance();
        mgr.requestProductDetail = [&](const std::vector<std::string>& ids) { asked = ids; };
        mgr.Init(Starter());
        Pump();
        EXPECT_TRUE(mgr.IsFinish());
        std::lock_guard lock(m_Mutex);
        EXPECT_EQ(m_Query, "/config/shop?appVersion=10002&version=" + std::to_string(c.expectVersionSent) +
                               "&uid=123456789012&area=EU&ct=3");
        EXPECT_EQ(mgr.HasCurrent(), c.expectCurrent);
        ASSERT_NE(mgr.GetShopConstData(101), nullptr);
        EXPECT_FLOAT_EQ(mgr.GetShopConstData(101)->price, c.expectPrice101);
        EXPECT_EQ(asked, std::vector<std::string>{"prod_101"});
    }
}

TEST_F(ShopConstantsTest, TheDownloadIsTimedFromItsStartUnderOneStepName)
{
    struct Case
    {
        const char* name;
        int status;
        const char* expectEnd; // none: the download records no end
    };
    const Case cases[] = {
        {.name = "downloaded", .status = 200, .expectEnd = "success"},
        {.name = "not modified", .status = 304, .expectEnd = nullptr},
        {.name = "server error", .status = 500, .expectEnd = "fail"},
    };
    Serve();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto sdk = std::make_unique<LocalAnalyticsSdk>();
        LocalAnalyticsSdk* sent = sdk.get();
        Analytics::Configure({}, std::move(sdk));
        ShopConstantsMgr::DestroyInstance();
        ShopConstantsMgr::Instance().CachedShopJson = DefaultsJson;
        {
            std::lock_guard lock(m_Mutex);
            m_Status = c.status;
            m_Body = Body(Catalogue(8, {Product(101, 3.0f)}));
        }
        ShopConstantsMgr::Instance().Init(Starter());
        Pump();
        std::vector<std::string> names;
        std::optional<std::string> end;
        for (const LocalAnalyticsSdk::Sent& e : sent->events)
        {
            if (e.eventName.find("net_constant") == std::string::npos) continue;
            names.push_back(e.eventName);
            if (e.properties.contains("g_shop_net_constant_end"))
                end = e.properties["g_shop_net_constant_end"].get<std::string>();
        }
        const size_t expected = c.expectEnd ? 2u : 1u;
        EXPECT_EQ(names, std::vector<std::string>(expected, "g_shop_net_constant"));
        EXPECT_EQ(end.has_value(), c.expectEnd != nullptr);
        if (end && c.expectEnd) EXPECT_EQ(*end, c.expectEnd);
    }
    Analytics::ResetForTests();
}

TEST_F(ShopConstantsTest, AreaCanNotAddQueryParameters)
{
    RemoteConfigEnvironment::Current().area = [] { return std::string("EU&uid=1"); };
    EXPECT_NE(ShopConstantsMgr::Instance().BuildDownloadUrl().find("area=EU%26uid%3D1&ct=3"), std::string::npos);
}

TEST_F(ShopConstantsTest, PriceTextByPlatformAndStoreAnswers)
{
    ShopConstantsModel::Instance().WriteCache(Body(Catalogue(2, {Product(101, 0.99f), Product(200, 5.0f)})));
    ShopConstantsMgr& mgr = ShopConstantsMgr::Instance();
    mgr.OfflineInit();
    // A desktop without a store says so in the price, before any tap.
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(101), "Shop.NoStore");
    EXPECT_FALSE(mgr.SellsHere());
    // The desktop with its store: configured price in the desktop store currency.
    mgr.hasStore = [] { return true; };
    EXPECT_TRUE(mgr.SellsHere());
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(101), "HK$0.99");
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(200), "HK$5");
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(999), "");
    mgr.hasStore = nullptr;

    RemoteConfigEnvironment::Current().appPlatform = [] { return 2; };
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(101), "0.99") << "no store price yet: the configured number";
    mgr.OnGetProductDetail(false, {{"prod_101", "EUR", "0,89 €", 890000}});
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(101), "0.99") << "a failed answer changes nothing";
    Testing::LogCapture log;
    mgr.OnGetProductDetail(true, {{"prod_101", "EUR", "0,89 €", 890000}, {"elsewhere", "EUR", "9 €", 9000000}});
    EXPECT_TRUE(log.Contains("store detail for unknown product elsewhere ignored"));
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(101), "0,89 €");
    EXPECT_EQ(mgr.GetCurrencyPriceByShopID(200), "") << "once store prices arrived, a product without one is empty";
    EXPECT_EQ(mgr.GetProductIDByID("prod_200"), 200) << "products only in the downloaded catalogue match too";
    EXPECT_EQ(mgr.GetProductIDByID("elsewhere"), 0);
}

TEST_F(ShopConstantsTest, LookupsFallBackToDefaultsAndLogoutReloads)
{
    ShopConstantsMgr& mgr = ShopConstantsMgr::Instance();
    mgr.OfflineInit();
    EXPECT_FALSE(mgr.HasCurrent());
    Testing::LogCapture log;
    EXPECT_EQ(mgr.GetShopConstData(555), nullptr);
    EXPECT_TRUE(log.Contains(" default shopConstants has no Id:555"));
    const auto* coins = mgr.GetShopConstData(101);
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->claimItems.has_value());
    EXPECT_EQ((*coins->claimItems)[0].num, 1000);

    ShopConstantsModel::Instance().WriteCache(Body(Catalogue(3, {Product(102, 1.0f, "")})));
    mgr.OfflineInit(); // a second start in the same login does nothing
    EXPECT_FALSE(mgr.HasCurrent());
    mgr.Clear();
    mgr.OfflineInit();
    ASSERT_NE(mgr.GetShopConstData(102), nullptr);
    EXPECT_FALSE(ShopConstantsMgr::getClaimItem(*mgr.GetShopConstData(102)).has_value());
}

TEST(RemakeDataTest, SixKeysInOrder)
{
    RemakeData remark{1700000000123, 2, 1, 141, 3, 77};
    EXPECT_EQ(remark.ToJson(),
              R"({"reqTime":1700000000123,"index":2,"scene":1,"shopId":141,"cycle":3,"activityId":77})");
}
