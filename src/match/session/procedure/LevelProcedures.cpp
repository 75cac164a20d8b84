/*
 * Hosts a running level inside the game's phases: LevelProcedureHost builds a session from a
 * level, steps it frame by frame and reports its result, while the phases decide which level to
 * play and when. A phase picks its level in OnEnter but starts the game in OnUpdate, and event
 * handlers such as those for refresh and scene change just set flags that OnUpdate acts on later.
 * The phases share one hook table, so marks such as IsEnterGame are common to them.
 * RegisterLevelProcedures has to fill the empty slots of that table before a phase uses it.
 */
#include "match/session/procedure/LevelProcedures.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/sound/SoundExtension.h"
#include "match/model/events/FrameworkBoardEventBus.h"
#include "match/model/presentation/HeadlessBoardView.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/MatchAssetDepend.h"
#include "match/session/procedure/LevelEntry.h"
#include "match/session/procedure/MatchDebugUI.h"
#include "match/session/procedure/ProcedureMiniGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelBot.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/SoundComponent.h"

#include <cstdio>
#include <ctime>

namespace Orvik::Match
{
namespace
{
constexpr float HeadlessFrame = 1.0f / 60.0f;

std::shared_ptr<const LevelDetailDefinition> DeveloperLevel(int levelId)
{
    // Level numbers count from 1 and the table from 0, so --level 1 reads index 0 and --level 25
    // reads index 24.
    return LevelConfigModel::GetConfigDetail(LevelIndexOfNumber(levelId));
}

// The level's own assets and the level frame's, in the order of the batch.
AssetsDepend LevelBatch(const LevelDetailDefinition* level)
{
    // A null level gives an empty batch rather than an error, so callers can append the result
    // without checking first.
    AssetsDepend batch;
    if (level != nullptr && !MatchAssetDepend::AppendLevelAssets(*level, batch))
        Platform::Log::Error("A level of difficulty {0} has no tile art; only the level frame is loaded.",
                             level->difficulty);
    return batch;
}

void CloseAllPanels()
{
    // The hook may be unset, in which case there is nothing to close; calling an empty function
    // would throw.
    if (const auto& close = SceneChangeHooks::Current().clearLastSceneWindow) close();
}

void FireRefresh(const void* sender)
{
    // A restart is asked for by event, not done here: the phase's ReEnterGame notes it and its
    // next OnUpdate rebuilds the game.
    Framework::Event().Fire(sender, RefreshMatchGameEventArgs::Create());
}
} // namespace

// Nothing is loaded here; the batch only collects the names to drop. A null level is accepted, and
// the shared LevelAssets list is then still cleared.
void ReleaseLevelAssets(const LevelDetailDefinition* level)
{
    AssetsLoadHelper batch;
    batch.AppendAsset(LevelBatch(level));
    batch.AppendAsset(LevelAssetsDepend::LevelAssets());
    batch.ClearTargetAssets();
}

namespace
{
// The phases' own answers for what the layers above leave out.
void FillInHouseAnswers(LevelProcedureHooks& hooks)
{
    using Platform::StandIn;
    // Each slot is filled only when it is empty, so an answer plugged in by a layer above is kept.
    if (!hooks.makeHelper)
        hooks.makeHelper = StandIn("LevelProcedureHooks.makeHelper", "the plain level bridge",
                                   [](ReplayExecutor& replay) { return std::make_unique<LevelHelperBridge>(replay); });
    const auto headlessStandIn = [](const char* name)
    {
        // The slot's name is a parameter because both view slots share this answer yet must be
        // told apart by name.
        return StandIn(name, "the board is not drawn",
                       [](BoardContext& context) -> std::unique_ptr<IBoardView>
                       { return std::make_unique<HeadlessBoardView>(context); });
    };
    if (!hooks.makeView) hooks.makeView = headlessStandIn("LevelProcedureHooks.makeView");
    if (!hooks.makeMiniGameView) hooks.makeMiniGameView = headlessStandIn("LevelProcedureHooks.makeMiniGameView");
    if (!hooks.feedPointer)
        hooks.feedPointer =
            StandIn("LevelProcedureHooks.feedPointer", "no engine input: the bot's pointer", [](SessionPointer&) {});
    // Must be filled before onResult below, whose default answer captures a copy of quit; a copy
    // taken while the slot was empty would throw when the result arrives.
    if (!hooks.quit) hooks.quit = StandIn("LevelProcedureHooks.quit", "nothing to end", [](int) {});
    if (!hooks.preloadEffects)
        hooks.preloadEffects = StandIn("LevelProcedureHooks.preloadEffects", "no effect pools to fill", [] {});
    if (!hooks.curMiniGameLevelId)
        hooks.curMiniGameLevelId = StandIn("LevelProcedureHooks.curMiniGameLevelId", "no mini-game is running",
                                           []() -> std::optional<int> { return std::nullopt; });
    if (!hooks.onResult)
        hooks.onResult = StandIn("LevelProcedureHooks.onResult", "the result line on stdout, then quit",
                                 [quit = hooks.quit](const LevelRunResult& result)
                                 {
                                     std::fprintf(stdout, "%s\n", result.ToJson().c_str());
                                     // The line is flushed before quit, which may end the
                                     // application while the text is still in the stdio buffer.
                                     std::fflush(stdout);
                                     quit(0);
                                 });
}
} // namespace

void RegisterLevelProcedures(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures,
                             LevelProcedureHooks hooks)
{
    // Has to run before the table is moved into shared ownership, so that the audit and the phases
    // see it with its slots filled.
    FillInHouseAnswers(hooks);
    auto shared = std::make_shared<LevelProcedureHooks>(std::move(hooks));
    // The audit's callback holds a share of the table, which therefore stays alive even after the
    // phases are gone.
    Platform::SeamAudit::RegisterTable([shared]() -> const LevelProcedureHooks& { return *shared; });
    // The write switch is a callback reading the shared table, so a change of writeReplays after
    // registration still takes effect.
    ReplayExecutor::Instance().SetOutput(
        {[shared] { return shared->writeReplays; }, shared->dataFolder, ReplayExecutor::LocalTimeStamp});
    procedures.push_back(std::make_unique<ProcedureGame>(shared));
    procedures.push_back(std::make_unique<ProcedureMatchGame>(shared));
    procedures.push_back(std::make_unique<ProcedureMiniGame>(shared));
}

// ---------------------------------------------------------------- host
void LevelProcedureHost::StartGame(std::shared_ptr<const LevelDetailDefinition> level, MatchSceneType sceneType)
{
    // The old session goes first, whatever happens next: a null or unusable level therefore leaves
    // the host with no game, and HasGame tells the phase so.
    DestroyGame();
    if (!level)
    {
        Platform::Log::Error("No level to play; the level is not started.");
        return;
    }
    ReplayExecutor& replay = ReplayExecutor::Instance();
    m_Bus = std::make_unique<FrameworkBoardEventBus>(Framework::Event());
    m_Helper =
        SEAM(*m_Hooks, makeHelper).OrElse([&replay] { return std::make_unique<LevelHelperBridge>(replay); }, replay);
    // The helper is set up before the game is built, because the game receives it through the
    // services below.
    m_Helper->MatchGameType = sceneType;
    m_Helper->HelperType = m_HelperType;
    // BoardLevel wins when it is set. In a player's run LevelId is 0, so with BoardLevel 37 the
    // helper gets 37; if neither is set it gets 0.
    m_Helper->LevelNumber = BoardLevel > 0 ? BoardLevel : LevelId;
    // The services carry raw pointers to the bus and the helper, which the host owns. Both must
    // outlive the game, which is why DestroyGame releases them after it.
    MatchThreeGameServices services;
    services.events = m_Bus.get();
    services.helper = m_Helper.get();
    services.presentation = m_Hooks->presentation;
    // The flow kind chosen by StartLevelFlow decides which view is made, so that call has to come
    // before StartGame.
    services.makeView = m_HelperType == LevelHelperType::Cooking ? m_Hooks->makeMiniGameView : m_Hooks->makeView;
    services.standInScreen = m_Hooks->standInScreen;
    m_Game = std::make_unique<MatchThreeGame>(std::move(level), services);
    // A game that built no board is torn down again at once, so no caller can find a half-made
    // session through Game() or Helper().
    if (!m_Game->IsValid())
    {
        Platform::Log::Error("The level does not build a board; the level is not started.");
        DestroyGame();
        return;
    }
    // A replay keeps the level id it brought along, which Report reads later; only a live game
    // stamps its own.
    if (!replay.IsReplayMode()) replay.SetLevelId(LevelId);
    m_Game->Initialize();
    // The per-level counters start again here, so a restarted level can report its own result and
    // its clock begins at frame 0.
    m_Reported = false;
    m_Frame = 0;
    m_BonusFrames = 0;
    m_StepsLeft = m_Game->Context().NumStep;
    // The same bot as the plain headless runner (seeded by the level number), so a drawn
    // headless run plays the level as the plain one does; restarts play on with new seeds.
    m_Bot = m_Hooks->headless
                ? std::make_unique<LevelBot>(static_cast<uint32_t>(DeveloperBotSeed(LevelId)) + m_Restarts++)
                : nullptr;
}

void LevelProcedureHost::UpdateGame(float elapsed, float realElapsed)
{
    // A finished game is no longer stepped. Report runs at the end of this method, so the result
    // is picked up in the same call that finishes the level.
    if (!m_Game || m_Game->GameOver()) return;
    SEAM(*m_Hooks, feedPointer)(m_Game->Pointer());
    if (m_Hooks->headless)
    {
        // Headless runs drive the pointer as the plain runner does: its clock is the level's
        // frame count, and a bonus show that cascades on is tapped away after a while.
        m_Game->Pointer().realTime = m_Frame / 60.0;
        // The bot moves only while the board is idle, and never during a replay, where the
        // recorded input must be the only source of moves.
        if (m_Bot && !ReplayExecutor::Instance().IsReplayMode() && m_Game->CurrentPeriodName() == "IdlePeriod")
            m_Bot->Step(*m_Game);
        // Counts unbroken bonus frames; one frame in another period puts it back to 0. The test
        // below is for equality, so a long show gets a single tap, not one on each later frame.
        m_BonusFrames = m_Game->CurrentPeriodName() == "BonusPeriod" ? m_BonusFrames + 1 : 0;
        if (m_BonusFrames == LevelRunOptions{}.bonusSkipFrames) m_Game->Pointer().down = true;
    }
    m_Game->Update(elapsed, realElapsed);
    ++m_Frame;
    const std::string period = m_Game->CurrentPeriodName();
    // Taken after the update and frozen during the waiting and bonus periods. If a level is won
    // with 5 moves left and the bonus then spends them, m_StepsLeft still says 5.
    if (period != "WaitingPeriod" && period != "BonusPeriod") m_StepsLeft = m_Game->Context().NumStep;
    Report();
}

void LevelProcedureHost::Report()
{
    if (!m_Hooks->headless || m_Reported || m_Helper->Outcome() == LevelOutcome::None) return;
    // Set before the hook is called, so a started game hands over its result once, even though
    // UpdateGame comes here each frame.
    m_Reported = true;
    LevelRunResult result;
    BoardContext& board = m_Game->Context();
    // In a replay the host's LevelId need not match the recording, so the id comes from the replay
    // itself.
    result.levelId = ReplayExecutor::Instance().IsReplayMode() ? ReplayExecutor::Instance().LevelId() : LevelId;
    result.outcome = m_Helper->Outcome();
    result.stepsUsed = m_Game->MovesUsed();
    result.stepsLeft = m_StepsLeft; // before the bonus spends them, as the plain runner reports
    // Only targets still open count: remaining numbers of 3, 0 and -1 add 3, so an overshot target
    // cannot hide an open one.
    board.GetTargets().ForEach([&result](Constant::LevelTargetType, int n) { result.goalsLeft += n > 0 ? n : 0; });
    result.digest = BoardDigest(board);
    SEAM(*m_Hooks, onResult)(result);
}

void LevelProcedureHost::DestroyGame()
{
    // Safe to call with no game, as StartGame does on a first start. The game goes before the
    // helper and the bus because it was given plain pointers to them.
    if (m_Game) m_Game->Destroy();
    m_Game.reset();
    m_Helper.reset();
    m_Bus.reset();
    m_Bot.reset();
}

// ---------------------------------------------------------------- real level
namespace
{
// The level a real level flow plays: the developer entry's, else the player's current one.
int PlayedLevel(int entryLevel)
{
    // An entry level of 5 gives 5; without one, the LevelId of the current definition is used, or
    // 0 when there is none.
    if (entryLevel > 0) return entryLevel;
    const std::optional<LevelConfigDefinition> current = LevelConfigModel::CurrentDefinition();
    return current ? current->LevelId : 0;
}
} // namespace

void ProcedureGame::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    m_ReturnTown = false;
    m_Started = false;
    m_ReEnter = false;
    m_LevelConfig = m_Host.Hooks().entry.levelId > 0 ? DeveloperLevel(m_Host.Hooks().entry.levelId)
                                                     : LevelConfigModel::GetCurrentGameConfig();
    // Stays 0 without a --level entry; PlayedLevel then supplies the player's level for BoardLevel
    // alone.
    m_Host.LevelId = m_Host.Hooks().entry.levelId;
    m_Host.BoardLevel = PlayedLevel(m_Host.LevelId);
    m_Host.StartLevelFlow(LevelHelperType::Level);
    SEAM(m_Host.Hooks(), preloadEffects)();
    auto& events = Framework::Event();
    events.Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureGame::SetIsReturn);
    // Mirrors the subscription above: SetIsReturn may drop it early, and OnLeave must know whether
    // it is still there.
    m_WatchingReturn = true;
    events.Subscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureGame::ReEnterGame);
    events.Subscribe(SceneLoadingCompleteEventArgs::EventId, this, &ProcedureGame::LoadingComplete);
}

