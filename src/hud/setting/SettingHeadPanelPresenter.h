#pragma once
// The town's settings window: avatar with frame and red dot, player code with copy, the
// buttons to the profile editor, support, language and about, the logout, and the music,
// sound and notification switches. The town main screen slides out while it is open.

#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class SettingHeadPanel;
}

class SettingHeadPanelPresenter final : public PresenterBase
{
public:
    static constexpr const char* NotificationKey = "Setting.NotificationVolume";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void RefreshHead(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CopyBtnClick();
    void MusicBtnClick() { FlipGroup("Music", m_MusicOff); }
    void SoundBtnClick() { FlipGroup("Sound", m_SoundOff); }
    void NotificationBtnClick();
    void LogoutBtnClick();
    void OnLogout(bool success, const std::string& message);

    // Where the copy button puts the player code: the system clipboard when the app sets one
    // (the SDL window), else the copy is logged (headless).
    static void SetClipboard(std::function<void(const std::string&)> clipboard);
    static void CopyPlayerCode();
    static bool HasClipboard(); // for the seam check

private:
    void InitScreen();
    void RefreshHeadView();
    void IosIssue();
    void FlipGroup(const char* group, bool& off);
    void Track(const char* action);

    GameMain::UGUI::SettingHeadPanel* uiView = nullptr;
    bool m_MusicOff = false;
    bool m_SoundOff = false;
    bool m_NotificationOff = false;
    bool m_TownHidden = false;
    int m_LogoutListener = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
