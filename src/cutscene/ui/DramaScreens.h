#pragma once
// The cutscene screens behind the cutscene helper: the dialogue screen (one instance reused
// by every dialogue until it closes), the loading curtain, the reward picture, the chat
// bubbles and the background panel. Install() hands it to the helper and starts its
// per-frame step; headless runs read dialogues and take pictures by themselves after a
// short delay. One instance for the process; main thread only.

#include "cutscene/runner/IDramaScreens.h"
#include "cutscene/ui/DramaDialogUI.h"
#include "cutscene/ui/DramaDialogView.h"
#include "cutscene/ui/DramaLoadingUI.h"
#include "platform/engine/SceneObjectId.h"

#include <memory>
#include <vector>

namespace Platform
{
class Engine;
}

namespace Orvik
{

class DramaScreens final : public Drama::IDramaScreens
{
public:
    static constexpr float AutoCollectDelay = 0.5f;

    static DramaScreens& Instance();
    // Installs the screens into the cutscene helper; their per-frame step runs on the frame hub
    // from the first screen on.
    void Install(bool headless);
    void Uninstall();

    void OpenBgUI(const Drama::DramaLoadingEventData& data) override;
    void CloseBgUI() override;
    void ShowDramaLoadingUI(const Drama::DramaLoadingEventData& data) override;
    void CloseDramaLoadingUI() override;
    void OpenPictureUI(const Drama::GiveItemEventData& data) override;
    void ClosePictureUI() override;
    void ShowNpcDialogUI(const Drama::DialogTextEventData& data) override;
    void HideNpcDialogUI() override;
    void GetChatDlg(std::function<void(Drama::ChatDlgUI*)> callback) override;

    // The collect button of the picture screen.
    void BtnGet();
    // One frame at game time now.
    void Tick(double now);

    DramaDialogUI* Dialog() const { return m_Dialog.get(); }
    bool HasLoading() const { return m_Loading != nullptr; }
    bool HasPicture() const;
    size_t ChatCount() const { return m_Chats.size(); }

private:
    static constexpr int StepTag = 0;
    Platform::SceneObject* Parent() const;
    Platform::SceneObject* Adopt(Platform::SceneObject* root) const;
    void EnsureStep();
    void TickLoading(double now);

    bool m_Headless = false;
    bool m_Installed = false;
    double m_Now = 0.0;
    std::unique_ptr<DramaDialogView> m_DialogView;
    std::unique_ptr<DramaDialogUI> m_Dialog;
    std::unique_ptr<DramaLoadingUI> m_Loading;
    double m_LoadingStart = 0.0;
    Platform::SceneObjectId m_LoadingRoot;
    Platform::SceneObjectId m_PictureRoot;
    double m_PictureOpened = 0.0;
    std::vector<std::unique_ptr<Drama::ChatDlgUI>> m_Chats;
    mutable Platform::SceneObjectId m_Host; // the own canvas, made on first need
};

} // namespace Orvik
