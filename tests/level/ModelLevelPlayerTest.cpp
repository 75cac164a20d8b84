#include "level/LevelServiceDefaults.h"
#include "player/ItemModel.h"

#include <gtest/gtest.h>

namespace
{
using Orvik::ItemModel;
using Orvik::LocalUserInfoModel;
using Orvik::Level::ModelLevelPlayer;

class ModelLevelPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ItemModel::Instance().Clear();
        LocalUserInfoModel::Instance().Clear();
    }
    void TearDown() override { SetUp(); }
    ModelLevelPlayer player;
};

// Counted boosters are held while a unit is left; the prop counts kept for developer
// levels replace or add as the level flow asks.
TEST_F(ModelLevelPlayerTest, CountedItemsAndLocalPropsGoThroughToTheModels)
{
    EXPECT_FALSE(player.HasItem(3001));
    player.AddItemById(3001, 2);
    EXPECT_TRUE(player.HasItem(3001));
    EXPECT_EQ(player.GetItemCount(3001), 2);
    player.RemoveCommonItem(3001, 2);
    EXPECT_FALSE(player.HasItem(3001));

    player.SetPropInfo(3002, 4, false);
    player.SetPropInfo(3002, 1, false);
    player.SetPropInfo(3003, 7, true);
    player.SetPropInfo(3003, 2, true);
    EXPECT_EQ(player.LocalProps(), (std::vector<std::pair<int, int>>{{3002, 5}, {3003, 2}}));
}

} // namespace
