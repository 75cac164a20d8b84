/*
 * Follows one login answer from the wire bean into the player's models. Answer() builds a filled
 * bean, MsgGetPlayerInfoEventArgs::Create turns it into an event, and a test either fires that
 * event through the event component or hands it straight to UserInfoModel::TakePlayerInfo. The
 * models are singletons, so what a test reads back through Instance() is the state the answer left
 * behind. The last tests stop at the event and look at which bean fields it carries and how
 * missing lists appear.
 */
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

// Returns a fresh bean on each call, so a test can blank or change one field without touching the
// others. Some values are chosen to differ from what the models must show: TopLevel 41 is read
// back as 42, and Head "3" as "head3".
Communication::InitResponseBean Answer()
{
    Communication::InitResponseBean init;
    // The fields are positional, so their order matters: 9 is read back as Uid, 300 as Coin, 3 as
    // Energy, the long number as UEnergyTime, and prop 120 as a bought product.
    init.User =
        Communication::UserRef{9,
                               300,
                               4,
                               12,
                               3,
                               1'781'520'000'000,
                               std::vector<std::optional<Communication::PropRef>>{Communication::PropRef{120, 2}}};
    Communication::BaseInfoRef base;
    base.PlayerId = 5001;
    base.TopLevel = 41;
    base.NickName = "Ann";
    base.Head = "3";
    base.TeamId = 8;
    base.TeamName = "Reds";
    init.BaseInfo = base;
    init.Props = std::vector<std::optional<Communication::PropRef>>{Communication::PropRef{3004, 2}};
    // This buff must be gone after login, while the two entries of IconItemList below must stay;
    // together they show that the refresh drops ended windows and not the whole list.
    init.TimeBuff = std::vector<std::optional<Communication::TimeBuffNewRef>>{Communication::TimeBuffNewRef{
        2002, std::vector<std::optional<Communication::BuffDataRef>>{Communication::BuffDataRef{0, 1}}}};
    init.IconItemList = std::vector<std::optional<Communication::TimeBuffNewRef>>{
        Communication::TimeBuffNewRef{5001, {}}, Communication::TimeBuffNewRef{7001, {}}};
    init.SignInfo = Communication::SignInfoRef{3, 1'781'476'200'000}; // 2026-06-14 22:30 UTC, past midnight at UTC+2
    init.HeadList = std::vector<std::optional<std::string>>{std::string("head1"), std::string("head3")};
    init.White = 0;
    return init;
}

TEST_F(PlayerFixture, TheInitAnswerFillsEveryModelAtOnce)
{
    // The checks follow with no dispatch step between, so the models have to take the answer
    // inside this call.
    Root().Event().FireNow(nullptr, MsgGetPlayerInfoEventArgs::Create(Answer()));
    const UserInfoModel& user = UserInfoModel::Instance();
    EXPECT_EQ(user.Uid, 9);
    EXPECT_EQ(user.Coin, 300);
    EXPECT_EQ(user.Energy, 3);
    EXPECT_EQ(user.UEnergyTime, 1'781'520'000'000);
    EXPECT_EQ(user.PlayerId, 5001);
    EXPECT_EQ(user.TopLevel, 42) << "the next level to play";
    EXPECT_EQ(user.Head, "head3");
    EXPECT_EQ(user.TeamName, "Reds");
    EXPECT_EQ(user.HeadList, (std::vector<std::string>{"head1", "head3"}));
    EXPECT_EQ(user.SignDay(), 3);
    // The sign-in moment is 14 June in UTC but 00:30 on 15 June at UTC+2, so a date formatted in
    // UTC would fail here.
    EXPECT_EQ(user.SignTime(), "2026/06/15");
    EXPECT_TRUE(user.IsBuyPropById(120));
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(user.Bot.RoleBot.has_value()) << "absent red-point lists become empty ones";
    EXPECT_TRUE(user.Bot.RoleBot->empty());
    const ItemModel& items = ItemModel::Instance();
    EXPECT_EQ(items.GetItemNumByID(3004), 2);
    ASSERT_EQ(items.BuffItems().size(), 2u) << "the ended 2002 window went at the login refresh";
    EXPECT_EQ(items.BuffItems()[0].BuffId, 5001);
    EXPECT_EQ(items.BuffItems()[1].BuffId, 7001);
}

