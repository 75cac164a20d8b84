#include "hud/HudPanels.h"

#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "hud/update/UpdateScreens.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Hud
{
void RegisterHudPanels()
{
    PresenterRegistry::Register(UIName::TownMainUI, [] { return std::make_unique<TownMainUIPresenter>(); });
    RegisterUpdateScreens();
    PresenterRegistry::Register(UIName::Menu, [] { return std::make_unique<MenuPresenter>(); });
    PresenterRegistry::Register(UIName::TownMainAnim, [] { return std::make_unique<TownMainAnimPresenter>(); });
}
} // namespace Orvik::Hud
