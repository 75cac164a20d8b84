/*
 * Checks how item ids map to name styles, which style a player shows, and how other players'
 * records become the common style struct. The id checks and conversions are static and need no
 * state. The model tests load small style and head tables, then hold styles as timed buffs through
 * ItemModel, which NameStyleModel is expected to reflect.
 */
#include "config/datatable/rows/DRNamestyle.h"
#include "player/NameStyleModel.h"
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

struct RangeCase
{
    int32_t id;
    bool frame;
    bool name;
    bool badge;
};

class NameStyleRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(NameStyleRangeTest, Kinds)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(NameStyleModel::GetIsNameStyleFrameItem(c.id), c.frame);
    EXPECT_EQ(NameStyleModel::GetIsNameStyleNameItem(c.id), c.name);
    EXPECT_EQ(NameStyleModel::GetIsNameStyleBadgeItem(c.id), c.badge);
    // The general check must agree with the three specific ones, so an id of no kind has to be
    // refused here too.
    EXPECT_EQ(NameStyleModel::GetIsNameStyleType(c.id), c.frame || c.name || c.badge);
}

// The ids sit on the edges: 5000 and 5999 are both frames, 6000 is already a name style, 7999 is
// still a badge, and 4999 and 8000 are nothing.
INSTANTIATE_TEST_SUITE_P(Table, NameStyleRangeTest,
                         ::testing::Values(RangeCase{.id = 4999, .frame = false, .name = false, .badge = false},
                                           RangeCase{.id = 5000, .frame = true, .name = false, .badge = false},
                                           RangeCase{.id = 5999, .frame = true, .name = false, .badge = false},
                                           RangeCase{.id = 6000, .frame = false, .name = true, .badge = false},
                                           RangeCase{.id = 7999, .frame = false, .name = false, .badge = true},
                                           RangeCase{.id = 8000, .frame = false, .name = false, .badge = false}));

class NameStyleModelTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: it sets up the framework whose table component LoadTable uses.
        PlayerFixture::SetUp();
        LoadTable("Orvik.DRNamestyle", "Namestyle.txt",
                  "\t1\t5001\t1\t\t\tframe_gold\t\n\t2\t5002\t1\t\t\tframe_blue\t\n\t3\t6001\t2\t#FFD24A\t#7A3E00\t\t\n"
                  "\t4\t7001\t3\t\t\ttag_star\tCommonNameStyleTagStar\n");
        LoadTable("Orvik.DRHeads", "Heads.txt", "\t1\thead1\tHead 1\t\t\n\t2\thead2\tHead 2\t\t\n");
    }
    NameStyleModel& styles = NameStyleModel::Instance();
    ItemModel& items = ItemModel::Instance();
};

// 5002 is added first although 5001 comes earlier in the table, so the result shows that holding
// order decides, not row order.
TEST_F(NameStyleModelTest, TheFrameHeldFirstIsShown)
{
    items.AddBuff(5002, 3600);
    items.AddBuff(5001, 3600);
    ASSERT_NE(styles.GetFrameDRNamestyle(), nullptr);
    EXPECT_EQ(styles.GetFrameDRNamestyle()->ItemId(), 5002);
    EXPECT_TRUE(styles.GetFrameIsHave());
    EXPECT_EQ(styles.GetNameStyleDRNamestyle(), nullptr);
}

TEST_F(NameStyleModelTest, AnEndedBadgeIsNotHeld)
{
    items.AddBuff(7001, 60);
    EXPECT_TRUE(styles.GetNameBadgeIsHave());
    nowMs += Sec(3660);
    EXPECT_FALSE(styles.GetNameBadgeIsHave());
}

// An own head is returned as it is: head7 has no row in the loaded table.
TEST_F(NameStyleModelTest, WithoutAHeadTheSecondHeadRowIsShown)
{
    EXPECT_EQ(styles.GetUserHead(), "head2");
    UserInfoModel::Instance().Head = "head7";
    EXPECT_EQ(styles.GetUserHead(), "head7");
}

// 6999 is close to a known id but has no row, which gives null and not a neighbour.
TEST_F(NameStyleModelTest, RowsByItemId)
{
    ASSERT_NE(styles.GetDrNamestyleByItemId(6001), nullptr);
    EXPECT_EQ(styles.GetDrNamestyleByItemId(6001)->ColorStr(), "#FFD24A");
    EXPECT_EQ(styles.GetDrNamestyleByItemId(6999), nullptr);
}

TEST(NameStyleStructTest, OtherPlayersRecords)
{
    Communication::RankUserDataRef rank;
    rank.Name = "Bo";
    rank.Head = "head3";
    rank.AvatarFont = "6001";
    rank.AvatarFrame = "5001";
    const sNameStyleStruct fromRank = NameStyleModel::RankUserDataRefToNameStyleStruct(rank, 180.0f);
    EXPECT_EQ(fromRank, (sNameStyleStruct{"Bo", "head3", "6001", "5001", "", 180.0f}));
    // A local type is accepted, so the conversion depends on these member names and not on a
    // particular class. avatarFont stays empty and must arrive empty.
    struct TeamPlayer
    {
        std::string name = "Cy", head = "head4", avatarFont, avatarFrame = "5002", avatarLogo = "7001";
    };
    EXPECT_EQ(NameStyleModel::PlayerToNameStyleStruct(TeamPlayer{}, 90.0f),
              (sNameStyleStruct{"Cy", "head4", "", "5002", "7001", 90.0f}));
}
} // namespace
} // namespace Orvik
