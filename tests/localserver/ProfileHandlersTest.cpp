// "equipSkin", "unlockHead", "label", "setting", "mailRead" and the server's mailbox.

#include "localserver/handlers/ProfileHandlers.h"

#include "LocalServerTestWorld.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

// One request against a prepared skin list. A negative expectCode stands for success, since
// refusals carry positive codes.
struct SkinCase
{
    const char* name;
    std::vector<ServerSkinItem> before;
    int32_t skinId;
    int expectCode;
    std::vector<ServerSkinItem> after;
};

class EquipSkinTest : public testing::TestWithParam<SkinCase>
{
};

TEST_P(EquipSkinTest, EquipsOneSkinOfItsFurniture)
{
    const SkinCase& c = GetParam();
    LocalServerRig rig;
    // Replaces whatever skins the defaults gave, so the case alone sets the start. Each entry is a
    // skin id and 1 when it is equipped, 0 when not.
    rig.model.ServerSkinInfoValue->SkinList = c.before;
    const MessageAnswer answer = rig.Run("equipSkin", Comm::EquipSkinRequestBean{{}, c.skinId, 0});
    EXPECT_EQ(answer.success, c.expectCode < 0);
    // The code is compared only for a refusal; a success has no code to expect.
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    // Comparing the whole list also checks its order, where a new skin goes last, and that a
    // refused request changed nothing.
    EXPECT_EQ(rig.model.ServerSkinInfoValue->SkinList, c.after);
}

// In the world's rows 11, 12 and 13 share a furniture. Equipping 12 therefore sets 11 to 0, and
// 13, not yet owned, is added already equipped. Skin 21 belongs to another furniture and leaves 11
// at 1, while 99 has no row and is refused with 111.
INSTANTIATE_TEST_SUITE_P(Cases, EquipSkinTest,
                         testing::Values(SkinCase{.name = "OwnedSkin",
                                                  .before = {{11, 1}, {12, 0}},
                                                  .skinId = 12,
                                                  .expectCode = -1,
                                                  .after = {{11, 0}, {12, 1}}},
                                         SkinCase{.name = "NewSkin",
                                                  .before = {{11, 1}, {12, 0}},
                                                  .skinId = 13,
                                                  .expectCode = -1,
                                                  .after = {{11, 0}, {12, 0}, {13, 1}}},
                                         SkinCase{.name = "OtherFurnitureKept",
                                                  .before = {{11, 1}},
                                                  .skinId = 21,
                                                  .expectCode = -1,
                                                  .after = {{11, 1}, {21, 1}}},
                                         SkinCase{.name = "UnknownSkinRefused",
                                                  .before = {{11, 1}},
                                                  .skinId = 99,
                                                  .expectCode = 111,
                                                  .after = {{11, 1}}}),
                         [](const testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

TEST(ProfileHandlersTest, UnlockHeadAddsTheTableTextOnce)
{
    // A new player starts with head1 and head2. The request's "head5" finds the table text
    // "role_head5", and asking again is still a success but adds no second entry.
    LocalServerRig rig;
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "head5"}).success);
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "head5"}).success);
    EXPECT_EQ(rig.model.ServerHeadInfoValue->HeadsList, (std::vector<std::string>{"head1", "head2", "role_head5"}));
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "nothing"}).success);
    EXPECT_EQ(rig.model.ServerHeadInfoValue->HeadsList.back(), "");
    // A request that carries no head at all is refused, unlike a repeated one.
    EXPECT_EQ(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{}).code, 110);
}