TEST_F(PlayerFixture, AClearedModelHearsNoMoreAnswers)
{
    // Clear has to end the subscription as well as reset the values, otherwise the answer fired
    // next would fill the models again.
    UserInfoModel::Instance().Clear();
    ItemModel::Instance().Clear();
    Root().Event().FireNow(nullptr, MsgGetPlayerInfoEventArgs::Create(Answer()));
    EXPECT_EQ(UserInfoModel::Instance().Coin, 0);
    EXPECT_TRUE(ItemModel::Instance().GetCommonItemList().empty());
    // Initial subscribes again. The single grant of 2 checked below shows that no earlier
    // subscription survived beside the new one.
    UserInfoModel::Instance().Initial();
    ItemModel::Instance().Initial();
    Root().Event().FireNow(nullptr, MsgGetPlayerInfoEventArgs::Create(Answer()));
    EXPECT_EQ(UserInfoModel::Instance().Coin, 300);
    EXPECT_EQ(ItemModel::Instance().GetItemNumByID(3004), 2) << "one subscription, one grant";
}

TEST_F(PlayerFixture, AnAnswerWithoutUserOrBaseInfoChangesNothing)
{
    Communication::InitResponseBean init = Answer();
    // User is still present and still carries 300 coins. Coin staying at 7 therefore shows that
    // the answer is refused as a whole, before its valid half is applied.
    init.BaseInfo.reset();
    UserInfoModel::Instance().Coin = 7;
    UserInfoModel::Instance().TakePlayerInfo(*MsgGetPlayerInfoEventArgs::Create(init));
    EXPECT_EQ(UserInfoModel::Instance().Coin, 7);
    EXPECT_TRUE(Logs().Contains("OnLoginGetPlayerInfo data error ."));
}

// One row of the head table: the text the server sends, where nullopt is a missing field, and the
// head the model must hold afterwards.
struct HeadCase
{
    std::optional<std::string> server;
    std::string head;
};

class HeadTest : public PlayerFixture, public ::testing::WithParamInterface<HeadCase>
{
};

TEST_P(HeadTest, TheServerHeadGetsItsPrefix)
{
    Communication::InitResponseBean init = Answer();
    init.BaseInfo->Head = GetParam().server;
    UserInfoModel::Instance().TakePlayerInfo(*MsgGetPlayerInfoEventArgs::Create(init));
    EXPECT_EQ(UserInfoModel::Instance().Head, GetParam().head);
    EXPECT_EQ(UserInfoModel::Instance().TeamName, "Reds") << "the rest of the answer is taken";
}

// A bare "4" gains the prefix and becomes "head4". A text that already contains "head", at the
// start or later as in "myhead", is kept as it is, and a missing head becomes an empty string.
INSTANTIATE_TEST_SUITE_P(Table, HeadTest,
                         ::testing::Values(HeadCase{.server = std::string("4"), .head = "head4"},
                                           HeadCase{.server = std::string("head4"), .head = "head4"},
                                           HeadCase{.server = std::string("myhead"), .head = "myhead"},
                                           HeadCase{.server = std::nullopt, .head = ""}));

TEST(PlayerEventsTest, AnAnswerWithoutListsGivesNoneNotEmptyLists)
{
    Communication::InitResponseBean init;
    auto event = MsgGetPlayerInfoEventArgs::Create(init);
    EXPECT_FALSE(event->ActivityInfoRef.has_value());
    EXPECT_FALSE(event->MiniGameRefs.has_value());
    EXPECT_FALSE(event->MailIDs.has_value());
    // A list that is present but empty stays present, so a reader of the event can tell "no mail"
    // from "nothing was said about mail".
    init.MailIds = std::vector<std::optional<std::string>>{};
    auto withMail = MsgGetPlayerInfoEventArgs::Create(init);
    ASSERT_TRUE(withMail->MailIDs.has_value());
    EXPECT_TRUE(withMail->MailIDs->empty());
}

TEST(PlayerEventsTest, TheEventTakesTheNewBuffFieldNotTheOldOne)
{
    Communication::InitResponseBean init;
    // The two fields carry different ids, 2001 and 2002, so the id found in the event tells which
    // field it was read from.
    init.Buff = std::vector<std::optional<Communication::TimeBuffRef>>{Communication::TimeBuffRef{2001, 5}};
    init.TimeBuff = std::vector<std::optional<Communication::TimeBuffNewRef>>{Communication::TimeBuffNewRef{2002, {}}};
    auto event = MsgGetPlayerInfoEventArgs::Create(init);
    ASSERT_TRUE(event->Buff.has_value());
    ASSERT_EQ(event->Buff->size(), 1u);
    EXPECT_EQ((*event->Buff)[0]->Id, 2002);
}

TEST(PlayerEventsTest, AResourceChangeStartsAtMinusOne)
{
    // Zero could be a real id or count, so an argument nobody has filled must read -1 in all three
    // fields.
    ResChangeEventArg fresh;
    EXPECT_EQ(fresh.ResId, -1);
    EXPECT_EQ(fresh.Count, -1);
    EXPECT_EQ(fresh.ChangeCount, -1);
}
} // namespace
} // namespace Orvik
