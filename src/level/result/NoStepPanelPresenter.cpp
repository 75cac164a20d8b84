/*
 * Shows a short notice and then hands over to the next panel through a seam. Init fills the text
 * and the frame picture and starts one timer. The handle kept in animCoroutine lets OnClose stop
 * that timer, so a panel closed early does not open the follow-up.
 */
#include "level/result/NoStepPanelPresenter.h"

#include "frame/timer/TimerMgr.h"
#include "level/result/FailPanelSeams.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Render.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIViews.h"

#include <algorithm>

namespace Orvik::Level
{
void NoStepPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::NoStepPanel*>(view);
}

void NoStepPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    InitUI();
}

void NoStepPanelPresenter::SetMaskType(Defines::UIMaskType)
{
    // The board stays visible behind the notice, whatever the caller asked for.
    PresenterBase::SetMaskType(Defines::UIMaskType::Lucency);
}

void NoStepPanelPresenter::OnClose()
{
    if (animCoroutine != 0)
    {
        TimerMgr::Stop(animCoroutine);
        animCoroutine = 0;
    }
    PresenterBase::OnClose();
}

void NoStepPanelPresenter::InitUI()
{
    if (uiView != nullptr && uiView->tip != nullptr) uiView->tip->SetText(FailPanels::Localized("Level.Board_9"));
    const auto& seams = FailPanelSeams::Current();
    int difficulty = SEAM(seams, GetDifficultyByGameType).Or(0);
    // The check must come before the casts below: as size_t a -1 would become a huge index into
    // OutOfMoveBg.
    if (difficulty < 0 || difficulty >= static_cast<int>(StaticData::OutOfMoveBg.size()))
    {
        Platform::Log::Warning("NoStepPanel: difficulty {} has no frame; using the normal one", difficulty);
        difficulty = 0;
    }
    if (uiView != nullptr && uiView->frame != nullptr)
        uiView->frame->SetSprite(StaticData::OutOfMoveBg[static_cast<size_t>(difficulty)]);
    PlayAni();
}

void NoStepPanelPresenter::PlayAni()
{
    auto alive = m_Lifetime.Token();
    animCoroutine = TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired()) return;
            // Zeroed before Close, so that OnClose does not try to stop the timer whose callback
            // is running.
            animCoroutine = 0;
            // The seam is read before Close, which may end this presenter.
            auto next = FailPanelSeams::Current().OpenAddStepPanel;
            Close();
            // next is a local copy, so this call needs no member of a presenter that Close may
            // have ended.
            if (next) next();
        },
        ShowSeconds);
}

} // namespace Orvik::Level