TEST(ProfileHandlersTest, UnlockHeadChecksTheUnlockTaskOnTheServer)
{
    // Each case gives head3 an unlock task and checks whether the stored progress satisfies it, so
    // the request alone cannot open a head.
    struct Case
    {
        const char* name;
        std::string unlock; // head3's unlock task
        int32_t chapter;    // the server's current chapter
        std::vector<ServerTaskStatus> status;
        bool stored;
    };
    // Task 102 belongs to chapter 1. While that chapter is current, the task must be listed with
    // status 1, and a missing entry counts as not done. Once the player is in chapter 2 it counts
    // as done without an entry. Task 999 has no row, so even chapter 5 does not help, and "1o2"
    // must be refused as a whole and not read as the number 1.
    const Case cases[] = {
        {.name = "NoTaskNeeded", .unlock = "", .chapter = 1, .status = {}, .stored = true},
        {.name = "TaskOpen", .unlock = "102", .chapter = 1, .status = {{102, 0}}, .stored = false},
        {.name = "TaskNotListed", .unlock = "102", .chapter = 1, .status = {}, .stored = false},
        {.name = "TaskDone", .unlock = "102", .chapter = 1, .status = {{102, 1}}, .stored = true},
        {.name = "EarlierChapter", .unlock = "102", .chapter = 2, .status = {}, .stored = true},
        {.name = "UnknownTask", .unlock = "999", .chapter = 5, .status = {}, .stored = false},
        {.name = "UnreadableTask", .unlock = "1o2", .chapter = 5, .status = {}, .stored = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, because a head stored by one case would already be in the
        // list for the next.
        LocalServerRig rig;
        // Index 2 is head3's row. The change comes after the defaults were filled but before the
        // request, which is when the unlock task matters.
        rig.world.headUnlocks[2].Unlock = c.unlock;
        rig.model.ServerTaskInfoValue->ChapterId = c.chapter;
        rig.model.ServerTaskInfoValue->TaskStatus = c.status;
        const std::vector<std::string> before = rig.model.ServerHeadInfoValue->HeadsList;
        const auto answer = rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "head3"});
        EXPECT_EQ(answer.success, c.stored);
        if (!c.stored) EXPECT_EQ(answer.code, 110);
        const auto& list = rig.model.ServerHeadInfoValue->HeadsList;
        EXPECT_EQ(std::find(list.begin(), list.end(), "head3") != list.end(), c.stored);
        // A refusal has to leave the list exactly as it was, not merely without head3.
        if (!c.stored) EXPECT_EQ(list, before);
    }
}

TEST(ProfileHandlersTest, SettingKeepsWhatTheRequestLeavesOut)
{
    LocalServerRig rig;
    // Both fields start with known values, so a field the request leaves out can be told from one
    // that was cleared.
    rig.model.ServerBaseInfoValue->NickName = "old";
    rig.model.ServerBaseInfoValue->Head = "head2";
    // No name: the stored one stays; a head is stored.
    EXPECT_TRUE(rig.Run("setting", Comm::SettingRequestBean{{}, std::nullopt, "head3"}).success);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->NickName, "old");
    EXPECT_EQ(rig.model.ServerBaseInfoValue->Head, "head3");
    // No head (or an empty one) never wipes the stored head.
    EXPECT_TRUE(rig.Run("setting", Comm::SettingRequestBean{{}, "Ann", std::nullopt}).success);
    EXPECT_TRUE(rig.Run("setting", Comm::SettingRequestBean{{}, "Ann", ""}).success);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->Head, "head3");
    EXPECT_EQ(rig.model.ServerBaseInfoValue->NickName, "Ann");
    // With no base info there is nowhere to store the setting, and the request is refused with
    // 100.
    rig.model.ServerBaseInfoValue.reset();
    EXPECT_EQ(rig.Run("setting", Comm::SettingRequestBean{}).code, 100);
}

