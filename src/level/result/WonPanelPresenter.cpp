/*
 * Takes a won panel from opening to leaving. Init renews the exit guard, SetView wires the button
 * and the refresh event, and each landing passes through the guard until it lets the exit start.
 * CheckQuitGameScene then ends the celebration, lets the derived panel show its last state and
 * hands over to PassLevelExit. The character is kept as an object id and resolved at each use, not
 * held as a pointer.
 */
#include "level/result/WonPanelPresenter.h"

#include "frame/asset/AssetUtility.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/PassLevelExit.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"

namespace Orvik::Level
{

Platform::SceneObject* WinnerIn(Platform::SceneObjectId slot)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && slot ? engine->Resolve(slot) : nullptr;
}

// The slot is cleared even when its object no longer resolves, so a second call does nothing.
void DropWinner(Platform::SceneObjectId& slot)
{
    if (Platform::SceneObject* old = WinnerIn(slot)) old->GetEngine().Destroy(old);
    slot = {};
}

Platform::SceneObject* PlaceWinner(Platform::SceneObjectId& slot, Platform::SceneObject* holder, const WinnerLook& look,
                                   int panelOrder)
{
    DropWinner(slot);
    Platform::SceneObject* copy = LevelPanels::CopyTemplateUnder(
        AssetUtility::GetPrefabAsset("Level/" + look.name), holder, 1.0f,
        "PassLevel: the character template {0} is missing; the panel works on without it");
    // The old copy has already gone, so a missing template leaves the slot empty.
    if (copy == nullptr) return nullptr;
    // Just above the panel. Its own order rides on the renderer, not a canvas of its own: the
    // renderer places an element by the nearest canvas, so a canvas here would move it.
    UIDepth::GiveOwnOrder(copy, panelOrder + 1, false);
    copy->SetLayerRecursively(Platform::Layers::NameToLayer("Window"));
    if (auto* skeleton = copy->GetComponent<Platform::SkeletonAnimation>())
    {
        // The skin is named before Initialize so that the skeleton is set up with it.
        skeleton->SetInitialSkinName(look.skin);
        skeleton->Initialize();
        skeleton->SetTimeScale(1);
        skeleton->SetAnimation(0, look.appear, false);
        const std::string idle = look.idle;
        skeleton->AddCompleteHandler(
            [skeleton, idle](Platform::TrackEntry& done)
            {
                // The handler also runs when a pass of the idle ends; the name test keeps it from
                // restarting the loop each time.
                if (done.AnimationName() != idle) skeleton->SetAnimation(0, idle, true);
            });
    }
    slot = copy->Id();
    return copy;
}

int PanelOrder(const Platform::SceneObject* panel)
{
    const auto* canvas = panel != nullptr ? panel->GetComponent<Platform::Canvas>() : nullptr;
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

// BindView comes first because InitClickEvent asks the derived panel for its exit button.
void WonPanelPresenter::SetView(ViewBase* view)
{
    BindView(view);
    PresenterBase::SetView(view);
    TrackGame();
    InitClickEvent();
    InitEvent();
}

void WonPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    m_Exit = PassLevelRules::ExitGuard();
    m_Leaving = false;
}

void WonPanelPresenter::TrackGame()
{
    PassLevelExit::TrackPassed();
}

void WonPanelPresenter::InitClickEvent()
{
    Platform::Button* exit = ExitButton();
    if (exit == nullptr) return;
    exit->RemoveAllListeners();
    exit->AddListener([this] { ExitGameScene(); });
}

void WonPanelPresenter::InitEvent()
{
    UIHelp->SubscribeEvent(GameViewBoardEvents::RefreshMatchGameId(), this, &WonPanelPresenter::Close);
}

void WonPanelPresenter::SetExitInteractable(bool on) const
{
    if (Platform::Button* exit = ExitButton()) exit->SetInteractable(on);
}

void WonPanelPresenter::Land()
{
    if (!m_Exit.Land()) return;
    Platform::Log::Info("Coin motion done");
    CheckQuitGameScene();
}

void WonPanelPresenter::CheckQuitGameScene()
{
    // Raised before the steps below, so the exit runs once per opening even if one of them leads
    // back here. Init lowers it again.
    if (m_Leaving) return;
    m_Leaving = true;
    Platform::Log::Info("Leaving the level scene");
    // Finishing comes before OnLeave, so the counters already show their final figures when the
    // panel changes its look.
    m_Show.Finish();
    OnLeave();
    SEAM(GetLevelScreenServices(), clearTemp)();
    PassLevelExit::LeaveLater(m_Alive);
}

void WonPanelPresenter::Close(Platform::EventSender, const Platform::EventArgsBase&)
{
    PassLevelExit::CloseGameView();
}

// The show is stopped, not finished, as the panel is going away. Replacing m_Alive lets go of the
// token that was handed to LeaveLater.
void WonPanelPresenter::OnClose()
{
    m_Show.Stop();
    m_Alive = std::make_shared<int>(0);
    DropWinner(m_Girl);
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
