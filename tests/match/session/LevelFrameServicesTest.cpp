// The level tables loaded the way the game loads them: through the resource component
// from the built content, with the ready event on the event pool.

#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/level/LevelFrameServices.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
std::vector<bool> s_Ready;

void OnReady(Platform::EventSender, const Platform::EventArgsBase& e)
{
    s_Ready.push_back(static_cast<const LevelConfigReadyEventArgs&>(e).Succeeded);
}

class LevelFrameServicesTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        s_Ready.clear();
        Framework::Event().Subscribe(LevelConfigReadyEventArgs::EventId, &OnReady);
        LevelConfigServices services;
        LevelFrameServices::AddFrameServices(services);
        services.IsGameScene = [] { return true; };
        services.TopLevel = [] { return 3; };
        LevelConfigModel::SetServices(services);
        LevelConfigModel::Clear();
    }
    void TearDown() override
    {
        Framework::Event().Unsubscribe(LevelConfigReadyEventArgs::EventId, &OnReady);
        LevelConfigModel::Clear();
        LevelConfigModel::SetServices({});
        FrameworkFixture::TearDown();
    }
};

TEST_F(LevelFrameServicesTest, ShippedFilesLoadThroughTheResourceComponent)
{
    LevelConfigModel::PreloadAllLevelConfig();
    Pump(3);
    LevelConfigModel::Init();
    EXPECT_GE(LevelConfigModel::ConfigsCount(), 40);
    EXPECT_GE(LevelConfigModel::MaxConfigsCount(), 10);
    Pump(2);
    EXPECT_EQ(s_Ready, (std::vector<bool>{true, true}));
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    ASSERT_TRUE(LevelConfigModel::CurrentDefinition());
    EXPECT_EQ(LevelConfigModel::CurrentDefinition()->LevelId, 3);

    LevelFrameServices::InstallMiniLevelLoader();
    MiniLevelConfigModel::Init();
    Pump(3);
    EXPECT_TRUE(MiniLevelConfigModel::GetMiniLevelConfig(1));
    EXPECT_TRUE(MiniLevelConfigModel::GetMiniLevelConfig(2));
}

TEST_F(LevelFrameServicesTest, MissingFileIsReportedAtOnce)
{
    LevelConfigModel::PreloadSelectLevelConfig("Q");
    Pump(3);
    EXPECT_EQ(s_Ready, std::vector<bool>{false});
    EXPECT_TRUE(Logs().Contains("Load Config Error"));
}
} // namespace
} // namespace Orvik
