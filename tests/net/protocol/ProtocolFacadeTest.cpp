// Every facade operation sends its own method with its own request record.

#include "net/protocol/ProtocolMethodList.h"
#include "net/protocol/ProtocolRegistry.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/BaseComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Communication;
using Testing::ProtocolTestRig;

TEST(ProtocolFacadeTest, EachOperationSendsItsMethod)
{
    Testing::LogCapture log;
    ProtocolTestRig rig;
    int operations = 0;
#define X(op, name, kind, trait, handler, rule)                                                                        \
    {                                                                                                                  \
        SCOPED_TRACE(name);                                                                                            \
        ++operations;                                                                                                  \
        rig.comm->SetNextProtocolSendType(ProtocolSendType::Online);                                                   \
        const size_t before = rig.manual.posts.size();                                                                 \
        const int serial = ProtocolFacade::op(op##RequestBean{}, nullptr, nullptr);                                    \
        ASSERT_EQ(rig.manual.posts.size(), before + 1);                                                                \
        EXPECT_EQ(serial, rig.manual.posts.back().serialId);                                                           \
        ProtocolRequest sent = rig.Sent(before);                                                                       \
        EXPECT_EQ(sent.BodyList->at(0).Method, std::string(ProtocolMethodNames::op));                                  \
        EXPECT_EQ(std::string(ProtocolMethodNames::op), name);                                                         \
        EXPECT_EQ(sent.BodyList->at(0).Data.type, typeid(op##RequestBean));                                            \
    }
    ORVIK_PROTOCOL_METHODS(X)
#undef X
    EXPECT_EQ(operations, static_cast<int>(ProtocolMethodCount));
    ProtocolFacade::Initialize();
    EXPECT_EQ(ProtocolRegistry::Instance().Count(), ProtocolMethodCount);
    for (const ProtocolMethod& method : ProtocolMethods)
        EXPECT_NE(ProtocolRegistry::Instance().Find(method.name), nullptr) << method.name;
}

TEST(ProtocolFacadeTest, AnAnswerReachesTheTypedCallback)
{
    ProtocolTestRig rig;
    std::optional<OrderResponseBean> got;
    OrderRequestBean order;
    order.ShopId = 5;
    ProtocolFacade::Order(
        order, [&](const OrderResponseBean& r) { got = r; }, nullptr);
    OrderResponseBean answer;
    answer.OrederId = "order-1";
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, answer);
    rig.AnswerWith(0, Testing::LoopbackScript{.answerData = {{"order", std::string(buffer.data(), buffer.size())}}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->OrederId, "order-1");
}

TEST(ProtocolFacadeTest, WithoutTheComponentEveryCallFailsWithZero)
{
    Testing::LogCapture log;
    Framework::Uninstall();
    int code = -1;
    EXPECT_EQ(ProtocolFacade::Gm(GmRequestBean{}, nullptr, [&](int c) { code = c; }), 0);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no communication component"));
}

TEST(ProtocolFacadeTest, AFailedTriggerSyncIsLoggedAndTracked)
{
    // an error under --dev, a warning on a player's device
    struct Case
    {
        bool developer;
        Platform::LogLevel level;
    } cases[] = {{.developer = false, .level = Platform::LogLevel::Warning},
                 {.developer = true, .level = Platform::LogLevel::Error}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.developer);
        Testing::LogCapture log;
        ProtocolTestRig rig;
        Platform::BaseComponent base;
        base.SetDeveloper(c.developer);
        BuiltinComponents builtin;
        builtin.Base = &base;
        Framework::InitBuiltinComponents(builtin);
        rig.InstallLocalServer();
        rig.comm->InitOfflineCache();
        std::vector<std::string> tracked;
        CommunicationHooks hooks;
        hooks.playerId = [] { return int64_t{77}; };
        hooks.protocolSync = [](std::function<void()>, std::function<void(int)> onFail) { onFail(0); };
        hooks.track = [&](const std::string& e, const std::string& k, const std::string& v)
        { tracked.push_back(e + "/" + k + "=" + v); };
        rig.comm->SetHooks(hooks);
        ProtocolFacade::Sign(SignRequestBean{}, nullptr, nullptr);
        rig.Frame();
        EXPECT_EQ(tracked, std::vector<std::string>{"g_fb_error/g_fb_error=0"});
        EXPECT_TRUE(log.Contains(c.level, "ProtocolSync failed error code: 0"));
        EXPECT_EQ(rig.comm->OfflineCache().size(), 1u); // "sign" is cached even while online
    }
}
