#pragma once
// Audio interface. Playing always returns a handle, also when no audio device exists
// (then nothing is heard and the handle still answers IsPlaying until stopped or, for a
// one-shot sound, until the next frame).

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Platform
{

struct AudioHandle
{
    uint32_t id = 0; // 0 is none
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const AudioHandle&) const = default;
};

struct AudioPlayParams
{
    bool music = false; // one music stream at a time; a new one replaces it
    bool loop = false;
    float volume = 1.0f; // 0..1
    float fadeInSeconds = 0.0f;
    int32_t priority = 128; // lower plays first when channels run out
};

class IAudio
{
public:
    virtual ~IAudio() = default;
    // assetPath: ".ogg" or ".wav" under the content roots.
    virtual AudioHandle Play(const std::string& assetPath, const AudioPlayParams& params) = 0;
    virtual void Stop(AudioHandle handle, float fadeOutSeconds = 0.0f) = 0;
    virtual void SetVolume(AudioHandle handle, float volume) = 0;
    virtual bool IsPlaying(AudioHandle handle) const = 0;
    virtual void Pause(AudioHandle handle, bool paused) = 0;
    virtual void StopAll() = 0;
    // Once per frame (unscaled seconds): fades, finished one-shots.
    virtual void Update(float unscaledDelta) = 0;
};

// Silent audio: keeps handles and volumes so callers can read them back.
class NullAudio final : public IAudio
{
public:
    AudioHandle Play(const std::string& assetPath, const AudioPlayParams& params) override;
    void Stop(AudioHandle handle, float fadeOutSeconds = 0.0f) override;
    void SetVolume(AudioHandle handle, float volume) override;
    bool IsPlaying(AudioHandle handle) const override;
    void Pause(AudioHandle handle, bool paused) override;
    void StopAll() override;
    void Update(float unscaledDelta) override;
    float Volume(AudioHandle handle) const;

private:
    struct Voice
    {
        std::string asset;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        bool music = false;
        int framesLeft = 1; // one-shots end after a frame
    };
    std::unordered_map<uint32_t, Voice> m_Voices; // looked up by handle, never iterated for logic
    uint32_t m_Next = 0;
};

} // namespace Platform
