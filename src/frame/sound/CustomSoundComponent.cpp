/*
 * Queues sound requests and starts them as one batch. AddSound filters repeats and issues a
 * handle, Flush plays the queue through the engine's sound component, and StopSound turns a handle
 * back into what was played. The handle doubles as the index into dic, so index and dic must grow
 * together and are reset together in Start. The slider pair works separately on the "Music" group.
 */
#include "frame/sound/CustomSoundComponent.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "frame/time/RealClock.h"
#include "platform/framework/SoundComponent.h"

#include <algorithm>

namespace Orvik
{
void CustomSoundComponent::Start()
{
    _sounds.clear();
    dic.clear();
    soundTemp.clear();
    m_LastHandleOfId.clear();
    index = 0;
}

float CustomSoundComponent::MusicSliderValue()
{
    // The read latches only once a sound component exists; until then the result stays 0 and the
    // next call tries again. A stored 0.35 reads as 35.
    if (!m_MusicValueRead)
    {
        if (Platform::SoundComponent* sound = Framework::HasSound())
        {
            musicValue = std::clamp(SoundExtension::GetVolume(*sound, "Music") * 100.0f, 0.0f, 100.0f);
            m_MusicValueRead = true;
        }
    }
    return musicValue;
}

void CustomSoundComponent::SetMusicSliderValue(float value)
{
    const float previous = MusicSliderValue();
    // Clamping before the comparison means a request for 120 while at 100 changes and saves
    // nothing.
    value = std::clamp(value, 0.0f, 100.0f);
    if (value == previous) return;
    musicValue = value;
    if (Platform::SoundComponent* sound = Framework::HasSound())
        SoundExtension::SetVolume(*sound, "Music", value / 100.0f);
}

int CustomSoundComponent::AddSound(const SoundRowView& row, bool loop)
{
    for (const Pending& p : _sounds)
        if (p.row.Id == row.Id) return p.handle;

    const double now = RealClock::SecondsSinceStart();
    auto found = soundTemp.find(row.Id);
    if (found != soundTemp.end())
    {
        // Dropped requests leave the stored time alone, so a steady stream still gets through:
        // accepted at 1.00 s, dropped at 1.05, accepted again at 1.07.
        if (now - found->second <= static_cast<double>(RepeatInterval))
        {
            auto last = m_LastHandleOfId.find(row.Id);
            return last == m_LastHandleOfId.end() ? -1 : last->second;
        }
        found->second = now;
    }
    else
    {
        soundTemp[row.Id] = now;
    }
    const int handle = index++;
    _sounds.push_back(Pending{row, loop, handle});
    dic.push_back(0);
    m_LastHandleOfId[row.Id] = handle;
    return handle;
}

void CustomSoundComponent::Flush()
{
    if (_sounds.empty()) return;
    Platform::SoundComponent* sound = Framework::HasSound();
    // A lone effect plays at OriginalVolume with no fade; with two or more, each uses its Volume
    // and a short fade-in.
    const bool single = _sounds.size() == 1;
    for (const Pending& p : _sounds)
    {
        Platform::PlaySoundParams params;
        params.Loop = p.loop;
        params.SpatialBlend = 0.0f;
        params.VolumeInSoundGroup = single ? p.row.OriginalVolume : p.row.Volume;
        params.FadeInSeconds = single ? 0.0f : MergedFadeIn;
        const std::string asset = p.row.Type != 0 ? AssetUtility::GetSoundMatchAsset(p.row.AssetName)
                                                  : AssetUtility::GetSoundAsset(p.row.AssetName);
        const int serial = sound ? sound->PlaySound(asset, "Sound", p.row.Priority, params) : 0;
        if (p.handle >= 0 && p.handle < static_cast<int>(dic.size())) dic[static_cast<size_t>(p.handle)] = serial;
    }
    _sounds.clear();
}

void CustomSoundComponent::StopSound(int handle)
{
    if (handle < 0 || handle >= index) return;
    const int serial = dic[static_cast<size_t>(handle)];
    // Accepted this frame and not started yet: drop it from the batch.
    if (serial == 0)
    {
        std::erase_if(_sounds, [handle](const Pending& p) { return p.handle == handle; });
        return;
    }
    if (Platform::SoundComponent* sound = Framework::HasSound()) sound->StopSound(serial);
}
} // namespace Orvik
