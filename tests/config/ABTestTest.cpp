#include "RemoteConfigFixture.h"
#include "config/ConstantKeys.h"
#include "config/abtest/AbTestLocalVersion.h"
#include "config/constants/ConstantsEvents.h"
#include "frame/analytics/Analytics.h"
#include "frame/util/Base64Helper.h"
#include "support/LogCapture.h"

using namespace Orvik;
using Testing::EventCounter;

namespace
{
std::string Rule(const std::string& value)
{
    return Base64Helper::EncodeBase64(R"({"rule":[{"type":"source","key":"","value":")" + value + R"("}]})");
}

std::string Config(const std::string& minVersion = "")
{
    return R"({"version":"1","region":[
      {"id":"3","weight":"10","group":[{"id":9,"name":"g9","ab_test":[{"id":"91","name":"t91","weight":"1","constant_key":"k91"}]}]},
      {"id":"1","weight":"100","group":[
        {"id":1,"name":"level_group","online":0,"ab_test":[
            {"id":"11","name":"level_A","weight":"50","constant_key":"level_A"},
            {"id":"12","name":"level_B","weight":"50","constant_key":"level_B,level_B2"}]},
        {"id":2,"name":"guide_group","online":0,"rule":[{"sort":1,"opt":"0","data":")" +
           Rule("social") + R"(","ab_test":[{"id":"22","name":"guide_B","weight":"100","constant_key":"guide_ab_B"}]}],
           "ab_test":[{"id":"21","name":"guide_A","weight":"100","constant_key":"guide_ab_A"}]},
        {"id":4,"name":"online_only","online":1,"off_use":1,"ab_test":[{"id":"41","name":"t41","weight":"1","constant_key":"k41"}]},
        {"id":5,"name":"new_clients","min_version":")" +
           minVersion + R"(","ab_test":[{"id":"51","name":"t51","weight":"1","constant_key":"k51"}]}]}]})";
}
} // namespace

class ABTestTest : public Testing::RemoteConfigFixture
{
};

TEST_F(ABTestTest, RequestBodyKeepsKeyOrder)
{
    ABTestMgr& mgr = ABTestMgr::Instance();
    mgr._regionId = 1;
    mgr._clientGroupList = "1_2";
    mgr._clientAbTestList = "11_21";
    EXPECT_EQ(mgr.BuildRequest().ToJson(),
              R"({"uid":123456789012,"regionId":1,"appVersion":10002,"channel":"GooglePlay","groups":[1,2],)"
              R"("abTestIds":[11,21],"area":"EU","ct":"3"})");
    mgr._regionId = ABTestMgr::NoRegion;
    mgr._clientGroupList.clear();
    mgr._clientAbTestList.clear();
    EXPECT_EQ(mgr.BuildRequest().ToJson(),
              R"({"uid":123456789012,"regionId":-2147483648,"appVersion":10002,"channel":"GooglePlay","groups":[],)"
              R"("abTestIds":[],"area":"EU","ct":"3"})");
}

TEST_F(ABTestTest, LocalDrawStoresSettingsAndIsStable)
{
    m_Settings->SetObject("LabelSave1", nlohmann::json{{"UserSource1", "social"}});
    ABTestMgr& mgr = ABTestMgr::Instance();
    mgr.CachedAbTestJson = Config("20000");
    bool finished = false;
    Testing::LogCapture log;
    mgr.AbVersionOfflineInit([&] { finished = true; });
    ASSERT_TRUE(finished);
    EXPECT_EQ(mgr._regionId, 1) << "region 1 has the weight; region 3 only 10";
    // Group 4 is online-only, group 5 needs a newer client: groups 1 and 2 are drawn.
    const auto groups = SplitIdList(mgr._groupList);
    ASSERT_EQ(groups, (std::vector<int32_t>{1, 2}));
    const auto tests = SplitIdList(mgr._abTestList);
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_TRUE(tests[0] == 11 || tests[0] == 12);
    EXPECT_EQ(tests[1], 22) << "the source label steers the guide group";
    EXPECT_EQ(mgr._clientGroupList, mgr._groupList);
    EXPECT_EQ(m_PlayerSettings->GetString(Constant::Setting::groupKey), mgr._groupList);
    EXPECT_EQ(m_PlayerSettings->GetString(Constant::Setting::clientAbTestVersionKey), mgr._abTestList);
    EXPECT_EQ(m_PlayerSettings->GetInt(Constant::Setting::regionKey), 1);
    EXPECT_FALSE(log.Contains("device-abc-123")) << "the device identifier is never logged in the clear";
    EXPECT_EQ(mgr.AbTestUseKeys.count("k41"), 0u) << "online-only group with off_use registers no keys";
    EXPECT_EQ(mgr.AbTestUseKeys.at("level_B2"), "12");

    // Next start: the same device keeps its region and draws only new groups.
    const std::string first = mgr._abTestList;
    ABTestMgr::DestroyInstance();
    ABTestMgr& again = ABTestMgr::Instance();
    again.CachedAbTestJson = Config("");
    again.AbVersionOfflineInit(nullptr);
    EXPECT_EQ(again._regionId, 1);
    EXPECT_EQ(again._groupList, "1_2_5");
    EXPECT_EQ(again._abTestList, first + "_51");
}

