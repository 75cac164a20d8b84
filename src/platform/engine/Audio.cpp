/*
 * Keeps the bookkeeping of sounds without playing them. Play files a voice under a new handle, the
 * other calls look it up by that handle, and Update ages one-shots until they drop out. A handle
 * whose voice is gone is harmless: changes to it do nothing and queries answer false or zero.
 */
#include "platform/engine/Audio.h"

namespace Platform
{

AudioHandle NullAudio::Play(const std::string& assetPath, const AudioPlayParams& params)
{
    // Zero means no handle, so the counter steps over it when it wraps.
    if (++m_Next == 0) m_Next = 1;
    Voice v;
    v.asset = assetPath;
    v.volume = params.volume;
    v.loop = params.loop;
    v.music = params.music;
    if (params.music) // one music stream: the new one replaces the old
        std::erase_if(m_Voices, [](const auto& entry) { return entry.second.music; });
    m_Voices[m_Next] = std::move(v);
    return AudioHandle{m_Next};
}

void NullAudio::Stop(AudioHandle handle, float)
{
    m_Voices.erase(handle.id);
}

void NullAudio::SetVolume(AudioHandle handle, float volume)
{
    if (auto it = m_Voices.find(handle.id); it != m_Voices.end()) it->second.volume = volume;
}

bool NullAudio::IsPlaying(AudioHandle handle) const
{
    auto it = m_Voices.find(handle.id);
    return it != m_Voices.end() && !it->second.paused;
}

void NullAudio::Pause(AudioHandle handle, bool paused)
{
    if (auto it = m_Voices.find(handle.id); it != m_Voices.end()) it->second.paused = paused;
}

void NullAudio::StopAll()
{
    m_Voices.clear();
}

void NullAudio::Update(float)
{
    for (auto it = m_Voices.begin(); it != m_Voices.end();)
    {
        // With framesLeft starting at 1, the first Update leaves 0 and the second reaches -1 and
        // erases the voice. Paused voices do not age.
        if (!it->second.loop && !it->second.paused && --it->second.framesLeft < 0)
            it = m_Voices.erase(it);
        else
            ++it;
    }
}

float NullAudio::Volume(AudioHandle handle) const
{
    auto it = m_Voices.find(handle.id);
    return it == m_Voices.end() ? 0.0f : it->second.volume;
}

} // namespace Platform
