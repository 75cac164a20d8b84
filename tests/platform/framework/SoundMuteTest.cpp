#include "platform/engine/Audio.h"
#include "platform/framework/SoundComponent.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
using namespace Platform;

// Audio that remembers each voice's volume as the device would hear it.
class HeardAudio final : public IAudio
{
public:
    AudioHandle Play(const std::string& asset, const AudioPlayParams& params) override
    {
        // Ids are incremented before use, so the first handle is 1 and 0 is never given out.
        const AudioHandle h{++next};
        volume[h.id] = params.volume;
        assets[h.id] = asset;
        return h;
    }
    // The voice disappears at once, whatever the second argument says. Only its volume entry goes;
    // the asset name stays behind.
    void Stop(AudioHandle h, float) override { volume.erase(h.id); }
    void SetVolume(AudioHandle h, float v) override { volume[h.id] = v; }
    bool IsPlaying(AudioHandle h) const override { return volume.count(h.id) != 0; }
    void Pause(AudioHandle, bool) override {}
    void StopAll() override { volume.clear(); }
    void Update(float) override {}
    // Because names outlive their voices, a match counts only while the id still has a volume. The
    // result -1 means "not playing" and so differs from a muted voice at 0. If an asset plays more
    // than once, the lowest id answers.
    float Heard(const std::string& asset) const
    {
        for (const auto& [id, a] : assets)
            if (a == asset && volume.count(id)) return volume.at(id);
        return -1.0f;
    }
    std::map<uint32_t, float> volume;
    std::map<uint32_t, std::string> assets;
    uint32_t next = 0;
};

// The settings' music and sound switches: turning one off silences what that group plays now
// and what it plays next, leaves the other group alone, and turning it on restores the volume.
TEST(SoundMuteTest, TheSwitchesSilenceTheirGroupNowAndLater)
{
    HeardAudio audio;
    SoundComponent sound(&audio);
    ASSERT_TRUE(sound.AddSoundGroup("Music"));
    ASSERT_TRUE(sound.AddSoundGroup("Sound"));
    sound.SetGroupVolume("Music", 0.8f);
    PlaySoundParams loop;
    loop.Loop = true;
    loop.VolumeInSoundGroup = 0.5f;
    sound.PlaySound("Music/town.ogg", "Music", 0, loop);
    sound.PlaySound("Sounds/swap.wav", "Sound", 0, PlaySoundParams{});
    // 0.8 of the group times 0.5 of the voice gives 0.4.
    EXPECT_FLOAT_EQ(audio.Heard("Music/town.ogg"), 0.4f);

    sound.SetGroupMute("Music", true);
    EXPECT_FLOAT_EQ(audio.Heard("Music/town.ogg"), 0.0f) << "the playing music goes quiet";
    EXPECT_FLOAT_EQ(audio.Heard("Sounds/swap.wav"), 1.0f) << "the sounds keep playing";
    sound.PlaySound("Music/level.ogg", "Music", 0, loop);
    EXPECT_FLOAT_EQ(audio.Heard("Music/level.ogg"), 0.0f) << "music started while off is silent";

    sound.SetGroupMute("Sound", true);
    sound.PlaySound("Sounds/match.wav", "Sound", 0, PlaySoundParams{});
    EXPECT_FLOAT_EQ(audio.Heard("Sounds/match.wav"), 0.0f);
    EXPECT_FLOAT_EQ(audio.Heard("Sounds/swap.wav"), 0.0f);

    sound.SetGroupMute("Music", false);
    EXPECT_FLOAT_EQ(audio.Heard("Music/town.ogg"), 0.4f) << "turned on again at its volume";
    // This voice was started muted, so the device has only ever been told 0 for it; the 0.4 must
    // come from the volume the component kept.
    EXPECT_FLOAT_EQ(audio.Heard("Music/level.ogg"), 0.4f);
    EXPECT_FLOAT_EQ(audio.Heard("Sounds/match.wav"), 0.0f) << "the sound switch is still off";
}
} // namespace
