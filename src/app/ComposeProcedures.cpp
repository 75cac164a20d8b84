#include "app/AutoPlay.h"
#include "app/ComposePhases.h"
#include "app/CutsceneEntry.h"
#include "app/DevPropBar.h"
#include "app/DriveComposition.h"
#include "app/GameComposition.h"
#include "app/LevelComposition.h"
#include "app/ProcedureMenu.h"
#include "app/TownEntry.h"
#include "level/LevelHelperBridge.h"
#include "level/SessionLevelHelper.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "match/model/BoardContext.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/procedure/LevelProcedures.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "player/UserInfoModel.h"

namespace Orvik::App
{
void ComposeProcedures(Platform::Engine& engine, std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures,
                       const RunOptions& run)
{
    procedures.push_back(std::make_unique<Orvik::ProcedureMenu>());
    Orvik::App::AddTownProcedure(procedures);
    Orvik::App::AddCutsceneProcedures(procedures);
    Orvik::Match::LevelProcedureHooks hooks;
    hooks.entry = run.levelEntry;
    // --bot-board plays the level flow's boards through the pointer, as in a window.
    const bool botBoard = Orvik::App::BotBoard() && !RoadRun(engine, run);
    hooks.headless = engine.IsHeadless() && !botBoard;
    // A level phase that cannot play its level ends a headless run; the road reports it.
    hooks.quit = [&engine](int code)
    {
        LevelRoadQuit(code);
        engine.RequestQuit();
    };
    hooks.dataFolder = engine.GetFolders().persistentData.string();
    // The drawn board; it answers the logic exactly as the headless one does.
    static Orvik::Match::BoardViewPresentation presentation;
    hooks.presentation = &presentation;
    // The headless level road draws its board only for --screenshot or --stats (which counts
    // what a player would see); without a view it plays as the plain developer run does.
    const bool drawn =
        !RoadRun(engine, run) || !engine.Config().screenshotPath.empty() || !engine.Config().statsPath.empty();
    if (drawn) hooks.makeView = presentation.ViewFactory();
    // The primary pointer (first touch or left mouse button) as a board cell: screen to
    // world with the main camera, into the local space of the board object "Game", then
    // the nearest cell centre. Headless runs keep the bot's pointer.
    if (!engine.IsHeadless() || botBoard)
        hooks.feedPointer = [&engine](Orvik::Match::SessionPointer& pointer)
        {
            const Platform::Input& input = engine.GetInput();
            // A press that began on the HUD or a panel is theirs, not the board's.
            const bool overUi = Orvik::App::PressKeptFromBoard(engine);
            pointer.down = input.PointerDown() && !overUi;
            pointer.up = input.PointerUp() && !overUi;
            pointer.realTime = Platform::Time::RealtimeSinceStartup();
            pointer.cell.reset();
            Platform::Camera* camera = Platform::Camera::Main(engine);
            Platform::SceneObject* board = engine.Find("Game");
            if (camera != nullptr && board != nullptr && !overUi)
            {
                const Platform::Vector2 screen = input.PointerPosition();
                const Platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
                const Platform::Vector3 local = board->InverseTransformPoint(world);
                pointer.cell = Orvik::Match::SessionPointer::CellFromBoardLocal(
                    local.x, local.y, Orvik::Match::BoardContext::GetViewOffsetX(),
                    Orvik::Match::BoardContext::GetViewOffsetY());
            }
            // The developer scene's stand-in prop buttons; a level of the level flow has the
            // HUD's booster buttons (its prop drawer) instead.
            static DevPropBar propBar;
            if (Orvik::Level::LevelHelperBridge::Instance().Current() == nullptr) propBar.Feed(engine, pointer);
        };
    if (drawn) hooks.makeMiniGameView = presentation.MiniGameViewFactory();
    // Stands in for the level helpers' background builder.
    Orvik::Match::LevelHelperBridge::SetBoardBgBuilder(&Orvik::Match::BoardViewPresentation::BuildBoardBG);
    hooks.preloadEffects = [] { Orvik::Match::BoardEffectPool::Instance().PreloadPool(); };
    // A level asked for through the level flow plays with its helpers; the developer
    // entries (no helper started) keep the plain bridge and their result lines.
    hooks.makeHelper = [](Orvik::Match::ReplayExecutor& replay) -> std::unique_ptr<Orvik::Match::LevelHelperBridge>
    {
        if (Orvik::Level::LevelHelperBridge::Instance().Current() == nullptr)
            return std::make_unique<Orvik::Match::LevelHelperBridge>(replay);
        return std::make_unique<Orvik::Level::SessionLevelHelper>(replay, LevelHelperClock());
    };
    hooks.player = {&Orvik::UserInfoModel::Instance().isEnterGame, &Orvik::UserInfoModel::Instance().isEnterGame1};
    // --mini-level stands in for the current mini-game; otherwise the mini-game model answers.
    if (run.levelEntry.MiniGame())
        hooks.curMiniGameLevelId = [&run] { return std::optional<int>(run.levelEntry.miniLevelId); };
    else
        hooks.curMiniGameLevelId = []() -> std::optional<int>
        {
            auto row = Orvik::MiniGameModel::Instance().GetCurMiniGame();
            return row ? std::optional<int>(row->LevelId) : std::nullopt;
        };
    // Replays are written outside production; the player white list joins with the
    // player layer.
    hooks.writeReplays = engine.IsDeveloperMode() || !IsProductionEnv(engine, run);
    if (RoadRun(engine, run)) hooks.onResult = &LevelRoadBoardResult;
    Orvik::Match::RegisterLevelProcedures(procedures, std::move(hooks));
}
} // namespace Orvik::App
