/*
 * Fills the failed-level panel and carries out its two exits: retry the level, or leave for the
 * town or the menu. SetView binds the view, stores the goals and then runs the set-up. Game
 * services are reached through the callbacks of FailPanelSeams, which may be unset and are tested
 * before use. A retry inside a game waits for the service's answer, and m_Pending blocks both
 * buttons meanwhile. m_Closed and the lifetime token tell a late answer whether the panel and the
 * presenter are still there.
 */
#include "level/fail/TryAgainPanelPresenter.h"

#include "frame/core/Framework.h"
#include "level/fail/FailChainRules.h"
#include "level/fail/FailPanelSeams.h"
#include "level/fail/LossPageView.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "ui/core/StaticData.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <fmt/format.h>

namespace Orvik::Level
{
using FailPanels::Localized;
using FailPanels::Show;

void TryAgainPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type makes this null, and both set-up methods then return without doing
    // anything.
    uiView = dynamic_cast<GameMain::UGUI::TryAgainPanel*>(view);
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (seams.SetLevelADState) seams.SetLevelADState(0);
    // Must be stored before InitView runs, because SetConditionItem builds its cells from this
    // list. Without the callback the list is empty and no cells appear.
    m_ConditionDic = seams.GetConditionData ? seams.GetConditionData() : std::vector<std::pair<int, int>>{};
    InitClickEvent();
    InitView();
    FailPanels::PlaySound(6);
}

void TryAgainPanelPresenter::OnClose()
{
    // Raised before the base class closes, so code that runs during the close already sees the
    // panel as closed.
    m_Closed = true;
    PresenterBase::OnClose();
    FailPanels::PlaySound(7);
}

void TryAgainPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    if (uiView->CloseBtn != nullptr)
    {
        // Clearing first keeps a single handler if SetView runs again on the same view; a second
        // one would run the action twice per click.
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
    SetConditionItem();
    if (uiView->Title != nullptr)
    {
        const std::string format = Localized("Level.X");
        const int level = seams.GetLevelShowUI ? seams.GetLevelShowUI() : 0;
        std::string title;
        try
        {
            // The pattern comes from the dictionary at run time, so it cannot be checked at
            // compile time and a malformed one throws. With level 12, "Level {}" becomes "Level
            // 12".
            title = fmt::format(fmt::runtime(format), level);
        }
        catch (const fmt::format_error&)
        {
            title = format; // a dictionary text without a usable placeholder shows as it is
        }
        uiView->Title->SetText(title);
    }
    const int d = FailPanels::Difficulty();
    if (uiView->TipFailed != nullptr) uiView->TipFailed->SetText(Localized("Level.Board_7"));
    for (auto* tip : {uiView->TipTxt, uiView->TipTxt1, uiView->TipTxt2})
        if (tip != nullptr) tip->SetText(Localized("Level.Board_2"));
    if (uiView->GitInfo != nullptr) uiView->GitInfo->SetText(Localized("WinBuff_Logo"));
    if (uiView->PlayOnBtn != nullptr && uiView->PlayOnBtn->TextInfo != nullptr)
        uiView->PlayOnBtn->TextInfo->SetText(Localized("Level.Button.TryAgain"));
    // One difficulty value indexes three background tables, so all three need an entry for each
    // value Difficulty can return.
    const auto i = static_cast<size_t>(d);
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[i]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[i]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[i]);
    // The tips carry the same text and differ only in which one shows: difficulty 0 shows TipTxt,
    // 1 shows TipTxt1, and 2 or 3 shows TipTxt2.
    Show(uiView->TipTxt, d == 0);
    Show(uiView->TipTxt1, d == 1);
    Show(uiView->TipTxt2, d > 1);
    // With no CrabBarShown callback the bar is hidden.
    if (Platform::SceneObject* crab = uiView->UIObj ? uiView->UIObj->FindDeep("CrabBottomUI") : nullptr)
        crab->SetActive(seams.CrabBarShown && seams.CrabBarShown());
}

