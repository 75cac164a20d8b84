/*
 * Fills the failed-level panel when a view is bound, then waits for one of two presses, retry or
 * leave. Game state comes in and actions go out through FailPanelSeams, and each value read there
 * names a fallback. Two answers arrive late, the loaded streak strip and the begin request, so
 * their callbacks test the lifetime token before they touch the presenter and m_Closed before they
 * touch the panel. m_Pending blocks both buttons while a begin request is out.
 */
#include "level/result/TryAgainPanelPresenter.h"

#include "frame/core/Framework.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/Booster.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabModel.h"
#include "level/panels/start/GameStartRules.h"
#include "level/result/FailChainRules.h"
#include "level/result/FailPanelSeams.h"
#include "level/result/GoalCell.h"
#include "level/result/LossPageView.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "ui/ViewHelp.h"
#include "ui/core/StaticData.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/tween/DoTweenHelper.h"

#include <fmt/format.h>

namespace Orvik::Level
{
using FailPanels::Localized;
using FailPanels::Show;

// The goals are read before InitView runs, because SetConditionItem builds its cells from
// m_ConditionDic. A view of another type leaves uiView null, and both init methods then return
// early.
void TryAgainPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TryAgainPanel*>(view);
    const FailPanelSeams& seams = FailPanelSeams::Current();
    SEAM(seams, SetLevelADState)(0);
    m_ConditionDic = SEAM(seams, GetConditionData).Or(std::vector<std::pair<int, int>>{});
    InitClickEvent();
    InitView();
    FailPanels::PlaySound(6);
    FailPanels::PlayMusic(FailPanels::LostLevelMusic);
}

// m_Closed goes up first, so a strip or a begin answer that arrives later finds the panel closed.
// The booster and strip pointers are only forgotten here, not destroyed.
void TryAgainPanelPresenter::OnClose()
{
    m_Closed = true;
    m_BoosterList.clear();
    m_Crab = nullptr;
    PresenterBase::OnClose();
    FailPanels::PlaySound(7);
}

void TryAgainPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    UIHelp->SubscribeEvent(BuyPropItemEventArgs::EventId, this, &TryAgainPanelPresenter::RefreshPropItemInfo);
    if (uiView->CloseBtn != nullptr)
    {
        // Old listeners go first, for this button and the next; a view bound twice would otherwise
        // run its action twice for one press.
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { ReturnToTown(); });
    }
    if (uiView->PlayOnBtn != nullptr && uiView->PlayOnBtn->ClickBtn != nullptr)
    {
        uiView->PlayOnBtn->ClickBtn->RemoveAllListeners();
        uiView->PlayOnBtn->ClickBtn->AddListener([this] { AgainStartLevel(); });
    }
}

void TryAgainPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    const FailPanelSeams& seams = FailPanelSeams::Current();
    InitPropItem(4);
    SetConditionItem();
    if (uiView->Title != nullptr)
    {
        const int level = SEAM(seams, GetLevelShowUI).Or(0);
        uiView->Title->SetText(ViewHelp::LevelTitle(level));
    }
    // The difficulty picks both the hint and the sprites: 0 shows TipTxt, 1 TipTxt1, and 2 or more
    // TipTxt2. It is also the index into the three sprite tables below, so it must be a valid
    // index in each of them.
    const int d = FailPanels::Difficulty();
    if (uiView->TipFailed != nullptr) uiView->TipFailed->SetText(Localized("Level.Board_7"));
    for (auto* tip : {uiView->TipTxt, uiView->TipTxt1, uiView->TipTxt2})
        if (tip != nullptr) tip->SetText(Localized("Level.Board_2"));
    if (uiView->GitInfo != nullptr) uiView->GitInfo->SetText(Localized("WinBuff_Logo"));
    if (uiView->PlayOnBtn != nullptr && uiView->PlayOnBtn->TextInfo != nullptr)
        uiView->PlayOnBtn->TextInfo->SetText(Localized("Level.Button.TryAgain"));
    const auto i = static_cast<size_t>(d);
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[i]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[i]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[i]);
    Show(uiView->TipTxt, d == 0);
    Show(uiView->TipTxt1, d == 1);
    Show(uiView->TipTxt2, d > 1);
    InitCrab();
}

// Builds the slots only while the list is empty, so a repeated call adds no second set. OnClose
// empties the list, which lets a later opening build again.
void TryAgainPanelPresenter::InitPropItem(int count)
{
    if (!m_BoosterList.empty() || uiView == nullptr || uiView->BostersContent == nullptr) return;
    BuildBoosterSlots(uiView->BostersContent, count, m_BoosterList);
}

void TryAgainPanelPresenter::UpdataPropItem()
{
    FillBoosterSlots(m_BoosterList);
}

// The cast is unchecked: it relies on this handler being subscribed to
// BuyPropItemEventArgs::EventId alone. A failed purchase leaves the slots as they are.
void TryAgainPanelPresenter::RefreshPropItemInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (!static_cast<const BuyPropItemEventArgs&>(e).isBuySuccess) return;
    UpdataPropItem();
}

