/*
 * Fills the error pop-up from the data it is opened with: SetView keeps the typed view, Init takes
 * the message from MessageOf and binds both buttons to the same Close, and OnClose adds the
 * closing sound.
 */
#include "hud/mail/ErrorCodePanelPresenter.h"

#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
using namespace HudPanels;

void ErrorCodePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::ErrorCodePanel*>(view);
}

std::string ErrorCodePanelPresenter::MessageOf(const std::any& data)
{
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    // any_cast matches the exact stored type, so a string literal arrives here as const char*; a
    // null pointer falls through to the error log.
    if (const auto* text = std::any_cast<const char*>(&data); text != nullptr && *text != nullptr) return *text;
    Platform::Log::Error("ErrorCodePanel: the open data is not a message text; no message is shown");
    return {};
}

void ErrorCodePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr)
    {
        SetText(uiView->Content, MessageOf(data));
        SetText(uiView->Title, Localized("error_code_title"));
        OnClick(uiView->Close, [this] { Close(); });
        Wire(uiView->ContinueBtn, Localized("General.Button.Continue"), [this] { Close(); });
    }
    PlaySound(OpenSound);
}

void ErrorCodePanelPresenter::OnClose()
{
    PlaySound(CloseSound);
    PresenterBase::OnClose();
}
} // namespace Orvik
