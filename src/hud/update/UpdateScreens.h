#pragma once
// The download screens: the full-screen wait of the download phase, the town's small
// download button and its panel, the new-levels notice and the comic's skip button. The
// sliders of the button and the panel run 0 to 100, the full-screen one 0 to 1.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudHooks.h"
#include "platform/core/Lifetime.h"
#include "ui/core/PresenterBase.h"

#include <cstdint>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik::GameMain::UGUI
{
class UpdateUI;
class ResourceUpdatePanel;
class UpdateLevelPanel;
class SkipUI;
class ResourceUpdateBtnPrefab;
} // namespace Orvik::GameMain::UGUI

namespace Orvik::Hud
{
// "{notice} ({current}/{total})" of the full-screen wait.
std::string UpdateProgressText(const std::string& notice, int64_t current, int64_t total);
// The download panel's "{notice} {floor(v)}%" for v in 0..100.
std::string PanelProgressText(const std::string& notice, float v);

// The download panel shows one of these at a time, so that its texts never contradict.
enum class DownloadPanelState
{
    Downloading, // the bar and its percent, no button
    Done,        // the download ended: its text and Continue, until the panel closes itself
    Stopped,     // it failed and waits for a network to go on: its text and Continue
};
struct DownloadPanelLook
{
    const char* textKey; // the description
    bool progress;       // the bar and its percent
    bool button;         // Continue, which closes the panel
};
// The state at v (0..100) of a download, `stopped` when it waits to run again.
DownloadPanelState DownloadPanelStateOf(float v, bool stopped);
const DownloadPanelLook& LookOf(DownloadPanelState state);

class UpdateUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

private:
    void Step();

    GameMain::UGUI::UpdateUI* uiView = nullptr;
    Platform::SceneObject* background = nullptr;
    RoutineHandle _updateProgress = 0;
    float m_Old = -1.0f;
    Platform::Lifetime m_Lifetime;
};

class ResourceUpdatePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void OnClose() override;
    bool Closing() const { return m_Closing; }

    DownloadPanelState State() const { return m_State; }

private:
    void Step();
    void ShowState(DownloadPanelState state);

    GameMain::UGUI::ResourceUpdatePanel* uiview = nullptr;
    RoutineHandle _resourcesUpdateSlider = 0;
    float m_Old = -1.0f;
    DownloadPanelState m_State = DownloadPanelState::Downloading;
    bool m_Shown = false; // a state has been shown
    bool m_Closing = false;
    Platform::Lifetime m_Lifetime;
};

class UpdateLevelPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
};

class SkipUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Skip();

private:
    bool m_Skipped = false;
};

// The town's download button, hosted in the left column while the download runs.
class ResourceUpdateBtn final : public TownHostedButton
{
public:
    ~ResourceUpdateBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;

private:
    void Step();

    Platform::SceneObject* m_Node = nullptr;
    GameMain::UGUI::ResourceUpdateBtnPrefab* m_Prefab = nullptr;
    RoutineHandle _resourcesUpdateSlider = 0;
    float m_Old = -1.0f;
    bool m_Fading = false;
    Platform::Lifetime m_Lifetime;
};

// Registers the presenters and the hosted button, and fills the download phase's hooks.
void RegisterUpdateScreens();
} // namespace Orvik::Hud
