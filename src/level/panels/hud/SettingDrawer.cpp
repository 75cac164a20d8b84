/*
 * Opens and closes a drawer and reports it through hooks; the quit button goes through the same
 * toggle, so one guard covers both.
 */
#include "level/panels/hud/SettingDrawer.h"

#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

bool SettingDrawer::SettingBtnClick(const std::function<void()>& endAction)
{
    if ((SEAM(m_Hooks, guideRunning).Or(false)) || isGameOver) return false;
    m_IsShowSetting = !m_IsShowSetting;
    if (m_IsShowSetting)
    {
        SEAM(m_Hooks, setGameViewSettingState)(true);
        SEAM(m_Hooks, pauseBoard)();
        SEAM(m_Hooks, playAnimation)("Ani_GameView_Btn_appear");
    }
    else
    {
        SEAM(m_Hooks, playAnimation)("Ani_GameView_Btn_disappear");
        // Runs while the board is still paused and its drawer flag is still set.
        if (endAction) endAction();
        SEAM(m_Hooks, resumeBoard)();
        SEAM(m_Hooks, setGameViewSettingState)(false);
    }
    if (SEAM(m_Hooks, track).Ready())
        m_Hooks.track(m_IsShowSetting ? "openLevelSetting" : "closeLevelSetting", m_IsClickQuitBtn, !m_IsShowSetting);
    m_IsClickQuitBtn = false;
    return true;
}

bool SettingDrawer::QuitBtnClick(const std::function<void()>& openQuitLevelPanel)
{
    // Set before the call because the tracking inside it reads the flag; the clearing afterwards
    // covers a refused call, which returns before its own reset.
    m_IsClickQuitBtn = true;
    const bool accepted = SettingBtnClick(openQuitLevelPanel);
    m_IsClickQuitBtn = false;
    return accepted;
}

} // namespace Orvik::Level
