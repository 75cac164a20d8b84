#pragma once
// The last chance after the add-moves offer was declined: what giving up would lose, on one
// or two pages, and the same five moves for coins once more. Leaving opens the level-failed
// panel; no end request is sent on this road.

#include "level/result/AddMovesPurchase.h"
#include "level/result/FailPanelSeams.h"
#include "level/result/LossPages.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik::GameMain::UGUI
{
class ContinuePanel;
}

namespace Orvik::Level
{

class ContinuePanelPresenter final : public PresenterBase
{
public:
    static constexpr int PropId = 3008;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    const AddMovesPurchase* Purchase() const { return m_Purchase.get(); }

private:
    void InitClick();
    void InitView();
    void OpenTryAgain();
    void UpdataPanel();

    GameMain::UGUI::ContinuePanel* uiView = nullptr;
    int m_TryAgainCount = -1;
    std::unique_ptr<ContinueLossPages> m_Pages;
    std::unique_ptr<AddMovesPurchase> m_Purchase;
    LossFigures m_Figures;
};

} // namespace Orvik::Level
