#pragma once
// The language picker: one button per Multilingual row (table order), the language in use
// wearing a tick, then the greyed entries of languages no row offers, which do nothing and wear
// a lock. A button starts the run-time language change.

#include "ui/core/PresenterBase.h"

#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
namespace GameMain::UGUI
{
class LanguagePanel;
class GreenBtnNoFH_109Prefab;
} // namespace GameMain::UGUI

class LanguagePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void CloseBtnClick() { Close(); }
    void ChangeLanguage(int language);

private:
    void MarkCurrent(Platform::SceneObject& copy, GameMain::UGUI::GreenBtnNoFH_109Prefab* button);
    GameMain::UGUI::LanguagePanel* uiView = nullptr;
    std::vector<int> _drMultilinguals; // Muti_id of each row, in table order
};
} // namespace Orvik