TEST_F(ABTestTest, LocalDrawIsTheSameForTheSameDevice)
{
    std::vector<std::string> draws;
    for (int i = 0; i < 2; ++i)
    {
        auto config = AbRegionData::Parse(Config());
        ASSERT_TRUE(config.has_value());
        auto result = AbTestLocalVersion::Draw(*config, ABTestMgr::NoRegion, {}, 10002, "device-x", {});
        draws.push_back(JoinIdList(result.abTestIds));
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(ABTestTest, RuleCheck)
{
    RuleData rule;
    rule.rule.push_back({"source", "", "social"});
    AbTestLocalVersion::LabelStore matching{{"g", {{"source", "social"}}}};
    AbTestLocalVersion::LabelStore different{{"g", {{"source", "video"}}}};
    AbTestLocalVersion::LabelStore none;
    EXPECT_TRUE(AbTestLocalVersion::CheckRule(rule, 0, matching));
    EXPECT_FALSE(AbTestLocalVersion::CheckRule(rule, 0, different));
    EXPECT_TRUE(AbTestLocalVersion::CheckRule(rule, 1, matching));
    EXPECT_TRUE(AbTestLocalVersion::CheckRule(rule, 1, different)) << "opt 1 with nothing matching is met as well";
    EXPECT_TRUE(AbTestLocalVersion::CheckRule(rule, 0, none));
}

TEST_F(ABTestTest, BadConfigurationIsRefused)
{
    EXPECT_FALSE(AbRegionData::Parse(R"({"region":[{"id":"70000","weight":"1"}]})").has_value());
    EXPECT_FALSE(AbRegionData::Parse(R"({"region":[{"id":"1","weight":"x"}]})").has_value());
    EXPECT_FALSE(AbRegionData::Parse(R"({"region":"nope"})").has_value());
    ABTestMgr& mgr = ABTestMgr::Instance();
    mgr.CachedAbTestJson = "{ broken";
    bool finished = false;
    Testing::LogCapture log;
    mgr.AbVersionOfflineInit([&] { finished = true; });
    EXPECT_FALSE(finished) << "no configuration: the draw does not finish";
}

TEST_F(ABTestTest, OnlineReplyReplacesStoredLists)
{
    std::string posted;
    std::string contentType;
    int status = 200;
    std::string reply = R"({"regionId":1,"groups":[1,2],"abTestIds":[12,21],"curAbTestNames":["level_B"],)"
                        R"("curGroupNames":["level_group"],"newAbTestName":["level_B"]})";
    m_Http.Server().Post("/abTest",
                         [&](const httplib::Request& req, httplib::Response& res)
                         {
                             posted = req.body;
                             contentType = req.get_header_value("Content-Type");
                             res.status = status;
                             res.set_content(reply, "application/json");
                         });
    m_PlayerSettings->SetString(Constant::Setting::clientGroupKey, "1");
    m_PlayerSettings->SetString(Constant::Setting::clientAbTestVersionKey, "11");
    m_PlayerSettings->SetInt(Constant::Setting::regionKey, 1);
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    LocalAnalyticsSdk* analytics = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    ABTestMgr& mgr = ABTestMgr::Instance();
    mgr.CachedAbTestJson = Config();
    bool success = false;
    EventCounter loaded(*m_Events, AbTestLoadFinishEventArgs::EventId);
    loaded.inspect = [&](const Platform::EventArgsBase& e)
    { success = static_cast<const AbTestLoadFinishEventArgs&>(e).IsSuccess; };
    mgr.AbVersionInit(Starter());
    Pump();
    ASSERT_EQ(loaded.count, 1);
    EXPECT_TRUE(success);
    EXPECT_NE(posted.find(R"("groups":[1],"abTestIds":[11])"), std::string::npos) << posted;
    EXPECT_EQ(contentType, "application/json;charset=utf-8");
    EXPECT_EQ(mgr._groupList, "1_2");
    EXPECT_EQ(mgr._abTestList, "12_21");
    EXPECT_EQ(mgr._clientGroupList, "");
    EXPECT_EQ(m_PlayerSettings->GetString(Constant::Setting::clientGroupKey, "x"), "");
    EXPECT_EQ(analytics->userProperties["g_ab_test_area"], 1);
    EXPECT_EQ(analytics->userProperties["g_ab_test_name"], nlohmann::json::array({"level_group"}));
    EXPECT_EQ(analytics->userProperties["g_ab_test_group"], nlohmann::json::array({"level_B"}));
    EXPECT_EQ(analytics->userProperties["g_ab_test_group_history"], nlohmann::json::array({"level_B"}));

    // Replies that do not pair up, are not JSON, or name tests of another group change
    // nothing and are reported as failures.
    Testing::LogCapture log;
    int expected = 1;
    const std::string longName = R"({"regionId":1,"groups":[1],"abTestIds":[12],"curAbTestNames":[")" +
                                 std::string(2000, 'x') + R"("],"curGroupNames":[],"newAbTestName":[]})";
    for (const std::string& bad :
         {std::string(R"({"regionId":1,"groups":[1,2],"abTestIds":[12]})"), std::string("{ nope"),
          std::string(R"({"regionId":1,"groups":[1],"abTestIds":[21]})"),
          std::string(R"({"regionId":1,"groups":[77],"abTestIds":[0]})"),
          std::string(R"({"regionId":"1","groups":[1],"abTestIds":[12]})"), longName})
    {
        SCOPED_TRACE(bad);
        reply = bad;
        success = true;
        mgr.AbVersionInit(Starter());
        Pump();
        EXPECT_EQ(loaded.count, ++expected);
        EXPECT_FALSE(success);
        EXPECT_EQ(mgr._abTestList, "12_21");
    }

    status = 500;
    mgr.AbVersionInit(Starter());
    Pump();
    EXPECT_EQ(loaded.count, ++expected);
    EXPECT_FALSE(success);
    Analytics::ResetForTests();
}

