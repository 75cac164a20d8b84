#pragma once
// The confirmation before leaving a running level: the life first, then on each quit press
// the next page of what else would be lost, then the quit itself (once). The close button
// and the mask return to the level.

#include "level/result/FailPanelSeams.h"
#include "level/result/LossPages.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik::GameMain::UGUI
{
class QuitLevelPanel;
}

namespace Orvik::Level
{

class QuitLevelPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void OnClose() override;

    const QuitLevelStages* Stages() const { return m_Stages.get(); }

private:
    void InitView();
    void InitClickEvent();
    void OpenTryAgainPanel();
    void UpdatePanel();
    void FillPage();

    GameMain::UGUI::QuitLevelPanel* uiView = nullptr;
    std::unique_ptr<QuitLevelStages> m_Stages;
    LossFigures m_Figures;
};

} // namespace Orvik::Level
