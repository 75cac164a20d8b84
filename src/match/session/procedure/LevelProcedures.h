#pragma once
// The two game phases that host a level session: ProcedureGame (scene 4, the player's
// real level) and ProcedureMatchGame (scene 2, a developer level or a replay). Both make
// the session, update it every frame, restart it on RefreshMatchGameEventArgs and release
// it when the phase is left. The layers above (level flow, board view, input) plug in
// through LevelProcedureHooks; without them the phases play headless with the bridge's
// own answers, each a named stand-in.

#include "frame/asset/AssetsLoadHelper.h"
#include "frame/procedure/ProcedureBase.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/procedure/LevelEntry.h"
#include "match/session/runner/LevelBot.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Orvik::Match
{

class MatchDebugUI;

// The player's in-level marks (UserInfoModel.isEnterGame and isEnterGame1 of the player
// layer). Unset pointers: the hooks keep the marks themselves.
struct PlayerLevelMarks
{
    bool* isEnterGame = nullptr;
    bool* isEnterGame1 = nullptr;
};

// makeHelper: the level flow's bridge. makeView: the board's drawing. feedPointer: fills the
// level's pointer for this frame (engine input turned into a board cell). quit: ends the
// application (headless runs). preloadEffects: fills the board effect pools before a level
// starts. makeMiniGameView: the cooking mini-game's board drawing. curMiniGameLevelId: the
// level id of the current mini-game (MiniGameModel.GetCurMiniGame); nullopt: none is
// running. onResult: headless, takes the board's result line (the level road prints it with
// the player's figures once the end request has been answered). RegisterLevelProcedures
// fills each slot left empty with its named in-house answer: the plain bridge, the headless
// board, the bot's pointer, no effects, no mini-game, and the result line printed on
// stdout before quit(0).
#define LEVEL_PROCEDURE_HOOKS(X)                                                                                       \
    X(makeHelper, std::unique_ptr<LevelHelperBridge>(ReplayExecutor&))                                                 \
    X(makeView, std::unique_ptr<IBoardView>(BoardContext&))                                                            \
    X(feedPointer, void(SessionPointer&))                                                                              \
    X(quit, void(int exitCode))                                                                                        \
    X(preloadEffects, void())                                                                                          \
    X(makeMiniGameView, std::unique_ptr<IBoardView>(BoardContext&))                                                    \
    X(curMiniGameLevelId, std::optional<int>())                                                                        \
    X(onResult, void(const LevelRunResult&))

struct LevelProcedureHooks
{
    SEAM_TABLE(LevelProcedureHooks, LEVEL_PROCEDURE_HOOKS)

    ISessionPresentation* presentation = nullptr;
    // False once the in-level screen answers the bonus show itself.
    bool standInScreen = true;
    // The developer entry of the command line (--level / --replay).
    LevelEntryOptions entry;
    // Headless developer runs: the bot plays --level, and the run ends with the JSON line.
    bool headless = false;
    // Where replay files are written (the persistent data folder); empty: not written.
    std::string dataFolder;
    bool writeReplays = false; // white-listed player or not production
    PlayerLevelMarks player;

    bool& IsEnterGame() { return player.isEnterGame ? *player.isEnterGame : m_OwnEnterGame; }
    bool& IsEnterGame1() { return player.isEnterGame1 ? *player.isEnterGame1 : m_OwnEnterGame1; }

private:
    bool m_OwnEnterGame = false;
    bool m_OwnEnterGame1 = false;
};

// Adds ProcedureGame, ProcedureMatchGame and ProcedureMiniGame to the procedure list.
void RegisterLevelProcedures(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures,
                             LevelProcedureHooks hooks);

// Shared session hosting of the two phases.
class LevelProcedureHost
{
public:
    explicit LevelProcedureHost(std::shared_ptr<LevelProcedureHooks> hooks) : m_Hooks(std::move(hooks)) {}
    // LevelHelperBridge.Start: the next session's level flow is of this kind.
    void StartLevelFlow(LevelHelperType type) { m_HelperType = type; }
    void StartGame(std::shared_ptr<const LevelDetailDefinition> level, MatchSceneType sceneType);
    void UpdateGame(float elapsed, float realElapsed);
    void DestroyGame();
    bool HasGame() const { return m_Game != nullptr; }
    MatchThreeGame* Game() const { return m_Game.get(); }
    LevelHelperBridge* Helper() const { return m_Helper.get(); }
    BoardEventBus* Bus() const { return m_Bus.get(); }
    const LevelProcedureHooks& Hooks() const { return *m_Hooks; }
    LevelProcedureHooks& Hooks() { return *m_Hooks; }
    int LevelId = 0;
    // The level whose attempts key its drawn boards: the town's level, which LevelId (the
    // developer entry's) leaves at 0.
    int BoardLevel = 0;

private:
    void Report();
    std::shared_ptr<LevelProcedureHooks> m_Hooks;
    std::unique_ptr<BoardEventBus> m_Bus;
    std::unique_ptr<LevelHelperBridge> m_Helper;
    std::unique_ptr<MatchThreeGame> m_Game;
    bool m_Reported = false;
    uint32_t m_Restarts = 0;
    std::unique_ptr<LevelBot> m_Bot;
    int m_Frame = 0;       // frames of the current level
    int m_BonusFrames = 0; // successive frames in the bonus show
    int m_StepsLeft = 0;   // moves left when the level last stood outside the bonus
    LevelHelperType m_HelperType = LevelHelperType::Level;
};

// Drops a level's assets from the caches: the level's own and the level frame's.
void ReleaseLevelAssets(const LevelDetailDefinition* level);

class ProcedureGame final : public ProcedureBase
{
public:
    explicit ProcedureGame(std::shared_ptr<LevelProcedureHooks> hooks) : m_Host(std::move(hooks)) {}
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return "ProcedureGame"; }
    int GetLevelDifficulty() const { return m_LevelConfig ? m_LevelConfig->difficulty : 0; }
    MatchThreeGame* CurrentGame() const { return m_Host.Game(); }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void SetIsReturn(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void LoadingComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ReEnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e);

    LevelProcedureHost m_Host;
    std::shared_ptr<const LevelDetailDefinition> m_LevelConfig;
    bool m_ReturnTown = false;
    bool m_Started = false;
    bool m_ReEnter = false;
    bool m_WatchingReturn = false; // SetIsReturn drops itself once the town is asked for
};

class ProcedureMatchGame final : public ProcedureBase
{
public:
    explicit ProcedureMatchGame(std::shared_ptr<LevelProcedureHooks> hooks);
    ~ProcedureMatchGame() override;
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return "ProcedureMatchGame"; }
    MatchThreeGame* CurrentGame() const { return m_Host.Game(); }
    // The debug buttons (none without an engine) and the asset batch of this visit.
    MatchDebugUI* DebugUI() const { return m_DebugUI.get(); }
    const AssetsLoadHelper* AssetBatch() const { return m_Helper.get(); }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void ChangeToMenu(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ReEnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void StartGame();
    void LoadLevelAssets();
    void Retry();
    void Reload();

    LevelProcedureHost m_Host;
    std::shared_ptr<const LevelDetailDefinition> levelConfig;
    bool gotoMenu = false;
    float gotoMenuDelaySeconds = 0.0f;
    bool m_ReEnter = false;
    std::unique_ptr<AssetsLoadHelper> m_Helper;
    std::unique_ptr<AssetsLoadHelper> m_ReloadBatch;
    std::unique_ptr<MatchDebugUI> m_DebugUI;
};

} // namespace Orvik::Match