void ProcedureGame::OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed)
{
    if (m_ReEnter)
    {
        // Cleared before the rebuild, so a refresh asked for while the new game starts is kept for
        // the next frame.
        m_ReEnter = false;
        m_Host.DestroyGame();
        // The current level is read again, so a refresh after the player has moved on starts the
        // new level, not the one entered with.
        m_LevelConfig = LevelConfigModel::GetCurrentGameConfig();
        m_Host.BoardLevel = PlayedLevel(m_Host.LevelId);
        // Tearing the old board down emptied the effect pools.
        SEAM(m_Host.Hooks(), preloadEffects)();
        m_Host.StartGame(m_LevelConfig, MatchSceneType::Game);
    }
    // Runs before the first start below, so a game made there gets its first update on the next
    // frame; a game rebuilt above is updated in this one.
    if (m_Host.HasGame()) m_Host.UpdateGame(elapsed, realElapsed);
    if (!m_Started)
    {
        // Set whether or not the start succeeds, so a level that is refused is not tried again
        // every frame.
        m_Started = true;
        m_Host.StartGame(m_LevelConfig, MatchSceneType::Game);
        m_Host.Hooks().IsEnterGame() = true;
        m_Host.Hooks().IsEnterGame1() = true;
        // Sent only after the start attempt and the in-level marks, so listeners find both already
        // in place.
        Framework::Event().FireNow(this, SceneLoadingReadyEventArgs::Create(0));
    }
    if (m_ReturnTown)
    {
        // The target scene must be stored before the state change, since ProcedureChangeScene is
        // where control goes next.
        fsm.SetInt("NextSceneId", 3);
        m_ReturnTown = false;
        ChangeState(fsm, "ProcedureChangeScene");
    }
}

