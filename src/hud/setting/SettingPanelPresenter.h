#pragma once
// The second, simpler settings window: support, the terms and privacy pages, the music and
// sound switches and the player id with its copy button. Nothing in the game opens it; it
// works wherever it is opened on the Panel layer.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class SettingPanel;
}

class SettingPanelPresenter final : public PresenterBase
{
public:
    // The window is set up as its view is attached, not at Init.
    void SetView(ViewBase* view) override;
    void OnClose() override;

private:
    void FlipGroup(const char* group, bool& off);
    void Track(const char* action);

    GameMain::UGUI::SettingPanel* uiView = nullptr;
    bool m_MusicOff = false;
    bool m_SoundOff = false;
};
} // namespace Orvik
