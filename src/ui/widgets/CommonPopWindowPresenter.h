#pragma once
// The message box: title, message (with or without an icon) and one Continue button or a
// Yes and No pair. A button closes the box first and calls back afterwards, so a callback
// may open the next box; the close button and the mask call nothing.

#include "config/TipInfo.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/PresenterBase.h"

#include <optional>

namespace Orvik
{
namespace GameMain::UGUI
{
class CommonPopWindow;
}

class CommonPopWindowPresenter final : public PresenterBase
{
public:
    static constexpr int OpenSoundId = 6;
    static constexpr int CloseSoundId = 7;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void onContinueClick() { Answer(Continue); }
    void onYesClick() { Answer(Yes); }
    void onNoClick() { Answer(No); }

    GameMain::UGUI::CommonPopWindow* View() const { return uiView; }

private:
    void InitView();
    void Answer(const std::function<void()>& callback);

    std::optional<PopWindowInfo> dataIno;
    GameMain::UGUI::CommonPopWindow* uiView = nullptr;
    continueDelegate Continue;
    yesDelegate Yes;
    noDelagate No;
};

// A toast: one localised line that closes itself after 1.35 s and never blocks touches.
class CommonTipsPresenter final : public PresenterBase
{
public:
    static constexpr int OpenSoundId = 8;
    static constexpr float ShowSeconds = 1.35f;

    void Init(const std::any& data) override;
    void OnClose() override;
    static std::string TextOf(const std::any& data);

private:
    uint64_t aniCoroutine = 0;
};

} // namespace Orvik
