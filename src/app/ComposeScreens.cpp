#include "app/AdComposition.h"
#include "app/ComposePhases.h"
#include "app/CutsceneEntry.h"
#include "app/LevelComposition.h"
#include "app/TeamScreensComposition.h"
#include "config/ErrorCodeDesc.h"
#include "cutscene/behaviour/DramaSetup.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/ModuleComponent.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "level/UGUILevelScreens.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/engine/Engine.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "quest/tasks/TaskMgr.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

namespace Orvik::App
{
void ComposeScreens(Platform::Engine& engine)
{
    Orvik::GameMain::UGUI::RegisterIdentityWidgets();
    {
        // The level screens; the level helpers fill the purchase and scene slots.
        Orvik::Level::RegisterLevelPanels();
        WireLevelFlow(engine);
        Orvik::Level::LevelPanelServices& panels = Orvik::Level::GetLevelPanelServices();
        panels.coins = [] { return int64_t{Orvik::UserInfoModel::Instance().Coin}; };
        panels.showTip = [](const std::string& key) { Orvik::ErrorCodeDesc::Instance().ShowTip(key); };
        Orvik::App::WireAdSeams();
    }
    // The town main screen and its reward fly-in; the features above the HUD fill its hooks.
    Orvik::Hud::RegisterHudPanels();
    {
        // The task badge and the task-panel check read the task and condition layers.
        Orvik::Hud::TownHudHooks town = Orvik::Hud::TownHudHooks::Current();
        town.checkTableCondition = [](int id) { return Orvik::ConditionMgr::Instance().CheckTableDataCondition(id); };
        town.redChapterReward = [] { return Orvik::TaskMgr::GetRedChapterReward(); };
        town.taskRedPointCount = [] { return Orvik::TaskMgr::TaskRedPointCount(); };
        Orvik::Hud::TownHudHooks::Set(std::move(town));
        // The get-reward panel commits into the player models and shows the coins on its copy.
        Orvik::GetRewardSeams reward = Orvik::CommonGetRewardPanelPresenter::Seams();
        reward.clearTemp = [] { Orvik::ItemModel::Instance().ClearTemp(); };
        reward.resetGold = [] { Orvik::UserInfoModel::Instance().ResetGold(); };
        reward.coins = [] { return int64_t{Orvik::UserInfoModel::Instance().Coin}; };
        Orvik::CommonGetRewardPanelPresenter::SetSeams(std::move(reward));
    }
    // The team window, the club button and the bag of lives.
    Orvik::App::WireTeamScreens();
    // The cutscene's behaviours, screens and panels.
    Orvik::InstallCutscene(engine.IsHeadless(), engine.GetFolders().persistentData, engine.IsDeveloperMode());
    {
        // The user labels start with the start scene's module component.
        Orvik::ModuleHooks hooks = Orvik::ModuleHooks::Current();
        hooks.userLabelInit = [] { Orvik::UserLabelMgr::Instance().Init(); };
        Orvik::ModuleHooks::Install(std::move(hooks));
    }
}
} // namespace Orvik::App
