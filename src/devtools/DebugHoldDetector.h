#pragma once
// The long multi-finger hold that toggles the debug console: four touches, or the middle
// mouse button, held for 2 s. Holding on toggles again every further 2 s; a frame without
// the hold starts the count over. Plain state so a test can step it with its own clock.

#include <string_view>

namespace Orvik
{

struct DebugHoldDetector
{
    static constexpr int MinimumTouchCount = 4;
    static constexpr float DebugSwitchTime = 2.0f; // seconds

    // More than three touches on a touch device, or the middle button of a present mouse.
    static bool IsHoldActive(bool touchSupported, int touchCount, bool mousePresent, bool middleButtonHeld)
    {
        return (touchSupported && touchCount >= MinimumTouchCount) || (mousePresent && middleButtonHeld);
    }

    // One frame of `elapsedSeconds`; true when the switch flipped in it.
    bool Step(bool holdActive, float elapsedSeconds)
    {
        if (!holdActive)
        {
            _elapsedTime = 0.0f;
            return false;
        }
        _elapsedTime += elapsedSeconds;
        if (_elapsedTime < DebugSwitchTime) return false;
        _elapsedTime -= DebugSwitchTime;
        _debugSwitch = !_debugSwitch;
        return true;
    }

    float _elapsedTime = 0.0f; // seconds the current hold has lasted since the last toggle
    bool _debugSwitch = false; // the requested visibility
};

// Who may see the console and the option panel: any environment but production when the
// app configuration was read, and a white-listed player everywhere. Without a configuration
// only the white list counts.
inline bool IsDebugUserAllowed(const char* env, int white)
{
    const bool notProduction = env != nullptr && std::string_view(env) != "pro";
    return notProduction || white == 1;
}

} // namespace Orvik
