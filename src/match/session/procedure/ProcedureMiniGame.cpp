/*
 * Runs a mini-game board as one state of the procedure state machine. Entering prepares the level
 * flow and subscribes to two events, whose handlers just set flags; OnUpdate acts on those flags,
 * so the board is rebuilt or left at a fixed point of the frame. The first update builds the board
 * through StartGame, later ones advance it, and leaving tears it down and undoes the
 * subscriptions. m_Host owns the running game, while m_LevelConfig keeps the level definition
 * alive until the board is gone.
 */
#include "match/session/procedure/ProcedureMiniGame.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/sound/SoundExtension.h"
#include "match/model/events/LevelEvents.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/framework/SoundComponent.h"

namespace Orvik::Match
{

void ProcedureMiniGame::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // The flags are reset on entry because the same object can be entered again. The board itself
    // is not built until the first OnUpdate.
    m_Started = false;
    m_ReEnter = false;
    m_ReturnTown = false;
    m_Host.StartLevelFlow(LevelHelperType::Cooking);
    SEAM(m_Host.Hooks(), preloadEffects)();
    auto& events = Framework::Event();
    events.Subscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureMiniGame::ReEnterGame);
    events.Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMiniGame::SetIsReturn);
}

void ProcedureMiniGame::StartGame()
{
    m_Host.DestroyGame();
    // Re-arms the finish event, which StandInScreen sends at most once per board.
    m_AnimFinishSent = false;
    const std::optional<int> levelId = SEAM(m_Host.Hooks(), curMiniGameLevelId).Or(std::nullopt);
    // Stays null both when there is no current level and when its id has no config; the two cases
    // differ only in the logged message.
    m_LevelConfig = levelId ? MiniLevelConfigModel::GetMiniLevelConfig(*levelId) : nullptr;
    if (!m_LevelConfig)
    {
        if (levelId)
            Platform::Log::Error("Mini-game level {0} is not in miniLevelConfig.", *levelId);
        else
            Platform::Log::Error("No mini-game is running; the mini-game board is not built.");
        if (m_Host.Hooks().headless) SEAM(m_Host.Hooks(), quit)(1);
        return;
    }
    // Both ids are set before the host starts the game, since the call below passes just the
    // config and the scene type.
    m_Host.LevelId = *levelId;
    m_Host.BoardLevel = *levelId;
    m_Host.StartGame(m_LevelConfig, MatchSceneType::Game);
}

void ProcedureMiniGame::OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed)
{
    if (m_ReEnter)
    {
        // Cleared before the lookup, so a restart that cannot be done is reported once and not
        // again on each frame.
        m_ReEnter = false;
        const std::optional<int> levelId = SEAM(m_Host.Hooks(), curMiniGameLevelId).Or(std::nullopt);
        if (!levelId || !MiniLevelConfigModel::GetMiniLevelConfig(*levelId))
        {
            // Nothing to rebuild from: the running board stays instead of leaving an empty scene.
            Platform::Log::Error("No current mini-game level to restart; the running board is kept.");
        }
        else
        {
            // Tearing the old board down empties the effect pools: refill them first.
            m_Host.DestroyGame();
            SEAM(m_Host.Hooks(), preloadEffects)();
            StartGame();
        }
    }
    if (!m_Started)
    {
        // Set before building, so a failed StartGame is not repeated on the next frame. A restart
        // does not pass through this block and fires neither of its events.
        m_Started = true;
        StartGame();
        if (m_Host.HasGame()) Framework::Event().Fire(this, GameStartEventArgs::Create());
        // The town-to-level curtain opens once the run is built; without this it stays
        // closed, and the way back to the town finds it still up.
        Framework::Event().FireNow(this, SceneLoadingReadyEventArgs::Create(0));
    }
    if (m_Host.HasGame())
    {
        m_Host.UpdateGame(elapsed, realElapsed);
        StandInScreen();
    }
    // Handled last, after the board's update, so nothing here touches the game once the state has
    // changed. The scene id is stored first, ready for the next state.
    if (m_ReturnTown)
    {
        m_ReturnTown = false;
        fsm.SetInt("NextSceneId", 3);
        ChangeState(fsm, "ProcedureChangeScene");
    }
}

// Without the mini-game's kitchen, its cooking animation ends as soon as every goal is met.
void ProcedureMiniGame::StandInScreen()
{
    if (!m_Host.Hooks().standInScreen || m_AnimFinishSent) return;
    if (const LevelHelperBridge* helper = m_Host.Helper(); helper != nullptr && helper->KitchenAnswersFinish()) return;
    MatchThreeGame* game = m_Host.Game();
    if (game == nullptr || game->GameOver() || !game->Context().HasReachAllTargets()) return;
    // Marked before firing, so a handler that leads back here cannot send the event a second time.
    m_AnimFinishSent = true;
    if (BoardEventBus* bus = m_Host.Bus()) bus->Fire(nullptr, MiniGameAnimFinishEventArgs::Create());
}

void ProcedureMiniGame::ReEnterGame(Platform::EventSender, const Platform::EventArgsBase&)
{
    m_ReEnter = true;
}

void ProcedureMiniGame::SetIsReturn(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on this handler being subscribed under ChangeSceneEventArgs::EventId alone.
    // Requests for other scenes are ignored.
    if (static_cast<const ChangeSceneEventArgs&>(e).SceneId == ChangeSceneEventArgs::ChangeSceneId::Town)
        m_ReturnTown = true;
}

void ProcedureMiniGame::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    // The game goes first because it was built from m_LevelConfig, whose assets and reference are
    // released further down.
    m_Host.DestroyGame();
    // Back to the town's music.
    if (Platform::SoundComponent* sound = Framework::HasSound())
    {
        SoundExtension::StopMusic(*sound);
        SoundExtension::PlayMusic(*sound, 1);
    }
    ReleaseLevelAssets(m_LevelConfig.get());
    m_LevelConfig.reset();
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        // A shutdown sends no leave event, but the handlers are removed in both cases. The pairs
        // must match those in OnEnter.
        if (!isShutdown) events->Fire(this, GameLeaveEventArgs::Create());
        events->Unsubscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureMiniGame::ReEnterGame);
        events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMiniGame::SetIsReturn);
    }
    ProcedureBase::OnLeave(fsm, isShutdown);
}

} // namespace Orvik::Match