TEST_F(ABTestTest, CancelledReplyIsDropped)
{
    m_Http.Server().Post("/abTest", [](const httplib::Request&, httplib::Response& res)
                         { res.set_content(R"({"regionId":1,"groups":[1],"abTestIds":[12]})", "application/json"); });
    ABTestMgr& mgr = ABTestMgr::Instance();
    EventCounter loaded(*m_Events, AbTestLoadFinishEventArgs::EventId);
    mgr.AbVersionInit(Starter());
    mgr.AbVersionCancelInit();
    Pump();
    EXPECT_EQ(loaded.count, 0);
    EXPECT_EQ(mgr._abTestList, "");
}

TEST_F(ABTestTest, LaterAttemptAfterCancelIsHeard)
{
    m_Http.Server().Post("/abTest", [](const httplib::Request&, httplib::Response& res)
                         { res.set_content(R"({"regionId":1,"groups":[1],"abTestIds":[12]})", "application/json"); });
    ABTestMgr& mgr = ABTestMgr::Instance();
    mgr.CachedAbTestJson = Config();
    EventCounter loaded(*m_Events, AbTestLoadFinishEventArgs::EventId);
    mgr.AbVersionInit(Starter());
    mgr.AbVersionCancelInit();
    mgr.AbVersionInit(Starter()); // a retry in the same run
    Pump();
    EXPECT_EQ(loaded.count, 1) << "only the first, cancelled attempt is dropped";
    EXPECT_EQ(mgr._abTestList, "12");
}