// Reads uiView without a check, so it may only be called behind InitView's null test. The shown
// flag is read once here and captured by value, so the callback works with the state at opening.
void TryAgainPanelPresenter::InitCrab()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    const bool shown = SEAM(seams, CrabBarShown).Or(false);
    // The layout's own copy of the strip is a stand-in; the loaded strip takes its place.
    if (Platform::SceneObject* inline_ = uiView->UIObj ? uiView->UIObj->FindDeep("CrabBottomUI") : nullptr)
        inline_->SetActive(false);
    auto alive = m_Lifetime.Token();
    UIHelp->LoadPrefab(UguiIPrefabName::CrabBottomUI,
                       [this, alive, shown](Platform::SceneObject* strip)
                       {
                           if (strip == nullptr) return;
                           // The token must be tested first: once it has expired, m_Closed and
                           // uiView can no longer be read through this.
                           if (alive.expired() || m_Closed || uiView == nullptr || uiView->GetObject() == nullptr)
                           {
                               // The strip has not been given to the panel yet, so it is destroyed
                               // here rather than left in the scene.
                               if (Platform::Engine* engine = Platform::Engine::Current()) engine->Destroy(strip);
                               return;
                           }
                           strip->SetParent(uiView->GetObject(), false);
                           strip->SetLocalPosition({0, 0, 0});
                           strip->SetLocalScale({1, 1, 1});
                           strip->SetActive(shown);
                           m_Crab = strip->GetComponent<CrabBottomUI>();
                           // The loss ends the streak whenever the feature is open, shown or not.
                           if (m_Crab == nullptr || !(shown || CrabModel::Instance().GetCrabOpen())) return;
                           // A hidden strip with the feature open gets these two calls and nothing
                           // after them.
                           m_Crab->InitView();
                           m_Crab->SetAnim();
                           if (!shown) return;
                           const LevelScreenServices& s = GetLevelScreenServices();
                           if (m_Crab->athBtn != nullptr)
                               m_Crab->athBtn->Object()->SetActive(!(SEAM(s, inReview).Or(false)));
                           // the first-streak hint rides above the card, its pointer in the gap over it
                           const std::pair<Platform::Component*, float> parts[] = {{m_Crab->n4, -460.0f},
                                                                                   {m_Crab->GuideMask, -440.0f}};
                           for (const auto& [part, y] : parts)
                               if (part != nullptr)
                                   DoTweenHelper::Instance().LocalMoveY(part->Object(), y, 0.3f,
                                                                        Platform::Ease::InOutBack, nullptr);
                       });
}

// Makes one copy of CommonItem for each goal pair, named after the goal's type. An empty goal list
// adds no cell.
void TryAgainPanelPresenter::SetConditionItem()
{
    if (uiView->TargetContent == nullptr || uiView->CommonItem == nullptr) return;
    Platform::SceneObject* content = uiView->TargetContent->Object();
    Platform::Engine& engine = content->GetEngine();
    for (const auto& [type, count] : m_ConditionDic)
    {
        Platform::SceneObject* cell = engine.Instantiate(*uiView->CommonItem->Object(), content);
        cell->SetActive(true);
        cell->SetName(std::to_string(type));
        ShowGoalCell(*cell, type, count);
    }
}

// Outside a running game the retry needs no request: it refreshes the match at once. In a game it
// first checks the lives, then asks the service, and refreshes only on success.
void TryAgainPanelPresenter::AgainStartLevel()
{
    if (m_Pending) return;
    const FailPanelSeams& seams = FailPanelSeams::Current();
    const bool inGame = SEAM(seams, InGame).Or(false);
    if (!inGame)
    {
        SEAM(seams, UseFirstProp)();
        // The refresh is copied to a local before the panels close, so running it afterwards needs
        // nothing from this presenter.
        auto refresh = seams.FireRefreshMatchGame;
        CloseEveryPanel();
        if (refresh) refresh();
        return;
    }
    const int lives = SEAM(seams, Energy).Or(0);
    // This return comes before m_Pending is raised, so the button still works once the player has
    // lives again.
    if (FailChainRules::RetryNeedsLives(lives, SEAM(seams, HasUnlimitedLives).Or(false)))
    {
        SEAM(seams, OpenBalanceFail)();
        return;
    }
    // Must stay ahead of raising m_Pending: without a sender no answer would come to lower it, and
    // both buttons would stay dead.
    if (!SEAM(seams, SendEnterGameToService).Ready()) return;
    // Raised before the call, so a failure answered inside the call itself can still lower it.
    m_Pending = true;
    auto alive = m_Lifetime.Token();
    seams.SendEnterGameToService(
        [this, alive]
        {
            if (alive.expired()) return;
            // the panel closes with every other one; the level restarts in the same scene
            auto refresh = FailPanelSeams::Current().FireRefreshMatchGame;
            // A panel closed in the meantime skips the closing, yet the refresh still runs.
            // m_Pending stays up after a success, so a further press sends nothing.
            if (!m_Closed) CloseEveryPanel();
            if (refresh) refresh();
        },
        [this, alive]
        {
            if (!alive.expired() && !m_Closed) m_Pending = false;
        });
}

void TryAgainPanelPresenter::ReturnToTown()
{
    if (m_Pending) return; // the begin request's answer decides
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (SEAM(seams, RestoreGuidesOnClose).Or(false)) SEAM(seams, EnableGuides)();
    const bool inGame = SEAM(seams, InGame).Or(false);
    // In a game the way out is LoadingToTown, otherwise ChangeSceneToMenu. It starts before the
    // panels close, and when it is not set the panels close all the same.
    auto leave = inGame ? seams.LoadingToTown : seams.ChangeSceneToMenu;
    if (leave) leave();
    CloseEveryPanel();
}

// Without the UI component only this panel can be closed.
void TryAgainPanelPresenter::CloseEveryPanel()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->ClearLastSceneWindow();
    else
        Close();
}

} // namespace Orvik::Level
