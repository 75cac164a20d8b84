/*
 * Looks up a table row by id and turns it into a sound start, and reads or changes group settings.
 * Music and interface sounds go straight to the sound component, while effects are queued in
 * CustomSoundComponent and start at its next Flush. One static serial id remembers the current
 * music, so starting a track first stops the previous one. Group changes are applied to the live
 * group first and then saved if a settings component exists.
 */
#include "frame/sound/SoundExtension.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/CustomSoundComponent.h"
#include "frame/sound/SoundTables.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
// The one installed set of lookups; Install replaces it as a whole, and the play functions read it
// on each call.
SoundTables g_Tables;

// The shared guard of the group operations: null after the warning.
Platform::SoundGroup* CheckGroup(Platform::SoundComponent& sound, const std::string& name)
{
    // An empty name gets its own warning and is never looked up.
    if (name.empty())
    {
        Platform::Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    Platform::SoundGroup* group = sound.GetSoundGroup(name);
    if (group == nullptr) Platform::Log::Warning("Sound group '{0}' is invalid.", name);
    return group;
}
} // namespace

void SoundTables::Install(SoundTables tables)
{
    g_Tables = std::move(tables);
    // The lambda returns a reference to g_Tables instead of a copy, so it also reflects a later
    // Install.
    Platform::SeamAudit::RegisterTable([]() -> const SoundTables& { return g_Tables; });
}
const SoundTables& SoundTables::Current()
{
    return g_Tables;
}

std::optional<int> SoundExtension::PlayMusic(Platform::SoundComponent& sound, int musicId, Platform::UserData userData)
{
    // Stopping comes before the lookup, so an unknown id leaves silence and no current serial id.
    StopMusic(sound);
    const auto row = SEAM(g_Tables, music).Or(std::nullopt, musicId);
    if (!row)
    {
        Platform::Log::Warning("Can not load music '{0}' from data table.", musicId);
        return std::nullopt;
    }
    Platform::PlaySoundParams params;
    params.Priority = 64;
    params.Loop = row->Loop == 1;
    params.VolumeInSoundGroup = row->Volume;
    params.FadeInSeconds = FadeVolumeDuration;
    params.SpatialBlend = 0.0f;
    s_MusicSerialId = sound.PlaySound(AssetUtility::GetMusicAsset(row->AssetName), "Music", 20, params, userData);
    return s_MusicSerialId;
}

void SoundExtension::StopMusic(Platform::SoundComponent& sound)
{
    // Resetting the id after the stop makes a second call do nothing.
    if (!s_MusicSerialId) return;
    sound.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    s_MusicSerialId.reset();
}

// The number from the batcher is its own handle, not a serial id of the sound component, so it
// must be stopped through CustomSoundComponent::StopSound.
int SoundExtension::PlaySound(Platform::SoundComponent& sound, int soundId, float, bool loop, const void*,
                              Platform::UserData)
{
    const auto row = SEAM(g_Tables, sound).Or(std::nullopt, soundId);
    if (!row)
    {
        Platform::Log::Warning("Can not load sound '{0}' from data table.", soundId);
        return 0;
    }
    CustomSoundComponent* batcher = Framework::HasCustomSoundComponent();
    if (batcher == nullptr) return 0;
    return batcher->AddSound(*row, loop);
}

// Nothing is merged or rate-limited here: two calls in one frame make two separate starts, and the
// result is a serial id of the sound component.
std::optional<int> SoundExtension::PlayUISound(Platform::SoundComponent& sound, int uiSoundId,
                                               Platform::UserData userData)
{
    const auto row = SEAM(g_Tables, uiSound).Or(std::nullopt, uiSoundId);
    if (!row)
    {
        Platform::Log::Warning("Can not load UI sound '{0}' from data table.", uiSoundId);
        return std::nullopt;
    }
    Platform::PlaySoundParams params;
    params.Priority = row->Priority;
    params.Loop = false;
    params.VolumeInSoundGroup = row->Volume;
    params.SpatialBlend = 0.0f;
    return sound.PlaySound(AssetUtility::GetUISoundAsset(row->AssetName), "UISound", 30, params, userData);
}

bool SoundExtension::IsMuted(Platform::SoundComponent& sound, const std::string& name)
{
    Platform::SoundGroup* group = CheckGroup(sound, name);
    // An invalid group counts as muted, matching GetVolume, which answers 0 for it.
    return group == nullptr ? true : group->Mute();
}

void SoundExtension::Mute(Platform::SoundComponent& sound, const std::string& name, bool mute)
{
    if (CheckGroup(sound, name) == nullptr) return;
    sound.SetGroupMute(name, mute);
    if (Platform::SettingComponent* settings = Framework::HasSetting())
    {
        // For "Music" the key is "Setting.MusicMuted". Without settings the mute still applies but
        // is not stored.
        settings->SetBool(fmt::format("Setting.{0}Muted", name), mute);
        settings->Save();
    }
}

float SoundExtension::GetVolume(Platform::SoundComponent& sound, const std::string& name)
{
    Platform::SoundGroup* group = CheckGroup(sound, name);
    return group == nullptr ? 0.0f : group->Volume();
}

// The volume is passed on without clamping, so the range is up to the caller; the music slider
// sends 0 to 1. Each call with a valid group saves when settings exist, even if the value is
// unchanged.
void SoundExtension::SetVolume(Platform::SoundComponent& sound, const std::string& name, float volume)
{
    if (CheckGroup(sound, name) == nullptr) return;
    sound.SetGroupVolume(name, volume);
    if (Platform::SettingComponent* settings = Framework::HasSetting())
    {
        settings->SetFloat(fmt::format("Setting.{0}Volume", name), volume);
        settings->Save();
    }
}
} // namespace Orvik
