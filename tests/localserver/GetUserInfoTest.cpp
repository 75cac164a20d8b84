// The offline "init" answer built from the local state.

#include "LocalServerTestWorld.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerTime.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

// Sends "init" through HandleMessage and compares the typed answer with the model it was built
// from, then checks how activity cycles are counted and how activity entries are kept. The first
// test passes a bare model, while the others start from LocalServerRig and change its parts before
// the call. This helper gives the tests the typed answer, which points into the MessageAnswer and
// must not outlive it.
const Comm::InitResponseBean& Init(const MessageAnswer& answer)
{
    // The cast is unchecked and the pointer is dereferenced at once, so callers assert success
    // before they come here.
    return static_cast<const Comm::InitResponseBean&>(*answer.response.data);
}

TEST(GetUserInfoTest, NewPlayerWithoutAFile)
{
    TestWorld world;
    // Left without FillDefaults on purpose of the scenario: the defaults expected below have to be
    // in place by the time "init" has answered.
    ServerModel model;
    MessageContext context{model, world, Now};
    const MessageAnswer answer = HandleMessage("init", {}, context);
    ASSERT_TRUE(answer.success);
    const Comm::InitResponseBean& init = Init(answer);
    EXPECT_EQ(init.User->Energy, 5);
    EXPECT_EQ(init.User->UTime, 0);
    EXPECT_FALSE(init.User->BuyRecord);
    EXPECT_EQ(init.BaseInfo->Head, "head2");
    EXPECT_EQ(init.Heads, (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_TRUE(init.HeadList);
    EXPECT_EQ(init.HeadList->size(), 2u);
    EXPECT_EQ(init.Chapter->ChapterId, 1);
    EXPECT_EQ(init.Chapter->Status, 0);
    EXPECT_EQ(init.Chapter->Split, 0);
    ASSERT_EQ(init.Chapter->TaskStatus->size(), 3u);
    EXPECT_EQ((*init.Chapter->TaskStatus)[2], (Comm::StatusRef{103, 0}));
    EXPECT_TRUE(init.Props->empty());
    EXPECT_TRUE(init.TimeBuff->empty());
    // The four lists are present but empty, which differs from SkinList and MiniGameList below,
    // where the field itself is unset.
    EXPECT_EQ(init.Bot, (Comm::BotRef{std::vector<int32_t>{}, std::vector<int32_t>{}, std::vector<int32_t>{},
                                      std::vector<int32_t>{}}));
    ASSERT_EQ(init.ActivityInfo->size(), world.activities.size());
    EXPECT_EQ((*init.ActivityInfo)[0], (Comm::ActivityInfoRef{1, std::nullopt, 4}));
    EXPECT_EQ(init.SignInfo, (Comm::SignInfoRef{0, 0}));
    EXPECT_FALSE(init.SkinList);
    EXPECT_FALSE(init.MiniGameList);
}

TEST(GetUserInfoTest, BuiltFromTheState)
{
    LocalServerRig rig;
    rig.User().Coin = 120;
    rig.User().BuyRecord = std::vector<Comm::PropRef>{{11001, 2}};
    rig.model.ServerHeadInfoValue->HeadsList.clear();
    rig.model.ServerSignInfoValue->SignTime = "2024/03/05";
    rig.model.ServerSignInfoValue->Day = 4;
    rig.model.ServerTaskInfoValue->ChapterSplit = 1;
    rig.Items().CommonItemList = {{3001, 2}};
    // The first item's window ended a day before Now and the second item has no window list at
    // all, so one request covers both shapes.
    rig.Items().SpecialItemList = {{2002, std::vector<Comm::BuffDataRef>{{Now - 48 * Hour, Now - 24 * Hour}}},
                                   {2003, std::nullopt}};
    const MessageAnswer answer = rig.Run("init", Comm::InitRequestBean{});
    ASSERT_TRUE(answer.success);
    const Comm::InitResponseBean& init = Init(answer);
    EXPECT_EQ(init.User->Coin, 120);
    ASSERT_TRUE(init.User->BuyRecord);
    EXPECT_EQ((*init.User->BuyRecord)[0], (Comm::PropRef{11001, 2}));
    EXPECT_EQ(init.HeadList->size(), 2u); // an emptied list sends the two first pictures
    EXPECT_EQ(init.SignInfo->Day, 4);
    // The model keeps the sign-in day as text while the answer carries milliseconds of local
    // midnight. The next check turns the number back into text to show that the day survives the
    // conversion.
    EXPECT_EQ(init.SignInfo->SignTime, *LocalMidnightMs("2024/03/05"));
    EXPECT_EQ(LocalDateText(init.SignInfo->SignTime), "2024/03/05");
    EXPECT_EQ(init.Chapter->Split, 1);
    EXPECT_EQ((*init.Props)[0], (Comm::PropRef{3001, 2}));
    ASSERT_EQ(init.TimeBuff->size(), 2u); // sent as stored: the expired window too
    EXPECT_EQ((*init.TimeBuff)[0]->BuffData->size(), 1u);
    EXPECT_TRUE(rig.Items().SpecialItemList[1].BuffDataRefs); // given an empty array
}

// One bad date does not stop the login: the sign-in starts afresh and the text is kept aside.
TEST(GetUserInfoTest, AnUnreadableSignDateStartsTheSignInAfreshAndTheLoginGoesOn)
{
    LocalServerRig rig;
    rig.model.ServerSignInfoValue->SignTime = "05.03.2024";
    rig.model.ServerSignInfoValue->Day = 4;
    // Must exist before the request runs, since the message it looks for is logged during that
    // call.
    Testing::LogCapture log;
    const MessageAnswer answer = rig.Run("init", Comm::InitRequestBean{});
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(Init(answer).SignInfo->SignTime, 0);
    EXPECT_EQ(Init(answer).SignInfo->Day, 0); // the part's default
    EXPECT_TRUE(log.Contains("is not yyyy/MM/dd"));
    EXPECT_EQ(rig.model.ServerSignInfoValue->UnreadSignTime, std::optional<std::string>("05.03.2024"));
    EXPECT_FALSE(rig.model.ServerSignInfoValue->SignTime.has_value());
    // The text set aside also has to reach the JSON form of the part, otherwise it would be lost
    // on the next save.
    const nlohmann::ordered_json stored = ToJson(*rig.model.ServerSignInfoValue);
    EXPECT_EQ(stored["UnreadSignTime"], "05.03.2024");
}

TEST(ServerActivityTest, CyclesAndEntries)
{
    const int64_t week = 604800 * Second;
    // A started cycle counts as a whole one: 2.5 weeks give 3 and half a week gives 1. Exactly one
    // week still gives 1, so the boundary belongs to the cycle that ends there. A start in the
    // future gives 0.
    const struct
    {
        int64_t startBefore;
        int32_t cycle;
    } cases[] = {{week * 5 / 2, 3}, {week, 1}, {week / 2, 1}, {-week / 2, 0}};
    // The start is in milliseconds but the period, 604800, is in seconds.
    for (const auto& c : cases)
        EXPECT_EQ(ActivityCycle({1, 1, Now - c.startBefore, 604800}, Now), c.cycle) << c.startBefore;
    // A period that is not positive has no cycles; nothing divides by it.
    for (int32_t period : {0, -604800})
        EXPECT_EQ(ActivityCycle({1, 1, Now - week, period}, Now), 0) << period;

    LocalServerRig rig;
    EXPECT_EQ(ServerActivity::GetServerCurCycleByID(rig.model, 3), 1);
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    EXPECT_EQ(rig.User().Activities->size(), 5u);
    rig.world.activities.push_back({9, 1, Now, 604800});
    rig.User().Activities->push_back({77, std::nullopt, 1}); // an entry of a row that is gone stays
    ServerActivity::InitLocalServerActivities(rig.model, rig.world, Now);
    EXPECT_EQ(rig.User().Activities->size(), 6u); // as many entries as rows: nothing added
    ServerActivity::setActById(rig.model, 40, 4, std::nullopt);
    EXPECT_EQ(ServerActivity::getActById(rig.model, 40)->Cycle, 4);
    // Id 41 has no entry, and storing data for it does not create one.
    ServerActivity::SetDataById(rig.model, 41, Comm::WheelRef{});
    EXPECT_FALSE(ServerActivity::getActById(rig.model, 41));
    rig.User().Activities->push_back({42, "not base64!", 1});
    // Text that cannot be decoded raises an error instead of passing for an empty wheel.
    EXPECT_THROW(ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 42), ServerActivityDecodeError);
}
} // namespace