void ProcedureGame::SetIsReturn(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // Keeps listening until the town is asked for: an earlier request for another scene
    // must not cost the way back.
    const auto& args = static_cast<const ChangeSceneEventArgs&>(e);
    if (args.SceneId != ChangeSceneEventArgs::ChangeSceneId::Town) return;
    // Only noted here: the change of state needs the fsm, which OnUpdate has and an event handler
    // does not.
    m_ReturnTown = true;
    m_WatchingReturn = false;
    Framework::Event().Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureGame::SetIsReturn);
}

void ProcedureGame::LoadingComplete(Platform::EventSender, const Platform::EventArgsBase&)
{
    Framework::Event().Fire(this, GameStartEventArgs::Create());
}

void ProcedureGame::ReEnterGame(Platform::EventSender, const Platform::EventArgsBase&)
{
    // Rebuilding here could destroy the game while its own code is still raising the event, so the
    // work waits for OnUpdate.
    m_ReEnter = true;
}

void ProcedureGame::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    // The board is torn down before its assets are released further down, so it never runs on
    // assets already dropped.
    m_Host.DestroyGame();
    // The sound and event components may already be gone when the phase is left, so each is asked
    // for and checked first.
    if (Platform::SoundComponent* sound = Framework::HasSound())
    {
        SoundExtension::StopMusic(*sound);
        SoundExtension::PlayMusic(*sound, 1);
    }
    ReleaseLevelAssets(m_LevelConfig.get());
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        // Other listeners hear of the leave only in a normal change of phase, not while the
        // application shuts down.
        if (!isShutdown) events->Fire(this, GameLeaveEventArgs::Create());
        // Already dropped when the town was asked for; a second drop would log an error.
        if (m_WatchingReturn) events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureGame::SetIsReturn);
        m_WatchingReturn = false;
        events->Unsubscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureGame::ReEnterGame);
        events->Unsubscribe(SceneLoadingCompleteEventArgs::EventId, this, &ProcedureGame::LoadingComplete);
    }
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- developer level and replay
ProcedureMatchGame::ProcedureMatchGame(std::shared_ptr<LevelProcedureHooks> hooks) : m_Host(std::move(hooks)) {}
// Defined here, where MatchDebugUI is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ProcedureMatchGame::~ProcedureMatchGame() = default;