TEST(ProfileHandlersTest, SettingBoundsAndFiltersTheName)
{
    // A name is cleaned first and then judged, so sent and stored may differ even when it is
    // accepted. For a refused name, stored is the earlier "old".
    struct Case
    {
        const char* name;
        std::string sent;
        bool accepted;
        std::string stored;
    };
    // Spaces and "!" are dropped, so "A n!n" becomes "Ann" and "!! **" is left empty and refused.
    // Twenty letters pass and 21 do not. Commas and dots may stay in a name, yet the blocked word
    // is found through them and in any letter case. The control character's text is written in two
    // pieces because "b" is a hex digit: joined, "\x01b" would be read as a single character.
    const Case cases[] = {
        {.name = "plain", .sent = "Ann", .accepted = true, .stored = "Ann"},
        {.name = "symbols removed", .sent = "A n!n", .accepted = true, .stored = "Ann"},
        {.name = "other scripts kept", .sent = "Zoë,李.", .accepted = true, .stored = "Zoë,李."},
        {.name = "twenty letters", .sent = std::string(20, 'x'), .accepted = true, .stored = std::string(20, 'x')},
        {.name = "too long", .sent = std::string(21, 'x'), .accepted = false, .stored = "old"},
        {.name = "only symbols", .sent = "!! **", .accepted = false, .stored = "old"},
        {.name = "control character",
         .sent = std::string("a\x01"
                             "b"),
         .accepted = false,
         .stored = "old"},
        {.name = "blocked word", .sent = "xxBADWORDxx", .accepted = false, .stored = "old"},
        {.name = "blocked word split by dots", .sent = "b.a.d.w.o.r.d", .accepted = false, .stored = "old"},
        {.name = "not UTF-8 bytes dropped", .sent = std::string("Ann\xff"), .accepted = true, .stored = "Ann"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalServerRig rig;
        rig.model.ServerBaseInfoValue->NickName = "old";
        // The head sent is a valid one in every case, so only the name can cause a refusal.
        const MessageAnswer answer = rig.Run("setting", Comm::SettingRequestBean{{}, c.sent, "head2"});
        EXPECT_EQ(answer.success, c.accepted);
        if (!c.accepted) EXPECT_EQ(answer.code, 100);
        EXPECT_EQ(rig.model.ServerBaseInfoValue->NickName, c.stored);
    }
}

TEST(ProfileHandlersTest, LabelStoresNothing)
{
    LocalServerRig rig;
    EXPECT_TRUE(rig.Run("label", Comm::LabelRequestBean{{}, "x"}).success);
}

// One mail with a single attachment, and the whole balance expected after reading it. An id of 0
// in expectHeld or expectWindowEnd, as {} gives, means there is nothing to check there.
struct MailCase
{
    const char* name;
    Comm::RewardRef reward;
    // Seconds left of the battle pass, with no value when none is open; it matters to the premium
    // pass item only.
    std::optional<int64_t> passSecondsLeft;
    int32_t expectEnergy;
    int32_t expectCoin;
    int32_t expectTaskCoin;
    std::pair<int32_t, int32_t> expectHeld;
    std::pair<int32_t, int64_t> expectWindowEnd; // id, ms after now
};

class ReadMailTest : public testing::TestWithParam<MailCase>
{
};

TEST_P(ReadMailTest, GrantsEachAttachmentOfTheServersRecord)
{
    const MailCase& c = GetParam();
    LocalServerRig rig;
    // One below the cap of 5, so a grant of 3 lives must stop at 5 and not reach 7.
    rig.User().Energy = 4;
    rig.world.passSecondsLeft = c.passSecondsLeft;
    Comm::MailRef mail;
    mail.Id = "m1";
    mail.Rewards = Rewards({c.reward});
    // The mail has to be in the server's mailbox before it is read, because the rewards are taken
    // from there.
    RememberMails(rig.model, {mail});
    // What the request claims is ignored: the record decides.
    EXPECT_TRUE(rig.Run("mailRead", Comm::MailReadRequestBean{{}, "m1", Rewards({{1001, 999999, 0}})}).success);
    EXPECT_EQ(rig.User().Energy, c.expectEnergy);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.User().TaskCoin, c.expectTaskCoin);
    // Every case also checks lives, coins and task coins, so an attachment credited to the wrong
    // balance is caught.
    if (c.expectHeld.first) EXPECT_EQ(rig.Count(c.expectHeld.first), c.expectHeld.second);
    if (c.expectWindowEnd.first)
    {
        const auto w = rig.model.GetSpecialItemByID(c.expectWindowEnd.first, Now);
        // Stops the test here when no window was opened, since the next line reads through the
        // result.
        ASSERT_TRUE(w);
        EXPECT_EQ(w->EndTime - Now, c.expectWindowEnd.second);
    }
    // A read mail leaves the mailbox, which is what keeps it from being granted twice.
    EXPECT_TRUE(rig.model.ServerUserActionInfo->Mails.empty());
}

