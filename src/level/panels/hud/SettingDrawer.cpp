#include "level/panels/hud/SettingDrawer.h"

namespace Orvik::Level
{

bool SettingDrawer::SettingBtnClick(const std::function<void()>& endAction)
{
    if ((m_Hooks.guideRunning && m_Hooks.guideRunning()) || isGameOver) return false;
    m_IsShowSetting = !m_IsShowSetting;
    if (m_IsShowSetting)
    {
        if (m_Hooks.setGameViewSettingState) m_Hooks.setGameViewSettingState(true);
        if (m_Hooks.pauseBoard) m_Hooks.pauseBoard();
        if (m_Hooks.playAnimation) m_Hooks.playAnimation("Ani_GameView_Btn_appear");
    }
    else
    {
        if (m_Hooks.playAnimation) m_Hooks.playAnimation("Ani_GameView_Btn_disappear");
        if (endAction) endAction();
        if (m_Hooks.resumeBoard) m_Hooks.resumeBoard();
        if (m_Hooks.setGameViewSettingState) m_Hooks.setGameViewSettingState(false);
    }
    if (m_Hooks.track)
        m_Hooks.track(m_IsShowSetting ? "openLevelSetting" : "closeLevelSetting", m_IsClickQuitBtn, !m_IsShowSetting);
    m_IsClickQuitBtn = false;
    return true;
}

bool SettingDrawer::QuitBtnClick(const std::function<void()>& openQuitLevelPanel)
{
    m_IsClickQuitBtn = true;
    const bool accepted = SettingBtnClick(openQuitLevelPanel);
    m_IsClickQuitBtn = false;
    return accepted;
}

} // namespace Orvik::Level
