/*
 * Keeps a table from serial ids to handles of the audio player and holds it in step with what
 * plays. PlaySound enters a record, the stop methods erase it after stopping its handle, and
 * Update drops one-shots whose handle has ended. A record holds the group's name and the sound's
 * own volume rather than their product, so a later mute or volume change can be worked out again
 * from the group. A group has to be added before a sound can be played in it.
 */
#include "platform/framework/SoundComponent.h"

#include "platform/core/Check.h"
#include "platform/engine/Folders.h"

#include <algorithm>

namespace Platform
{
SoundComponent::SoundComponent(IAudio* audio) : m_Audio(audio)
{
    // After this m_Audio is never null, so the other methods call it unchecked. A set m_OwnAudio
    // also tells Update that this component must drive the player.
    if (m_Audio == nullptr)
    {
        m_OwnAudio = std::make_unique<NullAudio>();
        m_Audio = m_OwnAudio.get();
    }
}

SoundComponent::~SoundComponent()
{
    // Runs before the members are destroyed, so a player held by m_OwnAudio still exists to take
    // the stops.
    Shutdown();
}

SoundGroup* SoundComponent::FindGroup(const std::string& groupName) const
{
    for (const auto& group : m_Groups)
        if (group->Name() == groupName) return group.get();
    return nullptr;
}

bool SoundComponent::AddSoundGroup(const std::string& groupName, bool mute, float volume)
{
    CHECK_OR_RETURN(!groupName.empty(), false, "Sound group name is invalid.");
    // A second add under the same name changes nothing: the first group's mute flag and volume
    // stay.
    if (HasSoundGroup(groupName)) return false;
    auto group = std::make_unique<SoundGroup>(groupName);
    group->m_Mute = mute;
    group->m_Volume = std::clamp(volume, 0.0f, 1.0f);
    m_Groups.push_back(std::move(group));
    return true;
}

float SoundComponent::EffectiveVolume(const SoundGroup& group, float volumeInGroup) const
{
    // Only the product is clamped: group 0.5 and sound 0.8 give 0.4, while group 0.5 and sound 3
    // give 1.5, played as 1.
    return group.Mute() ? 0.0f : std::clamp(group.Volume() * volumeInGroup, 0.0f, 1.0f);
}

void SoundComponent::RefreshGroup(const SoundGroup& group)
{
    for (auto& [serial, playing] : m_Playing)
        if (playing.group == group.Name())
            m_Audio->SetVolume(playing.handle, EffectiveVolume(group, playing.volumeInGroup));
}

void SoundComponent::SetGroupMute(const std::string& groupName, bool mute)
{
    SoundGroup* group = FindGroup(groupName);
    CHECK_OR_RETURN_VOID(group != nullptr, "Sound group '{0}' is not exist.", groupName);
    // The flag is set before the refresh because EffectiveVolume reads it from the group. m_Volume
    // is left alone, so unmuting brings the old level back.
    group->m_Mute = mute;
    RefreshGroup(*group);
}

void SoundComponent::SetGroupVolume(const std::string& groupName, float volume)
{
    SoundGroup* group = FindGroup(groupName);
    CHECK_OR_RETURN_VOID(group != nullptr, "Sound group '{0}' is not exist.", groupName);
    group->m_Volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshGroup(*group);
}

// Priority 0 becomes 128, 127 becomes 1 and -127 becomes 255; the clamp keeps the result within 1
// to 255.
int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& groupName, int loadPriority,
                              const PlaySoundParams& params, UserData userData)
{
    SoundGroup* group = FindGroup(groupName);
    CHECK_OR_RETURN(group != nullptr, 0, "Sound group '{0}' is not exist.", groupName);
    CHECK_OR_RETURN(AssetPathResolver::IsSafeAssetPath(soundAssetName), 0, "Sound asset '{0}' is invalid.",
                    soundAssetName);
    AudioPlayParams audio;
    audio.loop = params.Loop;
    audio.volume = params.MuteInSoundGroup ? 0.0f : EffectiveVolume(*group, params.VolumeInSoundGroup);
    audio.fadeInSeconds = params.FadeInSeconds;
    // The engine plays lower numbers first; ours keep higher priorities.
    audio.priority = 128 - std::clamp(params.Priority, -127, 127);
    audio.music = group->Name() == "Music";
    Playing playing;
    playing.handle = m_Audio->Play(soundAssetName, audio);
    playing.asset = soundAssetName;
    playing.group = groupName;
    // The mute is kept as volume 0, so a later RefreshGroup still computes silence (0.8 x 0 = 0)
    // whatever the group does.
    playing.volumeInGroup = params.MuteInSoundGroup ? 0.0f : params.VolumeInSoundGroup;
    playing.loop = params.Loop;
    // Counting up first makes the first id 1, which leaves 0 free to mean failure.
    const int serialId = ++m_NextSerialId;
    m_Playing.emplace(serialId, std::move(playing));
    return serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds)
{
    auto found = m_Playing.find(serialId);
    if (found == m_Playing.end()) return false;
    // The handle lives in the record, so the stop has to come before the erase.
    m_Audio->Stop(found->second.handle, fadeOutSeconds);
    m_Playing.erase(found);
    return true;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds)
{
    for (auto& [serial, playing] : m_Playing)
        m_Audio->Stop(playing.handle, fadeOutSeconds);
    m_Playing.clear();
}

void SoundComponent::StopAllLoadedSounds(const std::string& groupName, float fadeOutSeconds)
{
    for (auto it = m_Playing.begin(); it != m_Playing.end();)
    {
        if (it->second.group != groupName)
        {
            ++it;
            continue;
        }
        m_Audio->Stop(it->second.handle, fadeOutSeconds);
        // erase returns the next entry; advancing the erased iterator would be invalid.
        it = m_Playing.erase(it);
    }
}

bool SoundComponent::IsPlaying(int serialId) const
{
    auto found = m_Playing.find(serialId);
    return found != m_Playing.end() && (found->second.loop || m_Audio->IsPlaying(found->second.handle));
}

std::string SoundComponent::AssetOf(int serialId) const
{
    auto found = m_Playing.find(serialId);
    return found == m_Playing.end() ? std::string() : found->second.asset;
}

void SoundComponent::Update(float elapsed, float realElapsed)
{
    if (m_OwnAudio) m_OwnAudio->Update(realElapsed); // the engine updates its own audio
    // Finished one-shots are forgotten; looping sounds stay until stopped.
    for (auto it = m_Playing.begin(); it != m_Playing.end();)
    {
        if (!it->second.loop && !m_Audio->IsPlaying(it->second.handle))
            it = m_Playing.erase(it);
        else
            ++it;
    }
}

void SoundComponent::Shutdown()
{
    StopAllLoadedSounds(0.0f);
}
} // namespace Platform