// A buff of 600 seconds ends 600000 ms after Now. The premium pass follows the open pass instead:
// with 7200 seconds left, its own 60 is ignored and the window ends with the pass. With no pass
// open, the 60 seconds of the attachment apply.
INSTANTIATE_TEST_SUITE_P(Cases, ReadMailTest,
                         testing::Values(MailCase{.name = "LivesUpToTheCap",
                                                  .reward = {1004, 3, 0},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 5,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {}},
                                         MailCase{.name = "Coins",
                                                  .reward = {1001, 30, 0},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 4,
                                                  .expectCoin = 30,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {}},
                                         MailCase{.name = "TaskCoinsGoToTheirBalance",
                                                  .reward = {1002, 10, 0},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 4,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 10,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {}},
                                         MailCase{.name = "CountedItem",
                                                  .reward = {3002, 2, 0},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 4,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {3002, 2},
                                                  .expectWindowEnd = {}},
                                         MailCase{.name = "Buff",
                                                  .reward = {2003, 1, 600},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 4,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {2003, 600 * Second}},
                                         MailCase{.name = "PremiumPassToThePassEnd",
                                                  .reward = {2006, 1, 60},
                                                  .passSecondsLeft = 7200,
                                                  .expectEnergy = 4,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {2006, 7200 * Second}},
                                         MailCase{.name = "PremiumPassWithNoPassOpen",
                                                  .reward = {2006, 1, 60},
                                                  .passSecondsLeft = {},
                                                  .expectEnergy = 4,
                                                  .expectCoin = 0,
                                                  .expectTaskCoin = 0,
                                                  .expectHeld = {},
                                                  .expectWindowEnd = {2006, 60 * Second}}),
                         [](const testing::TestParamInfo<MailCase>& info) { return std::string(info.param.name); });

TEST(ProfileHandlersTest, AMailIsGrantedOnceAndOnlyWhenTheMailboxHoldsIt)
{
    LocalServerRig rig;
    Comm::MailRef mail;
    mail.Id = "m1";
    mail.Rewards = Rewards({{1001, 30, 0}});
    RememberMails(rig.model, {mail});
    // The steps share one rig and run in order, so coin is the running balance: 0 through both
    // refusals, 30 after the first read and still 30 after the second.
    const struct
    {
        const char* name;
        std::optional<std::string> id;
        bool success;
        int32_t coin;
    } steps[] = {
        {.name = "unknown mail", .id = "nope", .success = false, .coin = 0},
        {.name = "no id", .id = std::nullopt, .success = false, .coin = 0},
        {.name = "first read", .id = "m1", .success = true, .coin = 30},
        {.name = "read again", .id = "m1", .success = false, .coin = 30},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        // The request claims 5 coins each time. A balance of 5 or 35 would show that the claim was
        // paid in place of, or on top of, the mailbox's 30.
        const MessageAnswer answer =
            rig.Run("mailRead", Comm::MailReadRequestBean{{}, step.id, Rewards({{1001, 5, 0}})});
        EXPECT_EQ(answer.success, step.success);
        if (!step.success) EXPECT_EQ(answer.code, 110);
        EXPECT_EQ(rig.User().Coin, step.coin);
    }
}

TEST(ProfileHandlersTest, TheMailboxKeepsDetailsByIdAndBadAttachmentsGrantNothing)
{
    LocalServerRig rig;
    Comm::MailRef a;
    a.Id = "a";
    a.Rewards = Rewards({{1001, 1, 0}});
    // Copied so that it has the same id as the first mail but different rewards, as when a mailbox
    // is listed again.
    Comm::MailRef again = a;
    again.Rewards = Rewards({{1001, -50, 0}, {1001, 2, 0}});
    // Left without an id, so no request could ever name it; the mailbox must not keep it.
    Comm::MailRef noId;
    RememberMails(rig.model, {a, noId});
    RememberMails(rig.model, {again});
    // Three mails were handed over and one remains: the one without an id was dropped, and the
    // second "a" took the place of the first.
    ASSERT_EQ(rig.model.ServerUserActionInfo->Mails.size(), 1u);
    EXPECT_TRUE(rig.Run("mailRead", Comm::MailReadRequestBean{{}, "a", {}}).success);
    // The -50 attachment grants nothing and takes nothing away, and the 2 is paid. A balance of 1
    // would mean the older details had been kept.
    EXPECT_EQ(rig.User().Coin, 2);
}
} // namespace
