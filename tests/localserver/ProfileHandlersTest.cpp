// "equipSkin", "unlockHead", "label", "setting", "mailRead".

#include "LocalServerTestWorld.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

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
    rig.model.ServerSkinInfoValue->SkinList = c.before;
    const MessageAnswer answer = rig.Run("equipSkin", Comm::EquipSkinRequestBean{{}, c.skinId, 0});
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.model.ServerSkinInfoValue->SkinList, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, EquipSkinTest,
                         testing::Values(SkinCase{"OwnedSkin", {{11, 1}, {12, 0}}, 12, -1, {{11, 0}, {12, 1}}},
                                         SkinCase{"NewSkin", {{11, 1}, {12, 0}}, 13, -1, {{11, 0}, {12, 0}, {13, 1}}},
                                         SkinCase{"OtherFurnitureKept", {{11, 1}}, 21, -1, {{11, 1}, {21, 1}}},
                                         SkinCase{"UnknownSkinRefused", {{11, 1}}, 99, 111, {{11, 1}}}),
                         [](const testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

TEST(ProfileHandlersTest, UnlockHeadAddsTheTableTextOnce)
{
    LocalServerRig rig;
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "head5"}).success);
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "head5"}).success);
    EXPECT_EQ(rig.model.ServerHeadInfoValue->HeadsList, (std::vector<std::string>{"head1", "head2", "role_head5"}));
    EXPECT_TRUE(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{{}, "nothing"}).success);
    EXPECT_EQ(rig.model.ServerHeadInfoValue->HeadsList.back(), "");
    EXPECT_EQ(rig.Run("unlockHead", Comm::UnlockHeadRequestBean{}).code, 110);
}

TEST(ProfileHandlersTest, SettingStoresNameAndHeadAsSent)
{
    LocalServerRig rig;
    rig.model.ServerBaseInfoValue->NickName = "old";
    EXPECT_TRUE(rig.Run("setting", Comm::SettingRequestBean{{}, std::nullopt, "head3"}).success);
    EXPECT_FALSE(rig.model.ServerBaseInfoValue->NickName);
    EXPECT_EQ(rig.model.ServerBaseInfoValue->Head, "head3");
    rig.model.ServerBaseInfoValue.reset();
    EXPECT_EQ(rig.Run("setting", Comm::SettingRequestBean{}).code, 100);
}

TEST(ProfileHandlersTest, LabelStoresNothing)
{
    LocalServerRig rig;
    EXPECT_TRUE(rig.Run("label", Comm::LabelRequestBean{{}, "x"}).success);
}

struct MailCase
{
    const char* name;
    Comm::RewardRef reward;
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

TEST_P(ReadMailTest, GrantsEachAttachment)
{
    const MailCase& c = GetParam();
    LocalServerRig rig;
    rig.User().Energy = 4;
    rig.world.passSecondsLeft = c.passSecondsLeft;
    EXPECT_TRUE(rig.Run("mailRead", Comm::MailReadRequestBean{{}, "m1", Rewards({c.reward})}).success);
    EXPECT_EQ(rig.User().Energy, c.expectEnergy);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    EXPECT_EQ(rig.User().TaskCoin, c.expectTaskCoin);
    if (c.expectHeld.first) EXPECT_EQ(rig.Count(c.expectHeld.first), c.expectHeld.second);
    if (c.expectWindowEnd.first)
    {
        const auto w = rig.model.GetSpecialItemByID(c.expectWindowEnd.first, Now);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->EndTime - Now, c.expectWindowEnd.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadMailTest,
    testing::Values(MailCase{"LivesUpToTheCap", {1004, 3, 0}, {}, 5, 0, 0, {}, {}},
                    MailCase{"Coins", {1001, 30, 0}, {}, 4, 30, 0, {}, {}},
                    MailCase{"TaskCoinsAreACountedItem", {1002, 10, 0}, {}, 4, 0, 0, {1002, 10}, {}},
                    MailCase{"Buff", {2003, 1, 600}, {}, 4, 0, 0, {}, {2003, 600 * Second}},
                    MailCase{"PremiumPassToThePassEnd", {2006, 1, 60}, 7200, 4, 0, 0, {}, {2006, 7200 * Second}},
                    MailCase{"PremiumPassWithNoPassOpen", {2006, 1, 60}, {}, 4, 0, 0, {}, {2006, 60 * Second}}),
    [](const testing::TestParamInfo<MailCase>& info) { return std::string(info.param.name); });
} // namespace
