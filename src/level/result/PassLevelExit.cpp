/*
 * Does the two steps that follow a won level: tracking the milestone, and leaving the scene after
 * a pause. The functions keep no state of their own; they work through the service seams, and the
 * caller's weak token decides whether the delayed part still runs.
 */
#include "level/result/PassLevelExit.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/result/PassLevelRules.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level::PassLevelExit
{

void TrackPassed()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, setLevelADState)(0);
    // TopLevel is one ahead of the level just passed: 26 here means that 25 was passed.
    const int passed = LevelPanels::Seams().TopLevel() - 1;
    // Without a count the passed level stands in for it, so the upper bound in MilestoneKey cannot
    // reject it.
    const int configs = SEAM(s, configsCount).Or(passed);
    if (const std::optional<std::string> key = PassLevelRules::MilestoneKey(passed, configs))
        SEAM(s, trackPerUser)("custom_loss", *key, "1");
}

void CloseGameView()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
    {
        ui->ClearLastSceneWindow();
        ui->CloseUI(UIName::GameView);
    }
}

void LeaveLater(std::weak_ptr<int> alive)
{
    // Read now and captured, so the destination does not depend on the scene 0.7 seconds later.
    const bool game = LevelPanels::Seams().IsGameScene();
    // A plain timer: closing the panel inside it must not cancel the call that runs.
    TimerMgr::SetTimeout(
        [alive, game]
        {
            if (alive.expired()) return;
            // The panels close first (the won panel with them); the scene change follows.
            Platform::Log::Info("Leaving a scene of kind {0}", game ? "Game" : "Other");
            CloseGameView();
            const LevelScreenServices& s = GetLevelScreenServices();
            if (game)
            {
                SEAM(s, loadingToTown)();
            }
            else
                SEAM(s, changeSceneToMenu)();
        },
        0.7f);
}

} // namespace Orvik::Level::PassLevelExit