// Clones the CommonItem template under TargetContent, one cell per stored goal. It uses uiView
// without a test, so call it only after a null check such as the one in InitView.
void TryAgainPanelPresenter::SetConditionItem()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (uiView->TargetContent == nullptr || uiView->CommonItem == nullptr) return;
    Platform::SceneObject* content = uiView->TargetContent->Object();
    Platform::Engine& engine = content->GetEngine();
    for (const auto& [type, count] : m_ConditionDic)
    {
        Platform::SceneObject* cell = engine.Instantiate(*uiView->CommonItem->Object(), content);
        cell->SetActive(true);
        cell->SetName(std::to_string(type));
        if (Platform::SceneObject* check = cell->FindDeep("_Check"))
        {
            check->SetActive(true);
            check->SetLocalScale({0.7202f, 0.7202f, 0.7202f});
            // A count of 0 or less picks picture 0 and a positive count picks picture 1, so a
            // count of 3 gives picture 1.
            if (auto* image = check->GetComponent<Platform::SpriteRenderer>())
                image->SetSprite(StaticData::chechState[count <= 0 ? 0 : 1]);
        }
        if (Platform::SceneObject* num = cell->FindDeep("_Num")) num->SetActive(false);
        if (Platform::SceneObject* icon = cell->FindDeep("_Icon"); icon != nullptr && seams.GoalIcon)
            if (auto* image = icon->GetComponent<Platform::SpriteRenderer>()) image->SetSprite(seams.GoalIcon(type));
    }
}

// Outside a game the retry goes ahead with no lives check and no request. Inside one, lives are
// checked first, so a player without enough gets the balance callback and no request is sent.
void TryAgainPanelPresenter::AgainStartLevel()
{
    if (m_Pending) return;
    const FailPanelSeams& seams = FailPanelSeams::Current();
    const bool inGame = seams.InGame && seams.InGame();
    if (!inGame)
    {
        if (seams.UseFirstProp) seams.UseFirstProp();
        // Copied to a local because closing the panels may end this presenter; after the close
        // only the local is used.
        auto refresh = seams.FireRefreshMatchGame;
        CloseEveryPanel();
        if (refresh) refresh();
        return;
    }
    const int lives = seams.Energy ? seams.Energy() : 0;
    if (FailChainRules::RetryNeedsLives(lives, seams.HasUnlimitedLives && seams.HasUnlimitedLives()))
    {
        if (seams.OpenBalanceFail) seams.OpenBalanceFail();
        return;
    }
    if (!seams.SendEnterGameToService) return;
    // Set before sending, since the service may answer inside the call. Set afterwards, it would
    // overwrite the reset made by an immediate failure and leave both buttons blocked.
    m_Pending = true;
    auto alive = m_Lifetime.Token();
    seams.SendEnterGameToService(
        [this, alive]
        {
            // Tested before a member is read, because the presenter may be gone when the answer
            // arrives.
            if (alive.expired()) return;
            // the panel closes with every other one; the level restarts in the same scene
            auto refresh = FailPanelSeams::Current().FireRefreshMatchGame;
            // A panel closed in the meantime is not closed again, but the refresh still runs.
            if (!m_Closed) CloseEveryPanel();
            if (refresh) refresh();
        },
        [this, alive]
        {
            // A failure frees the buttons for another attempt; after a success the flag stays set,
            // so further clicks do nothing.
            if (!alive.expired() && !m_Closed) m_Pending = false;
        });
}

void TryAgainPanelPresenter::ReturnToTown()
{
    if (m_Pending) return; // the begin request's answer decides
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (seams.RestoreGuidesOnClose && seams.RestoreGuidesOnClose() && seams.EnableGuides) seams.EnableGuides();
    const bool inGame = seams.InGame && seams.InGame();
    // The exit callback is chosen and run before the panels close, while this presenter is still
    // in use.
    auto leave = inGame ? seams.LoadingToTown : seams.ChangeSceneToMenu;
    if (leave) leave();
    CloseEveryPanel();
}

void TryAgainPanelPresenter::CloseEveryPanel()
{
    // Without the UI component there is no window list to clear, so only this panel closes.
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->ClearLastSceneWindow();
    else
        Close();
}

} // namespace Orvik::Level
