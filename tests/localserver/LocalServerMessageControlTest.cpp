// Offline requests through the event pool: one answer each, on the next dispatch, and the
// state written after the caller's callback.

#include "localserver/LocalServerMessageControl.h"

#include "LocalServerTestWorld.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "net/protocol/ProtocolMethodList.h"
#include "platform/engine/Folders.h"
#include "support/TempPath.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using namespace Testing;
namespace fs = std::filesystem;

// Sends requests the way the running program does: Send fires an event, Update delivers it, and
// each reply lands in answers as "method ok" or "method code". The member order matters, because
// control is built from model and world, and being declared after events it is destroyed before
// it.
struct DispatchRig
{
    DispatchRig() : folder(UniqueTempPath("localserver-dispatch")), control(model, world, [] { return Now; })
    {
        // The state gets its path and its rows before control starts listening, so no message can
        // reach a half-built model.
        model.SetFilePath(folder / ServerModel::ServerModelName);
        model.Initial(world);
        control.Initial(events);
    }
    ~DispatchRig()
    {
        // The control is cleared while events still exists. The error_code form of remove_all
        // reports a failure without throwing, since an exception leaving a destructor would end
        // the process.
        control.Clear();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    template <class Req> void Send(const std::string& method, const Req& request)
    {
        // The request is copied into shared storage because it is read at a later Update, when the
        // caller's temporary is gone.
        Orvik::TypedRequest typed{std::make_shared<Req>(request), typeid(Req)};
        events.Fire(this, Orvik::MsgSendMessageEventArgs::Create(
                              method, typed,
                              [this, method](const Orvik::TypedResponse&)
                              {
                                  // Only a success adds to fileAtAnswer, so its entries line up
                                  // with the "ok" answers and not with all of them.
                                  answers.push_back(method + " ok");
                                  fileAtAnswer.push_back(fs::exists(model.FilePath()));
                              },
                              [this, method](int code) { answers.push_back(method + " " + std::to_string(code)); }));
    }

    fs::path folder;
    TestWorld world;
    ServerModel model;
    Platform::EventComponent events;
    LocalServerMessageControl control;
    std::vector<std::string> answers;
    std::vector<bool> fileAtAnswer;
};

TEST(LocalServerMessageControlTest, AnswersOnTheNextDispatchThenSaves)
{
    DispatchRig rig;
    rig.Send("beginLevel", Comm::BeginLevelRequestBean{.LevelId = 1});
    EXPECT_TRUE(rig.answers.empty());
    rig.events.Update(0.016f, 0.016f);
    EXPECT_EQ(rig.answers, std::vector<std::string>{"beginLevel ok"});
    EXPECT_EQ(rig.fileAtAnswer, std::vector<bool>{false}); // written after the callback
    EXPECT_TRUE(fs::exists(rig.model.FilePath()));
}

TEST(LocalServerMessageControlTest, EveryMessageAnsweredOnceInPublishingOrder)
{
    // The order shows in the results. The new player holds no 3004, so the first useItems is
    // refused with 20107; gift 2 brings one, and the identical request after it succeeds. The
    // second sign for day 1 is refused because the first was already answered.
    DispatchRig rig;
    rig.Send("useItems", Comm::UseItemsRequestBean{{}, 0, std::vector<int32_t>{3004}, 0});
    rig.Send("rebackItems", Comm::RebackItemsRequestBean{{}, 0, std::vector<int32_t>{3004}});
    rig.Send("giftReward", Comm::GiftRewardRequestBean{{}, 2});
    rig.Send("useItems", Comm::UseItemsRequestBean{{}, 0, std::vector<int32_t>{3004}, 0});
    rig.Send("getEnergyBag", Comm::GetEnergyBagRequestBean{});
    rig.Send("sign", Comm::SignRequestBean{{}, 1, Rewards({})});
    rig.Send("sign", Comm::SignRequestBean{{}, 1, Rewards({})});
    rig.events.Update(0.016f, 0.016f);
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"useItems 20107", "rebackItems 110", "giftReward ok",
                                                     "useItems ok", "getEnergyBag ok", "sign ok", "sign 110"}));
}

TEST(LocalServerMessageControlTest, WrongRecordTypeIsALogicError)
{
    // The type travels beside the untyped pointer. A BeginLevel record sent as "endLevel" must be
    // refused with 110 and not be read as the wrong struct.
    DispatchRig rig;
    rig.Send("endLevel", Comm::BeginLevelRequestBean{});
    rig.events.Update(0.016f, 0.016f);
    EXPECT_EQ(rig.answers, std::vector<std::string>{"endLevel 110"});
}

TEST(LocalServerMessageControlTest, TheTableHoldsEveryMethodTheDeviceAnswers)
{
    // the method list's handler column, in the list's order
    std::vector<std::string> expected;
    // Rows without a local handler are skipped; they are methods the device does not answer.
    for (const Orvik::Communication::ProtocolMethod& method : Orvik::Communication::ProtocolMethods)
        if (method.localHandler) expected.push_back(method.name);
    const auto& table = MessageClassTable();
    std::vector<std::string> methods;
    for (const auto& [method, handler] : table)
    {
        methods.push_back(method);
        EXPECT_TRUE(Orvik::CommunicationComponent::HasLocalHandler(method)) << method;
        EXPECT_TRUE(HasMessageHandler(method)) << method;
        // A search from the end limited to position 0 is a prefix test: it gives 0 only when the
        // handler name starts with this text.
        EXPECT_EQ(handler.rfind("LocalServer.C2X_", 0), 0u) << handler;
    }
    // Comparing whole lists checks order as well as membership, so a method present on one side
    // only also fails here.
    EXPECT_EQ(methods, expected);
    EXPECT_NE(std::find(table.begin(), table.end(),
                        std::pair<std::string, std::string>{"init", "LocalServer.C2X_GetUserInfo"}),
              table.end());
    EXPECT_TRUE(HasMessageHandler("getEnergyBag")); // the bag of lives is answered on the device
    EXPECT_FALSE(HasMessageHandler("mailList"));    // answered by the game server alone
}
} // namespace
