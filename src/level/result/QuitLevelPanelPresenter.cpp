/*
 * Leads a player who wants to quit through pages of what would be lost, until one press counts as
 * the quit. SetView builds a fresh set of stages, reads the loss figures and wires the buttons.
 * Each press of the quit button goes through OpenTryAgainPanel, which either fills the next page
 * or fails the level through the seams. UpdatePanel then shows the blocks that belong to the
 * current page.
 */
#include "level/result/QuitLevelPanelPresenter.h"

#include "level/result/LossPageView.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
using FailPanels::Show;

void QuitLevelPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::QuitLevelPanel*>(view);
    FailPanels::PlaySound(6);
    InitView();
    InitClickEvent();
}

void QuitLevelPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    FailPanels::PlaySound(7);
}

void QuitLevelPanelPresenter::InitView()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // Built anew for each view from the losses at that moment, so the pages start over. It is set
    // before the view test because OpenTryAgainPanel refuses to work without it.
    m_Stages = std::make_unique<QuitLevelStages>(SEAM(seams, GetLosses).Or(LevelLosses{}));
    m_Figures = SEAM(seams, GetLossFigures).Or(LossFigures{});
    if (uiView == nullptr) return;
    if (uiView->Title != nullptr) uiView->Title->SetText(FailPanels::Localized("Level.Board_5"));
    if (uiView->Tip != nullptr) uiView->Tip->SetText(FailPanels::Localized("Level.Board_6"));
    if (uiView->QuiteBtn != nullptr && uiView->QuiteBtn->TextInfo != nullptr)
        uiView->QuiteBtn->TextInfo->SetText(FailPanels::Localized("Level.Button.Quit"));
    // One index serves all three picture tables, so they must list the difficulties in the same
    // order.
    const auto d = static_cast<size_t>(FailPanels::Difficulty());
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[d]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[d]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[d]);
    UpdatePanel();
}

void QuitLevelPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    if (uiView->CloseBtn != nullptr)
    {
        // Removing the old listeners keeps one tap to one call when a view is set again.
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { Close(); });
    }
    if (uiView->QuiteBtn != nullptr && uiView->QuiteBtn->ClickBtn != nullptr)
    {
        uiView->QuiteBtn->ClickBtn->RemoveAllListeners();
        uiView->QuiteBtn->ClickBtn->AddListener([this] { OpenTryAgainPanel(); });
    }
}

void QuitLevelPanelPresenter::OpenTryAgainPanel()
{
    // Stops any press after the quitting one, so the level is not failed and tracked twice.
    if (!m_Stages || m_Stages->HasQuit()) return;
    // Press comes first because the sound and the page are then read from the stage it has
    // reached.
    if (m_Stages->Press())
    {
        const FailPanelSeams& seams = FailPanelSeams::Current();
        SEAM(seams, FireFailLevel)();
        SEAM(seams, PublishEndLevelTrack)(-1);
        // The panel stays under the level-failed panel; its button is dead from here.
        if (uiView != nullptr && uiView->QuiteBtn != nullptr && uiView->QuiteBtn->ClickBtn != nullptr)
            uiView->QuiteBtn->ClickBtn->SetInteractable(false);
    }
    else
    {
        if (m_Stages->PlayedButtonSound()) FailPanels::PlaySound(2);
        // This writes the contents of the page; which blocks are visible is settled by UpdatePanel
        // below.
        FillPage();
    }
    UpdatePanel();
}

void QuitLevelPanelPresenter::FillPage()
{
    if (uiView != nullptr) FailPanels::FillLossPage(*uiView, m_Stages->Current(), m_Figures);
}

void QuitLevelPanelPresenter::UpdatePanel()
{
    if (uiView == nullptr || !m_Stages) return;
    // index: NoStrength, LossGold, Crab, LossGoldTwo
    static constexpr bool Layout[7][4] = {
        {false, false, true, false}, {false, true, true, false}, {false, true, false, false},
        {true, false, false, false}, {false, true, false, true}, {false, true, false, false},
        {false, false, false, true},
    };
    // The index picks the row and the columns are the four blocks: index 1 shows LossGold with
    // Crab, index 4 LossGold with LossGoldTwo.
    const int index = m_Stages->Current().selectedIndex;
    // An index outside the seven rows leaves the blocks as they were.
    if (index < 0 || index > 6) return;
    Show(uiView->NoStrength, Layout[index][0]);
    Show(uiView->LossGold, Layout[index][1]);
    Show(uiView->Crab, Layout[index][2]);
    Show(uiView->LossGoldTwo, Layout[index][3]);
}

} // namespace Orvik::Level