void ProcedureMatchGame::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    gotoMenu = false;
    gotoMenuDelaySeconds = 0.0f;
    m_ReEnter = false;
    ReplayExecutor& replay = ReplayExecutor::Instance();
    const LevelEntryOptions& entry = m_Host.Hooks().entry;
    // The file is read only when no replay is waiting or running, so a replay prepared elsewhere
    // takes precedence over the command line.
    if (!entry.replayFile.empty() && !replay.NextTimeReplayMode() && !replay.IsReplayMode())
    {
        std::string text, error;
        // The second step runs only if the file was read, so error holds the reason of the step
        // that failed.
        if (ReadEntryFile(entry.replayFile, MaxReplayBytes, text, error, "replay") && replay.InitReplay(text, &error))
        {
            // The text is kept because a restart feeds it to InitReplay again instead of reading
            // the file a second time.
            replay.ReplayCache = text;
            replay.ReplayFilePath = entry.replayFile;
        }
        else
            Platform::Log::Error("Replay file {0} refused: {1}", entry.replayFile, error);
    }
    // Asked again after the file was handled, as InitReplay may have changed the mode. The level
    // is then sought in this order: replay, --level ID, --level FILE, temporary config, test
    // config. A refused replay file falls through to the others.
    const bool replaying = replay.NextTimeReplayMode() || replay.IsReplayMode();
    int levelId = entry.levelId;
    if (replaying)
        levelConfig = replay.LevelConfig();
    else if (entry.levelId > 0)
        levelConfig = DeveloperLevel(entry.levelId);
    else if (!entry.levelFile.empty())
    {
        std::string problem;
        // On success levelId is replaced by the LevelId the file's entry carries. A refused file
        // leaves levelConfig null and does not fall back to the configs below.
        if (!(levelConfig = LevelOfEntryFile(entry.levelFile, levelId, problem)))
            Platform::Log::Error("Level file {0} refused: {1}", entry.levelFile, problem);
    }
    else if (auto temp = LevelConfigModel::TempConfig())
        levelConfig = temp;
    else
        levelConfig = LevelConfigModel::LevelTestConfig();
    m_Host.LevelId = levelId;
    m_Host.BoardLevel = levelId;
    m_Host.StartLevelFlow(LevelHelperType::Level);
    // Must follow the choice above, which reads the temporary config that this call changes.
    LevelConfigModel::SetTempConfig(0, true);
    // The phase stays entered without a level; OnUpdate checks levelConfig and starts nothing. A
    // headless run has no one to leave the scene, so it ends with exit code 1.
    if (!levelConfig)
    {
        Platform::Log::Error("No level for the developer scene.");
        if (m_Host.Hooks().headless && SEAM(m_Host.Hooks(), quit).Ready()) m_Host.Hooks().quit(1);
    }
    // No engine means no debug buttons. The actions capture this phase, so OnLeave drops the panel
    // with the visit.
    if (Platform::Engine* engine = Platform::Engine::Current())
        m_DebugUI =
            std::make_unique<MatchDebugUI>(*engine, replaying ? MatchSceneType::Replay : MatchSceneType::TestMatch,
                                           MatchDebugUI::Actions{[this] { Retry(); }, [this] { Reload(); }});
    // Only begins the loading; OnUpdate starts the game once no asset of the batch is outstanding.
    LoadLevelAssets();
    auto& events = Framework::Event();
    events.Subscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureMatchGame::ReEnterGame);
    events.Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMatchGame::ChangeToMenu);
}

