#pragma once
// The HUD's settings drawer: opens and closes on the settings button and its shade, stays
// shut during a tutorial and after the win celebration began, and runs the quit request
// inside its close work, before the board hears the drawer closed.

#include <functional>
#include <string>
#include <vector>

namespace Orvik::Level
{

class SettingDrawer
{
public:
    struct Hooks
    {
        std::function<bool()> guideRunning;
        std::function<void(bool)> setGameViewSettingState; // the board's drawer flag
        std::function<void()> pauseBoard;                  // OpenPanelContextPauseEventArgs
        std::function<void()> resumeBoard;                 // UGUICloseEventArgs with UIName None
        std::function<void(const std::string&)> playAnimation;
        // "g_level_setting": action, clickQuit, and on closing music and sound (1 = playing).
        std::function<void(const std::string& action, bool clickQuit, bool closing)> track;
    };

    explicit SettingDrawer(Hooks hooks) : m_Hooks(std::move(hooks)) {}

    // Returns whether the call was accepted.
    bool SettingBtnClick(const std::function<void()>& endAction = {});
    // The quit button: closes the drawer with the quit confirmation as its end action.
    bool QuitBtnClick(const std::function<void()>& openQuitLevelPanel);

    bool isShowSetting() const { return m_IsShowSetting; }
    bool isGameOver = false;

private:
    Hooks m_Hooks;
    bool m_IsShowSetting = false;
    bool m_IsClickQuitBtn = false;
};

} // namespace Orvik::Level
