#pragma once
// The developer level picker: one of the level files "A", "B" or "C" becomes the main level
// table, and a numbered cell plays that level in the test match scene.

#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class SelectMatchPanel;
}
class UILoopScrollView;

class SelectMatchPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void LevelAClick() { LevelVariantClick("A"); }
    void LevelBClick() { LevelVariantClick("B"); }
    void LevelCClick() { LevelVariantClick("C"); }
    void LoopScroll(Platform::SceneObject* cell, int idx);
    void LevelBtnClick(int idx);
    int ShownCount() const { return m_Shown; }
    // The level set whose levels are listed; empty before one has loaded.
    const std::string& ShownSet() const { return m_Set; }
    void OnLevelConfigReady(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    void LevelVariantClick(const std::string& suffix);
    // The listed set's button stands bright, the other two dimmed.
    void MarkSet();
    GameMain::UGUI::SelectMatchPanel* uiView = nullptr;
    UILoopScrollView* m_List = nullptr;
    int m_Shown = 0;
    bool m_Loading = false; // a level file was picked and its load has not answered yet
    std::string m_Picked;   // the set of that load
    std::string m_Set;
};

} // namespace Orvik