TEST_F(ABTestTest, ZeroWeightIsNeverDrawn)
{
    const char* config = R"({"region":[{"id":"1","weight":"1","group":[{"id":1,"name":"g","ab_test":[
        {"id":"11","name":"zero","weight":"0"},{"id":"12","name":"one","weight":"1"}]}]}]})";
    for (const char* device : {"a", "b", "c", "d", "e", "f", "g", "h"})
    {
        auto parsed = AbRegionData::Parse(config);
        ASSERT_TRUE(parsed.has_value());
        auto result = AbTestLocalVersion::Draw(*parsed, ABTestMgr::NoRegion, {}, 1, device, {});
        ASSERT_EQ(result.abTestIds.size(), 1u);
        EXPECT_EQ(result.abTestIds[0], 12) << device;
    }
}

// Weights are 16-bit, but enough entries sum past a 32-bit draw: such a configuration is
// refused with an error, and one just inside the limit still draws.
TEST_F(ABTestTest, WeightSumsPastThirtyTwoBitsAreRefused)
{
    auto test = [](int i)
    {
        AbTestData t;
        t.id = std::to_string(1 + i % 30000);
        t.weight = "32767";
        return t;
    };
    struct Case
    {
        int regions, tests;
        bool drawn;
    };
    // 65538 x 32767 = 2147483646 fits; 70000 x 32767 does not.
    for (const Case& c :
         {Case{.regions = 1, .tests = 65538, .drawn = true}, Case{.regions = 1, .tests = 70000, .drawn = false},
          Case{.regions = 70000, .tests = 1, .drawn = false}})
    {
        SCOPED_TRACE(std::to_string(c.regions) + " regions, " + std::to_string(c.tests) + " tests");
        AbRegionData config;
        for (int r = 0; r < c.regions; ++r)
        {
            AbRegionDataItem region;
            region.id = std::to_string(1 + r % 30000);
            region.weight = "32767";
            AbRegionGroup group;
            group.id = 1;
            for (int i = 0; i < c.tests; ++i)
                group.ab_test.push_back(test(i));
            region.group.push_back(std::move(group));
            config.region.push_back(std::move(region));
        }
        Testing::LogCapture log;
        const auto result = AbTestLocalVersion::Draw(config, ABTestMgr::NoRegion, {}, 1, "device-x", {});
        EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "more than a draw can take"), !c.drawn);
        if (c.drawn)
        {
            ASSERT_EQ(result.abTestIds.size(), 1u);
            EXPECT_NE(result.abTestIds[0], 0);
        }
        else if (c.regions > 1)
            EXPECT_EQ(result.regionId, 0);
        else
            EXPECT_EQ(result.abTestIds, std::vector<int32_t>{0});
    }
}

TEST_F(ABTestTest, PlainHttpIsRefusedInProduction)
{
    RemoteConfigEnvironment::Current().environmentName = [] { return std::string("pro"); };
    RemoteConfigEnvironment::Current().serverUrl = [] { return std::string("http://config.example.com"); };
    Testing::LogCapture log;
    bool success = true;
    EventCounter loaded(*m_Events, AbTestLoadFinishEventArgs::EventId);
    loaded.inspect = [&](const Platform::EventArgsBase& e)
    { success = static_cast<const AbTestLoadFinishEventArgs&>(e).IsSuccess; };
    ABTestMgr::Instance().AbVersionInit(Starter());
    Pump();
    EXPECT_EQ(loaded.count, 1);
    EXPECT_FALSE(success);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Refusing an unencrypted request in environment pro"));
}

namespace Orvik
{
namespace
{
TEST(RemoteConfigTransport, PlainHttpOnlyToALoopbackHostInPreAndPro)
{
    struct Case
    {
        const char* env;
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"pro", "https://config.example.com/abTest", true},    {"pro", "http://config.example.com/abTest", false},
        {"pro", "http://127.0.0.1:8080/abTest", true},         {"pre", "http://localhost/abTest", true},
        {"pre", "http://127.0.0.1.example.com/abTest", false}, {"dev", "http://config.example.com/abTest", true}};
    Testing::LogCapture log;
    for (const Case& c : cases)
    {
        RemoteConfigEnvironment::Current().environmentName = [&c] { return std::string(c.env); };
        EXPECT_EQ(RemoteConfigEnvironment::Current().IsTransportAllowed(c.url), c.allowed) << c.env << " " << c.url;
    }
    RemoteConfigEnvironment::Reset();
}
} // namespace
} // namespace Orvik
