/*
 * Drives ProcedureChangeScene through real procedure, scene, event and sound components, with
 * small fakes as the procedures it hands over to. Enter stores the target id under "NextSceneId"
 * and starts or switches to the change procedure; Pump then lets the load finish. The tests read
 * back the current procedure, the loaded scenes and the playing music. They cover a normal change,
 * a change that keeps the music, an invalid id and a success event that belongs to another load.
 */
#include "frame/procedure/ChangeSceneProcedure.h"

#include "frame/events/SceneChangeEvents.h"
#include "frame/sound/SoundExtension.h"
#include "frame/sound/SoundTables.h"
#include "platform/framework/SceneEvents.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// A scene procedure standing in for the ones above the app frame; found by class name.
class FakeScene : public ProcedureBase
{
public:
    explicit FakeScene(std::string name) : m_Name(std::move(name)) {}
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return m_Name; }
    int enters = 0;

protected:
    void OnEnter(ProcedureOwner&) override { ++enters; }

private:
    std::string m_Name;
};
class FakeMenu final : public FakeScene
{
public:
    FakeMenu() : FakeScene("ProcedureMenu") {}
};
class FakeGame final : public FakeScene
{
public:
    FakeGame() : FakeScene("ProcedureGame") {}
};
class FakeCG final : public FakeScene
{
public:
    FakeCG() : FakeScene("ProcedureCG") {}
};

class ChangeSceneProcedureTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Root().Sound().AddSoundGroup("Music");
        SoundTables tables;
        // Answers for every id and builds the asset name from it, so the playing path reveals
        // which row was chosen: id 2 ends in m2.ogg.
        tables.music = [](int32_t id) -> std::optional<MusicRowView> {
            return MusicRowView{id, "m" + std::to_string(id), 1, 1.0f};
        };
        SoundTables::Install(std::move(tables));
        // The fakes are registered together with the procedure under test, because the handover
        // looks its target up among the registered procedures.
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureChangeScene>());
        procedures.push_back(std::make_unique<FakeMenu>());
        procedures.push_back(std::make_unique<FakeGame>());
        procedures.push_back(std::make_unique<FakeCG>());
        Root().Procedure().Initialize(std::move(procedures));
    }
    void TearDown() override
    {
        // The sound tables and SoundExtension hold static state that outlives the fixture, so both
        // are emptied before the next test.
        SoundTables::Install({});
        SoundExtension::ResetForTests();
        FrameworkFixture::TearDown();
    }
    void Enter(int sceneId)
    {
        // The id is stored before the switch so that it is in place when the procedure is entered.
        Root().Procedure().Machine()->SetInt("NextSceneId", sceneId);
        // The first call of a test has no running procedure and must start the machine; later
        // calls change from the one that is active.
        if (Root().Procedure().CurrentProcedure() == nullptr)
            Root().Procedure().StartProcedure<ProcedureChangeScene>();
        else
            Root().Procedure().ChangeProcedure<ProcedureChangeScene>();
    }
    std::string CurrentName() { return Root().Procedure().CurrentProcedure()->ClassName(); }
    std::string PlayingMusic()
    {
        // Gives an empty string when no music is playing, so a comparison with a path fails
        // instead of reading an empty optional.
        const auto id = SoundExtension::CurrentMusicSerialId();
        return id ? Root().Sound().AssetOf(*id) : std::string();
    }
};

TEST_F(ChangeSceneProcedureTest, LoadsTheSceneStartsItsMusicAndHandsOver)
{
    Enter(4);
    // Entering only begins the load; the handover needs later updates.
    EXPECT_EQ(CurrentName(), "ProcedureChangeScene");
    Pump(3);
    EXPECT_EQ(CurrentName(), "ProcedureGame");
    EXPECT_EQ(Root().Scene().GetLoadedSceneAssetNames(),
              (std::vector<std::string>{"Assets/GameMain/Scenes/Match.scene"}));
    // Id 4 leads to Match.scene, ProcedureGame and music row 2.
    EXPECT_EQ(PlayingMusic(), "Assets/GameMain/Music/m2.ogg");
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Info, "Load scene 'Assets/GameMain/Scenes/Match.scene' OK."));
}

TEST_F(ChangeSceneProcedureTest, TheComicKeepsTheMenuMusicAndUnloadsTheMenu)
{
    // A first full change puts the menu scene and its music m1 in place, so the second has
    // something to unload and something to keep.
    Enter(1);
    Pump(3);
    ASSERT_EQ(CurrentName(), "ProcedureMenu");
    Enter(6);
    Pump(3);
    EXPECT_EQ(CurrentName(), "ProcedureCG");
    // The list holds CG.scene alone, which proves that the menu scene was unloaded and not just
    // joined by the new one.
    EXPECT_EQ(Root().Scene().GetLoadedSceneAssetNames(), (std::vector<std::string>{"Assets/GameMain/Scenes/CG.scene"}));
    EXPECT_EQ(PlayingMusic(), "Assets/GameMain/Music/m1.ogg");
    // The procedure also still reports music id 1, in line with what is playing.
    EXPECT_EQ(Root().Procedure().GetProcedure<ProcedureChangeScene>()->BackgroundMusicId(), 1);
}

TEST_F(ChangeSceneProcedureTest, AnInvalidIdLogsAndLoadsNothing)
{
    Enter(0);
    Pump(5);
    // With no scene to load there is nothing to complete, so the procedure stays current even
    // after five updates.
    EXPECT_EQ(CurrentName(), "ProcedureChangeScene");
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "Destination SceneId Error , 0"));
    EXPECT_TRUE(Root().Scene().GetLoadedSceneAssetNames().empty());
}

TEST_F(ChangeSceneProcedureTest, AnotherLoadsSuccessDoesNotComplete)
{
    Enter(1);
    // Announces success for Town.scene while scene 1 is loading, with the test itself as user
    // data, so neither value belongs to the pending load.
    Root().Event().Fire(nullptr,
                        Platform::LoadSceneSuccessEventArgs::Create("Assets/GameMain/Scenes/Town.scene", 0.0f, this));
    // Updates the event component alone; a full Pump could also finish the real load and hide a
    // wrong match.
    Root().Event().Update(0.0f, 0.0f);
    EXPECT_FALSE(SoundExtension::CurrentMusicSerialId().has_value());
    // The procedure gets its own update, since a wrongly accepted event might show up as a
    // handover only here.
    Root().Procedure().Update(0.0f, 0.0f);
    EXPECT_EQ(CurrentName(), "ProcedureChangeScene");
}
} // namespace
} // namespace Orvik
