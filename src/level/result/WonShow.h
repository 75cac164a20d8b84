#pragma once
// The won screens' celebration, on the frame their layouts share (templates WonFrame and
// WonStars): the rays behind the winner turn, the stars land one by one, then the balances
// count up from what they were before the win. Finish jumps to the end (the panel is leaving
// and its own code sets the last values); the tweens die with the panel's objects.

#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
class TextLabel;
} // namespace Platform

namespace Orvik::Level
{

struct WonCount
{
    Platform::TextLabel* label = nullptr;
    int64_t from = 0;
    int64_t to = 0;
};

class WonShow
{
public:
    using Format = std::function<std::string(int64_t)>;
    static constexpr float StarGap = 0.35f;   // seconds between two stars landing
    static constexpr float StarFall = 0.3f;   // one star's fall
    static constexpr float CountTime = 1.2f;  // the counters' run, after the last star
    static constexpr float FirstStar = 0.25f; // after the panel opens

    WonShow() = default;
    WonShow(const WonShow&) = delete;
    WonShow& operator=(const WonShow&) = delete;
    ~WonShow();

    // onLand runs as each star lands (its sound). A panel without the frame plays what it has.
    void Play(Platform::SceneObject* panel, std::vector<WonCount> counts, Format format,
              std::function<void()> onLand = {});
    void Finish();
    void Stop();

private:
    std::vector<Platform::Tween> m_Tweens;
    std::vector<WonCount> m_Counts;
    Format m_Format;
    bool m_Turning = false; // the first tween is the rays' endless turn
};

} // namespace Orvik::Level
