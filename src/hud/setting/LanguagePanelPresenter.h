#pragma once
// The language picker: one button per Multilingual row (table order), then the three greyed
// entries, which do nothing and wear a lock. A button starts the run-time language change.

#include "ui/core/PresenterBase.h"

#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class LanguagePanel;
}

class LanguagePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void CloseBtnClick() { Close(); }
    void ChangeLanguage(int language);

private:
    GameMain::UGUI::LanguagePanel* uiView = nullptr;
    std::vector<int> _drMultilinguals; // Muti_id of each row, in table order
};
} // namespace Orvik
