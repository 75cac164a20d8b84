// The collection models in the registry, as the level flow and the event listing reach them.

#include "liveops/collect/CollectInstall.h"

#include "CollectFixture.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"

namespace Orvik::Test
{
namespace
{
using Figures = std::vector<std::pair<std::string, int64_t>>;

class CollectInstallTest : public CollectFixture
{
protected:
    void TearDown() override
    {
        // The manager and its models go first, while the hooks and rows that the base then resets
        // are still in place.
        ActivityMgr::DestroyInstance();
        CollectFixture::TearDown();
    }
};

TEST_F(CollectInstallTest, LevelFlowAndListingReachTheInstalledModels)
{
    Collect::InstallCollectModels();
    Collect::InstallCollectModels(); // a second call keeps the models
    auto* pushOff = ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
    auto* wheel = ActivityMgr::Instance().GetActivityModelByType<TurnPlateModel>(ActivityEnum::TurnPlate);
    ASSERT_TRUE(pushOff && wheel);
    ASSERT_TRUE(ActivityMgr::Instance().GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox));
    // Two rows give the tiers_total of 2 expected below, and the 7 in both is the value
    // PushOffTargetType returns.
    pushOff->SetRows({{1, 1, 1, {}, 1, 7, 3, 0}, {2, 1, 2, {}, 1, 7, 5, 0}});
    pushOff->Initial(nullptr);
    wheel->SetConfig({{{1, "normal", 3, "2,5,9", 1, 10, 2}}, {}, {}});
    wheel->Initial(nullptr);

    EXPECT_EQ(Collect::PushOffTargetType(), 7);
    EXPECT_EQ(Collect::PushOffIdByTargetType(7), 1);
    // The 4 stored against activity 1 is read back as "pending"; the "tiers" figure stays 0.
    Collect::PushOffSetCurData(1, 4);
    UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
        3, Communication::EndlessTreasureDataRef{2});
    // One hour ahead of UTC turns 10:00 into 11:00, so the wheel day is still the 2nd.
    offsetSeconds = 3600;
    EXPECT_EQ(Collect::TurnPlateDay(), 2); // the day of the year of the 2nd of January
    EXPECT_TRUE(Collect::TurnPlateOpen());
    Collect::TurnPlateRefreshPassLevel(0);
    EXPECT_TRUE(Collect::TurnPlateCanAddTimes(1));

    EXPECT_EQ(Collect::EventFigures(1), (Figures{{"tiers", 0}, {"tiers_total", 2}, {"pending", 4}}));
    EXPECT_EQ(Collect::EventFigures(3), (Figures{{"chest", 2}}));
    EXPECT_EQ(Collect::EventFigures(8), (Figures{{"spins_total", 0}, {"spins_used", 0}, {"video_spins", 0}}));
}
TEST_F(CollectInstallTest, TheGamesItemGrantPutsTaskCoinsInTheirBalance)
{
    // Without the recording hook AddItem falls through to the real grant, so the balances below
    // are the ones it changed.
    CollectSeams::Current().addItem = nullptr; // the game's own
    UserInfoModel& user = UserInfoModel::Instance();
    user.TaskCoin = 2;
    Collect::AddItem(1002, 8);
    Collect::AddItem(3004, 1);
    // 2 + 8 = 10: id 1002 is paid into TaskCoin and does not show up among the items, while 3004
    // is stored as an ordinary item.
    EXPECT_EQ(user.TaskCoin, 10);
    EXPECT_EQ(ItemModel::Instance().GetItemNumByID(3004), 1);
    EXPECT_EQ(ItemModel::Instance().GetItemNumByID(1002), 0);
    // Both singletons outlive a test, so they are destroyed to keep these balances out of the next
    // one.
    UserInfoModel::DestroyInstance();
    ItemModel::DestroyInstance();
}

TEST_F(CollectInstallTest, RemarkCheckRunsOncePerLogin)
{
    Collect::InstallCollectModels();
    auto* boxes = ActivityMgr::Instance().GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox);
    ASSERT_TRUE(boxes);
    boxes->isNeedShowRemarkPanel = true;
    boxes->remarkInfoRef = {{1, 10, 1, 2, 141, 3}};
    Collect::CheckRemarkPanel(); // no screens here: the flag is spent all the same
    EXPECT_FALSE(boxes->isNeedShowRemarkPanel);
    // Only the flag is cleared; the remark entry itself stays in the list.
    EXPECT_EQ(boxes->remarkInfoRef.size(), 1u);
}
} // namespace
} // namespace Orvik::Test
