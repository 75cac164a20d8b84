// The interface layer's message box and tip, opened with plain data. Kept apart from the
// error-text table, whose own tip record shares the interface layer's name.
#include "app/CoreSeams.h"
#include "frame/core/Framework.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonPopWindowPresenter.h"

#include <any>

namespace Orvik::App::CoreScreens
{
void OpenMessageBox(const std::string& title, const std::string& content, const std::string& icon,
                    std::function<void()> onContinue)
{
    // Without a panel manager the box is not shown and onContinue is dropped without being called,
    // so a caller must not count on it to go on.
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    PopWindowInfo info(title, content, icon, 1, std::move(onContinue), nullptr, nullptr, false);
    ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
}

void OpenYesNoBox(const std::string& title, const std::string& content, const std::string& yes, const std::string& no,
                  std::function<void()> onNo)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // The yes button gets an empty callback rather than none, and just the no button carries an
    // action of the caller.
    PopWindowInfo info(
        title, content, std::string(), 2, nullptr, [] {}, std::move(onNo), false);
    // The labels must be set before the call below, because std::any takes a copy of info.
    info.yesContent = yes;
    info.noContent = no;
    ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
}

bool IsTipOpen()
{
    const UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr && ui->IsOpenView(UIName::CommonTips);
}

void CloseTip()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(UIName::CommonTips);
}

void OpenTip(const std::string& key, const std::optional<std::pair<std::string, int>>& withValue)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // The panel receives one of two types, a TipInfo or a plain string, and has to tell them
    // apart. When withValue is set, its own key is used and the key argument is ignored.
    std::any data = withValue ? std::any(TipInfo{withValue->first, withValue->second}) : std::any(key);
    ui->OpenUI(UIName::CommonTips, UIConfig::UILayer::Tips, {}, std::move(data), true);
}
} // namespace Orvik::App::CoreScreens
