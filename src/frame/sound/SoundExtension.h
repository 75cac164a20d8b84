#pragma once
// Sounds by table id: music in group "Music", effects through the per-frame batcher into
// group "Sound", interface sounds in group "UISound"; mute flags and volumes of a group
// are kept in the global settings store ("Setting.{0}Muted", "Setting.{0}Volume").

#include "platform/framework/ResourceTypes.h"

#include <optional>
#include <string>

namespace Platform
{
class SoundComponent;
}

namespace Orvik
{
class SoundExtension
{
public:
    static constexpr float FadeVolumeDuration = 0.0f;

    static std::optional<int> PlayMusic(Platform::SoundComponent& sound, int musicId,
                                        Platform::UserData userData = nullptr);
    static void StopMusic(Platform::SoundComponent& sound);
    // The volume, binding entity and user data have no effect; the row's volume applies.
    static int PlaySound(Platform::SoundComponent& sound, int soundId, float volume = 1.0f, bool loop = false,
                         const void* bindingEntity = nullptr, Platform::UserData userData = nullptr);
    static std::optional<int> PlayUISound(Platform::SoundComponent& sound, int uiSoundId,
                                          Platform::UserData userData = nullptr);
    static bool IsMuted(Platform::SoundComponent& sound, const std::string& soundGroupName);
    static void Mute(Platform::SoundComponent& sound, const std::string& soundGroupName, bool mute);
    static float GetVolume(Platform::SoundComponent& sound, const std::string& soundGroupName);
    static void SetVolume(Platform::SoundComponent& sound, const std::string& soundGroupName, float volume);

    static std::optional<int> CurrentMusicSerialId() { return s_MusicSerialId; }
    static void ResetForTests() { s_MusicSerialId.reset(); }

private:
    static inline std::optional<int> s_MusicSerialId;
};
} // namespace Orvik
