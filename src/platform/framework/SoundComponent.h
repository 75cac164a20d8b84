#pragma once
// Sound groups and playback over the engine's audio interface. A group keeps its mute
// flag and volume (the frame's sound code stores them in settings); a sound plays at
// group volume x its volume in the group, silent while the group is muted. Every play
// returns a serial id, also with no audio device.

#include "platform/engine/Audio.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
struct PlaySoundParams
{
    int32_t Priority = 0; // higher keeps its channel when channels run out
    bool Loop = false;
    float VolumeInSoundGroup = 1.0f; // 0..1
    float FadeInSeconds = 0.0f;
    float SpatialBlend = 0.0f; // 0: plain two-dimensional sound
    bool MuteInSoundGroup = false;
};

class SoundGroup
{
public:
    explicit SoundGroup(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    bool Mute() const { return m_Mute; }
    float Volume() const { return m_Volume; }
    bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool value) { m_AvoidBeingReplacedBySamePriority = value; }

private:
    friend class SoundComponent;
    std::string m_Name;
    bool m_Mute = false;
    float m_Volume = 1.0f;
    bool m_AvoidBeingReplacedBySamePriority = false;
};

class SoundComponent final : public FrameworkComponent
{
public:
    static constexpr float DefaultFadeOutSeconds = 0.0f;

    // audio may be null: a silent player of the component's own is used.
    explicit SoundComponent(IAudio* audio);
    ~SoundComponent() override;

    bool HasSoundGroup(const std::string& groupName) const { return FindGroup(groupName) != nullptr; }
    // Null for an unknown name.
    SoundGroup* GetSoundGroup(const std::string& groupName) const { return FindGroup(groupName); }
    int SoundGroupCount() const { return static_cast<int>(m_Groups.size()); }
    bool AddSoundGroup(const std::string& groupName, bool mute = false, float volume = 1.0f);
    void SetGroupMute(const std::string& groupName, bool mute);
    void SetGroupVolume(const std::string& groupName, float volume);

    // Plays an asset (".ogg", ".wav") in a group; 0 when the group is unknown or the path
    // is not a safe asset path (logged).
    int PlaySound(const std::string& soundAssetName, const std::string& groupName, int loadPriority,
                  const PlaySoundParams& params, UserData userData = nullptr);
    int PlaySound(const std::string& soundAssetName, const std::string& groupName)
    {
        return PlaySound(soundAssetName, groupName, 0, PlaySoundParams{}, nullptr);
    }
    bool StopSound(int serialId, float fadeOutSeconds = DefaultFadeOutSeconds);
    void StopAllLoadedSounds(float fadeOutSeconds = DefaultFadeOutSeconds);
    // Every sound of one group.
    void StopAllLoadedSounds(const std::string& groupName, float fadeOutSeconds = DefaultFadeOutSeconds);
    bool IsPlaying(int serialId) const;
    // Sounds are played at once, so nothing is ever loading.
    bool IsLoadingSound(int serialId) const { return false; }
    int PlayingCount() const { return static_cast<int>(m_Playing.size()); }
    // Asset and group of a playing sound (tests, the debug console); empty when none.
    std::string AssetOf(int serialId) const;

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct Playing
    {
        AudioHandle handle;
        std::string asset;
        std::string group;
        float volumeInGroup = 1.0f;
        bool loop = false;
    };
    SoundGroup* FindGroup(const std::string& groupName) const;
    float EffectiveVolume(const SoundGroup& group, float volumeInGroup) const;
    void RefreshGroup(const SoundGroup& group);

    std::unique_ptr<IAudio> m_OwnAudio;
    IAudio* m_Audio; // the engine's backend audio, which outlives the framework root
    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    std::map<int, Playing> m_Playing;
    int m_NextSerialId = 0;
};
} // namespace Platform
