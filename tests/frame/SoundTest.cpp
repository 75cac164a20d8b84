/*
 * Checks how sounds are requested by table id, batched and started. PlaySound only queues a
 * request in the batcher and hands back a handle; the sound component counts it as playing after
 * Flush. Music goes straight to the sound component and is tracked by a current serial id. The
 * tests also cover the saved mute and volume settings and the slider that edits the music volume.
 * Small in-memory tables take the place of the data tables.
 */
#include "frame/sound/CustomSoundComponent.h"
#include "frame/sound/SoundExtension.h"
#include "frame/sound/SoundTables.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class SoundTest : public Testing::FrameworkFixture
{
protected:
    CustomSoundComponent batcher;
    void SetUp() override
    {
        // The base goes first, because Root and PlayerSetting below need the framework it sets up.
        FrameworkFixture::SetUp();
        CustomComponents c;
        c.CustomSoundComponent = &batcher;
        c.PlayerSetting = &PlayerSetting();
        Framework::InitCustomComponents(c);
        // Only these groups exist; a test that needs a missing group asks for "Voice".
        for (const char* g : {"Music", "Sound", "UISound"})
            Root().Sound().AddSoundGroup(g);
        SoundTables tables;
        tables.sound = [](int32_t id) -> std::optional<SoundRowView>
        {
            // The two rows differ in their last field, the type that picks the asset folder. Ids
            // without a row give nullopt, which drives the warning paths.
            if (id == 7) return SoundRowView{7, "pop", 1, 0.8f, 0.5f, 0};
            if (id == 8) return SoundRowView{8, "boom", 1, 0.9f, 0.4f, 1};
            return std::nullopt;
        };
        tables.music = [](int32_t id) -> std::optional<MusicRowView>
        {
            if (id == 1) return MusicRowView{1, "menu", 1, 1.0f};
            if (id == 2) return MusicRowView{2, "level", 2, 1.0f};
            return std::nullopt;
        };
        SoundTables::Install(std::move(tables));
    }
    // Tables and the static state of SoundExtension outlive a test, so both are cleared while the
    // framework is still up; otherwise handles and the current music would carry over.
    void TearDown() override
    {
        SoundTables::Install({});
        SoundExtension::ResetForTests();
        FrameworkFixture::TearDown();
    }
    Platform::SoundComponent& Sound() { return Root().Sound(); }
    void Frame() { Frames().AdvanceClock(); }
};

TEST_F(SoundTest, TwiceInOneFrameStartsOnceWithOneHandle)
{
    const int a = SoundExtension::PlaySound(Sound(), 7);
    const int b = SoundExtension::PlaySound(Sound(), 7);
    EXPECT_EQ(a, b);
    batcher.Flush();
    EXPECT_EQ(Sound().PlayingCount(), 1);
}

// The window is about 0.067 s, four frames at 60 a second. It is kept per sound: sound 8 starts
// although 7 was requested just before it.
TEST_F(SoundTest, RepeatsWithinAFifteenthOfASecondAreDropped)
{
    const int first = SoundExtension::PlaySound(Sound(), 7);
    batcher.Flush();
    Frame(); // 1/60 s later
    const int other = SoundExtension::PlaySound(Sound(), 8);
    const int again = SoundExtension::PlaySound(Sound(), 7);
    EXPECT_EQ(again, first) << "a dropped request answers its own sound's handle, not the latest one";
    EXPECT_NE(again, other);
    batcher.Flush();
    EXPECT_EQ(Sound().PlayingCount(), 2);
    // With the frame above, seven frames have passed since the first request, about 0.117 s, so
    // the sound is accepted again and gets a new handle.
    for (int i = 0; i < 6; ++i)
        Frame(); // 0.1 s after the first
    const int later = SoundExtension::PlaySound(Sound(), 7);
    EXPECT_NE(later, first);
    batcher.Flush();
    EXPECT_EQ(Sound().PlayingCount(), 3);
}

