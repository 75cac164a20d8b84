// The level tables loaded the way the game loads them: through the resource component
// from the built content, with the ready event on the event pool.

#include "match/session/level/LevelFrameServices.h"

#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "support/TempPath.h"
#include "support/frame/FrameworkFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// Outcomes of the ready events in order of arrival. They sit at file level because the handler is
// a plain function with no fixture to write into, so SetUp has to empty the list before each test.
std::vector<bool> s_Ready;

void OnReady(Platform::EventSender, const Platform::EventArgsBase& e)
{
    s_Ready.push_back(static_cast<const LevelConfigReadyEventArgs&>(e).Succeeded);
}

class LevelFrameServicesTest : public Testing::FrameworkFixture
{
protected:
    // The base fixture goes first, since the subscription below needs the framework's event
    // component. The services are installed before Clear, so each test starts with no tables
    // loaded but with the hooks in place.
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        s_Ready.clear();
        Framework::Event().Subscribe(LevelConfigReadyEventArgs::EventId, &OnReady);
        LevelConfigServices services;
        LevelFrameServices::AddFrameServices(services);
        services.IsGameScene = [] { return true; };
        // CurrentDefinition takes its level from this hook, which is why the first test expects
        // LevelId 3.
        services.TopLevel = [] { return 3; };
        LevelConfigModel::SetServices(services);
        LevelConfigModel::Clear();
    }
    void TearDown() override
    {
        // Undone before the base class takes the framework down, as Framework::Event() is still
        // needed here.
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
    // The whole list is compared, so a missing event, a third one or a failed load breaks the
    // test.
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
    // One failed outcome and nothing after it: the test does not call Init, so the event comes
    // from the preload alone.
    EXPECT_EQ(s_Ready, std::vector<bool>{false});
    EXPECT_TRUE(Logs().Contains("Load Config Error"));
}
// The test level of the "Reload" button: one level entry in the persistent data folder.
TEST_F(LevelFrameServicesTest, TestLevelIsReadFromTheDataFolder)
{
    const auto folder = Testing::UniqueTempPath("orvik-level-test-file-");
    std::filesystem::create_directories(folder);
    LevelConfigServices services;
    LevelFrameServices::AddTestFileReader(services, folder);
    LevelConfigModel::SetServices(services);
    // The test level is static state, so one left by an earlier test would hide whether the
    // missing file really changed nothing.
    LevelConfigModel::SetLevelTestConfig(nullptr);

    LevelConfigModel::InitTestConfig(); // no file yet: nothing changes
    EXPECT_FALSE(LevelConfigModel::LevelTestConfig());

    LevelDetailDefinition level;
    level.numStep = 17;
    level.numColor = 4;
    level.targets = {{Constant::LevelTargetType::BaseRed, 5}};
    level.tiles = {LevelTileDefinition{{40}, {}}};
    {
        // The inner block closes the stream, which flushes the entry to disk before InitTestConfig
        // reads it.
        std::ofstream f(folder / LevelConfigModel::TestFileName, std::ios::binary);
        f << LevelDataCodec::EncodeLevelEntry(LevelDataCodec::MakeEntry(1, level, "t"));
    }
    LevelConfigModel::InitTestConfig();
    ASSERT_TRUE(LevelConfigModel::LevelTestConfig());
    EXPECT_EQ(LevelConfigModel::LevelTestConfig()->numStep, 17);
    LevelConfigModel::SetLevelTestConfig(nullptr);
    std::filesystem::remove_all(folder);
}
} // namespace
} // namespace Orvik