void ProcedureMatchGame::LoadLevelAssets()
{
    // Made anew for each visit, and before the null check, so the helper exists but stays empty
    // when there is no level.
    m_Helper = std::make_unique<AssetsLoadHelper>();
    if (!levelConfig) return;
    m_Helper->AppendAsset(LevelBatch(levelConfig.get()));
    m_Helper->AppendAsset(LevelAssetsDepend::LevelAssets());
    m_Helper->LoadAsset();
}

void ProcedureMatchGame::StartGame()
{
    const bool replaying = ReplayExecutor::Instance().NextTimeReplayMode();
    m_Host.StartGame(levelConfig, replaying ? MatchSceneType::Replay : MatchSceneType::TestMatch);
    // The host may have refused the level and hold neither helper nor game, hence both checks.
    if (m_Host.Helper()) m_Host.Helper()->IsEnterFirstProps = false;
    if (MatchThreeGame* game = m_Host.Game()) game->SetActivityTarget();
    // Set even after a refused start: the mark is what stops OnUpdate from starting again on each
    // frame.
    m_Host.Hooks().IsEnterGame() = true;
}

void ProcedureMatchGame::OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed)
{
    if (m_ReEnter)
    {
        m_ReEnter = false;
        m_Host.DestroyGame();
        ReplayExecutor& replay = ReplayExecutor::Instance();
        // A running replay is set up again from its cached text, so a restart plays it from the
        // beginning.
        if (!replay.ReplayCache.empty() && replay.IsReplayMode()) replay.InitReplay(replay.ReplayCache);
        SEAM(m_Host.Hooks(), preloadEffects)();
        StartGame();
    }
    // The first start waits for the assets. After a restart above the mark is already set, so the
    // game is not started twice in one frame.
    if (levelConfig && m_Helper && m_Helper->ResidueCount() == 0 && !m_Host.Hooks().IsEnterGame())
    {
        SEAM(m_Host.Hooks(), preloadEffects)();
        StartGame();
    }
    if (m_Host.HasGame()) m_Host.UpdateGame(elapsed, realElapsed);
    if (gotoMenu)
    {
        // Counts game time since the request, half a second in all: with frames of 0.25 s the
        // change comes on the second one.
        gotoMenuDelaySeconds += elapsed;
        if (gotoMenuDelaySeconds >= 0.5f)
        {
            fsm.SetInt("NextSceneId", 1);
            gotoMenu = false;
            ChangeState(fsm, "ProcedureChangeScene");
        }
    }
}

