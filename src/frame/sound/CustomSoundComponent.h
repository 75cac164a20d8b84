#pragma once
// Collects the sound effects asked for during a frame and starts them together in its
// per-frame step: one start per row per frame, and the same sound id at most once every
// fifteenth of a second (measured on the frame's real clock, which never runs backwards).
// A merged or dropped request answers the handle of that row's own latest effect, so
// stopping it never stops another sound.

#include "frame/sound/SoundTables.h"
#include "platform/engine/Component.h"

#include <map>
#include <vector>

namespace Orvik
{
class CustomSoundComponent final : public Platform::Component
{
public:
    static constexpr float RepeatInterval = 0.06666667f;
    static constexpr float MergedFadeIn = 0.016666668f;

    // Accepts one effect for this frame; answers a handle for StopSound (-1 when none).
    int AddSound(const SoundRowView& row, bool loop);
    void StopSound(int handle);
    // The frame step (public so tests and the benchmark can drive it without an engine).
    void Flush();
    size_t PendingCount() const { return _sounds.size(); }

    // Desktop music-volume slider (0 to 100). It starts at the stored music volume, and a
    // moved slider sets (and saves) the volume only when its value changed.
    float MusicSliderValue();
    void SetMusicSliderValue(float value);
    int IssuedCount() const { return index; }

protected:
    void Start() override;
    void Update() override { Flush(); }

private:
    struct Pending
    {
        SoundRowView row;
        bool loop = false;
        int handle = 0;
    };
    std::vector<Pending> _sounds;        // acceptance order, one per row id
    std::vector<int> dic;                // serial id by handle; 0 until started
    std::map<int, double> soundTemp;     // sound id -> when last accepted (real seconds)
    std::map<int, int> m_LastHandleOfId; // sound id -> its latest handle
    int index = 0;
    float musicValue = 0.0f;
    bool m_MusicValueRead = false;
};
} // namespace Orvik
