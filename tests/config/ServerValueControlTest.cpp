/*
 * Checks which constant is chosen for a type when server constants, shipped defaults and a
 * player's assigned test disagree. The server's list is written as a cache and the shipped one is
 * given as JSON, then OfflineInit reads them without a request. InitAbTestConst makes the first
 * choice and does nothing until the constants are ready. The label step can then replace a choice
 * by the player's stored labels and publishes an event when it is done.
 */
#include "RemoteConfigFixture.h"
#include "config/constants/ConstantsEvents.h"
#include "frame/util/Base64Helper.h"
#include "support/LogCapture.h"

using namespace Orvik;
using Testing::EventCounter;

namespace
{
// Builds the list as MessagePack wrapped in Base64. Only level_A is marked as a default; no wheel
// entry is, so the wheel choice has to come from the shipped list.
std::string ServerBody()
{
    ConstantsHelp::ConstantsConfig c;
    c.version = 2;
    c.param.emplace();
    auto add = [&](int id, const char* key, const char* value, int def, const char* type)
    {
        ConstantsHelp::ConstantData d;
        d.id = id;
        d.key = key;
        d.value = value;
        d.def = def;
        d.type = type;
        c.param->push_back(d);
    };
    add(1, "level_A", "A", 1, "level");
    add(12, "level_B", "B", 0, "level");
    add(100, "wheel_paid", "paid", 0, "wheel");
    add(101, "server_only_wheel", "vip", 0, "wheel");
    return Base64Helper::Encode(ConstantsHelp::EncodeConstantsMsgPack(c));
}

// level_C is a default as well and must lose to the server's level_A, while wheel_normal is the
// only default of its type.
const char* Defaults = R"({"version":1,"param":[
    {"id":3,"key":"level_C","value":"C","def":1,"type":"level"},
    {"id":15,"key":"wheel_normal","value":"normal","def":1,"type":"wheel"},
    {"id":100,"key":"wheel_paid","value":"paid","def":0,"type":"wheel"}]})";
} // namespace

class ServerValueControlTest : public Testing::RemoteConfigFixture
{
protected:
    void ReadyConstants()
    {
        // The cache and the JSON have to be in place before OfflineInit, which makes the constants
        // ready from them.
        ConstantsModel::Instance().WriteCache(ServerBody());
        ConstantsMgr::Instance().CachedConstantsJson = Defaults;
        ConstantsMgr::Instance().OfflineInit();
    }
};

TEST_F(ServerValueControlTest, ServerDefaultBeatsShippedDefaultAndAssignedTestWins)
{
    ReadyConstants();
    ServerValueControl& svc = ServerValueControl::Instance();
    bool done = false;
    // The player has "11" but level_B asks for "12", so the test does not apply: level_A stays,
    // with 0 as its test id. Below, "12" matches and level_B wins.
    svc.InitAbTestConst("11", {{"level_B", "12"}}, [&] { done = true; });
    EXPECT_TRUE(done);
    const AbTestFuncData* level = svc.GetConfig("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ConstantData.Key(), "level_A");
    EXPECT_EQ(level->AbTestId, 0);
    EXPECT_EQ(svc.GetConfig("wheel")->ConstantData.Key(), "wheel_normal");

    // A new instance starts without the choices made above.
    ServerValueControl::DestroyInstance();
    ServerValueControl& other = ServerValueControl::Instance();
    other.InitAbTestConst("12", {{"level_B", "12"}}, nullptr);
    EXPECT_EQ(other.GetConfig("level")->ConstantData.Key(), "level_B");
    EXPECT_EQ(other.GetConfig("level")->AbTestId, 12);
}

TEST_F(ServerValueControlTest, NotReadyConstantsDoNothing)
{
    bool done = false;
    // ReadyConstants was not called, so even the completion callback must stay silent.
    ServerValueControl::Instance().InitAbTestConst("12", {}, [&] { done = true; });
    EXPECT_FALSE(done);
}

TEST_F(ServerValueControlTest, GetConfigMissingAndEmptyKeys)
{
    ReadyConstants();
    ServerValueControl& svc = ServerValueControl::Instance();
    svc.InitAbTestConst("", {}, nullptr);
    Testing::LogCapture log;
    EXPECT_EQ(svc.GetConfig(""), nullptr);
    // An empty key is answered with null quietly; only an unknown key is worth a warning.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0);
    EXPECT_EQ(svc.GetConfig("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("key nothing is not exist "));
}

TEST_F(ServerValueControlTest, LabelStepSelectsByEntryIdAndKeepsServerOnlyChoices)
{
    ReadyConstants();
    m_Events->Update(0, 0); // the offline start's own event, before anyone listens
    ServerValueControl& svc = ServerValueControl::Instance();
    svc.InitAbTestConst("", {}, nullptr);
    // The rule gives entry 100 to the labels "social,video". The stored label below is "video", so
    // matching one of the listed labels is enough to select wheel_paid.
    svc.CachedUserLabelJson = R"({"label_group":[{"key":"source","label":[{"label":"social,video","id":"100"}]}]})";
    m_Settings->SetObject("LabelSave1", nlohmann::json{{"UserSource1", "video"}});
    EventCounter done(*m_Events, ConstInitFinishEventArgs::EventId);
    svc.Init();
    m_Events->FireNow(nullptr, ConstantsFinishEventArgs::Create());
    // The handler is called by hand on top of the fired event, yet just one finish event may come
    // out.
    svc.OnUserInitFinish(nullptr, *ConstantsFinishEventArgs::Create());
    m_Events->Update(0, 0);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(svc.GetConfig("wheel")->ConstantData.Key(), "wheel_paid");
    EXPECT_EQ(svc.GetConfig("wheel")->AbTestId, 100);
}

TEST_F(ServerValueControlTest, MissingLabelAssetPublishesNothing)
{
    ReadyConstants();
    ServerValueControl& svc = ServerValueControl::Instance();
    // Text that does not parse must not end in a finish event, since listeners would take the
    // label step as done.
    svc.CachedUserLabelJson = "not json";
    EventCounter done(*m_Events, ConstInitFinishEventArgs::EventId);
    svc.InitLabelConst();
    m_Events->Update(0, 0);
    EXPECT_EQ(done.count, 0);
}
