/*
 * Shows a player who declined the add-moves offer what will be lost, page by page, with one more
 * chance to buy the moves. Init builds the purchase first and then the pages, since the view shows
 * the purchase's price. The close button steps through the pages held by m_Pages, and after the
 * last one it opens the level-failed panel, publishes the end of the level and closes.
 */
#include "level/result/ContinuePanelPresenter.h"

#include "level/result/LossPageView.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tween.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
using FailPanels::Show;

void ContinuePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::ContinuePanel*>(view);
    if (uiView != nullptr && uiView->Title != nullptr) uiView->Title->SetText(FailPanels::Localized("Level.Fail"));
}

void ContinuePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // A missing or wrongly typed index is logged and m_TryAgainCount keeps its earlier value, with
    // which the purchase is still built.
    if (const int* index = std::any_cast<int>(&data))
        m_TryAgainCount = *index;
    else
        Platform::Log::Error("ContinuePanel opened without an offer index");
    const FailPanelSeams& seams = FailPanelSeams::Current();
    AddMovesServices services = FailPanels::PurchaseServices(seams);
    // Set before the services are moved into the purchase, which calls it after the moves are
    // granted.
    services.Close = [this] { Close(); };
    m_Purchase = std::make_unique<AddMovesPurchase>(std::move(services),
                                                    SEAM(seams, GetAddMovesGoods).Or(std::vector<AddMovesGoods>{}),
                                                    m_TryAgainCount, 51, false);
    FailPanels::PlaySound(6);
    InitClick();
    InitView();
}

void ContinuePanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    FailPanels::PlaySound(7);
}

// Old listeners are removed before the new ones are added, so one press of the close button turns
// one page even after a second wiring.
void ContinuePanelPresenter::InitClick()
{
    if (uiView == nullptr) return;
    if (uiView->PlayOnBtn != nullptr)
    {
        uiView->PlayOnBtn->RemoveAllListeners();
        uiView->PlayOnBtn->AddListener(
            [this]
            {
                if (m_Purchase) m_Purchase->BuyItemAddStep();
            });
    }
    if (uiView->CloseBtn != nullptr)
    {
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { OpenTryAgain(); });
    }
}

void ContinuePanelPresenter::InitView()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // Figures and pages are stored before the view check because OpenTryAgain uses them again to
    // fill each later page. Missing data falls back to empty figures and losses.
    m_Figures = SEAM(seams, GetLossFigures).Or(LossFigures{});
    m_Pages = std::make_unique<ContinueLossPages>(SEAM(seams, GetLosses).Or(LevelLosses{}));
    if (uiView == nullptr) return;
    const auto d = static_cast<size_t>(FailPanels::Difficulty());
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[d]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[d]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[d]);
    if (uiView->PlayOnTxt != nullptr) uiView->PlayOnTxt->SetText(FailPanels::Localized("Ad.Botton.PlayOn_1"));
    if (uiView->CostTxt != nullptr) uiView->CostTxt->SetText(std::to_string(m_Purchase->Price()));
    FailPanels::FillLossPage(*uiView, m_Pages->Current(), m_Figures);
    UpdataPanel();
}

// Handles a press on the close button. While m_Pages->Close() returns false there is another page,
// which is filled in and the panel stays open; true means the pages are used up and the level is
// given up.
void ContinuePanelPresenter::OpenTryAgain()
{
    if (!m_Pages) return;
    if (!m_Pages->Close())
    {
        if (uiView != nullptr)
        {
            FailPanels::FillLossPage(*uiView, m_Pages->Current(), m_Figures);
            if (uiView->ItemContent != nullptr)
            {
                // the pop of the loss list: from nothing to a slight overshoot and back
                Platform::SceneObject* content = uiView->ItemContent->Object();
                auto& tweens = content->GetEngine().Tweens();
                // Starting from zero makes the pop visible on each page turn, not just the first.
                // The three steps take 0.2, about 0.167 and about 0.067 seconds, roughly 0.43 in
                // total.
                content->SetLocalScale({0, 0, 0});
                tweens.Sequence()
                    .Append(tweens.Scale(content, Platform::Vector3{1.02f, 1.02f, 0}, 0.2f))
                    .Append(tweens.Scale(content, Platform::Vector3{0.99f, 0.99f, 0}, 1.0f / 6.0f))
                    .Append(tweens.Scale(content, Platform::Vector3{1, 1, 1}, 1.0f / 15.0f));
            }
        }
        // Must follow Close on the pages, which changes the current page that the layout is read
        // from.
        UpdataPanel();
        return;
    }
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // Read before Close, which ends this presenter's panel.
    auto openTryAgain = seams.OpenTryAgainPanel;
    auto track = seams.PublishEndLevelTrack;
    if (openTryAgain) openTryAgain();
    if (track) track(1);
    Close();
}

// Switches the three loss blocks by the page's selectedIndex: 1 shows Crab and LossGold, 3 shows
// LossGold and LossGoldTwo. An index outside 0 to 5 leaves the blocks as they were, so a new page
// kind needs both a row in the table and a wider check.
void ContinuePanelPresenter::UpdataPanel()
{
    if (uiView == nullptr || !m_Pages) return;
    // index: Crab, LossGold, LossGoldTwo
    static constexpr bool Layout[6][3] = {
        {true, false, false}, {true, true, false},  {false, true, false},
        {false, true, true},  {false, true, false}, {false, false, true},
    };
    const int index = m_Pages->Current().selectedIndex;
    if (index < 0 || index > 5) return;
    Show(uiView->Crab, Layout[index][0]);
    Show(uiView->LossGold, Layout[index][1]);
    Show(uiView->LossGoldTwo, Layout[index][2]);
}

} // namespace Orvik::Level
