#include "app/ComposePhases.h"
#include "app/CutsceneEntry.h"
#include "app/GameComposition.h"
#include "app/PanelPreview.h"
#include "app/ProcedureMenu.h"
#include "app/QuestComposition.h"
#include "app/SceneCamera.h"
#include "app/TownEntry.h"
#include "cutscene/CutsceneServices.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "match/session/SessionSeams.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/view/BoardAutoScaler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/framework/EventComponent.h"
#include "quest/QuestServices.h"
#include "town/TownScene.h"

namespace Orvik::App
{
void ComposeScenes(Platform::Engine& engine, const RunOptions& run)
{
    Orvik::Match::SetSessionClipManifest(&engine.Manifest());
    // The level scene carries its main camera, sized for the screen's shape so that the board
    // the scaler lays out shows whole.
    engine.RegisterSceneBuilder("Match",
                                [](Platform::Engine& e, Platform::SceneHandle)
                                {
                                    const Platform::Vector2Int screen = e.ScreenSize();
                                    AddMainCamera(e, Orvik::Match::BoardAutoScaler::CameraSizeFor(
                                                         static_cast<float>(screen.x), static_cast<float>(screen.y)));
                                });
    // --level / --replay in a window: once the start menu is reached, the level tables are
    // read and the developer level scene is asked for (headless runs never get here).
    Orvik::ProcedureMenu::DeveloperEntry = nullptr;
    Orvik::App::RegisterTownScene(engine);
    Orvik::App::RegisterCGScene(engine);
    Orvik::ProcedureMenu::RegisterScene(engine);
    Orvik::App::WireComic();
    Orvik::Town::InstallTownScene(Orvik::App::MakeTownSceneHooks());
    Orvik::Quest::InstallQuestServices();
    Orvik::App::WireQuestSeams();
    Drama::InstallCutsceneServices();
    if (run.levelEntry.MiniGame() && !RoadRun(engine, run))
        Orvik::ProcedureMenu::DeveloperEntry = []
        {
            Orvik::Framework::Event().Fire(
                nullptr, Orvik::ChangeSceneEventArgs::Create(Orvik::ChangeSceneEventArgs::ChangeSceneId::MiniGame));
        };
    else if (run.panelPreview.Any() && !PreviewNeedsPlayer(run.panelPreview))
        Orvik::ProcedureMenu::DeveloperEntry = [&run] { StartPanelPreview(run.panelPreview); };
    else if (run.levelEntry.Any() && !RoadRun(engine, run))
        Orvik::ProcedureMenu::DeveloperEntry = []
        {
            Orvik::LevelConfigModel::Init();
            Orvik::Framework::Event().Fire(
                nullptr, Orvik::ChangeSceneEventArgs::Create(Orvik::ChangeSceneEventArgs::ChangeSceneId::Match));
        };
}
} // namespace Orvik::App
