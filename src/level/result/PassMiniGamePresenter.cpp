/*
 * Shows the coins of a won mini-game being added to the balance and leaves the scene after a tap.
 * Init resets the exit state, fills the view and subscribes to the refresh event. The tap lands
 * coins until the guard fires, and CheckQuitGameScene then starts the delayed scene change. The
 * event takes a shorter way and leaves for the town at once.
 */
#include "level/result/PassMiniGamePresenter.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/RewardPills.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{
void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}
// An unset coins seam reads as an empty wallet.
int64_t Coins()
{
    const LevelPanelServices& panels = GetLevelPanelServices();
    return SEAM(panels, coins).Or(0);
}
// Leaving: the town curtain, then every Panel-layer panel closes.
void LeaveToTown()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, loadingToTown)();
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->ClearLastSceneWindow();
}
} // namespace

void PassMiniGamePresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::PassMiniGame*>(view);
}

void PassMiniGamePresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // A guard that has fired does not answer true again, so a presenter that is initialised anew
    // needs a new one.
    m_Exit = PassLevelRules::ExitGuard();
    m_Leaving = false;
    if (uiView != nullptr && uiView->ExitBtn != nullptr)
    {
        uiView->ExitBtn->RemoveAllListeners();
        uiView->ExitBtn->AddListener([this] { ExitBtnClick(); });
    }
    InitUI();
    UIHelp->SubscribeEvent(GameViewBoardEvents::RefreshMatchGameId(), this, &PassMiniGamePresenter::Close);
}

void PassMiniGamePresenter::InitUI()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    const std::optional<int> reward = SEAM(s, miniGameReward).Or(std::nullopt);
    // A mini-game without a reward entry shows no coins instead of reading past its list.
    if (!reward) Platform::Log::Warning("PassMiniGame: the current mini-game has no reward; showing 0");
    const int r = reward.value_or(0);
    if (uiView == nullptr) return;
    // The balance already holds the reward, so the counter starts below it: 150 coins with a
    // reward of 30 start at 120.
    SetText(uiView->GoldNum, CoinCounter(Coins() - r).text);
    SetText(uiView->Num, std::to_string(r));
    RewardPills::Fit({RewardPills::PillOf(uiView->UIObj, "_Panel/_ExitBtn/CoinPngPill", uiView->CoinPng, uiView->Num)});
    m_Show.Play(
        uiView->GetObject(), {{uiView->GoldNum, Coins() - r, Coins()}}, [](int64_t v) { return CoinCounter(v).text; },
        [] { LevelPanels::PlaySound(68); });
    // The appear animation has no clip yet, so the exit is live at once.
    if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(true);
}

void PassMiniGamePresenter::ExitBtnClick()
{
    if (m_Leaving) return;
    if (uiView != nullptr && uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(false);
    // Five coins; they land at once while no flight is drawn.
    for (int i = 0; i < 5 && !m_Leaving; ++i)
    {
        LevelPanels::PlaySound(160);
        // The guard fires on the second landing. CheckQuitGameScene then sets m_Leaving, which
        // ends the loop, so two of the five coins are landed.
        if (m_Exit.Land())
        {
            Platform::Log::Info("Coin motion done");
            CheckQuitGameScene();
        }
    }
}

void PassMiniGamePresenter::CheckQuitGameScene()
{
    if (m_Leaving) return;
    m_Leaving = true;
    // Finished before the balance is written, so that the text set next is the final one on the
    // label.
    m_Show.Finish();
    if (uiView != nullptr) SetText(uiView->GoldNum, CoinCounter(Coins()).text);
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, clearTemp)();
    // Held weakly, so the waiting timer does not itself keep the token alive after OnClose
    // replaces it.
    std::weak_ptr<int> alive = m_Alive;
    const bool game = LevelPanels::Seams().IsGameScene();
    // A plain timer: closing the panel inside it must not cancel the call that runs.
    TimerMgr::SetTimeout(
        [alive, game]
        {
            // Past this test only captured values and services are used, not the presenter, so the
            // panel may close inside the callback.
            if (alive.expired()) return;
            if (!game)
            {
                const LevelScreenServices& services = GetLevelScreenServices();
                SEAM(services, changeSceneToMenu)();
                if (UGUIComponent* ui = Framework::HasUGUI()) ui->ClearLastSceneWindow();
                return;
            }
            LeaveToTown();
        },
        0.7f);
}

// Handles the refresh event, without landing coins or waiting for the pause that follows a tap.
void PassMiniGamePresenter::Close(Platform::EventSender, const Platform::EventArgsBase&)
{
    LeaveToTown();
}

void PassMiniGamePresenter::OnClose()
{
    m_Show.Stop();
    // Replacing the token expires the weak copy in a pending exit timer, which then does nothing;
    // the new one serves the next Init.
    m_Alive = std::make_shared<int>(0);
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