void ProcedureMatchGame::Retry()
{
    // Retry leaves levelConfig as it is, so the same level is built again without any loading.
    m_Host.StartLevelFlow(LevelHelperType::Level);
    CloseAllPanels();
    FireRefresh(this);
}

void ProcedureMatchGame::Reload()
{
    CloseAllPanels();
    m_Host.StartLevelFlow(LevelHelperType::Level);
    // The test config is read afresh before it is fetched, so edits to the test level show up. The
    // level chosen on entry is replaced by it.
    LevelConfigModel::InitTestConfig();
    levelConfig = LevelConfigModel::LevelTestConfig();
    if (!levelConfig)
    {
        Platform::Log::Error("The test level did not load; the level is not reloaded.");
        // No refresh is sent, so the board on screen plays on; it was given its own share of the
        // old level.
        return;
    }
    if (m_Helper) m_Helper->AppendAsset(LevelBatch(levelConfig.get()));
    // A batch of its own, so that the refresh waits for this level's assets only.
    m_ReloadBatch = std::make_unique<AssetsLoadHelper>();
    m_ReloadBatch->AppendAsset(LevelBatch(levelConfig.get()));
    // Set before LoadAsset, so the refresh is not lost if the load finishes within that call. The
    // old board stays until then.
    m_ReloadBatch->EndLoad = [this] { FireRefresh(this); };
    m_ReloadBatch->LoadAsset();
}

