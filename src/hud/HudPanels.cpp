#include "hud/HudPanels.h"

#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "hud/update/UpdateScreens.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

namespace Orvik::Hud
{
void RegisterHudPanels()
{
    PresenterRegistry::Register(UIName::TownMainUI, [] { return std::make_unique<TownMainUIPresenter>(); });
    RegisterUpdateScreens();
    // The get-reward panel commits into the player models and shows the coins on its copy.
    GetRewardSeams reward = CommonGetRewardPanelPresenter::Seams();
    if (!reward.clearTemp) reward.clearTemp = [] { ItemModel::Instance().ClearTemp(); };
    if (!reward.resetGold) reward.resetGold = [] { UserInfoModel::Instance().ResetGold(); };
    if (!reward.coins) reward.coins = [] { return int64_t{UserInfoModel::Instance().Coin}; };
    CommonGetRewardPanelPresenter::SetSeams(std::move(reward));
    PresenterRegistry::Register(UIName::Menu, [] { return std::make_unique<MenuPresenter>(); });
    PresenterRegistry::Register(UIName::TownMainAnim, [] { return std::make_unique<TownMainAnimPresenter>(); });
}
} // namespace Orvik::Hud
