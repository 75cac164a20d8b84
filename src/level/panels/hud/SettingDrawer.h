#pragma once
// The HUD's settings drawer: opens and closes on the settings button and its shade, stays
// shut during a tutorial and after the win celebration began, and runs the quit request
// inside its close work, before the board hears the drawer closed.

#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik::Level
{

class SettingDrawer
{
public:
#define SETTING_DRAWER_HOOKS(X)                                                                                        \
    X(guideRunning, bool())                                                                                            \
    X(setGameViewSettingState, void(bool)) /* the board's drawer flag */                                               \
    X(pauseBoard, void())                  /* OpenPanelContextPauseEventArgs */                                        \
    X(resumeBoard, void())                 /* UGUICloseEventArgs with UIName None */                                   \
    X(playAnimation, void(const std::string&))                                                                         \
    X(track,                                                                                                           \
      void(const std::string& action, bool clickQuit,                                                                  \
           bool closing)) /* "g_level_setting": action, clickQuit, and on closing music and sound (1 = playing). */

    struct Hooks
    {
        SEAM_TABLE(SettingDrawer::Hooks, SETTING_DRAWER_HOOKS)
    };

    explicit SettingDrawer(Hooks hooks) : m_Hooks(std::move(hooks)) {}

    // Returns whether the call was accepted.
    bool SettingBtnClick(const std::function<void()>& endAction = {});
    // The quit button: closes the drawer with the quit confirmation as its end action.
    bool QuitBtnClick(const std::function<void()>& openQuitLevelPanel);

    bool isShowSetting() const
    {
        return m_IsShowSetting;
    }
    bool isGameOver = false;

private:
    Hooks m_Hooks;
    Platform::SeamInstance<SettingDrawer::Hooks> m_Listed{m_Hooks, "SettingDrawer"};
    bool m_IsShowSetting = false;
    bool m_IsClickQuitBtn = false;
};

} // namespace Orvik::Level