TEST_F(SoundTest, TypePicksTheFolder)
{
    SoundExtension::PlaySound(Sound(), 8);
    batcher.Flush();
    ASSERT_EQ(Sound().PlayingCount(), 1);
    // The first sound started on a fresh component has serial 1. This is the component's own
    // number, not the handle from PlaySound.
    const int serial = 1;
    EXPECT_EQ(Sound().AssetOf(serial), "Assets/GameMain/MatchRuntime/Sounds/boom.ogg");
}

TEST_F(SoundTest, UnknownIdsWarnAndPlayNothing)
{
    // An unknown sound answers 0, while unknown music answers an empty optional.
    EXPECT_EQ(SoundExtension::PlaySound(Sound(), 99), 0);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Warning, "Can not load sound '99' from data table."));
    SoundExtension::PlayMusic(Sound(), 1);
    EXPECT_TRUE(SoundExtension::CurrentMusicSerialId().has_value());
    // The running music is stopped before the row is looked up, so a bad id leaves silence instead
    // of the old track.
    EXPECT_FALSE(SoundExtension::PlayMusic(Sound(), 42).has_value());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Warning, "Can not load music '42' from data table."));
    EXPECT_FALSE(SoundExtension::CurrentMusicSerialId().has_value()) << "the previous music stays stopped";
    Sound().Update(0.0f, 0.0f);
    EXPECT_EQ(Sound().PlayingCount(), 0);
}

TEST_F(SoundTest, StopSoundOfAPendingHandleDropsIt)
{
    const int h = SoundExtension::PlaySound(Sound(), 7, 1.0f, true);
    batcher.StopSound(h);
    // A handle that nobody was given is ignored and does not disturb the queue.
    batcher.StopSound(12345);
    batcher.Flush();
    EXPECT_EQ(Sound().PlayingCount(), 0);
}

TEST_F(SoundTest, MuteAndVolumeAreSavedAndBadGroupsWarn)
{
    SoundExtension::Mute(Sound(), "Music", true);
    EXPECT_TRUE(Root().Setting().GetBool("Setting.MusicMuted"));
    // A second component loads the same file, which proves the value reached the disk and not just
    // the live settings object.
    Platform::SettingComponent reread;
    reread.SetFilePath(Root().Setting().FilePath());
    reread.Load();
    EXPECT_TRUE(reread.GetBool("Setting.MusicMuted"));
    SoundExtension::SetVolume(Sound(), "Sound", 0.25f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Sound"), 0.25f);

    SoundExtension::Mute(Sound(), "", true);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Warning, "Sound group is invalid."));
    // A missing group reads as muted with volume 0, so callers get a silent answer along with the
    // warning.
    EXPECT_TRUE(SoundExtension::IsMuted(Sound(), "Voice"));
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Warning, "Sound group 'Voice' is invalid."));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Voice"), 0.0f);
}

// The slider runs from 0 to 100 and the group volume from 0 to 1, so 0.4 shows as 40 and 55 is
// stored as 0.55.
TEST_F(SoundTest, MusicSliderStartsAtTheStoredVolumeAndSavesOnlyChanges)
{
    // Set directly on the component, which writes no setting; a stored value found later could
    // only come from the slider.
    Sound().SetGroupVolume("Music", 0.4f);
    EXPECT_FLOAT_EQ(batcher.MusicSliderValue(), 40.0f);
    // The slider drawn again at the same place: nothing written.
    batcher.SetMusicSliderValue(40.0f);
    EXPECT_FALSE(Root().Setting().HasSetting("Setting.MusicVolume"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Music"), 0.4f);

    batcher.SetMusicSliderValue(55.0f);
    EXPECT_FLOAT_EQ(Root().Setting().GetFloat("Setting.MusicVolume"), 0.55f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Music"), 0.55f);
    batcher.SetMusicSliderValue(250.0f); // clamped to the slider's range
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Music"), 1.0f);
}
} // namespace
} // namespace Orvik
