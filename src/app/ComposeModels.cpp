#include "app/ComposePhases.h"
#include "app/LevelSeamList.h"
#include "app/TeamComposition.h"
#include "config/constants/ConstantsModel.h"
#include "frame/core/ModelComponent.h"
#include "hud/mail/MailModel.h"
#include "level/minigame/MiniGameDefaultSources.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "player/DailyModel.h"
#include "player/ItemModel.h"
#include "player/NameStyleModel.h"
#include "player/PlayerDataManager.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "quest/tasks/TaskModel.h"
#include "shop/ShopConstantsModel.h"

namespace Orvik::App
{
void ComposeModels(Platform::Engine& engine, Orvik::ModelComponent& models)
{
    // Here, not at composition: the data folder is known only once the engine has started.
    Orvik::ConstantsModel::SetCacheFolder(engine.GetFolders().persistentData);
    Orvik::ShopConstantsModel::SetCacheFolder(engine.GetFolders().persistentData);
    Orvik::LoginModel::SetCacheFolder(engine.GetFolders().persistentData);
    models.Register(&Orvik::LoginModel::Instance());
    Orvik::PlayerDataManager::SetPersistentDataPath(engine.GetFolders().persistentData);
    // Registry order: login, user info, task, item, local user info, constants, daily, shop
    // constants, mini-game, mail, team, full level, name style; the missing ones follow with
    // their layers.
    models.Register(&Orvik::UserInfoModel::Instance());
    models.Register(&Orvik::TaskModel::Instance());
    models.Register(&Orvik::ItemModel::Instance());
    models.Register(&Orvik::LocalUserInfoModel::Instance());
    models.Register(&Orvik::ConstantsModel::Instance());
    models.Register(&Orvik::DailyModel::Instance());
    models.Register(&Orvik::ShopConstantsModel::Instance());
    Orvik::MiniGameModel::Instance().Configure(Orvik::Level::MiniGameDefaultSources());
    models.Register(&Orvik::MiniGameModel::Instance());
    models.Register(&Orvik::MailModel::Instance());
    Orvik::App::RegisterTeamModel(models);
    models.Register(&Orvik::FullLevel::FullLevelModel::Instance());
    models.Register(&Orvik::NameStyleModel::Instance());
    // The level's tables are complete once the components and the models are in: the
    // framework's set-up is checked as the composition was.
    Orvik::App::RegisterLevelSeamLists();
    Platform::SeamAudit::Check("framework set-up");
}
} // namespace Orvik::App