void ProcedureMatchGame::ChangeToMenu(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // Requests for other scenes are ignored by this phase; OnUpdate carries out the change after
    // its delay.
    if (static_cast<const ChangeSceneEventArgs&>(e).SceneId == ChangeSceneEventArgs::ChangeSceneId::Menu)
        gotoMenu = true;
}

void ProcedureMatchGame::ReEnterGame(Platform::EventSender, const Platform::EventArgsBase&)
{
    m_ReEnter = true;
}

void ProcedureMatchGame::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    // The game ends before the replay is cleared and the assets are dropped, since it may use both
    // until it is destroyed.
    m_Host.DestroyGame();
    ReplayExecutor::Instance().Clear();
    // Without this the next visit would take its level for already started and OnUpdate would
    // never make a game.
    m_Host.Hooks().IsEnterGame() = false;
    if (m_Helper) m_Helper->ClearLoadedAssets();
    m_Helper.reset();
    // The reload batch exists only if Reload was used. Its EndLoad captures this phase, so it is
    // not kept beyond the visit.
    if (m_ReloadBatch) m_ReloadBatch->ClearLoadedAssets();
    m_ReloadBatch.reset();
    m_DebugUI.reset();
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Unsubscribe(RefreshMatchGameEventArgs::EventId, this, &ProcedureMatchGame::ReEnterGame);
        events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMatchGame::ChangeToMenu);
    }
    ProcedureBase::OnLeave(fsm, isShutdown);
}

} // namespace Orvik::Match
