#pragma once
// The error pop-up above every screen: one message (the open data, a text) under the
// localised error title, closed by its close or continue button or the mask.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class ErrorCodePanel;
}

class ErrorCodePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // The message of the open data: a text; anything else is logged and shows nothing.
    static std::string MessageOf(const std::any& data);

    GameMain::UGUI::ErrorCodePanel* uiView = nullptr;
};
} // namespace Orvik
