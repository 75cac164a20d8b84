/*
 * Starts the launch procedure and checks the language, resource variant and sound settings it
 * applies, and that the next update moves on to the splash. Each test first puts a device code or
 * stored settings in place and then calls Launch, because the launch reads them on entry and the
 * results are checked without a frame in between. The fixture supplies the device code through a
 * start-up hook.
 */
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/StartupProcedures.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class LaunchProcedureTest : public Testing::FrameworkFixture
{
protected:
    std::string deviceCode = "en";
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The groups have to exist before the launch, which applies the stored volumes and mute
        // flags to them by name.
        for (const char* g : {"Music", "Sound", "UISound"})
            Root().Sound().AddSoundGroup(g);
        StartupHooks hooks;
        // Read at the time of the call, so a test may change deviceCode after SetUp.
        hooks.systemLanguageCode = [this] { return deviceCode; };
        StartupHooks::Install(std::move(hooks));
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureLaunch>());
        procedures.push_back(std::make_unique<ProcedureSplash>());
        Root().Procedure().Initialize(std::move(procedures));
    }
    void TearDown() override
    {
        // Drops the hook that captured this fixture.
        StartupHooks::Install({});
        FrameworkFixture::TearDown();
    }
    void Launch() { Root().Procedure().StartProcedure<ProcedureLaunch>(); }
    Platform::Language Language() { return Root().Localization().GetLanguage(); }
    Platform::SettingComponent& Settings() { return Root().Setting(); }
};

TEST_F(LaunchProcedureTest, KoreanDeviceStartsInEnglishButAStoredKoreanIsUsed)
{
    deviceCode = "ko";
    Launch();
    EXPECT_EQ(Language(), Platform::Language::English);
    // A language taken from the device is not stored.
    EXPECT_FALSE(Settings().HasSetting("Setting.Language"));
}

TEST_F(LaunchProcedureTest, StoredKoreanGivesItsVariant)
{
    Settings().SetString("Setting.Language", "Korean");
    Launch();
    EXPECT_EQ(Language(), Platform::Language::Korean);
    EXPECT_EQ(Root().Resource().CurrentVariant(), "ko-kr");
}

// Japanese is a valid language name but not an accepted one, so the replacement is stored; text
// that names no language is left as it was.
TEST_F(LaunchProcedureTest, AStoredLanguageOutsideTheListIsReplacedAndWrittenBack)
{
    Settings().SetString("Setting.Language", "Japanese");
    Launch();
    EXPECT_EQ(Language(), Platform::Language::English);
    EXPECT_EQ(Settings().GetString("Setting.Language"), "English");
}

TEST_F(LaunchProcedureTest, AStoredTextThatIsNoLanguageFallsBackToTheDevice)
{
    deviceCode = "es";
    Settings().SetString("Setting.Language", "Klingon");
    Launch();
    EXPECT_EQ(Language(), Platform::Language::Spanish);
    EXPECT_EQ(Settings().GetString("Setting.Language"), "Klingon") << "nothing written";
}

TEST_F(LaunchProcedureTest, StoredVolumesAndMuteFlagsAreApplied)
{
    Settings().SetFloat("Setting.MusicVolume", 0.3f);
    Settings().SetFloat("Setting.SoundVolume", 0.4f);
    Settings().SetBool("Setting.UISoundMuted", true);
    Launch();
    EXPECT_FLOAT_EQ(Settings().GetFloat("Setting.MusicVolume"), 0.3f) << "the player's music volume is kept";
    EXPECT_FLOAT_EQ(Root().Sound().GetSoundGroup("Music")->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Root().Sound().GetSoundGroup("Sound")->Volume(), 0.4f);
    EXPECT_TRUE(Root().Sound().GetSoundGroup("UISound")->Mute());
    // Music has no stored mute flag and stays audible.
    EXPECT_FALSE(Root().Sound().GetSoundGroup("Music")->Mute());
}

TEST_F(LaunchProcedureTest, FirstUpdateGoesToTheSplash)
{
    Launch();
    EXPECT_TRUE(Root().Procedure().IsCurrent<ProcedureLaunch>());
    Pump();
    EXPECT_TRUE(Root().Procedure().IsCurrent<ProcedureSplash>());
}
} // namespace
} // namespace Orvik
